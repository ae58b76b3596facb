#pragma once

#include "export/Automation.h"
#include "storage/CandidateRecord.h"

#include <functional>

// The card on screen as a Word document: the centred bold title
// "SCHEDA CANDIDATO" and a table of 46 rows, labels on the left and the
// card's values on the right.

inline constexpr int kCardTableRows = 46;

// The left and right cell of one table row (1 to 46): a label or a field
// whose text goes in the cell.
struct CardRowSource {
  QString label;  // empty for rows 27-45
  int labelField; // -1, or the title field of rows 27-45
  int valueField;
};
CardRowSource cardRowSource(int row);

// Reads the current, untrimmed text of the card control holding field.
using CardReader = std::function<QString(Field field)>;

// Runs the export; every text is read just before its cell is written.
// Returns an empty text when done, otherwise the message to show. Shows the
// hourglass while it runs. The candidate's name must have been checked.
QString exportCardToWord(automation::Backend &backend, const CardReader &read);
