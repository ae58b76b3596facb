// What the card stores is what the user sees and meant: no value changed
// behind the user's back, nothing typed lost or dropped without a word.
#include "CardWindowFixture.h"
#include "ModalWindow.h"
#include "WindowsFixture.h"
#include "checks/TfrmCodFisc.h"
#include "common/QtDialogs.h"
#include "rankings/TfrmCercaCandidati.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWheelEvent>

namespace {

// Offsets of the record fields the tests below look at.
constexpr int kSesso = 150;
// Offsets count bytes from the start of a record, as storedAt reads them: a length byte, then the
// text. kPunti03 lies 22 bytes after kPunti01, so each points slot spans 11 bytes.
constexpr int kProv = 467;
constexpr int kCitta = 416;
constexpr int kEsito = 1816;
constexpr int kPunti01 = 5286;
constexpr int kPunti03 = 5308;

// Sends one wheel event at the widget's centre. Each notch is 120 units of angle delta, the usual
// size of one wheel click, and a negative count turns the wheel the other way.
void wheel(QWidget *w, int notches) {
  const QPointF centre(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent event(centre, w->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

// Puts the text on the system clipboard and presses Ctrl+V, so the field gets it by the same path
// as a user's paste rather than through setText.
void paste(QWidget *field, const QString &text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Title of the plain message shown when a points value is too high.
const QString kTooHighTitle = QStringLiteral("Operazione annullata");

} // namespace

// Wheel turns must leave each drop-down's text as loaded, and a save afterwards must store the
// loaded value. The table below checks that Down and Up start from the text on screen, matched
// without regard to case. IDONEO steps down to NON IDONEO and up to NON AMMESSO, its neighbours in
// the list order. A typed "superato" finds SUPERATO and steps to NON SUPERATO. An empty or
// unmatched text such as IN CORSO steps to the first item.
TEST_F(CardWindow, TheWheelNeverChangesADropDownAndItsListFollowsTheText) {
  open(handRecord({{0, "ROSSI MARIO"}, {kSesso, "F"}, {kProv, "RM"}, {kEsito, "IDONEO"}}));
  click(w->imgPrimo);
  for (QComboBox *box : {w->txtSesso, w->txtProv, w->txtEsito}) {
    const QString before = box->currentText();
    // Down once and up twice gives a net turn of one notch, so any wheel handling that changed the
    // value would show in the comparison.
    wheel(box, -1);
    wheel(box, 1);
    wheel(box, 1);
    EXPECT_EQ(box->currentText(), before) << box->objectName().toStdString();
  }
  click(w->cmdSalva);
  EXPECT_EQ(storedAt(archive(), kEsito), "IDONEO");

  // Down and Up step from the value on screen: loaded, typed or cleared.
  const struct {
    QComboBox *box;
    const char *shown; // typed when the card is cleared first
    bool typed;
    Qt::Key key;
    const char *after;
  } steps[] = {
      {w->txtEsito, "IDONEO", false, Qt::Key_Down, "NON IDONEO"},
      {w->txtEsito, "IDONEO", false, Qt::Key_Up, "NON AMMESSO"},
      {w->txtProv, "RM", false, Qt::Key_Down, "RN"},
      {w->txtEsito, "superato", true, Qt::Key_Down, "NON SUPERATO"},
      {w->txtSesso, "m", true, Qt::Key_Up, "F"},
      {w->txtSesso, "", true, Qt::Key_Down, "F"},
      {w->txtEsito, "IN CORSO", true, Qt::Key_Down, "AMMESSO"},
  };
  // Each step reloads the first card. A typed step then clears the editor and types over the
  // loaded value before the key is pressed.
  for (const auto &step : steps) {
    click(w->imgPrimo);
    if (step.typed) {
      step.box->lineEdit()->clear();
      QTest::keyClicks(step.box, step.shown);
    }
    step.box->setFocus();
    QTest::keyClick(step.box, step.key);
    EXPECT_EQ(step.box->currentText(), step.after) << step.shown;
    // The key has changed the value, so the next imgPrimo click asks about saving; No lets the
    // edit go.
    dialogs.choose(Dialogs::Answer::No);
  }
}

// The caption follows the field's text after the field has dropped what it cannot hold: 中 never
// enters. The pasted leading space also goes. The trailing space stays in the field, ROSSIBIANCHI
// followed by a space, but not in the caption.
TEST_F(CardWindow, TheCaptionShowsTheNameAsTheFieldHoldsIt) {
  open();
  typeText(w->txtCandidato, QString::fromUtf8("ROSSI中"));
  EXPECT_EQ(w->txtCandidato->text(), "ROSSI");
  EXPECT_EQ(w->windowTitle(), "  - Candidato: ROSSI");
  paste(w->txtCandidato, QString::fromUtf8(" BIANCHI 中"));
  EXPECT_EQ(w->txtCandidato->text(), "ROSSIBIANCHI ");
  EXPECT_EQ(w->windowTitle(), "  - Candidato: ROSSIBIANCHI");
}

// A value stored as 5,50 is rewritten to 5,5 only when focus moves to another control of the card.
// A popup FocusOut and a switch to another window leave it as stored, and coming back returns
// focus to the same field.
TEST_F(CardWindow, APointsFieldIsNormalisedOnlyWhenTheFocusMovesWithinTheCard) {
  // Points as another program may have stored them: not in the form the
  // card writes.
  open(handRecord({{0, "ROSSI"}, {kPunti01, "5,50"}}));
  click(w->imgPrimo);
  click(w->cmdPunteggio);
  QLineEdit *points = w->txtPunti[0];

  // A context menu and another window take the focus for a while.
  points->setFocus();
  // A synthetic FocusOut with the reason a context menu gives, sent without opening a menu.
  QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(points, &menu);
  EXPECT_EQ(points->text(), "5,50");

  // A separate top-level window takes activation. qWaitForWindowActive makes sure the card really
  // lost it before the text is checked.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(points->text(), "5,50");
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(QApplication::focusWidget(), points);
  EXPECT_EQ(points->text(), "5,50");

  // Another control of the card.
  QTest::keyClick(points, Qt::Key_Tab);
  EXPECT_EQ(points->text(), "5,5");
}

// Checks Salva, Ctrl+S and Calcola in turn. A value built so that each key sees a text under the
// limit, though the whole is over it, is caught when the command runs. The plain message appears
// and nothing is stored. The score panel comes back with focus on the offending field, which keeps
// its text, and the total stays 0.
TEST_F(CardWindow, ARowAboveTheLimitIsNeverTotalledNorStored) {
  const std::pair<const char *, std::function<void(TfrmCandidati *)>> commands[] = {
      {"Salva", [](TfrmCandidati *w) { click(w->cmdSalva); }},
      {"Ctrl+S", [](TfrmCandidati *w) { QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier); }},
      {"Calcola", [](TfrmCandidati *w) { QTest::mouseClick(w->cmdCalcola, Qt::LeftButton); }},
  };
  for (const auto &[name, command] : commands) {
    open();
    QTest::keyClicks(w->txtCandidato, "ROSSI");
    click(w->cmdPunteggio);
    QLineEdit *points = w->txtPunti[2];
    points->setFocus();
    QTest::keyClicks(points, "7,75");
    QTest::keyClick(points, Qt::Key_Home);
    // The comma of 8,25 is refused because the field already holds one, so the keys give 87,75,
    // then 827,75, then 8257,75.
    QTest::keyClicks(points, "8,25"); // each key sees a text below the limit
    ASSERT_EQ(points->text(), "8257,75");
    // Focus leaves the points field and the personal panel is shown, so the command starts from
    // elsewhere and must bring the panel and focus back itself.
    w->txtTitolo[0]->setFocus();
    click(w->cmdAnagrafica);
    dialogs.clear();

    command(w);
    ASSERT_EQ(dialogs.shown.size(), 1u) << name;
    EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Plain);
    EXPECT_EQ(dialogs.shown[0].title, kTooHighTitle);
    EXPECT_EQ(archive().size(), 0) << name;
    EXPECT_TRUE(w->panPunteggio->isVisible()) << name;
    EXPECT_EQ(focusName(), "txtPunti03") << name;
    EXPECT_EQ(points->text(), "8257,75") << name;
    EXPECT_EQ(w->lblTotale->text(), "0") << name;

    // Each round leaves the edited card through Esci with No, so the next open starts from a clean
    // window and an empty queue of answers.
    dialogs.choose(Dialogs::Answer::No);
    click(w->cmdEsci);
    dialogs.choices.clear();
  }
}

// A full stop from the main keys or the keypad is typed as the comma. The second full stop of
// 12.5. is refused as a second comma would be.
TEST_F(CardWindow, AFullStopInAPointsFieldTypesTheComma) {
  open();
  click(w->cmdPunteggio);
  QLineEdit *points = w->txtPunti[0];
  points->setFocus();
  QTest::keyClicks(points, "12.5.");
  EXPECT_EQ(points->text(), "12,5");
  points->setFocus();
  points->setText("7");
  points->end(false);
  QTest::keyClick(points, Qt::Key_Period, Qt::KeypadModifier);
  QTest::keyClicks(points, "25");
  EXPECT_EQ(points->text(), "7,25");
  // Without a name Ctrl+S stores nothing but still totals the rows first, so the label shows 7,25.
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier); // nameless: not saved, but totalled
  EXPECT_EQ(w->lblTotale->text(), "7,25");
}

// The first key typed after entering a points field by Enter, Tab or a click replaces the value
// shown. So 8,25 typed over 7,75 gives 8,25, not a mix. A typed ,25 is left as typed until the
// field is left.
TEST_F(CardWindow, TypingIntoAPointsFieldReplacesWhatItShows) {
  open(handRecord({{0, "ROSSI"}, {kPunti01, "7,75"}, {kPunti03, "0,5"}}));
  click(w->imgPrimo);
  click(w->cmdPunteggio);
  QLineEdit *first = w->txtPunti[0];

  // Entering with Enter, with Tab and with a click.
  QTest::keyClick(w->txtTitolo[0], Qt::Key_Return);
  QTest::keyClicks(first, "8,25");
  EXPECT_EQ(first->text(), "8,25");
  QTest::keyClick(first, Qt::Key_Tab);
  QTest::keyClick(w->txtTitolo[1], Qt::Key_Tab);
  QTest::keyClicks(w->txtPunti[1], "3");
  EXPECT_EQ(w->txtPunti[1]->text(), "3");
  QTest::mouseClick(w->txtPunti[2], Qt::LeftButton);
  QTest::keyClicks(w->txtPunti[2], ",25");
  EXPECT_EQ(w->txtPunti[2]->text(), ",25");

  // Ctrl+A, and Ctrl+V with the rules of typed text.
  const std::pair<const char *, const char *> pastes[] = {
      {"12.5 punti", "12,5"}, {" 4\n", "4"}, {"1,2,3", "1,23"}, {"abc", "0"}};
  // Pasted text goes through the typed-key rules. In 12.5 punti the digits stay and the full stop
  // becomes the comma. In 1,2,3 only the first comma is kept, giving 1,23. Text with no digit
  // shows 0.
  for (const auto &[pasted, shown] : pastes) {
    first->setFocus();
    first->setText("0");
    first->end(false);
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    paste(first, pasted);
    EXPECT_EQ(first->text(), shown) << pasted;
  }
  // None of the pastes above went over the limit. 99999 does, so the plain message appears and the
  // field shows 0.
  EXPECT_TRUE(dialogs.shown.empty());
  first->setText("0");
  first->selectAll();
  paste(first, "99999");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, kTooHighTitle);
  EXPECT_EQ(first->text(), "0");
}

