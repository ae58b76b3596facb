/*
 * Gives a plain widget the behaviour of a button through an event filter that is parented to the
 * widget, so the filter is deleted with it. The filter remembers whether a left button press
 * happened, and runs the action on a left release inside the widget's rectangle. Return, Enter and
 * Space run the action at once, and focus changes switch a box frame on widgets that are QFrames.
 * Every other event goes on to normal handling.
 */
#include "common/ClickAction.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

class ClickFilter : public QObject {
public:
  ClickFilter(QWidget *control, std::function<void()> action)
      : QObject(control), control_(control), action_(std::move(action)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == control_) {
      if (event->type() == QEvent::MouseButtonPress) {
        // Any other button pressed clears the mark, so a left release that follows it does
        // nothing.
        pressed_ = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
      } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
          action_();
          // Returning true consumes the key, so the widget itself never sees it.
          return true;
        }
      } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto *frame = qobject_cast<QFrame *>(control_))
          frame->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
      } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool act = pressed_ && mouse->button() == Qt::LeftButton &&
                         control_->rect().contains(mouse->position().toPoint());
        // The mark is cleared on every release, so the next click needs a fresh press.
        pressed_ = false;
        if (act)
          action_();
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QWidget *control_;
  std::function<void()> action_;
  bool pressed_ = false;
};

} // namespace

void onClick(QWidget *control, std::function<void()> action) {
  control->setFocusPolicy(Qt::TabFocus);
  control->installEventFilter(new ClickFilter(control, std::move(action)));
}
