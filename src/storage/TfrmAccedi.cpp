#include "storage/TfrmAccedi.h"

#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/FindNext.h"
#include "common/PictureButton.h"
#include "common/ProgramFolder.h"
#include "common/WindowParts.h"
#include "storage/Catalogue.h"
#include "storage/CatalogueMessages.h"

#include <QCloseEvent>

TfrmAccedi::TfrmAccedi(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmAccedi"), QSize(1022, 738), QSize(995, 688), parent) {
  setWindowTitle(QStringLiteral("  - Apri archivio concorso"));
  QWidget *g = grpContainer;

  auto *title = new QLabel(g);
  title->setPixmap(QIcon(QStringLiteral(":/pictures/titolo_apri_archivio.svg")).pixmap(420, 60));
  title->setGeometry(20, 16, 420, 60);

  lblInfo01 = instructionLabel(
      g, "lblInfo01",
      QStringLiteral("Per gestire l'anagrafica e i punteggi dei candidati, selezionare "
                     "con un clic il concorso in elenco e premere il pulsante Apri "
                     "archivio."),
      QRect(24, 90, 940, 36));
  lblInfo03 =
      instructionLabel(g, "lblInfo03",
                       QStringLiteral("Premere il pulsante Annulla per uscire da questo ambiente e "
                                      "tornare nella schermata di avvio."),
                       QRect(24, 126, 940, 20));
  lblInfo04 = instructionLabel(
      g, "lblInfo04",
      QStringLiteral("Per eliminare un archivio definitivamente, selezionarlo e fare "
                     "clic sull'icona del cestino."),
      QRect(24, 148, 940, 20));
  lblInfo05 = findInstructionLabel(g, "lblInfo05", QRect(24, 178, 940, 20));

  const FindBox find = makeFindBox(g, "txtTrova", "cmdTrova02", 202, [this] { cmdTrova02Click(); });
  txtTrova = find.text;
  cmdTrova02 = find.button;

  lstClassi = new QListWidget(g);
  lstClassi->setObjectName(QStringLiteral("lstClassi"));
  lstClassi->setGeometry(24, 238, 800, 380);
  lstClassi->setSelectionMode(QAbstractItemView::SingleSelection);
  QPalette listColours = lstClassi->palette();
  listColours.setColor(QPalette::Base, Qt::black);
  listColours.setColor(QPalette::Text, QColor(144, 238, 144));
  lstClassi->setPalette(listColours);
  QFont listFont = lstClassi->font();
  listFont.setBold(true);
  lstClassi->setFont(listFont);
  lstClassi->setAccessibleName(QStringLiteral("Elenco dei concorsi"));
  connect(lstClassi, &QListWidget::itemDoubleClicked, this, [this] { lstClassiDblClick(); });
  // Enter opens, as a double click; the line with the focus frame counts as chosen.
  onEnter(lstClassi, [this] {
    if (lstClassi->selectedItems().isEmpty() && lstClassi->currentItem())
      lstClassi->currentItem()->setSelected(true);
    lstClassiDblClick();
  });

  lblTotale = new QLabel(g);
  lblTotale->setObjectName(QStringLiteral("lblTotale"));
  QFont italic = lblTotale->font();
  italic.setItalic(true);
  lblTotale->setFont(italic);
  lblTotale->setGeometry(24, 624, 600, 22);

  btnCancella = new PictureButton(QStringLiteral("btnCancella"),
                                  QStringLiteral(":/pictures/cestino.svg"), QSize(64, 64), {}, g);
  btnCancella->move(880, 238);
  setHint(btnCancella, QStringLiteral(" Elimina archivio selezionato "));
  connect(btnCancella, &PictureButton::clicked, this, [this] { btnCancellaClick(); });

  btnArchivio =
      new PictureButton(QStringLiteral("btnArchivio"),
                        QStringLiteral(":/pictures/apri_archivio.svg"), QSize(140, 48), {}, g);
  btnArchivio->move(838, 500);
  btnArchivio->setAccessibleName(QStringLiteral("Apri archivio"));
  connect(btnArchivio, &PictureButton::clicked, this, [this] { btnArchivioClick(); });

  btnAnnulla = new PictureButton(QStringLiteral("btnAnnulla"),
                                 QStringLiteral(":/pictures/annulla.svg"), QSize(140, 48), {}, g);
  btnAnnulla->move(838, 560);
  btnAnnulla->setAccessibleName(QStringLiteral("Annulla"));
  connect(btnAnnulla, &PictureButton::clicked, this, [this] { btnAnnullaClick(); });

  imgGuida = new PictureButton(QStringLiteral("imgGuida"), QStringLiteral(":/pictures/guida.svg"),
                               QSize(40, 40), {}, g);
  imgGuida->move(938, 16);
  setHint(imgGuida, QStringLiteral(" Guida "));
  connect(imgGuida, &PictureButton::clicked, this, [this] { imgGuidaClick(); });

  lblMemory = new QLabel(QStringLiteral("avvio"), this);
  lblMemory->setObjectName(QStringLiteral("lblMemory"));
  lblMemory->setVisible(false);

  setTabOrder(txtTrova, lstClassi);
}