// Every way of leaving the card, with each answer to the question.
TEST_F(CardWindow, UnsavedEditsAreOfferedForSavingBeforeTheCardChanges) {
  using Answer = Dialogs::Answer;
  // Each way of leaving the card is tried with Cancel, No and Yes. The buttons, their keys, a list
  // line, a search result and Esci all count. Yes shows a second message after the question, from
  // the save it runs.
  const std::pair<const char *, std::function<void()>> ways[] = {
      {"Nuovo", [this] { click(w->cmdNuovo); }},
      {"Ctrl+N", [this] { QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier); }},
      {"Avanti", [this] { click(w->imgAvanti); }},
      {"Ctrl+PgDown", [this] { QTest::keyClick(w, Qt::Key_PageDown, Qt::ControlModifier); }},
      {"Ultimo", [this] { click(w->imgUltimo); }},
      {"list", [this] { selectLine(0); }}, // DUE
      {"search",
       [this] {
         // The entry a search result uses: record number 2, with the fields read from DUE's bytes.
         w->showStoredCard(
             2, cardFromRecord(CandidateRecord(recordOf("DUE", "2").constData()).view()));
       }},
      {"Esci", [this] { click(w->cmdEsci); }},
  };
  for (const auto &[way, leave] : ways) {
    for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
      SCOPED_TRACE(std::string(way) + " " + std::to_string(int(answer)));
      open(recordOf("UNO", "1") + recordOf("DUE", "2"));
      click(w->imgPrimo);
      QTest::keyClicks(w->txtCitta, "Lucca");
      dialogs.clear();
      dialogs.choose(answer);
      leave();
      ASSERT_EQ(dialogs.shown.size(), answer == Answer::Yes ? 2u : 1u);
      EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::QuestionWithCancel);
      EXPECT_EQ(dialogs.shown[0].text, "Salvare le modifiche alla scheda?");
      // The first record is the one edited; its city stays empty unless Yes saved Lucca into it.
      const QByteArray stored = archive().left(6019);
      if (answer == Answer::Cancel) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->lblPosizione->text(), "1");
        EXPECT_EQ(w->txtCitta->text(), "Lucca");
        EXPECT_EQ(storedAt(stored, kCitta), "");
      } else {
        // Gone on: another card, or the window closed.
        EXPECT_TRUE(w->txtCitta->text() != "Lucca" || !w->isVisible());
        EXPECT_EQ(storedAt(stored, kCitta), answer == Answer::Yes ? "Lucca" : "");
      }
      dialogs.choose(Answer::No);
      click(w->cmdEsci);
      dialogs.choices.clear();
    }
  }
}

