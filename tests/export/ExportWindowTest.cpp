// The export window and the card window's two export buttons, driven as a
// user would, with the automation replaced by a recording backend.
#include "ArchiveBytes.h"
#include "ExportTestData.h"
#include "WindowsFixture.h"
#include "candidates/TfrmCandidati.h"
#include "common/PictureButton.h"
#include "common/Text.h"
#include "export/ExportGridModel.h"
#include "export/ExportMessages.h"
#include "export/OfficeBackend.h"
#include "export/RecordingBackend.h"
#include "export/TfrmEsportaGra.h"

#include <QHeaderView>
#include <QTest>
#include <QTimer>

namespace {

// Points the windows at the recorder and writes the three-candidate archive. Both the card
// window's file label and the export window get the path with two leading blanks, as shown on
// screen. The destructor clears the backend so that no later test calls into this fixture's
// destroyed recorder.
class ExportWindow : public WindowsFixture {
protected:
  ExportWindow() {
    automation::setWindowBackend(&recording);
    folder.write("Prova.gra", threeCandidates());
    // The card window hands its archive over at a click on Excel; a test
    // that shows the export window by itself hands it over directly.
    windows.frmCandidati->lblFile->setText(QStringLiteral("  ") + folder.file("Prova.gra"));
    window().setArchivePath(QStringLiteral("  ") + folder.file("Prova.gra"));
  }
  ~ExportWindow() override { automation::setWindowBackend(nullptr); }

  TfrmEsportaGra &window() { return *windows.frmEsportaGra; }
  QColor colour(QLabel *label) { return label->palette().color(QPalette::WindowText); }
  void enter(QWidget *w) {
    // Local, scene and global positions are all the same point. The event is sent directly, so
    // hover handling runs without moving the real mouse.
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &e);
  }
  void move(QWidget *w) { QTest::mouseMove(w, QPoint(3, 3)); }

  automation::RecordingBackend recording;
};

// The model has 3 rows and 25 columns. Row numbers live in the vertical header, so row index 2
// shows "3". Showing the window again rereads the archive, which is why the rewritten one-record
// file yields one row.
TEST_F(ExportWindow, GridIsFilledFromTheCardsArchiveAtEveryShowing) {
  window().show();
  const QAbstractItemModel *model = window().grdRecords->model();
  ASSERT_EQ(model->rowCount(), 3);
  ASSERT_EQ(model->columnCount(), 25);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), " Cognome e nome candidato");
  EXPECT_EQ(model->headerData(2, Qt::Vertical).toString(), "3");
  EXPECT_EQ(model->index(1, 0).data().toString(), "BIANCHI ANNA");
  // Even rows pale yellow, odd rows pale blue.
  EXPECT_EQ(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(223, 235, 255));
  EXPECT_EQ(model->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(249, 255, 225));
  EXPECT_EQ(window().grdRecords->verticalHeader()->width(), 50);
  EXPECT_EQ(window().grdRecords->horizontalHeader()->sectionSize(0), 250);
  EXPECT_EQ(window().grdRecords->horizontalHeader()->sectionSize(5), 350);
  EXPECT_EQ(window().grdRecords->verticalHeader()->sectionSize(0), 24);
  EXPECT_EQ(window().grdRecords->editTriggers(), QAbstractItemView::NoEditTriggers);
  window().close();

  folder.write("Prova.gra", handRecord({{0, "NERI PIA"}}));
  window().show();
  ASSERT_EQ(model->rowCount(), 1);
  EXPECT_EQ(model->index(0, 0).data().toString(), "NERI PIA");
  window().close();
}

// Entering a label or its picture sets the status text and turns that label red while the other
// export label stays black. Moving over the controls group clears the text and the colour.
TEST_F(ExportWindow, HintsAndRedLabelsFollowTheMouse) {
  window().show();
  enter(window().lblWord);
  EXPECT_EQ(window().panInfo->text(), " Esporta l'archivio in un file di Microsoft Word.");
  EXPECT_EQ(colour(window().lblWord), QColor(Qt::red));
  EXPECT_EQ(colour(window().lblExcel), QColor(Qt::black));

  enter(window().imgExcel);
  EXPECT_EQ(window().panInfo->text(),
            " Esporta l'archivio in un foglio di lavoro di Microsoft Excel.");
  EXPECT_EQ(colour(window().lblExcel), QColor(Qt::red));
  EXPECT_EQ(colour(window().lblWord), QColor(Qt::black));

  enter(window().imgGuida);
  EXPECT_EQ(window().panInfo->text(), " Visualizza la guida in linea.");
  enter(window().lblEsci);
  EXPECT_EQ(window().panInfo->text(), " Esce dalla schermata di lavoro corrente.");
  EXPECT_EQ(colour(window().lblEsci), QColor(Qt::red));

  move(window().grpControlli);
  EXPECT_EQ(window().panInfo->text(), "");
  EXPECT_EQ(colour(window().lblEsci), QColor(Qt::black));

  // Over the grid: the selected cell's text, trimmed, after a blank.
  window().grdRecords->setCurrentIndex(window().grdRecords->model()->index(2, 0));
  move(window().grdRecords->viewport());
  EXPECT_EQ(window().panInfo->text(), " VERDI LUCA");
  window().close();
}

