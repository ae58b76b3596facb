/*
 * Helpers that turn sample names into paths under the compiled-in samples folder, read a whole
 * table into row numbers and cell texts, and catch the ImportError a read raises.
 */
#include "ImportTestData.h"

#include "import/TableFile.h"

QString sampleFile(const QString &name) {
  return QStringLiteral(SELVANO_IMPORT_SAMPLES "/") + name;
}

std::vector<ReadRow> readAllRows(import::TableReader &reader) {
  std::vector<ReadRow> rows;
  import::Row row;
  while (reader.next(row)) {
    QStringList cells;
    for (const import::Cell &c : row.cells)
      cells << c.text;
    // Trailing empty cells are dropped, so formats that pad a row compare equal.
    while (!cells.isEmpty() && cells.last().isEmpty())
      cells.removeLast();
    rows.push_back({row.number, cells});
  }
  return rows;
}

std::vector<ReadRow> readAllRows(const QString &path, const QString &sheet) {
  import::TableFile table = import::openTable(path, sheet);
  return readAllRows(*table.reader);
}

QString readingError(const QString &path) {
  try {
    readAllRows(path);
  } catch (const import::ImportError &e) {
    return e.message();
  }
  return {};
}
