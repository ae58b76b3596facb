/*
 * Window listing the competitions of the program folder, built on ArchiveChoiceWindow from the
 * texts, places and colours that face() describes. It adds a trash button for deleting and an Open
 * archive button. Opening closes the window towards kToArchive, and openChosen then passes the
 * chosen archive on through archiveChosen. Deleting asks first, then tries the trash, and asks
 * again before a permanent delete when there is no trash. After any delete call it rebuilds the
 * list.
 */
#include "storage/TfrmAccedi.h"

#include "common/Dialogs.h"
#include "common/PictureButton.h"
#include "common/ProgramFolder.h"
#include "common/WindowParts.h"
#include "storage/Catalogue.h"
#include "storage/CatalogueMessages.h"

#include <QFontMetrics>

namespace {

// Positions are pixels inside grpContainer. lineHeight is measured from the same bold font given
// as listFont, so each row is as tall as its text.
ArchiveChoiceWindow::Face face() {
  QFont bold;
  bold.setBold(true);
  return {
      .objectName = "frmAccedi",
      .caption = QStringLiteral("  - Apri archivio concorso"),
      .titlePicture = QStringLiteral(":/pictures/titolo_apri_archivio.svg"),
      .instructions =
          QStringLiteral("Per gestire l'anagrafica e i punteggi dei candidati, selezionare con un "
                         "clic il concorso in elenco e premere il pulsante Apri archivio."),
      .backInstructions = QStringLiteral(
          "Premere il pulsante Annulla per uscire da questo ambiente e tornare nella "
          "schermata di avvio."),
      .backInstructionsTop = 126,
      .findInstructionsTop = 178,
      .findBoxTop = 202,
      .list = QRect(24, 238, 800, 380),
      .listFont = bold,
      .listText = QColor(144, 238, 144),
      .lineHeight = QFontMetrics(bold).height(),
      .total = QStringLiteral("Sono stati creati %1 archivi."),
      .cancelTop = 560,
      .help = HelpTopicId::Accedi,
      .noSelectionText = QStringLiteral(
          "Fare clic sul nome del concorso di interesse prima di premere il pulsante "
          "Apri archivio.\r\n\r\nSe l'elenco non contiene il nome del concorso "
          "desiderato è necessario crearlo utilizzando la funzione Nuovo concorso."),
      .doubleClickTarget = TfrmAccedi::kToArchive,
  };
}

} // namespace

// The extra instruction goes at y 148, in the gap between the back instructions at 126 and the
// find instructions at 178.
TfrmAccedi::TfrmAccedi(QWidget *parent) : ArchiveChoiceWindow(face(), parent) {
  QWidget *g = grpContainer;
  lblInfo04 = instructionLabel(
      g, "lblInfo04",
      // A deleted archive goes to the desktop's trash: no longer "definitivamente".
      QStringLiteral("Per eliminare un archivio, selezionarlo e fare clic sull'icona del "
                     "cestino: l'archivio viene spostato nel cestino del sistema."),
      QRect(24, 148, 940, 20));

  btnCancella = new PictureButton(QStringLiteral("btnCancella"),
                                  QStringLiteral(":/pictures/cestino.svg"), QSize(64, 64), {}, g);
  // At x 880, y 238 the button is level with the top of the list, which spans x 24 to 824, so it
  // sits just to its right.
  btnCancella->move(880, 238);
  setHint(btnCancella, QStringLiteral(" Elimina archivio selezionato "));
  connect(btnCancella, &PictureButton::clicked, this, [this] { btnCancellaClick(); });

  btnArchivio = addButton("btnArchivio", QStringLiteral(":/pictures/apri_archivio.svg"),
                          QStringLiteral("Apri archivio"), 500);
  connect(btnArchivio, &PictureButton::clicked, this, [this] { btnArchivioClick(); });
}

// This is the same target as doubleClickTarget, so a double click on a row and this button lead to
// the same place.
void TfrmAccedi::btnArchivioClick() { closeTowards(kToArchive); }

void TfrmAccedi::btnCancellaClick() {
  // An empty file name means no row is selected.
  const QString fileName = selectedFileName();
  if (fileName.isEmpty()) {
    dialogs().warning(QStringLiteral("Nessun concorso selezionato"), kDeleteNothingSelected);
    return;
  }
  // Enter answers No: a competition is not deleted by a key pressed twice.
  if (!dialogs().question(kDeleteQuestionTitle, kDeleteQuestion, /*defaultNo=*/true))
    return;
  // Any exception from deleteArchive also counts as Refused, so the user sees the one access
  // message and not the exception's text.
  catalogue::Deletion done = catalogue::Deletion::Refused;
  try {
    done = catalogue::deleteArchive(programFolder(), fileName, catalogue::Disposal::ToTrash);
    // NoTrash means nothing was touched yet. The second question comes before the ForGood call,
    // which cannot be undone; answering No leaves the archive and returns without reading the list
    // again.
    if (done == catalogue::Deletion::NoTrash) {
      if (!dialogs().question(kDeleteQuestionTitle, kNoTrashQuestion, /*defaultNo=*/true))
        return;
      done = catalogue::deleteArchive(programFolder(), fileName, catalogue::Disposal::ForGood);
    }
  } catch (const std::exception &) {
    done = catalogue::Deletion::Refused;
  }
  // Trashed and Removed need no message; only a refusal shows the access warning.
  if (done == catalogue::Deletion::Refused)
    dialogs().message(kCatalogueAccessMessage);
  // The list is read again from the folder, even after a refusal, so it shows what the folder now
  // holds. The memory label is set back to kToStart.
  listArchives();
  lblMemory->setText(kToStart);
}

// The target is not used here: every choice is passed on as archiveChosen with its path and
// competition name.
void TfrmAccedi::openChosen(const QString &, const QString &archivePath,
                            const QString &competitionName) {
  emit archiveChosen(archivePath, competitionName);
}
