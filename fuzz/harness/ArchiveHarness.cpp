// An archive file of arbitrary bytes read every way the program reads one.
#include "Harnesses.h"
#include "ScratchFolder.h"

#include "cli/Json.h"
#include "common/Text.h"
#include "export/ExportGrid.h"
#include "rankings/CandidateSearch.h"
#include "rankings/RankingLines.h"
#include "storage/ArchiveFile.h"
#include "storage/CandidateList.h"
#include "storage/FileIo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <sys/mman.h>

namespace fuzz {
namespace {

void checkFields(const RecordView &record) {
  for (int i = 0; i < kFieldCount; ++i) {
    const Field f = static_cast<Field>(i);
    const FieldSpec &layout = kFields[i];
    const std::string_view raw = record.rawField(f);
    FUZZ_CHECK(raw.data() == record.data() + layout.offset + 1);
    FUZZ_CHECK(raw.size() <= static_cast<size_t>(layout.capacity));
    const QString value = record.field(f);
    FUZZ_CHECK(value.size() <= layout.capacity);
    FUZZ_CHECK(value == text::trim(value));
    FUZZ_CHECK(text::isCp1252(value));
  }
}

// A card read and saved unchanged is stored with the same texts.
void checkCardRoundTrip(const RecordView &record) {
  const FieldMap card = cardFromRecord(record);
  const CandidateRecord saved = recordFromCard(card);
  FUZZ_CHECK(cardFromRecord(saved.view()) == card);
}

void checkLines(const RecordView &record) {
  const QString entry = listEntry(record);
  FUZZ_CHECK(entry.left(28) == (record.field(Candidato) + QString(28, u' ')).left(28));
  FUZZ_CHECK(entry.mid(28, 9) == QStringLiteral("  Punti: "));
  FUZZ_CHECK(entry.mid(37) == record.field(Totale));

  // Fixed columns: 30 + 14 + 30 + 50 + 12 and five separators, then the outcome.
  const QString outcome = record.field(Esito);
  const QString byName = ranking::alphabeticalLine(record);
  FUZZ_CHECK(byName.size() == 146 + outcome.size());
  FUZZ_CHECK(byName.endsWith(outcome));
  const QString byScore = ranking::scoreLine(record);
  FUZZ_CHECK(byScore.size() == 146 + outcome.size());
  FUZZ_CHECK(byScore.left(12) == ranking::columnText(record.field(Punteggio), 12));
}

// What the command-line tool prints for the card reads back as the same card.
void checkJson(const RecordView &record) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(cli::cardJson(record).toUtf8(), &error);
  FUZZ_CHECK(error.error == QJsonParseError::NoError);
  FUZZ_CHECK(document.isObject());
  FUZZ_CHECK(document.object().size() == kFieldCount);
  FUZZ_CHECK(cli::cardFromJson(document.object()) == cardFromRecord(record));
}

// Criteria made of the record's own fields: every one in use is found.
search::Criteria criteriaOf(const RecordView &record) {
  search::Criteria criteria;
  for (int i = 0; i < search::kCriteriaCount; ++i)
    criteria[i] = record.field(search::kCriteriaFields[i]);
  return criteria;
}

void checkRecord(const RecordView &record, bool withJson) {
  checkFields(record);
  checkCardRoundTrip(record);
  checkLines(record);
  if (withJson)
    checkJson(record);
  const search::Criteria criteria = criteriaOf(record);
  FUZZ_CHECK(search::criteriaMatched(criteria, record) >= search::criteriaInUse(criteria));
}

// A system that will not map files: the archive is read in blocks.
class NoMapping : public FileIo {
public:
  NoMapping() { setFileIo(this); }
  ~NoMapping() override { setFileIo(nullptr); }
  void *map(int, size_t) override {
    errno = ENODEV;
    return MAP_FAILED;
  }
};

// Every record visited once, in order, with the bytes of the archive.
void checkVisits(const QString &path, const QByteArray &bytes, int count) {
  const ArchiveFile archive = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
  FUZZ_CHECK(archive.count() == count);
  int visited = 0;
  archive.readAll([&](int index, RecordView record) {
    FUZZ_CHECK(index == visited++);
    FUZZ_CHECK(std::equal(record.data(), record.data() + kRecordSize,
                          bytes.constData() + static_cast<qsizetype>(index) * kRecordSize));
  });
  FUZZ_CHECK(visited == count);
}

// Another program cuts the archive while it is read, at a record and to a
// length the input chooses: a failed read, never a crash, and what was
// visited before the cut is what the archive held.
void checkCutDuringRead(const QString &path, const QByteArray &bytes, int count) {
  const int cutDuring = static_cast<unsigned char>(bytes[0]) % count;
  const qint64 cutTo = static_cast<qint64>(bytes.size()) * 7919 % (qint64(count) * kRecordSize);
  int visited = 0;
  bool failed = false;
  try {
    const ArchiveFile archive = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
    archive.readAll([&](int index, RecordView record) {
      FUZZ_CHECK(index == visited++);
      if (index > cutDuring)
        return;
      FUZZ_CHECK(std::equal(record.data(), record.data() + kRecordSize,
                            bytes.constData() + static_cast<qsizetype>(index) * kRecordSize));
      if (index == cutDuring)
        FUZZ_CHECK(QFile::resize(path, cutTo));
    });
  } catch (const ArchiveError &) {
    failed = true;
  }
  FUZZ_CHECK(failed);
  FUZZ_CHECK(visited > cutDuring);
}

QStringList sorted(QStringList lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The archive as a file: count, reads, the card list, rankings, search and
// the export grid all agree with the records in the bytes.
void checkArchiveFile(const QByteArray &bytes) {
  const QString path = scratchFolder() + QStringLiteral("Fuzz.gra");
  writeWholeFile(path, bytes);
  const int count = static_cast<int>(bytes.size() / kRecordSize);
  const auto recordAt = [&](int i) { return RecordView(bytes.constData() + i * kRecordSize); };

  QStringList entries;
  QStringList byName;
  QStringList byScore;
  // Mapped, and in blocks where the system will not map.
  checkVisits(path, bytes, count);
  {
    const NoMapping noMapping;
    checkVisits(path, bytes, count);
  }
  {
    const ArchiveFile archive = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
    if (count > 0) {
      const CandidateRecord last = archive.readAt(count - 1);
      FUZZ_CHECK(std::equal(last.data(), last.data() + kRecordSize, recordAt(count - 1).data()));
    }
  }
  for (int i = 0; i < count; ++i) {
    entries << listEntry(recordAt(i));
    byName << ranking::alphabeticalLine(recordAt(i));
    byScore << ranking::scoreLine(recordAt(i));
  }

  const QStringList list = buildCandidateList(path);
  FUZZ_CHECK(sorted(list) == sorted(entries));
  if (count > 0) {
    const std::optional<FoundCard> found = findRecordOfLine(path, list.first());
    FUZZ_CHECK(found.has_value());
    FUZZ_CHECK(found->cardNumber >= 1 && found->cardNumber <= count);
    FUZZ_CHECK(text::trim(entries[found->cardNumber - 1]) == text::trim(list.first()));
  }

  const ranking::Loaded rankingByName = ranking::loadRanking(path, ranking::Order::ByName);
  FUZZ_CHECK(!rankingByName.error);
  FUZZ_CHECK(sorted(rankingByName.lines) == sorted(byName));
  const ranking::Loaded rankingByScore = ranking::loadRanking(path, ranking::Order::ByScore);
  FUZZ_CHECK(!rankingByScore.error);
  FUZZ_CHECK(sorted(rankingByScore.lines) == sorted(byScore));

  if (count > 0) {
    const search::Result result = search::searchArchive(path, criteriaOf(recordAt(0)));
    FUZZ_CHECK(!result.error);
    FUZZ_CHECK(result.lines.contains(byName.first()));
    const std::optional<FoundCard> found = search::findRecordOfResultLine(path, byName.first());
    FUZZ_CHECK(found.has_value());
    FUZZ_CHECK(text::trim(byName[found->cardNumber - 1]) == text::trim(byName.first()));
  }

  ExportGrid grid;
  const GridFill fill = fillExportGrid(grid, path);
  FUZZ_CHECK(fill == (count == 0 ? GridFill::NoRecords : GridFill::Filled));
  if (count > 0) {
    FUZZ_CHECK(grid.rowCount() == count + 1);
    for (int row = 1; row <= count; ++row) {
      FUZZ_CHECK(grid.cell(row, 0) == QString::number(row));
      for (int column = 1; column < kExportColumnCount; ++column)
        FUZZ_CHECK(grid.cell(row, column) ==
                   recordAt(row - 1).field(static_cast<Field>(kExportColumns[column].field)));
    }
  }

  // Last, as it cuts the file.
  if (count > 0)
    checkCutDuringRead(path, bytes, count);
}

} // namespace

void archive(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

  // In memory, a short input is the start of a record whose rest is zero, so
  // that every input reaches the fields.
  QByteArray padded = bytes;
  const qsizetype records = std::max<qsizetype>(1, (size + kRecordSize - 1) / kRecordSize);
  padded.resize(records * kRecordSize, '\0');
  // The JSON text is the slowest check: the first record is enough for it.
  for (qsizetype i = 0; i < records; ++i)
    checkRecord(RecordView(padded.constData() + i * kRecordSize), i == 0);

  checkArchiveFile(bytes);
}

} // namespace fuzz
