/*
 * Keeps an in-memory model of spreadsheet workbooks that is driven by automation calls and written
 * out as .xlsx. Each handle in objects_ is an Object: a kind plus workbook and sheet indices and,
 * for ranges and fonts, a cell rectangle. invoke and put dispatch on that kind, and A1-style
 * references are parsed into CellRects. Values, number formats and bold ranges are appended to
 * per-sheet lists, and save resolves them cell by cell, with later entries winning.
 * Application-level sheet calls need an active workbook, and activeWorkbook_ is -1 until
 * Workbooks.Add or a Select/Activate sets it.
 */
#include "export/ExcelServer.h"

#include "common/Progress.h"
#include "export/XmlText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <optional>
#include <xlsxwriter.h>

namespace automation {

namespace {

// Reads the letters as a base-26 number with no zero digit, so "AB" gives 1*26+2 = 28. The result
// is 0 for any non-letter or for a column past kSheetColumns, and 0 serves as the failure value
// because columns start at 1. The bound is checked inside the loop so that a long run of letters
// stops before the int can overflow.
int columnFromLetters(const QString &letters) {
  int column = 0;
  for (QChar c : letters) {
    const char16_t u = c.toUpper().unicode();
    if (u < 'A' || u > 'Z')
      return 0;
    column = column * 26 + (u - 'A' + 1);
    if (column > kSheetColumns)
      return 0;
  }
  return column;
}

// Booleans become fixed texts rather than boolean cells. Empty gives an empty text, which save
// writes only as a formatted blank. Any kind not listed here throws.
QString valueText(const Value &v) {
  switch (v.kind()) {
  case Value::Kind::Empty:
    return {};
  case Value::Kind::Boolean:
    return v.toBool() ? QStringLiteral("VERO") : QStringLiteral("FALSO");
  case Value::Kind::Integer:
    return QString::number(v.toInt());
  case Value::Kind::Text:
    return v.toText();
  default:
    throw AutomationError(QStringLiteral("Valore non valido per una cella."));
  }
}

bool validSheetName(const QString &name) {
  if (name.isEmpty() || name.size() > 31 || name.startsWith(QLatin1Char('\'')) ||
      name.endsWith(QLatin1Char('\'')))
    return false;
  for (QChar c : name)
    if (QStringLiteral(":\\/?*[]").contains(c))
      return false;
  return true;
}

} // namespace

// Spaces around the text and every '$' are dropped, so "$B$7" reads as "B7". The leading letters
// give the column and the rest must parse wholly as a row number. "B" (no digits), "7" (no
// letters) and "B7x" all fail. The result is a one-cell rectangle.
std::optional<CellRect> parseCellReference(const QString &reference) {
  const QString ref = reference.trimmed().remove(QLatin1Char('$'));
  qsizetype split = 0;
  while (split < ref.size() && ref[split].isLetter())
    ++split;
  if (split == 0 || split == ref.size())
    return std::nullopt;
  const int column = columnFromLetters(ref.left(split));
  bool ok = false;
  const int row = ref.mid(split).toInt(&ok);
  if (!ok || column == 0 || row < 1 || row > kSheetRows)
    return std::nullopt;
  return CellRect{row, column, row, column};
}

// Two parts made only of letters name whole columns in either order, so "Z:A" becomes rows
// 1..kSheetRows, columns 1..26. Otherwise both parts must be cells and the corners are normalised:
// "C5:A1" gives top 1, left 1, bottom 5, right 3. More than one colon fails.
std::optional<CellRect> parseRangeReference(const QString &reference) {
  const QStringList parts = reference.split(QLatin1Char(':'));
  if (parts.size() == 1)
    return parseCellReference(parts[0]);
  if (parts.size() != 2)
    return std::nullopt;
  const int firstColumn = columnFromLetters(parts[0].trimmed());
  const int lastColumn = columnFromLetters(parts[1].trimmed());
  if (firstColumn && lastColumn)
    return CellRect{1, std::min(firstColumn, lastColumn), kSheetRows,
                    std::max(firstColumn, lastColumn)};
  const auto a = parseCellReference(parts[0]);
  const auto b = parseCellReference(parts[1]);
  if (!a || !b)
    return std::nullopt;
  return CellRect{std::min(a->top, b->top), std::min(a->left, b->left),
                  std::max(a->bottom, b->bottom), std::max(a->right, b->right)};
}

// The application object sits in the table from construction, so a client has a root handle before
// any call.
ExcelServer::ExcelServer() { add({Kind::Application}); }

// Objects hold indices rather than references, so every use goes through this bounds check, which
// throws when the workbook or sheet index is out of range.
ExcelServer::Sheet &ExcelServer::sheetOf(const Object &o) {
  if (o.workbook < 0 || o.workbook >= static_cast<int>(workbooks_.size()) || o.sheet < 0 ||
      o.sheet >= static_cast<int>(workbooks_[o.workbook].sheets.size()))
    throw AutomationError(QStringLiteral("Il foglio di lavoro non esiste più."));
  return workbooks_[o.workbook].sheets[o.sheet];
}

ExcelServer::Object ExcelServer::activeSheetObject() const {
  if (activeWorkbook_ < 0)
    throw AutomationError(QStringLiteral("Nessuna cartella di lavoro aperta."));
  return {Kind::Worksheet, activeWorkbook_, activeSheet_};
}

// One argument is a range text; two arguments are corner cells, whose rectangle is normalised as
// in parseRangeReference. Each call adds a new handle to the table.
Reply ExcelServer::rangeOf(const Object &sheet, const QList<Value> &args, const QString &member) {
  std::optional<CellRect> rect;
  if (args.size() == 1)
    rect = parseRangeReference(argText(args, 0, member));
  else if (args.size() == 2) {
    const auto a = parseCellReference(argText(args, 0, member));
    const auto b = parseCellReference(argText(args, 1, member));
    if (a && b)
      rect = CellRect{std::min(a->top, b->top), std::min(a->left, b->left),
                      std::max(a->bottom, b->bottom), std::max(a->right, b->right)};
  }
  if (!rect)
    throw wrongArguments(member);
  return Reply::of(add({Kind::Range, sheet.workbook, sheet.sheet, *rect}));
}

// The arguments are 1-based offsets from within's top-left corner. The default CellRect starts at
// row 1, column 1, so on a sheet Cells(3,2) is row 3, column 2; on a range whose top-left is row
// 5, column 4, Cells(1,1) is row 5, column 4. Only the sheet's bounds are checked, not the
// range's.
Reply ExcelServer::cellsOf(const Object &sheet, const QList<Value> &args, const QString &member,
                           const CellRect &within) {
  if (args.size() != 2)
    throw wrongArguments(member);
  const int row = within.top + argInt(args, 0, member) - 1;
  const int column = within.left + argInt(args, 1, member) - 1;
  if (row < 1 || row > kSheetRows || column < 1 || column > kSheetColumns)
    throw wrongArguments(member);
  return Reply::of(add({Kind::Range, sheet.workbook, sheet.sheet, {row, column, row, column}}));
}

// Workbooks(n) counts from 1 and stores index n-1. Selection returns the sheet's stored selection,
// which starts as the default one-cell rectangle.
Reply ExcelServer::invokeApplication(const QString &member, const QList<Value> &args) {
  if (isMember(member, "Visible"))
    return {Value(visible_)};
  if (isMember(member, "Application"))
    return Reply::of(add({Kind::Application}));
  if (isMember(member, "Workbooks")) {
    if (args.isEmpty())
      return Reply::of(add({Kind::Workbooks}));
    const int index = argInt(args, 0, member);
    if (index < 1 || index > static_cast<int>(workbooks_.size()))
      throw AutomationError(QStringLiteral("La cartella di lavoro %1 non esiste.").arg(index));
    return Reply::of(add({Kind::Workbook, index - 1}));
  }
  if (isMember(member, "ActiveSheet"))
    return Reply::of(add(activeSheetObject()));
  if (isMember(member, "Selection")) {
    const Object sheet = activeSheetObject();
    return Reply::of(add({Kind::Range, sheet.workbook, sheet.sheet, sheetOf(sheet).selection}));
  }
  if (isMember(member, "Range"))
    return rangeOf(activeSheetObject(), args, member);
  if (isMember(member, "Cells"))
    return cellsOf(activeSheetObject(), args, member, CellRect{});
  // An integer picks one whole column. A text without a colon is doubled, so "B" becomes "B:B".
  // The result must span every row, so "A1:C3" is refused.
  if (isMember(member, "Columns")) {
    const Object sheet = activeSheetObject();
    std::optional<CellRect> rect;
    if (args.size() == 1 && args[0].kind() == Value::Kind::Integer) {
      const int c = args[0].toInt();
      if (c >= 1 && c <= kSheetColumns)
        rect = CellRect{1, c, kSheetRows, c};
    } else if (args.size() == 1) {
      const QString reference = argText(args, 0, member);
      rect = parseRangeReference(
          reference.contains(QLatin1Char(':')) ? reference : reference + ':' + reference);
    }
    if (!rect || rect->top != 1 || rect->bottom != kSheetRows)
      throw wrongArguments(member);
    return Reply::of(add({Kind::Range, sheet.workbook, sheet.sheet, *rect}));
  }
  throw unknownMember("Application", member);
}

// sheetOf runs first, so every range member throws once its sheet index no longer exists.
Reply ExcelServer::invokeRange(const Object &o, const QString &member, const QList<Value> &args) {
  Sheet &sheet = sheetOf(o);
  // Selecting a range also makes its workbook and sheet the active ones; save writes the stored
  // selection.
  if (isMember(member, "Select") || isMember(member, "Activate")) {
    activeWorkbook_ = o.workbook;
    activeSheet_ = o.sheet;
    sheet.selection = o.rect;
    return {};
  }
  if (isMember(member, "Font"))
    return Reply::of(add({Kind::Font, o.workbook, o.sheet, o.rect}));
  if (isMember(member, "EntireColumn"))
    return Reply::of(
        add({Kind::Range, o.workbook, o.sheet, {1, o.rect.left, kSheetRows, o.rect.right}}));
  // Only the column numbers are recorded here; the widths are worked out in save from the texts
  // written to those columns.
  if (isMember(member, "AutoFit")) {
    if (o.rect.top != 1 || o.rect.bottom != kSheetRows)
      throw AutomationError(QStringLiteral("Il metodo AutoFit si applica solo a colonne intere."));
    for (int c = o.rect.left; c <= o.rect.right; ++c)
      sheet.fittedColumns.insert(c);
    return {};
  }
  if (isMember(member, "Cells"))
    return cellsOf(o, args, member, o.rect);
  throw unknownMember("Range", member);
}

// The object is copied out of the table, so members that add handles cannot invalidate it.
Reply ExcelServer::invoke(int object, const QString &member, const QList<Value> &args) {
  const Object o = objects_.at(object);
  switch (o.kind) {
  case Kind::Application:
    return invokeApplication(member, args);
  case Kind::Workbooks:
    if (isMember(member, "Add")) {
      // -4167 asks for a workbook of a single worksheet; so does no template.
      if (args.size() > 1 || (args.size() == 1 && argInt(args, 0, member) != -4167))
        throw wrongArguments(member);
      // A new workbook has one sheet, named Foglio1, and becomes the active workbook with its
      // first sheet active.
      Workbook wb;
      wb.sheets.push_back({QStringLiteral("Foglio1"), {}, {}, {}, {}, {}});
      workbooks_.push_back(std::move(wb));
      activeWorkbook_ = static_cast<int>(workbooks_.size()) - 1;
      activeSheet_ = 0;
      return Reply::of(add({Kind::Workbook, activeWorkbook_}));
    }
    if (isMember(member, "Count"))
      return {Value(static_cast<int>(workbooks_.size()))};
    if (isMember(member, "Item"))
      return invokeApplication(QStringLiteral("Workbooks"), args);
    throw unknownMember("Workbooks", member);
  case Kind::Workbook:
  case Kind::Worksheets:
    // Workbook.Worksheets, Workbook.Sheets and Worksheets.Item share this path: with no argument
    // they return the collection, and with n they return sheet n-1.
    if ((o.kind == Kind::Workbook &&
         (isMember(member, "WorkSheets") || isMember(member, "Sheets"))) ||
        (o.kind == Kind::Worksheets && isMember(member, "Item"))) {
      if (args.isEmpty())
        return Reply::of(add({Kind::Worksheets, o.workbook}));
      const int index = argInt(args, 0, member);
      if (index < 1 || index > static_cast<int>(workbooks_.at(o.workbook).sheets.size()))
        throw AutomationError(QStringLiteral("Il foglio di lavoro %1 non esiste.").arg(index));
      return Reply::of(add({Kind::Worksheet, o.workbook, index - 1}));
    }
    if (o.kind == Kind::Worksheets && isMember(member, "Count"))
      return {Value(static_cast<int>(workbooks_.at(o.workbook).sheets.size()))};
    throw unknownMember(o.kind == Kind::Workbook ? "Workbook" : "Worksheets", member);
  case Kind::Worksheet:
    if (isMember(member, "Name"))
      return {Value(sheetOf(o).name)};
    if (isMember(member, "Range"))
      return rangeOf(o, args, member);
    if (isMember(member, "Cells"))
      return cellsOf(o, args, member, CellRect{});
    if (isMember(member, "Select") || isMember(member, "Activate")) {
      // Called only for its check, so an out-of-range sheet throws before the active indices
      // change.
      sheetOf(o);
      activeWorkbook_ = o.workbook;
      activeSheet_ = o.sheet;
      return {};
    }
    throw unknownMember("Worksheet", member);
  case Kind::Range:
    return invokeRange(o, member, args);
  case Kind::Font:
    throw unknownMember("Font", member);
  }
  return {};
}

// Any range whose bottom is the last sheet row is refused, and this includes whole columns. A
// table must match the range exactly, so a 3-row by 2-column range needs a 3 by 2 table. Each
// assignment is appended rather than merged, and in save the latest block covering a cell wins.
void ExcelServer::setValue(const Object &range, const Value &value) {
  Sheet &sheet = sheetOf(range);
  if (range.rect.bottom == kSheetRows)
    throw AutomationError(QStringLiteral("Impossibile assegnare un valore a colonne intere."));
  if (value.kind() == Value::Kind::Table) {
    const auto table = value.sharedTable();
    if (table->rows() != range.rect.rows() || table->columns() != range.rect.columns())
      throw AutomationError(
          QStringLiteral("La matrice di valori non ha la dimensione dell'intervallo."));
    // The texts are read when the workbook is written.
    sheet.values.push_back({range.rect, table, {}});
    return;
  }
  sheet.values.push_back({range.rect, nullptr, valueText(value)});
}

// Properties here take no arguments. Assignments to any other kind and member pair throw.
void ExcelServer::put(int object, const QString &member, const QList<Value> &args,
                      const Value &value) {
  const Object o = objects_.at(object);
  if (!args.isEmpty())
    throw wrongArguments(member);
  if (o.kind == Kind::Application && isMember(member, "Visible")) {
    visible_ = value.toBool();
    return;
  }
  if (o.kind == Kind::Worksheet && isMember(member, "Name")) {
    const QString name = value.toText();
    if (!validSheetName(name))
      throw AutomationError(QStringLiteral("Nome di foglio non valido: %1").arg(name));
    const Workbook &wb = workbooks_.at(o.workbook);
    for (int i = 0; i < static_cast<int>(wb.sheets.size()); ++i)
      if (i != o.sheet && wb.sheets[i].name.compare(name, Qt::CaseInsensitive) == 0)
        throw AutomationError(QStringLiteral("Esiste già un foglio di nome %1.").arg(name));
    sheetOf(o).name = name;
    return;
  }
  if (o.kind == Kind::Range && isMember(member, "NumberFormat")) {
    sheetOf(o).formats.push_back({o.rect, value.toText()});
    return;
  }
  if (o.kind == Kind::Range && isMember(member, "Value")) {
    setValue(o, value);
    return;
  }
  // Setting Bold to true appends the rectangle. Setting it to false removes only rectangles equal
  // to this one, so clearing part of a larger bold range leaves that part bold.
  if (o.kind == Kind::Font && isMember(member, "Bold")) {
    if (value.toBool())
      sheetOf(o).bold.push_back(o.rect);
    else
      std::erase_if(sheetOf(o).bold, [&](const CellRect &r) {
        return r.top == o.rect.top && r.left == o.rect.left && r.bottom == o.rect.bottom &&
               r.right == o.rect.right;
      });
    return;
  }
  throw AutomationError(QStringLiteral("La proprietà %1 non può essere impostata.").arg(member));
}

// Index 0 gives "Cartel1.xlsx".
QString ExcelServer::documentName(int index) const {
  return QStringLiteral("Cartel%1.xlsx").arg(index + 1);
}

namespace {

// What one cell of a sheet holds when it is written.
struct CellState {
  QString text;
  QString format;
  bool bold = false;
  // Set when any value, format or bold rectangle covers the cell; cells left without it are not
  // written.
  bool present = false;
};

// Owns one libxlsxwriter workbook opened in constant-memory mode, in which rows must be written in
// ascending order, as save does. The destructor closes a workbook that close() did not, for
// example after an exception.
class XlsxWriter {
public:
  XlsxWriter(const QString &path, const QByteArray &tmpdir) : tmpdir_(tmpdir) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // options.tmpdir points into tmpdir_, which is why the bytes are kept as a member for the
    // workbook's whole life.
    options.tmpdir = tmpdir_.data();
    workbook_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!workbook_)
      throw AutomationError(QStringLiteral("Impossibile creare il file %1.").arg(path));
  }
  ~XlsxWriter() {
    if (workbook_)
      workbook_close(workbook_);
  }
  lxw_workbook *workbook() { return workbook_; }
  // Formats are cached by number format plus bold flag, so "0.00" in bold is keyed as "0.00\nB".
  // With no number format and no bold the cached value is nullptr, which the writer treats as the
  // default format. Each distinct pair creates exactly one format.
  lxw_format *format(const QString &numberFormat, bool bold) {
    const QString key = numberFormat + (bold ? QStringLiteral("\nB") : QStringLiteral("\n"));
    auto it = formats_.find(key);
    if (it != formats_.end())
      return it->second;
    lxw_format *f = nullptr;
    if (!numberFormat.isEmpty() || bold) {
      f = workbook_add_format(workbook_);
      // Text has a built-in format of its own, which every reader knows.
      if (numberFormat == QLatin1String("@"))
        format_set_num_format_index(f, 49);
      else if (!numberFormat.isEmpty())
        format_set_num_format(f, numberFormat.toUtf8().constData());
      if (bold)
        format_set_bold(f);
    }
    formats_[key] = f;
    return f;
  }
  // workbook_ is cleared even on failure, so the destructor does not close the workbook a second
  // time.
  void close(const QString &path) {
    const lxw_error error = workbook_close(workbook_);
    workbook_ = nullptr;
    if (error != LXW_NO_ERROR)
      throw AutomationError(QStringLiteral("Impossibile scrivere il file %1: %2")
                                .arg(path, QString::fromUtf8(lxw_strerror(error))));
  }

private:
  QByteArray tmpdir_;
  lxw_workbook *workbook_ = nullptr;
  // Cache for format(); the formats themselves belong to the workbook.
  std::map<QString, lxw_format *> formats_;
};

