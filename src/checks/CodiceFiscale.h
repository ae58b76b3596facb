#pragma once

#include <QString>

namespace checks {

inline constexpr int kCodiceFiscaleLength = 16;

// True when the 16th character of a 16-character codice fiscale is the check
// character of the first 15. Letters a-z count as A-Z. Any other length, or
// a character outside "0".."Z", gives false. Only the check character is
// tested, not where letters and digits stand.
bool isValidCodiceFiscale(const QString &code);

} // namespace checks
