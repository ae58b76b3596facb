/*
 * Drives the candidate card window through the fixture. Each test opens it on a temporary archive
 * of 6019-byte records and acts through simulated clicks and keys. It then checks the controls,
 * the recorded message boxes and the archive's bytes. Fields are read back with storedAt at their
 * offsets, as recordOf writes the name at 0 and the total at 5495. The fault tests call
 * firstCallOf to find the first read or write of an operation. They restore the archive and then
 * make exactly that call fail through FaultyFileIo.
 */
#include "CardWindowFixture.h"
#include "FaultyFileIo.h"
#include "app/AppWindows.h"
#include "app/TfrmAvvio.h"
#include "checks/CodeMark.h"
#include "common/LineListView.h"
#include "storage/ArchiveFile.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

// Checks the fixed size, the comma as decimal point and the caption built from the trimmed name,
// where "  ROSSI " gives ROSSI. Nuovo clears the name and restores the plain caption. Esci hands
// back to the start window.
TEST_F(CardWindow, FrameFormatsAndCaptions) {
  open();
  EXPECT_EQ(w->minimumSize(), QSize(1030, 742));
  EXPECT_EQ(w->grpContainer->size(), QSize(995, 688));
  EXPECT_EQ(QLocale().decimalPoint(), ",");
  EXPECT_EQ(w->windowTitle(), "  - Candidati e punteggi");
  EXPECT_EQ(w->panConcorso->text(), "Bando");
  EXPECT_TRUE(w->panAnagrafica->isVisible());
  EXPECT_FALSE(w->panPunteggio->isVisible());
  EXPECT_EQ(focusName(), "txtCandidato");

  QTest::keyClicks(w->txtCandidato, "  ROSSI ");
  EXPECT_EQ(w->windowTitle(), "  - Candidato: ROSSI");
  w->txtCandidato->selectAll();
  QTest::keyClick(w->txtCandidato, Qt::Key_Backspace);
  // An emptied name still gives the Candidato form of the caption; the plain title returns only
  // with Nuovo.
  EXPECT_EQ(w->windowTitle(), "  - Candidato: ");
  QTest::keyClicks(w->txtCandidato, "VERDI");
  click(w->cmdNuovo);
  EXPECT_EQ(w->windowTitle(), "  - Candidati e punteggi");
  EXPECT_EQ(w->txtCandidato->text(), "");

  click(w->cmdEsci);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(windows.frmAvvio->isVisible());
}

// Each line edit's maxLength must match the listed capacity, and keys respect it: 60 typed A leave
// 50.
TEST_F(CardWindow, FieldsHoldTheirCapacitiesAndChoices) {
  open();
  const std::pair<const char *, int> capacities[] = {
      {"txtCandidato", 50},    {"txtCodFisc", 16},      {"txtLuogoNasc", 50},
      {"txtDataNasc", 30},     {"txtIndirizzo", 250},   {"txtCap", 12},
      {"txtCitta", 50},        {"txtTelCasa", 30},      {"txtCellulare", 30},
      {"txtEmail", 50},        {"txtTipoDoc", 50},      {"txtNumDoc", 50},
      {"txtEnteDoc", 120},     {"txtRilDoc", 30},       {"txtScaDoc", 30},
      {"txtCittadinanza", 50}, {"txtCivile", 50},       {"txtFamiliari", 250},
      {"txtStudio", 120},      {"txtCondanne", 120},    {"txtPreferenze", 50},
      {"txtNoteGra", 50},      {"txtAnnotazioni", 250}, {"txtTitolo07", 180},
      {"txtPunti07", 10}};
  for (const auto &[name, capacity] : capacities) {
    auto *edit = w->findChild<QLineEdit *>(name);
    ASSERT_TRUE(edit) << name;
    EXPECT_EQ(edit->maxLength(), capacity) << name;
  }
  EXPECT_EQ(w->txtSesso->lineEdit()->maxLength(), 1);
  EXPECT_EQ(w->txtProv->lineEdit()->maxLength(), 2);
  EXPECT_EQ(w->txtEsito->lineEdit()->maxLength(), 30);

  QTest::keyClicks(w->txtCandidato, QString(60, u'A'));
  EXPECT_EQ(w->txtCandidato->text(), QString(50, u'A'));

  auto items = [](QComboBox *c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
      out << c->itemText(i);
    return out;
  };
  EXPECT_EQ(items(w->txtSesso), QStringList({"F", "M"}));
  EXPECT_EQ(items(w->txtEsito), QStringList({"AMMESSO", "NON AMMESSO", "IDONEO", "NON IDONEO",
                                             "SUPERATO", "NON SUPERATO", "IN SOSPESO", "ESCLUSO"}));
  const QStringList provinces = items(w->txtProv);
  // 112 province codes, already in sorted order, and a cleared card starts with no current choice.
  EXPECT_EQ(provinces.size(), 112);
  EXPECT_TRUE(provinces.contains("EE"));
  QStringList sorted = provinces;
  sorted.sort();
  EXPECT_EQ(provinces, sorted);
  EXPECT_EQ(w->txtProv->currentText(), ""); // a cleared card shows no choice
}

