/*
 * Builds and runs the window shared by the competition-choosing screens. The constructor lays out
 * its widgets from a Face. FormShow lists the program folder's archives and resets the close
 * target to kToStart. Each choosing action stores a target in the hidden lblMemory and then calls
 * close. closeEvent reads that target together with the selected file name. It then either calls
 * the subclass's openChosen with the full path and competition name, or emits closedToStart when
 * the target is kToStart or nothing is selected. The last search is kept in lastSearch_ from one
 * find press to the next.
 */
#include "storage/ArchiveChoiceWindow.h"

#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/LineListView.h"
#include "common/PictureButton.h"
#include "common/ProgramFolder.h"
#include "common/WindowParts.h"
#include "storage/Catalogue.h"
#include "storage/CatalogueMessages.h"

#include <QCloseEvent>
#include <QFontMetrics>

namespace {

const QString kNoSelectionTitle = QStringLiteral("Attenzione: nessun concorso selezionato");

// The horizontal scroll range: this much, or the end of the longest name.
constexpr int kMinimumScrollWidth = 780;

} // namespace

// face is copied into face_ because listArchives, closeTowards, the double click and the help
// picture all read it after construction.
ArchiveChoiceWindow::ArchiveChoiceWindow(const Face &face, QWidget *parent)
    : FullScreenWindow(QLatin1String(face.objectName), QSize(1022, 738), QSize(995, 688), parent),
      face_(face) {
  setWindowTitle(face.caption);
  QWidget *g = grpContainer;

  auto *title = new QLabel(g);
  title->setPixmap(QIcon(face.titlePicture).pixmap(420, 60));
  title->setGeometry(20, 16, 420, 60);

  lblInfo01 = instructionLabel(g, "lblInfo01", face.instructions, QRect(24, 90, 940, 36));
  lblInfo03 = instructionLabel(g, "lblInfo03", face.backInstructions,
                               QRect(24, face.backInstructionsTop, 940, 20));
  lblInfo05 = findInstructionLabel(g, "lblInfo05", QRect(24, face.findInstructionsTop, 940, 20));

  const FindBox find =
      makeFindBox(g, "txtTrova", "cmdTrova02", face.findBoxTop, [this] { cmdTrova02Click(); });
  txtTrova = find.text;
  cmdTrova02 = find.button;

  lstClassi = new LineListView(g);
  lstClassi->setObjectName(QStringLiteral("lstClassi"));
  lstClassi->setGeometry(face.list);
  lstClassi->setLook(face.listFont, face.listText, Qt::black, face.lineHeight);
  lstClassi->setScrollWidth(kMinimumScrollWidth);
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

  btnAnnulla = addButton("btnAnnulla", QStringLiteral(":/pictures/annulla.svg"),
                         QStringLiteral("Annulla"), face.cancelTop);
  connect(btnAnnulla, &PictureButton::clicked, this, [this] { btnAnnullaClick(); });

  imgGuida = new PictureButton(QStringLiteral("imgGuida"), QStringLiteral(":/pictures/guida.svg"),
                               QSize(40, 40), {}, g);
  imgGuida->move(938, 16);
  setHint(imgGuida, QStringLiteral(" Guida "));
  connect(imgGuida, &PictureButton::clicked, this, [this] { imgGuidaClick(); });

  // lblMemory starts at kToStart, so a close before any choice goes back to the start.
  lblMemory = hiddenLabel(this, "lblMemory", kToStart);

  setTabOrder(txtTrova, lstClassi);
}

PictureButton *ArchiveChoiceWindow::addButton(const char *name, const QString &picture,
                                              const QString &words, int top) {
  auto *b = new PictureButton(QLatin1String(name), picture, QSize(140, 48), {}, grpContainer);
  b->move(838, top);
  b->setAccessibleName(words);
  return b;
}

void ArchiveChoiceWindow::FormShow() {
  applyBackground();
  listArchives();
  lblMemory->setText(kToStart);
  txtTrova->clear();
  txtTrova->setFocus();
}

void ArchiveChoiceWindow::listArchives() {
  lstClassi->clearLines();
  try {
    QStringList names = catalogue::listArchives(programFolder());
    const QFontMetrics metrics(lstClassi->font());
    // For example, names at most 772 pixels wide keep the scroll width at 780, while a name 900
    // pixels wide sets it to 908, its width plus 8.
    int widest = kMinimumScrollWidth;
    for (const QString &name : names)
      widest = std::max(widest, metrics.horizontalAdvance(name) + 8);
    lstClassi->setScrollWidth(widest);
    lstClassi->setLines(std::move(names));
  } catch (const std::exception &) {
    dialogs().message(kCatalogueAccessMessage);
  }
  lblTotale->setText(face_.total.arg(lstClassi->count()));
}

QString ArchiveChoiceWindow::selectedFileName() const {
  const int row = lstClassi->selectedRow();
  return row >= 0 ? lstClassi->line(row) : QString();
}

void ArchiveChoiceWindow::cmdTrova02Click() {
  findNextLine(*lstClassi, txtTrova->text(), lastSearch_);
}

void ArchiveChoiceWindow::closeTowards(const QString &target) {
  // The warning leaves lblMemory unchanged and the window open.
  if (lstClassi->selectedRow() < 0) {
    dialogs().warning(kNoSelectionTitle, face_.noSelectionText);
    return;
  }
  lblMemory->setText(target);
  close();
}

void ArchiveChoiceWindow::lstClassiDblClick() {
  // Unlike the choosing buttons, a double click with nothing selected does nothing and shows no
  // warning.
  if (lstClassi->selectedRow() < 0)
    return;
  lblMemory->setText(face_.doubleClickTarget);
  close();
}

void ArchiveChoiceWindow::btnAnnullaClick() {
  lblMemory->setText(kToStart);
  close();
}

void ArchiveChoiceWindow::imgGuidaClick() { emit helpRequested(face_.help); }

void ArchiveChoiceWindow::closeEvent(QCloseEvent *event) {
  // The close is always accepted, and the window is hidden whichever way it closes.
  event->accept();
  const QString target = lblMemory->text();
  const QString fileName = selectedFileName();
  // A ranking opens only when the target is not kToStart and an archive is selected; for example,
  // Annulla pressed with an archive selected still emits closedToStart. The path is the program
  // folder followed directly by the file name.
  if (target != kToStart && !fileName.isEmpty())
    openChosen(target, programFolder() + fileName, catalogue::competitionName(fileName));
  else
    emit closedToStart();
  hide();
}
