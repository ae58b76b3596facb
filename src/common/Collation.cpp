#include "common/Collation.h"

#include <QLocale>
#include <algorithm>
#include <vector>

QCollator listCollator() {
  // The user's own locale, not the program's default (which the card window
  // sets to Italian for its number formats).
  QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C)
    locale = QLocale(QLocale::Italian, QLocale::Italy);
  QCollator collator(locale);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setIgnorePunctuation(false);
  collator.setNumericMode(false);
  return collator;
}

void sortLines(QStringList &lines) {
  const QCollator collator = listCollator();
  struct Keyed {
    QCollatorSortKey key;
    qsizetype index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i)
    keyed.push_back({collator.sortKey(lines[i]), i});
  std::sort(keyed.begin(), keyed.end(), [&](const Keyed &a, const Keyed &b) {
    const int c = a.key.compare(b.key);
    if (c != 0)
      return c < 0;
    const int exact = QString::compare(lines[a.index], lines[b.index]);
    return exact != 0 ? exact < 0 : a.index < b.index;
  });
  QStringList sorted;
  sorted.reserve(lines.size());
  for (const Keyed &k : keyed)
    sorted.push_back(std::move(lines[k.index]));
  lines = std::move(sorted);
}
