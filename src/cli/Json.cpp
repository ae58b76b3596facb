/*
 * Writes candidate records as JSON text by hand, and reads a card back from an already parsed
 * QJsonObject. jsonString escapes each UTF-16 unit in turn; cardJson uses it for every field in
 * field order, keyed by the field names; cardFromJson looks up each key and accepts only text
 * values. terminalText normalises the line breaks of messages.
 */
#include "cli/Json.h"

#include "cli/Cli.h"

namespace cli {

QString jsonString(const QString &s) {
  QString out = QStringLiteral("\"");
  for (QChar c : s) {
    switch (c.unicode()) {
    case '"':
      out += QStringLiteral("\\\"");
      break;
    case '\\':
      out += QStringLiteral("\\\\");
      break;
    case '\n':
      out += QStringLiteral("\\n");
      break;
    case '\r':
      out += QStringLiteral("\\r");
      break;
    case '\t':
      out += QStringLiteral("\\t");
      break;
    default:
      if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
        out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
      else
        out += c;
    }
  }
  out += u'"';
  return out;
}

QString cardJson(const RecordView &record) {
  QString out = QStringLiteral("{");
  for (int i = 0; i < kFieldCount; ++i) {
    if (i > 0)
      out += QStringLiteral(", ");
    out += jsonString(QLatin1String(kFields[i].name)) + QStringLiteral(": ") +
           jsonString(record.field(static_cast<Field>(i)));
  }
  out += u'}';
  return out;
}

FieldMap cardFromJson(const QJsonObject &object) {
  FieldMap card;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const int field = fieldByName(it.key());
    if (field < 0)
      throw UsageError(QStringLiteral("Campo sconosciuto: %1").arg(it.key()).toStdString());
    if (!it.value().isString())
      throw UsageError(
          QStringLiteral("Il campo %1 deve essere un testo.").arg(it.key()).toStdString());
    card[field] = it.value().toString();
  }
  return card;
}

QString terminalText(const QString &message) {
  QString out = message;
  // The order matters: "a\r\n\rb" becomes "a\n\rb" after the first replacement and "a\nb" after
  // the second; any lone '\r' left is dropped.
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1String("\n\r"), QLatin1String("\n"));
  out.remove(u'\r');
  return out;
}

} // namespace cli