// Only a change the user made counts as an edit. Browsing, opening the score panel and leaving
// 5,50 rewritten as 5,5 ask nothing. Avanti on the last card stays put and asks nothing, even with
// Lucca typed. A Yes whose save is refused for lack of a name keeps the new card on screen. A
// later Yes with a name appends it as the third record.
TEST_F(CardWindow, OnlyARealEditAsksAndARefusedSaveStays) {
  open(handRecord({{0, "UNO"}, {kPunti01, "5,50"}}) + recordOf("DUE", "2"));
  // Browsing, looking at the score sheet, leaving a field as it was: nothing
  // to save, nor on the last card, where Avanti has nowhere to go.
  click(w->imgPrimo);
  click(w->cmdPunteggio);
  QTest::keyClick(w->txtTitolo[0], Qt::Key_Return);
  QTest::keyClick(w->txtPunti[0], Qt::Key_Tab);
  EXPECT_EQ(w->txtPunti[0]->text(), "5,5");
  click(w->imgAvanti);
  QTest::keyClicks(w->txtCitta, "Lucca");
  click(w->imgAvanti);
  EXPECT_TRUE(dialogs.shown.empty());
  // Queued for the imgPrimo click that leaves the Lucca card. The later Avanti and Nuovo find
  // nothing changed, so the count stays at one.
  dialogs.choose(Dialogs::Answer::No);
  click(w->imgPrimo);
  click(w->imgAvanti);
  click(w->cmdNuovo);
  EXPECT_EQ(dialogs.shown.size(), 1u); // leaving the "Lucca" card only
  dialogs.clear();

  // A new card with any text asks; a save it refuses (no name) keeps it.
  QTest::keyClicks(w->txtCitta, "Lucca");
  dialogs.choose(Dialogs::Answer::Yes);
  click(w->imgAvanti);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].title, "Salvataggio scheda non applicabile");
  EXPECT_EQ(w->lblPosizione->text(), "");
  EXPECT_EQ(w->txtCitta->text(), "Lucca");
  // Still two records: the refused save wrote nothing.
  EXPECT_EQ(archive().size(), 2 * 6019);

  // A card saved from the question, then found again: what is stored shows.
  QTest::keyClicks(w->txtCandidato, "TRE");
  dialogs.clear();
  dialogs.choose(Dialogs::Answer::Yes);
  click(w->cmdNuovo);
  EXPECT_EQ(w->txtCitta->text(), "");
  EXPECT_EQ(archive().size(), 3 * 6019);
  // The third record starts at byte 2 × 6019 and holds the city typed before the name.
  EXPECT_EQ(storedAt(archive().mid(2 * 6019), kCitta), "Lucca");
}

