#pragma once

#include "storage/CandidateRecord.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Which card field each column of a table fills.
namespace import {

// A column's target: a record field (Candidato ... Esito, Titolo01-19,
// Punti01-19), the surname or the name (joined into Candidato), or none.
using Target = int;
inline constexpr Target kNoTarget = -1;
inline constexpr Target kCognome = -2;
inline constexpr Target kNome = -3;

// Every target a column may have, in the order a list offers them: the
// name parts, the personal data, then each score row's title and points.
const std::vector<Target> &mappableTargets();
// The name the command line uses: "Candidato", "Punti01", "Cognome".
QString targetName(Target target);
// The target of such a name, in any case; nothing for an unknown one.
std::optional<Target> targetByName(const QString &name);
// How the program names it to a clerk: the card's label ("Indirizzo di
// residenza"), "Punti, riga 3".
QString targetLabel(Target target);

// The target a heading names, by the headings offices use ("Cognome e
// nome", "CF", "Comune di nascita", "PEC" ...), or kNoTarget. Titles and
// points are never guessed.
Target targetOfHeading(const QString &heading);

// One target per column.
using Mapping = std::vector<Target>;

// Each column gets the target its heading names; when two headings name
// the same, the first column keeps it.
Mapping automaticMapping(const QStringList &headings);

// Gives the column this target; the column loses its former one, and any
// other column that had it (or that fills the name the other way, a
// surname or name beside a whole name) loses it.
void assignTarget(Mapping &mapping, int column, Target target);

// True when some column fills the candidate's name.
bool mapsName(const Mapping &mapping);

// The column a command-line COLUMN names: a heading (in any case), a
// number from 1, or, in a spreadsheet, letters from A. Nothing when no
// column of the table is meant.
std::optional<int> columnByName(const QString &column, const QStringList &headings,
                                int columnCount, bool spreadsheet);

// "A", "B" ... "Z", "AA" for columns from 0.
QString columnLetters(int column);

} // namespace import
