/*
 * A modal dialog that drives an ImportSession. openFile loads the file through the session, fills
 * the sheet list and builds the preview grid, whose first row has a field list for each column. A
 * change of sheet, headings or a column's field goes to the session, and settingsChanged then
 * clears the shown outcome. Verifica and Importa run the session's check or import through
 * runWithProgress, which turns the controls off and serves events so that Cancel answers.
 * showOutcome sets the buttons from the session's checked state and counts. filling_ tells the
 * signal handlers to do nothing while the code itself is setting widgets, and imported_ blocks a
 * second import of the same check.
 */
#include "import/TfrmImporta.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "common/Progress.h"
#include "storage/ArchiveFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QProgressDialog>
#include <QVBoxLayout>

namespace {

// The first entry of every field list; its item data is kNoTarget.
const QString kNoField = QStringLiteral("(non importare)");

// The progress of a long check or import, with a Cancel button. The window
// appears only once the work has gone on for half a second; meanwhile and
// afterwards the events are served, so the button answers.
class CancellableProgress : public ProgressListener {
public:
  // The clock starts when the object is made, just before the work, so the half second is counted
  // from the start of the work.
  explicit CancellableProgress(QWidget *owner) : owner_(owner) { clock_.start(); }
  // window_ is a QPointer, so if the dialog was already destroyed along with its owner, it is null
  // here and the delete does nothing.
  ~CancellableProgress() override { delete window_; }

  // The window is made on the first call after 500 ms, and its value is scaled to 0..1000; done
  // 250 of total 1000 shows 250. The product is taken in qint64, and a total of zero leaves the
  // value as it was.
  void progress(qint64 done, qint64 total) override {
    if (!window_ && clock_.elapsed() >= 500) {
      window_ = new QProgressDialog(QStringLiteral("Lettura delle righe in corso..."),
                                    QStringLiteral("Annulla"), 0, 1000, owner_);
      window_->setObjectName(QStringLiteral("frmAvanzamento"));
      window_->setWindowTitle(kImportCaption);
      window_->setWindowModality(Qt::ApplicationModal);
      // Zero delay, because the half-second wait has already passed by the time the window is
      // made.
      window_->setMinimumDuration(0);
      window_->show();
    }
    if (window_ && total > 0)
      window_->setValue(static_cast<int>(done * 1000 / total));
    QApplication::processEvents();
  }
  // Events are served first so that a click on Annulla is seen; before the window exists the work
  // cannot be cancelled.
  bool cancelled() {
    QApplication::processEvents();
    return window_ && window_->wasCanceled();
  }

private:
  QWidget *owner_;
  QElapsedTimer clock_;
  QPointer<QProgressDialog> window_;
};

QPushButton *button(const char *name, const QString &text, QWidget *parent) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(QLatin1String(name));
  // A button with auto-default off does not become the dialog's default when it takes focus.
  b->setAutoDefault(false);
  return b;
}

QString defaultImportFile(QWidget *parent) {
  return QFileDialog::getOpenFileName(
      parent, QStringLiteral("Importa candidati"), QString(),
      QStringLiteral("Fogli di calcolo e file CSV (*.csv *.txt *.tsv *.xlsx *.ods *.xls);;"
                     "Tutti i file (*)"));
}

QString defaultRejectsFile(QWidget *parent, const QString &suggested) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Salva scarti"), suggested,
                                      QStringLiteral("File CSV (*.csv)"));
}

} // namespace

// The hooks start as the real file dialogs; the tests assign their own functions.
std::function<QString(QWidget *)> TfrmImporta::chooseImportFile = defaultImportFile;
std::function<QString(QWidget *, const QString &)> TfrmImporta::chooseRejectsFile =
    defaultRejectsFile;

