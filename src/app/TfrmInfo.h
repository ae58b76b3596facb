#pragma once

#include "common/DialogWindow.h"

#include <QLabel>
#include <QPushButton>

class PictureButton;

// The about window: who makes the program, two links to reach them, and the
// credits of the open data it carries.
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
  QLabel *lblDati;         // credits of the data the program carries
  QPushButton *cmdLicenze; // shows their sources and licences in full
  QPushButton *cmdOK;

  void lblEmailClick();
  void lblWebClick();
  void cmdLicenzeClick();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // Turns the link under the pointer red and the other navy; null turns
  // both navy.
  void highlight(QLabel *link);
};
