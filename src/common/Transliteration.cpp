#include "common/Transliteration.h"

#include "common/Text.h"

namespace text {
namespace {

// Letters and signs that have no decomposition to a plain letter, but an
// obvious plain counterpart.
QString plainCounterpart(char32_t c) {
  switch (c) {
  case 0x0110: return QStringLiteral("D"); // Đ
  case 0x0111: return QStringLiteral("d");
  case 0x0126: return QStringLiteral("H"); // Ħ
  case 0x0127: return QStringLiteral("h");
  case 0x0131: return QStringLiteral("i"); // dotless ı
  case 0x0141: return QStringLiteral("L"); // Ł
  case 0x0142: return QStringLiteral("l");
  case 0x0166: return QStringLiteral("T"); // Ŧ
  case 0x0167: return QStringLiteral("t");
  case 0x014A: return QStringLiteral("N"); // Ŋ
  case 0x014B: return QStringLiteral("n");
  case 0x018F: return QStringLiteral("E"); // Ə
  case 0x0259: return QStringLiteral("e");
  case 0x0180: return QStringLiteral("b");
  case 0x0197: return QStringLiteral("I");
  case 0x0268: return QStringLiteral("i");
  case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2212:
    return QStringLiteral("-"); // hyphens, figure dash, bar, minus
  case 0x201B: case 0x2032: case 0x02BC: case 0x02B9:
    return QStringLiteral("'");
  case 0x201F: case 0x2033:
    return QStringLiteral("\"");
  }
  return {};
}

// The letters of c without their accents, when every one of them can be
// stored (NFKD splits Ș into S and a comma below, ﬁ into f and i).
QString withoutMarks(const QString &c) {
  const QString parts = c.normalized(QString::NormalizationForm_KD);
  QString kept;
  for (QChar p : parts) {
    if (p.isMark())
      continue;
    if (!isCp1252(p) || isControl(p.unicode()))
      return {};
    kept += p;
  }
  return kept == c ? QString() : kept;
}

} // namespace

FittedText fitCp1252(const QString &s) {
  FittedText out;
  out.text.reserve(s.size());
  for (qsizetype i = 0; i < s.size();) {
    const bool pair = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
    const QString one = s.mid(i, pair ? 2 : 1);
    const char32_t code = pair ? QChar::surrogateToUcs4(s[i], s[i + 1]) : s[i].unicode();
    i += pair ? 2 : 1;
    if (isControl(code)) {
      out.text += u' ';
      continue;
    }
    if (!pair && isCp1252(one[0])) {
      out.text += one;
      continue;
    }
    QString plain = plainCounterpart(code);
    if (plain.isEmpty())
      plain = withoutMarks(one);
    if (plain.isEmpty()) {
      out.refused += one;
      continue;
    }
    out.text += plain;
    out.changed = true;
  }
  return out;
}

} // namespace text
