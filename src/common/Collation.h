#pragma once

#include <QCollator>
#include <QStringList>
#include <vector>

// The order of every sorted list in the program: the user's locale (Italian
// when the system names none), case ignored, punctuation significant, so
// that blanks < punctuation < digits < letters and accented letters sort
// beside their plain letters. Lines equal under it keep a stable order by
// their exact text.
QCollator listCollator();

// Sorts lines in place, computing each sort key once.
void sortLines(QStringList &lines);

// The order sortLines would give, as the indices of the lines, for lists
// that sort something else along with the lines.
std::vector<qsizetype> sortedOrder(const QStringList &lines);
