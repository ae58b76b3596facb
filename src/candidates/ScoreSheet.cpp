#include "candidates/ScoreSheet.h"

#include "common/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace score {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The decimal exponent of the first non-zero digit of a number written as
// integer digits, fraction digits and an exponent; tells a value too small
// for a double from one too large.
long long leadingExponent(const std::string &integer, const std::string &fraction,
                          long long exponent) {
  const auto first = integer.find_first_not_of('0');
  if (first != std::string::npos)
    return static_cast<long long>(integer.size() - first) - 1 + exponent;
  const auto inFraction = fraction.find_first_not_of('0');
  return -static_cast<long long>(inFraction) - 1 + exponent;
}

} // namespace

std::optional<double> readNumber(const QString &text) {
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && text[i] == u' ')
    ++i;
  while (end > i && text[end - 1] == u' ')
    --end;

  bool negative = false;
  if (i < end && (text[i] == u'+' || text[i] == u'-'))
    negative = text[i++] == u'-';
  std::string integer;
  std::string fraction;
  while (i < end && isDigit(text[i]))
    integer += static_cast<char>(text[i++].unicode());
  bool comma = false;
  if (i < end && text[i] == u',') {
    comma = true;
    ++i;
    while (i < end && isDigit(text[i]))
      fraction += static_cast<char>(text[i++].unicode());
  }
  if (integer.empty() && !comma)
    return std::nullopt; // nothing of a number: empty, a lone sign, "E5"

  std::string exponentText;
  long long exponent = 0;
  if (i < end && (text[i] == u'E' || text[i] == u'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
      negativeExponent = text[i++] == u'-';
    if (i >= end || !isDigit(text[i]))
      return std::nullopt;
    while (i < end && isDigit(text[i])) {
      const int digit = text[i++].unicode() - u'0';
      exponentText += static_cast<char>('0' + digit);
      if (exponent < 1'000'000'000)
        exponent = exponent * 10 + digit;
    }
    if (negativeExponent) {
      exponentText.insert(0, 1, '-');
      exponent = -exponent;
    }
  }
  if (i != end)
    return std::nullopt;

  // ",5", "5," and "," read as 0,5, 5 and 0.
  std::string plain = (integer.empty() ? std::string("0") : integer) + '.' +
                      (fraction.empty() ? std::string("0") : fraction);
  if (!exponentText.empty())
    plain += 'e' + exponentText;
  double value = 0;
  const auto [ptr, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too small for a double reads as zero; too large cannot be read.
    if (leadingExponent(integer, fraction, exponent) >= 0)
      return std::nullopt;
    value = 0;
  } else if (error != std::errc() || ptr != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<double> roundToThousandths(double value) {
  // Extended precision on purpose: the value as held in base 2, scaled
  // without losing a bit, decides which way a decimal five goes. A negative
  // value rounds as its magnitude does: adding 0.5 before truncating towards
  // zero would turn -1,5 into -1,499.
  const long double scaled = std::fabs(static_cast<long double>(value)) * 1000.0L + 0.5L;
  if (!(scaled < 9223372036854775808.0L)) // the 64-bit integer range; NaN too
    return std::nullopt;
  const long long whole = static_cast<long long>(scaled);
  const double rounded = static_cast<double>(static_cast<long double>(whole) / 1000.0L);
  return value < 0 ? -rounded : rounded;
}

QString numberText(double value) {
  if (value == 0 || !std::isfinite(value))
    return QStringLiteral("0");
  // 15 significant digits as d.dddddddddddddde+x, then trailing zeros off.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string written(buffer, result.ptr);
  const auto e = written.find('e');
  std::string digits = written.substr(0, 1) + written.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  // The position of the comma after the first digit: 12,5 has 2.
  const int point = std::stoi(written.substr(e + 1)) + 1;

  QString out = value < 0 ? QStringLiteral("-") : QString();
  const QString d = QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
  if (point > 15 || point < -3) {
    out += d.left(1);
    if (d.size() > 1)
      out += u',' + d.mid(1);
    out += u'E' + QString::number(point - 1);
  } else if (point <= 0) {
    out += QStringLiteral("0,") + QString(-point, u'0') + d;
  } else if (d.size() <= point) {
    out += d + QString(point - d.size(), u'0');
  } else {
    out += d.left(point) + u',' + d.mid(point);
  }
  return out;
}

QString scoreText(const QString &totalNumberText) {
  QString t = text::trim(totalNumberText);
  if (!t.contains(u','))
    t += QStringLiteral(",000");
  if (t.endsWith(u','))
    t += QStringLiteral("000");
  const qsizetype p = t.indexOf(u',') + 1;
  if (p < 7)
    t.prepend(QString(7 - p, u'0'));
  t += QStringLiteral("0000");
  return t.left(10);
}

namespace {

// The normalised text of a points text that is neither empty nor ",", or
// nothing when it cannot be read, rounded or held by the field.
std::optional<QString> normalised(const QString &text) {
  const std::optional<double> value = readNumber(text::trim(text));
  if (!value)
    return std::nullopt;
  const std::optional<double> rounded = roundToThousandths(*value);
  if (!rounded)
    return std::nullopt;
  QString written = numberText(*rounded);
  if (written.size() > kPointsCapacity)
    return std::nullopt;
  return written;
}

bool emptyOrComma(const QString &text) {
  const QString t = text::trim(text);
  return t.isEmpty() || t == QStringLiteral(",");
}

} // namespace

QString normalisePoints(const QString &text) {
  if (emptyOrComma(text))
    return kInitialPoints;
  return normalised(text).value_or(kInitialPoints);
}

Calculation calculate(const std::array<QString, kRowCount> &points) {
  Calculation c;
  c.points = points;
  for (QString &p : c.points)
    if (emptyOrComma(p))
      p = kInitialPoints;
  for (int row = 0; row < kRowCount; ++row) {
    const std::optional<QString> written = normalised(c.points[row]);
    if (!written) {
      c.unreadableRow = row + 1;
      return c;
    }
    c.points[row] = *written;
  }
  long double sum = 0;
  for (const QString &p : c.points)
    sum += *readNumber(text::trim(p)); // each was just written as a number text
  const std::optional<double> total = roundToThousandths(static_cast<double>(sum));
  if (!total)
    return c; // cannot happen with values a points field can hold
  c.total = numberText(*total);
  c.score = scoreText(c.total);
  return c;
}

PointsKeyDecision pointsKey(int row, const QString &textBefore, int selectionStart,
                            int selectionLength, QChar key) {
  PointsKeyDecision d;
  d.text = textBefore;
  const int size = static_cast<int>(textBefore.size());
  const int start = std::clamp(selectionStart, 0, size);
  const int length = std::clamp(selectionLength, 0, size - start);
  d.selectionStart = start;
  d.selectionLength = length;

  // The text before this key: one more digit may follow 5001, the next key
  // meets the message.
  const QString before = text::trim(textBefore);
  if (!before.isEmpty()) {
    const std::optional<double> value = readNumber(before);
    if (value && *value > kPointsLimit) {
      d.outcome = PointsKey::TooHigh;
      d.text = kInitialPoints;
      // Selected, so that the next digit typed replaces the zero.
      d.selectionStart = 0;
      d.selectionLength = static_cast<int>(d.text.size());
      return d;
    }
  }

  if (key == kKeyEnter) {
    d.outcome = PointsKey::NextTitle;
    d.nextTitleRow = row % kRowCount + 1;
    return d;
  }

  if (key == kKeyBackspace) {
    d.outcome = PointsKey::Typed;
    if (length > 0) {
      d.text.remove(start, length);
    } else if (start > 0) {
      d.text.remove(start - 1, 1);
      d.selectionStart = start - 1;
    }
    d.selectionLength = 0;
    return d;
  }

  // The full stop (of the main keyboard or the keypad) types the comma: a
  // point typed as the decimal separator never turns 12.5 into 125.
  if (key == u'.')
    key = u',';
  QString typed = textBefore;
  typed.remove(start, length);
  // A comma may replace a selection that held the comma.
  const bool accepted = isDigit(key) || (key == u',' && !typed.contains(u','));
  if (!accepted)
    return d;
  typed.insert(start, key);
  if (typed.size() > kPointsCapacity)
    return d; // the field holds no more
  d.outcome = PointsKey::Typed;
  d.text = typed;
  d.selectionStart = start + 1;
  d.selectionLength = 0;
  return d;
}

PointsKeyDecision pastePoints(int row, const QString &textBefore, int selectionStart,
                              int selectionLength, const QString &pasted) {
  PointsKeyDecision d;
  d.outcome = PointsKey::Refused;
  d.text = textBefore;
  d.selectionStart = selectionStart;
  d.selectionLength = selectionLength;
  for (QChar c : pasted) {
    // Line breaks and tabs of the pasted text are no Enter: they move nowhere.
    if (c.unicode() < 32 || c.unicode() == 127)
      continue;
    const PointsKeyDecision key = pointsKey(row, d.text, d.selectionStart, d.selectionLength, c);
    if (key.outcome == PointsKey::TooHigh)
      return key;
    if (key.outcome == PointsKey::Typed) {
      d = key;
    }
  }
  return d;
}

int firstRowAboveLimit(const std::array<QString, kRowCount> &points) {
  for (int i = 0; i < kRowCount; ++i) {
    const std::optional<double> value = readNumber(text::trim(points[i]));
    if (value && *value > kPointsLimit)
      return i + 1;
  }
  return 0;
}

} // namespace score
