/*
 * Exercises the window that links a folder to a candidate card, the e-mail helpers, and the card's
 * own folder, e-mail and help buttons. TestShell answers the folder dialog with folderToChoose and
 * records prompts and opened paths, TestDialogs records message boxes, and whenModalShows runs a
 * callback once a modal window appears. Every check on a modal window therefore lives inside that
 * callback. Changes reach the card's labels through Applica e chiudi or Enter, not through
 * closing. The fixture wires the card into the shared AppWindows and resets it afterwards.
 */
#include "ModalWindow.h"
#include "TempFolder.h"
#include "TestDialogs.h"
#include "TestShell.h"
#include "app/AppWindows.h"
#include "app/HelpTopics.h"
#include "app/TfrmHelpForm.h"
#include "app/WindowWiring.h"
#include "candidates/CandidateEmail.h"
#include "candidates/TfrmCandidati.h"
#include "candidates/TfrmCartellaGra.h"
#include "common/PictureButton.h"
#include "storage/ArchiveFile.h"
#include "storage/CandidateRecord.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The card's two hidden labels, and the folder window opened over them.
struct Card {
  QWidget window;
  QLabel lblCartella{&window};
  QLabel lblCartellaDesc{&window};

  // Opens the folder window as the card's button does and hands it to act.
  void associate(const std::function<void(TfrmCartellaGra *)> &act) {
    // seen proves the callback ran, that is, that associateFolder really showed the window modally
    // before returning.
    bool seen = false;
    whenModalShows([&](QWidget *modal) {
      auto *w = qobject_cast<TfrmCartellaGra *>(modal);
      ASSERT_NE(w, nullptr) << "the folder window did not show modally";
      EXPECT_EQ(w->parentWidget(), &window);
      seen = true;
      act(w);
    });
    associateFolder(&window, &lblCartella, &lblCartellaDesc);
    EXPECT_TRUE(seen);
  }
};

void click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

} // namespace

