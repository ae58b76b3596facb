/*
 * Produces random points texts for the integer cross-check, each paired with the whole thousandths
 * it must round to. next writes the decimal digits first and parses that exact decimal with
 * from_chars. It then rounds the resulting double's exact binary value in 128-bit integers and
 * dresses the typed text with the zeros and commas a user might add. thousandthsText and
 * thousandthsScore turn summed thousandths back into the texts the sheet must show.
 */
#include "ScoreGenerator.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// floor(d * 1000 + 0.5) for the exact binary value of d >= 0, in integers:
// d = M * 2^-s with M below 2^53.
long long exactThousandths(double d) {
  if (d == 0)
    return 0;
  int exponent = 0;
  const double fraction = std::frexp(d, &exponent);
  // frexp gives a fraction in [0.5, 1), so scaling by 2^53 gives the integer mantissa exactly. For
  // example, 5 is 0.625 * 2^3, which makes the shift 50.
  const auto mantissa = static_cast<unsigned __int128>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;
  if (shift <= 0)
    return static_cast<long long>((mantissa << -shift) * 1000);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  // Adding half of 2^shift before the right shift rounds halves up, as floor(x + 0.5) does.
  return static_cast<long long>((mantissa * 1000 + half) >> shift);
}

} // namespace

GeneratedPoints PointsGenerator::next() {
  switch (below(25)) {
  case 0:
    return {QString(), 0};
  case 1:
    return {QStringLiteral(","), 0};
  case 2:
    return {QStringLiteral("  "), 0};
  default:
    break;
  }
  // Mostly small values, now and then one near the 5001 limit.
  const int whole = below(4) == 0 ? 4990 + below(12) : below(below(2) ? 100 : 5001);
  const int decimals = whole == 5001 ? 0 : below(5);
  std::string digits;
  for (int i = 0; i < decimals; ++i) {
    // Many fives in the fourth place: the cases where rounding can go wrong.
    const int digit = i == 3 && below(2) ? 5 : below(10);
    digits += static_cast<char>('0' + digit);
  }
  const std::string exact = std::to_string(whole) + '.' + (digits.empty() ? "0" : digits);
  double value = 0;
  std::from_chars(exact.data(), exact.data() + exact.size(), value);

  std::string typed = std::to_string(whole);
  if (whole == 0 && !digits.empty() && below(2))
    typed.clear(); // ",5"
  else if (whole < 100 && below(6) == 0)
    typed.insert(0, "0"); // "07"
  if (!digits.empty())
    typed += ',' + digits;
  else if (below(6) == 0)
    typed += ','; // "5,"
  return {QString::fromStdString(typed), exactThousandths(value)};
}

QString thousandthsText(long long n) {
  QString text = QString::number(n / 1000);
  if (const long long part = n % 1000; part != 0) {
    QString decimals = QStringLiteral("%1").arg(part, 3, 10, QLatin1Char('0'));
    // Trailing zeros are chopped, so 12750 gives part 750, then "75", then "12,75".
    while (decimals.endsWith(u'0'))
      decimals.chop(1);
    text += u',' + decimals;
  }
  return text;
}

QString thousandthsScore(long long n) {
  return QStringLiteral("%1,%2")
      .arg(n / 1000, 6, 10, QLatin1Char('0'))
      .arg(n % 1000, 3, 10, QLatin1Char('0'));
}
