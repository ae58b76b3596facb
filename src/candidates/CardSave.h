#pragma once

#include "storage/CandidateRecord.h"

#include <QString>
#include <optional>

// What saving a card does to its fields before they become a record, for
// callers that hold the card as a FieldMap (the command-line tool), and the
// refusal of a card without a name that every way of saving shows.

inline const QString kSaveNoNameMessage =
    QStringLiteral("Per salvare la scheda è necessario indicare cognome e nome del candidato.");
inline const QString kSaveNoNameCaption = QStringLiteral("Salvataggio scheda non applicabile");

// Points texts, total and score as the card's Save leaves them: every points
// text normalised as on leaving its field (a missing one is "0"), then the
// total calculation fills Totale and Punteggio, replacing whatever they held.
// Gives nothing when Candidato is empty or blank: the card cannot be saved
// (show kSaveNoNameMessage).
std::optional<FieldMap> cardForSave(FieldMap card);
