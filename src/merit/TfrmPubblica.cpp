/*
 * Builds and runs the modal dialog that publishes a ranking as a file. The user chooses either the
 * winners for a number of posts or the full ranking for the reserved area, with or without the
 * score, and either CSV or PDF. open resets every choice and runs the dialog. Each change of an
 * option or of the posts runs updateChoice, which keeps the suggested file name in step and
 * describes, through merit::publishedTable, what the file will hold. cmdSalvaClick builds the same
 * request again, checks the path, the rows and any existing file, writes the file and accepts.
 */
#include "merit/TfrmPubblica.h"

#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/HourGlass.h"
#include "common/Text.h"
#include "common/WindowParts.h"
#include "merit/PublicationFiles.h"
#include "storage/Catalogue.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

TfrmPubblica::TfrmPubblica(QWidget *parent)
    : MeritDialog(QStringLiteral("frmPubblica"), QStringLiteral("Pubblica la graduatoria"),
                  QSize(620, 430), parent) {
  lblInfo = instructionLabel(
      this, "lblInfo",
      QStringLiteral("Scegliere che cosa pubblicare e in quale formato. Il file contiene soltanto "
                     "la posizione, il cognome e nome e, se richiesto, il punteggio: mai il codice "
                     "fiscale, i recapiti, i titoli di preferenza, l'esito o i candidati esclusi."),
      QRect(16, 12, 588, 52));

  // Each QButtonGroup below holds two radio buttons, so exactly one kind and one format stay
  // checked at any time.
  optVincitori = new QRadioButton(
      QStringLiteral("&Vincitori, per il sito dell'amministrazione e il portale"), this);
  optVincitori->setObjectName(QStringLiteral("optVincitori"));
  optVincitori->setGeometry(16, 72, 588, 22);
  lblPosti = new QLabel(QStringLiteral("&Numero dei posti messi a concorso:"), this);
  lblPosti->setObjectName(QStringLiteral("lblPosti"));
  lblPosti->setGeometry(40, 98, 260, 24);
  txtPosti = new QSpinBox(this);
  txtPosti->setObjectName(QStringLiteral("txtPosti"));
  // The range starts at 1, so a winners list always asks merit::publishedTable for at least one
  // post.
  txtPosti->setRange(1, 999999);
  txtPosti->setGeometry(300, 98, 100, 24);
  lblPosti->setBuddy(txtPosti);
  optRiservata = new QRadioButton(
      QStringLiteral("Graduatoria di merito completa, per l'&area riservata ai candidati"), this);
  optRiservata->setObjectName(QStringLiteral("optRiservata"));
  optRiservata->setGeometry(16, 130, 588, 22);
  auto *kind = new QButtonGroup(this);
  kind->addButton(optVincitori);
  kind->addButton(optRiservata);

  chkPunteggio = new QCheckBox(QStringLiteral("Indicare il &punteggio"), this);
  chkPunteggio->setObjectName(QStringLiteral("chkPunteggio"));
  chkPunteggio->setGeometry(16, 166, 588, 22);

  optCsv = new QRadioButton(QStringLiteral("&CSV, per i fogli di calcolo"), this);
  optCsv->setObjectName(QStringLiteral("optCsv"));
  optCsv->setGeometry(16, 202, 280, 22);
  optPdf = new QRadioButton(QStringLiteral("P&DF, da pubblicare così com'è"), this);
  optPdf->setObjectName(QStringLiteral("optPdf"));
  optPdf->setGeometry(300, 202, 300, 22);
  auto *format = new QButtonGroup(this);
  format->addButton(optCsv);
  format->addButton(optPdf);

  lblFile = new QLabel(QStringLiteral("&File:"), this);
  lblFile->setObjectName(QStringLiteral("lblFile"));
  lblFile->setGeometry(16, 238, 60, 26);
  txtFile = new QLineEdit(this);
  txtFile->setObjectName(QStringLiteral("txtFile"));
  txtFile->setGeometry(76, 238, 420, 26);
  // Typed or pasted, one line of the program's characters; a folder named
  // otherwise is still reached through Sfoglia.
  refuseNonCp1252(txtFile);
  lblFile->setBuddy(txtFile);
  cmdSfoglia = new QPushButton(QStringLiteral("S&foglia..."), this);
  cmdSfoglia->setObjectName(QStringLiteral("cmdSfoglia"));
  cmdSfoglia->setGeometry(504, 237, 100, 28);
  cmdSfoglia->setAutoDefault(false);

  lblContenuto = instructionLabel(this, "lblContenuto", {}, QRect(16, 276, 588, 90));

  cmdAnnulla = footButton("cmdAnnulla", QStringLiteral("Annulla"));
  cmdSalva = footButton("cmdSalva", QStringLiteral("&Salva"));
  cmdSalva->setDefault(true);
  connect(cmdSalva, &QPushButton::clicked, this, [this] { cmdSalvaClick(); });
  connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSfoglia, &QPushButton::clicked, this, [this] { cmdSfogliaClick(); });
  // Any toggle of a kind, the score or a format re-runs updateChoice, so the suggested name and
  // the description never lag behind the options.
  for (QAbstractButton *b : {static_cast<QAbstractButton *>(optVincitori),
                             static_cast<QAbstractButton *>(optRiservata),
                             static_cast<QAbstractButton *>(chkPunteggio),
                             static_cast<QAbstractButton *>(optCsv),
                             static_cast<QAbstractButton *>(optPdf)})
    connect(b, &QAbstractButton::toggled, this, [this] { updateChoice(); });
  connect(txtPosti, &QSpinBox::valueChanged, this, [this] { updateChoice(); });
}

