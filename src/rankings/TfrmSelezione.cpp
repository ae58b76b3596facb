/*
 * Builds the window for choosing which competition's ranking to show, by filling in the shared
 * archive-choice window from a Face and adding three picture buttons to its right-hand column.
 * Each button calls closeTowards with its own target string; closeTowards warns and keeps the
 * window open when no archive is selected. A double click on the list chooses the ranking by
 * score. When the window closes, the base class calls openChosen with the stored target, and
 * openChosen turns it into one of three signals carrying the archive path and competition name.
 */
#include "rankings/TfrmSelezione.h"

#include "common/PictureButton.h"

namespace {

ArchiveChoiceWindow::Face face() {
  QFont verdana(QStringLiteral("Verdana"));
  verdana.setStyleHint(QFont::SansSerif);
  verdana.setPixelSize(13);
  return {
      .objectName = "frmSelezione",
      .caption = QStringLiteral("  - Visualizza graduatoria concorsuale"),
      .titlePicture = QStringLiteral(":/pictures/titolo_graduatorie.svg"),
      .instructions =
          QStringLiteral("Selezionare con un clic il concorso in elenco e premere il pulsante "
                         "relativo alla tipologia di graduatoria che si vuole visualizzare."),
      .backInstructions =
          QStringLiteral("Fare clic su Annulla per uscire da questo ambiente e tornare nella "
                         "schermata di avvio."),
      .backInstructionsTop = 128,
      .findInstructionsTop = 168,
      .findBoxTop = 194,
      .list = QRect(24, 232, 800, 384),
      .listFont = verdana,
      .listText = Qt::white,
      .lineHeight = 16,
      .total = QStringLiteral("Ci sono %1 graduatorie."),
      .cancelTop = 568,
      .help = HelpTopicId::Selezione,
      .noSelectionText = QStringLiteral(
          "Fare clic sul nome del concorso di interesse prima di premere questo "
          "pulsante.\r\n\r\nSe l'elenco non contiene il nome del concorso desiderato "
          "è necessario crearlo utilizzando la funzione Nuovo concorso."),
      .doubleClickTarget = TfrmSelezione::kToWin,
  };
}

} // namespace

TfrmSelezione::TfrmSelezione(QWidget *parent) : ArchiveChoiceWindow(face(), parent) {
  // The buttons start at tops 376, 436 and 496, 60 pixels apart, and each is 48 pixels high;
  // Annulla, at 568, comes below the last one.
  btnWin = addButton("btnWin", QStringLiteral(":/pictures/graduatoria_punteggio.svg"),
                     QStringLiteral("Graduatoria per punteggio"), 376);
  btnAbc = addButton("btnAbc", QStringLiteral(":/pictures/graduatoria_alfabetica.svg"),
                     QStringLiteral("Graduatoria alfabetica"), 436);
  btnMerito = addButton("btnMerito", QStringLiteral(":/pictures/graduatoria_merito.svg"),
                        QStringLiteral("Graduatoria di merito"), 496);
  setHint(btnMerito, QStringLiteral(" Graduatoria di merito: punteggio, preferenze, età "));
  connect(btnWin, &PictureButton::clicked, this, [this] { btnWinClick(); });
  connect(btnAbc, &PictureButton::clicked, this, [this] { btnAbcClick(); });
  connect(btnMerito, &PictureButton::clicked, this, [this] { btnMeritoClick(); });
}

void TfrmSelezione::btnWinClick() { closeTowards(kToWin); }

void TfrmSelezione::btnAbcClick() { closeTowards(kToAbc); }

void TfrmSelezione::btnMeritoClick() { closeTowards(kToMerit); }

void TfrmSelezione::openChosen(const QString &target, const QString &archivePath,
                               const QString &competitionName) {
  // Any target other than kToAbc or kToMerit emits the ranking by score, and that includes kToWin.
  if (target == kToAbc)
    emit rankingByNameChosen(archivePath, competitionName);
  else if (target == kToMerit)
    emit rankingByMeritChosen(archivePath, competitionName);
  else
    emit rankingByScoreChosen(archivePath, competitionName);
}