// Of the time writing a workbook takes, the share (in thousandths) of
// passing its cells to the writer; packing the file takes the rest.
constexpr int kCellsShare = 700;

// Turns a writer error into an AutomationError carrying the library's message.
void check(lxw_error error) {
  if (error != LXW_NO_ERROR)
    throw AutomationError(QString::fromUtf8(lxw_strerror(error)));
}

} // namespace

// For each sheet, the written area is found first, then every cell in it is resolved in row-major
// order and written. Progress runs 0..kCellsShare across the sheets in equal slices with one step
// per row, and the remainder covers closing the file.
void ExcelServer::save(int index, const QString &path) const {
  const Workbook &wb = workbooks_.at(index);
  // Temporary files go to the target file's own directory.
  XlsxWriter writer(path, QFile::encodeName(QFileInfo(path).absolutePath()));
  std::optional<ProgressPart> cellsPart(std::in_place, 0, kCellsShare);
  const int sheets = static_cast<int>(wb.sheets.size());
  for (int sheetIndex = 0; sheetIndex < sheets; ++sheetIndex) {
    const Sheet &sheet = wb.sheets[sheetIndex];
    const ProgressPart sheetPart(sheetIndex * ProgressPart::kWhole / sheets,
                                 (sheetIndex + 1) * ProgressPart::kWhole / sheets);
    lxw_worksheet *ws =
        workbook_add_worksheet(writer.workbook(), xmlSafeText(sheet.name).toUtf8().constData());
    if (!ws)
      throw AutomationError(QStringLiteral("Nome di foglio non valido: %1").arg(sheet.name));

    // The written area: every cell given a value, a format or bold type.
    int lastRow = 0, lastColumn = 0;
    // Whole-column rectangles are skipped here, so a format or bold set on whole columns does not
    // stretch the area to every row.
    auto extend = [&](const CellRect &r) {
      if (r.bottom == kSheetRows)
        return; // whole columns add no cells
      lastRow = std::max(lastRow, r.bottom);
      lastColumn = std::max(lastColumn, r.right);
    };
    for (const ValueBlock &b : sheet.values)
      extend(b.rect);
    for (const auto &f : sheet.formats)
      extend(f.first);
    for (const CellRect &r : sheet.bold)
      extend(r);

    std::map<int, double> widths;
    ProgressSteps steps(lastRow);
    for (int row = 1; row <= lastRow; ++row) {
      steps.advance(row - 1);
      for (int column = 1; column <= lastColumn; ++column) {
        CellState cell;
        // Scanning from the end makes the latest block win. A table cell is read at its offset:
        // for a block whose top-left is row 3, column 2, cell (4,3) reads table text(1,1).
        for (auto it = sheet.values.rbegin(); it != sheet.values.rend(); ++it) {
          if (!it->rect.contains(row, column))
            continue;
          cell.text =
              it->table ? it->table->text(row - it->rect.top, column - it->rect.left) : it->text;
          cell.present = true;
          break;
        }
        for (auto it = sheet.formats.rbegin(); it != sheet.formats.rend(); ++it)
          if (it->first.contains(row, column)) {
            cell.format = it->second;
            cell.present = true;
            break;
          }
        // Any bold rectangle covering the cell is enough; order does not matter here.
        for (const CellRect &r : sheet.bold)
          if (r.contains(row, column)) {
            cell.bold = cell.present = true;
            break;
          }
        if (!cell.present)
          continue;
        lxw_format *format = writer.format(cell.format, cell.bold);
        const QString text = xmlSafeText(cell.text);
        // An empty text is written as a blank only when it carries a format, so the format still
        // shows; otherwise the cell is left out.
        if (text.isEmpty()) {
          if (format)
            check(worksheet_write_blank(ws, row - 1, column - 1, format));
          continue;
        }
        check(worksheet_write_string(ws, row - 1, column - 1, text.toUtf8().constData(), format));
        if (sheet.fittedColumns.count(column)) {
          // Width in characters of the standard font, a little wider for bold.
          const double width = text.size() * (cell.bold ? 1.15 : 1.0) + 1.5;
          double &w = widths[column];
          w = std::max(w, std::min(width, 255.0));
        }
      }
    }
    for (const auto &[column, width] : widths)
      check(worksheet_set_column(ws, column - 1, column - 1, width, nullptr));
    const CellRect &s = sheet.selection;
    // A selection of whole columns is not written.
    if (s.bottom != kSheetRows)
      worksheet_set_selection(ws, s.top - 1, s.left - 1, s.bottom - 1, s.right - 1);
  }
  // Ends the cells share of progress before the close, which is reported only as finished once it
  // returns.
  cellsPart.reset();
  // Closing the workbook packs the sheets into the file, with no word on
  // how far it has got: it is done when it returns.
  writer.close(path);
  reportProgress(1, 1);
}

} // namespace automation
