/*
 * Builds the spreadsheet files the tests read. writeZip packs named parts into a zip with libzip,
 * xlsxParts makes the parts of a minimal .xlsx (sheets, workbook, relationships, shared strings
 * and styles), and odsParts wraps tables in an .ods content.xml. The builders return Parts that
 * writeZip writes, so a test may replace a part's bytes in between.
 */
#include "Packages.h"

#include <QFile>
#include <stdexcept>
#include <zip.h>

void writeZip(const QString &path, const Parts &parts) {
  int error = 0;
  // ZIP_TRUNCATE empties any file already at path, so each call writes a fresh package.
  zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!z)
    throw std::runtime_error("zip_open");
  // libzip reads the bytes when the file is closed, from the parts, which
  // outlive the call.
  for (const auto &[name, bytes] : parts) {
    zip_source_t *source = zip_source_buffer(z, bytes.constData(), bytes.size(), 0);
    // ZIP_FL_OVERWRITE lets a later part with the same name replace an earlier one instead of
    // failing.
    if (zip_file_add(z, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE) < 0)
      throw std::runtime_error("zip_file_add");
  }
  // The parts are read and compressed here, so a failure to write the package shows up at this
  // call.
  if (zip_close(z) != 0)
    throw std::runtime_error("zip_close");
}

Parts xlsxParts(const XlsxParts &x) {
  Parts parts;
  QByteArray sheets;
  QByteArray rels;
  // Sheet 1 takes sheetData and each sheet i > 1 takes extraSheets[i - 2]: with one extra sheet,
  // sheets 1 and 2 are made and sheet 2 uses extraSheets[0].
  const int sheetCount = 1 + static_cast<int>(x.extraSheets.size());
  for (int i = 1; i <= sheetCount; ++i) {
    // Sheets are named Foglio1, Foglio2 ... and tied to their parts through the ids rId1, rId2
    // ....
    sheets += "<sheet name=\"Foglio" + QByteArray::number(i) + "\" sheetId=\"" +
              QByteArray::number(i) + "\" r:id=\"rId" + QByteArray::number(i) + "\"/>";
    rels += "<Relationship Id=\"rId" + QByteArray::number(i) +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "worksheet\" Target=\"worksheets/sheet" +
            QByteArray::number(i) + ".xml\"/>";
    const QByteArray &data = i == 1 ? x.sheetData : x.extraSheets[i - 2];
    // Sheet parts are pushed first, so parts[0] is always sheet1.xml; the hostile files test
    // replaces it there.
    parts.push_back({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
                         data + "</sheetData></worksheet>"});
  }
  parts.push_back({"xl/workbook.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
                   "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                       QByteArray(x.from1904 ? "<workbookPr date1904=\"1\"/>" : "") + "<sheets>" +
                       sheets + "</sheets></workbook>"});
  // The shared strings and styles use the ids rIdS and rIdT, which no sheet id can take.
  rels += "<Relationship Id=\"rIdS\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
          "sharedStrings\" Target=\"sharedStrings.xml\"/>";
  rels += "<Relationship Id=\"rIdT\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
          "Target=\"styles.xml\"/>";
  parts.push_back({"xl/_rels/workbook.xml.rels",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                       rels + "</Relationships>"});
  QByteArray strings;
  for (const QByteArray &s : x.sharedStrings)
    strings += "<si><t xml:space=\"preserve\">" + s + "</t></si>";
  parts.push_back({"xl/sharedStrings.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
                   "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
                       strings + "</sst>"});
  QByteArray formats;
  QByteArray xfs = "<xf numFmtId=\"0\"/>";
  for (size_t i = 0; i < x.styleFormats.size(); ++i) {
    // Custom formats start at id 164, and cell style i + 1 uses styleFormats[i]: style 1 gets id
    // 164, style 2 gets 165, while style 0 keeps format 0.
    const QByteArray id = QByteArray::number(164 + static_cast<int>(i));
    formats += "<numFmt numFmtId=\"" + id + "\" formatCode=\"" + x.styleFormats[i] + "\"/>";
    xfs += "<xf numFmtId=\"" + id + "\"/>";
  }
  parts.push_back({"xl/styles.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet "
                   "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts>" +
                       formats + "</numFmts><cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
                                 "<cellXfs>" +
                       xfs + "</cellXfs></styleSheet>"});
  parts.push_back({"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"});
  return parts;
}

Parts odsParts(const QByteArray &tables) {
  // The mimetype part comes first, and the tables go into the spreadsheet body as given.
  return {
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
      {"content.xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
       "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
       "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
       "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
       "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\">"
       "<office:body><office:spreadsheet>" +
           tables + "</office:spreadsheet></office:body></office:document-content>"},
  };
}