// Pasted text outside Windows-1252 is written with a plain look-alike, each replacement listed in
// the status panel. A character with no look-alike is left out and listed as refused. Characters
// Windows-1252 has stay as they are and leave the panel empty.
TEST_F(CardWindow, LettersOutsideTheCodePageAreWrittenPlainOrRefusedWithANotice) {
  open();
  const struct {
    QLineEdit *field;
    const char *pasted; // UTF-8
    const char *kept;
    const char *notice; // the status panel says this
  } cases[] = {
      {w->txtCandidato, "ȘTEFĂNESCU Łukasz", "STEFANESCU Lukasz",
       " Testo adattato all'archivio: Ș scritto come S, Ă scritto come A, Ł scritto come L."},
      {w->txtCitta, "Kőrös 中", "Korös ",
       " Testo adattato all'archivio: ő scritto come o. Caratteri non ammessi, non inseriti: 中."},
      {w->txtTitolo[0], "Corso ﬁnale", "Corso finale",
       " Testo adattato all'archivio: ﬁ scritto come fi."},
      // Typographic quotes and the en dash are letters of Windows-1252: kept.
      {w->txtCivile, "“coniugato” – sì", "“coniugato” – sì", ""},
  };
  for (const auto &c : cases) {
    c.field->clear();
    w->panInfo->clear();
    paste(c.field, QString::fromUtf8(c.pasted));
    EXPECT_EQ(c.field->text(), QString::fromUtf8(c.kept)) << c.pasted;
    EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(c.notice)) << c.pasted;
  }
  // Typed letters, and the drop-downs, follow the same rule.
  w->txtCitta->clear();
  // Typed one character at a time: ř becomes r and 中 is refused. The panel shows only the notice
  // of the last key, 中.
  typeText(w->txtCitta, QString::fromUtf8("Dvořák中"));
  EXPECT_EQ(w->txtCitta->text(), QString::fromUtf8("Dvorák"));
  EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(" Caratteri non ammessi, non inseriti: 中."));
  // The Esito drop-down takes Ă as A and keeps it a capital, as it does for other typed letters.
  typeText(w->txtEsito, QString::fromUtf8("ĂMMESSO"));
  EXPECT_EQ(w->txtEsito->currentText(), "AMMESSO");
}

