// Every window from the keyboard, and as assistive technology reads it.
#include "ArchiveBytes.h"
#include "ModalWindow.h"
#include "WindowsFixture.h"
#include "app/TfrmAvvio.h"
#include "candidates/TfrmCandidati.h"
#include "common/LineListView.h"
#include "common/PictureButton.h"
#include "common/Text.h"
#include "rankings/TfrmCercaCandidati.h"
#include "rankings/TfrmGraduatoria_ABC.h"
#include "rankings/TfrmGraduatoria_WIN.h"
#include "rankings/TfrmSelezione.h"
#include "storage/TfrmAccedi.h"
#include "storage/TfrmCrea.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Returns the object name of the widget holding keyboard focus, or an empty string when none does,
// so focus checks fail instead of dereferencing null.
QString focusName() {
  QWidget *w = QApplication::focusWidget();
  return w ? w->objectName() : QString();
}

} // namespace

TEST(PictureButtonKeys, TabReachesItAFrameShowsTheFocusAndEnterAndSpaceAct) {
  QWidget window;
  auto *field = new QLineEdit(&window);
  // The button is created without a parent; the layout added below makes the window its parent and
  // owner.
  auto *button = new PictureButton("imgProva", ":/pictures/stampa.svg", QSize(48, 48));
  // The description has leading and trailing spaces, to show that the accessible name is trimmed
  // while the description is kept as given.
  button->setAccessibleDescription(" Stampa la graduatoria corrente ");
  auto *layout = new QVBoxLayout(&window);
  layout->addWidget(field);
  layout->addWidget(button);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy clicks(button, &PictureButton::clicked);

  field->setFocus();
  QTest::mouseClick(button, Qt::LeftButton); // a click leaves the focus where it was
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(field->hasFocus());
  // This snapshot of the button painted without focus is compared after Tab, to prove a focus
  // frame is drawn.
  const QImage unfocused = button->grab().toImage();
  QTest::keyClick(field, Qt::Key_Tab);
  ASSERT_TRUE(button->hasFocus());
  EXPECT_NE(button->grab().toImage(), unfocused);

  // Return, keypad Enter and Space each click once, taking the count from 1 to 4.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
    QTest::keyClick(button, key);
  EXPECT_EQ(clicks.count(), 4);
  // A letter key and Ctrl+Return must not click, so the count stays at 4.
  QTest::keyClick(button, Qt::Key_A);
  QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicks.count(), 4);

  // A screen reader sees a button named by its hint, which it can press.
  QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(button);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->role(), QAccessible::Button);
  EXPECT_TRUE(seen->state().focusable);
  EXPECT_EQ(seen->text(QAccessible::Name), "Stampa la graduatoria corrente");
  EXPECT_EQ(seen->text(QAccessible::Description), " Stampa la graduatoria corrente ");
  EXPECT_TRUE(seen->imageInterface());
  ASSERT_TRUE(seen->actionInterface());
  EXPECT_TRUE(
      seen->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // The press goes through the accessibility action. processEvents lets a click delivered as an
  // event arrive before the count is read.
  seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.count(), 5);

  // A picture that only decorates is no button and is not in the Tab order.
  button->setDecorative();
  // After setDecorative, even a programmatic click() no longer emits clicked, so the count stays
  // at 5.
  EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Graphic);
  button->click();
  EXPECT_EQ(clicks.count(), 5);
}

using Keyboard = WindowsFixture;

