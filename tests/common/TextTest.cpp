/*
 * Covers the text helpers for Windows-1252. Decoding and encoding keep all 256 bytes through a
 * round trip. Characters outside the code page encode as '?', one per UTF-16 unit. trim strips
 * codes up to 32 from both ends. upper and lower change only the letters A–Z and a–z. foldCase
 * lowers every capital the code page holds and leaves every other character alone.
 */
#include "common/Text.h"

#include <gtest/gtest.h>

TEST(Text, Cp1252RoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all.push_back(static_cast<char>(b));
  const QString decoded = text::decode(all);
  EXPECT_EQ(text::encode(decoded), QByteArray(all.data(), 256));
  EXPECT_EQ(decoded[0x80], QChar(0x20AC)); // euro sign
  EXPECT_EQ(decoded[0xE0], QChar(0x00E0)); // à
  EXPECT_EQ(decoded[0x9C], QChar(0x0153)); // œ
}

TEST(Text, CharactersOutsideCp1252BecomeQuestionMarks) {
  EXPECT_EQ(text::encode(QStringLiteral("Жук €")), QByteArray("??? \x80", 5));
  // The emoji is two UTF-16 units, so it becomes two question marks.
  EXPECT_EQ(text::encode(QString::fromUtf8("a\xF0\x9F\x98\x80")), QByteArray("a??"));
  EXPECT_FALSE(text::isCp1252(QStringLiteral("Ж")));
  EXPECT_TRUE(text::isCp1252(QStringLiteral("Città È €")));
}

TEST(Text, TrimRemovesCodesUpTo32AtBothEnds) {
  EXPECT_EQ(text::trim(QStringLiteral("\t \x01 ROSSI  MARIO \r\n")),
            QStringLiteral("ROSSI  MARIO"));
  // A string made only of codes up to 32 trims to an empty string.
  EXPECT_EQ(text::trim(QStringLiteral(" \n ")), QString());
  // A non-breaking space (160) is not a blank for the program.
  EXPECT_EQ(text::trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
}

TEST(Text, CaseTouchesOnlyPlainLetters) {
  EXPECT_EQ(text::upper(QStringLiteral("àbc èZ1")), QStringLiteral("àBC èZ1"));
  EXPECT_EQ(text::lower(QStringLiteral("ÀBC ÈZ1")), QStringLiteral("Àbc Èz1"));
}

TEST(Text, FoldingCaseMakesEveryCapitalOfTheCodePageSmall) {
  // Every byte of the code page: a capital folds onto the small letter that
  // the code page pairs with it, and nothing else changes.
  for (int byte = 0; byte < 256; ++byte) {
    const QChar c = text::fromCp1252(static_cast<unsigned char>(byte));
    const QChar folded = text::foldCase(QString(c)).at(0);
    // The capitals are A–Z, 0xC0–0xDE except 0xD7, and the four single bytes listed. Each must
    // fold to its own lower case, which must still be in the code page.
    const bool capital = (byte >= 'A' && byte <= 'Z') ||
                         (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) || byte == 0x8A ||
                         byte == 0x8C || byte == 0x8E || byte == 0x9F;
    if (capital) {
      EXPECT_TRUE(c.isUpper()) << byte;
      EXPECT_EQ(folded, c.toLower()) << byte;
      EXPECT_TRUE(text::isCp1252(folded)) << byte;
    } else {
      EXPECT_EQ(folded, c) << byte;
    }
  }
  // ß and × have no capital counterpart in this set, so folding leaves them unchanged.
  EXPECT_EQ(text::foldCase(QStringLiteral("CITTÀ Ÿ ß ×")), QStringLiteral("città ÿ ß ×"));
}
