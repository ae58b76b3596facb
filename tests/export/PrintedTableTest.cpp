// The archive's table laid out for paper, checked without an office program:
// the columns fit the page, every caption word and every short cell word
// stays whole, and what is left goes to the columns as the grid weighs them.
#include "export/PrintedTable.h"
#include "ExportTestData.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace printedtable;

namespace {

std::vector<int> gridWeights() {
  std::vector<int> weights;
  for (const ExportColumn &column : kExportColumns)
    weights.push_back(column.width);
  return weights;
}

// The narrowest a column may be to hold the word whole.
double holding(const QString &word) { return textWidth(word, kFontPoints) + 2 * kPadding; }

} // namespace

TEST(PrintedTable, TextIsMeasuredInArial) {
  EXPECT_DOUBLE_EQ(textWidth("Provincia", 10), 41.12);
  EXPECT_DOUBLE_EQ(textWidth("Città", 6), textWidth("Citta", 6));
  EXPECT_DOUBLE_EQ(textWidth("01/01/1980", 6), 6 * (8 * 0.556 + 2 * 0.278));
  EXPECT_GT(textWidth(QStringLiteral("日"), 6), textWidth("M", 6)); // unknown: never short
}

TEST(PrintedTable, TheArchivesColumnsFitTheirCaptionsAndStandAsTheGridWeighsThem) {
  std::vector<ColumnWords> columns(kExportColumnCount);
  for (int c = 0; c < kExportColumnCount; ++c)
    columns[c].mustKeep(QString::fromUtf8(kExportColumns[c].caption));
  const std::vector<int> widths = columnWidths(columns, gridWeights());
  ASSERT_EQ(widths.size(), 26u);

  int total = 0;
  for (int c = 0; c < 26; ++c) {
    total += widths[c];
    for (const QString &word :
         QString::fromUtf8(kExportColumns[c].caption).split(' ', Qt::SkipEmptyParts))
      EXPECT_GE(widths[c], holding(word)) << word.toStdString();
  }
  EXPECT_LE(total, kTextWidth);
  EXPECT_GE(total, kTextWidth - 26); // the page is used, but for rounding

  // Columns wider than their captions need share the rest by weight: points
  // per grid pixel agree but for the rounding to whole points.
  std::vector<double> ratios;
  for (int c = 0; c < 26; ++c)
    if (widths[c] > columns[c].least() + 1)
      ratios.push_back(double(widths[c]) / kExportColumns[c].width);
  ASSERT_GE(ratios.size(), 5u);
  const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
  EXPECT_LT(*high - *low, 1.0 / 50) << *low << " " << *high;
}

TEST(PrintedTable, ShortCellWordsStayWholeTheLongerGiveWayFirst) {
  TempFolder folder;
  const ExportGrid grid = gridOf(folder.path(), fullCards(30));
  std::vector<ColumnWords> columns(kExportColumnCount);
  for (int c = 0; c < kExportColumnCount; ++c) {
    columns[c].mustKeep(grid.cell(0, c));
    for (int r = 1; r < grid.rowCount(); ++r)
      columns[c].wouldKeep(grid.cell(r, c));
  }
  const std::vector<int> widths = columnWidths(columns, gridWeights());
  int total = 0;
  for (int w : widths)
    total += w;
  EXPECT_LE(total, kTextWidth);
  // Running numbers, dates, postal code and telephone numbers are whole; a
  // codice fiscale of sixteen letters does not fit beside them and may break.
  for (const auto &[column, word] : {std::pair{0, "30"},
                                     {4, "01/01/1980"},
                                     {7, "00100"},
                                     {10, "1234567"},
                                     {16, "01/01/2020"},
                                     {19, "Coniugata"}})
    EXPECT_GE(widths[column], holding(word)) << word;
  EXPECT_LT(widths[2], holding("RSSMRA80A41H501U"));
}

TEST(PrintedTable, CaptionsTooWideForThePageStillFitIt) {
  std::vector<ColumnWords> columns(26);
  for (ColumnWords &c : columns)
    c.mustKeep("Precipitevolissimevolmente");
  const std::vector<int> widths = columnWidths(columns, std::vector<int>(26, 100));
  int total = 0;
  for (int w : widths)
    total += w;
  EXPECT_LE(total, kTextWidth);
  EXPECT_EQ(widths.front(), widths.back());
}