// Checks every PictureButton in every window the fixture builds. Decorative ones are checked only
// for no focus and the Graphic role; the rest are checked for Tab focus, the Button role and a
// non-empty name.
TEST_F(Keyboard, EveryPictureButtonOfEveryWindowIsReachableAndNamed) {
  int buttons = 0;
  for (QWidget *window : everyWindow()) {
    for (PictureButton *b : window->findChildren<PictureButton *>()) {
      SCOPED_TRACE((window->objectName() + " / " + b->objectName()).toStdString());
      QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(b);
      ASSERT_TRUE(seen);
      if (b->isDecorative()) {
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(seen->role(), QAccessible::Graphic);
        continue;
      }
      ++buttons;
      EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus);
      EXPECT_EQ(seen->role(), QAccessible::Button);
      const QString name = seen->text(QAccessible::Name);
      EXPECT_FALSE(name.isEmpty());
      // When text::trim returns the same string, the name has no surrounding whitespace.
      EXPECT_EQ(name, text::trim(name));
      // Without a name of its own, a hinted button is named by its hint.
      if (b->accessibleName().isEmpty() && !b->captionLabel()) {
        EXPECT_EQ(name, text::trim(b->accessibleDescription()));
      }
    }
  }
  // More than 40 interactive buttons must have been checked, so an empty or shrunken window list
  // fails instead of passing with nothing checked.
  EXPECT_GT(buttons, 40);

  // Exact accessible names expected for buttons of five windows.
  const std::pair<PictureButton *, const char *> named[] = {
      {windows.frmAvvio->btnAnagrafica, "Nuovo concorso"},
      {windows.frmAvvio->btnLettere, "Candidati e punteggi"},
      {windows.frmAvvio->btnVerbali, "Graduatorie concorsuali"},
      {windows.frmAvvio->imgEsci, "Esci"},
      {windows.frmAccedi->btnArchivio, "Apri archivio"},
      {windows.frmSelezione->btnAbc, "Graduatoria alfabetica"},
      {windows.frmCrea->imgApplica, "Applica e chiudi"},
      {windows.frmCandidati->btnEmail, "Invia un messaggio e-mail all'indirizzo indicato."},
  };
  for (const auto &[button, name] : named)
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
  // The title picture of frmCrea is the decorative case.
  EXPECT_TRUE(windows.frmCrea->imgTitolo->isDecorative());
}

