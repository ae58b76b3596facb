/*
 * Reads one worksheet of an .xlsx package as rows of typed cells, streaming the sheet XML as it
 * goes. The constructor first reads the workbook part for sheet names, relationship ids and the
 * 1904 flag, then maps relationship ids to part paths, then loads styles and shared strings whole,
 * and only after that opens the sheet part as a stream. next() walks that stream row by row and
 * hands each <c> element to readCell, which looks styles, strings and from1904_ up by index, so
 * all three must be in place before the first row. Counts of parts, strings, styles, rows, columns
 * and characters are capped with an ImportError.
 */
#include "import/XlsxReader.h"

#include "import/CellValues.h"

#include <QHash>

namespace import {
namespace {

// Unpacked byte limits per part: the workbook, relations and styles get the small one, the shared
// strings their own, and the sheet the largest, since it is streamed rather than held.
constexpr qint64 kSmallPartLimit = qint64(64) << 20;
constexpr qint64 kStringsPartLimit = qint64(512) << 20;
constexpr qint64 kSheetPartLimit = qint64(2) << 30;
// Caps on the shared strings together: the total characters in strings_ and the number of <si>
// entries. readSharedStrings raises ImportError once either is passed.
constexpr qsizetype kMaxStringCharacters = qsizetype(64) << 20;
constexpr size_t kMaxStrings = size_t(4) << 20;

struct Workbook {
  QStringList names;
  QStringList ids; // relationship id of each sheet
  bool from1904 = false;
};

// Sheets are collected in workbook order, so names[i] and ids[i] describe the same sheet and i is
// what chooseSheet returns. The r:id attribute is matched by its local name "id". Refusing a
// workbook without sheets keeps book.ids[index] in the constructor in range.
Workbook readWorkbook(const ZipPackage &zip) {
  Workbook book;
  XmlEntry xml(zip, QStringLiteral("xl/workbook.xml"), kSmallPartLimit);
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (xml.isStart(u"sheet")) {
      book.names << xml.attribute(u"name").toString();
      book.ids << xml.attribute(u"id").toString();
    } else if (xml.isStart(u"workbookPr")) {
      const QStringView v = xml.attribute(u"date1904");
      book.from1904 = v == u"1" || v == u"true";
    }
  }
  if (book.names.isEmpty())
    throw ImportError(damagedFileMessage(QStringLiteral("la cartella di lavoro non ha fogli")));
  return book;
}

// Relationship id -> package path of the part, and the shared strings path.
struct Relations {
  QHash<QString, QString> targets;
  QString sharedStrings;
  QString styles;
};

// An absolute target loses its leading slash and a relative one is taken under xl/. Each "/../"
// removes itself and the segment before it: "worksheets/../sheet1.xml" becomes
// "xl/worksheets/../sheet1.xml", with "/../" at 13 and the slash before it at 2, so 14 characters
// go and "xl/sheet1.xml" is left. Climbing above xl/ makes start -1, so removal begins at the
// start of the path.
QString partPath(QStringView target) {
  if (target.startsWith(u'/'))
    return target.mid(1).toString();
  QString path = QStringLiteral("xl/") + target.toString();
  // "../" never leaves the package; resolve it against xl/.
  while (path.contains(QLatin1String("/../"))) {
    const qsizetype at = path.indexOf(QLatin1String("/../"));
    const qsizetype start = path.lastIndexOf(u'/', at - 1);
    path.remove(start + 1, at + 4 - start - 1);
  }
  return path;
}

// Both paths default to their usual places, so a package without this part or without those
// relationship types still finds them. A type is matched by its ending only, and a later
// relationship of the same type replaces an earlier one.
Relations readRelations(const ZipPackage &zip) {
  Relations rels;
  rels.sharedStrings = QStringLiteral("xl/sharedStrings.xml");
  rels.styles = QStringLiteral("xl/styles.xml");
  const QString name = QStringLiteral("xl/_rels/workbook.xml.rels");
  if (!zip.contains(name))
    return rels;
  XmlEntry xml(zip, name, kSmallPartLimit);
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (!xml.isStart(u"Relationship"))
      continue;
    const QString path = partPath(xml.attribute(u"Target"));
    const QStringView type = xml.attribute(u"Type");
    rels.targets.insert(xml.attribute(u"Id").toString(), path);
    if (type.endsWith(u"/sharedStrings"))
      rels.sharedStrings = path;
    else if (type.endsWith(u"/styles"))
      rels.styles = path;
  }
  return rels;
}

