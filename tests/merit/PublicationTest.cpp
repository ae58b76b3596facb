// What a publication holds: whom, which columns, and the files' forms.
#include "MeritFixtures.h"
#include "merit/Publication.h"
#include "merit/PublicationFiles.h"

#include <gtest/gtest.h>

using merit::PublicationRequest;
using merit::PublishedKind;

namespace {

// Builds a winners request for the given posts, with the score column shown unless told otherwise.
PublicationRequest winners(int posts, bool withScore = true) {
  return {PublishedKind::Winners, posts, withScore};
}

// QStringList::value gives an empty string for a column a row lacks, so a short row shows as ""
// instead of failing.
QStringList column(const merit::PublishedTable &t, int c) {
  QStringList out;
  for (const QStringList &row : t.rows)
    out << row.value(c);
  return out;
}

} // namespace

TEST(Publication, WinnersAreThePostsAndEveryoneSharingTheLastPosition) {
  // Positions 1, 2, 2, 4, 5.
  const merit::MeritRanking ranking =
      rankCards({{"PRIMO", "90"}, {"SECONDO A", "80", "1/1/1990"}, {"SECONDO B", "80", "1/1/1990"},
                 {"QUARTO", "70"}, {"QUINTO", "60"}, {"FUORI", "99", "", "", "Escluso"}});
  // Both 2 and 3 posts give 1, 2, 2, since the whole tie at position 2 is published. FUORI never
  // appears despite 99, because its outcome excludes it.
  const std::pair<int, QStringList> cases[] = {
      {1, {"1"}},
      {2, {"1", "2", "2"}},
      {3, {"1", "2", "2"}},
      {4, {"1", "2", "2", "4"}},
      {9, {"1", "2", "2", "4", "5"}},
  };
  for (const auto &[posts, positions] : cases)
    EXPECT_EQ(column(merit::publishedTable(ranking, winners(posts)), 0), positions) << posts;
  EXPECT_EQ(column(merit::publishedTable(ranking, winners(3)), 1),
            (QStringList{"PRIMO", "SECONDO A", "SECONDO B"}));
}

TEST(Publication, BirthDateOnlyForPublishedWinnersSharingAName) {
  const merit::MeritRanking ranking =
      rankCards({{"ROSSI MARIO", "90", "01/01/1980"}, {" rossi  mario ", "85", "02/02/1985"},
                 {"NICCOLÒ BIANCHI", "80", "03/03/1990"}, {"Niccolò Bianchi", "75", "04/04/1995"},
                 {"VERDI LUCA", "70", "05/05/2000"}, {"VERDI LUCA", "10", "06/06/2001"}});
  const merit::PublishedTable all = merit::publishedTable(ranking, winners(5));
  EXPECT_EQ(all.headings,
            (QStringList{"Posizione", "Cognome e nome", "Punteggio", "Data di nascita"}));
  // The sixth card shares a name with the fifth, but is no winner: the
  // fifth's date stays unpublished.
  EXPECT_EQ(column(all, 3), (QStringList{"01/01/1980", "02/02/1985", "03/03/1990", "04/04/1995", ""}));
  EXPECT_EQ(column(all, 2), (QStringList{"90", "85", "80", "75", "70"}));

  const merit::PublishedTable first = merit::publishedTable(ranking, winners(1, false));
  EXPECT_EQ(first.headings, (QStringList{"Posizione", "Cognome e nome", "Data di nascita"}));
  // With a single winner ROSSI's namesake is not published, so no date is shown, yet the heading
  // keeps the birth-date column.
  EXPECT_EQ(first.rows, (std::vector<QStringList>{{"1", "ROSSI MARIO", ""}}));
}

TEST(Publication, ReservedAreaShowsEveryRankedCardAndOnlyAStarForPreferences) {
  // Only CON holds a preference that counts. "[e0]" counts zero, "[z]" is not in the table and
  // plain text has no bracket, so those cards get no star. FUORI is excluded.
  const merit::MeritRanking ranking = rankCards(
      {{"CON", "50", "", "[b,e2] invalido"}, {"SENZA", "40", "", "invalido"},
       {"ZERO FIGLI", "30", "", "[e0]"}, {"IGNOTA", "20", "", "[z]"},
       {"FUORI", "99", "", "[a]", "NON IDONEO"}});
  const merit::PublishedTable t =
      merit::publishedTable(ranking, {PublishedKind::ReservedArea, 0, true});
  EXPECT_EQ(t.kind, "Graduatoria di merito");
  EXPECT_EQ(t.headings, (QStringList{"Posizione", "Cognome e nome", "Punteggio", "Preferenza"}));
  EXPECT_EQ(t.rows, (std::vector<QStringList>{{"1", "CON", "50", "*"},
                                              {"2", "SENZA", "40", ""},
                                              {"3", "ZERO FIGLI", "30", ""},
                                              {"4", "IGNOTA", "20", ""}}));
}

TEST(PublicationFiles, CsvIsWhatItalianSpreadsheetsOpen) {
  merit::PublishedTable t;
  t.kind = "Vincitori";
  t.headings = {"Posizione", "Cognome e nome", "Punteggio"};
  // The rows mix a semicolon and quotes, a formula and a negative number to exercise each rule of
  // the CSV.
  t.rows = {{"1", "D'ANGELO; detto \"Nino\"", "66,25"}, {"2", "=HYPERLINK(\"x\")", "60"},
            {"3", "Niccolò", "-1"}};
  // The expected bytes begin with the UTF-8 byte-order mark and separate cells with semicolons and
  // rows with CRLF. A cell holding a semicolon or a quote is quoted, with its quotes doubled. A
  // cell starting with = or - gets a leading apostrophe, so a spreadsheet keeps it as text.
  EXPECT_EQ(merit::publicationCsv(t),
            QByteArray("\xEF\xBB\xBF"
                       "Posizione;Cognome e nome;Punteggio\r\n"
                       "1;\"D'ANGELO; detto \"\"Nino\"\"\";66,25\r\n"
                       "2;\"'=HYPERLINK(\"\"x\"\")\";60\r\n"
                       "3;Niccol\xC3\xB2;'-1\r\n"));
}

TEST(PublicationFiles, PdfListHasColumnsTitleKindDateAndNumberedUprightPages) {
  const merit::MeritRanking ranking = rankCards({{"ROSSI MARIO", "66,25"}, {"BIANCHI", "60"}});
  const merit::PublishedTable t =
      merit::publishedTable(ranking, {PublishedKind::ReservedArea, 0, true});
  const PrintedList list = merit::publicationList(t, "Bando 2024");
  EXPECT_EQ(list.title, "Bando 2024");
  EXPECT_EQ(list.heading, "POSIZIONE  COGNOME E NOME  PUNTEGGIO  PREFERENZA");
  // Each column is as wide as its heading plus two blanks: "POSIZIONE" is 9 characters, so "1" is
  // padded to 11; "COGNOME E NOME" is 14, so "ROSSI MARIO" is padded to 16. The empty preference
  // cell leaves nothing trailing.
  EXPECT_EQ(list.lines, (QStringList{"1          ROSSI MARIO     66,25", "2          BIANCHI         60"}));
  const ListStyle style = merit::publicationStyle(t, QDate(2024, 3, 5));
  // The subtitle joins the table's kind and the given date written as dd/MM/yyyy.
  EXPECT_EQ(style.subtitle, "Graduatoria di merito - 05/03/2024");
  EXPECT_TRUE(style.portrait);
  EXPECT_TRUE(style.pageNumbers);
  EXPECT_FALSE(style.stamp);
}
