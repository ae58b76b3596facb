#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// Replaces the stored password after checking the old one. Whatever
// happens, closing it brings back the login window.
class TfrmCambiaPassword : public QWidget {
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

  void FormShow();
  void txtPasswordChange();
  void cmdOKClick();

signals:
  // Closing, whatever happened, brings back the login window.
  void closed();

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
};
