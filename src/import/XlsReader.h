#pragma once

#include "import/Table.h"

#include <QStringList>

namespace import {

// One sheet of an Excel 97-2003 workbook (.xls), read with FreeXL. Such a
// sheet holds at most 65,536 rows of 256 columns.
class XlsReader : public TableReader {
public:
  XlsReader(const QString &path, const QString &sheet);
  ~XlsReader() override;
  XlsReader(const XlsReader &) = delete;
  XlsReader &operator=(const XlsReader &) = delete;

  static QStringList sheetNames(const QString &path);

  bool next(Row &row) override;
  qint64 done() const override { return nextRow_; }
  qint64 total() const override { return rows_; }

private:
  const void *handle_ = nullptr;
  unsigned rows_ = 0;
  unsigned short columns_ = 0;
  unsigned nextRow_ = 0;
};

} // namespace import
