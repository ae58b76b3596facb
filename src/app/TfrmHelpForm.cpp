/*
 * Builds the shared help dialog: a logo, a title strip, a framed read-only text area on navy, a
 * link to the PDF guide made of a picture button and an underlined label, and OK. setTopic fills
 * the title and text; showTopic also runs the dialog modally. The label link is driven by an event
 * filter that handles hover, keyboard focus, keys and clicks. The picture button's hovered signal
 * calls the same setLinkHot, so both parts colour the one label.
 */
#include "app/TfrmHelpForm.h"

#include "app/HelpTopics.h"
#include "common/DesktopOpen.h"
#include "common/PictureButton.h"
#include "common/ProgramFolder.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kLinkRed(255, 0, 0);

// Copies the palette, changes the single role and sets it back, leaving every other role as it
// was.
void paint(QWidget *w, QPalette::ColorRole role, const QColor &c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

} // namespace

TfrmHelpForm::TfrmHelpForm(QWidget *parent)
    : DialogWindow(QStringLiteral("frmHelpForm"), QStringLiteral(" Guida in linea"), parent,
                   Placement::OverOwner, Qt::MSWindowsFixedSizeDialogHint) {
  setFixedSize(561, 459);
  paint(this, QPalette::Window, kNavy);
  // Without auto-fill, the navy Window colour set above would not be painted.
  setAutoFillBackground(true);

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(QIcon(QStringLiteral(":/pictures/guida_logo.svg")).pixmap(543, 42));
  imgLogo->setGeometry(9, 8, 543, 42);

  // Placeholder title shown until setTopic replaces it.
  panTitle = new QLabel(QStringLiteral("Titolo argomento guida"), this);
  panTitle->setObjectName(QStringLiteral("panTitle"));
  panTitle->setAutoFillBackground(true);
  paint(panTitle, QPalette::Window, Qt::black);
  paint(panTitle, QPalette::WindowText, Qt::white);
  QFont bold = panTitle->font();
  bold.setBold(true);
  panTitle->setFont(bold);
  panTitle->setAlignment(Qt::AlignCenter);
  panTitle->setGeometry(9, 58, 543, 30);

  panContainer = new QFrame(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));
  panContainer->setFrameShape(QFrame::Box);
  // A plain Box frame draws its outline in the WindowText colour, which gives the white border.
  paint(panContainer, QPalette::WindowText, Qt::white);
  panContainer->setGeometry(9, 96, 543, 300);

  memTopic = new QPlainTextEdit(panContainer);
  memTopic->setObjectName(QStringLiteral("memTopic"));
  memTopic->setAccessibleName(QStringLiteral("Testo della guida"));
  memTopic->setReadOnly(true);
  memTopic->setFrameShape(QFrame::NoFrame);
  // Horizontal scrolling is off and lines wrap at the widget width, so long lines wrap instead of
  // scrolling sideways.
  memTopic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memTopic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memTopic->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  paint(memTopic, QPalette::Base, kNavy);
  paint(memTopic, QPalette::Text, Qt::white);
  // The editor is inset by 8 on every side of the 543 by 300 frame: 8 + 527 + 8 = 543 and 8 + 284
  // + 8 = 300.
  memTopic->setGeometry(8, 8, 527, 284);
  // An arrow replaces the text cursor, since the text cannot be edited.
  memTopic->viewport()->setCursor(Qt::ArrowCursor);

  imgPDF = new PictureButton(QStringLiteral("imgPDF"), QStringLiteral(":/pictures/guida_pdf.svg"),
                             QSize(32, 32), {}, this);
  imgPDF->move(12, 412);
  imgPDF->setAccessibleName(QStringLiteral("Visualizza guida in formato PDF"));
  connect(imgPDF, &PictureButton::clicked, this, [this] { openGuide(); });
  connect(imgPDF, &PictureButton::hovered, this, [this](bool over) { setLinkHot(over); });

  lblPDF = new QLabel(QStringLiteral("Visualizza guida in formato PDF"), this);
  lblPDF->setObjectName(QStringLiteral("lblPDF"));
  QFont underlined = lblPDF->font();
  underlined.setUnderline(true);
  lblPDF->setFont(underlined);
  lblPDF->setCursor(Qt::PointingHandCursor);
  // Reachable with Tab too: Enter or Space then opens the guide.
  lblPDF->setFocusPolicy(Qt::TabFocus);
  lblPDF->setGeometry(50, 418, 260, 20);
  // Routes the label's events to eventFilter, which gives the label its link behaviour.
  lblPDF->installEventFilter(this);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdOK->setGeometry(462, 410, 90, 32);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  // The link starts white.
  setLinkHot(false);
}

void TfrmHelpForm::setTopic(const QString &title, const QString &text) {
  panTitle->setText(title);
  // The editor makes a paragraph of every line break, so a carriage return
  // before a line feed would show as one more empty line.
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  memTopic->setPlainText(shown);
  // Moving the cursor and resetting the scroll bar makes a new topic start at the top, not where
  // the last one was left.
  memTopic->moveCursor(QTextCursor::Start);
  memTopic->verticalScrollBar()->setValue(0);
}

void TfrmHelpForm::showTopic(const QString &title, const QString &text) {
  setTopic(title, text);
  // Focus on OK means Enter closes the dialog. exec() blocks until the dialog is closed.
  cmdOK->setFocus();
  exec();
}

void TfrmHelpForm::showTopic(HelpTopicId topic) {
  const HelpTopic &t = helpTopic(topic);
  showTopic(t.title, t.text());
}

void TfrmHelpForm::openGuide() {
  openPathOrTell(programFolder() + QStringLiteral("Guida.pdf"), QStringLiteral("la guida"),
                 QStringLiteral("i file PDF"));
}

void TfrmHelpForm::setLinkHot(bool hot) {
  // Red while hot, otherwise white on the navy window.
  paint(lblPDF, QPalette::WindowText, hot ? kLinkRed : QColor(Qt::white));
}

bool TfrmHelpForm::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lblPDF) {
    switch (event->type()) {
    case QEvent::Enter:
      setLinkHot(true);
      break;
    case QEvent::Leave:
      // While the label holds keyboard focus it stays red after the pointer leaves, so the focus
      // cue is not lost.
      setLinkHot(lblPDF->hasFocus());
      break;
    case QEvent::FocusIn:
      setLinkHot(true);
      break;
    case QEvent::FocusOut:
      setLinkHot(false);
      break;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent *>(event)->key();
      // Any other key falls through to the base filter.
      if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
        break;
      openGuide();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto *mouse = static_cast<QMouseEvent *>(event);
      // The guide opens only if the left button is released inside the label, so dragging off
      // cancels the click. Every release is consumed.
      if (mouse->button() == Qt::LeftButton && lblPDF->rect().contains(mouse->position().toPoint()))
        openGuide();
      return true;
    }
    default:
      break;
    }
  }
  // Events that were not consumed, and events for any other object, go to the base class.
  return DialogWindow::eventFilter(watched, event);
}