// The text of a shared or inline string: the <t> elements inside the
// current element, phonetic guides left out.
bool readRichText(XmlEntry &xml, QString &out, QStringView element) {
  // Called with the <si> or <is> start element just read, this stops at its matching end and joins
  // the <t> texts of all runs in order. A part that ends before the closing tag raises instead of
  // returning false.
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (xml.isEnd(element))
      return true;
    if (xml.isStart(u"rPh") || xml.isStart(u"phoneticPr")) {
      xml.skipElement();
    } else if (xml.isStart(u"t")) {
      if (!xml.appendText(out, kMaxCellCharacters))
        return false;
    }
  }
  throw ImportError(damagedFileMessage(QStringLiteral("la parte \"%1\" è troncata").arg(xml.name())));
}

// "AB12" -> 27 (0-based column); -1 for a reference without letters.
int columnOfReference(QStringView ref) {
  qint64 column = 0;
  qsizetype i = 0;
  for (; i < ref.size(); ++i) {
    const char16_t c = ref[i].unicode();
    if (c < u'A' || c > u'Z')
      break;
    column = column * 26 + (c - u'A' + 1);
    // An overlong reference returns kMaxColumns itself rather than column - 1, so next() sees
    // column >= kMaxColumns and raises. Returning early also stops column from growing further.
    if (column > kMaxColumns)
      return kMaxColumns;
  }
  return i == 0 ? -1 : static_cast<int>(column - 1);
}

} // namespace

SheetNotFound::SheetNotFound(const QString &sheet, const QStringList &sheets)
    : ImportError(QStringLiteral("Il file non ha un foglio \"%1\"; i suoi fogli sono: %2.")
                      .arg(sheet, sheets.join(QStringLiteral(", ")))) {}

// A name match wins over a number. For sheets "2019" and "Dati", "2019" picks index 0 by name,
// while "2" matches no name and picks index 1.
int chooseSheet(const QStringList &sheets, const QString &sheet) {
  if (sheet.isEmpty())
    return 0;
  const qsizetype named = sheets.indexOf(sheet);
  if (named >= 0)
    return static_cast<int>(named);
  bool number = false;
  const int index = sheet.toInt(&number);
  if (number && index >= 1 && index <= sheets.size())
    return index - 1;
  throw SheetNotFound(sheet, sheets);
}

QStringList XlsxReader::sheetNames(const ZipPackage &zip) { return readWorkbook(zip).names; }

XlsxReader::XlsxReader(std::unique_ptr<ZipPackage> zip, const QString &sheet)
    : zip_(std::move(zip)) {
  const Workbook book = readWorkbook(*zip_);
  from1904_ = book.from1904;
  const Relations rels = readRelations(*zip_);
  const int index = chooseSheet(book.names, sheet);
  QString path = rels.targets.value(book.ids[index]);
  if (path.isEmpty())
    path = QStringLiteral("xl/worksheets/sheet%1.xml").arg(index + 1);
  // A package without a styles part gives every cell the default Style. A package without shared
  // strings refuses any shared-string reference later.
  if (zip_->contains(rels.styles))
    readStylesFrom(rels.styles);
  if (zip_->contains(rels.sharedStrings))
    readSharedStrings(rels.sharedStrings);
  sheet_ = std::make_unique<XmlEntry>(*zip_, path, kSheetPartLimit);
}

XlsxReader::~XlsxReader() = default;

