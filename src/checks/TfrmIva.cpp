/*
 * A window that checks a partita IVA. A key filter on the field lets only digits through and turns
 * Enter into a click of the check button once the number is complete. The click reports whether
 * the number is valid, with a valid number's office message, and then closes the window.
 */
#include "checks/TfrmIva.h"

#include "checks/CheckMessages.h"
#include "checks/PartitaIva.h"
#include "common/Dialogs.h"
#include "common/Text.h"

#include <QKeyEvent>

namespace {

// Only digits, Backspace and Enter may be typed; any other character is
// refused with a message. Keys that type nothing (arrows, Delete, Tab, the
// clipboard shortcuts) keep working.
class DigitKeys : public QObject {
public:
  // Parented to the window, so it is deleted together with the window.
  DigitKeys(TfrmIva *window) : QObject(window), window_(window) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter is always consumed, so it never reaches the field or any default button. It clicks
    // only when there are eleven characters.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (window_->txtCodice->text().size() == checks::kPartitaIvaLength)
        window_->cmdPartitaIva->click();
      return true;
    }
    const QString typed = key->text();
    // Keys that produce no text, and Backspace, pass through unchanged.
    if (typed.isEmpty() || key->key() == Qt::Key_Backspace)
      return false;
    const QChar c = typed[0];
    // Control characters, meaning those below space and DEL, pass through so that shortcuts
    // producing them keep working. Text that reaches the field some other way is left to
    // isValidPartitaIva, which rejects anything that is not a digit.
    if ((c >= u'0' && c <= u'9') || c < u' ' || c == QChar(0x7F))
      return false;
    dialogs().message(kIvaBadCharacter);
    return true;
  }

private:
  TfrmIva *window_;
};

} // namespace

TfrmIva::TfrmIva(QWidget *parent)
    : CheckWindow(QStringLiteral("frmIva"), QStringLiteral(" Controllo partita IVA "),
                  QSize(455, 304),
                  QStringLiteral("Immettere la partita IVA nella casella sottostante e premere il"),
                  checks::kPartitaIvaLength, QStringLiteral("cmdPartitaIva"), parent) {
  cmdPartitaIva = checkButton();
  connect(txtCodice, &QLineEdit::textChanged, this, [this] { updateButton(); });
  txtCodice->installEventFilter(new DigitKeys(this));
  connect(cmdPartitaIva, &QPushButton::clicked, this, [this] { cmdPartitaIvaClick(); });
}

void TfrmIva::cmdPartitaIvaClick() {
  const QString number = text::upper(txtCodice->text());
  // A wrong length shows a message and leaves the window open for correction.
  if (number.size() != checks::kPartitaIvaLength) {
    dialogs().message(kIvaLength);
    return;
  }
  if (checks::isValidPartitaIva(number))
    dialogs().message(ivaValidMessage(number));
  else
    dialogs().warning(kIvaResultTitle, kIvaInvalid);
  accept();
}
