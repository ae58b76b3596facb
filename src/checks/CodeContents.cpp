/*
 * Decodes a codice fiscale into surname and name triplets, a two-digit year, month, day, sex and
 * cadastral place code, and builds a code from the same parts. readCodiceFiscale relies on
 * isValidCodiceFiscale for length and check character and adds the positional rules.
 * composeCodiceFiscale finds its check character by asking that same test.
 */
#include "checks/CodeContents.h"

#include "checks/CodiceFiscale.h"
#include "common/Text.h"

#include <cstring>

namespace checks {
namespace {

// Month letters, January to December.
constexpr char kMonths[] = "ABCDEHLMPRST";
// Letters written for the digits 0-9 in a code changed for omocodia.
constexpr char kOmocodia[] = "LMNPQRSTUV";

bool isLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }

// The digit at a digit position, read through the omocodia letters; -1 for
// anything else.
int digitAt(const QString &code, int i) {
  // Example: "L" reads 0 and "R" reads 5, so omocodia place digits "RLM" read as "501".
  const char16_t c = code[i].unicode();
  if (c >= u'0' && c <= u'9')
    return c - u'0';
  for (int d = 0; d < 10; ++d)
    if (c == kOmocodia[d])
      return d;
  return -1;
}

int daysIn(int month, int year) {
  if (month == 2)
    return year % 4 == 0 ? 29 : 28; // 1900 is not a birth year a code can still hold
  return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

} // namespace

QDate CodeContents::birthDate(QDate today) const {
  // The 2000s are tried first. With today in 2024, year 10 gives 2010, while year 85 would give
  // 2085, which is after today, so 1985 is used.
  const QDate recent = birthDateIn(2000);
  return recent.isValid() && recent <= today ? recent : birthDateIn(1900);
}

std::optional<CodeContents> readCodiceFiscale(const QString &text) {
  if (!isValidCodiceFiscale(text))
    return std::nullopt;
  const QString code = text::upper(text);
  // Positions 0-5 hold the triplets, 8 the month letter and 11 the place letter; the seven digit
  // positions are listed in at.
  for (int i : {0, 1, 2, 3, 4, 5, 8, 11})
    if (!isLetter(code[i].unicode()))
      return std::nullopt;
  int digits[7];
  const int at[7] = {6, 7, 9, 10, 12, 13, 14};
  for (int i = 0; i < 7; ++i)
    if ((digits[i] = digitAt(code, at[i])) < 0)
      return std::nullopt;

  CodeContents c;
  for (int i = 0; i < 3; ++i) {
    c.surname[i] = static_cast<char>(code[i].unicode());
    c.name[i] = static_cast<char>(code[3 + i].unicode());
  }
  c.year = digits[0] * 10 + digits[1];
  const char *month = std::strchr(kMonths, static_cast<char>(code[8].unicode()));
  if (!month)
    return std::nullopt;
  c.month = static_cast<int>(month - kMonths) + 1;
  int day = digits[2] * 10 + digits[3];
  // Women have 40 added to the day, so 45 reads as the 5th and female.
  c.female = day > 40;
  if (c.female)
    day -= 40;
  if (day < 1 || day > daysIn(c.month, c.year))
    return std::nullopt;
  c.day = day;
  const QChar place[4] = {code[11], QChar(u'0' + digits[4]), QChar(u'0' + digits[5]),
                          QChar(u'0' + digits[6])};
  // The place code always holds real digits, even when the code wrote them as omocodia letters, so
  // that it can be looked up in the place table.
  c.placeCode = QString(place, 4);
  return c;
}

QString composeCodiceFiscale(const QString &surname, const QString &name, QDate birth, bool female,
                             const QString &placeCode) {
  if (!birth.isValid())
    return {};
  const QString first15 =
      tripletText(surnameTriplet(plainLetters(surname))) +
      tripletText(nameTriplet(plainLetters(name))) +
      QStringLiteral("%1").arg(birth.year() % 100, 2, 10, QChar(u'0')) +
      QLatin1Char(kMonths[birth.month() - 1]) +
      QStringLiteral("%1").arg(birth.day() + (female ? 40 : 0), 2, 10, QChar(u'0')) +
      text::upper(placeCode);
  // When all fifteen characters lie in "0".."Z", only one letter passes. For example, a woman born
  // 5/3/1985 gets "85C45" in the middle.
  for (char16_t check = u'A'; check <= u'Z'; ++check)
    if (isValidCodiceFiscale(first15 + QChar(check)))
      return first15 + QChar(check);
  return first15; // a place code out of the table's characters
}

} // namespace checks