qint64 XlsxReader::done() const { return sheet_->done(); }
// The declared size may be 0 or wrong, so done is used when larger and progress never passes
// total.
qint64 XlsxReader::total() const { return std::max(sheet_->total(), sheet_->done()); }

// Custom number formats are collected by id, and each <xf> inside <cellXfs> becomes one Style in
// order, so a cell's s attribute indexes styles_ directly. Because codes are looked up as each xf
// is read, a numFmt must come earlier in the part to count. Built-in ids reach isDateFormat with
// an empty code.
void XlsxReader::readStylesFrom(const QString &path) {
  XmlEntry xml(*zip_, path, kSmallPartLimit);
  QHash<int, QString> codes;
  bool inCellXfs = false;
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (xml.isStart(u"numFmt")) {
      codes.insert(xml.attribute(u"numFmtId").toInt(), xml.attribute(u"formatCode").toString());
    } else if (xml.isStart(u"cellXfs")) {
      inCellXfs = true;
    } else if (xml.isEnd(u"cellXfs")) {
      inCellXfs = false;
    } else if (inCellXfs && xml.isStart(u"xf")) {
      if (styles_.size() >= size_t(kMaxColumns) * 4)
        throw ImportError(damagedFileMessage(QStringLiteral("troppi stili di cella")));
      const int id = xml.attribute(u"numFmtId").toInt();
      const QString code = codes.value(id);
      styles_.push_back({isDateFormat(id, code), zeroPadWidth(code)});
    }
  }
}

// After the loop one more start is pushed, so string i spans stringStarts_[i] to
// stringStarts_[i+1]. For "ab" and "c", strings_ is "abc" and stringStarts_ holds 0, 2 and 3.
void XlsxReader::readSharedStrings(const QString &path) {
  XmlEntry xml(*zip_, path, kStringsPartLimit);
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (!xml.isStart(u"si"))
      continue;
    if (stringStarts_.size() >= kMaxStrings)
      throw ImportError(damagedFileMessage(QStringLiteral("troppi testi condivisi")));
    QString text;
    if (!readRichText(xml, text, u"si"))
      throw ImportError(QStringLiteral("Il file ha un testo di più di %1 caratteri.")
                            .arg(kMaxCellCharacters));
    text = decodeOoxmlEscapes(text);
    if (strings_.size() + text.size() > kMaxStringCharacters)
      throw ImportError(damagedFileMessage(QStringLiteral("i testi condivisi sono troppo lunghi")));
    stringStarts_.push_back(strings_.size());
    strings_ += text;
  }
  stringStarts_.push_back(strings_.size());
}

// Requiring i + 1 < size keeps the sentinel start out of reach. With two strings only 0 and 1
// pass, and index 1 gives mid(2, 1), which is "c". With no shared strings part, stringStarts_ is
// empty and every index is refused.
QString XlsxReader::sharedString(QStringView index, int row, int column) const {
  bool ok = false;
  const qlonglong i = index.trimmed().toLongLong(&ok);
  if (!ok || i < 0 || i + 1 >= static_cast<qlonglong>(stringStarts_.size()))
    throw ImportError(damagedFileMessage(
        QStringLiteral("la cella di riga %1, colonna %2 rimanda a un testo che non c'è")
            .arg(row)
            .arg(column)));
  const qsizetype start = stringStarts_[static_cast<size_t>(i)];
  return strings_.mid(start, stringStarts_[static_cast<size_t>(i) + 1] - start);
}

