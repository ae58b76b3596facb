/*
 * Builds the fixed-width lines of the two rankings from stored records and loads a whole ranking
 * from an archive. The QString lines and the batch lines both come from writeRankingLine with the
 * column table of the order, so both forms of a line agree. Loading asks readLines for only the
 * six fields a line reads. It then sorts the batch, and reverses it for the ranking by score.
 */
#include "rankings/RankingLines.h"

#include "common/Collation.h"
#include "common/Text.h"
#include "storage/ArchiveFile.h"
#include "storage/ListReading.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace ranking {

// Cuts first, then pads with blanks: "ROSSI" at width 8 gives "ROSSI   ", and a 10-character value
// at width 8 loses its last two characters.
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
// Both tables add up to 30 + 14 + 30 + 50 + 12 = 136 characters of columns. With five two-blank
// separators, the outcome starts at position 146 of every line.
constexpr std::array<Column, 5> kByScoreColumns{
    {{Punteggio, 12}, {Candidato, 30}, {DataNasc, 14}, {LuogoNasc, 30}, {NoteGra, 50}}};

// Each column padded or cut to its width and followed by the separator,
// then the outcome; straight from the stored bytes, as a ranking builds
// 100,000 of these lines.
void writeRankingLine(std::string &out, const RecordView &record,
                      const std::array<Column, 5> &columns) {
  for (const Column &c : columns) {
    appendColumn(out, record.storedText(c.field), static_cast<size_t>(c.width));
    out.append("  ");
  }
  // The outcome closes the line unpadded, so lines differ in length only after their first 146
  // bytes.
  out.append(record.storedText(Esito));
}

const std::array<Column, 5> &columnsOf(Order order) {
  return order == Order::ByName ? kByNameColumns : kByScoreColumns;
}

// The fields a line reads.
std::array<Field, 6> fieldsOf(Order order) {
  const std::array<Column, 5> &columns = columnsOf(order);
  return {columns[0].field, columns[1].field, columns[2].field,
          columns[3].field, columns[4].field, Esito};
}

QString rankingLine(const RecordView &record, const std::array<Column, 5> &columns) {
  std::string line;
  // 146 is the fixed part of the line; the extra 30 leaves room for an outcome of up to 30 bytes.
  line.reserve(146 + 30);
  writeRankingLine(line, record, columns);
  return text::decode(line);
}

} // namespace

QString alphabeticalLine(const RecordView &record) { return rankingLine(record, kByNameColumns); }

QString scoreLine(const RecordView &record) { return rankingLine(record, kByScoreColumns); }

QString lineFor(Order order, const RecordView &record) {
  return rankingLine(record, columnsOf(order));
}

void addLine(LineBatch &batch, Order order, const RecordView &record) {
  writeRankingLine(batch.building(), record, columnsOf(order));
  batch.endLine();
}

// Lines start with their first column, so an ascending sort orders by name. For the score order,
// the ascending sort is reversed, which puts the last score text first.
void orderLines(QStringList &lines, Order order) {
  sortLines(lines);
  if (order == Order::ByScore)
    std::reverse(lines.begin(), lines.end());
}

LoadedBatch loadRankingBatch(const QString &archivePath, Order order) {
  LoadedBatch loaded;
  // A failure while opening or reading keeps whatever lines readLines had added before it and
  // records the message. The sort below still runs, so a partial ranking comes back in order.
  try {
    const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
    readLines(archive, loaded.lines,
              [order](LineBatch &lines, RecordView record) { addLine(lines, order, record); },
              fieldsOf(order), 146 + 12);
  } catch (const std::exception &e) {
    loaded.error = QString::fromLocal8Bit(e.what());
  }
  // The same ordering as orderLines, applied to the batch.
  loaded.lines.sort();
  if (order == Order::ByScore)
    loaded.lines.reverse();
  return loaded;
}

Loaded loadRanking(const QString &archivePath, Order order) {
  const LoadedBatch batch = loadRankingBatch(archivePath, order);
  // The batch becomes the QStringList the windows use, and the error is passed along unchanged.
  return {batch.lines.toStrings(), batch.error};
}

} // namespace ranking