TfrmImporta::TfrmImporta(QWidget *parent)
    : DialogWindow(QStringLiteral("frmImporta"), QStringLiteral(" Importa candidati"), parent),
      session_(programFolder() + QStringLiteral("importazioni.ini")) {
  // The session is given importazioni.ini in the program folder.
  setModal(true);
  resize(900, 640);
  auto *layout = new QVBoxLayout(this);

  lblFileImport = new QLabel(this);
  lblFileImport->setObjectName(QStringLiteral("lblFileImport"));
  layout->addWidget(lblFileImport);

  auto *options = new QHBoxLayout;
  lblFoglio = new QLabel(QStringLiteral("&Foglio:"), this);
  lblFoglio->setObjectName(QStringLiteral("lblFoglio"));
  cboFoglio = new QComboBox(this);
  cboFoglio->setObjectName(QStringLiteral("cboFoglio"));
  cboFoglio->setAccessibleName(QStringLiteral("Foglio"));
  lblFoglio->setBuddy(cboFoglio);
  chkIntestazioni =
      new QCheckBox(QStringLiteral("La &prima riga contiene le intestazioni delle colonne"), this);
  chkIntestazioni->setObjectName(QStringLiteral("chkIntestazioni"));
  chkIntestazioni->setChecked(true);
  options->addWidget(lblFoglio);
  options->addWidget(cboFoglio);
  options->addSpacing(16);
  options->addWidget(chkIntestazioni);
  options->addStretch();
  layout->addLayout(options);

  lblAnteprima = new QLabel(QStringLiteral("Scegliere per ogni colonna il campo della scheda che "
                                           "riempie (prime %1 righe del file):")
                                .arg(import::kPreviewRows),
                            this);
  lblAnteprima->setObjectName(QStringLiteral("lblAnteprima"));
  layout->addWidget(lblAnteprima);
  grdAnteprima = new QTableWidget(this);
  grdAnteprima->setObjectName(QStringLiteral("grdAnteprima"));
  grdAnteprima->setAccessibleName(QStringLiteral("Colonne del file"));
  // Cells of the preview cannot be edited; only the field lists in row 0 change anything.
  grdAnteprima->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdAnteprima->setSelectionMode(QAbstractItemView::NoSelection);
  layout->addWidget(grdAnteprima, 3);

  auto *commands = new QHBoxLayout;
  cmdVerifica = button("cmdVerifica", QStringLiteral("&Verifica"), this);
  cmdImporta = button("cmdImporta", QStringLiteral("&Importa 0 schede"), this);
  cmdScarti = button("cmdScarti", QStringLiteral("&Salva scarti…"), this);
  cmdChiudi = button("cmdChiudi", QStringLiteral("&Chiudi"), this);
  commands->addWidget(cmdVerifica);
  commands->addWidget(cmdImporta);
  commands->addWidget(cmdScarti);
  commands->addStretch();
  commands->addWidget(cmdChiudi);
  layout->addLayout(commands);

  lblRiepilogo = new QLabel(this);
  lblRiepilogo->setObjectName(QStringLiteral("lblRiepilogo"));
  layout->addWidget(lblRiepilogo);
  lstEsito = new QListWidget(this);
  lstEsito->setObjectName(QStringLiteral("lstEsito"));
  lstEsito->setAccessibleName(QStringLiteral("Righe scartate e avvisi"));
  layout->addWidget(lstEsito, 2);

  connect(cmdVerifica, &QPushButton::clicked, this, &TfrmImporta::cmdVerificaClick);
  connect(cmdImporta, &QPushButton::clicked, this, &TfrmImporta::cmdImportaClick);
  connect(cmdScarti, &QPushButton::clicked, this, &TfrmImporta::cmdScartiClick);
  connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::reject);
  // While filling_ is set (openFile setting the box itself), nothing reaches the session;
  // otherwise the setting is stored and the grid is rebuilt from the session's titles and rows.
  connect(chkIntestazioni, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_)
      return;
    session_.setHeadings(on);
    showTable();
  });
  // clear() in openFile reports index -1, which is ignored. The headings setting read before the
  // sheet is reloaded is given back to the session afterwards. If loading fails, loadFile has
  // already shown the warning and the grid keeps the old sheet.
  connect(cboFoglio, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (filling_ || index < 0)
      return;
    const bool headings = session_.headings();
    if (loadFile(session_.file(), cboFoglio->itemText(index))) {
      session_.setHeadings(headings);
      showTable();
    }
  });
}

QComboBox *TfrmImporta::fieldChoice(int column) const {
  // Null when the column has no field list in row 0.
  return qobject_cast<QComboBox *>(grdAnteprima->cellWidget(0, column));
}

void TfrmImporta::chooseFile(const QString &archivePath) {
  const QString file = chooseImportFile(parentWidget() ? parentWidget() : this);
  if (!file.isEmpty())
    openFile(archivePath, file);
}

// archivePath_ is kept for the later check and import. A file that fails to load ends here, before
// exec, so the window never opens.
void TfrmImporta::openFile(const QString &archivePath, const QString &file) {
  archivePath_ = archivePath;
  if (!loadFile(file, {}))
    return;
  lblFileImport->setText(QStringLiteral("File: %1").arg(QFileInfo(file).fileName()));
  // filling_ stops addItems and setChecked from firing the handlers above, which would reload the
  // file or write to the session.
  filling_ = true;
  cboFoglio->clear();
  cboFoglio->addItems(session_.preview().sheets);
  // Text files have no sheets, so the sheet list and its label are hidden.
  lblFoglio->setVisible(!session_.preview().sheets.isEmpty());
  cboFoglio->setVisible(!session_.preview().sheets.isEmpty());
  chkIntestazioni->setChecked(true);
  filling_ = false;
  showTable();
  // exec blocks until the user closes the dialog.
  exec();
}