// Sesso, Prov, Esito and the code field upper-case typed letters, and the 2-character Prov field
// stops after rm, giving RM. è is kept as typed. Only key presses are changed; text inserted
// directly into the editor stays in lower case.
TEST_F(CardWindow, TypedLettersBecomeCapitalsWhereTheCardWantsThem) {
  open();
  QTest::keyClicks(w->txtSesso, "m");
  EXPECT_EQ(w->txtSesso->currentText(), "M");
  QTest::keyClicks(w->txtProv, "rmx");
  EXPECT_EQ(w->txtProv->currentText(), "RM");
  typeText(w->txtEsito, QString::fromUtf8("ammesso è"));
  EXPECT_EQ(w->txtEsito->currentText(), "AMMESSO è");
  w->txtEsito->lineEdit()->clear();
  w->txtEsito->lineEdit()->insert("pasted"); // only typed keys are changed
  EXPECT_EQ(w->txtEsito->currentText(), "pasted");

  QTest::keyClicks(w->txtCodFisc, "rssmra");
  EXPECT_EQ(w->txtCodFisc->text(), "RSSMRA");
  // A letter typed in the middle is upper-cased in place, and the cursor stays just after it at
  // position 3 instead of jumping to the end.
  w->txtCodFisc->setCursorPosition(2);
  QTest::keyClicks(w->txtCodFisc, "x");
  EXPECT_EQ(w->txtCodFisc->text(), "RSXSMRA");
  EXPECT_EQ(w->txtCodFisc->cursorPosition(), 3);

  // Other fields keep what is typed, and nothing outside Windows-1252 gets in.
  QTest::keyClicks(w->txtCitta, "roma");
  EXPECT_EQ(w->txtCitta->text(), "roma");
  // Ł, outside Windows-1252, becomes L while € is kept; 中 has no look-alike and is dropped.
  typeText(w->txtCandidato, QString::fromUtf8("Łu€"));
  EXPECT_EQ(w->txtCandidato->text(), QString::fromUtf8("Lu€"));
  typeText(w->txtTitolo[0], QString::fromUtf8("a中b"));
  EXPECT_EQ(w->txtTitolo[0]->text(), "ab");
}

// Enter walks the personal fields in the listed order and wraps from Esito back to the name. On
// the score panel it alternates title and points. Enter in the last points field, row 19, goes
// back to the first title, and that field shows 0 afterwards.
TEST_F(CardWindow, EnterWalksTheFieldsAndWrapsAround) {
  open();
  const QStringList order = {"txtCodFisc",      "txtLuogoNasc",  "txtDataNasc",  "txtSesso",
                             "txtIndirizzo",    "txtCap",        "txtCitta",     "txtProv",
                             "txtTelCasa",      "txtCellulare",  "txtEmail",     "txtTipoDoc",
                             "txtNumDoc",       "txtEnteDoc",    "txtRilDoc",    "txtScaDoc",
                             "txtCittadinanza", "txtCivile",     "txtFamiliari", "txtStudio",
                             "txtCondanne",     "txtPreferenze", "txtNoteGra",   "txtAnnotazioni",
                             "txtEsito",        "txtCandidato"};
  w->txtCandidato->setFocus();
  for (const QString &next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusName(), next);
  }
  // Tab goes the same way.
  w->txtEmail->setFocus();
  QTest::keyClick(w->txtEmail, Qt::Key_Tab);
  EXPECT_EQ(focusName(), "txtTipoDoc");

  click(w->cmdPunteggio);
  EXPECT_EQ(focusName(), "txtTitolo01");
  QTest::keyClick(w->txtTitolo[0], Qt::Key_Return);
  EXPECT_EQ(focusName(), "txtPunti01");
  QTest::keyClick(w->txtPunti[0], Qt::Key_Return);
  EXPECT_EQ(focusName(), "txtTitolo02");
  w->txtTitolo[1]->setFocus();
  QTest::keyClick(w->txtTitolo[1], Qt::Key_Tab);
  EXPECT_EQ(focusName(), "txtPunti02");
  w->txtPunti[18]->setFocus();
  QTest::keyClick(w->txtPunti[18], Qt::Key_Return);
  EXPECT_EQ(focusName(), "txtTitolo01");
  EXPECT_EQ(w->txtPunti[18]->text(), "0");
}

