#pragma once

#include "storage/CandidateRecord.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

// The bytes of one record holding the given fields (the others empty).
inline QByteArray recordBytes(std::initializer_list<std::pair<Field, QString>> fields) {
  CandidateRecord record;
  for (const auto &[field, value] : fields)
    record.setField(field, value);
  return QByteArray(record.data(), kRecordSize);
}
