#include "storage/CandidateList.h"

#include "common/Collation.h"
#include "common/Text.h"
#include "storage/ArchiveFile.h"

QString listEntry(const RecordView &record) {
  QString name = record.field(Candidato);
  name = (name + QString(28, u' ')).left(28);
  return name + QStringLiteral("  Punti: ") + record.field(Totale);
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
