#include "storage/CandidateList.h"

#include "common/Collation.h"
#include "common/Text.h"
#include "storage/ArchiveFile.h"

QString listEntry(const RecordView &record) {
  // The name in 28 columns, then the total; built in one string, straight
  // from the stored bytes, as the list holds one per candidate.
  const std::string_view name = record.storedText(Candidato).substr(0, 28);
  const std::string_view total = record.storedText(Totale);
  QString entry;
  entry.reserve(28 + 9 + static_cast<qsizetype>(total.size()));
  text::appendDecoded(entry, name);
  entry.resize(28, u' ');
  entry.append(QLatin1String("  Punti: "));
  text::appendDecoded(entry, total);
  return entry;
}

QStringList buildCandidateList(const QString &archivePath) {
  QStringList lines;
  const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
  lines.reserve(archive.count());
  archive.readAll([&](int, RecordView record) { lines.push_back(listEntry(record)); });
  sortLines(lines);
  return lines;
}

std::optional<FoundCard> findRecordOfLine(const QString &archivePath, const QString &line) {
  const QString wanted = text::trim(line);
  std::optional<FoundCard> found;
  const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
  int lastMatch = -1;
  archive.readAll([&](int index, RecordView record) {
    if (text::trim(listEntry(record)) == wanted)
      lastMatch = index;
  });
  if (lastMatch >= 0)
    found = FoundCard{lastMatch + 1, cardFromRecord(archive.readAt(lastMatch).view())};
  return found;
}
