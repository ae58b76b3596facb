/*
 * Copies the text one UTF-16 unit at a time, keeping whole surrogate pairs and dropping lone
 * surrogates, control characters other than tab, line feed and carriage return, and U+FFFE/U+FFFF.
 */
#include "export/XmlText.h"

QString xmlSafeText(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const char16_t u = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out += c;
      out += text[++i];
      continue;
    }
    if (c.isSurrogate())
      continue;
    if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
      continue;
    if (u == 0xFFFE || u == 0xFFFF)
      continue;
    out += c;
  }
  return out;
}