TEST_F(ExportWindow, LabelsAndPicturesExportTheGrid) {
  window().show();
  QTest::mouseClick(window().lblExcel, Qt::LeftButton);
  ASSERT_FALSE(recording.calls.empty());
  EXPECT_EQ(recording.lines().first(), "CreateObject(\"Excel.Application\")");
  EXPECT_TRUE(recording.lines().contains(
      "Excel.Application.Workbooks(1).WorkSheets(1).Range(\"A1\", \"Z4\")"));
  EXPECT_EQ(recording.lines().last(), "Release Excel.Application");

  recording.calls.clear();
  QTest::mouseClick(window().imgWord, Qt::LeftButton);
  ASSERT_FALSE(recording.calls.empty());
  EXPECT_EQ(recording.lines().first(), "CreateObject(\"Word.Application\")");
  // The table, its layout for paper (page, font, padding, heading row and
  // 26 column widths), 4 rows of 26 cells, the release.
  EXPECT_EQ(recording.lines().size(), 8 + 6 + 4 + 2 + 2 + 26 * 2 + 4 * 26 * 3 + 1);
  EXPECT_TRUE(dialogs.shown.empty());

  // A press outside the label that ends on it does nothing.
  recording.calls.clear();
  // A release that had no press on the label is no click, so nothing is exported.
  QTest::mouseRelease(window().lblWord, Qt::LeftButton);
  EXPECT_TRUE(recording.calls.empty());
  window().close();
}

TEST_F(ExportWindow, FailuresAreReportedWithTheirMessages) {
  window().show();
  // A failure while finishing the sheet: the Excel message.
  automation::FailingBackend lateFailure(recording, 20);
  automation::setWindowBackend(&lateFailure);
  QTest::mouseClick(window().lblExcel, Qt::LeftButton);
  EXPECT_EQ(dialogs.texts(), QStringList{kExcelExportFailed});

  // The spreadsheet cannot be started: the general error report.
  dialogs.clear();
  // When Excel fails at its first call, the AutomationError escapes the export. The window shows
  // it as an Error dialog instead of a fixed message.
  automation::FailingBackend noStart(recording, 1);
  automation::setWindowBackend(&noStart);
  QTest::mouseClick(window().lblExcel, Qt::LeftButton);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Error);

  // The word processor cannot be started: its own message.
  dialogs.clear();
  automation::FailingBackend noWord(recording, 1);
  automation::setWindowBackend(&noWord);
  QTest::mouseClick(window().lblWord, Qt::LeftButton);
  EXPECT_EQ(dialogs.texts(), QStringList{kWordCreateFailed});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  window().close();
}

TEST_F(ExportWindow, KeysExportToo) {
  window().show();
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  // Alt+E and Alt+W are sent to the grid of the active window and must reach the Excel and Word
  // exports.
  QTest::keyClick(window().grdRecords, Qt::Key_E, Qt::AltModifier);
  ASSERT_FALSE(recording.calls.empty());
  EXPECT_EQ(recording.lines().first(), "CreateObject(\"Excel.Application\")");
  recording.calls.clear();
  QTest::keyClick(window().grdRecords, Qt::Key_W, Qt::AltModifier);
  ASSERT_FALSE(recording.calls.empty());
  EXPECT_EQ(recording.lines().first(), "CreateObject(\"Word.Application\")");
  window().close();
}

TEST_F(ExportWindow, EsciCloses) {
  window().show();
  QTest::mouseClick(window().lblEsci, Qt::LeftButton);
  EXPECT_FALSE(window().isVisible());
}

// The card window's buttons.

TEST_F(ExportWindow, CardExcelButtonShowsTheExportWindowModally) {
  bool shownModal = false;
  // A zero timer fires inside the event loop the modal showing starts. It checks visibility and
  // modality there, then closes the window so that clicked() can return.
  QTimer::singleShot(0, [&] {
    shownModal = window().isVisible() && window().isModal();
    window().close();
  });
  windows.frmCandidati->cmdExcel->clicked();
  EXPECT_TRUE(shownModal);
  EXPECT_EQ(window().grdRecords->model()->rowCount(), 3);
}

TEST_F(ExportWindow, CardWordButtonRefusesACardWithoutName) {
  TfrmCandidati &card = *windows.frmCandidati;
  card.txtCandidato->setText(QStringLiteral("   "));
  // A name made only of blanks counts as missing. It produces one warning with its own caption and
  // text and no automation call at all.
  emit card.cmdWord->clicked();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Warning);
  EXPECT_EQ(dialogs.shown[0].title, kCardExportNoNameCaption);
  EXPECT_EQ(dialogs.shown[0].text, kCardExportNoName);
  EXPECT_TRUE(recording.calls.empty());
}

TEST_F(ExportWindow, CardWordButtonExportsTheControlsAsOnScreen) {
  TfrmCandidati &card = *windows.frmCandidati;
  // A new card, never saved.
  card.txtCandidato->setText(QStringLiteral(" ROSSI MARIO "));
  card.txtCap->setText(QStringLiteral("00100"));
  card.txtTitolo[0]->setText(QStringLiteral("Laurea"));
  emit card.cmdWord->clicked();
  EXPECT_TRUE(dialogs.shown.empty());
  const QStringList lines = recording.lines();
  const QString cell = QStringLiteral("Word.Application.Selection.range.Tables.Item(1).Cell(");
  EXPECT_TRUE(lines.contains(cell + "1, 2).range.InsertAfter(\"ROSSI MARIO\")"));
  EXPECT_TRUE(lines.contains(cell + "7, 2).range.InsertAfter(\"00100\")"));
  EXPECT_TRUE(lines.contains(cell + "27, 1).range.InsertAfter(\"Laurea\")"));
  // The total is whatever lblTotale shows, trimmed, so the test does not depend on how the window
  // computes it.
  EXPECT_TRUE(lines.contains(cell + "46, 2).range.InsertAfter(\"" +
                             text::trim(card.lblTotale->text()) + "\")"));
  EXPECT_EQ(lines.last(), "Release Word.Application");
}

} // namespace
