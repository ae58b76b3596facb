#include "rankings/TfrmSelezione.h"

#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/LineListView.h"
#include "common/PictureButton.h"
#include "common/ProgramFolder.h"
#include "common/WindowParts.h"
#include "storage/Catalogue.h"
#include "storage/CatalogueMessages.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace {
const QString kToStart = QStringLiteral("avvio");
const QString kToAbc = QStringLiteral("graduatoria_abc");
const QString kToWin = QStringLiteral("graduatoria_win");
} // namespace

TfrmSelezione::TfrmSelezione(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmSelezione"), QSize(1022, 738), QSize(995, 688), parent) {
  setWindowTitle(QStringLiteral("  - Visualizza graduatoria concorsuale"));
  QWidget *g = grpContainer;

  auto *title = new QLabel(g);
  title->setPixmap(QIcon(QStringLiteral(":/pictures/titolo_graduatorie.svg")).pixmap(420, 60));
  title->setGeometry(20, 16, 420, 60);

  lblInfo01 = instructionLabel(
      g, "lblInfo01",
      QStringLiteral("Selezionare con un clic il concorso in elenco e premere il "
                     "pulsante relativo alla tipologia di graduatoria che si vuole "
                     "visualizzare."),
      QRect(24, 90, 940, 36));
  lblInfo03 = instructionLabel(
      g, "lblInfo03",
      QStringLiteral("Fare clic su Annulla per uscire da questo ambiente e tornare "
                     "nella schermata di avvio."),
      QRect(24, 128, 940, 20));
  lblInfo05 = findInstructionLabel(g, "lblInfo05", QRect(24, 168, 940, 20));

  const FindBox find = makeFindBox(g, "txtTrova", "cmdTrova02", 194, [this] { cmdTrova02Click(); });
  txtTrova = find.text;
  cmdTrova02 = find.button;

  lstClassi = new LineListView(g);
  lstClassi->setObjectName(QStringLiteral("lstClassi"));
  lstClassi->setGeometry(24, 232, 800, 384);
  lstClassi->setLook(QStringLiteral("Verdana"), 13, false, Qt::white, Qt::black, 16);
  lstClassi->setScrollWidth(780);
  lstClassi->setAccessibleName(QStringLiteral("Elenco dei concorsi"));
  connect(lstClassi, &LineListView::doubleClickedList, this, [this] { lstClassiDblClick(); });
  // Enter opens, as a double click; the line with the focus frame counts as chosen.
  onEnter(lstClassi, [this] {
    lstClassi->selectCurrentIfNone();
    lstClassiDblClick();
  });

  lblTotale = new QLabel(g);
  lblTotale->setObjectName(QStringLiteral("lblTotale"));
  QFont italic = lblTotale->font();
  italic.setItalic(true);
  lblTotale->setFont(italic);
  lblTotale->setGeometry(24, 624, 600, 22);

  auto pictureButton = [g](const char *name, const char *picture, QPoint at) {
    auto *b = new PictureButton(QLatin1String(name), QLatin1String(picture), QSize(140, 48), {}, g);
    b->move(at);
    return b;
  };
  btnWin = pictureButton("btnWin", ":/pictures/graduatoria_punteggio.svg", {838, 400});
  btnAbc = pictureButton("btnAbc", ":/pictures/graduatoria_alfabetica.svg", {838, 460});
  btnAnnulla = pictureButton("btnAnnulla", ":/pictures/annulla.svg", {838, 568});
  btnWin->setAccessibleName(QStringLiteral("Graduatoria per punteggio"));
  btnAbc->setAccessibleName(QStringLiteral("Graduatoria alfabetica"));
  btnAnnulla->setAccessibleName(QStringLiteral("Annulla"));
  connect(btnWin, &PictureButton::clicked, this, [this] { btnWinClick(); });
  connect(btnAbc, &PictureButton::clicked, this, [this] { btnAbcClick(); });
  connect(btnAnnulla, &PictureButton::clicked, this, [this] { btnAnnullaClick(); });

  imgGuida = new PictureButton(QStringLiteral("imgGuida"), QStringLiteral(":/pictures/guida.svg"),
                               QSize(40, 40), {}, g);
  imgGuida->move(938, 16);
  setHint(imgGuida, QStringLiteral(" Guida "));
  connect(imgGuida, &PictureButton::clicked, this, [this] { imgGuidaClick(); });

  lblMemory = new QLabel(kToStart, this);
  lblMemory->setObjectName(QStringLiteral("lblMemory"));
  lblMemory->setVisible(false);

  setTabOrder(txtTrova, lstClassi);
}

void TfrmSelezione::FormShow() {
  applyBackground();
  lstClassi->clearLines();
  try {
    lstClassi->setLines(catalogue::listArchives(programFolder()));
  } catch (const std::exception &) {
    dialogs().message(kCatalogueAccessMessage);
  }
  lblTotale->setText(QStringLiteral("Ci sono %1 graduatorie.").arg(lstClassi->count()));
  lblMemory->setText(kToStart);
  txtTrova->clear();
  txtTrova->setFocus();
}

void TfrmSelezione::cmdTrova02Click() { findNextLine(*lstClassi, txtTrova->text(), lastSearch_); }

void TfrmSelezione::openRanking(const QString &target) {
  if (lstClassi->selectedRow() < 0) {
    dialogs().warning(
        QStringLiteral("Attenzione: nessun concorso selezionato"),
        QStringLiteral("Fare clic sul nome del concorso di interesse prima di premere questo "
                       "pulsante.\r\n\r\nSe l'elenco non contiene il nome del concorso desiderato "
                       "è necessario crearlo utilizzando la funzione Nuovo concorso."));
    return;
  }
  lblMemory->setText(target);
  close();
}

void TfrmSelezione::btnWinClick() { openRanking(kToWin); }

void TfrmSelezione::btnAbcClick() { openRanking(kToAbc); }

void TfrmSelezione::lstClassiDblClick() {
  if (lstClassi->selectedRow() < 0)
    return;
  lblMemory->setText(kToWin);
  close();
}

void TfrmSelezione::btnAnnullaClick() {
  lblMemory->setText(kToStart);
  close();
}

void TfrmSelezione::imgGuidaClick() { emit helpRequested(HelpTopicId::Selezione); }

void TfrmSelezione::closeEvent(QCloseEvent *event) {
  event->accept();
  const QString target = lblMemory->text();
  const int row = lstClassi->selectedRow();
  const QString fileName = row >= 0 ? lstClassi->line(row) : QString();
  const QString path = programFolder() + fileName;
  const QString name = catalogue::competitionName(fileName);
  if (row >= 0 && target == kToAbc)
    emit rankingByNameChosen(path, name);
  else if (row >= 0 && target == kToWin)
    emit rankingByScoreChosen(path, name);
  else
    emit closedToStart();
  hide();
}
