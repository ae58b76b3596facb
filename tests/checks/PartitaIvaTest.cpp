/*
 * Checks isValidPartitaIva against a local Luhn reference on real, generated and edge numbers. It
 * also checks the office lookup: officeCode takes a number's office part, vatOfficeName maps a
 * three-character code to a name or to nothing, and ivaValidMessage and ivaOfficeLine build the
 * user's text from that lookup.
 */
#include "checks/PartitaIva.h"
#include "checks/CheckMessages.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The Luhn rule read from the right: a number is valid when the sum of its
// digits, every second one from the right doubled and reduced, ends in 0.
bool referenceIsValid(const std::string &number) {
  if (number.size() != 11)
    return false;
  int sum = 0;
  for (int fromRight = 0; fromRight < 11; ++fromRight) {
    // fromRight 0 is the check digit at index 10, which is never doubled. The digits at odd
    // distances from the right are the doubled ones.
    const char c = number[10 - fromRight];
    if (c < '0' || c > '9')
      return false;
    int d = c - '0';
    if (fromRight % 2 == 1) {
      d *= 2;
      // A doubled digit above 9 is reduced by adding its two digits, so 7 doubles to 14 and
      // becomes 1 + 4 = 5.
      d = d / 10 + d % 10;
    }
    sum += d;
  }
  return sum % 10 == 0;
}

} // namespace

TEST(PartitaIva, RealNumbersAreValid) {
  struct Case {
    const char *number;
    const char *office;
  };
  for (const Case c : {Case{"00488410010", "Torino"}, Case{"00743110157", "Milano 1"},
                       Case{"00159560366", "Modena"}, Case{"00905811006", "Roma 2"},
                       Case{"06363391001", "Roma 2"}}) {
    EXPECT_TRUE(checks::isValidPartitaIva(c.number)) << c.number;
    EXPECT_EQ(checks::vatOfficeName(checks::officeCode(c.number)), QString::fromUtf8(c.office));
    QString wrong = QString::fromLatin1(c.number);
    // Adding one to the last digit, with 9 wrapping to 0, moves the undoubled sum by one modulo
    // 10, so a valid number always turns invalid.
    wrong[10] = QChar(u'0' + (wrong[10].unicode() - u'0' + 1) % 10);
    EXPECT_FALSE(checks::isValidPartitaIva(wrong)) << c.number;
  }
}

TEST(PartitaIva, AgreesWithTheReferenceOnGeneratedNumbers) {
  QRandomGenerator random(2002);
  const std::string alphabet = "0123456789";
  for (int round = 0; round < 20000; ++round) {
    std::string number;
    for (int i = 0; i < 11; ++i)
      number += alphabet[random.bounded(10)];
    // Each check digit from '0' to '9' is tried until the reference accepts. Because the last
    // digit is not doubled, each step shifts the sum by one, so one of the ten always fits.
    if (round % 2) // half of them made valid by the reference
      for (char check = '0'; check <= '9' && !referenceIsValid(number); ++check)
        number[10] = check;
    // A stray character is put in after the number was made valid, so both sides must reject it.
    // Round 0 is among these rounds.
    if (round % 97 == 0) // and a few with a stray character
      number[random.bounded(11)] = "A /.+"[random.bounded(5)];
    ASSERT_EQ(checks::isValidPartitaIva(QString::fromStdString(number)), referenceIsValid(number))
        << number;
  }
}

TEST(PartitaIva, EdgeNumbers) {
  EXPECT_TRUE(checks::isValidPartitaIva("00000000000"));
  // Only ASCII digits count: lengths 10 and 12, a letter O, a leading space and full-width digits
  // are all rejected.
  for (const char *bad :
       {"", "0000000000", "000000000000", "0000000000O", " 0000000000", "１２３４５６７８９０３"})
    EXPECT_FALSE(checks::isValidPartitaIva(QString::fromUtf8(bad))) << bad;
}

TEST(PartitaIva, OfficeTable) {
  int known = 0;
  // Every code from 000 to 999 is padded to three digits, and exactly 104 of them name an office.
  for (int code = 0; code <= 999; ++code)
    known += checks::vatOfficeName(QString::number(code).rightJustified(3, u'0')).has_value();
  EXPECT_EQ(known, 104);
  EXPECT_EQ(checks::vatOfficeName("001"), "Torino");
  EXPECT_EQ(checks::vatOfficeName("040"), "Forlì");
  EXPECT_EQ(checks::vatOfficeName("099"), "Chiavari (Genova 2)");
  EXPECT_EQ(checks::vatOfficeName("120"), "Bologna 2");
  EXPECT_EQ(checks::vatOfficeName("121"), "Napoli 2");
  // "1" and "01" are unknown, so the lookup does not pad codes itself.
  for (const char *unknown : {"000", "103", "119", "122", "999", "1", "01"})
    EXPECT_FALSE(checks::vatOfficeName(unknown).has_value()) << unknown;
}

TEST(PartitaIva, ValidMessageNamesTheOffice) {
  const QString valid = "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n";
  EXPECT_EQ(ivaValidMessage("12345670637"),
            valid + "E' stato rilasciato dall'Ufficio IVA del Comune di Napoli 1.");
  EXPECT_EQ(ivaValidMessage("12345671205"),
            valid + "E' stato rilasciato dall'Ufficio IVA del Comune di Bologna 2.");
  // The office code is the three digits before the check digit: 063 gives Napoli 1 here, and 120
  // gives Bologna 2 above.
  EXPECT_EQ(ivaOfficeLine("12345670637"), "Napoli 1");
  // For an unknown office the message still starts with the valid text and shows the code in
  // brackets, instead of an empty "Comune di .".
  const QString unknown = ivaValidMessage("00000000000");
  EXPECT_TRUE(unknown.startsWith(valid)) << unknown.toStdString();
  EXPECT_TRUE(unknown.contains("(000)")) << unknown.toStdString();
  EXPECT_FALSE(unknown.contains("Comune di .")) << unknown.toStdString();
  EXPECT_EQ(ivaOfficeLine("00000000000"), "Ufficio IVA con codice 000 sconosciuto");
}
