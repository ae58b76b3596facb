// Points texts as typed or pasted into the score sheet.
#include "Harnesses.h"

#include "candidates/ScoreSheet.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace fuzz {
namespace {

// Unreadable text ends the check; a value that reads is then rounded and written back as text.
void checkNumber(const QString &text) {
  const std::optional<double> value = score::readNumber(text);
  if (!value)
    return;
  FUZZ_CHECK(std::isfinite(*value));
  const std::optional<double> rounded = score::roundToThousandths(*value);
  if (!rounded)
    return;
  // The rounded value lies within half a thousandth of the read one; the relative slack allows for
  // large values whose doubles cannot hold thousandths exactly.
  FUZZ_CHECK(std::fabs(*rounded - *value) <= 0.0005 + 1e-12 * std::fabs(*value));
  // Written with 15 significant digits, the number reads back as itself.
  const std::optional<double> back = score::readNumber(score::numberText(*rounded));
  FUZZ_CHECK(back.has_value());
  FUZZ_CHECK(std::fabs(*back - *rounded) <= 1e-14 * std::fabs(*rounded));
}

void checkNormalised(const QString &text) {
  const QString points = score::normalisePoints(text);
  FUZZ_CHECK(!points.isEmpty() && points.size() <= score::kPointsCapacity);
  FUZZ_CHECK(score::readNumber(points).has_value());
  // Leaving the field a second time changes nothing.
  FUZZ_CHECK(score::normalisePoints(points) == points);
}

void checkCalculation(const QString &text) {
  std::array<QString, score::kRowCount> points;
  // Each line of the text fills one row in order; extra lines are dropped and rows without a line
  // stay empty.
  const QStringList rows = text.split(u'\n');
  for (int i = 0; i < score::kRowCount && i < rows.size(); ++i)
    points[i] = rows[i];
  const score::Calculation c = score::calculate(points);
  FUZZ_CHECK(c.unreadableRow >= 0 && c.unreadableRow <= score::kRowCount);
  // A nonzero unreadableRow names the row that could not be read, and then the total and score
  // must still hold their initial texts.
  if (c.unreadableRow != 0) {
    FUZZ_CHECK(c.total == score::kInitialTotal && c.score == score::kInitialScore);
    return;
  }
  const std::optional<double> total = score::readNumber(c.total);
  FUZZ_CHECK(total.has_value());
  for (const QString &p : c.points)
    FUZZ_CHECK(p.size() <= score::kPointsCapacity && score::readNumber(p).has_value());
  // From 999999.9995 on, rounding to thousandths reaches seven integer digits, so only totals
  // below it must give a score of six characters, a comma and three decimals.
  if (*total >= 0 && *total < 999999.9995) {
    FUZZ_CHECK(c.score.size() == 10);
    FUZZ_CHECK(c.score[6] == u',');
  }
}

// The first bytes choose the row, the selection and the key; the rest is the
// field's text before the key.
void checkKey(const uint8_t *data, size_t size) {
  if (size < 4)
    return;
  const int row = data[0] % score::kRowCount + 1;
  // Read as signed bytes, start and length range from -128 to 127, so negative selections are
  // tried too.
  const int start = static_cast<int8_t>(data[1]);
  const int length = static_cast<int8_t>(data[2]);
  static const char16_t keys[] = {u'\r', u'\b', u',', u'.', u'-', u'e', u' ', u'\x16'};
  // A fourth byte below 8 picks a key from the table; otherwise its remainder mod 12 added to u'0'
  // gives a digit, or ':' or ';' for 10 and 11, so 13 gives '1'.
  const QChar key = data[3] < 8 ? QChar(keys[data[3]]) : QChar(u'0' + data[3] % 12);
  const QString before =
      QString::fromUtf8(reinterpret_cast<const char *>(data + 4), static_cast<qsizetype>(size - 4));

  const score::PointsKeyDecision d = score::pointsKey(row, before, start, length, key);
  // Every key, whatever its outcome, must reset the total.
  FUZZ_CHECK(d.resetTotal);
  FUZZ_CHECK(d.selectionStart >= 0 && d.selectionLength >= 0);
  FUZZ_CHECK(d.selectionStart + d.selectionLength <= d.text.size());
  switch (d.outcome) {
  case score::PointsKey::Refused:
    FUZZ_CHECK(d.text == before);
    break;
  case score::PointsKey::TooHigh:
    FUZZ_CHECK(d.text == score::kInitialPoints);
    break;
  case score::PointsKey::NextTitle:
    FUZZ_CHECK(d.nextTitleRow >= 1 && d.nextTitleRow <= score::kRowCount);
    FUZZ_CHECK(d.text == before);
    break;
  case score::PointsKey::Typed:
    // The fuzzed text may already be longer than the field allows, so backspace need only not
    // lengthen it.
    if (key != score::kKeyBackspace)
      FUZZ_CHECK(d.text.size() <= score::kPointsCapacity);
    else
      FUZZ_CHECK(d.text.size() <= before.size());
    break;
  }
}

} // namespace

void numberText(const uint8_t *data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  checkNumber(text);
  checkNormalised(text);
  checkCalculation(text);
  checkKey(data, size);
}

} // namespace fuzz