// A focused field has a yellow Base colour and an unfocused one green, for line edits and the Prov
// drop-down alike; opening the score panel focuses the first title.
TEST_F(CardWindow, TheFocusedFieldIsYellowTheOthersMoneyGreen) {
  open();
  for (QWidget *field : std::initializer_list<QWidget *>{w->txtCodFisc, w->txtProv}) {
    EXPECT_EQ(ground(field), kGreen);
    field->setFocus();
    EXPECT_EQ(ground(field), kYellow);
    w->txtCandidato->setFocus();
    EXPECT_EQ(ground(field), kGreen);
  }
  click(w->cmdPunteggio);
  EXPECT_EQ(ground(w->txtTitolo[0]), kYellow);
  w->txtPunti[0]->setFocus();
  EXPECT_EQ(ground(w->txtTitolo[0]), kGreen);
  EXPECT_EQ(ground(w->txtPunti[0]), kYellow);
}

// Each key is filtered: letters, minus and space are dropped and a second comma is refused, so
// "1a2,-5, e3" gives 12,53.
TEST_F(CardWindow, PointsFieldsTakeDigitsAndOneComma) {
  open();
  click(w->cmdPunteggio);
  QLineEdit *p = w->txtPunti[0];
  p->setFocus();
  p->clear();
  QTest::keyClicks(p, "1a2,-5, e3");
  EXPECT_EQ(p->text(), "12,53");
  QTest::keyClick(p, Qt::Key_Backspace);
  EXPECT_EQ(p->text(), "12,5");

  click(w->cmdPunteggio); // back in the first title
  QTest::mouseClick(w->cmdCalcola, Qt::LeftButton);
  EXPECT_EQ(w->lblTotale->text(), "12,5");
  // The score is the total padded to six integer digits and three decimals: 12,5 becomes
  // 000012,500.
  EXPECT_EQ(w->lblPunteggio->text(), "000012,500");
  // Any key typed in a points field clears the total, even a refused one.
  QTest::keyClick(w->txtPunti[3], Qt::Key_X);
  EXPECT_EQ(w->lblTotale->text(), "0");
  EXPECT_EQ(w->lblPunteggio->text(), "000000,000");
}

// The limit is checked against the text already in the field when a key arrives, not the text the
// key produces. So the 9 is accepted, having met only 5001. The next key, Backspace, finds 50019
// too high: the plain message appears and the field is reset to 0, keeping the focus.
TEST_F(CardWindow, ATooHighValueIsRefusedAtTheNextKey) {
  open();
  click(w->cmdPunteggio);
  QLineEdit *p = w->txtPunti[4];
  p->setFocus();
  p->setText("5001");
  QTest::keyClicks(p, "9");
  EXPECT_EQ(p->text(), "50019");
  EXPECT_TRUE(dialogs.shown.empty());
  QTest::keyClick(p, Qt::Key_Backspace);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Plain);
  EXPECT_EQ(dialogs.shown[0].title, "Operazione annullata");
  EXPECT_EQ(dialogs.shown[0].text, "Attenzione: il valore attribuito al titolo o alla prova "
                                   "concorsuale non è valido essendo troppo alto.");
  EXPECT_EQ(p->text(), "0");
  EXPECT_EQ(focusName(), "txtPunti05");
}

// Leaving a points field rewrites its value. Leading zeros and trailing decimal zeros go, a bare
// leading comma gets a 0, and at most three decimals stay, so 1,23456 becomes 1,235. Empty or
// unreadable text becomes 0.
TEST_F(CardWindow, LeavingAPointsFieldNormalisesIt) {
  open();
  click(w->cmdPunteggio);
  const std::pair<const char *, const char *> cases[] = {
      {"5,50", "5,5"}, {"007", "7"}, {"1,23456", "1,235"}, {",5", "0,5"}, {"5,", "5"},
      {",", "0"},      {"", "0"},    {"pasted", "0"}};
  for (const auto &[typed, shown] : cases) {
    w->txtPunti[0]->setFocus();
    w->txtPunti[0]->setText(typed);
    w->txtTitolo[1]->setFocus();
    EXPECT_EQ(w->txtPunti[0]->text(), shown) << typed;
  }
}

