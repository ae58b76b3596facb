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

  // Opened over the login window after the initial password was typed:
  // says why, with the old password already filled in. Closing it, changed
  // or not, lets the user in.
  void openAfterInitialLogin(const QString &typed);

  // Esc does nothing here: Esci and the close button go back.
  void reject() override {}

signals:
  // Closing, whatever happened, brings back the login window; after
  // openAfterInitialLogin, it lets the user in.
  void closed();
  void closedAfterInitialLogin();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  bool afterLogin_ = false;
  QString initialTyped_; // for the old-password box, until it is shown
};
