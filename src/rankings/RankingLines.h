#pragma once

#include "common/LineBatch.h"
#include "storage/CandidateRecord.h"

#include <QString>
#include <QStringList>
#include <optional>

// The lines of the rankings: one fixed-width line per candidate, columns
// joined by two blanks, the outcome last and unpadded.
namespace ranking {

enum class Order { ByName, ByScore };

// A (trimmed) field value padded with blanks to width and cut to width.
QString columnText(const QString &value, int width);

// Name 30, date of birth 14, place of birth 30, note 50, total 12, outcome.
// Also the line of the candidate search's result list.
QString alphabeticalLine(const RecordView &record);
// Score text 12, name 30, date of birth 14, place of birth 30, note 50,
// outcome.
QString scoreLine(const RecordView &record);
QString lineFor(Order order, const RecordView &record);
// The same line, as stored bytes, added to a batch of lines.
void addLine(LineBatch &batch, Order order, const RecordView &record);

// Sorts lines as the ranking shows them: by name ascending, or by score
// descending (the sorted lines reversed, so equal scores follow each other
// in descending order of the rest of the line).
void orderLines(QStringList &lines, Order order);

struct Loaded {
  QStringList lines;            // in the order shown
  std::optional<QString> error; // set when the archive could not be read to the end
};

struct LoadedBatch {
  LineBatch lines;              // in the order shown
  std::optional<QString> error; // set when the archive could not be read to the end
};

// Reads the archive (created empty when missing) and builds its ranking.
// When reading fails the lines read so far are kept, ordered, and the error
// is returned with them.
LoadedBatch loadRankingBatch(const QString &archivePath, Order order);
// The same, as texts.
Loaded loadRanking(const QString &archivePath, Order order);

} // namespace ranking
