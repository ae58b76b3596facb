#pragma once

#include <optional>
#include <string_view>

// Birth dates as cards hold them, typed freely: day, month and a four-digit
// year with "/", "-" or "." between them (the same both times), day and
// month of one or two digits.
namespace merit {

// The date as yyyymmdd, so that a later date is a larger number; nothing
// for a text that is not such a date or not a day of the calendar.
std::optional<int> readBirthDate(std::string_view stored);

} // namespace merit
