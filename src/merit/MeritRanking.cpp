/*
 * Ranks the cards of one archive. loadMeritRanking reads the competition's table, gives every
 * record to a MeritRanker through add, then calls finish once. add copies the card's texts into
 * one byte buffer. Unless the outcome excludes the card, add also records the total, the birth
 * date and one preference value per category in a flat vector. finish sorts the entries, gives
 * each tied run one position, orders each run by name, and warns where an unreadable birth date
 * had to decide.
 */
#include "merit/MeritRanking.h"

#include "candidates/ScoreSheet.h"
#include "common/Collation.h"
#include "common/Text.h"
#include "merit/BirthDate.h"
#include "merit/PreferenceField.h"
#include "storage/ArchiveFile.h"

#include <QCollatorSortKey>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace merit {

namespace {

// Only a is raised to upper case, so b must already be upper case: "non idoneo" matches "NON
// IDONEO", but not the other way round.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 32);
    if (c != b[i])
      return false;
  }
  return true;
}

// The total as a number: the plain forms "66" and "66,25" are read here,
// straight from the bytes; anything else as the score sheet reads numbers.
std::optional<double> readTotal(std::string_view stored) {
  uint64_t mantissa = 0;
  int digits = 0;
  int decimals = -1;
  // A limit of 15 bytes keeps the digits within uint64_t and the count of decimals within kPowers.
  bool plain = !stored.empty() && stored.size() <= 15;
  for (char c : stored) {
    if (!plain)
      break;
    if (c >= '0' && c <= '9') {
      mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      ++digits;
      if (decimals >= 0)
        ++decimals;
    } else if (c == ',' && decimals < 0) {
      // Only the first comma starts the decimals; a second comma, a dot or a sign sends the text
      // to the score sheet's reader.
      decimals = 0;
    } else {
      plain = false;
    }
  }
  if (plain && digits > 0) {
    static constexpr std::array<double, 16> kPowers = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,
                                                       1e6, 1e7, 1e8,  1e9,  1e10, 1e11,
                                                       1e12, 1e13, 1e14, 1e15};
    // "66,25" gives mantissa 6625 with 2 decimals, so 66.25; "66," gives 66 and ",5" gives 0.5.
    return static_cast<double>(mantissa) / kPowers[std::max(decimals, 0)];
  }
  const std::optional<double> value = score::readNumber(text::decode(stored));
  if (value && std::isfinite(*value))
    return value;
  return std::nullopt;
}

QString quoted(std::string_view stored) { return u'"' + text::decode(stored) + u'"'; }

} // namespace

bool isExcludedOutcome(std::string_view stored) {
  const std::string_view outcome = text::trim(stored);
  // The outcome is trimmed and compared against upper-case forms, so the case it was typed in does
  // not matter.
  for (std::string_view excluded : {"NON AMMESSO", "NON IDONEO", "NON SUPERATO", "ESCLUSO"})
    if (equalsIgnoringCase(outcome, excluded))
      return true;
  return false;
}

QString MeritRanking::text(TextRef ref) const {
  return text::decode(std::string_view(bytes).substr(ref.offset, ref.length));
}

// The letters are kept upper case, as the second argument of equalsIgnoringCase must be.
MeritRanker::MeritRanker(CategoryTable table) : table_(std::move(table)) {
  for (const Category &c : table_)
    letters_.push_back(text::upper(c.letter).toStdString());
}

TextRef MeritRanker::keep(std::string_view stored) {
  const TextRef ref{static_cast<uint32_t>(result_.bytes.size()),
                    static_cast<uint32_t>(stored.size())};
  result_.bytes.append(stored);
  return ref;
}

