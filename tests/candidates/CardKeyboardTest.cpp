// The card from the keyboard: every command has a key or is reached by Tab,
// and the keys are told at the end of the hints.
#include "CardWindowFixture.h"

#include <QAccessible>
#include <QSignalSpy>

TEST_F(CardWindow, TheCommandsHaveKeysAndTheHintsTellThem) {
  open(recordOf("UNO", "1") + recordOf("DUE", "2"));
  const struct {
    PictureButton *button;
    const char *key;
  } hinted[] = {
      {w->cmdNuovo, "(Ctrl+N)"},       {w->cmdSalva, "(Ctrl+S)"},
      {w->cmdRicerca, "(Ctrl+F)"},     {w->imgIndietro, "(Ctrl+PagSu)"},
      {w->imgAvanti, "(Ctrl+PagGiù)"}, {w->cmdAnagrafica, "(Ctrl+1)"},
      {w->cmdPunteggio, "(Ctrl+2)"},   {w->cmdGuida, "(F1)"},
      {w->cmdElimina, "(Ctrl+Canc)"},  {w->cmdEsci, "(Esc)"},
  };
  QEvent enter(QEvent::Enter);
  for (const auto &h : hinted) {
    QApplication::sendEvent(h.button, &enter);
    EXPECT_TRUE(w->panInfo->text().endsWith(QLatin1Char(' ') + QString::fromUtf8(h.key)))
        << w->panInfo->text().toStdString();
  }

  // The keys act from any field.
  w->txtCitta->setFocus();
  QTest::keyClick(w->txtCitta, Qt::Key_2, Qt::ControlModifier);
  EXPECT_TRUE(w->panPunteggio->isVisible());
  EXPECT_EQ(focusName(), "txtTitolo01");
  QTest::keyClick(w->txtTitolo[0], Qt::Key_1, Qt::ControlModifier);
  EXPECT_TRUE(w->panAnagrafica->isVisible());
  EXPECT_EQ(focusName(), "txtCandidato");

  w->txtPunti[0]->setText("2,5");
  w->txtPunti[1]->setText("1");
  QTest::keyClick(w->txtCandidato, Qt::Key_F9);
  EXPECT_EQ(w->lblTotale->text(), "3,5");

  QSignalSpy searches(w, &TfrmCandidati::searchRequested);
  QTest::keyClick(w->txtCandidato, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(searches.count(), 1);

  dialogs.choose(Dialogs::Answer::No); // the points typed above are let go
  QTest::keyClick(w->txtCandidato, Qt::Key_PageDown, Qt::ControlModifier);
  ASSERT_EQ(w->lblPosizione->text(), "1");
  dialogs.clear();
  QTest::keyClick(w->txtCandidato, Qt::Key_Delete, Qt::ControlModifier);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Conferma cancellazione scheda");
  EXPECT_EQ(archive().size(), 2 * 6019); // answered No

  // Escape leaves as Esci does, with the question about unsaved edits.
  QTest::keyClicks(w->txtCitta, "Lucca");
  dialogs.clear();
  dialogs.choose(Dialogs::Answer::Cancel);
  QTest::keyClick(w->txtCitta, Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(dialogs.shown.size(), 1u);
  dialogs.choose(Dialogs::Answer::No);
  QTest::keyClick(w->txtCitta, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(windows.frmAvvio->isVisible());
}

TEST_F(CardWindow, TabReachesEveryCommandAndThePictureButtonsActOnEnter) {
  open(recordOf("UNO", "1"));
  // One round of Tab from the name field.
  QStringList round;
  w->txtCandidato->setFocus();
  for (int i = 0; i < 60 && !round.contains(focusName()); ++i) {
    round << focusName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (const char *name :
       {"cmdNuovo", "cmdSalva", "cmdRicerca", "cmdAssocia", "cmdWord", "cmdExcel", "imgPrimo",
        "imgIndietro", "imgAvanti", "imgUltimo", "cmdAnagrafica", "cmdPunteggio", "cmdGuida",
        "cmdElimina", "cmdEsci", "lstStudenti", "btnCodFisc", "btnEmail", "txtEsito", "cmdImporta",
        "cmdTitoliPreferenza"})
    EXPECT_TRUE(round.contains(name)) << name;
  // The fields keep their own order, the two buttons of the personal data follow them.
  EXPECT_EQ(round.indexOf("txtEmail") + 1, round.indexOf("txtTipoDoc"));
  EXPECT_EQ(round.indexOf("txtEsito") + 1, round.indexOf("btnCodFisc"));
  EXPECT_EQ(round.indexOf("cmdEsci") + 1, round.indexOf("lstStudenti"));

  w->imgUltimo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->imgUltimo, Qt::Key_Return);
  EXPECT_EQ(w->lblPosizione->text(), "1");
  w->cmdPunteggio->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->cmdPunteggio, Qt::Key_Space);
  EXPECT_TRUE(w->panPunteggio->isVisible());

  // Assistive technology reads the hint as name and description.
  QAccessibleInterface *nuovo = QAccessible::queryAccessibleInterface(w->cmdNuovo);
  ASSERT_TRUE(nuovo);
  EXPECT_EQ(nuovo->role(), QAccessible::Button);
  EXPECT_EQ(nuovo->text(QAccessible::Name),
            "Prepara la schermata ad accogliere una nuova scheda. (Ctrl+N)");
  EXPECT_EQ(nuovo->text(QAccessible::Description),
            " Prepara la schermata ad accogliere una nuova scheda. (Ctrl+N)");
  // The fields are named by their labels.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w->txtCitta)->text(QAccessible::Name), "Città:");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w->txtPunti[4])->text(QAccessible::Name),
            "Punti 5");
}
