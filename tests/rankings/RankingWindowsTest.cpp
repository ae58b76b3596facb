/*
 * Drives the competition chooser and the two ranking windows through the shared window set of
 * WindowsFixture, writing small archives into the fixture's folder and reading back list lines,
 * dialogs and printed PDFs. The chooser lists the .gra files, counts them and finds lines by text.
 * Picking a line and pressing a button hides the chooser and shows the alphabetical or the score
 * ranking, whose exit leads back to the start screen. Printing goes through TestPrinterChooser, so
 * each copy lands as a PDF that pdfText turns back into text. A dialog answer must be set with
 * dialogs.answer before the click that asks the question.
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

#include <QFile>

namespace {

// Title shared by the warnings that both ranking buttons raise when no line of the chooser is
// picked.
const QString kNoSelectionTitle = "Attenzione: nessun concorso selezionato";

class RankingWindows : public WindowsFixture {
protected:
  // Four records in file order: BIANCHI and VERDI tie at 10 so the tests can see how ties are
  // placed, and ZANI's 12,5 checks a score with a decimal comma.
  void writeCompetition(const QString &fileName) {
    folder.write(
        fileName,
        recordBytes({{Candidato, "BIANCHI"}, {Totale, "10"}, {Punteggio, "000010,000"}}) +
            recordBytes({{Candidato, "VERDI"}, {Totale, "10"}, {Punteggio, "000010,000"}}) +
            recordBytes({{Candidato, "ALFIERI"}, {Totale, "9"}, {Punteggio, "000009,000"}}) +
            recordBytes({{Candidato, "ZANI"}, {Totale, "12,5"}, {Punteggio, "000012,500"}}));
  }
  // Takes a 30-character slice from each line at the given column and trims it, so a name column
  // compares without its padding; a line shorter than the column gives an empty name.
  QStringList shownNames(LineListView *list, int column) {
    QStringList names;
    for (const QString &line : list->lines())
      names << line.mid(column, 30).trimmed();
    return names;
  }
  // Installed as the printer chooser for the fixture's whole lifetime, with its PDF files written
  // into the test folder.
  TestPrinterChooser printer{folder.path()};
};

} // namespace

TEST_F(RankingWindows, ChoiceListsCountsAndFinds) {
  TfrmSelezione *w = windows.frmSelezione;
  w->showWorking();
  EXPECT_EQ(w->windowTitle(), "  - Visualizza graduatoria concorsuale");
  // With no .gra files the count reads zero, and find-next has nothing to search, which a dialog
  // reports.
  EXPECT_EQ(w->lblTotale->text(), "Ci sono 0 graduatorie.");
  QTest::mouseClick(w->cmdTrova02, Qt::LeftButton);
  EXPECT_EQ(dialogs.texts(),
            QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
  w->hide();

  for (const char *name : {"Rossi 2024.gra", "Bando.gra", "ROSSI 2023.gra"})
    folder.write(name, {});
  w->showWorking();
  // The files are listed by name, not in the order they were written.
  EXPECT_EQ(w->lstClassi->lines(), (QStringList{"Bando.gra", "ROSSI 2023.gra", "Rossi 2024.gra"}));
  EXPECT_EQ(w->lblTotale->text(), "Ci sono 3 graduatorie.");
  EXPECT_EQ(w->lblMemory->text(), "avvio");

  QTest::keyClicks(w->txtTrova, "rossi");
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  // Matching ignores case, so "rossi" first hits ROSSI 2023 at row 1, skipping Bando.gra.
  EXPECT_EQ(w->lstClassi->selectedRow(), 1);
  QTest::mouseClick(w->cmdTrova02, Qt::LeftButton);
  EXPECT_EQ(w->lstClassi->selectedRow(), 2);
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  // The same text again carries on after the selection and wraps: from row 2 the next match is row
  // 1.
  EXPECT_EQ(w->lstClassi->selectedRow(), 1);
  // A new text starts again from the top, even if the selected line matches.
  w->txtTrova->setText("2");
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  EXPECT_EQ(w->lstClassi->selectedRow(), 1);
  w->txtTrova->setText("ROSSI 2024");
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  EXPECT_EQ(w->lstClassi->selectedRow(), 2);

  // The last search text outlives the window: the same text again goes on
  // past the first line instead of starting with it.
  w->txtTrova->setText("gra");
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  // "gra" matches every line, and being a new text it searches from the top, so row 0.
  EXPECT_EQ(w->lstClassi->selectedRow(), 0);
  w->close();
  EXPECT_TRUE(windows.frmAvvio->isVisible());
  EXPECT_FALSE(w->isVisible());
  w->showWorking();
  // Reopening clears the selection and the search box, but the next steps show that the last text
  // is still remembered.
  EXPECT_EQ(w->lstClassi->selectedRow(), -1);
  EXPECT_TRUE(w->txtTrova->text().isEmpty());
  QTest::keyClicks(w->txtTrova, "GRA");
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  // "GRA" counts as the text searched before despite the case, so the search goes on past row 0
  // and lands on row 1.
  EXPECT_EQ(w->lstClassi->selectedRow(), 1);
}

TEST_F(RankingWindows, RankingNeedsASelectedCompetition) {
  writeCompetition("Concorso.gra");
  TfrmSelezione *w = windows.frmSelezione;
  w->showWorking();
  // Both buttons, with no line picked, raise the same warning and leave the chooser open.
  for (PictureButton *b : {w->btnWin, w->btnAbc}) {
    dialogs.clear();
    click(b);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Warning);
    EXPECT_EQ(dialogs.shown[0].title, kNoSelectionTitle);
    EXPECT_EQ(dialogs.shown[0].text,
              "Fare clic sul nome del concorso di interesse prima di premere questo "
              "pulsante.\r\n\r\nSe l'elenco non contiene il nome del concorso desiderato è "
              "necessario crearlo utilizzando la funzione Nuovo concorso.");
    EXPECT_TRUE(w->isVisible());
  }
  // A double click away from any line does nothing.
  doubleClickAt(w->lstClassi, {5, 300});
  EXPECT_TRUE(w->isVisible());
}

TEST_F(RankingWindows, AlphabeticalRankingOpensAndReturnsToTheStartScreen) {
  writeCompetition("Concorso.gra");
  TfrmSelezione *w = windows.frmSelezione;
  w->showWorking();
  // The click picks the line; only then does the button open a ranking.
  clickLine(w->lstClassi, 0);
  click(w->btnAbc);

  TfrmGraduatoria_ABC *abc = windows.frmGraduatoria_ABC;
  EXPECT_FALSE(w->isVisible());
  ASSERT_TRUE(abc->isVisible());
  EXPECT_EQ(abc->windowTitle(), "  - Graduatoria concorsuale ordinata alfabeticamente");
  EXPECT_EQ(abc->panConcorso->text(), "Graduatoria Concorso");
  EXPECT_EQ(abc->lblFile->text(), folder.file("Concorso.gra"));
  // Alphabetical order puts ALFIERI first and ZANI last whatever their scores.
  EXPECT_EQ(shownNames(abc->lstStudenti, 0), (QStringList{"ALFIERI", "BIANCHI", "VERDI", "ZANI"}));
  // The total column starts at character 132 and is 12 wide, so "12,5" is followed by eight
  // spaces.
  EXPECT_EQ(abc->lstStudenti->lines()[3].mid(132, 12), "12,5        ");

  click(abc->imgEsci);
  EXPECT_FALSE(abc->isVisible());
  EXPECT_TRUE(windows.frmAvvio->isVisible());
}

TEST_F(RankingWindows, RankingByScoreFromDoubleClickWinnersFirst) {
  writeCompetition("Concorso.gra");
  TfrmSelezione *w = windows.frmSelezione;
  w->showWorking();
  clickLine(w->lstClassi, 0);
  // A double click on the picked line opens the score ranking.
  doubleClickLine(w->lstClassi, 0);

  TfrmGraduatoria_WIN *win = windows.frmGraduatoria_WIN;
  ASSERT_TRUE(win->isVisible());
  EXPECT_EQ(win->windowTitle(), "  - Graduatoria concorsuale ordinata in base al punteggio");
  // Highest score comes first, and in the tie at 10 VERDI, written after BIANCHI, comes first.
  // Names start at column 14, after the ten-character score and four spaces.
  EXPECT_EQ(shownNames(win->lstVincitori, 14),
            (QStringList{"ZANI", "VERDI", "BIANCHI", "ALFIERI"}));
  EXPECT_TRUE(win->lstVincitori->lines()[0].startsWith("000012,500    ZANI"));
  // This window leaves its second list empty and hidden.
  EXPECT_EQ(win->lstStudenti->count(), 0);
  EXPECT_FALSE(win->lstStudenti->isVisible());

  // Every showing reads the archive again.
  win->close();
  EXPECT_TRUE(windows.frmAvvio->isVisible());
  QFile::remove(folder.file("Concorso.gra"));
  win->showWorking();
  EXPECT_EQ(win->lstVincitori->count(), 0);
  // Reading a missing archive creates it, so the window shows an empty list rather than an error.
  EXPECT_TRUE(QFile::exists(folder.file("Concorso.gra"))); // created empty
}

TEST_F(RankingWindows, RankingByScoreReportsAnArchiveItCannotRead) {
  TfrmGraduatoria_WIN *win = windows.frmGraduatoria_WIN;
  // A file inside a folder that does not exist can be neither opened nor created.
  win->lblFile->setText(folder.file("assente/Concorso.gra"));
  win->showWorking();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Error);

  TfrmGraduatoria_ABC *abc = windows.frmGraduatoria_ABC;
  abc->lblFile->setText(folder.file("assente/Concorso.gra"));
  abc->showWorking();
  // Still one dialog: the score window's error, and nothing from the alphabetical window.
  EXPECT_EQ(dialogs.shown.size(), 1u); // the alphabetical ranking stays silent
}

TEST_F(RankingWindows, PrintingAsksThenPrintsEachCopyAsItsOwnDocument) {
  TfrmGraduatoria_WIN *win = windows.frmGraduatoria_WIN;
  win->lblFile->setText(folder.file("Vuoto.gra"));
  win->panConcorso->setText("Graduatoria Vuoto");
  win->showWorking();
  // An empty list is refused before any question or printer choice is shown.
  click(win->imgStampa);
  EXPECT_EQ(
      dialogs.texts(),
      QStringList{"Operazione di stampa non applicabile: la lista non contiene nessuna voce."});
  EXPECT_EQ(printer.shown, 0);
  win->close();

  writeCompetition("Concorso.gra");
  win->lblFile->setText(folder.file("Concorso.gra"));
  win->panConcorso->setText("Graduatoria Concorso");
  win->showWorking();
  dialogs.clear();
  // With no answer set, the question gets No, and the printer chooser is never shown.
  click(win->imgStampa); // answered No
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Question);
  EXPECT_EQ(dialogs.shown[0].title, "Conferma operazione di stampa");
  EXPECT_EQ(dialogs.shown[0].text, "Si vuole stampare la presente graduatoria?");
  EXPECT_EQ(printer.shown, 0);

  // Cancelling the printer choice prints nothing, although the chooser was shown.
  printer.accept = false;
  dialogs.answer(true);
  click(win->imgStampa);
  EXPECT_EQ(printer.shown, 1);
  EXPECT_TRUE(printer.printed.isEmpty());

  printer.accept = true;
  // Two copies become two separate PDF files, each holding the whole ranking.
  printer.copies = 2;
  dialogs.answer(true);
  click(win->imgStampa);
  ASSERT_EQ(printer.printed.size(), 2);
  for (const QString &pdf : printer.printed) {
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Graduatoria Concorso"));
    // The score heading puts PUNTI before COGNOME E NOME, and ZANI is printed above ALFIERI.
    EXPECT_LT(text.indexOf("PUNTI"), text.indexOf("COGNOME E NOME")); // heading B
    EXPECT_LT(text.indexOf("ZANI"), text.indexOf("ALFIERI"));
    EXPECT_TRUE(text.contains("Stampa eseguita in data"));
  }
}

TEST_F(RankingWindows, AlphabeticalPrintUsesHeadingA) {
  writeCompetition("Concorso.gra");
  TfrmGraduatoria_ABC *abc = windows.frmGraduatoria_ABC;
  abc->lblFile->setText(folder.file("Concorso.gra"));
  abc->panConcorso->setText("  Graduatoria Concorso ");
  abc->showWorking();
  dialogs.answer(true);
  click(abc->imgStampa);
  ASSERT_EQ(printer.printed.size(), 1);
  const QString text = pdfText(printer.printed[0]);
  EXPECT_TRUE(text.contains("Graduatoria Concorso"));
  // Heading A puts the name column before PUNTI, with the names in alphabetical order.
  EXPECT_LT(text.indexOf("COGNOME E NOME"), text.indexOf("PUNTI"));
  EXPECT_LT(text.indexOf("ALFIERI"), text.indexOf("ZANI"));
}

TEST_F(RankingWindows, PrinterFailureReachesTheErrorReport) {
  writeCompetition("Concorso.gra");
  TfrmGraduatoria_ABC *abc = windows.frmGraduatoria_ABC;
  abc->lblFile->setText(folder.file("Concorso.gra"));
  abc->showWorking();
  // PDF output into a missing folder fails; the failure shows as a second dialog, an error after
  // the question, and the window stays open.
  printer.folder = folder.file("assente/");
  dialogs.answer(true);
  click(abc->imgStampa);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, TestDialogs::Shown::Error);
  EXPECT_TRUE(printer.printed.isEmpty());
  EXPECT_TRUE(abc->isVisible());
}
