#pragma once

#include <QDialog>
#include <QPushButton>

// What the small windows of the ranking of merit share: the silver face of
// the program's dialogs, a fixed size, a place in the middle of the desktop
// and a row of buttons at the foot, the first of them the default one.
class MeritDialog : public QDialog {
  Q_OBJECT
protected:
  MeritDialog(const QString &objectName, const QString &caption, QSize size, QWidget *parent);

  // A button of the foot row, placed from the right: the last one added
  // stands leftmost.
  QPushButton *footButton(const char *objectName, const QString &caption);

  void showEvent(QShowEvent *event) override;

private:
  int nextRight_;
};