// The first save appends after the existing record and reports an insertion, at position 2. The
// second save overwrites that same record and reports an update, and the archive stays at two
// records. The name is trimmed and Prov upper-cased before storing. Empty rows are stored as 0,
// and the total 12,75 is the sum of the rows.
TEST_F(CardWindow, SavingAppendsThenUpdatesTheSameRecord) {
  open(recordOf("BIANCHI ANNA", "3"));
  QTest::keyClicks(w->txtCandidato, " ROSSI MARIO ");
  QTest::keyClicks(w->txtProv, "rm");
  w->lblCartella->setText("/home/a/Rossi");
  click(w->cmdPunteggio);
  QTest::keyClicks(w->txtTitolo[0], "Laurea");
  w->txtPunti[0]->setText("12,5");
  w->txtPunti[1]->setText("0,25");

  click(w->cmdSalva);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Information);
  EXPECT_EQ(dialogs.shown[0].title, "Salvataggio scheda effettuato con successo");
  EXPECT_EQ(dialogs.shown[0].text, "La scheda corrente è stata inserita in archivio.");
  EXPECT_EQ(w->lblPosizione->text(), "2");
  EXPECT_TRUE(w->panPunteggio->isVisible()); // saving keeps the panel on screen

  QByteArray bytes = archive();
  ASSERT_EQ(bytes.size(), 2 * 6019);
  const QByteArray saved = bytes.mid(6019);
  EXPECT_EQ(storedAt(saved, 0), "ROSSI MARIO");
  EXPECT_EQ(storedAt(saved, 467), "RM");
  EXPECT_EQ(storedAt(saved, 1847), "Laurea");
  EXPECT_EQ(storedAt(saved, 5286), "12,5");
  EXPECT_EQ(storedAt(saved, 5297), "0,25");
  EXPECT_EQ(storedAt(saved, 5308), "0");
  EXPECT_EQ(storedAt(saved, 5495), "12,75");
  EXPECT_EQ(storedAt(saved, 5506), "000012,750");
  EXPECT_EQ(storedAt(saved, 5517), "/home/a/Rossi");
  EXPECT_EQ(storedAt(saved, 51), "");
  EXPECT_EQ(bytes.left(6019), recordOf("BIANCHI ANNA", "3"));
  EXPECT_EQ(listLines(w), QStringList({line("BIANCHI ANNA", "3"), line("ROSSI MARIO", "12,75")}));
  // After a save no line of the list is selected.
  EXPECT_EQ(w->lstStudenti->selectedRow(), -1);

  w->txtPunti[1]->setText("1");
  click(w->cmdSalva);
  EXPECT_EQ(dialogs.shown.back().title, "Aggiornamento scheda effettuato con successo");
  EXPECT_EQ(dialogs.shown.back().text,
            "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
  EXPECT_EQ(w->lblPosizione->text(), "2");
  bytes = archive();
  ASSERT_EQ(bytes.size(), 2 * 6019);
  // The second save's total is 12,5 + 1 = 13,5.
  EXPECT_EQ(storedAt(bytes.mid(6019), 5495), "13,5");
  EXPECT_EQ(bytes.left(6019), recordOf("BIANCHI ANNA", "3"));
  EXPECT_EQ(listLines(w).last(), line("ROSSI MARIO", "13,5"));
}

// A blank name gives a warning and writes nothing, and the personal panel and the name field come
// back so the user can fill it.
TEST_F(CardWindow, SavingWithoutANameWritesNothing) {
  open();
  QTest::keyClicks(w->txtCandidato, "   ");
  click(w->cmdPunteggio);
  click(w->cmdSalva);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Warning);
  EXPECT_EQ(dialogs.shown[0].title, "Salvataggio scheda non applicabile");
  EXPECT_EQ(dialogs.shown[0].text,
            "Per salvare la scheda è necessario indicare cognome e nome del candidato.");
  EXPECT_EQ(archive().size(), 0);
  EXPECT_TRUE(w->panAnagrafica->isVisible());
  EXPECT_FALSE(w->panPunteggio->isVisible());
  EXPECT_EQ(focusName(), "txtCandidato");
}

