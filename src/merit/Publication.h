#pragma once

#include "merit/MeritRanking.h"

#include <QString>
#include <QStringList>
#include <vector>

// What may be published of a ranking of merit, and nothing more: on the
// office's site, the winners; in the candidates' reserved area, the whole
// ranking. Never the codice fiscale, contacts, the preference titles
// themselves, outcomes, or the cards left out.
namespace merit {

enum class PublishedKind {
  Winners,      // positions 1 to the number of posts, and all who share the last
  ReservedArea, // every ranked card, preference only as "*"
};

struct PublicationRequest {
  PublishedKind kind = PublishedKind::ReservedArea;
  int posts = 0;         // for the winners
  bool withScore = true; // the Punteggio column
};

struct PublishedTable {
  QString kind;         // "Vincitori" ... as the file's heading names the list
  QStringList headings; // the columns
  std::vector<QStringList> rows;
};

// The name of the list, as the files and the window call it.
QString publishedKindName(PublishedKind kind);

// The cards of ranking that the request publishes, with the columns it
// allows: Posizione, Cognome e nome, Punteggio (unless left out), and
// Data di nascita for the winners (only for a name that another published
// winner also has, trimmed and in any case) or Preferenza for the reserved
// area ("*" for a card holding any category).
PublishedTable publishedTable(const MeritRanking &ranking, const PublicationRequest &request);

} // namespace merit
