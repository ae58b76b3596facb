#include "rankings/CandidateSearch.h"

#include "common/Collation.h"
#include "common/Text.h"
#include "rankings/RankingLines.h"
#include "storage/ArchiveFile.h"

namespace search {

int criteriaInUse(const Criteria &criteria) {
  int n = 0;
  for (const QString &c : criteria)
    if (!text::trim(c).isEmpty())
      ++n;
  return n;
}

namespace {

// The criteria lower-cased once for the whole archive.
Criteria lowered(const Criteria &criteria) {
  Criteria low;
  for (int i = 0; i < kCriteriaCount; ++i)
    low[i] = text::lower(criteria[i]);
  return low;
}

int matchedLowered(const Criteria &low, const RecordView &record) {
  int m = 0;
  for (int i = 0; i < kCriteriaCount; ++i)
    if (!low[i].isEmpty() && text::lower(record.field(kCriteriaFields[i])).contains(low[i]))
      ++m;
  return m;
}

} // namespace

int criteriaMatched(const Criteria &criteria, const RecordView &record) {
  return matchedLowered(lowered(criteria), record);
}

Result searchArchive(const QString &archivePath, const Criteria &criteria) {
  Result result;
  result.inUse = criteriaInUse(criteria);
  const Criteria low = lowered(criteria);
  QStringList lines;
  std::vector<int> cards;
  try {
    const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
    archive.readAll([&](int index, RecordView record) {
      if (matchedLowered(low, record) >= result.inUse) {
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
