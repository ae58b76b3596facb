// The exports against a recording backend: every automation call, in order,
// with its arguments; and against a backend that fails at each call in turn.
#include "ExportTestData.h"
#include "TempFolder.h"
#include "common/Text.h"
#include "export/ArchiveExport.h"
#include "export/CardExport.h"
#include "export/ExportMessages.h"
#include "export/PrintedTable.h"
#include "export/RecordingBackend.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

using automation::AutomationError;
using automation::FailingBackend;
using automation::RecordingBackend;

namespace {

// The exact lines the recorder is expected to hold after an Excel export of a grid of rows rows,
// caption row included. Three candidates give rows 4, so the range ends at "Z4" and the assignment
// reads "[4 x 26]". The range line is listed twice: once before Select and once before the Value
// assignment.
QStringList excelCalls(int rows) {
  const QString sheet = QStringLiteral("Excel.Application.Workbooks(1).WorkSheets(1)");
  const QString range = sheet + QStringLiteral(".Range(\"A1\", \"Z%1\")").arg(rows);
  QStringList l{
      "CreateObject(\"Excel.Application\")",
      "Excel.Application.Visible = False",
      "Excel.Application.Workbooks",
      "Excel.Application.Workbooks.Add(-4167)",
      "Excel.Application.Workbooks(1)",
      sheet,
      sheet + ".Name = \"Archivio candidati\"",
      range,
      range + ".Select",
      "Excel.Application.Selection",
      "Excel.Application.Selection.NumberFormat = \"@\"",
      range,
      range + QStringLiteral(".Value = [%1 x 26]").arg(rows),
  };
  // Column 1 is skipped, so only the captions of columns 2 to 26 turn bold. Each one takes four
  // lines: the application, the cell, its Font and the Bold assignment. That makes 25 × 4 = 100
  // lines.
  for (int c = 2; c <= 26; ++c) {
    const QString cell = QStringLiteral("Excel.Application.Application.Cells(1, %1)").arg(c);
    l << "Excel.Application.Application" << cell << cell + ".Font" << cell + ".Font.Bold = True";
  }
  // Visible becomes True only here, after the fit and the selection of A1. The last line is always
  // the release.
  l << "Excel.Application.Columns(\"A:Z\")"
    << "Excel.Application.Columns(\"A:Z\").EntireColumn"
    << "Excel.Application.Columns(\"A:Z\").EntireColumn.AutoFit"
    << "Excel.Application.Cells(1, 1)"
    << "Excel.Application.Cells(1, 1).Select"
    << "Excel.Application.Visible = True"
    << "Release Excel.Application";
  return l;
}

// Doubles each double quote and wraps the whole text in quotes, as the recorder prints string
// arguments. For example, a"b becomes "a""b".
QString quoted(const QString &s) {
  QString q = s;
  q.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

// The column widths the layout gives the grid, as the export hands them on.
std::vector<int> paperWidths(const ExportGrid &grid) {
  // Every one of the 26 columns gets its caption through mustKeep and each data row through
  // wouldKeep, with its weight taken from kExportColumns. columnWidths then turns words and
  // weights into the widths the Word export is expected to set.
  std::vector<printedtable::ColumnWords> words(26);
  std::vector<int> weights;
  for (int c = 0; c < 26; ++c) {
    words[c].mustKeep(grid.cell(0, c));
    for (int r = 1; r < grid.rowCount(); ++r)
      words[c].wouldKeep(grid.cell(r, c));
    weights.push_back(kExportColumns[c].width);
  }
  return printedtable::columnWidths(words, weights);
}

// The lines expected from the Word export. It creates and shows the application, adds a document,
// and adds a table of rowCount × 26 at the selection range. Then come page setup, table font and
// padding, the repeated heading row, 26 column widths, the text of every cell and the release.
QStringList wordCalls(const ExportGrid &grid) {
  QStringList l{
      "CreateObject(\"Word.Application\")",
      "Word.Application.Visible = True",
      "Word.Application.Documents",
      "Word.Application.Documents.Add",
      "Word.Application.Documents.Add.Tables",
      "Word.Application.Selection",
      "Word.Application.Selection.Range",
      QStringLiteral("Word.Application.Documents.Add.Tables.Add(Word.Application.Selection.Range, "
                     "%1, 26)")
          .arg(grid.rowCount()),
  };
  // The Tables.Add expression serves as the prefix of every later table line, so each table
  // property appears as that whole call plus a member.
  const QString table = l.last();
  // Laid out for paper before it is filled.
  const QString page = QStringLiteral("Word.Application.Documents.Add.PageSetup");
  l << page << page + ".Orientation = 1";
  for (const char *margin : {"TopMargin", "BottomMargin", "LeftMargin", "RightMargin"})
    l << page + "." + margin + " = 36";
  l << table + ".Range" << table + ".Range.Font" << table + ".Range.Font.Name = \"Arial\""
    << table + ".Range.Font.Size = 6" << table + ".LeftPadding = 1" << table + ".RightPadding = 1"
    << table + ".Rows(1)" << table + ".Rows(1).HeadingFormat = True";
  for (int c = 1; c <= 26; ++c) {
    const QString column = table + QStringLiteral(".Columns(%1)").arg(c);
    // Word columns count from 1, so column c takes entry c - 1 of the computed widths.
    l << column << column + QStringLiteral(".Width = %1").arg(paperWidths(grid)[c - 1]);
  }
  for (int r = 1; r <= grid.rowCount(); ++r)
    for (int c = 1; c <= 26; ++c) {
      const QString cell = table + QStringLiteral(".Cell(%1, %2)").arg(r).arg(c);
      // Grid rows and columns count from 0 and Word cells from 1. Texts go out untrimmed, so a
      // caption keeps its leading blank.
      l << cell << cell + ".Range" << cell + ".Range.Text = " + quoted(grid.cell(r - 1, c - 1));
    }
  l << "Release Word.Application";
  return l;
}

// The cursor while an export runs, seen at every call.
struct CursorWatch {
  // Starts true and can only fall. After an export it tells whether every recorded call saw the
  // wait cursor set as the override cursor.
  bool alwaysHourglass = true;
  void operator()() {
    const QCursor *c = QGuiApplication::overrideCursor();
    if (!c || c->shape() != Qt::WaitCursor)
      alwaysHourglass = false;
  }
};

// Each test gets a fresh folder and a grid read from the three-candidate archive written there.
// That gives 4 rows: the captions and one row per candidate.
class ExportSequence : public ::testing::Test {
protected:
  TempFolder folder;
  ExportGrid grid = gridOf(folder.path(), threeCandidates());
};

TEST_F(ExportSequence, ExcelCallsAndTheTrimmedArray) {
  RecordingBackend rec;
  CursorWatch watch;
  // std::ref lets the backend call this very watch, so its flag can be read afterwards. Storing a
  // copy in the std::function would update only the copy.
  rec.onCall = std::ref(watch);
  // An empty message means success. The cursor check below shows that the export removes its
  // override once it ends.
  EXPECT_EQ(exportArchiveToExcel(rec, grid), QString());
  EXPECT_EQ(rec.lines(), excelCalls(4));
  EXPECT_TRUE(watch.alwaysHourglass);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // The array holds the grid trimmed: captions lose their leading blank.
  const auto &value = rec.calls[12].value;
  ASSERT_EQ(value.kind(), automation::Value::Kind::Table);
  const automation::TextTable &t = value.table();
  ASSERT_EQ(t.rows(), 4);
  ASSERT_EQ(t.columns(), 26);
  // Unlike the Word export, the array carries captions trimmed: cell (0, 2) has no leading blank.
  // Cell (0, 0) is empty.
  EXPECT_EQ(t.text(0, 0), "");
  EXPECT_EQ(t.text(0, 2), "Codice fiscale");
  EXPECT_EQ(t.text(1, 0), "1");
  EXPECT_EQ(t.text(1, 1), "ROSSI & <MARIO> \"detto\" 'il grande'");
  EXPECT_EQ(t.text(1, 7), "00100");
  EXPECT_EQ(t.text(1, 24), "12,5");
  EXPECT_EQ(t.text(3, 25), "Vincitore");
}

TEST_F(ExportSequence, WordCallsSendTheGridAsShown) {
  RecordingBackend rec;
  CursorWatch watch;
  rec.onCall = std::ref(watch);
  EXPECT_EQ(exportArchiveToWord(rec, grid), QString());
  EXPECT_EQ(rec.lines(), wordCalls(grid));
  EXPECT_TRUE(rec.lines().contains(
      "Word.Application.Documents.Add.Tables.Add(Word.Application.Selection.Range, 4, "
      "26).Cell(1, 3).Range.Text = \" Codice fiscale\""));
  EXPECT_TRUE(watch.alwaysHourglass);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Even an empty archive gives 2 grid rows, the captions and one blank row. The range therefore
// ends at Z2 and the array's data row is all empty texts.
TEST_F(ExportSequence, EmptyArchiveSendsTheCaptionsAndBlankRows) {
  ExportGrid empty = gridOf(folder.path(), {});
  ASSERT_EQ(empty.rowCount(), 2);
  RecordingBackend rec;
  EXPECT_EQ(exportArchiveToExcel(rec, empty), QString());
  EXPECT_EQ(rec.lines(), excelCalls(2));
  EXPECT_EQ(rec.calls[12].value.table().text(1, 1), "");
}

// Call k fails; returns what the export did with it.
struct FailedRun {
  // message is what the export returned. raised tells whether an AutomationError escaped instead.
  // lines is what the recorder saw.
  QString message;
  bool raised = false;
  QStringList lines;
};

// A FailingBackend wraps the recorder and fails at call k, counted from 1. lines is read from the
// inner recorder. As expectedAfterFailure assumes, it holds the calls before k and whatever the
// export sent after the failure, but not the failing call itself.
template <typename Export> FailedRun failAt(int k, Export run) {
  RecordingBackend rec;
  FailingBackend failing(rec, k);
  FailedRun out;
  try {
    out.message = run(failing);
  } catch (const AutomationError &) {
    out.raised = true;
  }
  out.lines = rec.lines();
  return out;
}

// After call k fails, nothing more is asked of the application except
// letting it go (unless creating it or letting it go was what failed).
QStringList expectedAfterFailure(const QStringList &all, int k, const QString &release) {
  // Keeps the k - 1 calls made before the failing one. A release follows only when 1 < k < size:
  // at k 1 the creation failed, and at the last call the release itself failed. For example, with
  // 10 expected calls and k 4, the result is the first three lines plus the release.
  QStringList l = all.mid(0, k - 1);
  if (k > 1 && k < all.size())
    l << release;
  return l;
}

// The split falls at call 13, the array assignment. A failure up to and including it lets
// AutomationError escape with no message. A later failure, during bold captions, fitting, showing
// or the release, is caught and reported as kExcelExportFailed.
TEST_F(ExportSequence, ExcelFailuresBeforeTheFinishingBlockReachTheGeneralReport) {
  const QStringList all = excelCalls(4);
  const int valueCall = 13; // Range(...).Value = array
  for (int k = 1; k <= all.size(); ++k) {
    SCOPED_TRACE(all[k - 1].toStdString());
    const FailedRun run =
        failAt(k, [&](automation::Backend &b) { return exportArchiveToExcel(b, grid); });
    if (k <= valueCall) {
      EXPECT_TRUE(run.raised);
      EXPECT_EQ(run.message, QString());
    } else {
      EXPECT_FALSE(run.raised);
      EXPECT_EQ(run.message, kExcelExportFailed);
    }
    EXPECT_EQ(run.lines, expectedAfterFailure(all, k, "Release Excel.Application"));
    // This is checked for every k, so every thrown or reported failure must still end the wait
    // cursor.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST_F(ExportSequence, WordStartFailureHasItsMessageLaterOnesReachTheGeneralReport) {
  const QStringList all = wordCalls(grid);
  for (int k = 1; k <= all.size(); ++k) {
    SCOPED_TRACE(all[k - 1].toStdString());
    const FailedRun run =
        failAt(k, [&](automation::Backend &b) { return exportArchiveToWord(b, grid); });
    // Only a failure at creation becomes kWordCreateFailed. A failure at any later call, the
    // release included, escapes as AutomationError with an empty message.
    EXPECT_EQ(run.raised, k > 1);
    EXPECT_EQ(run.message, k == 1 ? kWordCreateFailed : QString());
    EXPECT_EQ(run.lines, expectedAfterFailure(all, k, "Release Word.Application"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

// The card export.

FieldMap sampleCard() {
  FieldMap card;
  card[Candidato] = QStringLiteral("  ROSSI MARIO ");
  card[TipoDoc] = QStringLiteral("Carta d'identità");
  card[Cap] = QStringLiteral("00100");
  card[Titolo01] = QStringLiteral(" Laurea ");
  card[Punti01] = QStringLiteral("12,5");
  card[Punti02] = QStringLiteral("0");
  card[Totale] = QStringLiteral("12,5");
  return card;
}

// The lines expected from the card export. It writes a centred title, sets Arial 10 bold, starts a
// new justified paragraph and adds a 46 × 2 table at the selection range. Every selection property
// is reached again from ActiveWindow, so each assignment re-fetches both the window and the
// selection.
QStringList cardCalls(const FieldMap &card) {
  const QString aw = QStringLiteral("Word.Application.ActiveWindow");
  const QString sel = aw + ".Selection";
  const QString ws = QStringLiteral("Word.Application.Selection");
  QStringList l{
      "CreateObject(\"Word.Application\")",
      "Word.Application.Documents",
      "Word.Application.Documents.Add",
      aw,
      sel,
      sel + ".ParagraphFormat",
      sel + ".ParagraphFormat.Alignment = 1",
      aw,
      sel,
      sel + ".InsertAfter(\"SCHEDA CANDIDATO\")",
      aw,
      sel,
      sel + ".InsertParagraphAfter",
      aw,
      sel,
      sel + ".Font",
      sel + ".Font.Name = \"Arial\"",
      aw,
      sel,
      sel + ".Font",
      sel + ".Font.Size = 10",
      aw,
      sel,
      sel + ".Font",
      sel + ".Font.Bold = True",
      aw,
      sel,
      sel + ".EndOf",
      ws,
      ws + ".range",
      ws + ".range.Font",
      ws + ".range.Font.Name = \"Arial\"",
      ws + ".range.Font",
      ws + ".range.Font.Size = 10",
      ws,
      ws + ".TypeParagraph",
      aw,
      sel,
      sel + ".ParagraphFormat",
      sel + ".ParagraphFormat.Alignment = 3",
      ws,
      ws + ".range",
      ws,
      ws + ".range",
      ws + ".range.Tables",
      ws + ".range.Tables.Add(Word.Application.Selection.range, 46, 2)",
  };
  for (int r = 1; r <= 46; ++r) {
    const CardRowSource source = cardRowSource(r);
    for (int c = 1; c <= 2; ++c) {
      const QString cell = ws + QStringLiteral(".range.Tables.Item(1).Cell(%1, %2)").arg(r).arg(c);
      // Column 2 always takes the trimmed value field of the row. Column 1 takes a trimmed field
      // when labelField >= 0 and the fixed label otherwise. For example, row 27 shows Titolo01
      // "Laurea" on the left and Punti01 "12,5" on the right.
      QString text = c == 2                   ? text::trim(card[source.valueField])
                     : source.labelField >= 0 ? text::trim(card[source.labelField])
                                              : source.label;
      // Each cell is reached through the whole chain from the selection to the cell: 7 lines per
      // cell, so the 46 × 2 cells add 644 lines.
      l << ws << ws + ".range" << ws + ".range.Tables" << ws + ".range.Tables.Item(1)" << cell
        << cell + ".range" << cell + ".range.InsertAfter(" + quoted(text) + ")";
    }
  }
  // The document becomes visible only once the table is full, just before the release.
  l << "Word.Application.Visible = True"
    << "Release Word.Application";
  return l;
}

TEST(CardExportSequence, CallsLabelsAndValues) {
  const FieldMap card = sampleCard();
  RecordingBackend rec;
  CursorWatch watch;
  rec.onCall = std::ref(watch);
  // Every text is read from its control just before its cell is written.
  std::vector<std::pair<Field, std::size_t>> reads;
  const QString done = exportCardToWord(rec, [&](Field f) {
    // Stores each field the export asks for together with the number of calls recorded so far,
    // which is the index of the next call the export makes.
    reads.emplace_back(f, rec.calls.size());
    return card[f];
  });
  EXPECT_EQ(done, QString());
  const QStringList lines = rec.lines();
  EXPECT_EQ(lines, cardCalls(card));
  EXPECT_TRUE(watch.alwaysHourglass);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  const QString cell = QStringLiteral("Word.Application.Selection.range.Tables.Item(1).Cell(");
  EXPECT_TRUE(lines.contains(cell + "1, 2).range.InsertAfter(\"ROSSI MARIO\")"));
  EXPECT_TRUE(
      lines.contains(cell + "13, 1).range.InsertAfter(\"Tipo documento di riconoscimento:\")"));
  EXPECT_TRUE(lines.contains(cell + "27, 1).range.InsertAfter(\"Laurea\")"));
  EXPECT_TRUE(lines.contains(cell + "27, 2).range.InsertAfter(\"12,5\")"));
  EXPECT_TRUE(lines.contains(cell + "45, 1).range.InsertAfter(\"\")"));
  EXPECT_TRUE(lines.contains(cell + "46, 1).range.InsertAfter(\"Punteggio totale:\")"));
  EXPECT_TRUE(lines.contains(cell + "46, 2).range.InsertAfter(\"12,5\")"));

  // 26 values, 19 titles and their points, and the total: 65 reads, each
  // right before the InsertAfter of its own cell.
  ASSERT_EQ(reads.size(), 65u);
  for (const auto &[field, callsBefore] : reads) {
    SCOPED_TRACE(kFields[field].name);
    ASSERT_LT(callsBefore, rec.calls.size());
    // Since callsBefore is the index of the next call, it must be an InsertAfter. If all texts
    // were read up front, these indices would point at navigation lines instead.
    EXPECT_TRUE(lines[static_cast<int>(callsBefore)].contains(".InsertAfter("));
  }
}

// The card export catches a failure at every call, creation and release included, and returns
// kCardExportFailed. The release is still sent whenever creation succeeded and the release was not
// itself the failing call.
TEST(CardExportSequence, AnyFailureGivesTheOneMessage) {
  const FieldMap card = sampleCard();
  const QStringList all = cardCalls(card);
  for (int k = 1; k <= all.size(); ++k) {
    SCOPED_TRACE(all[k - 1].toStdString());
    const FailedRun run = failAt(k, [&](automation::Backend &b) {
      return exportCardToWord(b, [&](Field f) { return card[f]; });
    });
    EXPECT_FALSE(run.raised);
    EXPECT_EQ(run.message, kCardExportFailed);
    EXPECT_EQ(run.lines, expectedAfterFailure(all, k, "Release Word.Application"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

} // namespace
