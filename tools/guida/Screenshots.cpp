// Photographs the program's windows for the user guide:
//   selvano-screenshots OUTPUT-FOLDER [DEMO-FOLDER]
// The windows are the program's own, created as at start-up over a demo
// program folder of three competitions; scripts/screenshots runs this under
// Xvfb. Each picture is the window's client area under a plain title bar
// that carries the window's caption.
#include "access/TfrmCambiaPassword.h"
#include "access/TfrmPassword.h"
#include "app/AppWindows.h"
#include "app/Resources.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmHelpForm.h"
#include "candidates/ScoreSheet.h"
#include "candidates/TfrmCandidati.h"
#include "candidates/TfrmCartellaGra.h"
#include "checks/CodeContents.h"
#include "checks/Places.h"
#include "common/Dialogs.h"
#include "common/Help.h"
#include "common/ProgramFolder.h"
#include "common/Shell.h"
#include "import/TfrmImporta.h"
#include "merit/TfrmGraduatoria_MER.h"
#include "rankings/TfrmGraduatoria_WIN.h"
#include "rankings/TfrmSelezione.h"
#include "storage/ArchiveFile.h"
#include "storage/CandidateRecord.h"
#include "storage/TfrmAccedi.h"
#include "storage/TfrmCrea.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// Messages are answered at once and never shown: a picture needs none.
class QuietDialogs : public Dialogs {
public:
  void message(const QString &) override {}
  void plain(const QString &, const QString &) override {}
  void warning(const QString &, const QString &) override {}
  void information(const QString &, const QString &) override {}
  // Every yes/no prompt is answered yes, so actions that would normally ask for confirmation go
  // ahead without stopping the run.
  bool question(const QString &, const QString &, bool) override { return true; }
  // A three-way prompt always gets No rather than Cancel.
  Answer questionWithCancel(const QString &, const QString &) override { return Answer::No; }
  void errorReport(const QString &) override {}
};

// Nothing is handed to the desktop.
class QuietShell : public Shell {
public:
  // Opening a file or link reports success without starting anything, and the desktop is said to
  // have a program for every file type.
  bool open(const QString &) override { return true; }
  bool hasProgramFor(const QString &) override { return true; }
  // Folder choice returns an empty string, as if the user chose nothing.
  QString chooseFolder(const QString &, const QString &) override { return {}; }
};

// One demo candidate as plain C strings. Dates are dd/MM/yyyy and points use the Italian decimal
// comma, as in "4,5".
struct Candidate {
  const char *name;
  const char *birthplace;
  const char *birthdate;
  const char *sex;
  const char *town;
  const char *province;
  const char *outcome;
  const char *note;
  std::array<const char *, 5> points; // the rows of kTitles
};

// Five title rows. recordOf writes them to title rows 1 to 5, pairing each with the matching entry
// of Candidate::points.
const char *kTitles[] = {"Diploma di laurea in Giurisprudenza o Economia",
                         "Servizio prestato presso enti pubblici (per anno)",
                         "Corsi di formazione con esame finale", "Prova scritta", "Prova orale"};

// Ten candidates. The position in this array is the n that recordOf uses to vary the generated
// contact and document fields.
const Candidate kCandidates[] = {
    {"ROSSI MARIO",
     "Lucca",
     "12/04/1988",
     "M",
     "Lucca",
     "LU",
     "IDONEO",
     "Invalido civile",
     {"6", "4,5", "1,25", "24", "27,5"}},
    {"BIANCHI LAURA",
     "Pisa",
     "03/11/1991",
     "F",
     "Capannori",
     "LU",
     "IDONEO",
     "",
     {"6", "3", "2", "26", "28"}},
    {"VERDI GIUSEPPE",
     "Viareggio",
     "21/07/1985",
     "M",
     "Viareggio",
     "LU",
     "IDONEO",
     "Figli a carico: 2",
     {"5", "6", "0,75", "22,5", "24"}},
    {"ESPOSITO ANNA",
     "Napoli",
     "30/01/1993",
     "F",
     "Lucca",
     "LU",
     "IDONEO",
     "",
     {"6", "1,5", "1", "25", "26,5"}},
    {"ROMANO LUCA",
     "Firenze",
     "15/09/1990",
     "M",
     "Altopascio",
     "LU",
     "NON IDONEO",
     "",
     {"5", "2", "0", "18", "0"}},
    {"COLOMBO FRANCESCA",
     "Milano",
     "08/02/1987",
     "F",
     "Lucca",
     "LU",
     "IDONEO",
     "Servizio militare",
     {"6", "5", "1", "23", "25"}},
    {"RICCI MARCO",
     "Massa",
     "27/05/1994",
     "M",
     "Pietrasanta",
     "LU",
     "IN SOSPESO",
     "",
     {"5", "0", "0,5", "21", "0"}},
    {"MARINO GIULIA",
     "Livorno",
     "19/12/1992",
     "F",
     "Camaiore",
     "LU",
     "IDONEO",
     "",
     {"6", "2,5", "1,75", "27", "29"}},
    {"GRECO ALESSANDRO",
     "Pistoia",
     "02/03/1989",
     "M",
     "Lucca",
     "LU",
     "ESCLUSO",
     "Domanda fuori termine",
     {"0", "0", "0", "0", "0"}},
    {"BRUNO CHIARA",
     "Lucca",
     "11/10/1995",
     "F",
     "Porcari",
     "LU",
     "IDONEO",
     "",
     {"6", "0,5", "1", "24,5", "25,5"}},
};

