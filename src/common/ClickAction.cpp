#include "common/ClickAction.h"

#include <QEvent>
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
        pressed_ = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
      } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool act = pressed_ && mouse->button() == Qt::LeftButton &&
                         control_->rect().contains(mouse->position().toPoint());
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
  control->installEventFilter(new ClickFilter(control, std::move(action)));
}
