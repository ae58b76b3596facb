// The lists of a large archive are read in blocks, built from the stored
// bytes and sorted with a shortcut; here they must equal the lists built the
// plain way: each record read on its own, each field read as text, sorted by
// the collator alone.
#include "TempFolder.h"
#include "common/Collation.h"
#include "rankings/RankingLines.h"
#include "storage/ArchiveFile.h"
#include "storage/CandidateList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace ranking;

namespace {

// Records that stress the line building: names alike in their first 28
// characters, accents and apostrophes, blanks and control characters around
// the stored text, bytes above 0x7F, and length bytes above the capacity.
QByteArray awkwardArchive(int count) {
  const QStringList surnames = {"ROSSI",
                                "Rossi",
                                "D'ANGELO",
                                "d'Angelo",
                                "NICOLÒ",
                                "DELL'ACQUA",
                                "GIANNANTONIO DELLA VALLE DI SOPRA",
                                "Àlvaro",
                                "CITTÀ"};
  const QStringList names = {"MARIO", "ANNA MARIA", "Zoë", "LUCA-PIETRO", ""};
  const QStringList places = {"Roma", "Forlì", "  Città di Castello ", "L'Aquila", "Sant'Agata"};
  QByteArray bytes;
  uint32_t seed = 7;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < count; ++i) {
    CandidateRecord r;
    r.setField(Candidato, surnames[next() % surnames.size()] + ' ' + names[next() % names.size()]);
    r.setField(DataNasc, QStringLiteral("%1/05/19%2").arg(next() % 28 + 1).arg(next() % 60 + 40));
    r.setField(LuogoNasc, places[next() % places.size()]);
    r.setField(NoteGra, next() % 3 ? QString() : QStringLiteral("Precedenza per età"));
    const int points = static_cast<int>(next() % 2000);
    r.setField(Totale, QStringLiteral("%1,%2").arg(points / 10).arg(points % 10));
    r.setField(Punteggio,
               QStringLiteral("%1,%2").arg(points / 10, 6, 10, QChar(u'0')).arg(points % 10));
    r.setField(Esito, next() % 2 ? QStringLiteral("Idoneo") : QStringLiteral("Vincitore"));
    QByteArray record(r.data(), kRecordSize);
    switch (i % 7) {
    case 1: // stored blanks, tab and NUL around the name
      record[kFields[Candidato].offset] = 12;
      std::memcpy(record.data() + kFields[Candidato].offset + 1, " \t\0ROSSI  \x01 ", 12);
      break;
    case 2: // a length byte beyond the capacity, and bytes above 0x7F
      record[kFields[LuogoNasc].offset] = static_cast<char>(255);
      record[kFields[LuogoNasc].offset + 3] = static_cast<char>(0x80);
      record[kFields[LuogoNasc].offset + 4] = static_cast<char>(0xE0);
      break;
    case 3: // an outcome longer than the common grid
      record[kFields[Esito].offset] = static_cast<char>(kFields[Esito].capacity);
      break;
    default:
      break;
    }
    bytes += record;
  }
  return bytes;
}

QStringList plainSorted(QStringList lines) {
  const QCollator collator = listCollator();
  std::stable_sort(lines.begin(), lines.end(), [&](const QString &a, const QString &b) {
    const int c = collator.compare(a, b);
    return c != 0 ? c < 0 : QString::compare(a, b) < 0;
  });
  return lines;
}

QString column(const RecordView &r, Field f, int width) {
  return columnText(r.field(f), width) + QStringLiteral("  ");
}

} // namespace

TEST(ListsFromBlocks, EqualTheListsBuiltRecordByRecord) {
  TempFolder folder;
  const int count = 1300; // more than two blocks of records, the last one partial
  folder.write("Grande.gra", awkwardArchive(count));
  const QString path = folder.file("Grande.gra");

  QStringList entries, byName, byScore;
  const ArchiveFile archive = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
  ASSERT_EQ(archive.count(), count);
  for (int i = 0; i < count; ++i) {
    const CandidateRecord record = archive.readAt(i);
    const RecordView r = record.view();
    entries << (r.field(Candidato) + QString(28, u' ')).left(28) + QStringLiteral("  Punti: ") +
                   r.field(Totale);
    byName << column(r, Candidato, 30) + column(r, DataNasc, 14) + column(r, LuogoNasc, 30) +
                  column(r, NoteGra, 50) + column(r, Totale, 12) + r.field(Esito);
    byScore << column(r, Punteggio, 12) + column(r, Candidato, 30) + column(r, DataNasc, 14) +
                   column(r, LuogoNasc, 30) + column(r, NoteGra, 50) + r.field(Esito);
  }
  QStringList descending = plainSorted(byScore);
  std::reverse(descending.begin(), descending.end());

  EXPECT_EQ(buildCandidateList(path), plainSorted(entries));
  EXPECT_EQ(loadRanking(path, Order::ByName).lines, plainSorted(byName));
  EXPECT_EQ(loadRanking(path, Order::ByScore).lines, descending);
}
