#include "export/ArchiveExport.h"

#include "common/Progress.h"
#include "common/Text.h"
#include "export/ExportCursor.h"
#include "export/ExportMessages.h"
#include "export/PrintedTable.h"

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

// The words of each column: its caption's, never broken; its cells', kept
// whole where the page allows.
std::vector<printedtable::ColumnWords> columnWords(const ExportGrid &grid) {
  std::vector<printedtable::ColumnWords> words(grid.columnCount());
  for (int c = 0; c < grid.columnCount(); ++c) {
    words[c].mustKeep(grid.cell(0, c));
    for (int r = 1; r < grid.rowCount(); ++r)
      words[c].wouldKeep(grid.cell(r, c));
  }
  return words;
}

// Twenty-six columns do not fit an upright page: the document is laid out as
// a person would print it, on an A4 page on its side with narrow margins, in
// a small font, the columns as wide as the grid shows them in proportion
// (each wide enough for the words of its caption and, as far as the page
// allows, of its cells), and the caption row
// repeated at the top of every page.
void layOutForPaper(const AutoObject &document, const AutoObject &table, const ExportGrid &grid) {
  const AutoObject page = document.get(QStringLiteral("PageSetup"));
  page.set(QStringLiteral("Orientation"), 1);
  for (const char *margin : {"TopMargin", "BottomMargin", "LeftMargin", "RightMargin"})
    page.set(QLatin1String(margin), printedtable::kMargin);
  const AutoObject font = table.get(QStringLiteral("Range")).get(QStringLiteral("Font"));
  font.set(QStringLiteral("Name"), printedtable::kFont);
  font.set(QStringLiteral("Size"), printedtable::kFontPoints);
  table.set(QStringLiteral("LeftPadding"), printedtable::kPadding);
  table.set(QStringLiteral("RightPadding"), printedtable::kPadding);
  table.get(QStringLiteral("Rows"), {1}).set(QStringLiteral("HeadingFormat"), true);
  std::vector<int> weights;
  for (const ExportColumn &column : kExportColumns)
    weights.push_back(column.width);
  const std::vector<int> widths = printedtable::columnWidths(columnWords(grid), weights);
  for (int c = 1; c <= grid.columnCount(); ++c)
    table.get(QStringLiteral("Columns"), {c}).set(QStringLiteral("Width"), widths[c - 1]);
}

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
  layOutForPaper(document, table, grid);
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
