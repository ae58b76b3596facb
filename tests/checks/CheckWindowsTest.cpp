/*
 * Drives the codice fiscale and partita IVA check windows with Qt keystrokes and clicks, while
 * TestDialogs records each message box instead of showing it, so every test asserts on the kind,
 * title and text of what would have appeared. A window is shown, filled by typing or by setText,
 * and then checked by pressing Return or clicking its button. A shown result is expected to hide
 * the window. openFromCard follows the path from a card's field: a zero-delay timer runs inside
 * the modal loop that openIdentifierCheck starts, inspects the window and closes it. The last test
 * wires a real TfrmCandidati through the shared appWindows() and resets it afterwards.
 */
#include "TempFolder.h"
#include "TestDialogs.h"
#include "app/AppWindows.h"
#include "app/WindowWiring.h"
#include "candidates/TfrmCandidati.h"
#include "checks/CheckMessages.h"
#include "checks/OpenIdentifierCheck.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIva.h"
#include "common/PictureButton.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using Shown = TestDialogs::Shown;

TEST(CodFiscWindow, TypingIsUpperCasedAndTheButtonWaitsForSixteen) {
  TestDialogs dialogs;
  TfrmCodFisc w;
  w.show();
  EXPECT_EQ(w.windowTitle(), " Controllo codice fiscale");
  EXPECT_FALSE(w.cmdCodFisc->isEnabled());
  QTest::keyClicks(w.txtCodice, "rss");
  EXPECT_EQ(w.txtCodice->text(), "RSS");
  // Upper-casing happens in place and keeps the caret just after the typed character. Inserting
  // "x" at position 1 of "RSS" gives "RXSS" with the caret at 2, not at the end.
  EXPECT_EQ(w.txtCodice->cursorPosition(), 3);
  w.txtCodice->setCursorPosition(1);
  QTest::keyClicks(w.txtCodice, "x");
  EXPECT_EQ(w.txtCodice->text(), "RXSS");
  EXPECT_EQ(w.txtCodice->cursorPosition(), 2);

  // This sets fifteen characters, one short, so the button stays disabled and Return below shows
  // nothing.
  w.txtCodice->setText("rssmra85t10a562");
  QTest::keyClick(w.txtCodice, Qt::Key_Return);
  EXPECT_FALSE(w.cmdCodFisc->isEnabled());
  EXPECT_TRUE(dialogs.shown.empty());
  // end(false) moves the caret to the end without selecting, so the keys that follow append rather
  // than replace.
  w.txtCodice->end(false);
  QTest::keyClicks(w.txtCodice, "sX"); // the 17th character does not get in
  EXPECT_EQ(w.txtCodice->text(), "RSSMRA85T10A562S");
  EXPECT_TRUE(w.cmdCodFisc->isEnabled());

  // With sixteen characters Return runs the check, and a valid code yields one Information box
  // followed by the decoded sex, birth date and place.
  QTest::keyClick(w.txtCodice, Qt::Key_Return);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, Shown::Information);
  EXPECT_EQ(dialogs.shown[0].title, kCodFiscResultTitle);
  EXPECT_EQ(dialogs.shown[0].text, kCodFiscValid +
                                       "\r\n\r\nSesso: maschile\r\nData di nascita: 10/12/1985"
                                       "\r\nLuogo di nascita: San Giuliano Terme (PI)");
  EXPECT_FALSE(w.isVisible());
}

