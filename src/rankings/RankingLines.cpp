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

namespace {

// Appends the column text of value followed by the separator, without a
// temporary string per column: a ranking builds 100,000 of these lines.
void appendColumn(QString &line, const QString &value, int width) {
  const qsizetype kept = std::min<qsizetype>(value.size(), width);
  line.append(value.constData(), kept);
  line.resize(line.size() + width - kept, u' ');
  line.append(kSeparator);
}

} // namespace

QString alphabeticalLine(const RecordView &record) {
  QString line;
  line.reserve(30 + 14 + 30 + 50 + 12 + 5 * 2 + 30);
  appendColumn(line, record.field(Candidato), 30);
  appendColumn(line, record.field(DataNasc), 14);
  appendColumn(line, record.field(LuogoNasc), 30);
  appendColumn(line, record.field(NoteGra), 50);
  appendColumn(line, record.field(Totale), 12);
  line.append(record.field(Esito));
  return line;
}

QString scoreLine(const RecordView &record) {
  QString line;
  line.reserve(12 + 30 + 14 + 30 + 50 + 5 * 2 + 30);
  appendColumn(line, record.field(Punteggio), 12);
  appendColumn(line, record.field(Candidato), 30);
  appendColumn(line, record.field(DataNasc), 14);
  appendColumn(line, record.field(LuogoNasc), 30);
  appendColumn(line, record.field(NoteGra), 50);
  line.append(record.field(Esito));
  return line;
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
