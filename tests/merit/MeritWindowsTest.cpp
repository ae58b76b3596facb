// The ranking of merit in its windows: reached from the choice of
// competitions, shown in columns, printed, published; the competition's
// table of categories; the card's preference check boxes.
#include "MeritFixtures.h"
#include "ModalWindow.h"
#include "TestPrinterChooser.h"
#include "WindowTestHelpers.h"
#include "WindowsFixture.h"
#include "app/TfrmAvvio.h"
#include "candidates/TfrmCandidati.h"
#include "merit/CategoryTable.h"
#include "merit/PreferenceChoice.h"
#include "merit/TfrmCategorie.h"
#include "merit/TfrmGraduatoria_MER.h"
#include "merit/TfrmPubblica.h"
#include "merit/TfrmTitoliPreferenza.h"
#include "rankings/TfrmSelezione.h"

#include <QFile>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// The archive opens with the ranking traced as follows. NERI's "Non idoneo" leaves him out.
// ROSSI's 66,25 is first. BIANCHI and VERDI both have 60 and the same birth date written in two
// forms, so they share position 2, listed by name. GIALLI is alone at 59, so his impossible date
// decides nothing.
class MeritWindows : public WindowsFixture {
protected:
  // The archive is written before any window opens, so the list of competitions finds it.
  MeritWindows() {
    folder.write("Bando 2024.gra",
                 meritArchive({{"VERDI LUCA", "60", "3-4-1995", "", "Idoneo"},
                               {"ROSSI MARIO", "66,25", "01/02/1990", "[b,e2] invalido"},
                               {"BIANCHI ANNA", "60", "3/4/1995"},
                               {"NERI PAOLO", "70", "", "", "Non idoneo"},
                               {"GIALLI GINO", "59", "31/02/1980"}}));
  }
  // Opens the ranking of merit from the choice of competitions.
  TfrmGraduatoria_MER *openMerit() {
    TfrmSelezione *choice = windows.frmSelezione;
    choice->showWorking();
    clickLine(choice->lstClassi, 0);
    click(choice->btnMerito);
    return windows.frmGraduatoria_MER;
  }
  // Reads the display text of each row of one column, as the user sees it.
  static QStringList column(QTableView *table, int c) {
    QStringList out;
    for (int r = 0; r < table->model()->rowCount(); ++r)
      out << table->model()->index(r, c).data().toString();
    return out;
  }
  // Printed output lands in the temporary folder, where the print test reads it back as PDF.
  TestPrinterChooser printer{folder.path()};
};

} // namespace

