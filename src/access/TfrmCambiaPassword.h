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

  // Opened over the start screen after a login with the initial password:
  // says why, with the old password already filled in. Closing it, changed
  // or not, leaves the user logged in.
  void openAfterInitialLogin(const QString &typed);

  // Esc does nothing here: Esci and the close button go back.
  void reject() override {}

signals:
  // Closing, whatever happened, brings back the login window (except after
  // openAfterInitialLogin, where the user is already in).
  void closed();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  bool afterLogin_ = false;
};
