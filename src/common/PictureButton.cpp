#include "common/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

PictureButton::PictureButton(const QString &objectName, const QString &picture, QSize pictureSize,
                             const QString &caption, QWidget *parent)
    : QWidget(parent), picture_(picture), pictureSize_(pictureSize) {
  setObjectName(objectName);
  setCursor(Qt::PointingHandCursor);
  int height = pictureSize.height();
  if (!caption.isEmpty()) {
    caption_ = new QLabel(caption, this);
    caption_->setObjectName(objectName + QStringLiteral("Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = caption_->font();
    f.setBold(true);
    caption_->setFont(f);
    caption_->setGeometry(0, pictureSize.height() + 2, std::max(pictureSize.width(), 90), 18);
    height += 20;
  }
  setFixedSize(std::max(pictureSize.width(), caption_ ? 90 : 0), height);
  setHovered(false);
}

void PictureButton::setPicture(const QString &picture) {
  picture_ = picture;
  update();
}

void PictureButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect target((width() - pictureSize_.width()) / 2, 0, pictureSize_.width(),
                     pictureSize_.height());
  if (picture_.endsWith(QLatin1String(".svg"))) {
    QSvgRenderer renderer(picture_);
    renderer.render(&painter, target);
  } else {
    painter.drawPixmap(target, QPixmap(picture_));
  }
}

void PictureButton::setHovered(bool over) {
  hovered_ = over;
  if (caption_) {
    QPalette p = caption_->palette();
    p.setColor(QPalette::WindowText, over ? QColor(255, 0, 0) : QColor(0, 0, 128));
    caption_->setPalette(p);
  }
  emit hovered(over);
}

void PictureButton::enterEvent(QEnterEvent *event) {
  setHovered(true);
  QWidget::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event) {
  setHovered(false);
  QWidget::leaveEvent(event);
}

void PictureButton::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton)
    pressed_ = true;
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event) {
  const bool act = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  if (act)
    emit clicked();
}
