#pragma once

#include <QString>
#include <functional>

// The "Trova" search over a list: the find text lower-cased (A-Z only, no
// trimming) is looked for as a substring of each line, lower-cased the same
// way. With the same text as last time the walk starts after the selected
// line, so repeated presses cycle through the matches; a new text restarts at
// line 0, which is tested first. The walk wraps and stops at the start line.
//
// Returns the line to select: the match, or the line that was selected
// (line 0 when none was). lastSearch is updated to the lower-cased text.
// count must be > 0; the caller reports an empty list itself.
int findNext(int count, const std::function<QString(int)> &lineAt, int selected,
             const QString &findText, QString &lastSearch);

// The message every list shows when "Trova" is pressed on an empty list.
inline const QString kFindOnEmptyList =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
