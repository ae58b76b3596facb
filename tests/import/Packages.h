#pragma once

// Small spreadsheet files made by hand for the tests: a zip package of the
// parts given, and the parts of a minimal .xlsx and .ods around a sheet.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

using Parts = std::vector<std::pair<QString, QByteArray>>;

// Writes a zip file of these parts (deflated) to path.
void writeZip(const QString &path, const Parts &parts);

// An .xlsx around the rows of one sheet (the XML inside <sheetData>), with
// the shared strings given (each a plain text) and the number formats of
// cell styles 1, 2 ... (style 0 is General).
struct XlsxParts {
  QByteArray sheetData;
  std::vector<QByteArray> sharedStrings;
  std::vector<QByteArray> styleFormats; // formatCode of styles 1, 2, ...
  bool from1904 = false;
  std::vector<QByteArray> extraSheets; // sheetData of sheets 2, 3 ...
};
Parts xlsxParts(const XlsxParts &x);

// An .ods whose content.xml holds these tables (table:table elements).
Parts odsParts(const QByteArray &tables);
