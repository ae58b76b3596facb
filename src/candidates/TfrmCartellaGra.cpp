/*
 * Builds the fixed-size dialog that picks, shows and opens the folder tied to a candidate card and
 * its description, plus the helper that runs it. associateFolder fills both fields from the card's
 * hidden labels, passes the dialog those labels and runs it modally. Only cmdApplicaClick writes
 * the trimmed texts back to them, then closes with accept. The folder field is read-only: Sfoglia
 * fills it after a path check, Backspace empties it, and every change enables or disables Apri.
 */
#include "candidates/TfrmCartellaGra.h"

#include "candidates/FolderPath.h"
#include "common/DesktopOpen.h"
#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/Shell.h"
#include "common/Text.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The record keeps at most this many characters of the description.
constexpr int kDescriptionCapacity = 250;

QLabel *label(QWidget *parent, const char *name, const QString &text, QRect where) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setGeometry(where);
  return l;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, QRect where) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(where);
  b->setFocusPolicy(Qt::ClickFocus); // the Tab key moves between the two fields only
  // Without this, a button clicked earlier would take Enter while it held focus; cmdApplica is the
  // only default.
  b->setAutoDefault(false);
  return b;
}

} // namespace

TfrmCartellaGra::TfrmCartellaGra(QWidget *parent)
    : DialogWindow(QStringLiteral("frmCartellaGra"), QStringLiteral(" Associa cartella"), parent,
                   Placement::OverOwner, Qt::MSWindowsFixedSizeDialogHint) {
  // Every child is placed with absolute geometry, so the window is fixed to the size those
  // positions fill.
  setFixedSize(616, 254);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  imgCartella = new QLabel(this);
  imgCartella->setObjectName(QStringLiteral("imgCartella"));
  imgCartella->setPixmap(QIcon(QStringLiteral(":/pictures/cartella.svg")).pixmap(52, 52));
  imgCartella->setGeometry(12, 12, 52, 52);

  lblInfo01 = label(this, "lblInfo01",
                    QStringLiteral("Selezionare la cartella da associare alla scheda corrente "
                                   "servendosi del pulsante Sfoglia."),
                    QRect(74, 12, 536, 18));
  lblInfo02 = label(this, "lblInfo02",
                    QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva "
                                   "per salvare le modifiche."),
                    QRect(74, 30, 536, 18));
  lblInfo03 =
      label(this, "lblInfo03",
            QStringLiteral("Per aprire la cartella è sufficiente premere il pulsante Apri."),
            QRect(74, 48, 536, 18));

  // The three lines are long: a smaller type keeps each on its line.
  for (QLabel *line : {lblInfo01, lblInfo02, lblInfo03}) {
    QFont small = line->font();
    small.setPixelSize(11);
    line->setFont(small);
  }

  grpCartella = new QFrame(this);
  grpCartella->setObjectName(QStringLiteral("grpCartella"));
  grpCartella->setFrameShape(QFrame::StyledPanel);
  grpCartella->setGeometry(12, 76, 592, 124);

  lblFile01 =
      label(grpCartella, "lblFile01", QStringLiteral("Cartella associata:"), QRect(12, 8, 300, 18));
  txtFile01 = new QLineEdit(grpCartella);
  txtFile01->setObjectName(QStringLiteral("txtFile01"));
  lblFile01->setBuddy(txtFile01);
  txtFile01->setReadOnly(true);
  txtFile01->setGeometry(12, 28, 402, 26);
  QPalette red = txtFile01->palette();
  red.setColor(QPalette::Text, QColor(255, 0, 0));
  txtFile01->setPalette(red);
  installFocusColours(txtFile01, kMoneyGreen);
  // Lets eventFilter catch Backspace in the folder field before the read-only field ignores it.
  txtFile01->installEventFilter(this);
  // textChanged fires for the setText in associateFolder, the Sfoglia result and the Backspace
  // clear, so Apri follows the field in each case.
  connect(txtFile01, &QLineEdit::textChanged, this, [this] { txtFile01Change(); });

  cmdSfoglia01 =
      button(grpCartella, "cmdSfoglia01", QStringLiteral("Sfoglia..."), QRect(422, 27, 76, 28));
  connect(cmdSfoglia01, &QPushButton::clicked, this, [this] { cmdSfoglia01Click(); });
  cmdApri01 = button(grpCartella, "cmdApri01", QStringLiteral("Apri"), QRect(504, 27, 76, 28));
  // The field is empty at construction; the first non-blank setText enables Apri through
  // txtFile01Change.
  cmdApri01->setEnabled(false);
  connect(cmdApri01, &QPushButton::clicked, this, [this] { cmdApri01Click(); });

  lblDesc01 =
      label(grpCartella, "lblDesc01", QStringLiteral("Descrizione:"), QRect(12, 62, 300, 18));
  txtDesc01 = new QLineEdit(grpCartella);
  txtDesc01->setObjectName(QStringLiteral("txtDesc01"));
  lblDesc01->setBuddy(txtDesc01);
  QFont bold = txtDesc01->font();
  bold.setBold(true);
  txtDesc01->setFont(bold);
  // Keeps typing within what the record can hold, so a saved description is never cut short.
  txtDesc01->setMaxLength(kDescriptionCapacity);
  txtDesc01->setGeometry(12, 82, 568, 26);
  installFocusColours(txtDesc01, kMoneyGreen);
  refuseNonCp1252(txtDesc01);

  cmdApplica =
      button(this, "cmdApplica", QStringLiteral("Applica e chiudi"), QRect(464, 212, 140, 30));
  // Enter in the description applies: the buttons are out of the Tab order.
  cmdApplica->setDefault(true);
  connect(cmdApplica, &QPushButton::clicked, this, [this] { cmdApplicaClick(); });

  setTabOrder(txtFile01, txtDesc01);
}

