#pragma once

#include <QString>
#include <optional>

namespace checks {

inline constexpr int kPartitaIvaLength = 11;

// True for 11 digits whose last is the check digit of the first ten.
bool isValidPartitaIva(const QString &number);

// The office code of a number: its digits 8 to 10.
QString officeCode(const QString &number);
// The name of the VAT office with that three-digit code, when the table
// knows it.
std::optional<QString> vatOfficeName(const QString &code);

} // namespace checks
