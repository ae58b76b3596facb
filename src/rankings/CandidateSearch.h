#pragma once

#include "common/LineBatch.h"
#include "storage/CandidateList.h"
#include "storage/CandidateRecord.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The candidate search: up to nine criteria, each a text looked for in one
// field of every record.
namespace search {

inline constexpr int kCriteriaCount = 9;

// The field each criterion is looked for in, in the order of the criteria.
inline constexpr std::array<Field, kCriteriaCount> kCriteriaFields = {
    Candidato, Citta, CodFisc, NumDoc, Cittadinanza, Studio, Preferenze, Annotazioni, Esito};

// The criteria exactly as typed: never trimmed.
using Criteria = std::array<QString, kCriteriaCount>;

// N: the criteria whose trimmed text is not empty.
int criteriaInUse(const Criteria &criteria);

// M: the criteria that occur in their field. A criterion occurs when the
// field, lower-cased (A-Z only), contains the criterion, lower-cased the
// same way, as typed; an empty criterion never occurs. A criterion of blanks
// alone is not in use but still occurs where the field holds those blanks.
int criteriaMatched(const Criteria &criteria, const RecordView &record);

struct Result {
  int inUse = 0;                // N
  QStringList lines;            // the listed records' result lines, sorted
  std::vector<int> cards;       // the card number of each line
  std::optional<QString> error; // set when the archive could not be read to the end
};

struct BatchResult {
  int inUse = 0;                // N
  LineBatch lines;              // the listed records' result lines, sorted
  std::optional<QString> error; // set when the archive could not be read to the end
};

// Lists every record with M >= N. The archive is created empty when
// missing. When reading fails the lines found so far are kept, sorted.
BatchResult searchArchiveBatch(const QString &archivePath, const Criteria &criteria);
// The same, as texts.
Result searchArchive(const QString &archivePath, const Criteria &criteria);

// The record whose result line equals line (both trimmed, exact text); the
// last one in file order when several do. Raises ArchiveError.
std::optional<FoundCard> findRecordOfResultLine(const QString &archivePath, const QString &line);

// The card a result line was listed for: card cardNumber while its line is
// still that line, so that of two candidates whose lines read the same the
// one clicked opens; when the archive has changed since, the record
// findRecordOfResultLine finds. Raises ArchiveError.
std::optional<FoundCard> findResultCard(const QString &archivePath, int cardNumber,
                                        const QString &line);

} // namespace search