TEST_F(MeritWindows, TheThirdChoiceOpensTheRankingOfMeritInColumns) {
  TfrmSelezione *choice = windows.frmSelezione;
  choice->showWorking();
  // With no competition selected, the merit button must stop at a warning dialog and open nothing;
  // clearing it keeps the later dialog checks unpolluted.
  click(choice->btnMerito); // nothing selected: the usual warning
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Attenzione: nessun concorso selezionato");
  dialogs.clear();

  TfrmGraduatoria_MER *w = openMerit();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(choice->isVisible());
  EXPECT_EQ(w->panConcorso->text(), "Graduatoria di merito Bando 2024");
  EXPECT_EQ(w->lblFile->text(), folder.file("Bando 2024.gra"));

  QStringList headings;
  // The header of every one of the kMeritColumnCount columns is read, so an added or reordered
  // column fails here.
  for (int c = 0; c < merit::kMeritColumnCount; ++c)
    headings << w->tblGraduatoria->model()->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(headings, (QStringList{"Posizione", "Punteggio", "Cognome e nome", "Data di nascita",
                                   "Preferenze", "Esito"}));
  EXPECT_EQ(column(w->tblGraduatoria, merit::PositionColumn),
            (QStringList{"1", "2 ex aequo", "2 ex aequo", "4"}));
  EXPECT_EQ(column(w->tblGraduatoria, merit::NameColumn),
            (QStringList{"ROSSI MARIO", "BIANCHI ANNA", "VERDI LUCA", "GIALLI GINO"}));
  EXPECT_EQ(column(w->tblGraduatoria, merit::ScoreColumn),
            (QStringList{"66,25", "60", "60", "59"}));
  EXPECT_EQ(column(w->tblGraduatoria, merit::LettersColumn), (QStringList{"b,e2", "", "", ""}));
  // Shared positions stand out.
  EXPECT_TRUE(w->tblGraduatoria->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
  EXPECT_FALSE(w->tblGraduatoria->model()->index(0, 0).data(Qt::BackgroundRole).isValid());

  EXPECT_EQ(w->lblEsclusi->text(), "Candidati non compresi nella graduatoria (1)");
  EXPECT_EQ(column(w->tblEsclusi, merit::NameColumn), QStringList{"NERI PAOLO"});
  EXPECT_EQ(column(w->tblEsclusi, merit::OutcomeColumn), QStringList{"Non idoneo"});
  EXPECT_EQ(column(w->tblEsclusi, merit::PositionColumn), QStringList{""});

  // Gialli's date cannot be read, but nobody shares its score: no warning.
  EXPECT_EQ(w->lblAvvisi->text(), "");
  EXPECT_FALSE(w->cmdAvvisi->isEnabled());

  // Closing the ranking returns to the start window rather than to the choice of competitions.
  w->close();
  EXPECT_TRUE(windows.frmAvvio->isVisible());
}

TEST_F(MeritWindows, FitsAScreenOf1366By768WithoutScrollingSideways) {
  TfrmGraduatoria_MER *w = openMerit();
  w->showNormal();
  w->resize(1366, 768);
  // Processing events lets the layout settle after the resize, before widths are measured.
  QApplication::processEvents();
  EXPECT_LE(w->minimumWidth(), 1366);
  EXPECT_LE(w->minimumHeight(), 768);
  for (QTableView *table : {w->tblGraduatoria, w->tblEsclusi}) {
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The header must fit in the viewport, and a scroll-bar maximum of 0 confirms nothing is left
    // to scroll sideways.
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
  }
  // The whole content is inside the window.
  EXPECT_TRUE(w->rect().contains(w->grpContainer->geometry()));
}

TEST_F(MeritWindows, WarningsAreListedOnRequest) {
  // Both cards tie at 60, so the dates must decide. ROSSI's "boh" and BIANCHI's missing date each
  // warn, and the letter z adds a third warning, hence "3 avvisi".
  folder.write("Bando 2024.gra", meritArchive({{"ROSSI", "60", "boh", "[z]"}, {"BIANCHI", "60"}}));
  TfrmGraduatoria_MER *w = openMerit();
  EXPECT_EQ(w->lblAvvisi->text(), "Attenzione: 3 avvisi sulle schede (premere Avvisi).");
  QTest::mouseClick(w->cmdAvvisi, Qt::LeftButton);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Avvisi sulla graduatoria di merito");
  EXPECT_TRUE(dialogs.shown[0].text.contains("Scheda 1: titolo di preferenza \"z\""));
  EXPECT_TRUE(dialogs.shown[0].text.contains("Scheda 2: data di nascita \"\" non leggibile"));
}

TEST_F(MeritWindows, PrintsOnA4WithPageNumbersAndTheClosingStamp) {
  TfrmGraduatoria_MER *w = openMerit();
  // The yes answer is queued before the click so that the print confirmation is accepted.
  dialogs.answer(true);
  click(w->imgStampa);
  ASSERT_EQ(printer.printed.size(), 1);
  EXPECT_EQ(dialogs.shown.at(0).text, "Si vuole stampare la presente graduatoria?");
  const QString text = pdfText(printer.printed[0]);
  EXPECT_TRUE(text.contains("Graduatoria di merito Bando 2024"));
  EXPECT_TRUE(text.contains("2 ex aequo")) << text.toStdString();
  EXPECT_TRUE(text.contains("CANDIDATI NON COMPRESI NELLA GRADUATORIA"));
  EXPECT_TRUE(text.contains("Stampa eseguita in data"));
  EXPECT_TRUE(text.contains("Pagina 1 di 1"));
  // ROSSI MARIO ranks first, so in the PDF he must appear before BIANCHI ANNA.
  EXPECT_LT(text.indexOf("ROSSI MARIO"), text.indexOf("BIANCHI ANNA"));
}

TEST_F(MeritWindows, PublishWritesTheChosenListAndSaysSo) {
  TfrmGraduatoria_MER *w = openMerit();
  const QString csv = folder.file("vincitori.csv");
  whenModalShows([&](QWidget *modal) {
    auto *p = qobject_cast<TfrmPubblica *>(modal);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->txtFile->text().endsWith("Bando 2024 - vincitori.csv"));
    // With 2 posts, the tie at position 2 brings in both cards sharing it, so 3 candidates are
    // published.
    p->txtPosti->setValue(2);
    EXPECT_TRUE(p->lblContenuto->text().startsWith("Saranno pubblicati 3 candidati"))
        << p->lblContenuto->text().toStdString();
    p->chkPunteggio->setChecked(false);
    p->txtFile->setText(csv);
    QTest::mouseClick(p->cmdSalva, Qt::LeftButton);
  });
  QTest::mouseClick(w->cmdPubblica, Qt::LeftButton);
  // The score column is unchecked, so only position, name and birth date remain. The dates are
  // empty because no two winners share a name. The file uses semicolons and CRLF, as the CSV test
  // below lays out.
  EXPECT_EQ(folder.read("vincitori.csv"),
            "\xEF\xBB\xBFPosizione;Cognome e nome;Data di nascita\r\n"
            "1;ROSSI MARIO;\r\n2;BIANCHI ANNA;\r\n2;VERDI LUCA;\r\n");
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().title, "Pubblicazione eseguita");

  // The reserved area as PDF; an existing file is replaced only when the
  // user agrees.
  const QString pdf = folder.file("riservata.pdf");
  // A file is put where the PDF will go so that Save has to ask before replacing it.
  folder.write("riservata.pdf", "vecchio");
  dialogs.clear();
  whenModalShows([&](QWidget *modal) {
    auto *p = qobject_cast<TfrmPubblica *>(modal);
    ASSERT_TRUE(p);
    p->optRiservata->setChecked(true);
    // The reserved area lists every ranked card, so the number of posts cannot be set.
    EXPECT_FALSE(p->txtPosti->isEnabled());
    p->optPdf->setChecked(true);
    EXPECT_TRUE(p->txtFile->text().endsWith("Bando 2024 - graduatoria di merito.pdf"));
    p->txtFile->setText(pdf);
    // With no yes answer queued, the replace question is refused, the window stays open and the
    // old file is kept. Only the second Save, after answer(true), writes.
    QTest::mouseClick(p->cmdSalva, Qt::LeftButton); // answered No
    EXPECT_TRUE(p->isVisible());
    dialogs.answer(true);
    QTest::mouseClick(p->cmdSalva, Qt::LeftButton);
  });
  QTest::mouseClick(w->cmdPubblica, Qt::LeftButton);
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains("Graduatoria di merito - ")) << text.toStdString();
  EXPECT_TRUE(text.contains("Pagina 1 di 1"));
  // GIALLI appears because every ranked card is listed; NERI does not because he is excluded; the
  // letters and the outcome are not published.
  EXPECT_TRUE(text.contains("GIALLI GINO"));
  EXPECT_FALSE(text.contains("NERI PAOLO"));
  EXPECT_FALSE(text.contains("b,e2"));
  EXPECT_FALSE(text.contains("Idoneo"));
}

