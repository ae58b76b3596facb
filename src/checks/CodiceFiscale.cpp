#include "checks/CodiceFiscale.h"

#include "common/Text.h"

#include <array>

namespace checks {
namespace {

// Values of the characters "0".."Z" in character-code order. The seven
// characters between "9" and "A" (":" to "@") are worth 0 in both tables.
constexpr int kTableSize = 'Z' - '0' + 1;

// Characters in odd positions (1, 3, ... 15): the decree's conversion table.
constexpr std::array<int, kTableSize> kOddValues = {
    1, 0, 5, 7,  9,  13, 15, 17, 19, 21,                   // 0-9
    0, 0, 0, 0,  0,  0,  0,                                // : ; < = > ? @
    1, 0, 5, 7,  9,  13, 15, 17, 19, 21, 2, 4, 18, 20, 11, // A-O
    3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};              // P-Z

// Characters in even positions (2, 4, ... 14): a digit its value, a letter
// its place in the alphabet from 0.
constexpr std::array<int, kTableSize> kEvenValues = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,                      // 0-9
    0,  0,  0,  0,  0,  0,  0,                                  // : ; < = > ? @
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, // A-O
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};                // P-Z

bool inTable(QChar c) { return c >= u'0' && c <= u'Z'; }

} // namespace

bool isValidCodiceFiscale(const QString &code) {
  if (code.size() != kCodiceFiscaleLength)
    return false;
  const QString upper = text::upper(code);
  int sum = 0;
  for (int i = 0; i < kCodiceFiscaleLength - 1; ++i) {
    const QChar c = upper[i];
    if (!inTable(c))
      return false;
    const int index = c.unicode() - u'0';
    // i counts from 0, so an even i is an odd position.
    sum += (i % 2 == 0) ? kOddValues[index] : kEvenValues[index];
  }
  return upper[kCodiceFiscaleLength - 1] == QChar(u'A' + sum % 26);
}

} // namespace checks
