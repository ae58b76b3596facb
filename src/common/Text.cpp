#include "common/Text.h"

#include <array>

namespace text {
namespace {

// Code points of bytes 0x80-0x9F; the five bytes Windows-1252 leaves
// undefined map to the C1 control of the same number, so that every byte
// read from an archive round-trips.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteOf(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
    return u;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u)
      return 0x80 + i;
  return -1;
}

} // namespace

char toCp1252(QChar c) {
  const int b = byteOf(c.unicode());
  return b < 0 ? '?' : static_cast<char>(b);
}

QChar fromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0)
    return QChar(kHigh[byte - 0x80]);
  return QChar(byte);
}

bool isCp1252(QChar c) { return byteOf(c.unicode()) >= 0; }

bool isCp1252(const QString &s) {
  for (QChar c : s)
    if (!isCp1252(c))
      return false;
  return true;
}

QByteArray encode(const QString &s) {
  QByteArray out(s.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < s.size(); ++i)
    out[i] = toCp1252(s[i]);
  return out;
}

void appendDecoded(QString &out, std::string_view bytes) {
  const qsizetype from = out.size();
  out.resize(from + static_cast<qsizetype>(bytes.size()));
  QChar *d = out.data() + from;
  for (size_t i = 0; i < bytes.size(); ++i)
    d[i] = fromCp1252(static_cast<unsigned char>(bytes[i]));
}

QString decode(std::string_view bytes) {
  QString out;
  appendDecoded(out, bytes);
  return out;
}

QStringView trimmedView(const QString &s) {
  qsizetype begin = 0;
  qsizetype end = s.size();
  while (begin < end && s[begin].unicode() <= 32)
    ++begin;
  while (end > begin && s[end - 1].unicode() <= 32)
    --end;
  return QStringView(s).sliced(begin, end - begin);
}

QString trim(const QString &s) {
  const QStringView kept = trimmedView(s);
  if (kept.size() == s.size())
    return s;
  return kept.toString();
}

namespace {

// s with the characters of code from..to moved by shift; s itself, shared
// and not copied, when it has none of them.
QString shifted(const QString &s, char16_t from, char16_t to, int shift) {
  qsizetype i = 0;
  while (i < s.size() && (s[i].unicode() < from || s[i].unicode() > to))
    ++i;
  if (i == s.size())
    return s;
  QString out = s;
  QChar *d = out.data();
  for (; i < out.size(); ++i)
    if (d[i].unicode() >= from && d[i].unicode() <= to)
      d[i] = QChar(static_cast<char16_t>(d[i].unicode() + shift));
  return out;
}

} // namespace

QString upper(const QString &s) { return shifted(s, u'a', u'z', -32); }

QString lower(const QString &s) { return shifted(s, u'A', u'Z', 32); }

QString foldCase(const QString &s) {
  QString out = s;
  for (QChar &c : out) {
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
      c = QChar(u + 32);
    else if (u == 0x160 || u == 0x152 || u == 0x17D) // Š Œ Ž
      c = QChar(u + 1);
    else if (u == 0x178) // Ÿ
      c = QChar(0xFF);
  }
  return out;
}

} // namespace text
