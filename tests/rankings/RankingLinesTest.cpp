/*
 * Tests how ranking lines are built, sorted and loaded. `columnText` pads or cuts a field to a
 * column width. `alphabeticalLine` and `scoreLine` lay fields on one fixed grid, differing only in
 * the first column. `lineFor` picks the builder for an order and `orderLines` sorts the whole
 * lines. `loadRanking` reads an archive into lines, creating the file when it is missing and
 * reporting an optional error.
 */
#include "rankings/RankingLines.h"
#include "RankingFixtures.h"
#include "TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace ranking;

namespace {

// Only name, score and total are set; the total defaults to empty, so ordering cases depend on
// name and score alone.
CandidateRecord candidate(const QString &name, const QString &score, const QString &total = {}) {
  CandidateRecord r;
  r.setField(Candidato, name);
  r.setField(Punteggio, score);
  r.setField(Totale, total);
  return r;
}

// The names of the lines, in order; the name starts at column 0 or 14.
QStringList names(const QStringList &lines, Order order) {
  QStringList out;
  for (const QString &line : lines)
    out << line.mid(order == Order::ByName ? 0 : 14, 30).trimmed();
  return out;
}

} // namespace

// Short text is padded with blanks and long text is cut, so the result always has exactly the
// width.
TEST(ColumnText, PadsAndCutsToTheWidth) {
  EXPECT_EQ(columnText("ROSSI", 8), "ROSSI   ");
  EXPECT_EQ(columnText("ROSSI", 5), "ROSSI");
  EXPECT_EQ(columnText("ROSSI MARIO", 5), "ROSSI");
  EXPECT_EQ(columnText("", 3), "   ");
}

TEST(RankingLine, ColumnsOnTheCommonGrid) {
  CandidateRecord r;
  // Blanks around the stored name are trimmed before it is cut to 30 characters, so the column
  // starts with "Rossi".
  r.setField(Candidato, "  Rossi Mario Giuseppe Alessandro Filiberto  "); // 41 characters
  r.setField(DataNasc, "01/02/1980 circa ore 10");
  r.setField(LuogoNasc, "Roma");
  r.setField(NoteGra, "Titolo preferenziale");
  r.setField(Totale, "12,5");
  r.setField(Punteggio, "000012,500");
  r.setField(Esito, "  Vincitore  ");

  const QString abc = alphabeticalLine(r.view());
  // The grid is name 30+2, date 14+2, place 30+2, note 50+2 and total 12+2, which sums to 146. The
  // trimmed outcome "Vincitore" adds its 9 characters unpadded.
  EXPECT_EQ(abc.size(), 146 + 9);
  EXPECT_EQ(abc.left(32), "Rossi Mario Giuseppe Alessandr  ");
  EXPECT_EQ(abc.mid(32, 16), "01/02/1980 cir  ");
  EXPECT_EQ(abc.mid(48, 32), columnText("Roma", 30) + "  ");
  EXPECT_EQ(abc.mid(80, 52), columnText("Titolo preferenziale", 50) + "  ");
  EXPECT_EQ(abc.mid(132, 14), "12,5          ");
  EXPECT_EQ(abc.mid(146), "Vincitore");

  // Here the score takes the 14-character first column in place of the name; the remaining widths
  // still bring the outcome to column 146.
  const QString win = scoreLine(r.view());
  EXPECT_EQ(win.left(14), "000012,500    ");
  EXPECT_EQ(win.mid(14, 30), "Rossi Mario Giuseppe Alessandr");
  EXPECT_EQ(win.mid(46, 16), "01/02/1980 cir  ");
  EXPECT_EQ(win.mid(146), "Vincitore");

  // An empty outcome leaves the line ending in the separator.
  EXPECT_EQ(alphabeticalLine(CandidateRecord().view()).size(), 146);
}

// One sorting scenario: the records in file order and the names expected after sorting.
struct OrderCase {
  const char *what;
  Order order;
  std::vector<std::pair<QString, QString>> records; // name, score text, in file order
  QStringList expectedNames;
};

class RankingOrder : public ::testing::TestWithParam<OrderCase> {};

