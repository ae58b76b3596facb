#pragma once

#include "common/Text.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// One candidate record: 68 text fields back to back, 6019 bytes, no header.
// Each field of capacity N takes N + 1 bytes: a length byte, then the text in
// Windows-1252. Bytes after the text are of no significance.

inline constexpr int kRecordSize = 6019;
inline constexpr int kFieldCount = 68;

enum Field : int {
  Candidato,
  CodFisc,
  LuogoNasc,
  DataNasc,
  Sesso,
  Indirizzo,
  Cap,
  Citta,
  Prov,
  TelCasa,
  Cellulare,
  Email,
  TipoDoc,
  NumDoc,
  EnteDoc,
  RilDoc,
  ScaDoc,
  Cittadinanza,
  Civile,
  Familiari,
  Studio,
  Condanne,
  Preferenze,
  NoteGra,
  Annotazioni,
  Esito,
  Titolo01,
  Titolo02,
  Titolo03,
  Titolo04,
  Titolo05,
  Titolo06,
  Titolo07,
  Titolo08,
  Titolo09,
  Titolo10,
  Titolo11,
  Titolo12,
  Titolo13,
  Titolo14,
  Titolo15,
  Titolo16,
  Titolo17,
  Titolo18,
  Titolo19,
  Punti01,
  Punti02,
  Punti03,
  Punti04,
  Punti05,
  Punti06,
  Punti07,
  Punti08,
  Punti09,
  Punti10,
  Punti11,
  Punti12,
  Punti13,
  Punti14,
  Punti15,
  Punti16,
  Punti17,
  Punti18,
  Punti19,
  Totale,
  Punteggio,
  Cartella,
  CartellaDesc
};

struct FieldSpec {
  const char *name;
  int offset;
  int capacity;
};

inline constexpr std::array<FieldSpec, kFieldCount> kFields = {{
    {"Candidato", 0, 50},       {"CodFisc", 51, 16},         {"LuogoNasc", 68, 50},
    {"DataNasc", 119, 30},      {"Sesso", 150, 1},           {"Indirizzo", 152, 250},
    {"Cap", 403, 12},           {"Citta", 416, 50},          {"Prov", 467, 2},
    {"TelCasa", 470, 30},       {"Cellulare", 501, 30},      {"Email", 532, 50},
    {"TipoDoc", 583, 50},       {"NumDoc", 634, 50},         {"EnteDoc", 685, 120},
    {"RilDoc", 806, 30},        {"ScaDoc", 837, 30},         {"Cittadinanza", 868, 50},
    {"Civile", 919, 50},        {"Familiari", 970, 250},     {"Studio", 1221, 120},
    {"Condanne", 1342, 120},    {"Preferenze", 1463, 50},    {"NoteGra", 1514, 50},
    {"Annotazioni", 1565, 250}, {"Esito", 1816, 30},         {"Titolo01", 1847, 180},
    {"Titolo02", 2028, 180},    {"Titolo03", 2209, 180},     {"Titolo04", 2390, 180},
    {"Titolo05", 2571, 180},    {"Titolo06", 2752, 180},     {"Titolo07", 2933, 180},
    {"Titolo08", 3114, 180},    {"Titolo09", 3295, 180},     {"Titolo10", 3476, 180},
    {"Titolo11", 3657, 180},    {"Titolo12", 3838, 180},     {"Titolo13", 4019, 180},
    {"Titolo14", 4200, 180},    {"Titolo15", 4381, 180},     {"Titolo16", 4562, 180},
    {"Titolo17", 4743, 180},    {"Titolo18", 4924, 180},     {"Titolo19", 5105, 180},
    {"Punti01", 5286, 10},      {"Punti02", 5297, 10},       {"Punti03", 5308, 10},
    {"Punti04", 5319, 10},      {"Punti05", 5330, 10},       {"Punti06", 5341, 10},
    {"Punti07", 5352, 10},      {"Punti08", 5363, 10},       {"Punti09", 5374, 10},
    {"Punti10", 5385, 10},      {"Punti11", 5396, 10},       {"Punti12", 5407, 10},
    {"Punti13", 5418, 10},      {"Punti14", 5429, 10},       {"Punti15", 5440, 10},
    {"Punti16", 5451, 10},      {"Punti17", 5462, 10},       {"Punti18", 5473, 10},
    {"Punti19", 5484, 10},      {"Totale", 5495, 10},        {"Punteggio", 5506, 10},
    {"Cartella", 5517, 250},    {"CartellaDesc", 5768, 250},
}};

// Score rows are numbered 1 to 19.
inline Field titoloField(int row) { return static_cast<Field>(Titolo01 + row - 1); }
inline Field puntiField(int row) { return static_cast<Field>(Punti01 + row - 1); }

// The field with this name (Candidato ... CartellaDesc), or -1.
int fieldByName(const QString &name);

// Read-only look at the bytes of one record, wherever they are held.
class RecordView {
public:
  explicit RecordView(const char *bytes) : bytes_(bytes) {}
  // The stored text, trimmed. A length byte above the capacity reads as the
  // capacity, so a damaged record never reads into the next field.
  QString field(Field f) const;
  // The stored bytes of the field as they are, not decoded or trimmed.
  std::string_view rawField(Field f) const {
    const FieldSpec &layout = kFields[f];
    const int length = std::min<int>(static_cast<unsigned char>(bytes_[layout.offset]), layout.capacity);
    return std::string_view(bytes_ + layout.offset + 1, static_cast<size_t>(length));
  }
  // The stored bytes trimmed: the bytes field() decodes. Lines built for
  // 100,000 records read these without a text per field.
  std::string_view storedText(Field f) const { return text::trim(rawField(f)); }
  const char *data() const { return bytes_; }

private:
  const char *bytes_;
};

class CandidateRecord {
public:
  CandidateRecord() { bytes_.fill(0); }
  explicit CandidateRecord(const char *bytes);

  QString field(Field f) const { return view().field(f); }
  // Stores text trimmed and cut to the field's capacity; characters that
  // Windows-1252 cannot hold become "?". The unused tail is zeroed.
  void setField(Field f, const QString &text);

  RecordView view() const { return RecordView(bytes_.data()); }
  const char *data() const { return bytes_.data(); }
  char *data() { return bytes_.data(); }

  bool operator==(const CandidateRecord &other) const = default;

private:
  std::array<char, kRecordSize> bytes_;
};

// The card's fields, indexed by Field: the texts of the card window's
// controls (or of a JSON card) on their way into or out of a record.
using FieldMap = std::array<QString, kFieldCount>;

// Record from card: every field of the map stored as setField stores it.
CandidateRecord recordFromCard(const FieldMap &card);
// The same record written at bytes, kRecordSize of them, wherever they are.
void writeCard(const FieldMap &card, char *bytes);
// Card from record: every field as RecordView::field reads it.
FieldMap cardFromRecord(const RecordView &record);
