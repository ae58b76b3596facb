#include "common/ProgressIndicator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressDialog>
#include <QScopedValueRollback>

namespace {

constexpr int kBarSteps = 1000;

// The progress window: no cancel button, since the work cannot be stopped
// half-way, and neither Esc nor the frame closes it.
class ProgressWindow : public QProgressDialog {
public:
  explicit ProgressWindow(QWidget *owner)
      : QProgressDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmProgresso"));
    setWindowModality(Qt::ApplicationModal);
    setCancelButton(nullptr);
    setAutoReset(false);
    setAutoClose(false);
    setMinimumDuration(0);
    setRange(0, kBarSteps);
    setLabelText(kProgressText);
    setMinimumWidth(420);
    const QString caption = owner ? owner->windowTitle() : QString();
    setWindowTitle(caption.trimmed().isEmpty() ? QGuiApplication::applicationDisplayName()
                                               : caption);
  }
  void reject() override {}

protected:
  void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

ProgressIndicator::ProgressIndicator(int delayMilliseconds) : delay_(delayMilliseconds) {
  clock_.start();
}

ProgressIndicator::~ProgressIndicator() { delete window_; }

void ProgressIndicator::progress(qint64 done, qint64 total) {
  // Events handled while the window updates may report progress of their
  // own; only the work that opened the window moves its bar.
  if (updating_ || (!window_ && clock_.elapsed() < delay_))
    return;
  const QScopedValueRollback guard(updating_, true);
  if (done >= total) {
    if (window_)
      window_->hide();
    return;
  }
  if (!window_) {
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
      owner = QApplication::activeWindow();
    window_ = new ProgressWindow(owner);
  }
  const int value = static_cast<int>(done * kBarSteps / total);
  window_->setValue(value);
  if (!window_->isVisible())
    window_->show();
  // Draw the window; clicks on the other windows are refused while it shows.
  QCoreApplication::processEvents();
}
