/*
 * Draws an SVG or pixmap picture, with an optional caption below it, as a button that acts only
 * through click(), which ignores decorative or disabled buttons. A mouse release after a left
 * press inside the button, Enter, Return or Space, and an assistive press all lead to click(). An
 * accessibility factory, installed when the first button is made, shows assistive technology a
 * button or a graphic named by accessibleText.
 */
#include "common/PictureButton.h"

#include "common/Text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// How assistive technology sees a picture button: a button it can press,
// showing a picture; a decorative one is only a picture.
class PictureButtonAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
  explicit PictureButtonAccessible(PictureButton *button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  PictureButton *button() const { return static_cast<PictureButton *>(widget()); }

  QAccessible::Role role() const override {
    // Asked each time, so a later setDecorative changes the role the constructor gave.
    return button()->isDecorative() ? QAccessible::Graphic : QAccessible::Button;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return button()->accessibleText();
    return QAccessibleWidget::text(t);
  }

  void *interface_cast(QAccessible::InterfaceType t) override {
    // Offers the image interface besides the widget's own.
    if (t == QAccessible::ImageInterface)
      return static_cast<QAccessibleImageInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QStringList actionNames() const override {
    if (button()->isDecorative())
      return QAccessibleWidget::actionNames();
    // The press action comes first, ahead of the widget's own actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString &action) override {
    if (action == pressAction() && !button()->isDecorative())
      // After the caller has its answer: the click may open a modal window.
      QMetaObject::invokeMethod(button(), &PictureButton::click, Qt::QueuedConnection);
    else
      QAccessibleWidget::doAction(action);
  }

  // The picture.
  QString imageDescription() const override { return button()->accessibleText(); }
  QSize imageSize() const override { return button()->size(); }
  QPoint imagePosition() const override { return button()->mapToGlobal(QPoint(0, 0)); }
};

// Answers only for PictureButton widgets; for anything else it returns null.
QAccessibleInterface *pictureButtonInterface(const QString &className, QObject *object) {
  if (className == QLatin1String("PictureButton") && object && object->isWidgetType())
    return new PictureButtonAccessible(static_cast<PictureButton *>(object));
  return nullptr;
}

// Room around the picture for the focus frame.
constexpr int kFocusFrame = 2;

} // namespace

PictureButton::PictureButton(const QString &objectName, const QString &picture, QSize pictureSize,
                             const QString &caption, QWidget *parent)
    : QWidget(parent), picture_(picture), pictureSize_(pictureSize) {
  // The function-local static installs the factory once, when the first button is made.
  static const bool accessible = [] {
    QAccessible::installFactory(pictureButtonInterface);
    return true;
  }();
  Q_UNUSED(accessible);

  setObjectName(objectName);
  setCursor(Qt::PointingHandCursor);
  // Tab reaches it; a click does not take the focus from the field the user
  // is typing in.
  setFocusPolicy(Qt::TabFocus);
  int height = pictureSize.height();
  if (!caption.isEmpty()) {
    caption_ = new QLabel(caption, this);
    caption_->setObjectName(objectName + QStringLiteral("Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    // Mouse events pass through the caption, so the button itself sees presses and hovering over
    // it.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = caption_->font();
    f.setBold(true);
    caption_->setFont(f);
    caption_->setGeometry(0, pictureSize.height() + 2, std::max(pictureSize.width(), 90), 18);
    height += 20;
  }
  // With a caption the button is at least 90 wide and 20 taller: a 48 by 48 picture gives 90 by
  // 68, with the caption at (0, 50, 90, 18).
  setFixedSize(std::max(pictureSize.width(), caption_ ? 90 : 0), height);
  // Gives the caption its resting navy colour and emits hovered(false) once.
  setHovered(false);
}

void PictureButton::setPicture(const QString &picture) {
  picture_ = picture;
  update();
}

void PictureButton::setDecorative() {
  decorative_ = true;
  // Takes the button out of the Tab order; click() now ignores it.
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
}

QString PictureButton::accessibleText() const {
  if (caption_)
    return caption_->text();
  if (!accessibleName().isEmpty())
    return accessibleName();
  return text::trim(accessibleDescription());
}

void PictureButton::click() {
  // Every way of acting passes here, so decorative or disabled buttons never emit clicked.
  if (!decorative_ && isEnabled())
    emit clicked();
}

void PictureButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture is centred across the width and sits at the top: a width of 90 and a picture 48
  // wide give x = 21.
  const QRect target((width() - pictureSize_.width()) / 2, 0, pictureSize_.width(),
                     pictureSize_.height());
  if (picture_.endsWith(QLatin1String(".svg"))) {
    // The SVG file is loaded and rendered again on every paint.
    QSvgRenderer renderer(picture_);
    renderer.render(&painter, target);
  } else {
    painter.drawPixmap(target, QPixmap(picture_));
  }
  if (hasFocus()) {
    // Yellow, the colour of the field that has the focus, inside a black
    // line: seen on the navy bands and on white alike.
    const QRect frame = target.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(255, 255, 0), kFocusFrame));
    painter.drawRect(frame.adjusted(kFocusFrame, kFocusFrame, -kFocusFrame + 1, -kFocusFrame + 1));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(
        frame.adjusted(2 * kFocusFrame, 2 * kFocusFrame, -2 * kFocusFrame, -2 * kFocusFrame));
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
  // Only a left press is recorded; the event is not passed on to the base.
  if (event->button() == Qt::LeftButton)
    pressed_ = true;
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event) {
  // Releasing outside the button, or after a press that was not left, does nothing; pressed_ is
  // cleared either way.
  const bool act = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  if (act)
    click();
}

void PictureButton::keyPressEvent(QKeyEvent *event) {
  const int key = event->key();
  const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  // Other keys, and combinations with Ctrl or Alt, go to the base handling.
  if (!press || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  // The key is taken even when it repeats, but holding it down acts only once.
  if (!event->isAutoRepeat())
    click();
}

void PictureButton::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  // Repaints to draw or remove the focus frame.
  update();
}

void PictureButton::focusOutEvent(QFocusEvent *event) {
  QWidget::focusOutEvent(event);
  update();
}
