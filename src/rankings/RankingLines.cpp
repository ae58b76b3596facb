#include "rankings/RankingLines.h"

#include "common/Collation.h"
#include "common/Text.h"
#include "storage/ArchiveFile.h"

#include <algorithm>
#include <array>
#include <string_view>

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

struct Column {
  Field field;
  int width;
};

// The fixed columns of the two rankings; the outcome follows, as it is.
constexpr std::array<Column, 5> kByNameColumns{
    {{Candidato, 30}, {DataNasc, 14}, {LuogoNasc, 30}, {NoteGra, 50}, {Totale, 12}}};
constexpr std::array<Column, 5> kByScoreColumns{
    {{Punteggio, 12}, {Candidato, 30}, {DataNasc, 14}, {LuogoNasc, 30}, {NoteGra, 50}}};

// Each column padded or cut to its width and followed by the separator,
// then the outcome; straight from the stored bytes, without a text per
// field, as a ranking builds 100,000 of these lines.
QString rankingLine(const RecordView &record, const std::array<Column, 5> &columns) {
  QString line;
  line.reserve(146 + 30);
  for (const Column &c : columns) {
    const std::string_view stored = record.storedText(c.field).substr(0, c.width);
    text::appendDecoded(line, stored);
    line.resize(line.size() + c.width - static_cast<qsizetype>(stored.size()), u' ');
    line.append(kSeparator);
  }
  text::appendDecoded(line, record.storedText(Esito));
  return line;
}

} // namespace

QString alphabeticalLine(const RecordView &record) { return rankingLine(record, kByNameColumns); }

QString scoreLine(const RecordView &record) { return rankingLine(record, kByScoreColumns); }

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