bool TfrmImporta::loadFile(const QString &file, const QString &sheet) {
  try {
    session_.open(file, sheet);
  } catch (const import::ImportError &e) {
    dialogs().warning(kImportCaption, e.message());
    return false;
  }
  // A newly loaded file may be imported again.
  imported_ = false;
  return true;
}

void TfrmImporta::showTable() {
  // filling_ stays on while the grid is rebuilt, so the field lists' setCurrentIndex does not
  // reach the session.
  filling_ = true;
  const QStringList titles = session_.columnTitles();
  const std::vector<import::Row> rows = session_.previewRows();
  grdAnteprima->clear();
  grdAnteprima->setColumnCount(static_cast<int>(titles.size()));
  grdAnteprima->setRowCount(1 + static_cast<int>(rows.size()));
  grdAnteprima->setHorizontalHeaderLabels(titles);
  // The vertical header reads "Campo" for the field row, then the file's own row numbers for the
  // preview rows.
  QStringList rowTitles{QStringLiteral("Campo")};
  for (const import::Row &row : rows)
    rowTitles << QString::number(row.number);
  grdAnteprima->setVerticalHeaderLabels(rowTitles);
  for (int c = 0; c < titles.size(); ++c) {
    auto *choice = new QComboBox(grdAnteprima);
    choice->setObjectName(QStringLiteral("cboCampo%1").arg(c + 1));
    choice->setAccessibleName(QStringLiteral("Campo della colonna %1").arg(titles[c]));
    choice->addItem(kNoField, import::kNoTarget);
    for (import::Target t : import::mappableTargets())
      choice->addItem(import::targetLabel(t), t);
    // findData gives -1 for a target the list lacks, which leaves the list showing nothing.
    choice->setCurrentIndex(choice->findData(session_.mapping()[c]));
    connect(choice, &QComboBox::currentIndexChanged, this, [this, c, choice] {
      if (filling_)
        return;
      // Giving a field to one column may take it from another, so every list is set again from the
      // session's mapping, with filling_ on.
      session_.setTarget(c, choice->currentData().toInt());
      // The field left another column: its list says so.
      filling_ = true;
      for (int other = 0; other < grdAnteprima->columnCount(); ++other)
        if (QComboBox *list = fieldChoice(other))
          list->setCurrentIndex(list->findData(session_.mapping()[other]));
      filling_ = false;
      settingsChanged();
    });
    grdAnteprima->setCellWidget(0, c, choice);
    for (size_t r = 0; r < rows.size(); ++r) {
      // A row with fewer cells than there are columns shows empty text in the missing places.
      const QString text = static_cast<size_t>(c) < rows[r].cells.size() ? rows[r].cells[c].text
                                                                          : QString();
      grdAnteprima->setItem(static_cast<int>(r) + 1, c, new QTableWidgetItem(text));
    }
  }
  grdAnteprima->resizeColumnsToContents();
  for (int c = 0; c < grdAnteprima->columnCount(); ++c)
    grdAnteprima->setColumnWidth(c, std::clamp(grdAnteprima->columnWidth(c), 150, 260));
  filling_ = false;
  settingsChanged();
}

void TfrmImporta::settingsChanged() {
  // Any change of settings discards the shown outcome and lets an import happen again.
  imported_ = false;
  lstEsito->clear();
  // Until a name column is mapped, the summary asks for one instead of prompting for Verifica.
  lblRiepilogo->setText(session_.mapsName()
                            ? QStringLiteral("Premere Verifica per controllare ogni riga.")
                            : QStringLiteral("Scegliere la colonna del cognome e nome del "
                                             "candidato (oppure del cognome e del nome)."));
  showOutcome();
}

void TfrmImporta::showOutcome() {
  const bool checked = session_.checked();
  const import::ImportCounts &counts = session_.counts();
  cmdVerifica->setEnabled(session_.mapsName());
  // Before a check the button offers 0 cards; it is enabled only after a check, before an import,
  // and when at least one row is accepted.
  cmdImporta->setText(QStringLiteral("&Importa %1 schede").arg(checked ? counts.imported : 0));
  cmdImporta->setEnabled(checked && !imported_ && counts.imported > 0);
  cmdScarti->setEnabled(checked && counts.refused > 0);
}

