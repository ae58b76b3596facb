/*
 * Searches lines for a lower-cased text by substring, walking forward from the selected line with
 * wraparound. lastSearch keeps the text so that repeating it moves past the current match.
 */
#include "common/FindNext.h"

#include "common/Text.h"

int findNext(int count, const std::function<QString(int)> &lineAt, int selected,
             const QString &findText, QString &lastSearch) {
  if (count <= 0)
    return -1;
  if (selected < 0 || selected >= count)
    selected = 0;
  const QString s = text::lower(findText);
  const bool sameText = (s == lastSearch);
  lastSearch = s;
  if (s.isEmpty())
    return selected;

  const int start = sameText ? selected : 0;
  auto matches = [&](int i) { return text::lower(lineAt(i)).contains(s); };
  if (!sameText && matches(start))
    return start;
  // Example: with count 5, selected 3 and the same text, the lines tried are 4, 0, 1, 2, then 3.
  for (int step = 1; step <= count; ++step) {
    const int i = (start + step) % count;
    if (matches(i))
      return i;
  }
  return selected;
}
