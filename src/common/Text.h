#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

// Text as the archives and the windows hold it: one byte per character in
// Windows-1252, blanks and control characters trimmed, and case changed only
// for the plain letters a-z / A-Z (accented letters are never folded).
namespace text {

// Windows-1252 byte for a character, or '?' when the code page cannot hold it.
char toCp1252(QChar c);
QChar fromCp1252(unsigned char byte);
bool isCp1252(QChar c);
// True when every character of s can be stored in Windows-1252.
bool isCp1252(const QString &s);

QByteArray encode(const QString &s);
QString decode(std::string_view bytes);
// Appends the characters of Windows-1252 bytes to out.
void appendDecoded(QString &out, std::string_view bytes);

// Removes characters of code 0-32 at both ends.
QString trim(const QString &s);
// The part of s that trim keeps, without copying it.
QStringView trimmedView(const QString &s);
// The same for stored bytes: the bytes 0-32 are exactly the Windows-1252
// characters of code 0-32, so trimming before decoding gives the same text.
inline std::string_view trim(std::string_view bytes) {
  while (!bytes.empty() && static_cast<unsigned char>(bytes.front()) <= 32)
    bytes.remove_prefix(1);
  while (!bytes.empty() && static_cast<unsigned char>(bytes.back()) <= 32)
    bytes.remove_suffix(1);
  return bytes;
}
// Only a-z become A-Z; everything else stays.
QString upper(const QString &s);
// Only A-Z become a-z; everything else stays.
QString lower(const QString &s);
// Every capital letter of Windows-1252 in its small form, the accented
// ones (À … Ý, Š, Œ, Ž, Ÿ) included. Only for telling whether two names
// are the same, as the file names of Windows are; never for shown text.
QString foldCase(const QString &s);

} // namespace text
