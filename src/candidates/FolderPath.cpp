/*
 * Checks a chosen folder path against the card's folder field and turns the problem found into the
 * refusal message. Length is checked against kFields[Field::Cartella].capacity, then the
 * characters with text::isCp1252. The message is empty for None.
 */
#include "candidates/FolderPath.h"

#include "common/Text.h"
#include "storage/CandidateRecord.h"

FolderPathProblem folderPathProblem(const QString &path) {
  // A path that is both too long and unstorable reports TooLong, because length is checked first.
  if (path.size() > kFields[Field::Cartella].capacity)
    return FolderPathProblem::TooLong;
  if (!text::isCp1252(path))
    return FolderPathProblem::Unstorable;
  return FolderPathProblem::None;
}

QString folderRefusedText(FolderPathProblem problem) {
  const QString advice =
      QStringLiteral("\r\n\r\nScegliere un'altra cartella oppure spostare o rinominare quella "
                     "desiderata.");
  switch (problem) {
  case FolderPathProblem::TooLong:
    return QStringLiteral("Il percorso della cartella scelta supera i 250 caratteri che la scheda "
                          "può conservare.") +
           advice;
  case FolderPathProblem::Unstorable:
    return QStringLiteral("Il percorso della cartella scelta contiene caratteri che la scheda non "
                          "può conservare.") +
           advice;
  case FolderPathProblem::None:
    break;
  }
  // None, or any value the switch does not name, gives an empty text.
  return {};
}
