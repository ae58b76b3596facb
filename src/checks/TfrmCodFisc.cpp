/*
 * A window that checks a 16-character codice fiscale. Each edit is forced into capitals and the
 * check button's state is refreshed. A click with a full-length code reports the result in a
 * dialog and closes the window, while a wrong length keeps the window open.
 */
#include "checks/TfrmCodFisc.h"

#include "checks/CheckMessages.h"
#include "checks/CodiceFiscale.h"
#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/Text.h"

#include <QSignalBlocker>

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : CheckWindow(
          QStringLiteral("frmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
          QSize(454, 295),
          QStringLiteral("Immettere il codice fiscale nella casella sottostante e premere il"),
          checks::kCodiceFiscaleLength, QStringLiteral("cmdCodFisc"), parent) {
  // Fixes the window at the size the base class set, so it cannot be resized.
  setFixedSize(size());
  cmdCodFisc = checkButton();
  connect(txtCodice, &QLineEdit::textChanged, this, [this] { txtCodiceChange(); });
  // Enter clicks the button only when the code has full length. Shorter text is ignored.
  onEnter(txtCodice, [this] {
    if (txtCodice->text().size() == checks::kCodiceFiscaleLength)
      cmdCodFisc->click();
  });
  connect(cmdCodFisc, &QPushButton::clicked, this, [this] { cmdCodFiscClick(); });
}

void TfrmCodFisc::txtCodiceChange() {
  const QString typed = txtCodice->text();
  const QString upper = text::upper(typed);
  if (upper != typed) {
    // The caret is saved and restored so that upper-casing in the middle of the text does not move
    // it to the end.
    const int caret = txtCodice->cursorPosition();
    const QSignalBlocker quiet(txtCodice); // the write-back must not come here again
    txtCodice->setText(upper);
    txtCodice->setCursorPosition(caret);
  }
  updateButton();
}

void TfrmCodFisc::cmdCodFiscClick() {
  const QString code = text::upper(txtCodice->text());
  // A wrong length shows a message and returns focus to the field without closing the window.
  // Every full-length code, valid or not, ends in accept.
  if (code.size() != checks::kCodiceFiscaleLength) {
    dialogs().information(kCodFiscResultTitle, kCodFiscLength);
    txtCodice->setFocus();
    return;
  }
  if (checks::isValidCodiceFiscale(code))
    dialogs().information(kCodFiscResultTitle, codFiscValidMessage(code, QDate::currentDate()));
  else
    dialogs().warning(kCodFiscResultTitle, kCodFiscInvalid);
  accept();
}