// firstCallOf runs one save to learn the index of its first write. The archive and position label
// are then reset, so the faulted save starts from the same state and reaches that same call.
TEST_F(CardWindow, SavingThatFailsLeavesTheArchiveAsItWas) {
  const QByteArray before = recordOf("BIANCHI ANNA", "3");
  open(before);
  QTest::keyClicks(w->txtCandidato, "ROSSI MARIO");
  // Fail the first write of a save, wherever it falls among the calls.
  const int firstWrite = firstCallOf("write", [&] { click(w->cmdSalva); });
  folder.write("Bando.gra", before);
  w->lblPosizione->clear();
  dialogs.clear();
  {
    // A full disk at that write leaves the archive as it was and shows the access message. The
    // card is kept as a new card with no position.
    FaultyFileIo fault(FaultyFileIo::Fault::DiskFull, firstWrite);
    click(w->cmdSalva);
    EXPECT_TRUE(fault.fired);
  }
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Message);
  EXPECT_EQ(dialogs.shown[0].text, kArchiveAccessMessage);
  EXPECT_EQ(archive(), before);
  EXPECT_EQ(w->lblPosizione->text(), "");
  EXPECT_EQ(w->txtCandidato->text(), "ROSSI MARIO");
}

// Each of the four browse buttons on an empty archive shows the same information message and
// leaves no position.
TEST_F(CardWindow, BrowsingAnEmptyArchiveSaysSo) {
  open();
  for (PictureButton *b : {w->imgPrimo, w->imgIndietro, w->imgAvanti, w->imgUltimo}) {
    dialogs.clear();
    click(b);
    ASSERT_EQ(dialogs.shown.size(), 1u) << b->objectName().toStdString();
    EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Information);
    EXPECT_EQ(dialogs.shown[0].title, "Visualizzazione dati non applicabile");
    EXPECT_EQ(dialogs.shown[0].text, "L'archivio non contiene nessuna scheda.");
    EXPECT_EQ(w->lblPosizione->text(), "");
  }
}

// Browsing stops quietly at both ends: Indietro on the first record and Avanti on the last stay
// put without a message. From a card with no position, both Avanti and Indietro show the first
// record. The trailing 100 bytes are shorter than a record, so Ultimo lands on the third.
TEST_F(CardWindow, BrowsingFollowsTheFileOrder) {
  // A partial record at the end is no card.
  open(recordOf("UNO", "1") + recordOf("DUE", "2") + recordOf("TRE", "3") + QByteArray(100, 'z'));
  auto shows = [&](const char *number, const char *name) {
    EXPECT_EQ(w->lblPosizione->text(), number);
    EXPECT_EQ(w->txtCandidato->text(), name);
  };
  click(w->imgAvanti);
  shows("1", "UNO");
  EXPECT_EQ(w->windowTitle(), "  - Candidato: UNO");
  click(w->cmdNuovo);
  click(w->imgIndietro);
  shows("1", "UNO");
  click(w->imgIndietro);
  shows("1", "UNO");
  click(w->imgUltimo);
  shows("3", "TRE");
  EXPECT_EQ(w->lblTotale->text(), "3");
  click(w->imgAvanti);
  shows("3", "TRE");
  click(w->imgIndietro);
  shows("2", "DUE");
  click(w->cmdPunteggio);
  w->txtTitolo[2]->setFocus();
  click(w->imgPrimo);
  shows("1", "UNO");
  // Browsing leaves the panel and the focus where they were.
  EXPECT_TRUE(w->panPunteggio->isVisible());
  EXPECT_EQ(focusName(), "txtTitolo03");
  EXPECT_TRUE(dialogs.shown.empty());
}

// Two records share a name and a total and make one list line, which loads the later of them,
// record 3, as its code SECOND shows. ALFA comes first in the list though it is record 2.
TEST_F(CardWindow, ChoosingALineLoadsTheLastRecordThatGivesIt) {
  QByteArray twin = handRecord({{0, "ROSSI MARIO"}, {5495, "7"}, {51, "SECOND"}});
  open(handRecord({{0, "ROSSI MARIO"}, {5495, "7"}, {51, "FIRST"}}) + recordOf("ALFA", "1") + twin);
  ASSERT_EQ(listLines(w).size(), 3);
  EXPECT_EQ(listLines(w)[0], line("ALFA", "1"));
  selectLine(2);
  EXPECT_EQ(w->txtCodFisc->text(), "SECOND");
  EXPECT_EQ(w->lblPosizione->text(), "3");
  selectLine(0);
  EXPECT_EQ(w->txtCandidato->text(), "ALFA");
  EXPECT_EQ(w->lblPosizione->text(), "2");
  // Moving through the list with the keyboard loads as well.
  w->lstStudenti->setFocus();
  // Down from ALFA moves to the ROSSI line and loads record 3 again.
  QTest::keyClick(w->lstStudenti, Qt::Key_Down);
  EXPECT_EQ(w->txtCandidato->text(), "ROSSI MARIO");
  EXPECT_EQ(w->lblPosizione->text(), "3");
}

