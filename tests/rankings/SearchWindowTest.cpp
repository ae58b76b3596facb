/*
 * Exercises the candidate search window on one archive of four records, two of which, ROSSI MARIO
 * in ROMA, differ only by email. Finding switches the window from the criteria group to the result
 * list and enables Back and Print, and Back returns to the criteria while keeping them. A double
 * click on a result closes the window and loads the matching card into the card window. The card
 * window's search button opens this window modally on the card window's own archive. The fixture
 * shows the window already pointed at the archive.
 */
#include "RankingFixtures.h"
#include "TestPrinterChooser.h"
#include "WindowTestHelpers.h"
#include "WindowsFixture.h"
#include "app/TfrmAvvio.h"
#include "candidates/TfrmCandidati.h"
#include "rankings/TfrmCercaCandidati.h"
#include "rankings/TfrmGraduatoria_ABC.h"
#include "rankings/TfrmGraduatoria_WIN.h"
#include "rankings/TfrmSelezione.h"
#include "storage/ArchiveFile.h"

#include <QImageReader>
#include <QTimer>
#include <tuple>

namespace {

// Records 1 and 4 give identical result lines, and Bianchi Rosa in Roma checks that the criteria
// ignore case.
class SearchWindow : public WindowsFixture {
protected:
  SearchWindow() {
    folder.write("Concorso.gra",
                 recordBytes({{Candidato, "ROSSI MARIO"}, {Citta, "ROMA"}, {Email, "primo"}}) +
                     recordBytes({{Candidato, "ROSSI LUCA"}, {Citta, "MILANO"}}) +
                     recordBytes({{Candidato, "Bianchi Rosa"}, {Citta, "Roma"}}) +
                     recordBytes({{Candidato, "ROSSI MARIO"}, {Citta, "ROMA"}, {Email, "quarto"}}));
    w->lblFile->setText(folder.file("Concorso.gra"));
    w->lblMemory->setText("candidati");
    w->show();
  }
  // Initialised before the constructor body runs, so the constructor can already set the window's
  // labels.
  TfrmCercaCandidati *w = windows.frmCercaCandidati;
  TestPrinterChooser printer{folder.path()};
};

} // namespace

TEST_F(SearchWindow, SearchShowsResultsAndBackKeepsTheCriteria) {
  EXPECT_EQ(w->windowTitle(), " Ricerca candidati in archivio");
  EXPECT_TRUE(w->grpCriteri->isVisible());
  EXPECT_FALSE(w->grpElenco->isVisible());
  EXPECT_FALSE(w->cmdIndietro->isEnabled());
  EXPECT_FALSE(w->cmdStampa->isEnabled());

  // Enter walks the criteria in order and wraps to the first.
  w->txtCandidato->setFocus();
  // Enter in a criterion moves focus to the next one instead of searching.
  QTest::keyClicks(w->txtCandidato, "ross");
  QTest::keyClick(w->txtCandidato, Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->txtCitta);
  QTest::keyClicks(w->txtCitta, "roma");
  w->txtEsito->setFocus();
  // Enter in the last criterion wraps to the first, and the window stays open.
  QTest::keyClick(w->txtEsito, Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->txtCandidato);
  EXPECT_TRUE(w->isVisible());

  QTest::mouseClick(w->cmdTrova, Qt::LeftButton);
  // "ross" and "roma" match only the two ROSSI MARIO in ROMA: ROSSI LUCA fails the city, and
  // Bianchi Rosa fails the name.
  EXPECT_EQ(w->lblConta->text(), "2");
  EXPECT_FALSE(w->grpCriteri->isVisible());
  EXPECT_TRUE(w->grpElenco->isVisible());
  EXPECT_FALSE(w->cmdTrova->isEnabled());
  EXPECT_TRUE(w->cmdIndietro->isEnabled());
  EXPECT_TRUE(w->cmdStampa->isEnabled());
  ASSERT_EQ(w->lstRecords->count(), 2);
  EXPECT_TRUE(w->lstRecords->line(0).startsWith("ROSSI MARIO"));

  QTest::mouseClick(w->cmdIndietro, Qt::LeftButton);
  EXPECT_TRUE(w->grpCriteri->isVisible());
  // Back empties the results and the count but keeps the typed criteria.
  EXPECT_EQ(w->lstRecords->count(), 0);
  EXPECT_EQ(w->lblConta->text(), "0");
  EXPECT_EQ(w->txtCandidato->text(), "ross");
  EXPECT_EQ(w->txtCitta->text(), "roma");
  EXPECT_TRUE(w->cmdTrova->isEnabled());
  EXPECT_FALSE(w->cmdStampa->isEnabled());
}

TEST_F(SearchWindow, FindInResultsAndLoadTheCardOfTheLineClicked) {
  QTest::mouseClick(w->cmdTrova, Qt::LeftButton); // no criteria: every record
  ASSERT_EQ(w->lstRecords->count(), 4);
  QTest::keyClicks(w->txtTrova, "rossi");
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  // The list reads Bianchi Rosa, ROSSI LUCA, then the two ROSSI MARIO, so "rossi" first hits row 1
  // and find-next moves to row 2.
  EXPECT_EQ(w->lstRecords->selectedRow(), 1);
  QTest::mouseClick(w->cmdTrova02, Qt::LeftButton);
  EXPECT_EQ(w->lstRecords->selectedRow(), 2);
  EXPECT_TRUE(w->lstRecords->line(2).startsWith("ROSSI MARIO"));

  doubleClickLine(w->lstRecords, 2);
  EXPECT_FALSE(w->isVisible());
  TfrmCandidati *card = windows.frmCandidati;
  // Row 2 is the first ROSSI MARIO in file order, which is card 1 with email "primo".
  EXPECT_EQ(card->lblPosizione->text(), "1");
  EXPECT_EQ(card->txtCandidato->text(), "ROSSI MARIO");
  EXPECT_EQ(card->txtEmail->text(), "primo");

  // Closing emptied the criteria and the list but left Stampa enabled.
  w->show();
  EXPECT_TRUE(w->grpCriteri->isVisible());
  EXPECT_TRUE(w->txtTrova->text().isEmpty());
  // Print stays enabled over an empty list, and clicking it only reports that there is nothing to
  // print.
  EXPECT_TRUE(w->cmdStampa->isEnabled());
  EXPECT_FALSE(w->cmdIndietro->isEnabled());
  QTest::mouseClick(w->cmdStampa, Qt::LeftButton);
  EXPECT_EQ(
      dialogs.texts(),
      QStringList{"Operazione di stampa non applicabile: la lista non contiene nessuna voce."});
}

