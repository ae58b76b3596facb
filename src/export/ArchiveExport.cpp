#include "export/ArchiveExport.h"

#include "common/Progress.h"
#include "common/Text.h"
#include "export/ExportCursor.h"
#include "export/ExportMessages.h"

#include <optional>

using automation::AutoObject;

namespace {

class TrimmedGrid : public automation::TextTable {
public:
  explicit TrimmedGrid(const ExportGrid &grid) : grid_(grid) {}
  int rows() const override { return grid_.rowCount(); }
  int columns() const override { return grid_.columnCount(); }
  QString text(int row, int column) const override { return text::trim(grid_.cell(row, column)); }

private:
  const ExportGrid &grid_;
};

// Of the time the document export takes, the share (in thousandths) of
// filling the table cell by cell; writing the file takes the rest.
constexpr int kWordFillShare = 100;

} // namespace

std::shared_ptr<const automation::TextTable> trimmedGridTable(const ExportGrid &grid) {
  return std::make_shared<TrimmedGrid>(grid);
}

QString exportArchiveToExcel(automation::Backend &backend, const ExportGrid &grid) {
  ExportCursor hourglass;
  const int rows = grid.rowCount();
  const int columns = grid.columnCount();
  const auto cells = trimmedGridTable(grid);

  automation::Application excel(backend, QStringLiteral("Excel.Application"));
  excel->set(QStringLiteral("Visible"), false);
  excel->get(QStringLiteral("Workbooks")).call(QStringLiteral("Add"), {-4167});
  const AutoObject sheet =
      excel->get(QStringLiteral("Workbooks"), {1}).get(QStringLiteral("WorkSheets"), {1});
  sheet.set(QStringLiteral("Name"), QStringLiteral("Archivio candidati"));
  const QString lastCell = QChar(64 + columns) + QString::number(rows);
  sheet.get(QStringLiteral("Range"), {"A1", lastCell}).call(QStringLiteral("Select"));
  excel->get(QStringLiteral("Selection")).set(QStringLiteral("NumberFormat"), "@");
  sheet.get(QStringLiteral("Range"), {"A1", lastCell}).set(QStringLiteral("Value"), cells);

  try {
    for (int column = 2; column <= 26; ++column)
      excel->get(QStringLiteral("Application"))
          .get(QStringLiteral("Cells"), {1, column})
          .get(QStringLiteral("Font"))
          .set(QStringLiteral("Bold"), true);
    excel->get(QStringLiteral("Columns"), {"A:Z"})
        .get(QStringLiteral("EntireColumn"))
        .call(QStringLiteral("AutoFit"));
    excel->get(QStringLiteral("Cells"), {1, 1}).call(QStringLiteral("Select"));
    excel->set(QStringLiteral("Visible"), true);
    excel.release();
  } catch (const std::exception &) {
    return kExcelExportFailed;
  }
  return {};
}

QString exportArchiveToWord(automation::Backend &backend, const ExportGrid &grid) {
  ExportCursor hourglass;
  std::optional<automation::Application> word;
  try {
    word.emplace(backend, QStringLiteral("Word.Application"));
  } catch (const std::exception &) {
    return kWordCreateFailed;
  }
  const int rows = grid.rowCount();
  const int columns = grid.columnCount();
  (*word)->set(QStringLiteral("Visible"), true);
  const AutoObject document = (*word)->get(QStringLiteral("Documents")).get(QStringLiteral("Add"));
  const AutoObject tables = document.get(QStringLiteral("Tables"));
  const AutoObject where = (*word)->get(QStringLiteral("Selection")).get(QStringLiteral("Range"));
  const AutoObject table = tables.get(QStringLiteral("Add"), {where, rows, columns});
  {
    const ProgressPart filling(0, kWordFillShare);
    ProgressSteps steps(rows);
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= columns; ++c)
        table.get(QStringLiteral("Cell"), {r, c})
            .get(QStringLiteral("Range"))
            .set(QStringLiteral("Text"), grid.cell(r - 1, c - 1));
      steps.advance(r);
    }
  }
  const ProgressPart writing(kWordFillShare, ProgressPart::kWhole);
  word->release();
  return {};
}
