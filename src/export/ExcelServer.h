#pragma once

#include "export/OfficeServer.h"

#include <memory>
#include <set>

namespace automation {

// A cell rectangle, rows and columns from 1, bounds included.
struct CellRect {
  int top = 1, left = 1, bottom = 1, right = 1;
  bool contains(int row, int column) const {
    return row >= top && row <= bottom && column >= left && column <= right;
  }
  int rows() const { return bottom - top + 1; }
  int columns() const { return right - left + 1; }
};

inline constexpr int kSheetRows = 1048576;
inline constexpr int kSheetColumns = 16384;

// "B7" as row 7, column 2; nothing when the text is not a cell reference.
std::optional<CellRect> parseCellReference(const QString &reference);
// "A1:Z5", "A:Z" (whole columns) or a single cell.
std::optional<CellRect> parseRangeReference(const QString &reference);

// The spreadsheet: workbooks of sheets holding texts, number formats, bold
// cells and fitted columns, written out as .xlsx.
class ExcelServer : public OfficeServer {
public:
  struct ValueBlock {
    CellRect rect;
    std::shared_ptr<const TextTable> table; // or one text for every cell
    QString text;
  };
  struct Sheet {
    QString name;
    std::vector<ValueBlock> values;
    std::vector<std::pair<CellRect, QString>> formats;
    std::vector<CellRect> bold;
    std::set<int> fittedColumns;
    CellRect selection;
  };
  struct Workbook {
    std::vector<Sheet> sheets;
  };

  ExcelServer();

  Reply invoke(int object, const QString &member, const QList<Value> &args) override;
  void put(int object, const QString &member, const QList<Value> &args,
           const Value &value) override;
  void drop(int object) override { objects_.remove(object); }

  bool visible() const override { return visible_; }
  int documentCount() const override { return static_cast<int>(workbooks_.size()); }
  QString documentName(int index) const override;
  void save(int index, const QString &path) const override;

  const std::vector<Workbook> &workbooks() const { return workbooks_; }

private:
  enum class Kind { Application, Workbooks, Workbook, Worksheets, Worksheet, Range, Font };
  struct Object {
    Object(Kind k, int wb = -1, int sh = -1, CellRect r = {})
        : kind(k), workbook(wb), sheet(sh), rect(r) {}
    Kind kind;
    int workbook;
    int sheet;
    CellRect rect;
  };

  int add(Object o) { return objects_.add(o); }
  Sheet &sheetOf(const Object &o);
  Object activeSheetObject() const;
  Reply rangeOf(const Object &sheet, const QList<Value> &args, const QString &member);
  Reply cellsOf(const Object &sheet, const QList<Value> &args, const QString &member,
                const CellRect &within);
  Reply invokeApplication(const QString &member, const QList<Value> &args);
  Reply invokeRange(const Object &o, const QString &member, const QList<Value> &args);
  void setValue(const Object &range, const Value &value);

  ObjectTable<Object> objects_;
  std::vector<Workbook> workbooks_;
  bool visible_ = false;
  int activeWorkbook_ = -1;
  int activeSheet_ = -1;
};

} // namespace automation
