#include "common/Collation.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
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

// Characters that the collation orders one by one, in this order, once A-Z
// are folded to a-z: each has a weight of its own and is never part of a
// contraction in the locales below. Two lines that differ within their
// leading run of such characters are ordered by that difference alone,
// without a collation key; only lines that agree there (names alike, equal
// scores) need their keys.
constexpr std::u16string_view kPlainCharacters = u" -,:.'/0123456789abcdefghijklmnopqrstuvwxyz";

// For each ASCII code, 1 + the character's place above, or 0 for a
// character outside the plain ones.
constexpr std::array<unsigned char, 128> kPlainRank = [] {
  std::array<unsigned char, 128> rank{};
  for (size_t i = 0; i < kPlainCharacters.size(); ++i) {
    const char16_t c = kPlainCharacters[i];
    rank[c] = static_cast<unsigned char>(i + 1);
    if (c >= u'a' && c <= u'z')
      rank[c - 32] = static_cast<unsigned char>(i + 1);
  }
  return rank;
}();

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

// Appends the ranks of the line's leading run of plain characters.
void appendPlainRun(std::vector<unsigned char> &runs, const QString &line) {
  for (QChar c : line) {
    const char16_t code = c.unicode();
    const unsigned char rank = code < kPlainRank.size() ? kPlainRank[code] : 0;
    if (!rank)
      return;
    runs.push_back(rank);
  }
}

} // namespace

void sortLines(QStringList &lines) {
  const std::vector<qsizetype> order = sortedOrder(lines);
  QStringList sorted;
  sorted.reserve(lines.size());
  for (const qsizetype i : order)
    sorted.push_back(std::move(lines[i]));
  lines = std::move(sorted);
}

std::vector<qsizetype> sortedOrder(const QStringList &lines) {
  const QCollator collator = listCollator();
  const bool plainOrder = plainOrderHolds(collator);

  // The runs of all lines in one buffer, so that a long list costs no
  // allocation per line; the first eight ranks also sit in the entry, as
  // one number that orders like them, so most comparisons stay there.
  struct Entry {
    uint64_t head;
    qsizetype index;
    size_t start;
    size_t length;
  };
  std::vector<Entry> entries;
  entries.reserve(lines.size());
  std::vector<unsigned char> runs;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const size_t start = runs.size();
    if (plainOrder)
      appendPlainRun(runs, lines[i]);
    const size_t length = runs.size() - start;
    uint64_t head = 0;
    for (size_t k = 0; k < 8; ++k)
      head = head << 8 | (k < length ? runs[start + k] : 0);
    entries.push_back({head, i, start, length});
  }

  // Keys are computed once, and only for the lines that need them.
  std::vector<std::optional<QCollatorSortKey>> keys(lines.size());
  auto keyOf = [&](qsizetype i) -> const QCollatorSortKey & {
    if (!keys[i])
      keys[i] = collator.sortKey(lines[i]);
    return *keys[i];
  };

  std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
    if (a.head != b.head && a.length >= 8 && b.length >= 8)
      return a.head < b.head;
    const size_t common = std::min(a.length, b.length);
    if (common > 0) {
      const int plain = std::memcmp(runs.data() + a.start, runs.data() + b.start, common);
      if (plain != 0)
        return plain < 0;
    }
    const int c = keyOf(a.index).compare(keyOf(b.index));
    if (c != 0)
      return c < 0;
    const int exact = QString::compare(lines[a.index], lines[b.index]);
    return exact != 0 ? exact < 0 : a.index < b.index;
  });

  std::vector<qsizetype> order;
  order.reserve(entries.size());
  for (const Entry &e : entries)
    order.push_back(e.index);
  return order;
}
