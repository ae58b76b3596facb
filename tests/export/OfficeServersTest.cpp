// The office backend's own checks: cell references, and calls it refuses
// with an error instead of building a wrong document.
#include "export/ExcelServer.h"
#include "export/OfficeBackend.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace automation;

namespace {

// Each case gives a reference text, whether parseRangeReference must accept it, and the rectangle
// it must yield as top, left, bottom, right, with rows and columns counted from 1. For example,
// "aa10" is row 10, column 27, because AA follows Z (26). "Z5:A1" comes back with its corners put
// in order. "A:Z" spans all kSheetRows rows.
TEST(CellReferences, ParsedOrRefused) {
  struct Case {
    const char *text;
    bool valid;
    CellRect rect;
  };
  const Case cases[] = {
      {"A1", true, {1, 1, 1, 1}},
      {"Z4", true, {4, 26, 4, 26}},
      {"$B$2", true, {2, 2, 2, 2}},
      {"aa10", true, {10, 27, 10, 27}},
      {"A1:Z5", true, {1, 1, 5, 26}},
      {"Z5:A1", true, {1, 1, 5, 26}},
      {"A:Z", true, {1, 1, kSheetRows, 26}},
      {"XFD1048576", true, {kSheetRows, kSheetColumns, kSheetRows, kSheetColumns}},
      {"", false, {}},
      {"A", false, {}},
      {"1A", false, {}},
      {"A0", false, {}},
      {"XFE1", false, {}},
      {"A1048577", false, {}},
      {"A1:B2:C3", false, {}},
      {"Ä1", false, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const auto rect = parseRangeReference(QString::fromUtf8(c.text));
    // ASSERT rather than EXPECT, so that a case that is wrongly refused stops here before rect is
    // dereferenced below.
    ASSERT_EQ(rect.has_value(), c.valid);
    if (c.valid) {
      EXPECT_EQ(rect->top, c.rect.top);
      EXPECT_EQ(rect->left, c.rect.left);
      EXPECT_EQ(rect->bottom, c.rect.bottom);
      EXPECT_EQ(rect->right, c.rect.right);
    }
  }
}

// Each test gets a fresh temporary folder. out is declared before backend, so it already exists
// when backend takes a path inside it.
class Servers : public ::testing::Test {
protected:
  QTemporaryDir out;
  OfficeBackend backend{out.filePath("x")};
  // Wraps the handle that createObject returns for the ProgID in an AutoObject bound to this
  // backend; an unknown ProgID throws here.
  AutoObject start(const char *progId) {
    return AutoObject(backend, backend.createObject(QLatin1String(progId)));
  }
};

TEST_F(Servers, SpreadsheetRefusesWhatItCannotDo) {
  const AutoObject excel = start("Excel.Application");
  // Members are found whatever their case.
  excel.get("workbooks").call("ADD", {-4167});
  // After one Add there is exactly one workbook, so asking for workbook 2 below is refused.
  const AutoObject sheet = excel.get("Workbooks", {1}).get("Worksheets", {1});
  EXPECT_THROW(sheet.set("Name", "Archivio[1]"), AutomationError);
  EXPECT_THROW(sheet.set("Name", ""), AutomationError);
  EXPECT_THROW(excel.get("Workbooks", {2}), AutomationError);
  // Add accepts the argument used above but refuses 1.
  EXPECT_THROW(excel.get("Workbooks").call("Add", {1}), AutomationError);
  // A second corner that is not a cell reference makes Range fail.
  EXPECT_THROW(sheet.get("Range", {"A1", "Q"}), AutomationError);
  EXPECT_THROW(sheet.get("Range", {"A1", "B2"}).call("AutoFit"), AutomationError);
  EXPECT_THROW(excel.get("Quit"), AutomationError);

  // The table is 2 rows by 3 columns. A1:B2 is 2 by 2, so the shapes differ and the value is
  // refused, while A1:C2 matches and is taken.
  struct Table : TextTable {
    int rows() const override { return 2; }
    int columns() const override { return 3; }
    QString text(int, int) const override { return "x"; }
  };
  EXPECT_THROW(
      sheet.get("Range", {"A1", "B2"})
          .set("Value", Value(std::shared_ptr<const TextTable>(std::make_shared<Table>()))),
      AutomationError);
  EXPECT_NO_THROW(
      sheet.get("Range", {"A1", "C2"})
          .set("Value", Value(std::shared_ptr<const TextTable>(std::make_shared<Table>()))));
}

TEST_F(Servers, WordProcessorRefusesWhatItCannotDo) {
  const AutoObject word = start("Word.Application");
  EXPECT_THROW(word.get("Selection"), AutomationError); // no document yet
  const AutoObject document = word.get("Documents").get("Add");
  // The selection's range holds no table yet, so Item(1) is refused; once the table below exists,
  // the same call succeeds.
  EXPECT_THROW(word.get("Selection").get("range").get("Tables").get("Item", {1}), AutomationError);
  // A table of 3 rows and 2 columns at the selection. Cell(4,1) is past the last row and Cell(1,0)
  // is before column 1, which is the first.
  const AutoObject table =
      document.get("Tables").get("Add", {word.get("Selection").get("Range"), 3, 2});
  EXPECT_THROW(table.get("Cell", {4, 1}), AutomationError);
  EXPECT_THROW(table.get("Cell", {1, 0}), AutomationError);
  // A table of 64 columns is refused.
  EXPECT_THROW(document.get("Tables").get("Add", {word.get("Selection").get("Range"), 1, 64}),
               AutomationError);
  EXPECT_NO_THROW(word.get("Selection").get("range").get("Tables").get("Item", {1}));
  // Laying the table out for paper: what the page and the table take, and
  // what they refuse.
  const AutoObject page = document.get("PageSetup");
  EXPECT_NO_THROW(page.set("Orientation", 1));
  // Orientation 1 is accepted and 2 is refused.
  EXPECT_THROW(page.set("Orientation", 2), AutomationError);
  EXPECT_NO_THROW(page.set("LeftMargin", 36));
  EXPECT_THROW(page.set("LeftMargin", -1), AutomationError);
  // Gutter is refused even at 0, unlike LeftMargin, which takes any value that is not negative.
  EXPECT_THROW(page.set("Gutter", 0), AutomationError);
  EXPECT_NO_THROW(table.get("Range").get("Font").set("Size", 6));
  EXPECT_THROW(table.get("Range").set("Text", "x"), AutomationError); // a table takes no text
  EXPECT_NO_THROW(table.get("Columns", {2}).set("Width", 100));
  // The table has only 2 columns, so column 3 is refused, and so is a width of 0.
  EXPECT_THROW(table.get("Columns", {3}), AutomationError);
  EXPECT_THROW(table.get("Columns", {1}).set("Width", 0), AutomationError);
  EXPECT_NO_THROW(table.get("Rows", {1}).set("HeadingFormat", true));
  // Row 4 is past the table's 3 rows.
  EXPECT_THROW(table.get("Rows", {4}), AutomationError);
  EXPECT_THROW(start("Outlook.Application"), AutomationError);
}

} // namespace
