// The import window reached from the card window: the columns and their
// fields, the check, the import and the file of refused rows.
#include "ImportTestData.h"
#include "ModalWindow.h"
#include "TempFolder.h"
#include "TestDialogs.h"

#include "app/AppWindows.h"
#include "app/WindowWiring.h"
#include "candidates/TfrmCandidati.h"
#include "common/LineListView.h"
#include "common/PictureButton.h"
#include "import/TfrmImporta.h"
#include "storage/ArchiveFile.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a card window on an empty Bando.gra and an import window wired to it; the static
// file choosers are replaced by lambdas that return chosenFile and rejectsFile and count the
// choices.
class ImportWindow : public ::testing::Test {
protected:
  ImportWindow() {
    windows.frmCandidati = card = new TfrmCandidati;
    windows.frmImporta = w = new TfrmImporta;
    connectWindows(windows);
    folder.write("Bando.gra", {});
    card->open(folder.file("Bando.gra"), "Bando");
    // The card window must be active before clicks and key presses reach it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(card));
    TfrmImporta::chooseImportFile = [this](QWidget *) {
      ++choices;
      return chosenFile;
    };
    TfrmImporta::chooseRejectsFile = [this](QWidget *, const QString &) { return rejectsFile; };
  }
  // The choosers capture this, so they are set back to lambdas that return no file before the
  // fixture is gone; the shared AppWindows is emptied after the windows are deleted.
  ~ImportWindow() override {
    TfrmImporta::chooseImportFile = [](QWidget *) { return QString(); };
    TfrmImporta::chooseRejectsFile = [](QWidget *, const QString &) { return QString(); };
    delete windows.frmImporta;
    delete windows.frmCandidati;
    windows = AppWindows{};
  }

  // Presses the card window's Importa button, then acts in the import window.
  void importFrom(const QString &file, const std::function<void()> &act) {
    // act runs from whenModalShows while the import window is open modally; shown records that the
    // modal was the import window and not some other dialog.
    chosenFile = file;
    bool shown = false;
    whenModalShows([&](QWidget *modal) {
      shown = modal == w;
      if (shown)
        act();
    });
    QTest::mouseClick(card->cmdImporta, Qt::LeftButton);
    EXPECT_TRUE(shown);
  }
  QStringList titles() const {
    QStringList t;
    for (int c = 0; c < w->grdAnteprima->columnCount(); ++c)
      t << w->grdAnteprima->horizontalHeaderItem(c)->text();
    return t;
  }
  QStringList outcome() const {
    QStringList lines;
    for (int i = 0; i < w->lstEsito->count(); ++i)
      lines << w->lstEsito->item(i)->text();
    return lines;
  }
  int storedCards() const {
    return ArchiveFile::openForUse(folder.file("Bando.gra"), ArchiveFile::Access::Read).count();
  }

  TempFolder folder;
  TestDialogs dialogs;
  AppWindows &windows = appWindows();
  TfrmCandidati *card;
  TfrmImporta *w;
  QString chosenFile;
  QString rejectsFile;
  int choices = 0;
};

// Row 4 repeats row 2's codice fiscale and is refused; row 3's code fails its check character and
// only warns. Row numbers count the heading as row 1.
const QByteArray kList = "Cognome;Nome;CF;Punti\n"
                         "Rossi;Mario;RSSMRA80A01H501U;12,5\n"
                         "Bianchi;Laura;BNCLRA85M41F205X;7\n"
                         "Verdi;Giuseppe;RSSMRA80A01H501U;3\n";