// Besides the fixed size and texts, none of the three buttons takes Tab focus, and Apri starts
// disabled while the path is empty.
TEST(FolderWindow, FrameTextsAndKeyboard) {
  TfrmCartellaGra w;
  EXPECT_EQ(w.windowTitle(), " Associa cartella");
  EXPECT_EQ(w.size(), QSize(616, 254));
  EXPECT_EQ(w.lblInfo01->text(), "Selezionare la cartella da associare alla scheda corrente "
                                 "servendosi del pulsante Sfoglia.");
  EXPECT_EQ(w.lblInfo02->text(), "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva "
                                 "per salvare le modifiche.");
  EXPECT_EQ(w.lblInfo03->text(),
            QStringLiteral("Per aprire la cartella è sufficiente premere il pulsante Apri."));
  EXPECT_TRUE(w.txtFile01->isReadOnly());
  EXPECT_EQ(w.txtFile01->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(w.cmdSfoglia01->text(), "Sfoglia...");
  EXPECT_EQ(w.cmdApri01->text(), "Apri");
  EXPECT_EQ(w.cmdApplica->text(), "Applica e chiudi");
  EXPECT_FALSE(w.cmdApri01->isEnabled());
  for (QPushButton *b : {w.cmdSfoglia01, w.cmdApri01, w.cmdApplica})
    EXPECT_FALSE(b->focusPolicy() & Qt::TabFocus) << b->objectName().toStdString();
  EXPECT_TRUE(w.txtDesc01->font().bold());
}

TEST(FolderWindow, ChoosingCancellingClearingAndApplying) {
  TestShell shell;
  Card card;
  card.associate([&](TfrmCartellaGra *w) {
    EXPECT_TRUE(w->txtFile01->text().isEmpty());
    EXPECT_TRUE(w->txtDesc01->text().isEmpty());
    EXPECT_FALSE(w->cmdApri01->isEnabled());

    // The shell answers the browse dialog with this folder and records its prompt; choosing a
    // folder enables Apri.
    shell.folderToChoose = "/home/utente/Domande/Rossi Mario";
    click(w->cmdSfoglia01);
    EXPECT_EQ(shell.prompts, QStringList{"Selezionare una cartella:"});
    EXPECT_EQ(w->txtFile01->text(), "/home/utente/Domande/Rossi Mario");
    EXPECT_TRUE(w->cmdApri01->isEnabled());

    shell.folderToChoose.clear(); // the user cancels the dialog
    click(w->cmdSfoglia01);
    // A cancelled dialog keeps the previous path rather than clearing it.
    EXPECT_EQ(w->txtFile01->text(), "/home/utente/Domande/Rossi Mario");

    QTest::keyClicks(w->txtFile01, "xyz"); // typing does not reach the field
    EXPECT_EQ(w->txtFile01->text(), "/home/utente/Domande/Rossi Mario");
    // Backspace, unlike typing, clears the whole path rather than one character, and disables Apri
    // again.
    QTest::keyClick(w->txtFile01, Qt::Key_Backspace);
    EXPECT_TRUE(w->txtFile01->text().isEmpty());
    EXPECT_FALSE(w->cmdApri01->isEnabled());

    shell.folderToChoose = "/srv/concorsi/Bianchi";
    click(w->cmdSfoglia01);
    // Surrounding spaces and tabs are trimmed when applied, so the card receives "Domanda e
    // allegati".
    w->txtDesc01->setText("  Domanda e allegati \t");
    EXPECT_TRUE(card.lblCartella.text().isEmpty()) << "nothing reaches the card before applying";
    click(w->cmdApplica);
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_EQ(card.lblCartella.text(), "/srv/concorsi/Bianchi");
  EXPECT_EQ(card.lblCartellaDesc.text(), "Domanda e allegati");
  // Neither choosing nor applying opens the folder.
  EXPECT_TRUE(shell.opened.isEmpty());
}

TEST(FolderWindow, AnAssociatedFolderOpensWithApriEnabledAndOpensTheTrimmedPath) {
  TestShell shell;
  TestDialogs dialogs;
  TempFolder folder;
  const QString verdi = folder.file("Verdi");
  ASSERT_TRUE(QDir().mkpath(verdi));
  Card card;
  // The window trims spaces around the stored path and description when it fills its fields. Apri
  // opens that trimmed path without any message and leaves the window open.
  card.lblCartella.setText(" " + verdi + " ");
  card.lblCartellaDesc.setText(" Titoli ");
  card.associate([&](TfrmCartellaGra *w) {
    EXPECT_EQ(w->txtFile01->text(), verdi);
    EXPECT_EQ(w->txtDesc01->text(), "Titoli");
    EXPECT_TRUE(w->cmdApri01->isEnabled());
    click(w->cmdApri01);
    EXPECT_EQ(shell.opened, QStringList{verdi});
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(w->isVisible());
  });
}

TEST(FolderWindow, ClosingOtherwiseThanByApplyingChangesNothing) {
  TestShell shell;
  Card card;
  card.lblCartella.setText("/srv/vecchia");
  card.lblCartellaDesc.setText("Vecchia");
  // Both ways of closing are tried on the same card, each with a fresh window; the old labels
  // survive the cleared path and the new description.
  for (bool byEscape : {false, true}) {
    card.associate([&](TfrmCartellaGra *w) {
      QTest::keyClick(w->txtFile01, Qt::Key_Backspace);
      w->txtDesc01->setText("Nuova");
      if (byEscape)
        QTest::keyClick(w->txtDesc01, Qt::Key_Escape);
      else
        w->close();
      EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(card.lblCartella.text(), "/srv/vecchia");
    EXPECT_EQ(card.lblCartellaDesc.text(), "Vecchia");
  }
}

TEST(FolderWindow, APathTheCardCannotKeepWholeIsRefusedWithAMessage) {
  TestShell shell;
  TestDialogs dialogs;
  Card card;
  // A slash plus 249 letters is 250 characters, the longest path kept; one more letter is refused
  // with the 250-character warning.
  const QString longest = "/" + QString(249, 'a');
  card.associate([&](TfrmCartellaGra *w) {
    // The Cyrillic path and the one with "Ŧ" are refused for their characters. The kept path below
    // shows that "€" alone is accepted, so the third refusal comes from "Ŧ".
    for (const QString &refused :
         {longest + "b", QStringLiteral("/home/utente/Документы"), QStringLiteral("/srv/€/Ŧ")}) {
      shell.folderToChoose = refused;
      QTest::mouseClick(w->cmdSfoglia01, Qt::LeftButton);
      EXPECT_TRUE(w->txtFile01->text().isEmpty()) << refused.toStdString();
    }
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Warning);
    EXPECT_EQ(dialogs.shown[0].title, "Cartella non utilizzabile");
    EXPECT_TRUE(dialogs.shown[0].text.contains("250 caratteri"));
    EXPECT_TRUE(dialogs.shown[1].text.contains("caratteri che la scheda non"));

    for (const QString &kept : {longest, QStringLiteral("/srv/Perché/€ uro")}) {
      shell.folderToChoose = kept;
      QTest::mouseClick(w->cmdSfoglia01, Qt::LeftButton);
      EXPECT_EQ(w->txtFile01->text(), kept);
    }
    // No further warning appears for the two accepted paths; the last one chosen is what Applica
    // writes to the card.
    EXPECT_EQ(dialogs.shown.size(), 3u);
    QTest::mouseClick(w->cmdApplica, Qt::LeftButton);
  });
  EXPECT_EQ(card.lblCartella.text(), QStringLiteral("/srv/Perché/€ uro"));
}

// Enter in the description field acts like Applica e chiudi.
TEST(FolderWindow, EnterInTheDescriptionApplies) {
  TestShell shell;
  Card card;
  card.associate([&](TfrmCartellaGra *w) {
    w->txtDesc01->setFocus();
    QTest::keyClicks(w->txtDesc01, "Curriculum");
    QTest::keyClick(w->txtDesc01, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_EQ(card.lblCartellaDesc.text(), "Curriculum");
}

TEST(CandidateEmail, MailtoCarriesTheTrimmedAddress) {
  // The address is only trimmed, never checked: blanks give a bare "mailto:", free text passes as
  // it is, and sendEmail opens exactly what mailtoAddress returns.
  const std::pair<const char *, const char *> cases[] = {
      {" mario.rossi@example.it ", "mailto:mario.rossi@example.it"},
      {"", "mailto:"},
      {" \t ", "mailto:"},
      {"non un indirizzo", "mailto:non un indirizzo"},
  };
  TestShell shell;
  for (const auto &[typed, expected] : cases) {
    EXPECT_EQ(mailtoAddress(typed), expected);
    sendEmail(typed);
    EXPECT_EQ(shell.opened.last(), expected);
  }
}

// The candidate card with the windows it reaches, over a fresh program folder.
class CardFolderAndEmail : public ::testing::Test {
protected:
  // Builds the help form and the card, wires them through the shared AppWindows, and points the
  // card at an empty Bando.gra, which Salva later writes to. showWorking is called last, after the
  // file and contest name are set.
  CardFolderAndEmail() {
    windows.frmHelpForm = new TfrmHelpForm;
    windows.frmCandidati = card = new TfrmCandidati;
    connectWindows(windows);
    folder.write("Bando.gra", {});
    card->lblFile->setText(folder.file("Bando.gra"));
    card->panConcorso->setText("Bando");
    card->showWorking();
  }
  // Deletes both windows and resets the shared AppWindows, so the next test does not find pointers
  // to deleted windows.
  ~CardFolderAndEmail() override {
    delete windows.frmCandidati;
    delete windows.frmHelpForm;
    windows = AppWindows{};
  }

  TempFolder folder;
  TestDialogs dialogs;
  TestShell shell;
  // A reference to the program-wide window set, so the windows assigned here are the ones
  // connectWindows receives.
  AppWindows &windows = appWindows();
  TfrmCandidati *card;
};

TEST_F(CardFolderAndEmail, AFolderIsAssociatedSavedReloadedAndOpened) {
  QTest::keyClicks(card->txtCandidato, "ROSSI MARIO");
  const QString rossi = folder.file("Rossi");
  ASSERT_TRUE(QDir().mkpath(rossi));
  // The browse dialog will answer with this folder; the callback chooses it, sets a padded
  // description and applies, which trims it.
  shell.folderToChoose = rossi;
  whenModalShows([&](QWidget *modal) {
    auto *w = qobject_cast<TfrmCartellaGra *>(modal);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->cmdSfoglia01, Qt::LeftButton);
    w->txtDesc01->setText(" Domanda ");
    QTest::mouseClick(w->cmdApplica, Qt::LeftButton);
  });
  QTest::mouseClick(card->cmdAssocia, Qt::LeftButton);
  EXPECT_EQ(card->lblCartella->text(), rossi);
  EXPECT_EQ(card->lblCartellaDesc->text(), "Domanda");

  // Saving stores the folder and its description in the card's record, the only record of the new
  // archive.
  QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
  ArchiveFile archive =
      ArchiveFile::openForUse(folder.file("Bando.gra"), ArchiveFile::Access::Read);
  ASSERT_EQ(archive.count(), 1);
  const CandidateRecord stored = archive.readAt(0);
  EXPECT_EQ(stored.field(Field::Cartella), rossi);
  EXPECT_EQ(stored.field(Field::CartellaDesc), "Domanda");

  // Nuovo clears the folder label, and imgPrimo brings the saved card back with its folder; the
  // window then shows that folder and Apri opens it.
  QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
  EXPECT_TRUE(card->lblCartella->text().isEmpty());
  QTest::mouseClick(card->imgPrimo, Qt::LeftButton);
  EXPECT_EQ(card->lblCartella->text(), rossi);
  whenModalShows([&](QWidget *modal) {
    auto *w = qobject_cast<TfrmCartellaGra *>(modal);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtDesc01->text(), "Domanda");
    QTest::mouseClick(w->cmdApri01, Qt::LeftButton);
  });
  QTest::mouseClick(card->cmdAssocia, Qt::LeftButton);
  EXPECT_EQ(shell.opened, QStringList{rossi});
  // Each click makes a window of its own, gone once it closes.
  EXPECT_TRUE(card->findChildren<TfrmCartellaGra *>().isEmpty());
}

TEST_F(CardFolderAndEmail, EmailButtonAndHelpButtonOfTheCard) {
  // The padded address is trimmed before the mail link is opened.
  card->txtEmail->setText("  mario.rossi@example.it ");
  QTest::mouseClick(card->btnEmail, Qt::LeftButton);
  EXPECT_EQ(shell.opened, QStringList{"mailto:mario.rossi@example.it"});

  QString title;
  whenModalShows([&](QWidget *modal) {
    if (auto *w = qobject_cast<TfrmHelpForm *>(modal))
      title = w->panTitle->text();
  });
  QTest::mouseClick(card->cmdGuida, Qt::LeftButton);
  EXPECT_EQ(title, "Gestione candidati e punteggi");

  title.clear();
  // F1 is pressed only once the card is the active window, and it must show the same help topic as
  // cmdGuida.
  card->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(card));
  whenModalShows([&](QWidget *modal) {
    if (auto *w = qobject_cast<TfrmHelpForm *>(modal))
      title = w->panTitle->text();
  });
  QTest::keyClick(card->txtCandidato, Qt::Key_F1);
  EXPECT_EQ(title, "Gestione candidati e punteggi");
}
