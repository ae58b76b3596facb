/*
 * Builds the modal about dialog, white with navy text: a picture heading, the program, version and
 * maker lines, e-mail and web links that each pair a picture button with a label, a credits
 * paragraph for the place data with a button that shows full sources, and OK. One event filter
 * watches all four link parts. Entering either part of a link turns that link's label red through
 * highlight, and leaving any part turns both back to navy. Both parts of a link call the same
 * click method.
 */
#include "app/TfrmInfo.h"

#include "app/Maker.h"
#include "checks/Places.h"
#include "common/ClickAction.h"
#include "common/DesktopOpen.h"
#include "common/Dialogs.h"
#include "common/HourGlass.h"
#include "common/PictureButton.h"

#include <QEvent>
#include <QIcon>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

void setTextColour(QLabel *label, const QColor &colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

} // namespace

TfrmInfo::TfrmInfo(QWidget *parent)
    : DialogWindow(QStringLiteral("frmInfo"), QStringLiteral(" "), parent, Placement::AlwaysCentred,
                   Qt::MSWindowsFixedSizeDialogHint) {
  // The dialog is modal, and the white Window and navy WindowText below become the defaults for
  // every label.
  setModal(true);
  setFixedSize(420, 350);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, kNavy);
  setPalette(white);
  setMouseTracking(true);

  imgAutore = new QLabel(this);
  imgAutore->setObjectName(QStringLiteral("imgAutore"));
  imgAutore->setPixmap(QIcon(QStringLiteral(":/pictures/info_autore.svg")).pixmap(420, 96));
  imgAutore->setGeometry(0, 0, 420, 96);

  // Each text label gets its own Verdana font at the given point size and weight, set from scratch
  // rather than taken from the parent.
  auto text = [this](const char *name, const QString &caption, QRect where, int points, bool bold) {
    auto *l = new QLabel(caption, this);
    l->setObjectName(QLatin1String(name));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(points);
    f.setBold(bold);
    l->setFont(f);
    l->setGeometry(where);
    return l;
  };
  lblProgramma =
      text("lblProgramma", QStringLiteral("Selvano - graduatorie concorsuali e archivio candidati"),
           QRect(24, 108, 380, 20), 9, true);
  lblVersione =
      text("lblVersione", QStringLiteral("Versione 1.0"), QRect(24, 130, 380, 18), 8, false);
  lblAutore = text("lblAutore", kMakerNotice, QRect(24, 150, 380, 18), 8, false);

  imgEmail =
      new PictureButton(QStringLiteral("imgEmail"), QStringLiteral(":/pictures/info_email.svg"),
                        QSize(32, 32), {}, this);
  imgEmail->move(24, 184);
  imgEmail->setAccessibleName(QStringLiteral("Invia e-mail"));
  lblEmail = text("lblEmail", QStringLiteral("Invia e-mail"), QRect(66, 190, 200, 20), 9, true);

  imgWeb = new PictureButton(QStringLiteral("imgWeb"), QStringLiteral(":/pictures/info_web.svg"),
                             QSize(32, 32), {}, this);
  imgWeb->move(24, 224);
  imgWeb->setAccessibleName(QStringLiteral("Visita sito Internet"));
  lblWeb = text("lblWeb", QStringLiteral("Visita sito Internet"), QRect(66, 230, 200, 20), 9, true);

  // adjustSize shrinks each link to its words, so the hand cursor and the clickable area cover the
  // text rather than the whole 200-pixel rectangle.
  for (QLabel *link : {lblEmail, lblWeb}) {
    link->setCursor(Qt::PointingHandCursor);
    link->adjustSize();
  }
  for (QWidget *part : std::initializer_list<QWidget *>{imgEmail, lblEmail, imgWeb, lblWeb})
    part->installEventFilter(this);
  // Both links start navy.
  highlight(nullptr);

  connect(imgEmail, &PictureButton::clicked, this, [this] { lblEmailClick(); });
  onClick(lblEmail, [this] { lblEmailClick(); });
  connect(imgWeb, &PictureButton::clicked, this, [this] { lblWebClick(); });
  onClick(lblWeb, [this] { lblWebClick(); });

  lblDati = text("lblDati",
                 QStringLiteral("Tabella dei luoghi di nascita: dati ISTAT (CC BY 3.0), Agenzia "
                                "delle Entrate e Ministero dell'Interno (CC BY 4.0), dal pacchetto "
                                "@marketto/belfiore-connector-embedded di Marco Ricupero (MIT)."),
                 QRect(24, 262, 376, 40), 7, false);
  lblDati->setWordWrap(true);
  cmdLicenze = new QPushButton(QStringLiteral("Licenze dei dati..."), this);
  cmdLicenze->setObjectName(QStringLiteral("cmdLicenze"));
  cmdLicenze->setGeometry(24, 308, 150, 28);
  connect(cmdLicenze, &QPushButton::clicked, this, [this] { cmdLicenzeClick(); });

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(316, 308, 84, 28);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmInfo::highlight(QLabel *link) {
  setTextColour(lblEmail, link == lblEmail ? kRed : kNavy);
  setTextColour(lblWeb, link == lblWeb ? kRed : kNavy);
}

bool TfrmInfo::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Enter) {
    if (watched == imgEmail || watched == lblEmail)
      highlight(lblEmail);
    else if (watched == imgWeb || watched == lblWeb)
      highlight(lblWeb);
  } else if (event->type() == QEvent::Leave) {
    // Leaving any watched part resets both links, whichever link was lit.
    highlight(nullptr);
  }
  // Events are only observed here, never consumed.
  return DialogWindow::eventFilter(watched, event);
}

void TfrmInfo::lblEmailClick() {
  QString address;
  {
    HourGlass wait;
    address = makerMailto();
  }
  openMailOrTell(address);
}

void TfrmInfo::lblWebClick() { openMakerWebSite(); }

void TfrmInfo::cmdLicenzeClick() {
  // Shows the full source and licence text from checks::placeTableNotice in a plain dialog.
  dialogs().plain(QStringLiteral("Fonti e licenze dei dati"), checks::placeTableNotice());
}
