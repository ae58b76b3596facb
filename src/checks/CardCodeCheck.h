#pragma once

#include "checks/Places.h"
#include "storage/CandidateRecord.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace checks {

// The parts of a card a codice fiscale speaks for, in the order they are
// reported.
enum class CardPart { Cognome, Nome, DataNascita, Sesso, LuogoNascita };

// "cognome", "nome", "data di nascita", "sesso", "luogo di nascita".
QString partName(CardPart part);

// The card's own texts the check reads.
struct CardIdentity {
  QString candidato; // "SURNAME NAME", either of several words
  QString codFisc;
  QString luogoNasc;
  QString dataNasc;
  QString sesso;
};
CardIdentity identityOf(const FieldMap &card);

struct CardCodeCheck {
  enum class Verdict {
    NotChecked, // no code, or a numeric one, which says nothing of the person
    WrongCode,  // not a codice fiscale: wrong length, check character or form
    Agrees,     // every part the card fills agrees with the code
    Disagrees,  // the parts listed disagree
  };
  Verdict verdict = Verdict::NotChecked;
  std::vector<CardPart> parts;

  // "codice fiscale errato", the disagreeing parts joined by ", ", or empty
  // when the code agrees or was not checked.
  QString problem() const;
};

// Checks the codice fiscale of a card against the card: surname and name
// (for some split of the words of Candidato), birth date, sex and, at the
// birth date, birthplace. A part whose field is empty is not checked; a
// birth date that cannot be read disagrees. An 11-digit numeric code that
// passes its own check (a provisional codice fiscale) is not checked.
CardCodeCheck checkCardCode(const CardIdentity &card,
                            const PlaceTable &places = PlaceTable::builtIn());
// The same on a given day, which decides the century of a code whose card
// has no readable birth date; a caller checking many cards reads the clock
// once.
CardCodeCheck checkCardCode(const CardIdentity &card, const PlaceTable &places, QDate today);
CardCodeCheck checkCardCode(const FieldMap &card);

// A birth date as typed on a card: day, month and four-digit year, split by
// "/", "-" or ".", with or without leading zeros ("05/03/1985", "5-3-1985",
// "5.3.1985"). Nothing for any other text or a day the calendar lacks.
std::optional<QDate> readCardDate(const QString &text);

} // namespace checks
