/*
 * Builds the modal credits dialog and drives its animation. The background and sprite pictures go
 * to CreditsAnimation; a 50 ms timer started in the constructor calls tick and then asks for a
 * repaint. paintEvent draws the animation's work image. Releasing the mouse opens the maker's web
 * site and closes the dialog.
 */
#include "app/TfrmSplash.h"

#include "app/Bitmap.h"
#include "app/Maker.h"

#include <QPainter>
#include <QPixmap>

TfrmSplash::TfrmSplash(QWidget *parent)
    : DialogWindow(QStringLiteral("frmSplash"), QStringLiteral("  - ") + kMakerNotice, parent,
                   Placement::AlwaysCentred, Qt::MSWindowsFixedSizeDialogHint) {
  setModal(true);
  setFixedSize(600, 368);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setCursor(Qt::PointingHandCursor);
  setToolTip(kMakerWebHint.trimmed());

  const Bitmap background = readBitmapFile(kBackgroundPicture);
  const Bitmap sprite = readBitmapFile(kSpritePicture);
  BackImage = new QLabel(this);
  BackImage->setObjectName(QStringLiteral("BackImage"));
  BackImage->setPixmap(QPixmap::fromImage(background.image));
  // These hidden labels keep the two pictures; nothing shows them.
  BackImage->setVisible(false);
  SpriteImage = new QLabel(this);
  SpriteImage->setObjectName(QStringLiteral("SpriteImage"));
  SpriteImage->setPixmap(QPixmap::fromImage(sprite.image));
  SpriteImage->setVisible(false);

  animation_ = std::make_unique<CreditsAnimation>(background, sprite);

  // The animation runs from start-up to exit, shown or not.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();
}

void TfrmSplash::Timer1Timer() {
  animation_->tick();
  // update() only schedules a repaint; paintEvent then draws the frame that tick prepared.
  update();
}

void TfrmSplash::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.drawImage(0, 0, animation_->workImage());
}

void TfrmSplash::mouseReleaseEvent(QMouseEvent *) {
  openMakerWebSite();
  close();
}
