/*
 * Parses a freely typed day-month-year text into a sortable yyyymmdd number, refusing any text not
 * exactly of that shape or not a real calendar day.
 */
#include "merit/BirthDate.h"

#include "common/Text.h"

#include <QDate>

namespace merit {

namespace {

// Reads one or two (or, for the year, exactly four) digits at text[at].
std::optional<int> number(std::string_view t, size_t &at, size_t minDigits, size_t maxDigits) {
  size_t n = 0;
  int value = 0;
  while (at + n < t.size() && n < maxDigits && t[at + n] >= '0' && t[at + n] <= '9') {
    value = value * 10 + (t[at + n] - '0');
    ++n;
  }
  // On failure at is left unchanged. At most four digits are read, so value cannot overflow.
  if (n < minDigits)
    return std::nullopt;
  at += n;
  return value;
}

} // namespace

std::optional<int> readBirthDate(std::string_view stored) {
  const std::string_view t = text::trim(stored);
  size_t at = 0;
  const auto day = number(t, at, 1, 2);
  if (!day || at >= t.size())
    return std::nullopt;
  const char separator = t[at++];
  if (separator != '/' && separator != '-' && separator != '.')
    return std::nullopt;
  const auto month = number(t, at, 1, 2);
  if (!month || at >= t.size() || t[at++] != separator)
    return std::nullopt;
  const auto year = number(t, at, 4, 4);
  if (!year || at != t.size() || !QDate::isValid(*year, *month, *day))
    return std::nullopt;
  // "3/11/1998" gives 19981103, while "3/11/98" fails on the four-digit year and "3/11-1998" on
  // the repeated separator.
  return *year * 10000 + *month * 100 + *day;
}

} // namespace merit