// Each case builds its own TestDialogs and window, so shown holds exactly the one box of that
// code.
TEST(CodFiscWindow, AValidCodeShowsWhatItSays) {
  struct Case {
    const char *code;
    const char *says;
  } const cases[] = {
      {"DLCMGR90C45F839C",
       "Sesso: femminile\r\nData di nascita: 05/03/1990\r\nLuogo di nascita: Napoli (NA)"},
      {"DLLMRA70R50Z112A", "Sesso: femminile\r\nData di nascita: 10/10/1970\r\nLuogo di "
                           "nascita: Germania (stato estero)"},
      {"RSSMRAURTMLHRLMJ",
       "Sesso: maschile\r\nData di nascita: 10/12/1985\r\nLuogo di nascita: Roma (RM)"},
      {"RSSMRA85T10X999Q", "Sesso: maschile\r\nData di nascita: 10/12/1985\r\nLuogo di nascita: "
                           "codice X999, assente dalla tabella dei luoghi"},
      // The check character fits, but F is no month.
      {"RSSMRA85F10H501N", "Il codice però non ha la forma del codice fiscale di una persona: non "
                           "vi si leggono sesso, data e luogo di nascita."},
  };
  for (const auto &c : cases) {
    TestDialogs dialogs;
    TfrmCodFisc w;
    w.show();
    w.txtCodice->setText(c.code);
    QTest::mouseClick(w.cmdCodFisc, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.code;
    EXPECT_EQ(dialogs.shown[0].kind, Shown::Information) << c.code;
    EXPECT_EQ(dialogs.shown[0].text, kCodFiscValid + "\r\n\r\n" + QString::fromUtf8(c.says))
        << c.code;
  }
}

// Both a wrong check character and a space inside the code give the same Warning, and the window
// still closes after it.
TEST(CodFiscWindow, AWrongCheckCharacterIsErrato) {
  for (const char *code : {"RSSMRA85T10A562T", "RSS MRA85T10A562"}) {
    TestDialogs dialogs;
    TfrmCodFisc w;
    w.show();
    w.txtCodice->setText(code);
    QTest::mouseClick(w.cmdCodFisc, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1u) << code;
    EXPECT_EQ(dialogs.shown[0].kind, Shown::Warning);
    EXPECT_EQ(dialogs.shown[0].title, kCodFiscResultTitle);
    EXPECT_EQ(dialogs.shown[0].text, kCodFiscInvalid);
    EXPECT_FALSE(w.isVisible());
  }
}

// Typed letters and spaces are refused, and each refusal shows kIvaBadCharacter. Backspace and
// Left are let through silently, so after them the text is "12" and exactly two messages ("a" and
// space) have been recorded.
TEST(IvaWindow, OnlyDigitsCanBeTyped) {
  TestDialogs dialogs;
  TfrmIva w;
  w.show();
  EXPECT_EQ(w.windowTitle(), " Controllo partita IVA ");
  QTest::keyClicks(w.txtCodice, "12a3");
  EXPECT_EQ(w.txtCodice->text(), "123");
  EXPECT_EQ(dialogs.texts(), QStringList{kIvaBadCharacter});
  QTest::keyClick(w.txtCodice, Qt::Key_Space);
  QTest::keyClick(w.txtCodice, Qt::Key_Backspace);
  QTest::keyClick(w.txtCodice, Qt::Key_Left);
  EXPECT_EQ(w.txtCodice->text(), "12");
  EXPECT_EQ(dialogs.texts().size(), 2);

  dialogs.clear();
  // End followed by these eight digits makes "1234567063", ten digits. The button stays disabled,
  // and Return neither shows anything nor closes the window.
  QTest::keyClick(w.txtCodice, Qt::Key_End);
  QTest::keyClicks(w.txtCodice, "34567063");
  EXPECT_FALSE(w.cmdPartitaIva->isEnabled());
  QTest::keyClick(w.txtCodice, Qt::Key_Return);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(w.isVisible());
  w.txtCodice->end(false);
  QTest::keyClicks(w.txtCodice, "78"); // the 12th digit does not get in
  EXPECT_EQ(w.txtCodice->text(), "12345670637");
  EXPECT_TRUE(w.cmdPartitaIva->isEnabled());
  // A valid partita IVA is reported with the Message kind, not Information as for the codice
  // fiscale, and the text names the office.
  QTest::keyClick(w.txtCodice, Qt::Key_Return);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, Shown::Message);
  EXPECT_EQ(dialogs.shown[0].text,
            "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato "
            "rilasciato dall'Ufficio IVA del Comune di Napoli 1.");
  EXPECT_FALSE(w.isVisible());
}

// setText bypasses the keystroke filter, so a non-digit or a wrong check digit reaches the check
// and gets the Warning.
TEST(IvaWindow, PastedTextIsNotFilteredButIsErrato) {
  for (const char *number : {"12345670638", "1234567063A"}) {
    TestDialogs dialogs;
    TfrmIva w;
    w.show();
    w.txtCodice->setText(number);
    QTest::mouseClick(w.cmdPartitaIva, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1u) << number;
    EXPECT_EQ(dialogs.shown[0].kind, Shown::Warning);
    EXPECT_EQ(dialogs.shown[0].title, kIvaResultTitle);
    EXPECT_EQ(dialogs.shown[0].text, kIvaInvalid);
    EXPECT_FALSE(w.isVisible());
  }
}

