#include "rankings/RankingLines.h"

#include "common/Collation.h"
#include "common/Text.h"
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

// Appends the column text of a field followed by the separator, straight
// from the stored bytes: a ranking builds 100,000 of these lines.
void appendColumn(QString &line, const RecordView &record, Field f, int width) {
  const std::string_view stored = record.storedText(f);
  const size_t kept = std::min<size_t>(stored.size(), static_cast<size_t>(width));
  text::appendDecoded(line, stored.substr(0, kept));
  line.resize(line.size() + width - static_cast<qsizetype>(kept), u' ');
  line.append(kSeparator);
}

} // namespace

QString alphabeticalLine(const RecordView &record) {
  QString line;
  line.reserve(30 + 14 + 30 + 50 + 12 + 5 * 2 + 30);
  appendColumn(line, record, Candidato, 30);
  appendColumn(line, record, DataNasc, 14);
  appendColumn(line, record, LuogoNasc, 30);
  appendColumn(line, record, NoteGra, 50);
  appendColumn(line, record, Totale, 12);
  text::appendDecoded(line, record.storedText(Esito));
  return line;
}

QString scoreLine(const RecordView &record) {
  QString line;
  line.reserve(12 + 30 + 14 + 30 + 50 + 5 * 2 + 30);
  appendColumn(line, record, Punteggio, 12);
  appendColumn(line, record, Candidato, 30);
  appendColumn(line, record, DataNasc, 14);
  appendColumn(line, record, LuogoNasc, 30);
  appendColumn(line, record, NoteGra, 50);
  text::appendDecoded(line, record.storedText(Esito));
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