// Whole lines are sorted, not names, so in score order the score column decides first and the name
// only breaks ties.
TEST_P(RankingOrder, SortsTheWholeLine) {
  const OrderCase &c = GetParam();
  QStringList lines;
  for (const auto &[name, score] : c.records)
    lines << lineFor(c.order, candidate(name, score).view());
  orderLines(lines, c.order);
  EXPECT_EQ(names(lines, c.order), c.expectedNames) << c.what;
}

// By score the order is descending over the whole line. Equal scores therefore put names from Z to
// A, and an empty score sorts below "000000,000". Names longer than 30 characters are cut first,
// so both long names read the same afterwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankingOrder,
    ::testing::Values(
        OrderCase{"higher score first whatever the names and file order",
                  Order::ByScore,
                  {{"ALFA", "000009,000"}, {"ZETA", "000012,500"}, {"BETA", "000100,000"}},
                  {"BETA", "ZETA", "ALFA"}},
        OrderCase{"equal scores: names from Z to A",
                  Order::ByScore,
                  {{"BIANCHI", "000010,000"}, {"VERDI", "000010,000"}},
                  {"VERDI", "BIANCHI"}},
        OrderCase{"never calculated (empty score) comes last",
                  Order::ByScore,
                  {{"NUOVO", ""}, {"ZERO", "000000,000"}, {"UNO", "000001,000"}},
                  {"UNO", "ZERO", "NUOVO"}},
        // Lines equal but for case are adjacent; between them the exact
        // text decides, so the order is the same at every showing.
        OrderCase{"alphabetical, case ignored, same names adjacent",
                  Order::ByName,
                  {{"VERDI", "000010,000"},
                   {"rossi mario", ""},
                   {"BIANCHI", "000010,000"},
                   {"ROSSI MARIO", ""},
                   {"Rossetti", ""}},
                  {"BIANCHI", "Rossetti", "ROSSI MARIO", "rossi mario", "VERDI"}},
        OrderCase{"name cut to 30 characters before sorting",
                  Order::ByName,
                  {{"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAZ", ""}, {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", ""}},
                  {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}}));

// A missing archive is created empty and is not reported as an error.
TEST(LoadRanking, MissingArchiveIsCreatedEmpty) {
  TempFolder folder;
  const Loaded loaded = loadRanking(folder.file("Nuovo.gra"), Order::ByScore);
  EXPECT_TRUE(loaded.lines.isEmpty());
  EXPECT_FALSE(loaded.error);
  EXPECT_TRUE(QFile::exists(folder.file("Nuovo.gra")));
}

TEST(LoadRanking, ReadsEveryRecordAndShowsTotalOrScore) {
  TempFolder folder;
  // The trailing 100 bytes are shorter than a record and are ignored, leaving two records.
  folder.write(
      "C.gra",
      recordBytes({{Candidato, "VERDI"}, {Totale, "9"}, {Punteggio, "000009,000"}}) +
          recordBytes({{Candidato, "BIANCHI"}, {Totale, "12,5"}, {Punteggio, "000012,500"}}) +
          QByteArray(100, 'x')); // a partial record is not read
  const Loaded byName = loadRanking(folder.file("C.gra"), Order::ByName);
  ASSERT_EQ(byName.lines.size(), 2);
  EXPECT_TRUE(byName.lines[0].startsWith("BIANCHI"));
  // In the alphabetical line the total sits in the 12-character column starting at 132.
  EXPECT_EQ(byName.lines[0].mid(132, 12), "12,5        ");
  const Loaded byScore = loadRanking(folder.file("C.gra"), Order::ByScore);
  ASSERT_EQ(byScore.lines.size(), 2);
  EXPECT_TRUE(byScore.lines[0].startsWith("000012,500    BIANCHI"));
}

TEST(LoadRanking, ArchiveThatCannotBeCreatedIsAnError) {
  TempFolder folder;
  // The folder "assente" does not exist, so the archive cannot be created; the error is set and no
  // lines are returned.
  const Loaded loaded = loadRanking(folder.file("assente/C.gra"), Order::ByName);
  EXPECT_TRUE(loaded.lines.isEmpty());
  EXPECT_TRUE(loaded.error.has_value());
}