// Serves both as the archive's file name (with ".gra" appended) and as the title set on the card
// and ranking windows.
const QString kMainCompetition = QStringLiteral("Comune di Lucca - Istruttore amministrativo 2024");

// The candidate's own codice fiscale, so that the card's mark shows it agrees.
QString codiceFiscale(const Candidate &c) {
  // The name is split at its first space: the first word is the surname and the rest the given
  // name, so "ROSSI MARIO" gives "ROSSI" and "MARIO".
  const QString name = QString::fromLatin1(c.name);
  const QDate born =
      QDate::fromString(QString::fromLatin1(c.birthdate), QStringLiteral("dd/MM/yyyy"));
  // The birthplace is looked up by name and birth date in the built-in place table. When no place
  // is found, the code "Z999" is used.
  const checks::Place *place =
      checks::PlaceTable::builtIn().named(QString::fromLatin1(c.birthplace), born);
  return checks::composeCodiceFiscale(name.section(u' ', 0, 0), name.section(u' ', 1), born,
                                      QLatin1String(c.sex) == QLatin1String("F"),
                                      place ? place->code : QStringLiteral("Z999"));
}

// The applications of a further competition as an office receives them: a
// CSV list, with one application sent twice, a code with a wrong check
// character, points written in words and a Romanian name.
const QByteArray kApplications =
    "Cognome;Nome;Codice fiscale;Data di nascita;Luogo di nascita;Sesso;PEC;Punti titoli\r\n"
    "Lombardi;Chiara;LMBCHR88D52E715B;12/04/1988;Lucca;F;chiara.lombardi@pec.it;8,5\r\n"
    "Galli;Marco;GLLMRC90H15G702C;15/06/1990;Pisa;M;marco.galli@pec.it;6\r\n"
    "Popescu;\xC8\x98tefan;PPSSFN85L03Z129B;03/07/1985;Romania;M;stefan.popescu@pec.it;4,25\r\n"
    "Conti;Elena;CNTLNE92S41D612A;01/11/1992;Firenze;F;elena.conti@pec.it;9\r\n"
    "Galli;Marco;GLLMRC90H15G702C;15/06/1990;Pisa;M;marco.galli@pec.it;6\r\n"
    "Ricci;Paolo;RCCPLA80A01E715X;01/01/1980;Lucca;M;paolo.ricci@pec.it;3,5\r\n"
    "Bruno;Sara;BRNSRA95E50E715J;10/05/1995;Lucca;F;sara.bruno@pec.it;otto\r\n"
    "Moretti;Luca;MRTLCU87C12E715B;12/03/1987;Lucca;M;luca.moretti@pec.it;7\r\n";

// A failed open or a short write is only reported on stderr. The caller carries on either way.
void writeWholeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    std::fprintf(stderr, "selvano-screenshots: impossibile scrivere %s\n", qPrintable(path));
}


