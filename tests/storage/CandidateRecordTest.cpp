/*
 * Checks the fixed-width layout of a candidate card and the rules for writing, reading and
 * converting its fields. The layout test compares kFields with a table written out by hand. It
 * also proves the fields sit end to end, each taking one length byte plus its capacity, for 6019
 * bytes in all. The other tests write through setField and inspect the raw bytes through data(),
 * read bytes built by handRecord, and send a FieldMap through recordFromCard and back through
 * cardFromRecord.
 */
#include "storage/CandidateRecord.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

namespace {
// One row of the table: the field name, the offset of its length byte (the characters follow it),
// and the most characters it holds.
struct Expected {
  const char *name;
  int offset;
  int capacity;
};
// The record table, written out independently of the code.
const Expected kTable[] = {
    {"Candidato", 0, 50},       {"CodFisc", 51, 16},        {"LuogoNasc", 68, 50},
    {"DataNasc", 119, 30},      {"Sesso", 150, 1},          {"Indirizzo", 152, 250},
    {"Cap", 403, 12},           {"Citta", 416, 50},         {"Prov", 467, 2},
    {"TelCasa", 470, 30},       {"Cellulare", 501, 30},     {"Email", 532, 50},
    {"TipoDoc", 583, 50},       {"NumDoc", 634, 50},        {"EnteDoc", 685, 120},
    {"RilDoc", 806, 30},        {"ScaDoc", 837, 30},        {"Cittadinanza", 868, 50},
    {"Civile", 919, 50},        {"Familiari", 970, 250},    {"Studio", 1221, 120},
    {"Condanne", 1342, 120},    {"Preferenze", 1463, 50},   {"NoteGra", 1514, 50},
    {"Annotazioni", 1565, 250}, {"Esito", 1816, 30},        {"Titolo01", 1847, 180},
    {"Titolo02", 2028, 180},    {"Titolo03", 2209, 180},    {"Titolo04", 2390, 180},
    {"Titolo05", 2571, 180},    {"Titolo06", 2752, 180},    {"Titolo07", 2933, 180},
    {"Titolo08", 3114, 180},    {"Titolo09", 3295, 180},    {"Titolo10", 3476, 180},
    {"Titolo11", 3657, 180},    {"Titolo12", 3838, 180},    {"Titolo13", 4019, 180},
    {"Titolo14", 4200, 180},    {"Titolo15", 4381, 180},    {"Titolo16", 4562, 180},
    {"Titolo17", 4743, 180},    {"Titolo18", 4924, 180},    {"Titolo19", 5105, 180},
    {"Punti01", 5286, 10},      {"Punti02", 5297, 10},      {"Punti03", 5308, 10},
    {"Punti04", 5319, 10},      {"Punti05", 5330, 10},      {"Punti06", 5341, 10},
    {"Punti07", 5352, 10},      {"Punti08", 5363, 10},      {"Punti09", 5374, 10},
    {"Punti10", 5385, 10},      {"Punti11", 5396, 10},      {"Punti12", 5407, 10},
    {"Punti13", 5418, 10},      {"Punti14", 5429, 10},      {"Punti15", 5440, 10},
    {"Punti16", 5451, 10},      {"Punti17", 5462, 10},      {"Punti18", 5473, 10},
    {"Punti19", 5484, 10},      {"Totale", 5495, 10},       {"Punteggio", 5506, 10},
    {"Cartella", 5517, 250},    {"CartellaDesc", 5768, 250}};
} // namespace

TEST(CandidateRecord, LayoutMatchesTheRecordTable) {
  // The row counts must match before the loop indexes both arrays with the same i.
  ASSERT_EQ(std::size(kTable), size_t(kFieldCount));
  int end = 0;
  for (int i = 0; i < kFieldCount; ++i) {
    SCOPED_TRACE(kTable[i].name);
    EXPECT_STREQ(kFields[i].name, kTable[i].name);
    EXPECT_EQ(kFields[i].offset, kTable[i].offset);
    EXPECT_EQ(kFields[i].capacity, kTable[i].capacity);
    // Each field starts on the byte after the previous one ends: Candidato ends at 0 + 50 + 1 =
    // 51, where CodFisc begins.
    EXPECT_EQ(kFields[i].offset, end); // no gaps
    end = kFields[i].offset + kFields[i].capacity + 1;
    // fieldByName must map every name back to the index it has in kFields.
    EXPECT_EQ(fieldByName(QLatin1String(kTable[i].name)), i);
  }
  // The last field, CartellaDesc, ends at 5768 + 250 + 1 = 6019, the whole record.
  EXPECT_EQ(end, 6019);
  EXPECT_EQ(kRecordSize, 6019);
}

