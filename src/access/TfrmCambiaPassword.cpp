/*
 * Builds the change-password window: three password boxes, OK, Esci and a hidden label. OK is
 * enabled only while all three boxes hold more than blanks. cmdOKClick checks the old password
 * against the stored one, requires the new one to match its confirmation, and then stores it. The
 * window opens either on its own or through openAfterInitialLogin, which fills in the old password
 * and sets afterLogin_. closeEvent empties the boxes and emits closed, or in the second case
 * closedAfterInitialLogin one event-loop turn later.
 */
#include "access/TfrmCambiaPassword.h"

#include "access/AccessMessages.h"
#include "access/PasswordBox.h"
#include "access/PasswordStore.h"
#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/Text.h"
#include "common/WindowParts.h"

#include <QCloseEvent>
#include <QTimer>

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : DialogWindow(QStringLiteral("frmCambiaPassword"), QStringLiteral(" Cambia password"),
                   parent) {
  setFixedSize(420, 178);
  setSilverFace();

  // Places one label and its box on the row at height top, and ties the label to its box with
  // setBuddy.
  auto row = [this](const char *labelName, const QString &caption, const char *boxName, int top,
                    QLabel *&label, QLineEdit *&box) {
    label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(labelName));
    label->setGeometry(16, top, 136, 26);
    box = makePasswordBox(QLatin1String(boxName), this);
    box->setGeometry(156, top, 248, 26);
    label->setBuddy(box);
  };
  row("lblPasswordOld", QStringLiteral("Vecchia password:"), "txtPasswordOld", 16, lblPasswordOld,
      txtPasswordOld);
  row("lblPasswordNew", QStringLiteral("Nuova password:"), "txtPasswordNew", 52, lblPasswordNew,
      txtPasswordNew);
  row("lblConferma", QStringLiteral("Conferma nuova pw:"), "txtConferma", 88, lblConferma,
      txtConferma);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(214, 132, 90, 30);
  // OK starts disabled because every box starts empty; txtPasswordChange enables it.
  cmdOK->setEnabled(false);
  cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
  cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
  cmdEsci->setGeometry(314, 132, 90, 30);
  for (QPushButton *b : {cmdOK, cmdEsci})
    b->setAutoDefault(true); // Enter presses the button that has the focus

  lblMemory = hiddenLabel(this, "lblMemory");

  for (QLineEdit *box : {txtPasswordOld, txtPasswordNew, txtConferma})
    connect(box, &QLineEdit::textChanged, this, [this] { txtPasswordChange(); });
  setEnterNext(txtPasswordOld, txtPasswordNew);
  setEnterNext(txtPasswordNew, txtConferma);
  // Enter in the last box moves to OK only when OK can be pressed. Otherwise some box is blank,
  // and the focus returns to the first box.
  onEnter(txtConferma, [this] {
    if (cmdOK->isEnabled())
      cmdOK->setFocus(Qt::OtherFocusReason);
    else
      txtPasswordOld->setFocus(Qt::OtherFocusReason);
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  connect(cmdEsci, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmCambiaPassword::FormShow() {
  for (QLineEdit *box : {txtPasswordOld, txtPasswordNew, txtConferma})
    box->clear();
  lblMemory->clear();
  // After the initial login, the old password is the one just typed at login, so the focus goes
  // straight to the new one. initialTyped_ is emptied so it fills the box only once.
  if (afterLogin_) {
    txtPasswordOld->setText(initialTyped_);
    initialTyped_.clear();
    txtPasswordNew->setFocus();
  } else {
    txtPasswordOld->setFocus();
  }
}

void TfrmCambiaPassword::txtPasswordChange() {
  cmdOK->setEnabled(!isBlank(txtPasswordOld) && !isBlank(txtPasswordNew) && !isBlank(txtConferma));
}

void TfrmCambiaPassword::cmdOKClick() {
  try {
    // The stored password sits in the hidden label only for the comparison. It is cleared on the
    // wrong-password path, the right-password path and the exception path.
    lblMemory->setText(password::storedPassword());
    // Both sides are in comparison form, the same upper-cased, trimmed form storePassword writes,
    // so a typed "abc " matches a stored "ABC".
    const bool oldIsRight = lblMemory->text() == password::comparisonForm(txtPasswordOld->text());
    lblMemory->clear();
    if (!oldIsRight) {
      dialogs().message(kWrongOldPassword);
      txtPasswordOld->clear();
      txtPasswordOld->setFocus();
      return;
    }
    // New password and confirmation are compared trimmed but with letter case kept. So "abc" and
    // "ABC" are refused here, although both would be stored as "ABC".
    if (text::trim(txtPasswordNew->text()) != text::trim(txtConferma->text())) {
      dialogs().message(kNotConfirmed);
      txtPasswordNew->clear();
      txtConferma->clear();
      txtPasswordNew->setFocus();
      return;
    }
    password::storePassword(txtPasswordNew->text());
  } catch (const std::exception &) {
    lblMemory->clear();
    dialogs().message(kPasswordChangeError);
    return;
  }
  dialogs().message(kPasswordChanged);
  close();
}

void TfrmCambiaPassword::openAfterInitialLogin(const QString &typed) {
  dialogs().information(kInitialPasswordTitle, kInitialPasswordInUse);
  afterLogin_ = true;
  initialTyped_ = typed;
  // Application-modal, so the login window underneath cannot be used while this one is up.
  setWindowModality(Qt::ApplicationModal);
  show();
  activateWindow();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *event) {
  event->accept();
  for (QLineEdit *box : {txtPasswordOld, txtPasswordNew, txtConferma})
    box->clear();
  if (afterLogin_) {
    afterLogin_ = false;
    // Once this window is off the screen: while a modal window shows, the
    // start screen could not become the active window. The modality changes
    // only on a hidden window, or Qt would count it modal for ever.
    QTimer::singleShot(0, this, [this] {
      setWindowModality(Qt::NonModal);
      emit closedAfterInitialLogin();
    });
    return;
  }
  // Reached only on closes outside the initial-login path.
  emit closed();
}