Cell XlsxReader::readCell(int row, int column) {
  XmlEntry &xml = *sheet_;
  // Attributes belong to the current token, so type and style are read from the <c> start element
  // before the loop moves the reader on. A missing s reads as 0, the first style.
  const QString type = xml.attribute(u"t").toString();
  const int styleIndex = xml.attribute(u"s").toInt();
  const Style style =
      styleIndex >= 0 && static_cast<size_t>(styleIndex) < styles_.size() ? styles_[styleIndex]
                                                                          : Style{};
  QString value;
  QString inlineText;
  bool hasInline = false;
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (xml.isEnd(u"c"))
      break;
    if (xml.isStart(u"v")) {
      if (!xml.appendText(value, kMaxCellCharacters))
        throwCellTooLong(row, column);
    } else if (xml.isStart(u"is")) {
      hasInline = true;
      if (!readRichText(xml, inlineText, u"is"))
        throwCellTooLong(row, column);
    } else if (xml.reader().isStartElement()) {
      xml.skipElement(); // formulas and extensions
    }
  }
  // Cases are tried in order: shared string, inline text (also for an <is> without t="inlineStr"),
  // formula string or error as text, boolean (any value but "0" is true), ISO date, and only then
  // number. A shared-string cell with no <v> is empty rather than an error.
  if (type == u"s")
    return value.isEmpty() ? Cell{} : textCell(sharedString(value, row, column));
  if (type == u"inlineStr" || hasInline)
    return textCell(decodeOoxmlEscapes(inlineText));
  if (type == u"str" || type == u"e")
    return textCell(decodeOoxmlEscapes(value));
  if (type == u"b")
    return value.isEmpty() ? Cell{} : booleanCell(value.trimmed() != u"0");
  if (type == u"d") {
    if (const std::optional<QDate> date = isoDate(value.trimmed()))
      return dateCell(*date);
    return textCell(value);
  }
  if (value.isEmpty())
    return {};
  bool ok = false;
  const double number = value.trimmed().toDouble(&ok);
  if (!ok)
    return textCell(value);
  // A number is turned into a date only when its style shows a date and serialDate gives one for
  // the workbook's 1904 flag. Otherwise it stays a number.
  if (style.date)
    if (const std::optional<QDate> date = serialDate(number, from1904_))
      return dateCell(*date);
  return numberCell(number, style.padWidth);
}

// Each call consumes one <row> up to its </row>. finished_ is set at </sheetData> or the end of
// the part, and from then on every call returns false at once with an empty row.
bool XlsxReader::next(Row &row) {
  row.cells.clear();
  if (finished_)
    return false;
  XmlEntry &xml = *sheet_;
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (xml.isEnd(u"sheetData"))
      break;
    if (!xml.isStart(u"row"))
      continue;
    const QStringView r = xml.attribute(u"r");
    int number = r.isEmpty() ? lastRow_ + 1 : r.toInt();
    if (number <= 0 || number > kMaxRows)
      throw ImportError(damagedFileMessage(QStringLiteral("una riga ha il numero \"%1\"").arg(r)));
    row.number = number;
    lastRow_ = number;
    int nextColumn = 0;
    qsizetype characters = 0;
    while (xml.next() != QXmlStreamReader::EndDocument) {
      if (xml.isEnd(u"row"))
        return true;
      if (!xml.isStart(u"c")) {
        if (xml.reader().isStartElement())
          xml.skipElement();
        continue;
      }
      const int referenced = columnOfReference(xml.attribute(u"r"));
      // A cell without a usable reference takes the column after the previous cell. For example,
      // A1, then a cell without r, then D1 fill columns 0, 1 and 3.
      const int column = referenced >= 0 ? referenced : nextColumn;
      if (column >= kMaxColumns)
        throw ImportError(
            QStringLiteral("Riga %1: più di %2 colonne.").arg(number).arg(kMaxColumns));
      Cell cell = readCell(number, column + 1);
      characters += cell.text.size();
      if (characters > kMaxRowCharacters)
        throw ImportError(QStringLiteral("Riga %1: la riga supera i %2 caratteri.")
                              .arg(number)
                              .arg(kMaxRowCharacters));
      // Columns that are skipped leave default, empty cells in between. A repeated column keeps
      // the last cell read for it.
      if (static_cast<size_t>(column) >= row.cells.size())
        row.cells.resize(static_cast<size_t>(column) + 1);
      row.cells[static_cast<size_t>(column)] = std::move(cell);
      nextColumn = column + 1;
    }
    break;
  }
  finished_ = true;
  return false;
}

} // namespace import
