/*
 * Full-screen window for creating a new competition: the user types a name, and Apply and close
 * checks it and creates an empty archive for it in the program folder. Forbidden characters are
 * stopped while typing by a key filter. Pasted text is cleaned with blankForbidden on Apply, then
 * trimmed and checked with checkName and nameIsUsed before createArchive runs. After a refusal the
 * window stays open with the text kept. Success shows a message and closes. Every close, Cancel
 * included, emits closedToStart and hides the window rather than destroying it.
 */
#include "storage/TfrmCrea.h"

#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/PictureButton.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "common/WindowParts.h"
#include "storage/Catalogue.h"
#include "storage/CatalogueMessages.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// Forbidden characters typed into the name box never reach it; pasted text
// is cleaned when the archive is created.
class ForbiddenKeyFilter : public QObject {
public:
  using QObject::QObject;
  // A key press is swallowed (true) only when its text is exactly one forbidden character. Keys
  // with empty or longer text pass, so shortcuts such as paste still reach the box.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const QString typed = static_cast<QKeyEvent *>(event)->text();
    return typed.size() == 1 && catalogue::isForbidden(typed[0]);
  }
};

} // namespace

TfrmCrea::TfrmCrea(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmCrea"), QSize(1022, 738), QSize(995, 688), parent) {
  setWindowTitle(QStringLiteral("  - Creazione nuovo concorso"));
  QWidget *g = grpContainer;

  imgTitolo = new PictureButton(QStringLiteral("imgTitolo"),
                                QStringLiteral(":/pictures/titolo_crea_concorso.svg"),
                                QSize(420, 60), {}, g);
  imgTitolo->setDecorative();
  imgTitolo->move(20, 16);

  lblInfo01 = instructionLabel(
      g, "lblInfo01",
      QStringLiteral("Indicare il nome del nuovo concorso che si intende creare nella "
                     "casella di testo sottostante e premere il pulsante Applica e "
                     "chiudi."),
      QRect(40, 130, 915, 40));
  lblInfo02 =
      instructionLabel(g, "lblInfo02",
                       QStringLiteral("Il nome attribuito al concorso apparirà nell'elenco di "
                                      "selezione visualizzato nell'ambiente Candidati e punteggi."),
                       QRect(40, 176, 915, 40));
  lblInfo03 = instructionLabel(
      g, "lblInfo03",
      QStringLiteral("Per uscire da questa schermata senza creare un nuovo concorso "
                     "fare clic sul pulsante Annulla. "),
      QRect(40, 222, 915, 40));

  panTitolo = new QLabel(QStringLiteral("Nome concorso:"), g);
  panTitolo->setObjectName(QStringLiteral("panTitolo"));
  panTitolo->setAutoFillBackground(true);
  QPalette green = panTitolo->palette();
  green.setColor(QPalette::Window, QColor(0, 128, 0));
  green.setColor(QPalette::WindowText, Qt::white);
  panTitolo->setPalette(green);
  QFont bold = panTitolo->font();
  bold.setBold(true);
  panTitolo->setFont(bold);
  panTitolo->setAlignment(Qt::AlignCenter);
  panTitolo->setGeometry(40, 300, 160, 30);

  txtClasse = new QLineEdit(g);
  txtClasse->setObjectName(QStringLiteral("txtClasse"));
  panTitolo->setBuddy(txtClasse);
  txtClasse->setFont(bold);
  // 250 matches kMaxNameLength, but checkName still measures bytes: 250 copies of "è" take 500
  // bytes in a file name and come back as TooLong.
  txtClasse->setMaxLength(250);
  txtClasse->setGeometry(206, 300, 750, 30);
  // The filter is a child of txtClasse, so it is deleted together with the box.
  txtClasse->installEventFilter(new ForbiddenKeyFilter(txtClasse));
  installFocusColours(txtClasse, Qt::white);
  refuseNonCp1252(txtClasse);

  imgApplica =
      new PictureButton(QStringLiteral("imgApplica"),
                        QStringLiteral(":/pictures/applica_chiudi.svg"), QSize(140, 48), {}, g);
  imgApplica->move(660, 380);
  imgApplica->setAccessibleName(QStringLiteral("Applica e chiudi"));
  connect(imgApplica, &PictureButton::clicked, this, [this] { imgApplicaClick(); });

  imgAnnulla = new PictureButton(QStringLiteral("imgAnnulla"),
                                 QStringLiteral(":/pictures/annulla.svg"), QSize(140, 48), {}, g);
  imgAnnulla->move(816, 380);
  imgAnnulla->setAccessibleName(QStringLiteral("Annulla"));
  connect(imgAnnulla, &PictureButton::clicked, this, [this] { close(); });

  imgGuida = new PictureButton(QStringLiteral("imgGuida"), QStringLiteral(":/pictures/guida.svg"),
                               QSize(40, 40), {}, g);
  imgGuida->move(938, 16);
  setHint(imgGuida, QStringLiteral(" Guida "));
  connect(imgGuida, &PictureButton::clicked, this,
          [this] { emit helpRequested(HelpTopicId::Crea); });
}

void TfrmCrea::FormShow() {
  applyBackground();
  // Cleared on every show, so a name typed last time is not offered again.
  txtClasse->clear();
  txtClasse->setFocus();
}

void TfrmCrea::imgApplicaClick() {
  // This check runs before cleaning, so a name that trims to nothing is refused without the box
  // being changed.
  if (text::trim(txtClasse->text()).isEmpty()) {
    dialogs().warning(kCreateRefusedTitle, kCreateEmptyName);
    txtClasse->setFocus();
    return;
  }
  // The cleaned text is written back into the box, so if a later check refuses the name, the user
  // sees which characters became blanks: "A/B" becomes "A B".
  txtClasse->setText(catalogue::blankForbidden(txtClasse->text()));
  // Trimming after cleaning drops blanks that cleaning made at the ends: "Roma/" becomes "Roma "
  // and then "Roma".
  const QString name = text::trim(txtClasse->text());
  if (const catalogue::NameProblem problem = catalogue::checkName(name);
      problem != catalogue::NameProblem::None) {
    // A pasted name of forbidden characters only is empty once cleaned.
    dialogs().warning(kCreateRefusedTitle, nameProblemMessage(problem));
    txtClasse->setFocus();
    return;
  }
  // The match ignores letter case, so "Roma" is refused when "ROMA.gra" exists. Unlike the
  // warnings above, this one does not move focus back to the box.
  if (catalogue::nameIsUsed(programFolder(), name)) {
    dialogs().warning(kCreateRefusedTitle, kCreateNameUsed);
    return;
  }
  try {
    // createArchive never overwrites, so an archive created by someone else after the nameIsUsed
    // check makes it raise CreateError instead of being replaced.
    catalogue::createArchive(programFolder(), name);
  } catch (const catalogue::CreateError &e) {
    // The error text is the system's own, in the local 8-bit encoding, which is why fromLocal8Bit
    // decodes it.
    dialogs().errorReport(QString::fromLocal8Bit(e.what()));
    return;
  }
  dialogs().information(kCreateDoneTitle, kCreateDone);
  close();
}

// The close is always accepted. The window is only hidden, so the same object and its widgets are
// reused the next time it is shown, and closedToStart reaches whoever listens.
void TfrmCrea::closeEvent(QCloseEvent *event) {
  event->accept();
  emit closedToStart();
  hide();
}