void MeritRanker::add(int cardNumber, const RecordView &record) {
  const StoredBracket bracket = splitStoredBracket(record.storedText(Preferenze));
  MeritCard card;
  card.cardNumber = cardNumber;
  card.name = keep(record.storedText(Candidato));
  card.total = keep(record.storedText(Totale));
  card.birthDate = keep(record.storedText(DataNasc));
  card.letters = keep(bracket.inner);
  card.outcome = keep(record.storedText(Esito));
  // A card that is left out keeps its texts but gets no preference values, no entry and no
  // warnings.
  if (isExcludedOutcome(record.storedText(Esito))) {
    result_.unranked.push_back(card);
    return;
  }

  auto warn = [&](const QString &text) { result_.warnings.push_back({cardNumber, text}); };
  const size_t offset = preferences_.size();
  // Each ranked card takes one zeroed value per category, in table order, starting at the offset
  // its entry keeps.
  preferences_.resize(offset + table_.size(), 0);
  if (bracket.unclosed)
    warn(QStringLiteral("la parentesi dei titoli di preferenza non è chiusa: nessun titolo "
                        "considerato"));
  std::string_view inner = bracket.inner;
  StoredItem item;
  while (takeStoredItem(inner, item)) {
    if (!item.readable) {
      warn(QStringLiteral("titolo di preferenza %1 non leggibile: non considerato")
               .arg(quoted(item.text)));
      continue;
    }
    size_t k = 0;
    while (k < letters_.size() && !equalsIgnoringCase(item.letters, letters_[k]))
      ++k;
    if (k == letters_.size()) {
      warn(QStringLiteral("titolo di preferenza %1 non previsto dalla tabella delle preferenze: "
                          "non considerato")
               .arg(quoted(item.text)));
      continue;
    }
    // A category named twice counts once, with its larger number.
    const int value = table_[k].counted ? item.count : 1;
    // "e2" then "e3" leaves 3 in the slot of e. A category that is not counted always stores 1. A
    // counted category given as 0 does not set holdsPreference.
    uint16_t &slot = preferences_[offset + k];
    slot = std::max<uint16_t>(slot, static_cast<uint16_t>(value));
    card.holdsPreference = card.holdsPreference || value > 0;
  }

  const std::optional<double> total = readTotal(record.storedText(Totale));
  if (!total)
    warn(QStringLiteral("punteggio totale %1 non leggibile: posto in fondo alla graduatoria")
             .arg(quoted(record.storedText(Totale))));
  // An unreadable total is stored as 0, but totalReadable places it after every readable total; an
  // unreadable birth date is stored as 0.
  entries_.push_back({card, total.value_or(0), total.has_value(),
                      readBirthDate(record.storedText(DataNasc)).value_or(0), offset});
}

