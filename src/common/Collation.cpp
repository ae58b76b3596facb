#include "common/Collation.h"

#include <QLocale>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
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

namespace {

// Characters that the collation orders exactly as their codes once A-Z are
// folded to a-z: blank < , < . < / < digits < letters, each with a weight of
// its own and never part of a contraction in the locales below. Two lines
// that differ within their leading run of such characters are ordered by
// that difference alone, without a collation key; only lines that agree
// there (names alike, equal scores) need their keys.
constexpr std::u16string_view kPlainCharacters = u" ,./0123456789abcdefghijklmnopqrstuvwxyz";

// The folded byte of a plain character, or 0 for any other character.
char plainByte(char16_t c) {
  if (c >= u'A' && c <= u'Z')
    c = static_cast<char16_t>(c + 32);
  return c < 128 && kPlainCharacters.find(c) != std::u16string_view::npos ? static_cast<char>(c)
                                                                          : 0;
}

// The shortcut holds where the locale keeps the plain Latin alphabet as it
// is, and only if this collator confirms the order of those characters.
bool plainOrderHolds(const QCollator &collator) {
  const QLocale::Language language = collator.locale().language();
  if (language != QLocale::Italian && language != QLocale::English)
    return false;
  for (size_t i = 0; i + 1 < kPlainCharacters.size(); ++i) {
    const QString a{QChar(kPlainCharacters[i])};
    const QString b{QChar(kPlainCharacters[i + 1])};
    if (collator.compare(a, b) >= 0 || collator.compare(a.toUpper(), b) >= 0)
      return false;
  }
  return true;
}

// The line's leading run of plain characters, folded, as bytes.
std::string plainRun(const QString &line) {
  std::string run;
  for (QChar c : line) {
    const char b = plainByte(c.unicode());
    if (!b)
      break;
    run.push_back(b);
  }
  return run;
}

} // namespace

void sortLines(QStringList &lines) {
  const QCollator collator = listCollator();
  const bool plainOrder = plainOrderHolds(collator);

  struct Entry {
    qsizetype index;
    std::string plain;
  };
  std::vector<Entry> entries;
  entries.reserve(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i)
    entries.push_back({i, plainOrder ? plainRun(lines[i]) : std::string()});

  // Keys are computed once, and only for the lines that need them.
  std::vector<std::optional<QCollatorSortKey>> keys(lines.size());
  auto keyOf = [&](qsizetype i) -> const QCollatorSortKey & {
    if (!keys[i])
      keys[i] = collator.sortKey(lines[i]);
    return *keys[i];
  };

  std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
    const size_t common = std::min(a.plain.size(), b.plain.size());
    const int plain = std::string_view(a.plain).substr(0, common).compare(
        std::string_view(b.plain).substr(0, common));
    if (plain != 0)
      return plain < 0;
    const int c = keyOf(a.index).compare(keyOf(b.index));
    if (c != 0)
      return c < 0;
    const int exact = QString::compare(lines[a.index], lines[b.index]);
    return exact != 0 ? exact < 0 : a.index < b.index;
  });

  QStringList sorted;
  sorted.reserve(lines.size());
  for (const Entry &e : entries)
    sorted.push_back(std::move(lines[e.index]));
  lines = std::move(sorted);
}
