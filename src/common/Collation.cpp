#include "common/Collation.h"

#include "common/Text.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <future>
#include <span>
#include <thread>
#include <unordered_map>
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

// The plain characters, in their order.
constexpr std::u16string_view kPlainCharacters = u" -,:.'/0123456789abcdefghijklmnopqrstuvwxyz";

} // namespace

const std::array<unsigned char, 256> kPlainRank = [] {
  std::array<unsigned char, 256> rank{};
  for (size_t i = 0; i < kPlainCharacters.size(); ++i) {
    const char16_t c = kPlainCharacters[i];
    rank[c] = static_cast<unsigned char>(i + 1);
    if (c >= u'a' && c <= u'z')
      rank[c - 32] = static_cast<unsigned char>(i + 1);
  }
  return rank;
}();

namespace {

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

// The lines of either kind as the sorting reads them: a character's rank,
// a line's text for its key, the exact comparison.
struct StringLines {
  const QStringList &lines;
  size_t count() const { return static_cast<size_t>(lines.size()); }
  size_t length(size_t i) const { return static_cast<size_t>(lines[static_cast<qsizetype>(i)].size()); }
  unsigned char rank(size_t i, size_t k) const {
    const char16_t c = lines[static_cast<qsizetype>(i)][static_cast<qsizetype>(k)].unicode();
    return c < 128 ? kPlainRank[c] : 0;
  }
  QString text(size_t i) const { return lines[static_cast<qsizetype>(i)]; }
  void prefetchPlace(size_t) const {}
  void prefetch(size_t, size_t) const {}
  int compareExact(size_t a, size_t b) const {
    return QString::compare(lines[static_cast<qsizetype>(a)], lines[static_cast<qsizetype>(b)]);
  }
};

struct ByteLines {
  std::span<const std::string_view> lines;
  size_t count() const { return lines.size(); }
  size_t length(size_t i) const { return lines[i].size(); }
  unsigned char rank(size_t i, size_t k) const {
    return kPlainRank[static_cast<unsigned char>(lines[i][k])];
  }
  QString text(size_t i) const { return text::decode(lines[i]); }
  // Where line i is, then its bytes from k: asked for before they are read.
  void prefetchPlace(size_t i) const { __builtin_prefetch(&lines[i]); }
  void prefetch(size_t i, size_t k) const { __builtin_prefetch(lines[i].data() + k); }
  int compareExact(size_t a, size_t b) const {
    const std::string_view x = lines[a];
    const std::string_view y = lines[b];
    const size_t common = std::min(x.size(), y.size());
    for (size_t k = 0; k < common; ++k) {
      const char16_t cx = text::fromCp1252(static_cast<unsigned char>(x[k])).unicode();
      const char16_t cy = text::fromCp1252(static_cast<unsigned char>(y[k])).unicode();
      if (cx != cy)
        return cx < cy ? -1 : 1;
    }
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
  }
};

// Sorts lines by plain runs thirty-two ranks at a time. Each entry holds the
// ranks of its run from the depth reached: entries are sorted by these
// numbers, and split where that order is already final; a group whose
// entries all agree on a whole chunk is sorted again one chunk deeper, so
// that long common starts (names alike, equal scores) cost one reading of
// each line per chunk, not one per comparison. Where runs end or the plain
// order does not hold, the full comparison (collation keys, then the exact
// text, then the place) orders what is left.
template <typename Lines> class ListSorter {
public:
  explicit ListSorter(const Lines &lines)
      : lines_(lines), collator_(listCollator()), plainOrder_(plainOrderHolds(collator_)) {}

  std::vector<int> order() {
    std::vector<Entry> entries(lines_.count());
    for (size_t i = 0; i < entries.size(); ++i)
      entries[i].index = static_cast<int>(i);
    Entry *first = entries.data();
    Entry *last = first + entries.size();
    if (entries.size() >= kTwoThreadsFrom && plainOrder_ &&
        std::thread::hardware_concurrency() >= 2)
      sortOnTwoThreads(first, last);
    else
      sortRange(first, last, 0);
    std::vector<int> order;
    order.reserve(entries.size());
    for (const Entry &e : entries)
      order.push_back(e.index);
    return order;
  }

private:
  static constexpr size_t kChunk = 32;
  // Lists shorter than this are sorted on one thread.
  static constexpr size_t kTwoThreadsFrom = 20000;
  using Half = unsigned __int128;

  // Thirty-two ranks of a run from the depth reached, as two numbers that
  // order like them (zeros after the run); `plain` is how many there are.
  struct Entry {
    Half chunk[2] = {0, 0};
    int index = 0;
    unsigned char plain = 0;
  };

  void load(Entry &e, size_t depth) const {
    e.chunk[0] = e.chunk[1] = 0;
    e.plain = 0;
    if (!plainOrder_)
      return;
    const size_t line = static_cast<size_t>(e.index);
    const size_t end = std::min(lines_.length(line), depth + kChunk);
    for (size_t k = depth; k < end; ++k) {
      const unsigned char rank = lines_.rank(line, k);
      if (!rank)
        return;
      e.chunk[e.plain / 16] |= static_cast<Half>(rank) << (8 * (15 - e.plain % 16));
      ++e.plain;
    }
  }

  static bool chunkLess(const Entry &a, const Entry &b) {
    return a.chunk[0] != b.chunk[0] ? a.chunk[0] < b.chunk[0] : a.chunk[1] < b.chunk[1];
  }
  static bool sameChunk(const Entry &a, const Entry &b) {
    return a.chunk[0] == b.chunk[0] && a.chunk[1] == b.chunk[1];
  }

  // The first `count` ranks of both chunks compared: -1, 0 or 1.
  static int comparePrefix(const Entry &a, const Entry &b, int count) {
    for (int h = 0; h < 2 && count > 0; ++h, count -= 16) {
      const int unused = 8 * (16 - std::min(count, 16));
      const Half x = a.chunk[h] >> unused;
      const Half y = b.chunk[h] >> unused;
      if (x != y)
        return x < y ? -1 : 1;
    }
    return 0;
  }

  // Whether x's run, ending within its chunk, is where q's run starts: the
  // two are then not ordered by their runs.
  static bool startsWith(const Entry &q, const Entry &x) {
    return x.plain <= q.plain && comparePrefix(q, x, x.plain) == 0;
  }

  void loadRange(Entry *first, Entry *last, size_t depth) const {
    // Deeper down the entries are far apart: the lines a few ahead are
    // asked for early.
    for (Entry *e = first; e != last; ++e) {
      if (depth > 0 && last - e > 16)
        lines_.prefetchPlace(static_cast<size_t>(e[16].index));
      if (depth > 0 && last - e > 8)
        lines_.prefetch(static_cast<size_t>(e[8].index), depth);
      load(*e, depth);
    }
  }

  // The groups of sorted entries: split where every entry before is
  // ordered before every entry after by the runs alone. A run ending
  // within its chunk stays open while the entries after it start with it
  // (they follow it in this order).
  template <typename Visit> static void forEachGroup(Entry *first, Entry *last, Visit visit) {
    std::vector<const Entry *> open;
    Entry *start = first;
    for (Entry *q = first + 1; q < last; ++q) {
      const Entry &p = q[-1];
      if (p.plain < kChunk)
        open.push_back(&p);
      while (!open.empty() && !startsWith(*q, *open.back()))
        open.pop_back();
      if (open.empty() && !sameChunk(*q, p)) {
        visit(start, q);
        start = q;
      }
    }
    visit(start, last);
  }

  void sortRange(Entry *first, Entry *last, size_t depth) {
    if (last - first < 2)
      return;
    loadRange(first, last, depth);
    if (!plainOrder_) {
      sortFully(first, last, depth);
      return;
    }
    std::sort(first, last, chunkLess);
    forEachGroup(first, last, [&](Entry *a, Entry *b) { finishGroup(a, b, depth); });
  }

  // The first level on two threads: each half loaded and sorted on its
  // own, merged, then the groups shared out, the second thread with a
  // collator of its own (a line's key is only ever needed in its group).
  void sortOnTwoThreads(Entry *first, Entry *last) {
    Entry *middle = first + (last - first) / 2;
    auto otherHalf = std::async(std::launch::async, [&] {
      loadRange(middle, last, 0);
      std::sort(middle, last, chunkLess);
    });
    loadRange(first, middle, 0);
    std::sort(first, middle, chunkLess);
    otherHalf.get();
    std::inplace_merge(first, middle, last, chunkLess);

    std::vector<std::pair<Entry *, Entry *>> groups;
    forEachGroup(first, last, [&](Entry *a, Entry *b) {
      if (b - a > 1)
        groups.emplace_back(a, b);
    });
    // The groups whose entries lie in the second half go to the helper.
    const auto split = std::partition_point(
        groups.begin(), groups.end(), [&](const auto &g) { return g.first < middle; });
    ListSorter helper(lines_);
    auto later = std::async(std::launch::async, [&] {
      for (auto g = split; g != groups.end(); ++g)
        helper.finishGroup(g->first, g->second, 0);
    });
    for (auto g = groups.begin(); g != split; ++g)
      finishGroup(g->first, g->second, 0);
    later.get();
  }

  void finishGroup(Entry *first, Entry *last, size_t depth) {
    if (last - first < 2)
      return;
    const bool alike = std::all_of(first, last, [&](const Entry &e) {
      return e.plain == kChunk && sameChunk(e, *first);
    });
    if (alike)
      sortRange(first, last, depth + kChunk);
    else
      sortFully(first, last, depth);
  }

  // The full comparison of entries that agree on their runs before depth.
  void sortFully(Entry *first, Entry *last, size_t depth) {
    std::sort(first, last, [&](const Entry &a, const Entry &b) {
      const int both = std::min(a.plain, b.plain);
      if (const int c = comparePrefix(a, b, both); c != 0)
        return c < 0;
      bool less = false;
      if (both == static_cast<int>(kChunk) && plainDecides(a, b, depth + kChunk, less))
        return less;
      const int c = keyOf(a.index).compare(keyOf(b.index));
      if (c != 0)
        return c < 0;
      const int exact =
          lines_.compareExact(static_cast<size_t>(a.index), static_cast<size_t>(b.index));
      return exact != 0 ? exact < 0 : a.index < b.index;
    });
  }

  // Whether the runs decide from rank `from` on, before one of them (or a
  // line) ends, and how.
  bool plainDecides(const Entry &a, const Entry &b, size_t from, bool &less) const {
    const size_t ia = static_cast<size_t>(a.index);
    const size_t ib = static_cast<size_t>(b.index);
    const size_t end = std::min(lines_.length(ia), lines_.length(ib));
    for (size_t k = from; k < end; ++k) {
      const unsigned char ra = lines_.rank(ia, k);
      const unsigned char rb = lines_.rank(ib, k);
      if (ra == 0 || rb == 0)
        return false;
      if (ra != rb) {
        less = ra < rb;
        return true;
      }
    }
    return false;
  }

  // Keys are computed once, and only for the lines that need them.
  const QCollatorSortKey &keyOf(int i) {
    auto found = keys_.find(i);
    if (found == keys_.end())
      found = keys_.emplace(i, collator_.sortKey(lines_.text(static_cast<size_t>(i)))).first;
    return found->second;
  }

  const Lines &lines_;
  QCollator collator_;
  bool plainOrder_;
  // Few lines need one: kept by line.
  std::unordered_map<int, QCollatorSortKey> keys_;
};

} // namespace

std::vector<int> listOrder(std::span<const std::string_view> lines) {
  const ByteLines byteLines{lines};
  return ListSorter<ByteLines>(byteLines).order();
}

std::vector<qsizetype> sortedOrder(const QStringList &lines) {
  const StringLines stringLines{lines};
  const std::vector<int> order = ListSorter<StringLines>(stringLines).order();
  return std::vector<qsizetype>(order.begin(), order.end());
}

void sortLines(QStringList &lines) {
  const std::vector<qsizetype> order = sortedOrder(lines);
  QStringList sorted;
  sorted.reserve(lines.size());
  for (const qsizetype i : order)
    sorted.push_back(std::move(lines[i]));
  lines = std::move(sorted);
}