TEST_F(MeritWindows, TheCompetitionsTableIsEditedAndRanksAgain) {
  TfrmGraduatoria_MER *w = openMerit();
  // The archive is replaced after the window opened; the new names show only if saving the table
  // makes the window read the file and rank again.
  folder.write("Bando 2024.gra", meritArchive({{"ATLETA", "60", "1/1/1990", "[h]"},
                                               {"MEDAGLIA", "60", "1/1/1990", "[a]"}}));
  whenModalShows([&](QWidget *modal) {
    auto *t = qobject_cast<TfrmCategorie *>(modal);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->lblOrigine->text().startsWith("Tabella di legge"));
    QAbstractItemModel *m = t->tblCategorie->model();
    // The built-in table has eight categories, and h is the last, at row 7, so seven moves up
    // bring it to the top.
    ASSERT_EQ(m->rowCount(), 8);
    // h to the top: seven steps up.
    t->tblCategorie->setCurrentIndex(m->index(7, 0));
    for (int i = 0; i < 7; ++i)
      QTest::mouseClick(t->cmdSu, Qt::LeftButton);
    EXPECT_EQ(m->index(0, 0).data().toString(), "h");
    // An empty letter is refused with a message; the window stays.
    QTest::mouseClick(t->cmdAggiungi, Qt::LeftButton);
    QTest::mouseClick(t->cmdSalva, Qt::LeftButton);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(dialogs.shown.back().title, "Tabella non salvata");
    QTest::mouseClick(t->cmdElimina, Qt::LeftButton);
    QTest::mouseClick(t->cmdSalva, Qt::LeftButton);
  });
  QTest::mouseClick(w->cmdCategorie, Qt::LeftButton);
  // The saved file's first line is letter, counted flag and description, separated by tabs: h, 0
  // (not counted), atleti.
  EXPECT_TRUE(folder.read("Bando 2024.pref").startsWith("h\t0\tatleti"));
  EXPECT_EQ(column(w->tblGraduatoria, merit::NameColumn), (QStringList{"ATLETA", "MEDAGLIA"}));

  // Back to the law's table: the file goes, the law's order comes back.
  whenModalShows([&](QWidget *modal) {
    auto *t = qobject_cast<TfrmCategorie *>(modal);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->lblOrigine->text().startsWith("Tabella propria"));
    // Choosing the law's table and saving deletes the competition's file, so the built-in order,
    // with a before h, ranks MEDAGLIA first again.
    QTest::mouseClick(t->cmdLegge, Qt::LeftButton);
    QTest::mouseClick(t->cmdSalva, Qt::LeftButton);
  });
  QTest::mouseClick(w->cmdCategorie, Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(folder.file("Bando 2024.pref")));
  EXPECT_EQ(column(w->tblGraduatoria, merit::NameColumn), (QStringList{"MEDAGLIA", "ATLETA"}));
}

