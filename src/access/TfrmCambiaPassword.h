#pragma once

#include "common/DialogWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Replaces the stored password after checking the old one. Whatever
// happens, closing it brings back the login window.
class TfrmCambiaPassword : public DialogWindow {
  Q_OBJECT
public:
  explicit TfrmCambiaPassword(QWidget *parent = nullptr);

  QLabel *lblPasswordOld;
  QLineEdit *txtPasswordOld;
  QLabel *lblPasswordNew;
  QLineEdit *txtPasswordNew;
  QLabel *lblConferma;
  QLineEdit *txtConferma;
  QPushButton *cmdOK;
  QPushButton *cmdEsci;
  QLabel *lblMemory;

  void FormShow() override;
  void txtPasswordChange();
  void cmdOKClick();

  // Esc does nothing here: Esci and the close button go back.
  void reject() override {}

signals:
  // Closing, whatever happened, brings back the login window.
  void closed();

protected:
  void closeEvent(QCloseEvent *event) override;
};