// Delete on a card with no position is refused with a warning. On a stored card a question comes
// first, and No leaves all three records. Yes removes record 2, leaves no Concorso.tmp behind, and
// clears the card to the personal panel with a reset score and caption.
TEST_F(CardWindow, DeletingAsksFirstAndClearsTheCard) {
  open(recordOf("UNO", "1") + recordOf("DUE", "2") + recordOf("TRE", "3"));
  click(w->cmdElimina);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Warning);
  EXPECT_EQ(dialogs.shown[0].title, "Attenzione: operazione non applicabile");
  EXPECT_EQ(dialogs.shown[0].text, "La cancellazione può essere applicata soltanto ad una "
                                   "scheda già registrata in archivio.");

  click(w->imgAvanti);
  click(w->imgAvanti);
  dialogs.clear();
  dialogs.answer(false);
  click(w->cmdElimina);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Question);
  EXPECT_EQ(dialogs.shown[0].title, "Conferma cancellazione scheda");
  EXPECT_EQ(dialogs.shown[0].text,
            "Attenzione: si è deciso di eliminare la scheda corrente. I dati cancellati non "
            "potranno essere recuperati.\r\n\r\nSi vuole proprio eliminare la scheda corrente?");
  EXPECT_EQ(archive().size(), 3 * 6019);
  EXPECT_EQ(w->lblPosizione->text(), "2");

  dialogs.clear();
  dialogs.answer(true);
  click(w->cmdPunteggio);
  click(w->cmdElimina);
  EXPECT_EQ(archive(), recordOf("UNO", "1") + recordOf("TRE", "3"));
  EXPECT_FALSE(QFile::exists(folder.file("Concorso.tmp")));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, TestDialogs::Shown::Information);
  EXPECT_EQ(dialogs.shown[1].title, "Cancellazione completata con successo");
  EXPECT_EQ(dialogs.shown[1].text, "La scheda è stata rimossa dall'archivio.");
  EXPECT_EQ(w->lblPosizione->text(), "");
  EXPECT_EQ(w->txtCandidato->text(), "");
  EXPECT_EQ(w->txtPunti[0]->text(), "0");
  EXPECT_EQ(w->lblPunteggio->text(), "000000,000");
  EXPECT_EQ(w->windowTitle(), "  - Candidati e punteggi");
  EXPECT_TRUE(w->panAnagrafica->isVisible());
  EXPECT_EQ(listLines(w).size(), 2);
  EXPECT_EQ(focusName(), "txtCandidato");
}

TEST_F(CardWindow, DeletingThatFailsKeepsTheArchiveAndTheCard) {
  const QByteArray before = recordOf("UNO", "1") + recordOf("DUE", "2");
  open(before);
  click(w->imgUltimo);
  // Fail the first write of a removal, wherever it falls among the calls.
  const QString number = w->lblPosizione->text();
  // The removal's first write is found by calling removeCard directly with the same paths and
  // number. The archive is restored before the faulted delete runs.
  const int firstWrite = firstCallOf(
      "write", [&] { removeCard(folder.file("Bando.gra"), folder.file("Concorso.tmp"), number); });
  folder.write("Bando.gra", before);
  dialogs.answer(true);
  {
    FaultyFileIo fault(FaultyFileIo::Fault::DiskFull, firstWrite);
    click(w->cmdElimina);
    EXPECT_TRUE(fault.fired);
  }
  // The failed removal keeps both records, leaves no temporary file and keeps DUE on screen as
  // record 2.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, TestDialogs::Shown::Message);
  EXPECT_EQ(dialogs.shown[1].text, kArchiveAccessMessage);
  EXPECT_FALSE(QFile::exists(folder.file("Concorso.tmp")));
  EXPECT_EQ(archive(), before);
  EXPECT_EQ(w->lblPosizione->text(), "2");
  EXPECT_EQ(w->txtCandidato->text(), "DUE");
}

// setCardFields and cardFields must give back the same map. Each field holds T and its index, cut
// to its capacity, so a one-character field such as Sesso holds only T. CodFisc holds ABC instead.
// Field 67 appears in lblCartellaDesc.
TEST_F(CardWindow, CardFieldsRoundTripThroughTheControls) {
  open();
  FieldMap card;
  for (int f = 0; f < kFieldCount; ++f)
    card[f] = QStringLiteral("T%1").arg(f).left(kFields[f].capacity);
  card[CodFisc] = "ABC";
  w->setCardFields(card);
  EXPECT_EQ(w->cardFields(), card);
  EXPECT_EQ(w->txtSesso->currentText(), "T");
  EXPECT_EQ(w->lblCartellaDesc->text(), "T67");
  EXPECT_EQ(w->windowTitle(), "  - Candidato: T0");

  // showStoredCard takes the position label from its number argument.
  w->showStoredCard(5, card);
  EXPECT_EQ(w->lblPosizione->text(), "5");
}

