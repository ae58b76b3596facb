#include "rankings/RankingLines.h"

#include "common/Collation.h"
#include "storage/ArchiveFile.h"

#include <algorithm>

namespace ranking {

namespace {
const QString kSeparator = QStringLiteral("  ");
} // namespace

QString columnText(const QString &value, int width) {
  QString column = value.left(width);
  column.resize(width, u' ');
  return column;
}

QString alphabeticalLine(const RecordView &record) {
  return columnText(record.field(Candidato), 30) + kSeparator +
         columnText(record.field(DataNasc), 14) + kSeparator +
         columnText(record.field(LuogoNasc), 30) + kSeparator +
         columnText(record.field(NoteGra), 50) + kSeparator + columnText(record.field(Totale), 12) +
         kSeparator + record.field(Esito);
}

QString scoreLine(const RecordView &record) {
  return columnText(record.field(Punteggio), 12) + kSeparator +
         columnText(record.field(Candidato), 30) + kSeparator +
         columnText(record.field(DataNasc), 14) + kSeparator +
         columnText(record.field(LuogoNasc), 30) + kSeparator +
         columnText(record.field(NoteGra), 50) + kSeparator + record.field(Esito);
}

QString lineFor(Order order, const RecordView &record) {
  return order == Order::ByName ? alphabeticalLine(record) : scoreLine(record);
}

void orderLines(QStringList &lines, Order order) {
  sortLines(lines);
  if (order == Order::ByScore)
    std::reverse(lines.begin(), lines.end());
}

Loaded loadRanking(const QString &archivePath, Order order) {
  Loaded loaded;
  try {
    const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
    loaded.lines.reserve(archive.count());
    archive.readAll(
        [&](int, RecordView record) { loaded.lines.push_back(lineFor(order, record)); });
  } catch (const std::exception &e) {
    loaded.error = QString::fromLocal8Bit(e.what());
  }
  orderLines(loaded.lines, order);
  return loaded;
}

} // namespace ranking
