#include "storage/CandidateRecord.h"

#include "common/Text.h"

#include <cstring>

int fieldByName(const QString &name) {
  for (int i = 0; i < kFieldCount; ++i)
    if (name == QLatin1String(kFields[i].name))
      return i;
  return -1;
}

QString RecordView::field(Field f) const { return text::decode(storedText(f)); }

CandidateRecord::CandidateRecord(const char *bytes) {
  std::memcpy(bytes_.data(), bytes, kRecordSize);
}

void CandidateRecord::setField(Field f, const QString &value) {
  const FieldSpec &layout = kFields[f];
  const QByteArray encoded = text::encode(text::trim(value).left(layout.capacity));
  char *at = bytes_.data() + layout.offset;
  std::memset(at, 0, static_cast<size_t>(layout.capacity) + 1);
  at[0] = static_cast<char>(encoded.size());
  std::memcpy(at + 1, encoded.constData(), static_cast<size_t>(encoded.size()));
}

CandidateRecord recordFromCard(const FieldMap &card) {
  CandidateRecord record;
  for (int i = 0; i < kFieldCount; ++i)
    record.setField(static_cast<Field>(i), card[i]);
  return record;
}

FieldMap cardFromRecord(const RecordView &record) {
  FieldMap card;
  for (int i = 0; i < kFieldCount; ++i)
    card[i] = record.field(static_cast<Field>(i));
  return card;
}
