#pragma once

#include "storage/Catalogue.h"

#include <QString>

// Texts of the catalogue, shared by its windows and the command-line tool.

// Shown when listing or deleting competitions fails.
inline const QString kCatalogueAccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere ai dati.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");

inline const QString kDeleteQuestionTitle = QStringLiteral("Conferma cancellazione archivio");

// A deleted competition goes to the desktop's trash: the two texts say so
// where they used to say that the data could not be recovered.
inline const QString kDeleteNothingSelected = QStringLiteral(
    "Selezionare con un clic il nome del concorso da eliminare prima di fare clic sull'icona del "
    "cestino.\r\n\r\nAttenzione: l'archivio eliminato viene spostato nel cestino, da cui può "
    "essere recuperato.");
inline const QString kDeleteQuestion = QStringLiteral(
    "Attenzione: si sta per eliminare l'archivio del concorso selezionato in elenco. L'archivio "
    "verrà spostato nel cestino, da cui potrà essere recuperato.\r\n\r\nSi vuole proprio "
    "eliminare il concorso selezionato?");

// Our own: asked when the archive cannot go to the trash (a folder on a
// file system without one, a name from a Windows disk).
inline const QString kNoTrashQuestion = QStringLiteral(
    "Non è possibile spostare l'archivio nel cestino: se lo si elimina, i dati cancellati non "
    "potranno essere recuperati.\r\n\r\nSi vuole eliminare definitivamente il concorso "
    "selezionato?");

// Our own, for the command-line tool.
inline const QString kDeletedToTrash =
    QStringLiteral("L'archivio del concorso è stato spostato nel cestino.");
inline const QString kNoTrashForCommand = QStringLiteral(
    "Non è possibile spostare l'archivio nel cestino: il concorso non è stato eliminato. Per "
    "eliminarlo definitivamente, senza poterlo recuperare, aggiungere --no-trash.");

inline const QString kCreateRefusedTitle = QStringLiteral("Creazione archivio non applicabile");

inline const QString kCreateEmptyName = QStringLiteral(
    "Impossibile creare il nuovo archivio in quanto non è stato indicato il nome del "
    "concorso.\r\n\r\nInserire il nome del concorso nella casella di testo prima di premere il "
    "pulsante Applica e chiudi.");

// Our own: a name the listing would hide (leading dot) or that holds control
// characters would make the new competition seem lost.
inline const QString kCreateUnusableName =
    QStringLiteral("Il nome del concorso non può iniziare con un punto né contenere caratteri di "
                   "controllo.\r\n\r\nInserire un nome diverso.");

// Our own: an accented letter takes two bytes in a file name, so a name of
// 250 characters may not fit in the 255 bytes a file name may hold.
inline const QString kCreateNameTooLong = QStringLiteral(
    "Il nome del concorso è troppo lungo per diventare il nome del file di archivio.\r\n\r\n"
    "Inserire un nome più breve.");

inline const QString kCreateNameUsed = QStringLiteral(
    "Il nome del concorso indicato è già stato utilizzato in precedenza.\r\n\r\nInserire un nome "
    "diverso oppure, se si desidera visualizzare un concorso già creato, accedere all'ambiente "
    "Candidati e punteggi.");

inline const QString kCreateDoneTitle = QStringLiteral("Creazione archivio eseguita");

inline const QString kCreateDone = QStringLiteral(
    "Il file di archivio relativo al nuovo concorso è stato creato con successo.\r\n\r\nE' ora "
    "possibile visualizzarlo nell'elenco dei concorsi esistenti.");

// The warning for a name that cannot become an archive.
inline QString nameProblemMessage(catalogue::NameProblem problem) {
  switch (problem) {
  case catalogue::NameProblem::Empty:
    return kCreateEmptyName;
  case catalogue::NameProblem::TooLong:
    return kCreateNameTooLong;
  default:
    return kCreateUnusableName;
  }
}

// Our own: a competition reached by its name, as the command-line tool
// does, is named exactly as it was created.
inline const QString kGivenNameChanged = QStringLiteral(
    "Il nome del concorso non può contenere i caratteri \\ / : * ? \" < > | né iniziare o "
    "finire con uno spazio.\r\n\r\nIndicare il nome come appare nell'elenco dei concorsi.");

// Our own: the competition named has no archive in the folder.
inline QString competitionMissingMessage(const QString &name) {
  return QStringLiteral("Il concorso \"%1\" non esiste.").arg(name);
}
