#pragma once

#include "common/DialogWindow.h"

#include <QPushButton>

// What the small windows of the ranking of merit add to the program's
// dialog frame: the silver face, a fixed size and a row of buttons at the
// foot.
class MeritDialog : public DialogWindow {
  Q_OBJECT
protected:
  MeritDialog(const QString &objectName, const QString &caption, QSize size, QWidget *parent);

  // A button of the foot row, placed from the right: the last one added
  // stands leftmost.
  QPushButton *footButton(const char *objectName, const QString &caption);

private:
  int nextRight_;
};
