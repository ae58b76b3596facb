#pragma once

#include "import/Table.h"

#include <QIODevice>
#include <QStringList>
#include <memory>

namespace import {

enum class FileFormat { Text, Xlsx, Ods, Xls };

// The kind of a file, told by its content whatever its name: a zip package
// holding a workbook (.xlsx) or an OpenDocument spreadsheet (.ods), an OLE
// compound file (.xls), or text (.csv, .tsv, .txt). Raises ImportError for
// a file that cannot be read or is none of them.
FileFormat recogniseFormat(const QString &path);

// A file opened as a table, first sheet or the sheet named.
struct TableFile {
  FileFormat format = FileFormat::Text;
  QStringList sheets;          // the sheets of a spreadsheet, in order
  QChar separator;             // the separator of a text file
  std::unique_ptr<QIODevice> device;
  std::unique_ptr<TableReader> reader;

  bool isSpreadsheet() const { return format != FileFormat::Text; }
};

// Raises ImportError (SheetNotFound for a sheet the file does not have).
TableFile openTable(const QString &path, const QString &sheet = {});

// The same for a file held in memory (fuzzing); not for .xls.
TableFile openTableBytes(const QByteArray &bytes, const QString &sheet = {});

} // namespace import
