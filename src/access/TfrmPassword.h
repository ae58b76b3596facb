#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class QSvgWidget;

// The login window: the program's main window and the first one on screen.
// The right password opens the start screen; closing it ends the program.
class TfrmPassword : public QWidget {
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

signals:
  // The window hides itself after each.
  void loggedIn();
  void changePasswordRequested();

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
};