// Builds a complete record. n varies the synthetic fields: for n = 2 the address is "Via del
// Fosso, 24", the home phone "0583 461274" and the mobile "333 1234582".
CandidateRecord recordOf(const Candidate &c, int n) {
  CandidateRecord r;
  r.setField(Field::Candidato, c.name);
  r.setField(Field::CodFisc, codiceFiscale(c));
  r.setField(Field::LuogoNasc, c.birthplace);
  r.setField(Field::DataNasc, c.birthdate);
  r.setField(Field::Sesso, c.sex);
  r.setField(Field::Indirizzo, QStringLiteral("Via del Fosso, %1").arg(10 + 7 * n));
  r.setField(Field::Cap, QStringLiteral("55100"));
  r.setField(Field::Citta, c.town);
  r.setField(Field::Prov, c.province);
  r.setField(Field::TelCasa, QStringLiteral("0583 4%1").arg(61200 + 37 * n));
  r.setField(Field::Cellulare, QStringLiteral("333 12%1").arg(34560 + 11 * n));
  const QString first = QString::fromLatin1(c.name).section(' ', 1).toLower();
  const QString last = QString::fromLatin1(c.name).section(' ', 0, 0).toLower();
  r.setField(Field::Email, first + QLatin1Char('.') + last + QStringLiteral("@example.it"));
  r.setField(Field::TipoDoc, QStringLiteral("Carta d'identità"));
  r.setField(Field::NumDoc, QStringLiteral("CA%1XY").arg(10234 + 97 * n));
  r.setField(Field::EnteDoc, QStringLiteral("Comune di ") + c.town);
  r.setField(Field::RilDoc, QStringLiteral("10/01/2022"));
  r.setField(Field::ScaDoc, QStringLiteral("10/01/2032"));
  r.setField(Field::Cittadinanza, QStringLiteral("Italiana"));
  // n = 0, 3, 6 and 9 are married with two family members, and the rest are single with none.
  r.setField(Field::Civile,
             n % 3 == 0 ? QStringLiteral("Coniugato/a") : QStringLiteral("Libero/a"));
  r.setField(Field::Familiari, n % 3 == 0 ? QStringLiteral("2") : QStringLiteral("0"));
  r.setField(Field::Studio, QStringLiteral("Laurea magistrale"));
  r.setField(Field::Condanne, QStringLiteral("Nessuna"));
  // A few preference titles, so that the ranking of merit has some to weigh:
  // Colombo's precedes Esposito's at equal score.
  const char *const preferences[] = {"[f] invalido civile", "", "[e2] due figli a carico", "",
                                     "", "[g] congedata senza demerito", "", "", "", ""};
  // n % 10 picks the preference: n = 0 is invalido civile, n = 2 has two dependent children and n
  // = 5 is the congedata entry. The others have none.
  r.setField(Field::Preferenze, QString::fromUtf8(preferences[n % 10]));
  r.setField(Field::NoteGra, c.note);
  r.setField(Field::Annotazioni, QStringLiteral("Domanda pervenuta tramite PEC"));
  r.setField(Field::Esito, c.outcome);
  // Rows beyond the five given stay "0". The loop below writes five rows, so score::kRowCount must
  // be at least five.
  std::array<QString, score::kRowCount> points;
  points.fill(QStringLiteral("0"));
  for (int row = 0; row < 5; ++row) {
    r.setField(titoloField(row + 1), kTitles[row]);
    points[row] = c.points[row];
  }
  // The stored per-row points, total and score come from score::calculate, not from the raw
  // strings, so the card shows them as the program would compute them.
  const score::Calculation sheet = score::calculate(points);
  for (int row = 0; row < score::kRowCount; ++row)
    r.setField(puntiField(row + 1), sheet.points[row]);
  r.setField(Field::Totale, sheet.total);
  r.setField(Field::Punteggio, sheet.score);
  // Only the first candidate gets an associated folder and its description.
  if (n == 0) {
    r.setField(Field::Cartella,
               QStringLiteral("/home/ufficio/Concorsi/Istruttore 2024/Rossi Mario"));
    r.setField(Field::CartellaDesc, QStringLiteral("Domanda di partecipazione e titoli allegati"));
  }
  return r;
}

