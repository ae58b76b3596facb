/*
 * Checks the scrambling routines against a reference written here. Each byte is XORed with the
 * high byte of a 16-bit key and shown as two upper-case hex digits, and the key then advances from
 * the scrambled byte. The tests cover known values, 2000 seeded random round trips, text converted
 * through text::encode, parsing of digit pairs with its errors, and the length limits kMaxBytes
 * and kMaxDigits.
 */
#include "access/Scramble.h"
#include "common/Text.h"

#include <QRandomGenerator>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// The scrambling worked out afresh: the key kept in a wider integer and cut
// to 16 bits by hand, the digits made by QByteArray::toHex.
QByteArray referenceScrambleBytes(const QByteArray &plain) {
  std::uint32_t key = 6419;
  QByteArray out;
  for (const char ch : plain) {
    // The key stays below 65536, so key >> 8 is at most 0xFF and c is one byte value, 0 to 255.
    const std::uint32_t c = (static_cast<unsigned char>(ch) ^ ((key >> 8) & 0xFF)) & 0xFF;
    out += static_cast<char>(c);
    // The next key comes from the scrambled byte c, not the plain one, so each output byte depends
    // on all earlier ones.
    key = ((key + c) * 47293u + 19073u) % 65536u;
  }
  return out;
}

QString referenceScramble(const QByteArray &plain) {
  return QString::fromLatin1(referenceScrambleBytes(plain).toHex().toUpper());
}

QByteArray randomBytes(QRandomGenerator &random, int size) {
  // Every value 0 to 255 can appear, zero and high bytes included.
  QByteArray bytes(size, '\0');
  for (char &b : bytes)
    b = static_cast<char>(random.bounded(256));
  return bytes;
}

} // namespace

TEST(Scramble, KnownValues) {
  EXPECT_EQ(scramble::scramble(""), "");
  EXPECT_EQ(scramble::unscramble(""), "");
  EXPECT_EQ(scramble::scramble("CKZJOUYAQLKDTI"), "5A2C2436459E3B4B0877DDDEB654");
  EXPECT_EQ(scramble::unscramble("5A2C2436459E3B4B0877DDDEB654"), "CKZJOUYAQLKDTI");
  // The first byte is masked with the high byte of 6419 (0x19).
  EXPECT_EQ(scramble::scrambleBytes(QByteArray(1, '\0')), "19");
}

TEST(Scramble, AgreesWithReferenceAndRoundTrips) {
  // A fixed seed makes every run draw the same inputs, so a failure repeats.
  QRandomGenerator random(20240517);
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 0 up to kMaxBytes inclusive, so both empty and longest inputs can occur.
    const QByteArray plain = randomBytes(random, random.bounded(scramble::kMaxBytes + 1));
    const QString scrambled = scramble::scrambleBytes(plain);
    ASSERT_EQ(scrambled, referenceScramble(plain)) << plain.toHex().constData();
    ASSERT_EQ(scramble::unscrambleBytes(scrambled), plain);
    // Lower-case digits unscramble to the same bytes.
    ASSERT_EQ(scramble::unscrambleBytes(scrambled.toLower()), plain);
  }
}

TEST(Scramble, TextIsScrambledAsWindows1252Bytes) {
  const QString password = QStringLiteral("Perché né€ 1");
  // text::encode gives the bytes, with é and € one byte each in Windows-1252, and the round trip
  // returns the same string.
  EXPECT_EQ(scramble::scramble(password), referenceScramble(text::encode(password)));
  EXPECT_EQ(scramble::unscramble(scramble::scramble(password)), password);

  // 230 copies of à, each one byte once encoded, round-trip unchanged.
  const QString longest(230, u'\xE0');
  EXPECT_EQ(scramble::unscramble(scramble::scramble(longest)), longest);
}

TEST(Scramble, UnscramblingReadsDigitPairs) {
  const QString stored = scramble::scramble("ABCDEF");
  // A trailing odd digit is ignored.
  EXPECT_EQ(scramble::unscramble(stored + "7"), "ABCDEF");
  // A single digit is only an odd trailing digit, so it yields nothing.
  EXPECT_EQ(scramble::unscramble("5"), "");
  // Mixed case within one text.
  EXPECT_EQ(scramble::unscramble("5a2C2436459e3B4b0877dDdEB654"), "CKZJOUYAQLKDTI");

  // Each of these holds a non-hex character: a letter past F, a space, a sign, an x, accented
  // letters or a tab. None is skipped; each throws ConversionError.
  for (const char *bad : {"0G", "G0", " 1", "1 ", "+1", "-1", "0x", "5A2C2Z", "ÀÀ", "\t0"})
    EXPECT_THROW(scramble::unscramble(QString::fromUtf8(bad)), scramble::ConversionError) << bad;
}

TEST(Scramble, LimitsOfTheRoutines) {
  const QByteArray longest(scramble::kMaxBytes, 'x');
  const QString scrambled = scramble::scrambleBytes(longest);
  // There are two digits per byte, so the longest input fills kMaxDigits exactly.
  EXPECT_EQ(scrambled.size(), scramble::kMaxDigits);
  EXPECT_EQ(scramble::unscrambleBytes(scrambled), longest);
  // Anything longer can only come from a damaged file.
  EXPECT_THROW(scramble::unscrambleBytes(scrambled + "0"), scramble::ConversionError);
  EXPECT_THROW(scramble::scrambleBytes(longest + 'x'), scramble::ConversionError);
}
