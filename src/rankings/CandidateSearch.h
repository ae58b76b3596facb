#pragma once

#include "common/LineBatch.h"
#include "storage/CandidateList.h"
#include "storage/CandidateRecord.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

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

} // namespace search