bool TfrmImporta::runWithProgress(bool write) {
  // The events served meanwhile must not start other work or change the
  // settings under it.
  const QList<QWidget *> controls = {cboFoglio, chkIntestazioni, grdAnteprima, cmdVerifica,
                                     cmdImporta, cmdScarti, cmdChiudi};
  // While events are served during the work, these controls stay off, so nothing can start other
  // work or change the mapping mid-run.
  for (QWidget *c : controls)
    c->setEnabled(false);
  // The destructor turns the controls back on and refreshes the buttons on every way out of this
  // method, including the early returns and exceptions. It is declared before the progress object,
  // so it runs last, after the progress window is gone.
  struct Restore {
    TfrmImporta *window;
    QList<QWidget *> controls;
    ~Restore() {
      for (QWidget *c : controls)
        c->setEnabled(true);
      window->showOutcome();
    }
  } restore{this, controls};
  CancellableProgress progress(this);
  // The progress object is handed to ProgressScope for the length of this call.
  const ProgressScope scope(&progress);
  const import::ImportSession::Cancel cancel = [&progress] { return progress.cancelled(); };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool done = false;
  try {
    const import::ImportCounts counts =
        write ? session_.import(archivePath_, cancel) : session_.check(archivePath_, cancel);
    // A run that was cancelled returns false, just like one that failed.
    done = !counts.cancelled;
  } catch (const import::ImportError &e) {
    // The wait cursor is removed before the message box is shown.
    QApplication::restoreOverrideCursor();
    dialogs().warning(kImportCaption, e.message());
    return false;
  } catch (const ArchiveError &) {
    QApplication::restoreOverrideCursor();
    // An archive failure shows the program's general archive message instead of the exception's
    // text.
    dialogs().message(kArchiveAccessMessage);
    return false;
  }
  QApplication::restoreOverrideCursor();
  return done;
}

void TfrmImporta::cmdVerificaClick() {
  if (!session_.mapsName())
    return;
  const bool done = runWithProgress(false);
  // The list is cleared even when the check was cancelled or failed; a failure has already shown
  // its warning, and the summary then reads as cancelled.
  lstEsito->clear();
  if (!done) {
    lblRiepilogo->setText(QStringLiteral("Verifica annullata."));
    showOutcome();
    return;
  }
  for (const import::ImportSession::Issue &issue : session_.issues())
    lstEsito->addItem(QStringLiteral("Riga %1: %2: %3")
                          .arg(issue.row)
                          .arg(issue.refused ? QStringLiteral("scartata")
                                             : QStringLiteral("avviso"),
                               issue.text));
  const import::ImportCounts &counts = session_.counts();
  lblRiepilogo->setText(QStringLiteral("%1 schede da importare, %2 righe scartate, %3 avvisi.")
                            .arg(counts.imported)
                            .arg(counts.refused)
                            .arg(counts.warnings));
  showOutcome();
}

void TfrmImporta::cmdImportaClick() {
  if (!session_.checked() || imported_)
    return;
  const bool done = runWithProgress(true);
  if (!done) {
    lblRiepilogo->setText(QStringLiteral("Importazione annullata: l'archivio non è cambiato."));
    showOutcome();
    return;
  }
  // This blocks a second import of the same check until the settings or the file change.
  imported_ = true;
  const import::ImportCounts &counts = session_.counts();
  const QString outcome = QStringLiteral("%1 schede importate, %2 righe scartate, %3 avvisi.")
                              .arg(counts.imported)
                              .arg(counts.refused)
                              .arg(counts.warnings);
  lblRiepilogo->setText(outcome);
  showOutcome();
  // The signal goes out before the information box, so the card window lists the new cards while
  // the message is still shown.
  emit cardsImported();
  dialogs().information(kImportCaption, outcome);
}

void TfrmImporta::cmdScartiClick() {
  if (!session_.checked() || session_.counts().refused == 0)
    return;
  const QFileInfo source(session_.file());
  // The suggested name sits next to the source file: /dati/lista.xlsx suggests
  // /dati/lista-scarti.csv. An empty answer means the user cancelled.
  const QString path = chooseRejectsFile(
      this, source.absolutePath() + QStringLiteral("/") + source.completeBaseName() +
                QStringLiteral("-scarti.csv"));
  if (path.isEmpty())
    return;
  try {
    session_.saveRejects(path);
  } catch (const import::ImportError &e) {
    dialogs().warning(kImportCaption, e.message());
    return;
  }
  dialogs().information(kImportCaption,
                        QStringLiteral("Le %1 righe scartate sono state salvate in \"%2\", con il "
                                       "motivo dello scarto nell'ultima colonna.")
                            .arg(session_.counts().refused)
                            .arg(QFileInfo(path).fileName()));
}
