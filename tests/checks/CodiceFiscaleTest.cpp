#include "checks/CodiceFiscale.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The check character worked out the other way round: in odd positions the
// value of a character is its place in this row (a digit counts as the
// letter at its own place in the alphabet); in even positions its place in
// the alphabet. ":" to "@" are worth nothing.
const char kOddRow[] = "BAKPLCQDREVOSFTGUHMINJWZYX";

int oddValue(char c) {
  if (c >= ':' && c <= '@')
    return 0;
  const char letter = (c >= '0' && c <= '9') ? static_cast<char>('A' + (c - '0')) : c;
  return static_cast<int>(std::strchr(kOddRow, letter) - kOddRow);
}

int evenValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  return (c >= 'A' && c <= 'Z') ? c - 'A' : 0;
}

char referenceCheckCharacter(const std::string &first15) {
  int sum = 0;
  for (size_t i = 0; i < 15; ++i)
    sum += (i % 2 == 0) ? oddValue(first15[i]) : evenValue(first15[i]);
  return static_cast<char>('A' + sum % 26);
}

} // namespace

TEST(CodiceFiscale, RealCodesAreValid) {
  for (const char *code :
       {"RSSMRA85T10A562S", "MRTMTT25D09F205Z", "BNZVCN32S10E573Z", "RSSMRA80A01H501U"}) {
    EXPECT_TRUE(checks::isValidCodiceFiscale(code)) << code;
    EXPECT_TRUE(checks::isValidCodiceFiscale(QString::fromLatin1(code).toLower())) << code;
    QString wrong = QString::fromLatin1(code);
    wrong[15] = QChar(wrong[15] == u'Z' ? u'A' : wrong[15].unicode() + 1);
    EXPECT_FALSE(checks::isValidCodiceFiscale(wrong)) << code;
  }
}

TEST(CodiceFiscale, AgreesWithTheReferenceOnGeneratedCodes) {
  QRandomGenerator random(1985);
  int valid = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string code;
    for (int i = 0; i < 15; ++i)
      code += static_cast<char>('0' + random.bounded('Z' - '0' + 1));
    // Half with the right check character, half with any letter.
    code += round % 2 ? referenceCheckCharacter(code) : static_cast<char>('A' + random.bounded(26));
    const bool expected = code[15] == referenceCheckCharacter(code);
    valid += expected;
    ASSERT_EQ(checks::isValidCodiceFiscale(QString::fromStdString(code)), expected) << code;
  }
  EXPECT_GT(valid, 10000);
}

TEST(CodiceFiscale, SignsBetweenNineAndAAreWorthNothing) {
  EXPECT_TRUE(checks::isValidCodiceFiscale(":;<=>?@:;<=>?@:A"));
  // In the valid RSSMRA85T10A562S an odd-place "S" is worth 12 and an
  // even-place "S" 18; a sign in their place moves the check character.
  EXPECT_TRUE(checks::isValidCodiceFiscale("RS@MRA85T10A562G"));
  EXPECT_TRUE(checks::isValidCodiceFiscale("R:SMRA85T10A562A"));
}

TEST(CodiceFiscale, OtherCharactersAndLengthsAreNeverValid) {
  for (const char *prefix :
       {"RSS MRA85T10A562", "RSSMRA85T10A56-2", "RSSMRA85T10A56[2", "RSSMRA85T10A56\xE8"}) {
    for (char check = 'A'; check <= 'Z'; ++check) {
      const QString code = QString::fromLatin1(prefix).left(15) + QLatin1Char(check);
      EXPECT_FALSE(checks::isValidCodiceFiscale(code)) << prefix << check;
    }
  }
  for (const char *code : {"", "RSSMRA85T10A562", "RSSMRA85T10A562SS", " RSSMRA85T10A562S"})
    EXPECT_FALSE(checks::isValidCodiceFiscale(code)) << code;
}