void TfrmAccedi::FormShow() {
  applyBackground();
  try {
    listArchives();
  } catch (const std::exception &) {
    dialogs().message(kCatalogueAccessMessage);
  }
  lblMemory->setText(QStringLiteral("avvio"));
  txtTrova->clear();
  txtTrova->setFocus();
}

void TfrmAccedi::listArchives() {
  lstClassi->clear();
  lstClassi->addItems(catalogue::listArchives(programFolder()));
  lstClassi->setCurrentRow(-1);
  lstClassi->clearSelection();
  lblTotale->setText(QStringLiteral("Sono stati creati %1 archivi.").arg(lstClassi->count()));
}

void TfrmAccedi::cmdTrova02Click() {
  if (lstClassi->count() == 0) {
    dialogs().message(kFindOnEmptyList);
    return;
  }
  const int selected = lstClassi->selectedItems().isEmpty() ? -1 : lstClassi->currentRow();
  const int row = findNext(
      lstClassi->count(), [this](int i) { return lstClassi->item(i)->text(); }, selected,
      txtTrova->text(), lastSearch_);
  lstClassi->setCurrentRow(row);
}

void TfrmAccedi::btnArchivioClick() {
  if (lstClassi->selectedItems().isEmpty()) {
    dialogs().warning(
        QStringLiteral("Attenzione: nessun concorso selezionato"),
        QStringLiteral("Fare clic sul nome del concorso di interesse prima di premere "
                       "il pulsante Apri archivio.\r\n\r\nSe l'elenco non contiene il "
                       "nome del concorso desiderato è necessario crearlo utilizzando "
                       "la funzione Nuovo concorso."));
    return;
  }
  lblMemory->setText(QStringLiteral("archivio"));
  close();
}

void TfrmAccedi::lstClassiDblClick() {
  if (lstClassi->selectedItems().isEmpty())
    return;
  lblMemory->setText(QStringLiteral("archivio"));
  close();
}

void TfrmAccedi::btnCancellaClick() {
  if (lstClassi->selectedItems().isEmpty()) {
    dialogs().warning(
        QStringLiteral("Nessun concorso selezionato"),
        QStringLiteral("Selezionare con un clic il nome del concorso da eliminare "
                       "prima di fare clic sull'icona del cestino.\r\n\r\nAttenzione: "
                       "i dati cancellati non potranno essere recuperati."));
    return;
  }
  if (!dialogs().question(QStringLiteral("Conferma cancellazione archivio"),
                          QStringLiteral("Attenzione: si sta per eliminare l'archivio del concorso "
                                         "selezionato in elenco. I dati cancellati non potranno "
                                         "essere recuperati.\r\n\r\nSi vuole proprio eliminare il "
                                         "concorso selezionato?")))
    return;
  try {
    // A deletion the system refuses is not reported: the archive simply
    // stays in the list.
    catalogue::deleteArchive(programFolder(), lstClassi->currentItem()->text());
    listArchives();
    lblMemory->setText(QStringLiteral("avvio"));
  } catch (const std::exception &) {
    dialogs().message(kCatalogueAccessMessage);
  }
}

void TfrmAccedi::btnAnnullaClick() {
  lblMemory->setText(QStringLiteral("avvio"));
  close();
}

void TfrmAccedi::imgGuidaClick() { emit helpRequested(HelpTopicId::Accedi); }

void TfrmAccedi::closeEvent(QCloseEvent *event) {
  event->accept();
  if (lblMemory->text() == QLatin1String("archivio") && lstClassi->currentItem()) {
    const QString fileName = lstClassi->currentItem()->text();
    emit archiveChosen(programFolder() + fileName, catalogue::competitionName(fileName));
  } else {
    emit closedToStart();
  }
  hide();
}