void TfrmPubblica::open(std::shared_ptr<const merit::MeritRanking> ranking,
                        const QString &competitionName) {
  // ranking_ is set before the setChecked calls, because each of them may emit toggled and so
  // reach updateChoice.
  ranking_ = std::move(ranking);
  competition_ = competitionName;
  optVincitori->setChecked(true);
  txtPosti->setValue(1);
  chkPunteggio->setChecked(true);
  optCsv->setChecked(true);
  // suggested_ and the field are both cleared, so they are equal when updateChoice runs below; a
  // name the user typed during a previous showing is therefore replaced by a fresh suggestion.
  suggested_.clear();
  txtFile->clear();
  updateChoice();
  txtPosti->setFocus();
  exec();
}

QString TfrmPubblica::suggestedFile() const {
  // The name is built from the competition passed to catalogue::blankForbidden and then trimmed.
  // For a competition "X", with winners and CSV checked, the result is "X - vincitori.csv" in the
  // home folder.
  const QString name = catalogue::blankForbidden(competition_);
  const QString kind = optVincitori->isChecked() ? QStringLiteral(" - vincitori")
                                                 : QStringLiteral(" - graduatoria di merito");
  return QDir::home().filePath(text::trim(name) + kind +
                               (optPdf->isChecked() ? QStringLiteral(".pdf")
                                                    : QStringLiteral(".csv")));
}

void TfrmPubblica::updateChoice() {
  const bool winners = optVincitori->isChecked();
  lblPosti->setEnabled(winners);
  txtPosti->setEnabled(winners);
  // The name is replaced only while the field still shows the last suggestion. For example, "X -
  // vincitori.csv" becomes "X - vincitori.pdf" when PDF is chosen, but a path typed or browsed to
  // by the user is left alone.
  if (txtFile->text() == suggested_) {
    suggested_ = suggestedFile();
    txtFile->setText(suggested_);
  }
  // The name can follow the options even without a ranking, but the description needs one, and
  // ranking_ stays null until open is called.
  if (!ranking_)
    return;
  merit::PublicationRequest request;
  request.kind = winners ? merit::PublishedKind::Winners : merit::PublishedKind::ReservedArea;
  request.posts = txtPosti->value();
  request.withScore = chkPunteggio->isChecked();
  // The same function and request as in cmdSalvaClick, so the count and columns shown are exactly
  // what saving writes.
  const merit::PublishedTable table = merit::publishedTable(*ranking_, request);
  QString about = QStringLiteral("Saranno pubblicati %1 candidati, con le colonne: %2.")
                      .arg(table.rows.size())
                      .arg(table.headings.join(QStringLiteral(", ")));
  about += winners ? QStringLiteral(" La data di nascita compare soltanto per i vincitori "
                                    "omonimi; chi condivide l'ultima posizione è compreso.")
                   : QStringLiteral(" Per le preferenze compare soltanto un asterisco.");
  lblContenuto->setText(about);
}

void TfrmPubblica::cmdSfogliaClick() {
  const bool pdf = optPdf->isChecked();
  // The save dialog starts at the trimmed current path and filters by the checked format;
  // cancelling returns an empty string, which leaves the field unchanged.
  const QString chosen = QFileDialog::getSaveFileName(
      this, QStringLiteral("Salva l'elenco da pubblicare"), text::trim(txtFile->text()),
      pdf ? QStringLiteral("Documenti PDF (*.pdf)") : QStringLiteral("File CSV (*.csv)"));
  if (!chosen.isEmpty())
    txtFile->setText(chosen);
}

void TfrmPubblica::cmdSalvaClick() {
  // A path of blanks only counts as empty, and nothing is written.
  const QString path = text::trim(txtFile->text());
  if (path.isEmpty()) {
    dialogs().warning(QStringLiteral("Pubblicazione non applicabile"),
                      QStringLiteral("Indicare il file in cui salvare l'elenco da pubblicare."));
    txtFile->setFocus();
    return;
  }
  merit::PublicationRequest request;
  request.kind = optVincitori->isChecked() ? merit::PublishedKind::Winners
                                           : merit::PublishedKind::ReservedArea;
  request.posts = txtPosti->value();
  request.withScore = chkPunteggio->isChecked();
  // Dereferences ranking_, so this relies on open having been called first.
  const merit::PublishedTable table = merit::publishedTable(*ranking_, request);
  // With no rows nothing is written and the dialog stays open.
  if (table.rows.empty()) {
    dialogs().message(QStringLiteral(
        "Pubblicazione non applicabile: la graduatoria non contiene nessun candidato."));
    return;
  }
  // Refusing the replacement returns with the dialog still open, so another path can be chosen.
  if (QFileInfo::exists(path) &&
      !dialogs().question(QStringLiteral("Conferma sostituzione file"),
                          QStringLiteral("Il file %1 esiste già.\r\n\r\nSi vuole sostituirlo?")
                              .arg(path)))
    return;
  try {
    // The HourGlass exists only inside the try block, so it ends before any message box is shown.
    // The PDF also receives the competition name and the current time; the CSV receives only the
    // table.
    HourGlass wait;
    if (optPdf->isChecked())
      merit::writePublicationPdf(path, table, competition_, QDateTime::currentDateTime());
    else
      merit::writePublicationCsv(path, table);
  } catch (const std::exception &e) {
    // A failed write shows the exception's text, and the dialog stays open for another attempt.
    dialogs().warning(QStringLiteral("Pubblicazione non eseguita"),
                      QStringLiteral("Il file non è stato salvato.\r\n\r\n") +
                          QString::fromUtf8(e.what()));
    return;
  }
  dialogs().information(QStringLiteral("Pubblicazione eseguita"),
                        QStringLiteral("L'elenco di %1 candidati è stato salvato nel file %2.")
                            .arg(table.rows.size())
                            .arg(path));
  // accept ends the exec started in open.
  accept();
}
