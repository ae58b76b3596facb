/*
 * Turns an archive into the sorted lines of the candidate list and finds the record behind a
 * chosen line. buildCandidateList hands readLines a writer that builds each entry from only the
 * name and total bytes. findRecordOfLine compares every record's trimmed entry with the trimmed
 * line, then rereads the match to build its card.
 */
#include "storage/CandidateList.h"

#include "common/LineBatch.h"
#include "common/Text.h"
#include "storage/ArchiveFile.h"
#include "storage/ListReading.h"

#include <array>
#include <string>

namespace {

// The name in 28 columns, then the total, straight from the stored bytes.
void writeListEntry(std::string &out, const RecordView &record) {
  appendColumn(out, record.storedText(Candidato), 28);
  out.append("  Punti: ");
  out.append(record.storedText(Totale));
}

} // namespace

QString listEntry(const RecordView &record) {
  std::string entry;
  writeListEntry(entry, record);
  return text::decode(entry);
}

QStringList buildCandidateList(const QString &archivePath) {
  LineBatch lines;
  const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
  constexpr std::array<Field, 2> kRead{Candidato, Totale};
  readLines(
      archive, lines,
      [](LineBatch &part, RecordView record) {
        writeListEntry(part.building(), record);
        part.endLine();
      },
      kRead, 28 + 9 + 10);
  lines.sort();
  return lines.toStrings();
}

std::optional<FoundCard> findRecordOfLine(const QString &archivePath, const QString &line) {
  const QString wanted = text::trim(line);
  std::optional<FoundCard> found;
  const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
  int lastMatch = -1;
  // Each later match overwrites lastMatch, so duplicates resolve to the last record in file order.
  archive.readAll([&](int index, RecordView record) {
    if (text::trim(listEntry(record)) == wanted)
      lastMatch = index;
  });
  // Card numbers count from 1, so index 0 is card 1.
  if (lastMatch >= 0)
    found = FoundCard{lastMatch + 1, cardFromRecord(archive.readAt(lastMatch).view())};
  return found;
}
