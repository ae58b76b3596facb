/*
 * Streams one sheet of an ODS file from content.xml a row at a time, without building the table in
 * memory. The constructor finds the sheet's index and positions a fresh reader at that table;
 * next() calls readRow(), which calls readCell() for each cell. A repeated row is read once and
 * handed out repeat times, and blank rows only advance rowNumber_.
 */
#include "import/OdsReader.h"

#include "import/CellValues.h"
#include "import/XlsxReader.h"

namespace import {
namespace {

// 2 GiB, passed as the limit of every XmlEntry opened on content.xml.
constexpr qint64 kContentPartLimit = qint64(2) << 30;
const QString kContent = QStringLiteral("content.xml");

// Moves the reader to the start of the table with this index; false when
// there are fewer tables. Tables nested in cells are not counted.
bool findTable(XmlEntry &xml, int index, QStringList *names) {
  // With index -1 no table matches, so the loop walks the whole document and collects every name;
  // skipping each table's element is what keeps nested tables out of the count.
  int seen = 0;
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (!xml.isStart(u"table"))
      continue;
    if (names)
      *names << xml.attribute(u"name").toString();
    if (seen++ == index)
      return true;
    xml.skipElement();
  }
  return false;
}

// "repeated" counts: at least 1; huge counts are kept within reach of int.
int repeatCount(QStringView text) {
  if (text.isEmpty())
    return 1;
  bool ok = false;
  const qlonglong n = text.toLongLong(&ok);
  if (!ok || n < 1)
    return 1;
  // Capped at four times kMaxRows, so that adding a count to a row or column number cannot
  // overflow int.
  return static_cast<int>(std::min<qlonglong>(n, qlonglong(kMaxRows) * 4));
}

bool isBlank(const Row &row) {
  for (const Cell &c : row.cells)
    if (c.kind != CellKind::Empty)
      return false;
  return true;
}

} // namespace

QStringList OdsReader::sheetNames(const ZipPackage &zip) {
  XmlEntry xml(zip, kContent, kContentPartLimit);
  QStringList names;
  findTable(xml, -1, &names);
  return names;
}

OdsReader::OdsReader(std::unique_ptr<ZipPackage> zip, const QString &sheet) : zip_(std::move(zip)) {
  int index = 0;
  if (!sheet.isEmpty())
    index = chooseSheet(sheetNames(*zip_), sheet);
  // sheetNames read its own copy of content.xml to the end, so a new reader starts from the
  // beginning.
  content_ = std::make_unique<XmlEntry>(*zip_, kContent, kContentPartLimit);
  if (!findTable(*content_, index, nullptr))
    throw ImportError(damagedFileMessage(QStringLiteral("il documento non ha fogli")));
}

OdsReader::~OdsReader() = default;

qint64 OdsReader::done() const { return content_->done(); }
qint64 OdsReader::total() const { return std::max(content_->total(), content_->done()); }

bool OdsReader::next(Row &row) {
  for (;;) {
    if (repeatsLeft_ > 0) {
      --repeatsLeft_;
      // Each copy gets its own number: a row repeated three times after row 4 comes out as rows 5,
      // 6 and 7.
      row.cells = repeated_.cells;
      row.number = ++rowNumber_;
      return true;
    }
    if (finished_)
      return false;
    int repeat = 1;
    if (!readRow(repeated_, repeat)) {
      finished_ = true;
      return false;
    }
    if (isBlank(repeated_)) {
      // Empty rows only move the numbering on.
      rowNumber_ = std::min(rowNumber_ + repeat, kMaxRows + 1);
      continue;
    }
    if (rowNumber_ + repeat > kMaxRows)
      throw ImportError(QStringLiteral("Il foglio ha più di %1 righe.").arg(kMaxRows));
    repeatsLeft_ = repeat;
  }
}