TEST_F(ImportWindow, TheCardWindowHasItsButtonKeyAndHint) {
  EXPECT_TRUE(card->cmdImporta->isVisible());
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(card->cmdImporta, &enter);
  EXPECT_EQ(card->panInfo->text(), " Importa i candidati da un foglio di calcolo o da un file CSV.");
  chosenFile.clear(); // the file dialog cancelled: nothing opens
  QTest::keyClick(card, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(choices, 1);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(ImportWindow, ColumnsFieldsCheckAndImport) {
  folder.write("lista.csv", kList);
  importFrom(folder.file("lista.csv"), [&] {
    EXPECT_EQ(titles(), (QStringList{"Cognome", "Nome", "CF", "Punti"}));
    EXPECT_EQ(w->grdAnteprima->rowCount(), 4); // the fields, then three rows
    EXPECT_EQ(w->grdAnteprima->item(1, 0)->text(), "Rossi");
    EXPECT_EQ(w->fieldChoice(0)->currentText(), "Cognome");
    EXPECT_EQ(w->fieldChoice(2)->currentText(), "Codice fiscale");
    // Punti gets no field by itself, and importing waits for a check.
    EXPECT_EQ(w->fieldChoice(3)->currentText(), "(non importare)");
    EXPECT_FALSE(w->cmdImporta->isEnabled());

    w->fieldChoice(3)->setCurrentText("Punti, riga 1");
    QTest::mouseClick(w->cmdVerifica, Qt::LeftButton);
    EXPECT_EQ(outcome(), (QStringList{
                             "Riga 3: avviso: codice fiscale BNCLRA85M41F205X errato: il carattere "
                             "di controllo non corrisponde",
                             "Riga 4: scartata: codice fiscale RSSMRA80A01H501U già presente alla "
                             "riga 2 del file"}));
    // The warning does not stop row 3's card, so two cards are to be imported and only row 4 is
    // refused.
    EXPECT_EQ(w->lblRiepilogo->text(), "2 schede da importare, 1 righe scartate, 1 avvisi.");
    EXPECT_EQ(w->cmdImporta->text(), "&Importa 2 schede");
    // The check writes nothing to the archive.
    EXPECT_EQ(storedCards(), 0);

    QTest::mouseClick(w->cmdImporta, Qt::LeftButton);
    EXPECT_EQ(storedCards(), 2);
    EXPECT_FALSE(w->cmdImporta->isEnabled()); // not twice
    EXPECT_EQ(dialogs.texts().last(), "2 schede importate, 1 righe scartate, 1 avvisi.");
    // The card window lists them at once.
    EXPECT_EQ(card->lstStudenti->lines().size(), 2);
  });
  const ArchiveFile a = ArchiveFile::openForUse(folder.file("Bando.gra"), ArchiveFile::Access::Read);
  // Totale takes the 12,5 of the column given to Punti, riga 1.
  EXPECT_EQ(a.readAt(0).field(Candidato), "Rossi Mario");
  EXPECT_EQ(a.readAt(0).field(Totale), "12,5");
}

TEST_F(ImportWindow, WithoutHeadingsTheFirstRowIsDataAndTheNameMustBeChosen) {
  folder.write("senza.csv", "ROSSI MARIO;12\nBIANCHI LAURA;7\n");
  importFrom(folder.file("senza.csv"), [&] {
    // Without headings the titles become column letters, and the first file row is data numbered
    // 1, below the row of field choices.
    w->chkIntestazioni->setChecked(false);
    EXPECT_EQ(titles(), (QStringList{"A", "B"}));
    EXPECT_EQ(w->grdAnteprima->verticalHeaderItem(1)->text(), "1");
    EXPECT_EQ(w->grdAnteprima->item(1, 0)->text(), "ROSSI MARIO");
    // Check stays off until some column gives the name.
    EXPECT_FALSE(w->cmdVerifica->isEnabled());
    w->fieldChoice(0)->setCurrentText("Cognome e nome candidato");
    EXPECT_TRUE(w->cmdVerifica->isEnabled());
    QTest::mouseClick(w->cmdVerifica, Qt::LeftButton);
    EXPECT_EQ(w->cmdImporta->text(), "&Importa 2 schede");
    // A field given to another column leaves the first one.
    w->fieldChoice(1)->setCurrentText("Cognome e nome candidato");
    EXPECT_EQ(w->fieldChoice(0)->currentText(), "(non importare)");
    EXPECT_FALSE(w->cmdImporta->isEnabled()); // the check no longer holds
  });
}

// Field choices are remembered by the exact headings: the same four headings bring them back,
// while a file whose third heading differs gets the automatic mapping, with Punti not imported.
TEST_F(ImportWindow, TheMappingIsRememberedForTheSameHeadings) {
  folder.write("uno.csv", kList);
  importFrom(folder.file("uno.csv"), [&] {
    w->fieldChoice(3)->setCurrentText("Punti, riga 4");
    w->fieldChoice(2)->setCurrentText("(non importare)");
    QTest::mouseClick(w->cmdVerifica, Qt::LeftButton);
    QTest::mouseClick(w->cmdImporta, Qt::LeftButton);
  });
  folder.write("due.csv", "Cognome;Nome;CF;Punti\nNeri;Anna;;4\n");
  importFrom(folder.file("due.csv"), [&] {
    EXPECT_EQ(w->fieldChoice(3)->currentText(), "Punti, riga 4");
    EXPECT_EQ(w->fieldChoice(2)->currentText(), "(non importare)");
  });
  folder.write("altre.csv", "Cognome;Nome;Codice fiscale;Punti\nNeri;Anna;;4\n");
  importFrom(folder.file("altre.csv"), [&] {
    EXPECT_EQ(w->fieldChoice(2)->currentText(), "Codice fiscale");
    EXPECT_EQ(w->fieldChoice(3)->currentText(), "(non importare)");
  });
}

TEST_F(ImportWindow, RefusedRowsAreSavedWithTheirReason) {
  folder.write("lista.csv", kList);
  rejectsFile = folder.file("scarti.csv");
  importFrom(folder.file("lista.csv"), [&] {
    // Refused rows exist only after a check, so the button starts disabled.
    EXPECT_FALSE(w->cmdScarti->isEnabled());
    QTest::mouseClick(w->cmdVerifica, Qt::LeftButton);
    ASSERT_TRUE(w->cmdScarti->isEnabled());
    QTest::mouseClick(w->cmdScarti, Qt::LeftButton);
  });
  // The rejects file repeats the heading with a column for the reason, then each refused row with
  // its cells as read, separated by semicolons and ended by CR LF.
  EXPECT_EQ(folder.read("scarti.csv"),
            "\xEF\xBB\xBF"
            "Cognome;Nome;CF;Punti;Motivo dello scarto\r\n"
            "Verdi;Giuseppe;RSSMRA80A01H501U;3;codice fiscale RSSMRA80A01H501U già presente alla "
            "riga 2 del file\r\n");
  // Saving the refused rows imports nothing.
  EXPECT_EQ(storedCards(), 0);
}

TEST_F(ImportWindow, AFileThatCannotBeReadIsToldAndNothingOpens) {
  // A file that cannot be read is refused as soon as it is chosen: the import window never shows,
  // and a single message box reports it under the import's title.
  folder.write("rotto.xlsx", "PK\x03\x04 e basta");
  chosenFile = folder.file("rotto.xlsx");
  QTest::mouseClick(card->cmdImporta, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Importazione candidati");
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("Il file è danneggiato")) << dialogs.shown[0].text.toStdString();
}

TEST_F(ImportWindow, SheetsOfAWorkbookCanBeChosen) {
  importFrom(sampleFile("candidati.xlsx"), [&] {
    EXPECT_TRUE(w->cboFoglio->isVisible());
    EXPECT_EQ(w->cboFoglio->currentText(), "candidati");
    // The field row plus six applicants; column 3 holds the birth date as text.
    EXPECT_EQ(w->grdAnteprima->rowCount(), 7);
    EXPECT_EQ(w->grdAnteprima->item(1, 3)->text(), "01/01/1980");
  });
}

} // namespace