namespace {

// Runs the card's check on fieldText; look is called with the window that
// comes up, which is then closed.
void openFromCard(const QString &fieldText, const std::function<void(QWidget *)> &look) {
  QWidget card;
  bool seen = false;
  // A zero-delay timer fires only once an event loop runs, which here is the modal loop inside
  // openIdentifierCheck, so activeModalWidget is the window it opened. A failing ASSERT only
  // leaves this lambda, and seen then stays false.
  QTimer::singleShot(0, [&] {
    QWidget *window = QApplication::activeModalWidget();
    ASSERT_NE(window, nullptr);
    look(window);
    seen = true;
    // Closing ends the modal loop, which lets openIdentifierCheck return.
    window->close();
  });
  openIdentifierCheck(&card, fieldText);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(card.findChildren<QDialog *>().isEmpty()); // nothing outlives the click
}

} // namespace

// Surrounding spaces and tabs are trimmed. Eleven digits open TfrmIva with its title and both
// labels reworded to cover the numeric codice fiscale as well.
TEST(CardCheckButton, DigitsGoToTheRetitledIvaWindow) {
  TestDialogs dialogs;
  openFromCard(" \t01234567897  ", [](QWidget *window) {
    auto *w = qobject_cast<TfrmIva *>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " Controllo codice fiscale numerico / partita IVA");
    EXPECT_EQ(w->lblInfo->text(),
              "Immettere il codice fiscale numerico o la partita IVA nella casella");
    EXPECT_EQ(w->lblInfo02->text(), "sottostante e premere il pulsante di controllo.");
    EXPECT_EQ(w->txtCodice->text(), "01234567897");
    EXPECT_TRUE(w->cmdPartitaIva->isEnabled());
  });

  // Sixteen digits stay whole, and the length message then applies.
  openFromCard("1234567890123456", [&dialogs](QWidget *window) {
    auto *w = qobject_cast<TfrmIva *>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtCodice->text(), "1234567890123456");
    // Sixteen digits reach the IVA window unchanged. Checking them shows only kIvaLength and keeps
    // the window open, so nothing closes it but the helper.
    QTest::mouseClick(w->cmdPartitaIva, Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{kIvaLength});
    EXPECT_TRUE(w->isVisible());
  });
}

// An empty field, letters, or digits mixed with a letter all open TfrmCodFisc. Opening alone shows
// no dialog.
TEST(CardCheckButton, AnythingElseGoesToTheCodFiscWindow) {
  TestDialogs dialogs;
  openFromCard("", [](QWidget *window) {
    auto *w = qobject_cast<TfrmCodFisc *>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->txtCodice->text().isEmpty());
    EXPECT_FALSE(w->cmdCodFisc->isEnabled());
  });
  // The field is trimmed and upper-cased before it is passed in, so the sixteen characters enable
  // the button at once.
  openFromCard("  rssmra85t10a562s ", [](QWidget *window) {
    auto *w = qobject_cast<TfrmCodFisc *>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtCodice->text(), "RSSMRA85T10A562S");
    EXPECT_TRUE(w->cmdCodFisc->isEnabled());
  });
  openFromCard("0123456789O", [](QWidget *window) {
    EXPECT_NE(qobject_cast<TfrmCodFisc *>(window), nullptr); // a letter O among the digits
  });
  EXPECT_TRUE(dialogs.shown.empty());
}

// The card comes from the shared AppWindows, and connectWindows is what ties btnCodFisc to the
// check. Return in the IVA window shows the result, which closes the window and ends the click.
TEST(CardCheckButton, TheCardsButtonChecksItsFieldAndLeavesItAlone) {
  TestDialogs dialogs;
  TempFolder folder;
  AppWindows &windows = appWindows();
  windows.frmCandidati = new TfrmCandidati;
  TfrmCandidati *card = windows.frmCandidati;
  connectWindows(windows);

  card->txtCodFisc->setText(" 12345670371 ");
  QString title;
  QTimer::singleShot(0, [&] {
    if (auto *w = qobject_cast<TfrmIva *>(QApplication::activeModalWidget())) {
      title = w->windowTitle();
      QTest::keyClick(w->txtCodice, Qt::Key_Return); // checks, and the result closes it
    }
  });
  QTest::mouseClick(card->btnCodFisc, Qt::LeftButton);
  EXPECT_EQ(title, " Controllo codice fiscale numerico / partita IVA");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].text.endsWith("Comune di Bologna 1."))
      << dialogs.shown[0].text.toStdString();
  // The window worked on a trimmed copy, so the card's field keeps its spaces.
  EXPECT_EQ(card->txtCodFisc->text(), " 12345670371 ");
  EXPECT_TRUE(card->findChildren<QDialog *>().isEmpty());

  // The card is deleted and the shared AppWindows reset to its default, so later tests do not find
  // a dangling frmCandidati.
  delete windows.frmCandidati;
  windows = AppWindows{};
}
