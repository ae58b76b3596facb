#pragma once

#include "merit/MeritRanking.h"
#include "rankings/PrintLayout.h"

#include <QString>

// The ranking of merit as the window, the printed list and the
// command-line tool show it, from one set of columns.
namespace merit {

enum MeritColumn { PositionColumn, ScoreColumn, NameColumn, BirthColumn, LettersColumn,
                   OutcomeColumn, kMeritColumnCount };

// "Posizione", "Punteggio", "Cognome e nome", "Data di nascita",
// "Preferenze", "Esito".
QString columnHeading(int column);

// "2", or "2 ex aequo" for a position shared; empty for a card left out.
QString positionText(const MeritCard &card);

// The text of one column for card, as the window shows it.
QString cellText(const MeritRanking &ranking, const MeritCard &card, int column);

// The tool's heading line and lines: the position (a number), Totale,
// Candidato, DataNasc, the letters of the bracket, Esito, separated by tabs.
QString toolHeading();
QString toolLine(const MeritRanking &ranking, const MeritCard &card);

inline const QString kUnrankedHeading =
    QStringLiteral("Candidati non compresi nella graduatoria");

// The printed ranking: the ranked cards in fixed columns, then the cards
// left out under their own heading.
PrintedList printedRanking(const MeritRanking &ranking, const QString &title);
// Numbered pages; the closing rule and the date and time as on every list.
ListStyle printedRankingStyle();

} // namespace merit