// Entering a button puts its hint, with a leading space, in panInfo. A mouse move over the arrow
// frame or the document panel clears it, while the Excel frame keeps it.
TEST_F(CardWindow, HintsGoToTheStatusStrip) {
  open();
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(w->imgUltimo, &enter);
  EXPECT_EQ(w->panInfo->text(), " Visualizza l'ultima scheda in archivio");
  QApplication::sendEvent(w->cmdCalcola, &enter);
  EXPECT_EQ(w->panInfo->text(),
            " Calcola il totale dei punti relativi ai titoli e alle prove concorsuali. (F9)");
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // The Excel button's frame keeps the hint, the other frames and panels empty it.
  QApplication::sendEvent(w->grpExcel, &move);
  EXPECT_NE(w->panInfo->text(), "");
  for (QWidget *clearing : std::initializer_list<QWidget *>{w->grpFrecce, w->panDocumento}) {
    QApplication::sendEvent(w->cmdNuovo, &enter);
    QApplication::sendEvent(clearing, &move);
    EXPECT_EQ(w->panInfo->text(), "") << clearing->objectName().toStdString();
  }
}

// Avanti is answered No and its read fails, so the new card and its text stay, with no position. A
// following save still appends it as record 2.
TEST_F(CardWindow, BrowsingThatFailsLeavesAnUnsavedCardUnsaved) {
  open(recordOf("UNO", "1"));
  QTest::keyClicks(w->txtCandidato, "NUOVO");
  const int firstRead = firstCallOf("read", [&] { click(w->imgAvanti); });
  click(w->cmdNuovo);
  QTest::keyClicks(w->txtCandidato, "NUOVO");
  dialogs.clear();
  {
    FaultyFileIo fault(FaultyFileIo::Fault::Error, firstRead);
    dialogs.choose(Dialogs::Answer::No); // not saved: browse on
    click(w->imgAvanti);
    EXPECT_TRUE(fault.fired);
  }
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::QuestionWithCancel);
  EXPECT_EQ(dialogs.shown[1].text, kArchiveAccessMessage);
  EXPECT_EQ(w->lblPosizione->text(), "");
  EXPECT_EQ(w->txtCandidato->text(), "NUOVO");

  click(w->cmdSalva); // still a new card: it is appended
  EXPECT_EQ(w->lblPosizione->text(), "2");
  EXPECT_EQ(archive().size(), 2 * 6019);
}

// Calcola rewrites the readable fields, 5,50 as 5,5 and a blank as 0. Texts it cannot read, such
// as 1,,2 and 1E400, stay as they are, and the total and score stay at zero.
TEST_F(CardWindow, PastedPointsThatCannotBeReadStopTheCalculation) {
  open();
  click(w->cmdPunteggio);
  w->txtPunti[0]->setText("5,50");
  w->txtPunti[1]->setText(" ");
  w->txtPunti[2]->setText("1,,2"); // pasted, not yet left
  w->txtPunti[3]->setText("1E400");
  w->txtPunti[4]->setText(",");
  QTest::mouseClick(w->cmdCalcola, Qt::LeftButton);
  EXPECT_EQ(w->txtPunti[0]->text(), "5,5");
  EXPECT_EQ(w->txtPunti[1]->text(), "0");
  EXPECT_EQ(w->txtPunti[2]->text(), "1,,2");
  EXPECT_EQ(w->txtPunti[3]->text(), "1E400");
  EXPECT_EQ(w->lblTotale->text(), "0");
  EXPECT_EQ(w->lblPunteggio->text(), "000000,000");

  // A key in such a field meets no range check; leaving it clears it.
  w->txtPunti[3]->setFocus();
  // Backspace on 1E400 raises no too-high message; leaving the field then turns it to 0.
  QTest::keyClick(w->txtPunti[3], Qt::Key_Backspace);
  EXPECT_TRUE(dialogs.shown.empty());
  w->txtTitolo[0]->setFocus();
  EXPECT_EQ(w->txtPunti[3]->text(), "0");
}

