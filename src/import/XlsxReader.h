#pragma once

#include "import/Table.h"
#include "import/XmlEntry.h"
#include "import/ZipPackage.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace import {

// One sheet of an Office Open XML workbook (.xlsx): its cells with their
// shared or inline texts, numbers, booleans and dates (number cells whose
// format shows a date). Sheet rows come as the sheet numbers them.
class XlsxReader : public TableReader {
public:
  // The sheet named, or the first one for an empty name; raises
  // SheetNotFound or ImportError.
  XlsxReader(std::unique_ptr<ZipPackage> zip, const QString &sheet);
  ~XlsxReader() override;

  static QStringList sheetNames(const ZipPackage &zip);

  bool next(Row &row) override;
  qint64 done() const override;
  qint64 total() const override;

private:
  struct Style {
    bool date = false;
    int padWidth = 0;
  };
  void readStylesFrom(const QString &path);
  void readSharedStrings(const QString &path);
  QString sharedString(QStringView index, int row, int column) const;
  Cell readCell(int row, int column);

  std::unique_ptr<ZipPackage> zip_;
  bool from1904_ = false;
  std::vector<Style> styles_;
  // All shared strings in one text, with where each starts: a workbook of
  // a million strings costs no million texts.
  QString strings_;
  std::vector<qsizetype> stringStarts_;
  std::unique_ptr<XmlEntry> sheet_;
  int lastRow_ = 0;
  bool finished_ = false;
};

// A sheet chosen by a name the file does not have.
class SheetNotFound : public ImportError {
public:
  SheetNotFound(const QString &sheet, const QStringList &sheets);
};

// The sheet of this name, or, for a number 1..n that is no sheet's name,
// that sheet; the first one for an empty name. Raises SheetNotFound.
int chooseSheet(const QStringList &sheets, const QString &sheet);

} // namespace import
