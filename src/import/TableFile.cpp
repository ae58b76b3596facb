/*
 * Tells a file's kind from its first 64 KiB and opens it as a TableFile with the reader for that
 * kind. A zip head is first taken as Xlsx and then settled by the package's own entries, so a zip
 * that is neither workbook nor OpenDocument spreadsheet is refused here. openTable asks
 * recogniseFormat and then opens the file again for reading. For text, the QFile or QBuffer is
 * moved into the table before the CsvReader is made on it, and the table keeps that device
 * alongside the reader. openTableBytes takes the same path for bytes in memory but refuses the
 * .xls kind.
 */
#include "import/TableFile.h"

#include "import/CsvReader.h"
#include "import/OdsReader.h"
#include "import/XlsReader.h"
#include "import/XlsxReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace import {
namespace {

const QByteArray kZipSignature("PK\x03\x04", 4);
const QByteArray kEmptyZipSignature("PK\x05\x06", 4);
const QByteArray kOleSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

QString notATableMessage() {
  return QStringLiteral("Il file non è né un foglio di calcolo (.xlsx, .ods, .xls) né un file di "
                        "testo (.csv, .tsv, .txt) e non si può importare.");
}

// Text has no zero bytes (unless it is UTF-16 with its mark) and few
// control characters other than tab, line ends and form feed.
bool looksLikeText(const QByteArray &head) {
  // A UTF-16 byte order mark is accepted before the zero test, since UTF-16 text is full of zero
  // bytes.
  if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
    return true;
  qsizetype controls = 0;
  for (char c : head) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b == 0)
      return false;
    // Tab, line ends, form feed and the further byte named here are not counted as control
    // characters.
    if (b < 32 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A)
      ++controls;
  }
  // At most one byte in a hundred may be a control character: a full 65536-byte head allows 655
  // (65500 ≤ 65536) but not 656. An empty head passes, so an empty file counts as text.
  return controls * 100 <= head.size();
}

FileFormat zipFormat(const ZipPackage &zip) {
  if (zip.contains(QStringLiteral("xl/workbook.xml")))
    return FileFormat::Xlsx;
  if (zip.contains(QStringLiteral("content.xml")) && zip.contains(QStringLiteral("mimetype"))) {
    // Only the first 256 bytes of the mimetype entry are read, which is enough for the prefix test
    // below.
    const QByteArray type = zip.read(QStringLiteral("mimetype"), 256);
    if (type.startsWith("application/vnd.oasis.opendocument.spreadsheet"))
      return FileFormat::Ods;
  }
  throw ImportError(QStringLiteral("Il file è un archivio compresso ma non un foglio di calcolo "
                                   "(.xlsx o .ods) e non si può importare."));
}

FileFormat formatOfHead(const QByteArray &head) {
  // Both zip signatures give Xlsx only as a placeholder; zipFormat later reads the package and
  // decides between Xlsx and Ods, or refuses it.
  if (head.startsWith(kZipSignature) || head.startsWith(kEmptyZipSignature))
    return FileFormat::Xlsx; // which package it is, the package says
  if (head.startsWith(kOleSignature))
    return FileFormat::Xls;
  if (!looksLikeText(head))
    throw ImportError(notATableMessage());
  return FileFormat::Text;
}

void openText(TableFile &table) {
  table.format = FileFormat::Text;
  auto reader = std::make_unique<CsvReader>(*table.device, detectEncoding(*table.device));
  // The separator is copied from the reader before the pointer is moved into the table.
  table.separator = reader->separator();
  table.reader = std::move(reader);
}

void openZip(TableFile &table, std::unique_ptr<ZipPackage> zip, const QString &sheet) {
  table.format = zipFormat(*zip);
  if (table.format == FileFormat::Xlsx) {
    table.sheets = XlsxReader::sheetNames(*zip);
    table.reader = std::make_unique<XlsxReader>(std::move(zip), sheet);
  } else {
    table.sheets = OdsReader::sheetNames(*zip);
    table.reader = std::make_unique<OdsReader>(std::move(zip), sheet);
  }
}

} // namespace

FileFormat recogniseFormat(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ImportError(QStringLiteral("Il file \"%1\" non si può leggere: %2.")
                          .arg(QFileInfo(path).fileName(), file.errorString()));
  // For a zip head the file is closed and reopened as a package by path, so the Xlsx guess becomes
  // Xlsx, Ods or an ImportError.
  const FileFormat format = formatOfHead(file.read(1 << 16));
  if (format == FileFormat::Xlsx) {
    file.close();
    return zipFormat(*ZipPackage::openFile(path));
  }
  return format;
}

TableFile openTable(const QString &path, const QString &sheet) {
  TableFile table;
  table.format = recogniseFormat(path);
  switch (table.format) {
  case FileFormat::Text: {
    // recogniseFormat has already closed its own handle, so the text file is opened again here and
    // kept open in table.device.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
      throw ImportError(QStringLiteral("Il file \"%1\" non si può leggere: %2.")
                            .arg(QFileInfo(path).fileName(), file->errorString()));
    table.device = std::move(file);
    openText(table);
    break;
  }
  case FileFormat::Xlsx:
  case FileFormat::Ods:
    openZip(table, ZipPackage::openFile(path), sheet);
    break;
  case FileFormat::Xls:
    // The workbook is opened once to list the sheets and once more by the reader.
    table.sheets = XlsReader::sheetNames(path);
    table.reader = std::make_unique<XlsReader>(path, sheet);
    break;
  }
  return table;
}

TableFile openTableBytes(const QByteArray &bytes, const QString &sheet) {
  TableFile table;
  // formatOfHead returns only Text, Xlsx or Xls or throws, so the default branch handles only zip
  // packages.
  switch (formatOfHead(bytes.left(1 << 16))) {
  case FileFormat::Text: {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    table.device = std::move(buffer);
    openText(table);
    break;
  }
  case FileFormat::Xls:
    // An .xls in memory is refused with the general message, since XlsReader reads only from a
    // path.
    throw ImportError(notATableMessage());
  default:
    openZip(table, ZipPackage::openBytes(bytes), sheet);
  }
  return table;
}

} // namespace import