TEST(CandidateRecord, WritingTrimsCutsAndZeroesTheTail) {
  CandidateRecord r;
  r.setField(Candidato, QStringLiteral("  ROSSI MARIO \t"));
  // Leading and trailing blanks, the tab included, are trimmed, so "ROSSI MARIO" leaves 11
  // characters in the length byte.
  EXPECT_EQ(r.data()[0], 11);
  EXPECT_EQ(QByteArray(r.data() + 1, 11), QByteArray("ROSSI MARIO"));
  // The byte after the text is zero, not a leftover.
  EXPECT_EQ(r.data()[12], 0);

  // Sixty characters are cut to Candidato's capacity of 50.
  r.setField(Candidato, QString(60, u'A'));
  EXPECT_EQ(static_cast<unsigned char>(r.data()[0]), 50);
  EXPECT_EQ(r.field(Candidato), QString(50, u'A'));
  // The cut never spills into the next field's length byte at offset 51.
  EXPECT_EQ(r.data()[51], 0); // CodFisc untouched

  r.setField(Sesso, QStringLiteral("F"));
  EXPECT_EQ(QByteArray(r.data() + 150, 2), QByteArray("\x01"
                                                      "F"));

  // Each character is stored as one Windows-1252 byte: 7 characters give a length byte of 7 and 8
  // bytes in all, and reading turns the bytes back into the same text.
  r.setField(Citta, QStringLiteral("Forlì €"));
  EXPECT_EQ(QByteArray(r.data() + 416, 8), QByteArray("\x07"
                                                      "Forl\xEC \x80"));
  EXPECT_EQ(r.field(Citta), QStringLiteral("Forlì €"));
}

TEST(CandidateRecord, ReadingIgnoresFillerAndClampsDamagedLengths) {
  QByteArray bytes = handRecord({{0, "ROSSI MARIO"}, {416, " Roma "}, {5495, "12,5"}});
  CandidateRecord r(bytes.constData());
  EXPECT_EQ(r.field(Candidato), "ROSSI MARIO");
  // Reading trims too: " Roma " comes back as "Roma".
  EXPECT_EQ(r.field(Citta), "Roma");
  EXPECT_EQ(r.field(Totale), "12,5");
  // A field that was never written reads as empty.
  EXPECT_EQ(r.field(CodFisc), "");

  // A length byte larger than the field's capacity is clamped to that capacity, so Sesso yields
  // its one character.
  bytes[150] = char(200); // Sesso claims 200 characters in a one-character field
  bytes[151] = 'M';
  // 255 is clamped to Totale's 10 characters.
  bytes[5495] = char(255);
  CandidateRecord damaged(bytes.constData());
  EXPECT_EQ(damaged.field(Sesso), "M");
  EXPECT_EQ(damaged.field(Totale).size(), 10);
  // Indirizzo starts at 152, inside the 200 bytes Sesso claims, yet it reads from its own length
  // byte.
  EXPECT_EQ(damaged.field(Indirizzo), ""); // the next field is read as it is
}

TEST(CandidateRecord, CardRoundTripsThroughRecord) {
  FieldMap card;
  card[Candidato] = QStringLiteral("BIANCHI LUCIA");
  // The round trip trims blanks, cuts to capacity (300 'd' become 250), and returns fields missing
  // from the card as empty.
  card[Email] = QStringLiteral(" lucia@example.it ");
  card[Punti01] = QStringLiteral("0");
  card[CartellaDesc] = QString(300, u'd');
  const FieldMap back = cardFromRecord(recordFromCard(card).view());
  EXPECT_EQ(back[Candidato], "BIANCHI LUCIA");
  EXPECT_EQ(back[Email], "lucia@example.it");
  EXPECT_EQ(back[Punti01], "0");
  EXPECT_EQ(back[CartellaDesc], QString(250, u'd'));
  EXPECT_EQ(back[Titolo19], "");
}