// The file name is appended straight to folder with no separator in between, so folder must
// already end with one.
void writeDemoFolder(const QString &folder) {
  {
    // The braces end this archive's lifetime before the other competitions are written.
    ArchiveFile archive =
        ArchiveFile::openForUse(folder + kMainCompetition + ".gra", ArchiveFile::Access::Write);
    int n = 0;
    for (const Candidate &c : kCandidates)
      archive.append(recordOf(c, n++));
  }
  for (const char *name :
       {"ASL Toscana Nord - Collaboratore infermiere 2023",
        "Provincia di Lucca - Agente di polizia 2022", "Torneo regionale di scacchi 2024"}) {
    ArchiveFile archive =
        ArchiveFile::openForUse(folder + name + ".gra", ArchiveFile::Access::Write);
    // Each further competition holds candidates 3 to 5, generated with the same n as in the main
    // one.
    for (int n = 0; n < 3; ++n)
      archive.append(recordOf(kCandidates[n + 3], n + 3));
  }
}

// Spins the event loop for at least ms milliseconds, so pending layouts and paints are done before
// a grab. Each processEvents call may run up to 20 ms, so the wait can overshoot slightly.
void settle(int ms = 150) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Finds a descendant by object name. A missing one is reported on stderr and null is returned,
// which every caller checks before use.
template <typename T = QWidget> T *child(QWidget *window, const char *name) {
  T *w = window->findChild<T *>(QLatin1String(name));
  if (!w)
    std::fprintf(stderr, "selvano-screenshots: %s non trovato\n", name);
  return w;
}

// Clicks the centre of the widget and does nothing for null, so a missing button only loses its
// picture.
void click(QWidget *w) {
  if (w)
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// Makes the given row of column 0 current. Callers pass 1, so the second line is the one selected.
void selectFirstLine(QWidget *window, const char *listName, int row = 0) {
  if (auto *list = child<QAbstractItemView>(window, listName))
    list->setCurrentIndex(list->model()->index(row, 0));
}

class Camera {
public:
  explicit Camera(QString folder) : folder_(std::move(folder)) {}

  // The window as the user sees it, under a title bar with its caption.
  void shoot(QWidget *window, const QString &name) {
    // Settling first makes the grab include any repaint still queued.
    settle();
    const QImage client = window->grab().toImage();
    const int bar = 26;
    // The client gets a 1-pixel border left, right and below, and a 26-pixel bar above: a 1100×790
    // client gives a 1102×817 picture.
    QImage shot(client.width() + 2, client.height() + bar + 1, QImage::Format_RGB32);
    shot.fill(QColor(96, 96, 112));
    QPainter p(&shot);
    QLinearGradient band(0, 0, shot.width(), 0);
    band.setColorAt(0, QColor(0, 0, 128));
    band.setColorAt(1, QColor(16, 132, 208));
    p.fillRect(1, 1, shot.width() - 2, bar - 1, band);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::white);
    // The caption leaves 60 pixels free at the right for the "×" drawn below. An empty or blank
    // title is shown as "Selvano".
    p.drawText(QRect(8, 1, shot.width() - 60, bar - 1), Qt::AlignVCenter | Qt::AlignLeft,
               window->windowTitle().trimmed().isEmpty() ? QStringLiteral("Selvano")
                                                         : window->windowTitle());
    p.drawText(QRect(shot.width() - 30, 1, 22, bar - 1), Qt::AlignCenter, QStringLiteral("×"));
    p.drawImage(1, bar, client);
    p.end();
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
    // Each saved path is printed on stdout, one per line; failures go to stderr.
    if (shot.save(path))
      std::printf("%s\n", qPrintable(path));
    else
      std::fprintf(stderr, "selvano-screenshots: impossibile scrivere %s\n", qPrintable(path));
  }

  // Opens a modal window with open(), lets prepare() act on it, shoots it
  // and closes it.
  void shootModal(const QString &name, const std::function<void()> &open,
                  const std::function<void(QWidget *)> &prepare = {}, int wait = 150) {
    bool shot = false;
    // The timer is set before open() because opening a modal window blocks in its own event loop.
    // The timer fires inside that loop after 50 ms, shoots the window, and closing it lets open()
    // return.
    QTimer::singleShot(50, [&] {
      QWidget *modal = QApplication::activeModalWidget();
      // If no modal window is active when the timer fires, nothing is shot and shot stays false.
      if (!modal) {
        std::fprintf(stderr, "selvano-screenshots: nessuna finestra per %s\n", qPrintable(name));
        return;
      }
      if (prepare)
        prepare(modal);
      // wait gives prepare's effects time to show, for example 1200 ms for the credits window.
      settle(wait);
      shoot(modal, name);
      shot = true;
      modal->close();
    });
    open();
    // When nothing was shot, extra events are processed so a late window can still come and go.
    if (!shot)
      settle(300);
  }

  // A full-screen working window at a fixed size, so that every picture
  // of the guide shows the same amount of background.
  void shootWorking(QWidget *window, const QString &name) {
    // 1100×790 matches the size that showWorking sets.
    window->resize(1100, 790);
    shoot(window, name);
  }

private:
  QString folder_;
};

