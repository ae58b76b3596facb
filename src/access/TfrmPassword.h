#pragma once

#include "common/DialogWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QSvgWidget;

// The login window: the program's main window and the first one on screen.
// The right password opens the start screen; closing it ends the program.
class TfrmPassword : public DialogWindow {
  Q_OBJECT
public:
  explicit TfrmPassword(QWidget *parent = nullptr);

  QSvgWidget *imgLogo01;
  QSvgWidget *imgLogo02;
  QLabel *lblInfo;
  QLineEdit *txtPassword;
  QPushButton *cmdOK;
  QPushButton *btnCambiaPassword;
  QPushButton *cmdEsci;
  QLabel *lblMemory;

  void txtPasswordChange();
  void cmdOKClick();
  void btnCambiaPasswordClick();
  void cmdEsciClick();

  // Shows the window again with an empty box that has the focus.
  void showAgain();
  // Gives way to the start screen: the password was right.
  void enter();

  // Esc does nothing here: leaving the window ends the program.
  void reject() override {}

signals:
  // The window hides itself after each.
  void loggedIn();
  void changePasswordRequested();
  // The right password, but the public initial one: enter() follows once
  // the user has had the chance to change it.
  void initialPasswordUsed(const QString &typed);

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent *event) override;
};