TEST_F(MeritWindows, TheCardsButtonWritesTheCategoriesAndKeepsTheFreeText) {
  TfrmCandidati *card = windows.frmCandidati;
  card->open(folder.file("Bando 2024.gra"), "Bando 2024");
  card->txtPreferenze->setText("[c] invalido civile");
  whenModalShows([&](QWidget *modal) {
    auto *t = qobject_cast<TfrmTitoliPreferenza *>(modal);
    ASSERT_TRUE(t);
    // Index 2 is c, found in the field's bracket. Index 4 is e, a counted category, so it has no
    // check box, only the number box txtNumeri[4]. The text after the bracket is shown as what
    // stays in the field.
    ASSERT_EQ(t->chkCategorie.size(), 8u);
    EXPECT_TRUE(t->chkCategorie[2]->isChecked()); // c
    EXPECT_FALSE(t->chkCategorie[4]);             // e is counted: a number box
    EXPECT_EQ(t->lblTesto->text(), "Resta nel campo: invalido civile");
    t->chkCategorie[1]->setChecked(true);
    t->txtNumeri[4]->setValue(2);
    QTest::mouseClick(t->cmdApplica, Qt::LeftButton);
  });
  QTest::mouseClick(card->cmdTitoliPreferenza, Qt::LeftButton);
  // Setting b and e=2 writes the letters in table order, b, c, e2, and keeps the free text after
  // the bracket.
  EXPECT_EQ(card->txtPreferenze->text(), "[b,c,e2] invalido civile");

  // Too long for the field's 50 characters: the message, nothing changed.
  const QString full = "[a] " + QString(46, 'x');
  card->txtPreferenze->setText(full);
  dialogs.clear();
  whenModalShows([&](QWidget *modal) {
    auto *t = qobject_cast<TfrmTitoliPreferenza *>(modal);
    ASSERT_TRUE(t);
    t->chkCategorie[1]->setChecked(true);
    QTest::mouseClick(t->cmdApplica, Qt::LeftButton);
    EXPECT_TRUE(t->isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, merit::kPreferencesTooLong);
  });
  QTest::mouseClick(card->cmdTitoliPreferenza, Qt::LeftButton);
  EXPECT_EQ(card->txtPreferenze->text(), full);

  // F4 in the field opens the same window; cancelling changes nothing.
  whenModalShows([&](QWidget *modal) {
    ASSERT_TRUE(qobject_cast<TfrmTitoliPreferenza *>(modal));
    QTest::mouseClick(static_cast<TfrmTitoliPreferenza *>(modal)->cmdAnnulla, Qt::LeftButton);
  });
  card->txtPreferenze->setFocus();
  // F4 reaches the same window straight from the field; cancelling must leave the field unchanged.
  QTest::keyClick(card->txtPreferenze, Qt::Key_F4);
  EXPECT_EQ(card->txtPreferenze->text(), full);
}