TEST_F(Keyboard, TheStartScreenIsWalkedWithTabAndItsEntriesOpenWithEnter) {
  TfrmAvvio *start = windows.frmAvvio;
  start->showWorking();
  ASSERT_TRUE(QTest::qWaitForWindowActive(start));
  // showWorking must give the initial focus to btnAnagrafica.
  EXPECT_EQ(focusName(), "btnAnagrafica");
  QStringList round;
  // Records each focused name and presses Tab until a name repeats, which closes the cycle. The
  // cap of 20 presses stops a focus chain that never returns to a widget already visited.
  for (int i = 0; i < 20 && !round.contains(focusName()); ++i) {
    round << focusName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // Only membership is checked; the order of the round is not.
  for (const char *name : {"btnAnagrafica", "btnLettere", "btnVerbali", "imgInfo", "imgGuida",
                           "imgCredits", "imgEsci", "lblWeb"})
    EXPECT_TRUE(round.contains(name)) << name;

  // TabFocusReason gives the button focus as keyboard navigation would, before Return is pressed.
  start->btnLettere->setFocus(Qt::TabFocusReason);
  QTest::keyClick(start->btnLettere, Qt::Key_Return);
  EXPECT_TRUE(windows.frmAccedi->isVisible());
  EXPECT_FALSE(start->isVisible());
}

TEST_F(Keyboard, EnterOnACompetitionOpensIt) {
  // Writes an archive holding one candidate record, so each list below has an entry to select.
  folder.write("Bando.gra", handRecord({{0, "ROSSI MARIO"}, {5495, "7"}, {5506, "000007,000"}}));

  TfrmAccedi *archives = windows.frmAccedi;
  archives->showWorking();
  ASSERT_TRUE(QTest::qWaitForWindowActive(archives));
  // Tab from the search field must reach lstClassi. Down then selects its entry and Return opens
  // it.
  QTest::keyClick(archives->txtTrova, Qt::Key_Tab);
  ASSERT_EQ(focusName(), "lstClassi");
  QTest::keyClick(archives->lstClassi, Qt::Key_Down);
  QTest::keyClick(archives->lstClassi, Qt::Key_Return);
  EXPECT_TRUE(windows.frmCandidati->isVisible());
  // The card shows the full path of the chosen file.
  EXPECT_EQ(windows.frmCandidati->lblFile->text(), folder.file("Bando.gra"));
  windows.frmCandidati->close();

  // The same keys in the selection window must open the ranking window on the same file.
  TfrmSelezione *choice = windows.frmSelezione;
  choice->showWorking();
  ASSERT_TRUE(QTest::qWaitForWindowActive(choice));
  QTest::keyClick(choice->txtTrova, Qt::Key_Tab);
  ASSERT_EQ(focusName(), "lstClassi");
  QTest::keyClick(choice->lstClassi, Qt::Key_Down);
  QTest::keyClick(choice->lstClassi, Qt::Key_Return);
  EXPECT_TRUE(windows.frmGraduatoria_WIN->isVisible());
  EXPECT_EQ(windows.frmGraduatoria_WIN->lblFile->text(), folder.file("Bando.gra"));
}

TEST_F(Keyboard, TheSearchStartsWithCtrlEnterAndTellsHowManyItFound) {
  // Three records in this order: two ROSSI and one VERDI. They give the counts below and the
  // position 3 of VERDI.
  folder.write("Bando.gra", handRecord({{0, "ROSSI MARIO"}, {5495, "7"}}) +
                                handRecord({{0, "ROSSI ANNA"}, {5495, "9"}}) +
                                handRecord({{0, "VERDI LUCA"}, {5495, "8"}}));
  TfrmCandidati *card = windows.frmCandidati;
  card->open(folder.file("Bando.gra"), "Bando");
  ASSERT_TRUE(QTest::qWaitForWindowActive(card));

  const struct {
    const char *name;
    const char *found;
    int lines;
  } searches[] = {
      {"rossi", "Trovati 2 candidati.", 2},
      {"verdi", "Trovato 1 candidato.", 1},
      {"bianchi", "Nessun candidato trovato.", 0},
  };
  // Each search is driven inside whenModalShows, registered before the click that opens the modal
  // search window, because that click does not return until the window closes. Results are copied
  // out and checked after it returns.
  for (const auto &s : searches) {
    QString found;
    // -1 marks a callback that never ran, so a modal that never appears fails the line count
    // check.
    int lines = -1;
    QString focusAfterEnter;
    whenModalShows([&](QWidget *modal) {
      auto *search = qobject_cast<TfrmCercaCandidati *>(modal);
      ASSERT_TRUE(search);
      QTest::keyClicks(search->txtCandidato, s.name);
      QTest::keyClick(search->txtCandidato, Qt::Key_Return); // Enter moves on
      focusAfterEnter = focusName();
      // Ctrl+Return from another field runs the search. Lowercase input matches the uppercase
      // records, so "rossi" finds both ROSSI.
      QTest::keyClick(search->txtCitta, Qt::Key_Return, Qt::ControlModifier);
      found = search->lblTrovati->text();
      lines = search->lstRecords->count();
      EXPECT_TRUE(search->grpElenco->isVisible());
      // Escape closes the search window, which ends the modal wait and lets mouseClick return.
      QTest::keyClick(search->txtTrova, Qt::Key_Escape);
    });
    QTest::mouseClick(card->cmdRicerca, Qt::LeftButton);
    EXPECT_EQ(focusAfterEnter, "txtCitta") << s.name;
    // Plural, singular and none each have their own sentence.
    EXPECT_EQ(found, s.found) << s.name;
    EXPECT_EQ(lines, s.lines) << s.name;
  }

  // Enter on a found candidate brings the card.
  whenModalShows([&](QWidget *modal) {
    // static_cast assumes the modal is the search window, which the loop above has already checked
    // with qobject_cast.
    auto *search = static_cast<TfrmCercaCandidati *>(modal);
    QTest::keyClicks(search->txtCandidato, "verdi");
    // Ctrl with keypad Enter also runs the search.
    QTest::keyClick(search->txtCandidato, Qt::Key_Enter, Qt::ControlModifier);
    search->lstRecords->setFocus();
    QTest::keyClick(search->lstRecords, Qt::Key_Down);
    QTest::keyClick(search->lstRecords, Qt::Key_Return);
  });
  QTest::mouseClick(card->cmdRicerca, Qt::LeftButton);
  // Return on the found line loads that candidate into the card. VERDI LUCA is the third record,
  // so its position is 3.
  EXPECT_EQ(card->txtCandidato->text(), "VERDI LUCA");
  EXPECT_EQ(card->lblPosizione->text(), "3");
}

TEST_F(Keyboard, EscapeClosesEveryWorkingWindowAsItsExitButtonDoes) {
  // An empty archive file exists while each working window is opened.
  folder.write("Bando.gra", {});
  const QList<FullScreenWindow *> working = {
      windows.frmCrea,      windows.frmAccedi,          windows.frmSelezione,
      windows.frmCandidati, windows.frmGraduatoria_ABC, windows.frmGraduatoria_WIN};
  for (FullScreenWindow *w : working) {
    SCOPED_TRACE(w->objectName().toStdString());
    // The start screen is hidden before each window, so the final check shows that Escape brought
    // it back.
    windows.frmAvvio->hide();
    w->showWorking();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Escape goes to the focused widget, or to the window itself when nothing has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(windows.frmAvvio->isVisible());
  }
}
