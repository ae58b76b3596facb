#pragma once

#include "import/Table.h"
#include "import/XmlEntry.h"
#include "import/ZipPackage.h"

#include <QStringList>
#include <memory>

namespace import {

// One sheet of an OpenDocument spreadsheet (.ods): the texts the cells
// show, numbers, booleans and date cells. Repeated rows and cells are
// counted, not spelt out: the million empty cells a sheet declares after
// its last column cost nothing.
class OdsReader : public TableReader {
public:
  OdsReader(std::unique_ptr<ZipPackage> zip, const QString &sheet);
  ~OdsReader() override;

  static QStringList sheetNames(const ZipPackage &zip);

  bool next(Row &row) override;
  qint64 done() const override;
  qint64 total() const override;

private:
  bool readRow(Row &row, int &repeat);
  Cell readCell(int row, int column);

  std::unique_ptr<ZipPackage> zip_;
  std::unique_ptr<XmlEntry> content_;
  int rowNumber_ = 0;     // rows of the sheet passed so far
  Row repeated_;          // a row with content that repeats
  int repeatsLeft_ = 0;
  bool finished_ = false;
};

} // namespace import
