/*
 * Runs the card export on the desktop backend under reportErrors and shows any failure message it
 * returns.
 */
#include "export/CardWordExport.h"

#include "common/Dialogs.h"
#include "common/ErrorReport.h"
#include "export/OfficeBackend.h"

void exportCardOnScreen(const CardReader &read) {
  reportErrors([&read] {
    const QString failure = exportCardToWord(automation::windowBackend(), read);
    if (!failure.isEmpty())
      dialogs().message(failure);
  });
}
