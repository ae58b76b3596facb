/*
 * Sends the trimmed field text to one of two modal check windows, filled in with that text: a code
 * of digits only goes to TfrmIva, relabelled for a numeric codice fiscale, and any other code goes
 * to TfrmCodFisc.
 */
#include "checks/OpenIdentifierCheck.h"

#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIva.h"
#include "common/Text.h"

namespace {

// Empty text gives false, so an empty field opens the codice fiscale window. Only ASCII 0 to 9
// count as digits.
bool onlyDigits(const QString &s) {
  if (s.isEmpty())
    return false;
  for (const QChar c : s)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}

} // namespace

void openIdentifierCheck(QWidget *owner, const QString &fieldText) {
  const QString code = text::trim(fieldText);
  if (onlyDigits(code)) {
    TfrmIva window(owner);
    window.txtCodice->setText(code);
    window.setWindowTitle(QStringLiteral(" Controllo codice fiscale numerico / partita IVA"));
    window.lblInfo->setText(
        QStringLiteral("Immettere il codice fiscale numerico o la partita IVA nella casella"));
    window.lblInfo02->setText(QStringLiteral("sottostante e premere il pulsante di controllo."));
    window.exec();
    return;
  }
  TfrmCodFisc window(owner);
  window.txtCodice->setText(code);
  window.exec();
}
