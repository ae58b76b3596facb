/*
 * Turns spreadsheet values into display cells: numbers with a decimal comma, serial and ISO dates
 * shown as dd/MM/yyyy, truth values as words. It also reads number-format codes, to tell dates and
 * zero-padded widths, and decodes _xHHHH_ escapes in cell text.
 */
#include "import/CellValues.h"

#include <QLocale>
#include <cmath>

namespace import {

QString plainNumberText(double value) {
  // NaN and infinities show as 0.
  if (!std::isfinite(value))
    return QStringLiteral("0");
  QString text;
  // Large values are written in full without decimals, so they never take an exponent.
  if (std::fabs(value) >= 1e15) {
    text = QString::number(value, 'f', 0);
  } else {
    // 15 significant digits drop the noise of base 2 (0,1 + 0,2 shows 0,3),
    // as spreadsheets do.
    text = QString::number(value, 'g', 15);
    // Very small values such as 1e-7 come out in exponent form, so they are rewritten in fixed
    // form with the fewest digits.
    if (text.contains(u'e'))
      text = QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
  }
  // Negative zero would otherwise show as -0.
  if (text == QLatin1String("-0"))
    text = QStringLiteral("0");
  text.replace(u'.', u',');
  return text;
}

Cell numberCell(double value, int width) {
  Cell cell;
  cell.kind = CellKind::Number;
  cell.number = value;
  cell.text = plainNumberText(value);
  // Only non-negative whole numbers below 1e15 are padded: 42 with width 5 becomes 00042.
  if (width > 0 && width <= 30 && value >= 0 && value == std::floor(value) && value < 1e15 &&
      cell.text.size() < width)
    cell.text = QString(width - cell.text.size(), u'0') + cell.text;
  return cell;
}

Cell dateCell(QDate date) {
  Cell cell;
  cell.kind = CellKind::Date;
  cell.text = dateText(date);
  return cell;
}

Cell textCell(QString text) {
  Cell cell;
  cell.kind = text.isEmpty() ? CellKind::Empty : CellKind::Text;
  cell.text = std::move(text);
  return cell;
}

Cell booleanCell(bool value) {
  Cell cell;
  cell.kind = CellKind::Boolean;
  cell.text = value ? QStringLiteral("VERO") : QStringLiteral("FALSO");
  return cell;
}

std::optional<QDate> serialDate(double serial, bool from1904) {
  // 1 January 1900 to 31 December 9999.
  if (!std::isfinite(serial) || serial < 1 || serial >= 2958466)
    return std::nullopt;
  // The fraction, the time of day, is dropped.
  const qint64 day = static_cast<qint64>(std::floor(serial));
  if (from1904)
    return QDate(1904, 1, 1).addDays(day);
  // Serial 60 is a 29 February 1900 that the calendar does not have.
  if (day == 60)
    return std::nullopt; // 29 February 1900
  // Before it, day 1 counts from 31 December 1899 and gives 1 January 1900; from 61 the base is 30
  // December, so 61 gives 1 March 1900.
  return QDate(1899, 12, day < 60 ? 31 : 30).addDays(day);
}

std::optional<QDate> isoDate(QStringView text) {
  if (text.size() < 10)
    return std::nullopt;
  // Anything after the date must start a time part, which is ignored.
  if (text.size() > 10 && text[10] != u'T' && text[10] != u' ')
    return std::nullopt;
  const QStringView d = text.left(10);
  for (int i = 0; i < 10; ++i) {
    const bool dash = i == 4 || i == 7;
    // isDigit also accepts non-ASCII digits; the check against 9 keeps ASCII ones only.
    if (dash ? d[i] != u'-' : !d[i].isDigit() || d[i].unicode() > u'9')
      return std::nullopt;
  }
  const QDate date(d.left(4).toInt(), d.mid(5, 2).toInt(), d.mid(8, 2).toInt());
  // Impossible days such as 2023-02-30 are refused.
  if (!date.isValid())
    return std::nullopt;
  return date;
}

QString dateText(QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

bool isDateFormat(int formatId, const QString &code) {
  // The built-in formats: 14-17 and 22 are dates everywhere, 27-36 and
  // 50-58 the dates of East Asian versions; 18-21 and 45-47 are times.
  if ((formatId >= 14 && formatId <= 17) || formatId == 22 || (formatId >= 27 && formatId <= 36) ||
      (formatId >= 50 && formatId <= 58))
    return true;
  if (code.isEmpty() || code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ||
      code.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
    return false;
  // Look at the format's letters outside quoted text, escapes and [...]
  // (colours, conditions, locales, elapsed time).
  bool quoted = false;
  // A d or y letter marks a date, so dd/mm/yyyy is one; h, m and s alone are times and answer
  // false. An unclosed [ answers false.
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (quoted) {
      quoted = c != u'"';
      continue;
    }
    if (c == u'"') {
      quoted = true;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      ++i;
    } else if (c == u'[') {
      const qsizetype close = code.indexOf(u']', i);
      if (close < 0)
        return false;
      i = close;
    } else if (c == u';') {
      break; // the first section decides
    } else {
      const char16_t l = c.toLower().unicode();
      if (l == u'd' || l == u'y')
        return true;
    }
  }
  return false;
}

// Only codes made of zeros alone count: 00000 gives 5.
int zeroPadWidth(const QString &code) {
  if (code.isEmpty() || code.size() > 30)
    return 0;
  for (QChar c : code)
    if (c != u'0')
      return 0;
  return static_cast<int>(code.size());
}

QString decodeOoxmlEscapes(const QString &text) {
  // Text without _x is handed back as it is.
  if (!text.contains(QLatin1String("_x")))
    return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
      bool ok = false;
      const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
      // An escape that is not hex, such as _xZZZZ_, is copied literally.
      if (ok) {
        out += QChar(char16_t(code));
        i += 6;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

} // namespace import
