// Tables read from CSV files and from .xlsx workbooks, and the cards the
// import makes of their rows.
#include "Harnesses.h"

#include "candidates/ScoreSheet.h"
#include "common/Text.h"
#include "import/CellValues.h"
#include "import/CsvReader.h"
#include "import/CsvWriter.h"
#include "import/RowRules.h"
#include "import/TableFile.h"

#include <QBuffer>
#include <QDate>
#include <cmath>
#include <zip.h>

namespace fuzz {
namespace {

using import::Cell;
using import::CellKind;
using import::Row;

void checkCell(const Cell &cell) {
  FUZZ_CHECK((cell.kind == CellKind::Empty) == cell.text.isEmpty());
  switch (cell.kind) {
  case CellKind::Empty:
  case CellKind::Text:
    FUZZ_CHECK(cell.text.size() <= import::kMaxCellCharacters);
    break;
  case CellKind::Number:
    FUZZ_CHECK(std::isfinite(cell.number));
    FUZZ_CHECK(!cell.text.isEmpty());
    break;
  case CellKind::Date:
    FUZZ_CHECK(QDate::fromString(cell.text, QStringLiteral("dd/MM/yyyy")).isValid());
    break;
  case CellKind::Boolean:
    FUZZ_CHECK(cell.text == QLatin1String("VERO") || cell.text == QLatin1String("FALSO"));
    break;
  }
}

// Every row: inside the limits, numbered upwards.
void checkRow(const Row &row, int previous) {
  FUZZ_CHECK(row.number > previous && row.number <= import::kMaxRows);
  FUZZ_CHECK(row.cells.size() <= static_cast<size_t>(import::kMaxColumns));
  for (const Cell &c : row.cells)
    checkCell(c);
}

// The rows as cards: the first row's headings chosen as the import
// chooses them (the first column for the name when no heading names it).
// An accepted card is stored exactly as it is, nothing cut or changed, and
// its points, total and score are what the card's Save leaves.
void checkCards(const std::vector<Row> &rows) {
  if (rows.empty())
    return;
  QStringList headings;
  for (const Cell &c : rows[0].cells)
    headings << c.text;
  import::Mapping mapping = import::automaticMapping(headings);
  if (!import::mapsName(mapping))
    import::assignTarget(mapping, 0, Candidato);
  // Points from the second column, when it is not taken.
  if (mapping.size() > 1 && mapping[1] == import::kNoTarget)
    import::assignTarget(mapping, 1, Punti01);
  import::RowRules rules(mapping);
  for (size_t i = 1; i < rows.size(); ++i) {
    const import::RowResult result = rules.check(rows[i]);
    if (!result.accepted())
      continue;
    FUZZ_CHECK(!result.card[Candidato].isEmpty());
    const CandidateRecord record = recordFromCard(result.card);
    FUZZ_CHECK(cardFromRecord(record.view()) == result.card);
    for (int row = 1; row <= score::kRowCount; ++row) {
      const std::optional<double> points = score::readNumber(result.card[puntiField(row)]);
      FUZZ_CHECK(points && *points >= 0 && *points <= score::kPointsLimit);
    }
    FUZZ_CHECK(result.card[Punteggio] == score::scoreText(result.card[Totale]));
  }
}

std::vector<Row> readRows(import::TableReader &reader) {
  std::vector<Row> rows;
  Row row;
  int previous = 0;
  while (reader.next(row)) {
    checkRow(row, previous);
    previous = row.number;
    // A few hundred rows tell as much as all of them.
    if (rows.size() < 200)
      rows.push_back(row);
  }
  return rows;
}

// Rows written back as CSV, every cell quoted, and read again with the same
// separator give the same cells.
void checkCsvRoundTrip(const std::vector<Row> &rows, QChar separator) {
  QByteArray written;
  for (const Row &row : rows) {
    QStringList cells;
    for (const Cell &c : row.cells)
      cells << c.text;
    written += import::csvLine(cells, separator, true).toUtf8() + "\r\n";
  }
  QBuffer buffer(&written);
  buffer.open(QIODevice::ReadOnly);
  import::CsvReader again(buffer, {import::TextEncoding::Utf8, 0}, separator);
  Row row;
  for (const Row &original : rows) {
    FUZZ_CHECK(again.next(row));
    FUZZ_CHECK(row.cells.size() == original.cells.size());
    for (size_t c = 0; c < row.cells.size(); ++c)
      FUZZ_CHECK(row.cells[c].text == original.cells[c].text);
  }
  FUZZ_CHECK(!again.next(row));
}

// A zip package (stored, not compressed) of the parts given.
QByteArray zipOf(const std::vector<std::pair<const char *, QByteArray>> &parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t *source = zip_source_buffer_create(nullptr, 0, 0, &error);
  FUZZ_CHECK(source);
  zip_t *z = zip_open_from_source(source, ZIP_TRUNCATE, &error);
  FUZZ_CHECK(z);
  zip_source_keep(source);
  for (const auto &[name, bytes] : parts) {
    zip_source_t *part = zip_source_buffer(z, bytes.constData(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(z, name, part, ZIP_FL_OVERWRITE);
    FUZZ_CHECK(index >= 0);
    zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  FUZZ_CHECK(zip_close(z) == 0);
  FUZZ_CHECK(zip_source_open(source) == 0);
  zip_source_seek(source, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(source);
  zip_source_seek(source, 0, SEEK_SET);
  QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
  FUZZ_CHECK(zip_source_read(source, bytes.data(), static_cast<zip_uint64_t>(size)) == size);
  zip_source_close(source);
  zip_source_free(source);
  zip_error_fini(&error);
  return bytes;
}

const QByteArray kWorkbook =
    "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Foglio1\" sheetId=\"1\" r:id=\"rId1\"/>"
    "</sheets></workbook>";
const QByteArray kRelations =
    "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/></Relationships>";

} // namespace

void csvTable(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  std::vector<Row> rows;
  QChar separator;
  try {
    import::TableFile table = import::openTableBytes(bytes);
    FUZZ_CHECK(table.format == import::FileFormat::Text || bytes.startsWith("PK"));
    separator = table.separator;
    rows = readRows(*table.reader);
  } catch (const import::ImportError &e) {
    FUZZ_CHECK(!e.message().isEmpty());
    return;
  }
  if (!separator.isNull())
    checkCsvRoundTrip(rows, separator);
  checkCards(rows);
}

void xlsxTable(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  // A whole package as it is, or the parts of one separated by a byte 1:
  // the sheet, the shared strings, the styles, the workbook.
  QByteArray package = bytes;
  if (!bytes.startsWith("PK")) {
    const QList<QByteArray> parts = bytes.split('\x01');
    std::vector<std::pair<const char *, QByteArray>> files = {
        {"xl/worksheets/sheet1.xml", parts.value(0)},
        {"xl/sharedStrings.xml", parts.value(1, "<sst/>")},
        {"xl/styles.xml", parts.value(2, "<styleSheet/>")},
        {"xl/workbook.xml", parts.size() > 3 ? parts[3] : kWorkbook},
        {"xl/_rels/workbook.xml.rels", kRelations},
    };
    package = zipOf(files);
  }
  try {
    import::TableFile table = import::openTableBytes(package);
    FUZZ_CHECK(table.isSpreadsheet());
    checkCards(readRows(*table.reader));
  } catch (const import::ImportError &e) {
    FUZZ_CHECK(!e.message().isEmpty());
  }
}

} // namespace fuzz
