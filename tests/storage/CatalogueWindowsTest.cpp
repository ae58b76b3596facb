/*
 * Drives the catalogue windows through WindowsFixture: the creation window TfrmCrea, the archive
 * list TfrmAccedi and the handover to TfrmCandidati. Each test types or clicks, then checks the
 * messages recorded in dialogs, the files in folder and which windows are visible. dialogs.answer
 * queues the replies to the questions that follow, in order, and the deletion tests rely on that
 * order.
 */
#include "WindowsFixture.h"
#include "app/TfrmAvvio.h"
#include "candidates/TfrmCandidati.h"
#include "common/LineListView.h"
#include "common/PictureButton.h"
#include "storage/CatalogueMessages.h"
#include "storage/TfrmAccedi.h"
#include "storage/TfrmCrea.h"

#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

void click(PictureButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// Called only once a row is selected; selectedRow() is -1 when none is.
QString selectedLine(TfrmAccedi *w) { return w->lstClassi->line(w->lstClassi->selectedRow()); }

} // namespace

using CatalogueWindows = WindowsFixture;

TEST_F(CatalogueWindows, CreatingRefusesBadNamesAndCreatesAnEmptyArchive) {
  TfrmCrea *w = windows.frmCrea;
  w->showWorking();
  QTest::keyClicks(w->txtClasse, "a/b:*c");
  // The key filter drops '/', ':' and '*' as they are typed.
  EXPECT_EQ(w->txtClasse->text(), "abc"); // forbidden keys never arrive

  // A name of blanks only is refused as empty.
  w->txtClasse->setText("   ");
  click(w->imgApplica);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, kCreateRefusedTitle);
  EXPECT_EQ(dialogs.shown[0].text, kCreateEmptyName);

  folder.write("Bando 2024.gra", {});
  // The in-use check ignores case: "BANDO 2024" matches "Bando 2024.gra", and the window stays
  // open.
  w->txtClasse->setText("BANDO 2024");
  click(w->imgApplica);
  EXPECT_EQ(dialogs.shown.back().text, kCreateNameUsed);
  EXPECT_TRUE(w->isVisible());
  // Accented capitals are the same letters too.
  folder.write("Città di Forlì.gra", {});
  // Counting first proves that exactly one new message came from this click.
  const std::size_t shownBefore = dialogs.shown.size();
  w->txtClasse->setText("CITTÀ DI FORLÌ");
  click(w->imgApplica);
  ASSERT_EQ(dialogs.shown.size(), shownBefore + 1);
  EXPECT_EQ(dialogs.shown.back().text, kCreateNameUsed);
  // No second archive is made that differs only in case.
  EXPECT_FALSE(QFile::exists(folder.file("CITTÀ DI FORLÌ.gra")));

  // setText bypasses the key filter: " a/b " is trimmed and its '/' blanked, giving "a b.gra".
  // Success closes the window and shows frmAvvio again.
  w->txtClasse->setText(" a/b ");
  click(w->imgApplica);
  EXPECT_EQ(dialogs.shown.back().kind, TestDialogs::Shown::Information);
  EXPECT_EQ(dialogs.shown.back().text, kCreateDone);
  EXPECT_TRUE(QFile::exists(folder.file("a b.gra")));
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(windows.frmAvvio->isVisible());
}