// Reads the next row of the table into row; false at the table's end.
bool OdsReader::readRow(Row &row, int &repeat) {
  XmlEntry &xml = *content_;
  row.cells.clear();
  int depth = 0; // row groups, header rows and the like
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (xml.reader().isEndElement()) {
      // An end element at depth 0 is the table's own end, since every group opened inside the
      // table was counted into depth.
      if (depth == 0)
        return false; // the end of the table
      --depth;
      continue;
    }
    if (!xml.reader().isStartElement())
      continue;
    if (!xml.isStart(u"table-row")) {
      const QStringView n = xml.reader().name();
      if (n == u"table-row-group" || n == u"table-header-rows" || n == u"table-rows")
        ++depth;
      else
        xml.skipElement(); // columns, shapes, named ranges
      continue;
    }
    repeat = repeatCount(xml.attribute(u"number-rows-repeated"));
    const int number = std::min(rowNumber_ + 1, kMaxRows);
    int column = 0; // columns passed, including empty ones not spelt out
    qsizetype characters = 0;
    while (xml.next() != QXmlStreamReader::EndDocument) {
      if (xml.isEnd(u"table-row"))
        return true;
      if (!xml.isStart(u"table-cell") && !xml.isStart(u"covered-table-cell")) {
        if (xml.reader().isStartElement())
          xml.skipElement();
        continue;
      }
      const int cells = repeatCount(xml.attribute(u"number-columns-repeated"));
      Cell cell = readCell(number, column + 1);
      if (cell.kind == CellKind::Empty) {
        // Empty cells only move the column on, and the cap at kMaxColumns + 1 lets thousands of
        // declared trailing empty cells pass; a cell with content beyond that point fails the
        // check below.
        column = std::min(column + cells, kMaxColumns + 1);
        continue;
      }
      if (column + qint64(cells) > kMaxColumns)
        throw ImportError(QStringLiteral("Riga %1: più di %2 colonne.").arg(number).arg(kMaxColumns));
      // A repeated cell counts its text once per copy: ten copies of a 50-character text add 500.
      characters += cell.text.size() * qint64(cells);
      if (characters > kMaxRowCharacters)
        throw ImportError(QStringLiteral("Riga %1: la riga supera i %2 caratteri.")
                              .arg(number)
                              .arg(kMaxRowCharacters));
      row.cells.resize(static_cast<size_t>(column + cells));
      for (int k = 0; k < cells; ++k)
        row.cells[static_cast<size_t>(column + k)] = cell;
      column += cells;
    }
  }
  throw ImportError(damagedFileMessage(QStringLiteral("la parte \"%1\" è troncata").arg(kContent)));
}

Cell OdsReader::readCell(int row, int column) {
  XmlEntry &xml = *content_;
  const QString type = xml.attribute(u"value-type").toString();
  const QString value = xml.attribute(u"value").toString();
  const QString dateValue = xml.attribute(u"date-value").toString();
  const QString booleanValue = xml.attribute(u"boolean-value").toString();
  const QString stringValue = xml.attribute(u"string-value").toString();

  // What the cell shows: its paragraphs, one line each.
  QString shown;
  bool firstParagraph = true;
  auto room = [&](qsizetype more) {
    if (shown.size() + more > kMaxCellCharacters)
      throwCellTooLong(row, column);
  };
  while (xml.next() != QXmlStreamReader::EndDocument) {
    if (xml.reader().isEndElement())
      break; // the cell's own end
    if (!xml.reader().isStartElement())
      continue;
    if (!xml.isStart(u"p") && !xml.isStart(u"h")) {
      xml.skipElement(); // comments, pictures
      continue;
    }
    if (!firstParagraph) {
      room(1);
      shown += u'\n';
    }
    firstParagraph = false;
    // depth counts the paragraph and any spans inside it, so the inner loop stops at the
    // paragraph's own end.
    int depth = 1;
    while (depth > 0 && xml.next() != QXmlStreamReader::EndDocument) {
      if (xml.reader().isCharacters()) {
        room(xml.reader().text().size());
        shown += xml.reader().text();
      } else if (xml.reader().isEndElement()) {
        --depth;
      } else if (xml.isStart(u"s")) {
        const int spaces = repeatCount(xml.attribute(u"c"));
        room(spaces);
        shown += QString(spaces, u' ');
        xml.skipElement();
      } else if (xml.isStart(u"tab")) {
        room(1);
        shown += u'\t';
        xml.skipElement();
      } else if (xml.isStart(u"line-break")) {
        room(1);
        shown += u'\n';
        xml.skipElement();
      } else if (xml.isStart(u"annotation") || xml.isStart(u"note")) {
        xml.skipElement();
      } else if (xml.reader().isStartElement()) {
        ++depth; // spans, links: their text counts
      }
    }
  }

  if (type == u"float" || type == u"percentage" || type == u"currency") {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok) {
      // The number as the general format writes it, as in a workbook; but
      // digits shown with leading zeros (a postal code) keep them.
      Cell cell = numberCell(number);
      bool digits = !shown.isEmpty();
      for (QChar c : shown)
        digits = digits && c >= u'0' && c <= u'9';
      // Text such as "00123" is all digits and has the value 123, so it replaces the
      // general-format text and keeps its zeros; "1.5" is not all digits and is left to
      // numberCell.
      if (digits && shown.toDouble() == number)
        cell.text = shown;
      return cell;
    }
  } else if (type == u"date") {
    if (const std::optional<QDate> date = isoDate(dateValue))
      return dateCell(*date);
  } else if (type == u"boolean") {
    return booleanCell(booleanValue == u"true");
  }
  // A cell with no paragraphs may still carry its text in the string-value attribute.
  if (shown.isEmpty() && !stringValue.isEmpty()) {
    if (stringValue.size() > kMaxCellCharacters)
      throwCellTooLong(row, column);
    shown = stringValue;
  }
  // Anything else, including a number or date whose attribute cannot be read, becomes the text the
  // cell shows.
  return textCell(shown);
}

} // namespace import
