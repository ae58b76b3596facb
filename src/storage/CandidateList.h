#pragma once

#include "storage/CandidateRecord.h"

#include <QStringList>
#include <optional>

// The line of the card window's list of candidates for one record: the name
// padded or cut to 28 characters, "  Punti: " and the total.
QString listEntry(const RecordView &record);

// Every record's list entry, sorted as the list shows them. The archive is
// created empty when missing. Raises ArchiveError when it cannot be read.
QStringList buildCandidateList(const QString &archivePath);

struct FoundCard {
  int cardNumber;
  FieldMap card;
};

// The record whose list entry equals line (both trimmed, exact text). When
// several records give the same line the last one in file order wins.
std::optional<FoundCard> findRecordOfLine(const QString &archivePath, const QString &line);
