#pragma once

// What the import tests share: the sample files and tables read as texts.
#include "import/Table.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// A file of tests/data/import/.
QString sampleFile(const QString &name);

// Every row of a table file as the texts of its cells (empty cells at the
// end left out), with the row numbers beside them.
struct ReadRow {
  int number;
  QStringList cells;
  bool operator==(const ReadRow &) const = default;
};
inline std::ostream &operator<<(std::ostream &os, const ReadRow &r) {
  return os << r.number << ": [" << r.cells.join(QStringLiteral("|")).toStdString() << "]";
}
std::vector<ReadRow> readAllRows(const QString &path, const QString &sheet = {});
std::vector<ReadRow> readAllRows(import::TableReader &reader);

// The message of the ImportError that reading the whole file raises, or
// an empty text when it reads to the end.
QString readingError(const QString &path);
