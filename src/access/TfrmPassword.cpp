/*
 * Builds the login window and decides where a typed password leads. cmdOKClick compares the
 * comparison form of the typed text with the stored password. A wrong password clears the box; the
 * initial password emits initialPasswordUsed instead of entering; any other right password goes
 * through enter, which emits loggedIn and hides the window. The change button emits
 * changePasswordRequested and hides the window, showAgain brings it back, and closing it quits the
 * application.
 */
#include "access/TfrmPassword.h"

#include "access/AccessMessages.h"
#include "access/PasswordBox.h"
#include "access/PasswordStore.h"
#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/WindowParts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSvgWidget>

TfrmPassword::TfrmPassword(QWidget *parent)
    : DialogWindow(QStringLiteral("frmPassword"), QStringLiteral(" Selvano - Ckzjouyaqlkdti"),
                   parent) {
  setFixedSize(420, 206);
  setSilverFace();

  imgLogo01 = new QSvgWidget(QStringLiteral(":/pictures/accesso_lucchetto.svg"), this);
  imgLogo01->setObjectName(QStringLiteral("imgLogo01"));
  imgLogo01->setGeometry(16, 16, 64, 64);
  imgLogo02 = new QSvgWidget(QStringLiteral(":/pictures/accesso_marchio.svg"), this);
  imgLogo02->setObjectName(QStringLiteral("imgLogo02"));
  imgLogo02->setGeometry(96, 16, 308, 64);

  lblInfo = new QLabel(QStringLiteral("Immettere la password e premere OK."), this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblInfo->setGeometry(16, 94, 388, 20);

  txtPassword = makePasswordBox(QStringLiteral("txtPassword"), this);
  txtPassword->setGeometry(16, 118, 388, 26);
  txtPassword->setAccessibleName(QStringLiteral("Password"));

  btnCambiaPassword = new QPushButton(QStringLiteral("Cambia password"), this);
  btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
  btnCambiaPassword->setGeometry(16, 160, 150, 30);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(214, 160, 90, 30);
  // OK starts disabled because the box starts empty; txtPasswordChange keeps OK in step with it.
  cmdOK->setEnabled(false);
  cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
  cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
  cmdEsci->setGeometry(314, 160, 90, 30);
  for (QPushButton *b : {btnCambiaPassword, cmdOK, cmdEsci})
    b->setAutoDefault(true); // Enter presses the button that has the focus

  lblMemory = hiddenLabel(this, "lblMemory");

  // Tab moves from the box to OK, then to Esci, and only then to the change button.
  setTabOrder(txtPassword, cmdOK);
  setTabOrder(cmdOK, cmdEsci);
  setTabOrder(cmdEsci, btnCambiaPassword);

  connect(txtPassword, &QLineEdit::textChanged, this, [this] { txtPasswordChange(); });
  // Enter clicks OK only when the box holds more than blanks and control characters, the same test
  // that enables OK.
  onEnter(txtPassword, [this] {
    if (!isBlank(txtPassword))
      cmdOK->click();
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  connect(btnCambiaPassword, &QPushButton::clicked, this, [this] { btnCambiaPasswordClick(); });
  connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
}

void TfrmPassword::FormShow() {
  activateWindow();
  txtPassword->setFocus();
}

void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(!isBlank(txtPassword)); }

void TfrmPassword::cmdOKClick() {
  bool right = false;
  try {
    // The stored password sits in the hidden label only for the comparison and is cleared on both
    // the normal and the exception path.
    lblMemory->setText(password::storedPassword());
    right = lblMemory->text() == password::comparisonForm(txtPassword->text());
    lblMemory->clear();
  } catch (const std::exception &) {
    lblMemory->clear();
    dialogs().message(kPasswordReadError);
    return;
  }
  if (!right) {
    dialogs().message(kWrongPassword);
    txtPassword->clear();
    txtPassword->setFocus();
    return;
  }
  // The public initial password: the change window comes first, over this
  // one, and the user goes on when it closes.
  if (password::isInitialPassword(txtPassword->text())) {
    // The typed text travels with the signal so the change window can fill in its old-password
    // box. This window stays shown underneath, and enter is not called here.
    emit initialPasswordUsed(txtPassword->text());
    return;
  }
  enter();
}

void TfrmPassword::enter() {
  // The box is emptied before the window hides, so the password does not stay in it.
  txtPassword->clear();
  emit loggedIn();
  hide();
}

void TfrmPassword::btnCambiaPasswordClick() {
  emit changePasswordRequested();
  hide();
}

void TfrmPassword::showAgain() {
  txtPassword->clear();
  lblMemory->clear();
  show();
  activateWindow();
  txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick() { close(); }

void TfrmPassword::closeEvent(QCloseEvent *event) {
  event->accept();
  // Closing the login window, whether by Esci or the window's close button, ends the program.
  QApplication::quit();
}
