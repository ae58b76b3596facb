// The command-line tool's card input: a JSON object, or an array of them,
// keyed by field name.
#include "Harnesses.h"

#include "cli/Cli.h"
#include "cli/Json.h"
#include "common/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fuzz {
namespace {

void checkCard(const QJsonObject &object) {
  FieldMap card;
  try {
    card = cli::cardFromJson(object);
  } catch (const cli::UsageError &) {
    // Refused with a message: an unknown field or a value that is not text.
    bool refusable = false;
    for (auto it = object.begin(); it != object.end(); ++it)
      refusable = refusable || fieldByName(it.key()) < 0 || !it.value().isString();
    FUZZ_CHECK(refusable);
    return;
  }
  for (int i = 0; i < kFieldCount; ++i) {
    const QJsonValue value = object.value(QLatin1String(kFields[i].name));
    FUZZ_CHECK(card[i] == (value.isUndefined() ? QString() : value.toString()));
  }

  const CandidateRecord record = recordFromCard(card);
  for (int i = 0; i < kFieldCount; ++i) {
    const Field f = static_cast<Field>(i);
    const QString stored = record.field(f);
    FUZZ_CHECK(stored.size() <= kFields[i].capacity);
    FUZZ_CHECK(text::isCp1252(stored));
    // A text the field can hold is stored as it is, trimmed.
    const QString given = text::trim(card[i]);
    if (given.size() <= kFields[i].capacity && text::isCp1252(given))
      FUZZ_CHECK(stored == given);
  }

  // The card printed back out reads in as what was stored.
  const QJsonDocument printed = QJsonDocument::fromJson(cli::cardJson(record.view()).toUtf8());
  FUZZ_CHECK(printed.isObject());
  FUZZ_CHECK(cli::cardFromJson(printed.object()) == cardFromRecord(record.view()));
}

} // namespace

void jsonCard(const uint8_t *data, size_t size) {
  const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(input, &error);
  if (error.error != QJsonParseError::NoError)
    return; // the tool stops at the parse error
  if (document.isObject()) {
    checkCard(document.object());
  } else if (document.isArray()) {
    for (const QJsonValue &value : document.array())
      if (value.isObject())
        checkCard(value.toObject());
  }
}

} // namespace fuzz