// A paste is trimmed of surrounding white space and then cut to the field's capacity, keeping its
// first characters. The 16-character code field drops XYZ, and the 12-character postcode field
// keeps "00185 Roma C". The code field also upper-cases what is pasted; the province editor does
// not.
TEST_F(CardWindow, PastedTextKeepsItsFirstCharactersUpToTheCapacity) {
  open();
  const struct {
    QLineEdit *field;
    const char *pasted;
    const char *kept;
  } cases[] = {
      {w->txtCodFisc, " rssmra80a01h501u ", "RSSMRA80A01H501U"},
      {w->txtCodFisc, "RSSMRA80A01H501UXYZ", "RSSMRA80A01H501U"},
      {w->txtCap, "\t00185 Roma Centro\n", "00185 Roma C"},
      {w->txtProv->lineEdit(), " rm ", "rm"},
  };
  for (const auto &c : cases) {
    c.field->clear();
    c.field->setFocus();
    paste(c.field, c.pasted);
    EXPECT_EQ(c.field->text(), c.kept) << c.pasted;
  }
}

class CardWindows : public WindowsFixture {};

// The check dialog opened by btnCodFisc is modal, so whenModalShows runs the paste inside it and
// records the text before the dialog returns.
TEST_F(CardWindows, ACodePastedIntoTheCheckWindowKeepsItsFirstSixteenCharacters) {
  TfrmCandidati *card = windows.frmCandidati;
  // An empty archive file, so the card opens with no records.
  folder.write("Bando.gra", {});
  card->lblFile->setText(folder.file("Bando.gra"));
  card->showWorking();
  QString shown;
  whenModalShows([&](QWidget *modal) {
    auto *check = qobject_cast<TfrmCodFisc *>(modal);
    ASSERT_TRUE(check);
    check->txtCodice->setFocus();
    paste(check->txtCodice, "RSSMRA80A01H501U ");
    shown = check->txtCodice->text();
  });
  click(card->btnCodFisc);
  EXPECT_EQ(shown, "RSSMRA80A01H501U");
}

// Swaps in the real dialogs to measure a real message box, and puts the recorder back before the
// checks.
TEST_F(CardWindow, MessageBoxesAreWideEnoughForTheirCaption) {
  QtDialogs real;
  setDialogs(&real);
  open();
  QTest::keyClicks(w->txtCandidato, "ROSSI");
  int width = 0;
  QString title;
  whenModalShows([&](QWidget *modal) {
    ASSERT_TRUE(qobject_cast<QMessageBox *>(modal));
    width = modal->width();
    title = modal->windowTitle();
  });
  click(w->cmdSalva);
  setDialogs(&dialogs);
  EXPECT_EQ(title, "Salvataggio scheda effettuato con successo");
  // The title bar needs the caption in bold, the window's icon and its close button.
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
}
