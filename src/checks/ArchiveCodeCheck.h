#pragma once

#include <QString>
#include <vector>

namespace checks {

// A card whose codice fiscale does not agree with it.
struct CardWithWrongCode {
  int card;          // card number, from 1
  QString candidato; // as stored
  QString problem;   // "codice fiscale errato", or the disagreeing parts
};

// Every card of an archive whose code does not agree with the card, in file
// order; cards without a code are left out. Raises ArchiveError when the
// archive cannot be read.
std::vector<CardWithWrongCode> cardsWithWrongCodes(const QString &archivePath);

} // namespace checks