MeritRanking MeritRanker::finish() {
  const size_t categories = table_.size();
  auto morePreferred = [&](const Entry &a, const Entry &b) -> int {
    for (size_t k = 0; k < categories; ++k) {
      // The first category in table order where the values differ decides, and the larger value
      // comes first: 2 children before 1.
      const uint16_t x = preferences_[a.preferences + k];
      const uint16_t y = preferences_[b.preferences + k];
      if (x != y)
        return x > y ? -1 : 1;
    }
    return 0;
  };
  // Total and preferences: -1 when a comes first, 1 when b does, 0 when the
  // age has to decide.
  auto byMerit = [&](const Entry &a, const Entry &b) -> int {
    if (a.totalReadable != b.totalReadable)
      return a.totalReadable ? -1 : 1;
    if (a.total != b.total)
      return a.total > b.total ? -1 : 1;
    return morePreferred(a, b);
  };
  // Then the younger first; a date that cannot be read gives no precedence.
  auto byAge = [](const Entry &a, const Entry &b) -> int {
    if (a.birth == b.birth)
      return 0;
    // 0 marks an unreadable date, which comes after any readable one; otherwise the larger stored
    // value comes first.
    if (a.birth == 0 || b.birth == 0)
      return a.birth == 0 ? 1 : -1;
    return a.birth > b.birth ? -1 : 1;
  };

  std::vector<Entry> entries = std::move(entries_);
  // The order among entries equal on all three counts is left open here; byName settles it
  // afterwards.
  std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
    const int merit = byMerit(a, b);
    return merit != 0 ? merit < 0 : byAge(a, b) < 0;
  });

  const QCollator collator = listCollator();
  auto byName = [&](std::vector<MeritCard>::iterator from, std::vector<MeritCard>::iterator to) {
    if (to - from < 2)
      return;
    std::vector<std::pair<QCollatorSortKey, MeritCard>> keyed;
    keyed.reserve(static_cast<size_t>(to - from));
    for (auto it = from; it != to; ++it)
      keyed.emplace_back(collator.sortKey(result_.text(it->name)), *it);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) {
      const int c = a.first.compare(b.first);
      if (c != 0)
        return c < 0;
      // Names equal under the collator fall back to an exact comparison and then to the card
      // number, so the final order never depends on where std::sort left the run.
      const int exact = QString::compare(result_.text(a.second.name), result_.text(b.second.name));
      return exact != 0 ? exact < 0 : a.second.cardNumber < b.second.cardNumber;
    });
    for (auto &[key, card] : keyed)
      *from++ = card;
  };

  std::vector<MeritCard> &ranked = result_.ranked;
  ranked.reserve(entries.size());
  size_t runStart = 0;    // cards tied on everything: one position
  size_t meritStart = 0;  // cards tied on total and preferences
  // i runs one past the end, so that the last run and the last group are closed too.
  for (size_t i = 0; i <= entries.size(); ++i) {
    const bool endOfRun = i == entries.size() || byMerit(entries[runStart], entries[i]) != 0 ||
                          byAge(entries[runStart], entries[i]) != 0;
    if (i > runStart && endOfRun) {
      for (size_t j = runStart; j < i; ++j) {
        MeritCard card = entries[j].card;
        // Every card of a run takes the place of the run's first card: totals 70, 68, 68, 60 give
        // positions 1, 2, 2, 4, and both 68s are marked ex aequo.
        card.position = static_cast<int>(runStart) + 1;
        card.exAequo = i - runStart > 1;
        ranked.push_back(card);
      }
      // Only the run just appended, from runStart to the end of ranked, is reordered.
      byName(ranked.begin() + static_cast<std::ptrdiff_t>(runStart), ranked.end());
      runStart = i;
    }
    const bool endOfMerit = i == entries.size() || byMerit(entries[meritStart], entries[i]) != 0;
    // A group of more than one card tied on total and preferences is broken by age, so an
    // unreadable date in it decides the card's place.
    if (i > meritStart && endOfMerit) {
      // The age had to decide here: a date that cannot be read mattered.
      if (i - meritStart > 1)
        for (size_t j = meritStart; j < i; ++j)
          if (entries[j].birth == 0)
            result_.warnings.push_back(
                {entries[j].card.cardNumber,
                 QStringLiteral("data di nascita %1 non leggibile: segue i candidati a pari "
                                "merito con una data leggibile")
                     .arg(quoted(std::string_view(result_.bytes)
                                     .substr(entries[j].card.birthDate.offset,
                                             entries[j].card.birthDate.length)))});
      meritStart = i;
    }
  }

  QStringList names;
  names.reserve(static_cast<qsizetype>(result_.unranked.size()));
  for (const MeritCard &card : result_.unranked)
    names.push_back(result_.text(card.name));
  std::vector<MeritCard> unranked;
  unranked.reserve(result_.unranked.size());
  // The cards left out are rearranged in the order of indexes that sortedOrder gives for their
  // names.
  for (const qsizetype i : sortedOrder(names))
    unranked.push_back(result_.unranked[static_cast<size_t>(i)]);
  result_.unranked = std::move(unranked);
  // The sort is stable, so each card's warnings keep the order they were raised in: those from add
  // first, then those from finish.
  std::stable_sort(result_.warnings.begin(), result_.warnings.end(),
                   [](const MeritWarning &a, const MeritWarning &b) {
                     return a.cardNumber < b.cardNumber;
                   });
  // finish moves entries_ and result_ out, so it is called once, after the last add.
  preferences_.clear();
  return std::move(result_);
}

MeritRanking loadMeritRanking(const QString &archivePath) {
  CompetitionTable table;
  try {
    // A table that cannot be read gives a ranking that holds only the error, and the archive is
    // not opened.
    table = tableOfCompetition(archivePath);
  } catch (const std::exception &e) {
    MeritRanking failed;
    failed.error = QString::fromUtf8(e.what());
    return failed;
  }
  MeritRanker ranker(std::move(table.table));
  std::optional<QString> error;
  try {
    const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
    archive.readAll([&](int index, RecordView record) { ranker.add(index + 1, record); });
  } catch (const std::exception &e) {
    error = QString::fromLocal8Bit(e.what());
  }
  // After a failed read, the cards already added are still ranked and the error travels with the
  // ranking.
  MeritRanking ranking = ranker.finish();
  ranking.error = error;
  return ranking;
}

} // namespace merit