// Calls the window's own showWorking, then turns it into a normal window at the fixed size,
// waiting between the steps so each change is processed.
void showWorking(FullScreenWindow *window) {
  window->showWorking();
  settle(50);
  window->showNormal();
  window->resize(1100, 790);
  settle(100);
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Selvano"));
  // Windows are hidden and modal windows closed one after another, and none of that may end the
  // application before the last picture.
  app.setQuitOnLastWindowClosed(false);
  initSelvanoResources();
  const QStringList args = app.arguments();
  // The arguments include the program name, so two or three entries mean one or two user
  // arguments. Misuse exits with 2.
  if (args.size() != 2 && args.size() != 3) {
    std::fprintf(stderr, "uso: selvano-screenshots CARTELLA-USCITA [CARTELLA-ESEMPIO]\n");
    return 2;
  }
  QDir().mkpath(args[1]);
  // The demo competitions go to a temporary folder, or where asked so that
  // the printed ranking can be made from them afterwards.
  QTemporaryDir temporary;
  // The temporary folder is created even when a demo folder is given, because the CSV of
  // applications is always written there.
  const QString demo = args.size() == 3 ? args[2] : temporary.path();
  QDir().mkpath(demo);
  // The program folder must be set and filled before createWindows. The quiet dialogs and shell
  // are also installed before any window exists.
  setProgramFolder(demo);
  writeDemoFolder(programFolder());
  QuietDialogs dialogs;
  setDialogs(&dialogs);
  QuietShell shell;
  setShell(&shell);
  createWindows();
  AppWindows &w = appWindows();
  Camera camera(args[1]);

  auto *login = w.frmPassword;
  login->show();
  // The text is typed key by key, so the field shows it exactly as the user would enter it.
  if (auto *box = child<QLineEdit>(login, "txtPassword"))
    QTest::keyClicks(box, "password");
  camera.shoot(login, "accesso");
  login->hide();

  auto *change = w.frmCambiaPassword;
  change->show();
  if (auto *box = child<QLineEdit>(change, "txtPasswordOld"))
    QTest::keyClicks(box, "ckzjouyaqlkdti");
  camera.shoot(change, "cambia_password");
  change->hide();

  auto *start = w.frmAvvio;
  showWorking(start);
  settle(400);
  camera.shootWorking(start, "avvio");
  camera.shootModal("informazioni", [&] { click(child(start, "imgInfo")); });
  camera.shootModal(
      "riconoscimenti", [&] { click(child(start, "imgCredits")); }, {}, 1200);
  start->hide();

  auto *create = w.frmCrea;
  showWorking(create);
  if (auto *box = child<QLineEdit>(create, "txtClasse"))
    QTest::keyClicks(box, "Comune di Lucca - Istruttore amministrativo 2025");
  camera.shootWorking(create, "crea");
  create->hide();

  auto *list = w.frmAccedi;
  showWorking(list);
  selectFirstLine(list, "lstClassi", 1);
  camera.shootWorking(list, "accedi");
  list->hide();

  auto *card = w.frmCandidati;
  // The file and competition labels are filled in before the window is shown, so the first picture
  // already carries them.
  if (auto *file = child<QLabel>(card, "lblFile"))
    file->setText(programFolder() + kMainCompetition + ".gra");
  if (auto *title = child<QLabel>(card, "panConcorso"))
    title->setText(kMainCompetition);
  showWorking(card);
  // imgPrimo is clicked first. The two card pages are then shot, and cmdAnagrafica brings back the
  // first page, which the modal windows below open from.
  click(child(card, "imgPrimo"));
  camera.shootWorking(card, "scheda_anagrafica");
  click(child(card, "cmdPunteggio"));
  camera.shootWorking(card, "scheda_punteggio");
  click(child(card, "cmdAnagrafica"));

  camera.shootModal("cartella", [&] { click(child(card, "cmdAssocia")); });
  camera.shootModal("codice_fiscale", [&] { click(child(card, "btnCodFisc")); });
  // The codice fiscale is saved, replaced by an eleven-digit number for the partita_iva picture,
  // and restored afterwards so later windows see the original.
  auto *codFisc = child<QLineEdit>(card, "txtCodFisc");
  const QString code = codFisc ? codFisc->text() : QString();
  if (codFisc)
    codFisc->setText(QStringLiteral("01234560634"));
  camera.shootModal("partita_iva", [&] { click(child(card, "btnCodFisc")); });
  if (codFisc)
    codFisc->setText(code);
  // The same criteria feed two pictures. The second one also presses cmdTrova to show the list of
  // results.
  const auto criteria = [](QWidget *search) {
    if (auto *box = child<QLineEdit>(search, "txtCitta"))
      QTest::keyClicks(box, "lucca");
    if (auto *box = child<QLineEdit>(search, "txtEsito"))
      QTest::keyClicks(box, "idoneo");
  };
  camera.shootModal(
      "ricerca_criteri", [&] { click(child(card, "cmdRicerca")); }, criteria);
  camera.shootModal(
      "ricerca_elenco", [&] { click(child(card, "cmdRicerca")); },
      [&](QWidget *search) {
        criteria(search);
        click(child(search, "cmdTrova"));
      });
  camera.shootModal("esporta", [&] { click(child(card, "cmdExcel")); });

  // The import of a list of applications as an office receives it: the
  // columns with their fields, then the check of every row.
  const QString applications = QDir(temporary.path()).filePath(QStringLiteral("domande.csv"));
  writeWholeFile(applications, kApplications);
  // The import's file chooser is replaced so the import opens the demo CSV without asking.
  // applications lives until main returns.
  TfrmImporta::chooseImportFile = [&](QWidget *) { return applications; };
  // Maps column 8 to the first points row before either import picture is taken.
  const auto pointsColumn = [](QWidget *window) {
    if (auto *points = child<QComboBox>(window, "cboCampo8"))
      points->setCurrentText(QStringLiteral("Punti, riga 1"));
  };
  camera.shootModal("importa_colonne", [&] { click(child(card, "cmdImporta")); }, pointsColumn);
  // The second import picture also presses cmdVerifica, showing the check of every row.
  camera.shootModal(
      "importa_verifica", [&] { click(child(card, "cmdImporta")); },
      [&](QWidget *window) {
        pointsColumn(window);
        if (auto *check = child<QPushButton>(window, "cmdVerifica"))
          check->click();
      });
  camera.shootModal("titoli_preferenza", [&] { click(child(card, "cmdTitoliPreferenza")); });
  // The help window is opened on the Candidati topic directly, not through a button.
  camera.shootModal("guida", [&] { w.frmHelpForm->showTopic(HelpTopicId::Candidati); });
  card->hide();

  auto *choice = w.frmSelezione;
  showWorking(choice);
  selectFirstLine(choice, "lstClassi", 1);
  camera.shootWorking(choice, "selezione");
  choice->hide();

  auto *ranking = w.frmGraduatoria_WIN;
  if (auto *file = child<QLabel>(ranking, "lblFile"))
    file->setText(programFolder() + kMainCompetition + ".gra");
  if (auto *title = child<QLabel>(ranking, "panConcorso"))
    title->setText(QStringLiteral("Graduatoria ") + kMainCompetition);
  showWorking(ranking);
  camera.shootWorking(ranking, "graduatoria_punteggio");
  ranking->hide();

  auto *merit = w.frmGraduatoria_MER;
  // The merit ranking is given the archive and the competition name before it is shown.
  merit->open(programFolder() + kMainCompetition + ".gra", kMainCompetition);
  showWorking(merit);
  camera.shootWorking(merit, "graduatoria_merito");
  // Before the shot, three posts and an output file path are filled in.
  camera.shootModal(
      "pubblica", [&] { click(child(merit, "cmdPubblica")); },
      [](QWidget *publish) {
        if (auto *posts = child<QSpinBox>(publish, "txtPosti"))
          posts->setValue(3);
        if (auto *file = child<QLineEdit>(publish, "txtFile"))
          file->setText(QStringLiteral("/home/ufficio/Pubblicazioni/Istruttore 2024 - "
                                       "vincitori.csv"));
      });
  camera.shootModal("categorie", [&] { click(child(merit, "cmdCategorie")); });
  merit->hide();

  // The windows are destroyed while the application object still exists.
  destroyWindows();
  return 0;
}
