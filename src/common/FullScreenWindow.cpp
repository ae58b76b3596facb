#include "common/FullScreenWindow.h"

#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QShortcut>

FullScreenWindow::FullScreenWindow(const QString &objectName, QSize minimumOuterSize,
                                   QSize containerSize, QWidget *parent)
    : QWidget(parent) {
  setObjectName(objectName);
  setMinimumSize(minimumOuterSize);
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);

  btnSfondo = new QPushButton(this);
  btnSfondo->setObjectName(QStringLiteral("btnSfondo"));
  btnSfondo->setVisible(false);
  btnSfondo->setIcon(QIcon(QStringLiteral(":/pictures/sfondo.svg")));

  grpContainer = new QGroupBox(this);
  grpContainer->setObjectName(QStringLiteral("grpContainer"));
  grpContainer->setFixedSize(containerSize);
  grpContainer->setMouseTracking(true);
  grpContainer->installEventFilter(this);
  recentre();

  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
}

void FullScreenWindow::showWorking() {
  // Without a window manager a maximise request does nothing: fill the
  // screen by hand so that the window looks the same on any desktop.
  if (QScreen *s = screen())
    setGeometry(s->availableGeometry());
  showMaximized();
  raise();
  activateWindow();
}

void FullScreenWindow::setHint(QWidget *control, const QString &hint) {
  hints_.insert(control, hint);
  control->setAccessibleDescription(hint);
  if (panInfo)
    control->installEventFilter(this);
  else
    control->setToolTip(hint.trimmed());
}

void FullScreenWindow::applyBackground() {
  const QIcon icon = btnSfondo->icon();
  const QPixmap tile = icon.pixmap(icon.availableSizes().value(0, QSize(64, 64)));
  QPalette p = palette();
  p.setBrush(QPalette::Window, QBrush(tile));
  setPalette(p);
}

QPoint FullScreenWindow::containerPosition(QSize outer, QSize container) {
  // Integer division: the halves are truncated toward zero.
  return {outer.width() / 2 - container.width() / 2 - 8,
          outer.height() / 2 - container.height() / 2 - 18};
}

void FullScreenWindow::recentre() {
  // The outer size includes the frame; before the window is on screen the
  // frame is not known yet and the inner size stands in for it.
  const QSize outer = isVisible() ? frameGeometry().size() : size();
  grpContainer->move(containerPosition(outer, grpContainer->size()));
}

void FullScreenWindow::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  recentre();
}

void FullScreenWindow::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  recentre();
  if (!event->spontaneous())
    FormShow();
}

void FullScreenWindow::mouseMoveEvent(QMouseEvent *event) {
  if (panInfo)
    panInfo->clear();
  QWidget::mouseMoveEvent(event);
}

bool FullScreenWindow::eventFilter(QObject *watched, QEvent *event) {
  if (panInfo) {
    if ((event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) &&
        hints_.contains(watched))
      panInfo->setText(hints_.value(watched));
    else if (event->type() == QEvent::MouseMove && watched == grpContainer)
      panInfo->clear();
  }
  return QWidget::eventFilter(watched, event);
}
