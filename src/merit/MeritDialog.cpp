#include "merit/MeritDialog.h"

#include "common/DialogWindow.h"

#include <QShowEvent>

namespace {
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 30;
constexpr int kMargin = 16;
} // namespace

MeritDialog::MeritDialog(const QString &objectName, const QString &caption, QSize size,
                         QWidget *parent)
    : QDialog(parent), nextRight_(size.width() - kMargin) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(size);
  setSilverFace(this);
}

QPushButton *MeritDialog::footButton(const char *objectName, const QString &caption) {
  auto *b = new QPushButton(caption, this);
  b->setObjectName(QLatin1String(objectName));
  b->setGeometry(nextRight_ - kButtonWidth, height() - kMargin - kButtonHeight, kButtonWidth,
                 kButtonHeight);
  b->setAutoDefault(false);
  nextRight_ -= kButtonWidth + 8;
  return b;
}

void MeritDialog::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!event->spontaneous())
    centreOnDesktop(this);
}
