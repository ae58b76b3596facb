#include "rankings/CandidateSearch.h"

#include "common/Collation.h"
#include "common/Text.h"
#include "rankings/RankingLines.h"
#include "storage/ArchiveFile.h"
#include "storage/ListReading.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace search {

int criteriaInUse(const Criteria &criteria) {
  int n = 0;
  for (const QString &c : criteria)
    if (!text::trim(c).isEmpty())
      ++n;
  return n;
}

namespace {

// The criteria as the stored bytes are searched for them: lower-cased
// (A-Z only) and in Windows-1252, once for the whole archive. A criterion
// that is empty, or holds a character that no stored text can hold, is
// found nowhere.
using Needles = std::array<std::optional<std::string>, kCriteriaCount>;

Needles needlesOf(const Criteria &criteria) {
  Needles needles;
  for (int i = 0; i < kCriteriaCount; ++i) {
    const QString low = text::lower(criteria[i]);
    if (!low.isEmpty() && text::isCp1252(low))
      needles[i] = text::encode(low).toStdString();
  }
  return needles;
}

char lowerByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Whether the field, lower-cased the same way, contains the needle.
bool occurs(std::string_view field, const std::string &needle) {
  return std::search(field.begin(), field.end(), needle.begin(), needle.end(),
                     [](char f, char n) { return lowerByte(f) == n; }) != field.end();
}

int matchedNeedles(const Needles &needles, const RecordView &record) {
  int m = 0;
  for (int i = 0; i < kCriteriaCount; ++i)
    if (needles[i] && occurs(record.storedText(kCriteriaFields[i]), *needles[i]))
      ++m;
  return m;
}

} // namespace

int criteriaMatched(const Criteria &criteria, const RecordView &record) {
  return matchedNeedles(needlesOf(criteria), record);
}

BatchResult searchArchiveBatch(const QString &archivePath, const Criteria &criteria) {
  BatchResult result;
  result.inUse = criteriaInUse(criteria);
  const Needles needles = needlesOf(criteria);
  try {
    const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
    // The fields of the criteria in use are read for every record; the
    // line's own only for the few listed.
    std::vector<Field> searched;
    for (int i = 0; i < kCriteriaCount; ++i)
      if (needles[i])
        searched.push_back(kCriteriaFields[i]);
    readLines(
        archive, result.lines,
        [&](LineBatch &lines, RecordView record) {
          if (matchedNeedles(needles, record) >= result.inUse)
            ranking::addLine(lines, ranking::Order::ByName, record);
        },
        searched, 0);
  } catch (const std::exception &e) {
    result.error = QString::fromLocal8Bit(e.what());
  }
  result.lines.sort();
  return result;
}

// The window keeps each line's card number, so the lines are built as texts
// here and sorted together with their numbers.
Result searchArchive(const QString &archivePath, const Criteria &criteria) {
  Result result;
  result.inUse = criteriaInUse(criteria);
  const Needles needles = needlesOf(criteria);
  QStringList lines;
  std::vector<int> cards;
  try {
    const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
    archive.readAll([&](int index, RecordView record) {
      if (matchedNeedles(needles, record) >= result.inUse) {
        lines.push_back(ranking::alphabeticalLine(record));
        cards.push_back(index + 1);
      }
    });
  } catch (const std::exception &e) {
    result.error = QString::fromLocal8Bit(e.what());
  }
  // Equal lines stay in file order.
  const std::vector<qsizetype> order = sortedOrder(lines);
  result.lines.reserve(lines.size());
  result.cards.reserve(cards.size());
  for (const qsizetype i : order) {
    result.lines.push_back(std::move(lines[i]));
    result.cards.push_back(cards[i]);
  }
  return result;
}

std::optional<FoundCard> findRecordOfResultLine(const QString &archivePath, const QString &line) {
  const QString wanted = text::trim(line);
  const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
  int lastMatch = -1;
  archive.readAll([&](int index, RecordView record) {
    if (text::trim(ranking::alphabeticalLine(record)) == wanted)
      lastMatch = index;
  });
  if (lastMatch < 0)
    return std::nullopt;
  return FoundCard{lastMatch + 1, cardFromRecord(archive.readAt(lastMatch).view())};
}

std::optional<FoundCard> findResultCard(const QString &archivePath, int cardNumber,
                                        const QString &line) {
  {
    const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
    if (cardNumber >= 1 && cardNumber <= archive.count()) {
      const CandidateRecord record = archive.readAt(cardNumber - 1);
      if (text::trim(ranking::alphabeticalLine(record.view())) == text::trim(line))
        return FoundCard{cardNumber, cardFromRecord(record.view())};
    }
  }
  return findRecordOfResultLine(archivePath, line);
}

} // namespace search
