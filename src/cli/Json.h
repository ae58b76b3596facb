#pragma once

#include "storage/CandidateRecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace cli {

// A JSON string literal of s.
QString jsonString(const QString &s);
// One record as a JSON object keyed by the field names in record order,
// values trimmed.
QString cardJson(const RecordView &record);

// A card given as a JSON object: every field named in it, the others empty.
// Raises UsageError for an unknown field name or a value that is not text.
FieldMap cardFromJson(const QJsonObject &object);

// Line breaks of a message ("\r\n", "\n\r") as plain "\n" for a terminal.
QString terminalText(const QString &message);

} // namespace cli
