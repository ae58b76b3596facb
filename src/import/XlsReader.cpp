#include "import/XlsReader.h"

#include "import/CellValues.h"
#include "import/XlsxReader.h"
#include "import/ZipPackage.h"

#include <QFile>
#include <QFileInfo>
#include <freexl.h>

namespace import {
namespace {

// FreeXL reads the whole workbook into memory: a larger .xls than this is
// not a spreadsheet a program wrote.
constexpr qint64 kMaxXlsBytes = qint64(256) << 20;

class Workbook {
public:
  explicit Workbook(const QString &path) {
    // The size is checked before FreeXL loads the whole file. A missing file has size 0 and
    // passes, and freexl_open then reports it as not found.
    if (QFileInfo(path).size() > kMaxXlsBytes)
      throw ImportError(QStringLiteral("Il file supera i %1 MB che un foglio .xls può occupare.")
                            .arg(kMaxXlsBytes >> 20));
    const int status = freexl_open(QFile::encodeName(path).constData(), &handle_);
    // A constructor that throws runs no destructor, so the handle is closed here before the error.
    // Every status other than file-not-found is reported as a damaged file, with FreeXL's code in
    // the text.
    if (status != FREEXL_OK) {
      freexl_close(handle_);
      handle_ = nullptr;
      throw ImportError(status == FREEXL_FILE_NOT_FOUND
                            ? QStringLiteral("Il file non si può leggere.")
                            : damagedFileMessage(QStringLiteral("il foglio .xls non si può leggere "
                                                                "(codice %1)")
                                                     .arg(status)));
    }
    unsigned info = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
        info == FREEXL_BIFF_OBFUSCATED) {
      freexl_close(handle_);
      handle_ = nullptr;
      throw ImportError(QStringLiteral("Il file è protetto da una password e non si può importare."));
    }
  }
  ~Workbook() {
    if (handle_)
      freexl_close(handle_);
  }
  // The handle is handed over; afterwards this Workbook's destructor closes nothing.
  const void *release() {
    const void *h = handle_;
    handle_ = nullptr;
    return h;
  }
  QStringList names() const {
    unsigned count = 0;
    freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count);
    QStringList names;
    // The index is passed to FreeXL as unsigned short, hence the cap of 65535. The first name that
    // cannot be read ends the list early, and a null name becomes empty text.
    for (unsigned i = 0; i < count && i < 65535; ++i) {
      const char *name = nullptr;
      if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK)
        break;
      names << QString::fromUtf8(name ? name : "");
    }
    return names;
  }
  const void *handle() const { return handle_; }

private:
  const void *handle_ = nullptr;
};

} // namespace

// The workbook is opened only to read its names and is closed on return.
QStringList XlsReader::sheetNames(const QString &path) { return Workbook(path).names(); }

XlsReader::XlsReader(const QString &path, const QString &sheet) {
  Workbook book(path);
  const QStringList names = book.names();
  if (names.isEmpty())
    throw ImportError(damagedFileMessage(QStringLiteral("la cartella di lavoro non ha fogli")));
  // If selecting the sheet or reading its dimensions fails, the exception leaves book to close the
  // handle. release() is reached only when everything has succeeded.
  const int index = chooseSheet(names, sheet);
  if (freexl_select_active_worksheet(book.handle(), static_cast<unsigned short>(index)) !=
          FREEXL_OK ||
      freexl_worksheet_dimensions(book.handle(), &rows_, &columns_) != FREEXL_OK)
    throw ImportError(damagedFileMessage(QStringLiteral("il foglio non si può leggere")));
  handle_ = book.release();
}

XlsReader::~XlsReader() {
  if (handle_)
    freexl_close(handle_);
}

bool XlsReader::next(Row &row) {
  // cells are emptied first, so a false return leaves the row without cells.
  row.cells.clear();
  if (nextRow_ >= rows_)
    return false;
  // nextRow_ counts the rows already given, so row.number is 1-based while FreeXL is asked for
  // nextRow_ - 1: the first call gives row 1 from FreeXL row 0.
  row.number = static_cast<int>(++nextRow_);
  for (unsigned short column = 0; column < columns_; ++column) {
    FreeXL_CellValue value;
    if (freexl_get_cell_value(handle_, nextRow_ - 1, column, &value) != FREEXL_OK)
      throw ImportError(damagedFileMessage(
          QStringLiteral("la cella di riga %1, colonna %2 non si può leggere").arg(row.number).arg(column + 1)));
    Cell cell;
    switch (value.type) {
    case FREEXL_CELL_INT:
      cell = numberCell(value.value.int_value);
      break;
    case FREEXL_CELL_DOUBLE:
      cell = numberCell(value.value.double_value);
      break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    // Time cells are kept as the text FreeXL gives for them.
    case FREEXL_CELL_TIME: {
      QString text = QString::fromUtf8(value.value.text_value ? value.value.text_value : "");
      if (text.size() > kMaxCellCharacters)
        throwCellTooLong(row.number, column + 1);
      cell = textCell(std::move(text));
      break;
    }
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
      const QString text = QString::fromUtf8(value.value.text_value ? value.value.text_value : "");
      // When isoDate reads no date from FreeXL's text, the value stays as a text cell.
      if (const std::optional<QDate> date = isoDate(text))
        cell = dateCell(*date);
      else
        cell = textCell(text);
      break;
    }
    // Any other cell type is kept as an Empty cell, still pushed so that each cell's position
    // matches its column.
    default:
      break;
    }
    row.cells.push_back(std::move(cell));
  }
  return true;
}

} // namespace import
