#include "export/CardWordExport.h"

#include "app/AppWindows.h"
#include "candidates/TfrmCandidati.h"
#include "common/Dialogs.h"
#include "common/ErrorReport.h"
#include "common/PictureButton.h"
#include "common/Text.h"
#include "export/CardExport.h"
#include "export/ExportMessages.h"
#include "export/OfficeBackend.h"
#include "export/TfrmEsportaGra.h"

void cmdWordClick(TfrmCandidati &card) {
  if (text::trim(card.txtCandidato->text()).isEmpty()) {
    dialogs().warning(kCardExportNoNameCaption, kCardExportNoName);
    card.txtCandidato->setFocus();
    return;
  }
  // Each text is taken from its control just before it is written.
  const QString failure = exportCardToWord(
      automation::windowsAutomation(), [&card](Field field) { return card.cardFields()[field]; });
  if (!failure.isEmpty())
    dialogs().message(failure);
}

void connectCardExports(TfrmCandidati &card) {
  QObject::connect(card.cmdWord, &PictureButton::clicked, &card,
                   [&card] { reportErrors([&card] { cmdWordClick(card); }); });
  QObject::connect(card.cmdExcel, &PictureButton::clicked, &card, [] {
    if (TfrmEsportaGra *window = appWindows().frmEsportaGra)
      window->exec();
  });
}
