/*
 * Fixes the window's size and lays out foot buttons from right to left: nextRight_ starts one
 * margin from the right edge and drops by a button width plus 8 each time, so at width 400 the
 * buttons start at x 264, then at x 136.
 */
#include "merit/MeritDialog.h"

namespace {
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 30;
constexpr int kMargin = 16;
} // namespace

MeritDialog::MeritDialog(const QString &objectName, const QString &caption, QSize size,
                         QWidget *parent)
    : DialogWindow(objectName, caption, parent), nextRight_(size.width() - kMargin) {
  setFixedSize(size);
  setSilverFace();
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
