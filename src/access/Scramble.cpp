/*
 * Turns bytes into capital hexadecimal digit pairs and back, using a running 16-bit key. Each byte
 * is XORed with the key's high byte, and the key then advances from the scrambled byte. Because
 * both directions advance the key from the same byte, they walk the same sequence of keys. Text
 * passes through text::encode before scrambling and through text::decode after unscrambling.
 */
#include "access/Scramble.h"

#include "common/Text.h"

#include <cstdint>

namespace scramble {
namespace {

constexpr std::uint16_t kStartKey = 6419;
constexpr std::uint16_t kMultiplier = 47293;
constexpr std::uint16_t kIncrement = 19073;

// Both directions pass the scrambled byte here. In unscrambleBytes that is c, the byte read from
// the digits, not the byte the routine produces.
std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambledByte) {
  // Unsigned arithmetic: the product passes the range of int, and only its
  // low 16 bits matter.
  const std::uint32_t sum = std::uint32_t{key} + scrambledByte;
  return static_cast<std::uint16_t>(sum * kMultiplier + kIncrement);
}

// Only the key's high byte masks a byte: a key of 0x1A2B gives the mask 0x1A.
std::uint8_t mask(std::uint16_t key) { return static_cast<std::uint8_t>(key >> 8); }

// The -1 marks any character outside 0-9, A-F and a-f, and unscrambleBytes turns it into a
// ConversionError naming the pair.
int hexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9')
    return u - u'0';
  if (u >= u'A' && u <= u'F')
    return u - u'A' + 10;
  if (u >= u'a' && u <= u'f')
    return u - u'a' + 10;
  return -1;
}

} // namespace

QString scrambleBytes(const QByteArray &bytes) {
  if (bytes.size() > kMaxBytes)
    throw ConversionError("Testo troppo lungo per la cifratura.");
  static const char digits[] = "0123456789ABCDEF";
  QString result;
  result.reserve(2 * bytes.size());
  std::uint16_t key = kStartKey;
  for (const char p : bytes) {
    // Example: byte 0x41 with mask 0x1A gives 0x5B, written as the digits 5 and B.
    const auto c = static_cast<std::uint8_t>(static_cast<std::uint8_t>(p) ^ mask(key));
    result += QLatin1Char(digits[c >> 4]);
    result += QLatin1Char(digits[c & 0x0F]);
    key = nextKey(key, c);
  }
  return result;
}

QByteArray unscrambleBytes(const QString &scrambled) {
  // The length is checked before any digit is read, so 511 valid digits are refused outright.
  if (scrambled.size() > kMaxDigits)
    throw ConversionError("Testo cifrato troppo lungo.");
  // Integer division drops a trailing odd digit: five digits give two bytes.
  const qsizetype n = scrambled.size() / 2;
  QByteArray result;
  result.reserve(n);
  std::uint16_t key = kStartKey;
  for (qsizetype i = 0; i < n; ++i) {
    const int high = hexValue(scrambled[2 * i]);
    const int low = hexValue(scrambled[2 * i + 1]);
    if (high < 0 || low < 0)
      throw ConversionError(QStringLiteral("'%1' non è un valore esadecimale valido.")
                                .arg(scrambled.mid(2 * i, 2))
                                .toStdString());
    // Continuing the example, the digits 5 and B give 0x5B, and XOR with the same mask 0x1A
    // restores 0x41.
    const auto c = static_cast<std::uint8_t>(high * 16 + low);
    result += static_cast<char>(c ^ mask(key));
    key = nextKey(key, c);
  }
  return result;
}

QString scramble(const QString &password) { return scrambleBytes(text::encode(password)); }

QString unscramble(const QString &scrambled) {
  const QByteArray bytes = unscrambleBytes(scrambled);
  return text::decode(std::string_view(bytes.constData(), bytes.size()));
}

} // namespace scramble
