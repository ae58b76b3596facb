/*
 * Converts between card texts and the fixed record layout. storeField writes one field as a length
 * byte, at most capacity Windows-1252 bytes, then zeros. writeCard applies it to all 68 fields,
 * which a compile-time check proves cover every byte. Reading goes through RecordView::field, and
 * cardFromRecord collects its results.
 */
#include "storage/CandidateRecord.h"

#include "common/Text.h"

#include <cstring>

// Linear, case-sensitive search; an unknown name gives -1.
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

namespace {

// The fields lie back to back and fill the record: writing every field
// writes every byte.
constexpr bool fieldsFillTheRecord() {
  int next = 0;
  for (const FieldSpec &f : kFields) {
    if (f.offset != next)
      return false;
    // Each field takes capacity + 1 bytes: Candidato at 0 with capacity 50 forces the next to
    // start at 51, and CartellaDesc ends at 5768 + 251 = 6019.
    next = f.offset + f.capacity + 1;
  }
  return next == kRecordSize;
}
static_assert(fieldsFillTheRecord());

void storeField(char *record, Field f, const QString &value) {
  const FieldSpec &layout = kFields[f];
  // Trimmed, cut, and encoded straight into the record.
  const QStringView kept = text::trimmedView(value);
  // A 60-character name in Candidato keeps 50 characters and stores length byte 50; every capacity
  // is at most 250, so it fits one byte.
  const qsizetype length = std::min<qsizetype>(kept.size(), layout.capacity);
  char *at = record + layout.offset;
  at[0] = static_cast<char>(length);
  for (qsizetype i = 0; i < length; ++i)
    at[1 + i] = text::toCp1252(kept[i]);
  // Zeroing the tail makes two records holding the same texts compare equal under operator==.
  std::memset(at + 1 + length, 0, static_cast<size_t>(layout.capacity - length));
}

} // namespace

void CandidateRecord::setField(Field f, const QString &value) { storeField(bytes_.data(), f, value); }

void writeCard(const FieldMap &card, char *bytes) {
  for (int i = 0; i < kFieldCount; ++i)
    storeField(bytes, static_cast<Field>(i), card[i]);
}

CandidateRecord recordFromCard(const FieldMap &card) {
  CandidateRecord record;
  writeCard(card, record.data());
  return record;
}

FieldMap cardFromRecord(const RecordView &record) {
  FieldMap card;
  for (int i = 0; i < kFieldCount; ++i)
    card[i] = record.field(static_cast<Field>(i));
  return card;
}
