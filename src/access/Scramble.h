#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// The password is kept in a scrambled form: two capital hexadecimal digits
// per byte, each byte combined with a running 16-bit key. Scrambling and
// unscrambling advance the key with the same (scrambled) byte, so the two
// directions undo each other.
namespace scramble {

// The longest text the routines take: 255 bytes, 510 hexadecimal digits.
inline constexpr int kMaxBytes = 255;
inline constexpr int kMaxDigits = 2 * kMaxBytes;

// A digit pair that is not hexadecimal, or a text beyond the limits.
class ConversionError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Bytes to capital hexadecimal digits.
QString scrambleBytes(const QByteArray &bytes);
// Hexadecimal digits (either case) back to bytes; a trailing odd digit is
// ignored.
QByteArray unscrambleBytes(const QString &scrambled);

// The same for text, one Windows-1252 byte per character.
QString scramble(const QString &password);
QString unscramble(const QString &scrambled);

} // namespace scramble