// Two candidates whose result lines read the same: each line opens its own
// card, in file order, never the later card for both.
TEST_F(SearchWindow, EachOfTwoIdenticalLinesOpensItsOwnCard) {
  for (const auto &[row, number, email] : {std::tuple{2, "1", "primo"}, {3, "4", "quarto"}}) {
    w->show();
    QTest::mouseClick(w->cmdTrova, Qt::LeftButton);
    // Result lines carry no email, so rows 2 and 3 cannot be told apart on screen.
    ASSERT_EQ(w->lstRecords->line(2), w->lstRecords->line(3));
    doubleClickLine(w->lstRecords, row);
    // Row 2 loads card 1 and row 3 loads card 4: a row's place among equal lines follows their
    // file order.
    EXPECT_EQ(windows.frmCandidati->lblPosizione->text(), number);
    EXPECT_EQ(windows.frmCandidati->txtEmail->text(), email);
  }
}

TEST_F(SearchWindow, DoubleClickWithoutSelectionClosesAndLoadsNothing) {
  // Cleared first, so any card that got loaded would show up here.
  windows.frmCandidati->lblPosizione->setText("");
  QTest::mouseClick(w->cmdTrova, Qt::LeftButton);
  // The point lies below every line, so no row is hit.
  doubleClickAt(w->lstRecords, {5, 300});
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(windows.frmCandidati->lblPosizione->text(), "");
}

TEST_F(SearchWindow, PrintsTheListUnderTheCompetitionName) {
  w->lblConcorso->setText(" Concorso ");
  w->txtCitta->setText("roma");
  QTest::mouseClick(w->cmdTrova, Qt::LeftButton);
  dialogs.answer(true);
  QTest::mouseClick(w->cmdStampa, Qt::LeftButton);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Si vuole stampare il presente elenco?");
  ASSERT_EQ(printer.printed.size(), 1);
  const QString text = pdfText(printer.printed[0]);
  // The heading joins "Candidati" with the trimmed competition name.
  EXPECT_TRUE(text.contains("Candidati Concorso"));
  // "roma" matches both ROMA and Roma, and the printed list keeps the order shown on screen.
  EXPECT_LT(text.indexOf("Bianchi Rosa"), text.indexOf("ROSSI MARIO"));
  EXPECT_FALSE(text.contains("ROSSI LUCA"));
}

TEST_F(SearchWindow, AnArchiveItCannotOpenIsReported) {
  w->lblFile->setText(folder.file("assente/Concorso.gra"));
  QTest::mouseClick(w->cmdTrova, Qt::LeftButton);
  // The archive's folder is missing, so the archive can be neither opened nor created, and the
  // window stays on its criteria.
  EXPECT_EQ(dialogs.texts(), QStringList{kArchiveAccessMessage});
  EXPECT_TRUE(w->grpCriteri->isVisible());
  EXPECT_TRUE(w->cmdTrova->isEnabled());
}

TEST_F(SearchWindow, CardWindowSearchButtonOpensItModallyOnTheCardsArchive) {
  w->hide();
  // Cleared so that the check below proves the card window sets it.
  w->lblMemory->clear();
  windows.frmCandidati->lblFile->setText(folder.file("Altro.gra"));
  windows.frmCandidati->panConcorso->setText("Altro");
  QString fileSeen, nameSeen, memorySeen;
  bool modal = false;
  // The modal window holds the click below inside its own event loop, so the checks run from a
  // timer that fires inside that loop and then close the window, which lets the click return.
  QTimer::singleShot(0, w, [&] {
    fileSeen = w->lblFile->text();
    nameSeen = w->lblConcorso->text();
    memorySeen = w->lblMemory->text();
    modal = QApplication::activeModalWidget() == w;
    w->close();
  });
  click(windows.frmCandidati->cmdRicerca);
  EXPECT_TRUE(modal);
  // The card window hands over its archive path and its competition name.
  EXPECT_EQ(fileSeen, folder.file("Altro.gra"));
  EXPECT_EQ(nameSeen, "Altro");
  EXPECT_EQ(memorySeen, "candidati");
  EXPECT_FALSE(w->isVisible());
}

TEST(SearchPictures, DecodeAsJpeg) {
  // Both resources must hold real JPEG data, and loadPicture must give a 140-pixel-wide image from
  // each.
  for (const char *picture : {":/pictures/ricerca_logo.jpg", ":/pictures/ricerca_decoro.jpg"}) {
    QImageReader reader{QString::fromLatin1(picture)};
    EXPECT_EQ(reader.format(), "jpeg") << picture;
    const QImage image = TfrmCercaCandidati::loadPicture(QString::fromLatin1(picture));
    EXPECT_FALSE(image.isNull()) << picture;
    EXPECT_EQ(image.width(), 140);
  }
}