TEST_F(CatalogueWindows, ListingFindingAndDeleting) {
  TfrmAccedi *w = windows.frmAccedi;
  w->showWorking();
  EXPECT_EQ(w->lblTotale->text(), "Sono stati creati 0 archivi.");
  // A search in an empty list is refused with a message.
  QTest::mouseClick(w->cmdTrova02, Qt::LeftButton);
  EXPECT_EQ(dialogs.shown.back().text,
            "Ricerca non applicabile: la lista non contiene nessuna voce.");
  w->hide();

  for (const char *name : {"Bando 2023.gra", "Vigili.gra", "bando 2024.gra"})
    folder.write(name, {});
  // Showing the window again re-reads the folder, which now holds three archives, with nothing
  // selected.
  w->showWorking();
  EXPECT_EQ(w->lblTotale->text(), "Sono stati creati 3 archivi.");
  EXPECT_TRUE(w->lstClassi->selectedRow() == -1);

  // The search ignores case. Each Return selects the next matching line after the current one.
  QTest::keyClicks(w->txtTrova, "BANDO");
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  EXPECT_EQ(selectedLine(w), "Bando 2023.gra");
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  EXPECT_EQ(selectedLine(w), "bando 2024.gra");

  // Answering no leaves both the file and the selection as they were.
  dialogs.answer(false);
  click(w->btnCancella);
  EXPECT_EQ(dialogs.shown.back().kind, TestDialogs::Shown::Question);
  EXPECT_TRUE(dialogs.shown.back().defaultNo); // Enter does not delete
  EXPECT_TRUE(QFile::exists(folder.file("bando 2024.gra")));
  EXPECT_EQ(selectedLine(w), "bando 2024.gra");

  dialogs.answer(true);
  dialogs.clear();
  click(w->btnCancella);
  EXPECT_EQ(dialogs.texts(), QStringList{kDeleteQuestion}); // to the trash: one question
  EXPECT_FALSE(QFile::exists(folder.file("bando 2024.gra")));
  EXPECT_EQ(w->lblTotale->text(), "Sono stati creati 2 archivi.");
  // After a deletion no row stays selected.
  EXPECT_TRUE(w->lstClassi->selectedRow() == -1);

  // An archive that cannot go to the trash (its name is not UTF-8, so Qt
  // cannot spell it) is deleted for good only after a second question.
  const QByteArray windowsName = QFile::encodeName(folder.path()) + "Citt\xe0.gra";
  ::close(::open(windowsName.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600));
  // The second question is answered no on the first pass, so the file stays, and yes on the
  // second, so it is removed.
  for (const bool forGood : {false, true}) {
    w->hide();
    w->showWorking();
    // The name made of Windows bytes is listed and found as "Città.gra".
    QTest::keyClicks(w->txtTrova, "citt");
    QTest::keyClick(w->txtTrova, Qt::Key_Return);
    ASSERT_EQ(selectedLine(w), "Città.gra");
    dialogs.clear();
    dialogs.answer(true);
    dialogs.answer(forGood);
    click(w->btnCancella);
    EXPECT_EQ(dialogs.texts(), (QStringList{kDeleteQuestion, kNoTrashQuestion}));
    EXPECT_TRUE(dialogs.shown.back().defaultNo);
    // The file is checked by its raw bytes, the only name that reaches it.
    EXPECT_EQ(::access(windowsName.constData(), F_OK) == 0, !forGood);
    // Clears the search so the next pass starts from the top.
    w->txtTrova->clear();
  }

  dialogs.clear();
  // With nothing selected, both opening and deleting warn instead of acting.
  click(w->btnArchivio);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Attenzione: nessun concorso selezionato");
  click(w->btnCancella);
  EXPECT_EQ(dialogs.shown.back().title, "Nessun concorso selezionato");
}

TEST_F(CatalogueWindows, OpeningHandsThePathAndNameToTheCardWindow) {
  folder.write("Bando 2024.gra", {});
  TfrmAccedi *w = windows.frmAccedi;
  w->showWorking();
  w->lstClassi->selectRow(0);
  click(w->btnArchivio);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(windows.frmCandidati->isVisible());
  // The card window gets the full path in lblFile and the name without ".gra" in panConcorso.
  EXPECT_EQ(windows.frmCandidati->lblFile->text(), folder.file("Bando 2024.gra"));
  EXPECT_EQ(windows.frmCandidati->panConcorso->text(), "Bando 2024");

  w->showWorking();
  // Annulla goes back to the start window.
  click(w->btnAnnulla);
  EXPECT_TRUE(windows.frmAvvio->isVisible());
}

TEST_F(CatalogueWindows, TheLongestNameCanBeScrolledIntoView) {
  const QString name = QString(240, u'W') + ".gra";
  folder.write(name, {});
  TfrmAccedi *w = windows.frmAccedi;
  w->showWorking();
  QCoreApplication::processEvents(); // the list lays its lines out later
  // The widest text the list can show is the scroll bar's maximum plus the visible width; the
  // 244-character name must fit within it.
  const int reach =
      w->lstClassi->horizontalScrollBar()->maximum() + w->lstClassi->viewport()->width();
  EXPECT_GE(reach, QFontMetrics(w->lstClassi->font()).horizontalAdvance(name));
}