// Ctrl+PageDown and Ctrl+PageUp browse. Ctrl+N clears the position for a new card, and Ctrl+S
// appends it as record 3.
TEST_F(CardWindow, EverydayCommandsHaveKeys) {
  open(recordOf("UNO", "1") + recordOf("DUE", "2"));
  w->txtCandidato->setFocus();
  QTest::keyClick(w->txtCandidato, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(w->lblPosizione->text(), "1");
  QTest::keyClick(w->txtCandidato, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(w->lblPosizione->text(), "2");
  QTest::keyClick(w->txtCandidato, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(w->txtCandidato->text(), "UNO");

  QTest::keyClick(w->txtCandidato, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(w->lblPosizione->text(), "");
  QTest::keyClicks(w->txtCandidato, "TRE");
  QTest::keyClick(w->txtCandidato, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(w->lblPosizione->text(), "3");
  EXPECT_EQ(archive().size(), 3 * 6019);
}

// CodeMark shows nothing for an empty code or an 11-digit numeric one. It shows Disagrees for an
// incomplete code or one at odds with the card's name, birth data or sex, and Agrees otherwise. It
// updates on each key, on setEditText and when a card is loaded. Its hint goes to the code field's
// accessible description without the leading space, and to the status panel on hover. A save
// ignores it.
TEST_F(CardWindow, TheMarkBesideTheCodeFollowsTheCardAndNeverStopsSave) {
  open(recordOf("BIANCHI ANNA", "3"));
  CodeMark *mark = w->imgEsitoCodFisc;
  const auto shows = [&](CodeMark::State state, const QString &hint) {
    EXPECT_EQ(mark->state(), state);
    EXPECT_EQ(mark->isVisible(), state != CodeMark::State::Nothing);
    EXPECT_EQ(mark->hint(), hint);
  };
  const QString agrees = " Il codice fiscale corrisponde ai dati della scheda.";
  shows(CodeMark::State::Nothing, "");

  QTest::keyClicks(w->txtCandidato, "ROSSI MARIO");
  QTest::keyClicks(w->txtCodFisc, "rssmra85t10a56");
  shows(CodeMark::State::Disagrees, " Il codice fiscale è errato o incompleto.");
  QTest::keyClicks(w->txtCodFisc, "2s");
  shows(CodeMark::State::Agrees, agrees);

  QTest::keyClicks(w->txtLuogoNasc, "San Giuliano Terme (PI)");
  QTest::keyClicks(w->txtDataNasc, "11/12/1985");
  shows(CodeMark::State::Disagrees,
        " Il codice fiscale non corrisponde alla scheda: data di nascita.");
  // Typed over, character by character: the mark follows each key.
  for (int i = 0; i < 9; ++i)
    QTest::keyClick(w->txtDataNasc, Qt::Key_Backspace);
  // Nine backspaces leave "1" of "11/12/1985". The retyped keys give "10/12/198", which still
  // disagrees, until the final 5 completes 10/12/1985.
  QTest::keyClicks(w->txtDataNasc, "0/12/198");
  shows(CodeMark::State::Disagrees,
        " Il codice fiscale non corrisponde alla scheda: data di nascita.");
  QTest::keyClicks(w->txtDataNasc, "5");
  EXPECT_EQ(w->txtDataNasc->text(), "10/12/1985");
  shows(CodeMark::State::Agrees, agrees);
  QTest::keyClicks(w->txtSesso, "f");
  const QString wrongSex = " Il codice fiscale non corrisponde alla scheda: sesso.";
  shows(CodeMark::State::Disagrees, wrongSex);
  EXPECT_EQ(w->txtCodFisc->accessibleDescription(), wrongSex.mid(1));

  // The hint reaches the status strip.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(mark, &enter);
  EXPECT_EQ(w->panInfo->text(), wrongSex);

  // A disagreeing code is saved like any other.
  click(w->cmdSalva);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "La scheda corrente è stata inserita in archivio.");
  const QByteArray saved = archive().mid(6019);
  EXPECT_EQ(storedAt(saved, 51), "RSSMRA85T10A562S");
  EXPECT_EQ(storedAt(saved, 150), "F");

  // A new card clears it; loading the stored card shows it again.
  click(w->cmdNuovo);
  shows(CodeMark::State::Nothing, "");
  click(w->imgUltimo);
  shows(CodeMark::State::Disagrees, wrongSex);
  // A change made without a key press also updates the mark.
  w->txtSesso->setEditText("M");
  shows(CodeMark::State::Agrees, agrees);

  // A provisional numeric code says nothing of the person.
  w->txtCodFisc->setText("12345671205");
  shows(CodeMark::State::Nothing, "");
}