void TfrmCartellaGra::setCardLabels(QLabel *lblCartella, QLabel *lblCartellaDesc) {
  lblCartella_ = lblCartella;
  lblCartellaDesc_ = lblCartellaDesc;
}

void TfrmCartellaGra::txtFile01Change() {
  // Blank text counts as no folder: a field holding "  " leaves Apri disabled.
  cmdApri01->setEnabled(!text::trim(txtFile01->text()).isEmpty());
}

void TfrmCartellaGra::cmdSfoglia01Click() {
  const QString chosen = shell().chooseFolder(QStringLiteral("Selezionare una cartella:"), {});
  // An empty answer leaves the field and the association as they were.
  if (chosen.isEmpty())
    return;
  // A path the card cannot keep whole would be saved broken: say so now.
  if (const FolderPathProblem problem = folderPathProblem(chosen);
      problem != FolderPathProblem::None) {
    dialogs().warning(kFolderRefusedTitle, folderRefusedText(problem));
    return;
  }
  txtFile01->setText(chosen);
}

// Opens the trimmed path, passing Italian singular and plural wording for whatever message
// openPathOrTell shows.
void TfrmCartellaGra::cmdApri01Click() {
  openPathOrTell(text::trim(txtFile01->text()), QStringLiteral("la cartella"),
                 QStringLiteral("le cartelle"));
}

// QPointer makes a card label destroyed while the dialog was open read as null, so it is skipped.
// An emptied field writes an empty path, which removes the association. The card still has to be
// saved with Salva to store it.
void TfrmCartellaGra::cmdApplicaClick() {
  if (lblCartella_)
    lblCartella_->setText(text::trim(txtFile01->text()));
  if (lblCartellaDesc_)
    lblCartellaDesc_->setText(text::trim(txtDesc01->text()));
  accept();
}

bool TfrmCartellaGra::eventFilter(QObject *watched, QEvent *event) {
  // The folder field takes no typing; Backspace alone removes the association.
  if (watched == txtFile01 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace) {
    txtFile01->clear();
    // Returning true keeps the key from the field; every other key and watched object goes to the
    // base filter.
    return true;
  }
  return DialogWindow::eventFilter(watched, event);
}

// lblCartella and lblCartellaDesc must not be null, since they are read before the dialog opens.
// The dialog lives on the stack with the card as parent and is gone when exec returns. Closing it
// any way other than "Applica e chiudi" leaves both labels untouched.
void associateFolder(QWidget *card, QLabel *lblCartella, QLabel *lblCartellaDesc) {
  TfrmCartellaGra window(card);
  window.txtFile01->setText(text::trim(lblCartella->text()));
  window.txtDesc01->setText(text::trim(lblCartellaDesc->text()));
  window.setCardLabels(lblCartella, lblCartellaDesc);
  window.exec();
}
