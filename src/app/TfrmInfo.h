#pragma once

#include "common/DialogWindow.h"

#include <QLabel>
#include <QPushButton>

class PictureButton;

// The about window: who makes the program, and two links to reach them.
class TfrmInfo : public DialogWindow {
  Q_OBJECT
public:
  explicit TfrmInfo(QWidget *parent = nullptr);

  QLabel *imgAutore;
  QLabel *lblProgramma;
  QLabel *lblVersione;
  QLabel *lblAutore;
  PictureButton *imgEmail;
  QLabel *lblEmail;
  PictureButton *imgWeb;
  QLabel *lblWeb;
  QPushButton *cmdOK;

  void lblEmailClick();
  void lblWebClick();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // Turns the link under the pointer red and the other navy; null turns
  // both navy.
  void highlight(QLabel *link);
};
