/*
 * Tests the candidate search over an archive of fixed-size records. `criteriaInUse` counts the
 * criteria that are not blank once trimmed, and `criteriaMatched` counts those whose text occurs
 * in a record's field. A record is listed when the matched count reaches the in-use count.
 * `searchArchive` returns the sorted result lines together with each line's card number.
 * `findRecordOfResultLine` and `findResultCard` then lead from a shown line back to its record.
 */
#include "rankings/CandidateSearch.h"
#include "RankingFixtures.h"
#include "TempFolder.h"
#include "rankings/RankingLines.h"

#include <gtest/gtest.h>

using namespace search;

namespace {

// Builds a criteria map from column index and typed text; if an index is repeated, the later text
// overwrites the earlier one.
Criteria criteria(std::initializer_list<std::pair<int, QString>> typed) {
  Criteria c;
  for (const auto &[index, text] : typed)
    c[index] = text;
  return c;
}

// Column indexes of the criteria map used by these cases, with the same meaning as the search
// window's fields.
constexpr int kName = 0, kCity = 1, kCodFisc = 2, kOutcome = 8;

} // namespace

// A blanks-only or tab-only criterion is not in use, while " x " is, so name and outcome give 2
// and the blank city adds nothing.
TEST(SearchCriteria, InUseCountsTrimmedNonEmptyCriteria) {
  EXPECT_EQ(criteriaInUse(Criteria{}), 0);
  EXPECT_EQ(criteriaInUse(criteria({{kName, "ross"}, {kCity, "   "}, {kOutcome, " x "}})), 2);
  EXPECT_EQ(criteriaInUse(criteria({{kName, "\t"}})), 0);
}

struct MatchCase {
  const char *what;
  Criteria typed;
  QString name;
  QString city;
  bool listed;
};

class SearchMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SearchMatching, ListsRecordsWhereEnoughCriteriaOccur) {
  const MatchCase &c = GetParam();
  CandidateRecord r;
  r.setField(Candidato, c.name);
  r.setField(Citta, c.city);
  r.setField(CodFisc, "RSSMRA80A01H501U");
  // Mirrors the listing rule: with no criteria 0 >= 0, so every record is listed. A blanks-only
  // criterion is not counted in use, but it still counts as matched when its blanks occur. With "
  // " and "roma", in use is 1; "DE  LUCA" matches the blanks, so 1 >= 1 even though the city is
  // MILANO.
  const bool listed = criteriaMatched(c.typed, r.view()) >= criteriaInUse(c.typed);
  EXPECT_EQ(listed, c.listed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchMatching,
    ::testing::Values(
        MatchCase{"no criteria: every record", {}, "ROSSI MARIO", "ROMA", true},
        MatchCase{"all criteria occur", criteria({{kName, "ross"}, {kCity, "roma"}}), "ROSSI MARIO",
                  "ROMA", true},
        MatchCase{"one criterion missing", criteria({{kName, "ross"}, {kCity, "roma"}}), "ROSSI",
                  "MILANO", false},
        MatchCase{"case of A-Z ignored", criteria({{kCodFisc, "rssMRA"}}), "X", "Y", true},
        MatchCase{"trailing blank must occur", criteria({{kName, "rossi "}}), "ROSSI MARIO", "",
                  true},
        MatchCase{"trailing blank absent", criteria({{kName, "rossi "}}), "MARIO ROSSI", "", false},
        MatchCase{"leading blank must occur", criteria({{kName, " mario"}}), "MARIO ROSSI", "",
                  false},
        MatchCase{"accented letters compared exactly", criteria({{kName, "é"}}), "NICOLÉ", "",
                  false},
        MatchCase{"accented letters that match", criteria({{kName, "É"}}), "NICOLÉ", "", true},
        MatchCase{"a blanks-only criterion occurring makes up for a real one",
                  criteria({{kName, "  "}, {kCity, "roma"}}), "DE  LUCA", "MILANO", true},
        MatchCase{"a blanks-only criterion not occurring does not",
                  criteria({{kName, "  "}, {kCity, "roma"}}), "DE LUCA", "MILANO", false},
        MatchCase{"letters of the code page beyond ASCII", criteria({{kName, "€ 5"}}), "X € 5",
                  "", true},
        MatchCase{"a letter no archive can hold occurs nowhere, not even as the ? stored",
                  criteria({{kName, "Łu"}}), "ŁUKASZ", "", false}));

TEST(SearchArchive, ListsSortedResultLinesAndFindsTheLastEqualRecord) {
  TempFolder folder;
  folder.write("C.gra",
               recordBytes({{Candidato, "VERDI ANNA"}, {Citta, "ROMA"}, {Email, "1"}}) +
                   recordBytes({{Candidato, "Bianchi Rosa"}, {Citta, "Roma"}}) +
                   recordBytes({{Candidato, "NERI"}, {Citta, "MILANO"}}) +
                   recordBytes({{Candidato, "VERDI ANNA"}, {Citta, "ROMA"}, {Email, "4"}}));

  // "roma" meets both ROMA and Roma, so three of the four records qualify and only NERI in MILANO
  // drops out.
  const Result result = searchArchive(folder.file("C.gra"), criteria({{kCity, "roma"}}));
  EXPECT_EQ(result.inUse, 1);
  EXPECT_FALSE(result.error);
  // The lines come out sorted, so Bianchi Rosa leads; both VERDI ANNA records give identical lines
  // because Email is not part of a line.
  ASSERT_EQ(result.lines.size(), 3);
  EXPECT_TRUE(result.lines[0].startsWith("Bianchi Rosa"));
  EXPECT_EQ(result.lines[1], result.lines[2]);

  // Two records give the same line: the later one in the file is loaded.
  const auto found = findRecordOfResultLine(folder.file("C.gra"), "  " + result.lines[1] + " ");
  // The line is passed with extra blanks on both sides and must still be found.
  ASSERT_TRUE(found);
  EXPECT_EQ(found->cardNumber, 4);
  EXPECT_EQ(found->card[Email], "4");

  EXPECT_FALSE(findRecordOfResultLine(folder.file("C.gra"), "NESSUNO"));

  // Each line keeps its card, so each of the two equal lines opens its own;
  // when the card no longer gives its line, the line is looked for.
  EXPECT_EQ(result.cards, (std::vector<int>{2, 1, 4}));
  // Card numbers count records from 1 in file order. Card 1 still gives that line, so it opens its
  // own record rather than the later equal one.
  EXPECT_EQ(findResultCard(folder.file("C.gra"), 1, result.lines[1])->card[Email], "1");
  EXPECT_EQ(findResultCard(folder.file("C.gra"), 4, result.lines[2])->card[Email], "4");
  // Card 3 is NERI, whose line differs, so the line is searched for instead, and the last equal
  // record, card 4, is returned.
  EXPECT_EQ(findResultCard(folder.file("C.gra"), 3, result.lines[1])->cardNumber, 4);
  // Card 9 is beyond the four records, so the line search finds Bianchi at card 2.
  EXPECT_EQ(findResultCard(folder.file("C.gra"), 9, result.lines[0])->cardNumber, 2);
  // Empty criteria list every record in the archive.
  EXPECT_EQ(searchArchive(folder.file("C.gra"), {}).lines.size(), 4);
}
