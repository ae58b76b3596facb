// The order of merit, rule by rule, each on a small table of cards.
#include "MeritFixtures.h"
#include "TempFolder.h"
#include "merit/BirthDate.h"

#include <gtest/gtest.h>

using merit::MeritRanking;

namespace {

// One rule of the ranking. The cards list gives name, total, birth, preferences and outcome in
// that order; expected is what shown() yields; warned holds one entry per warning, so a card can
// appear more than once.
struct OrderCase {
  const char *rule;
  std::vector<MeritTestCard> cards;
  QStringList expected;
  std::vector<int> warned = {}; // card numbers with a warning
};

// Keeps the ranking's own warning order and repeats a card once for each warning it got, so the
// comparison also checks how many warnings each card has.
std::vector<int> warnedCards(const MeritRanking &ranking) {
  std::vector<int> cards;
  for (const merit::MeritWarning &w : ranking.warnings)
    cards.push_back(w.cardNumber);
  return cards;
}

// Worked case: "66,250" and "66,25" read as the same number, and the dates are equal, so GAMMA and
// DELTA share position 3 and are listed by name. In the date case, BIANCHI is the only readable
// date at 40, so it ranks first; ROSSI (31 February), VERDI (empty) and NERI (two-digit year)
// share position 2 and are warned as cards 1, 3 and 4. SOLO stands alone at 39, so its unreadable
// date brings no warning. After a tie the next position skips ahead: 1, 2, 2, 2, 5.
const OrderCase kOrderCases[] = {
    {"higher total first, whatever the name and the file order",
     {{"ALFA", "60"}, {"BETA", "66,25"}, {"GAMMA", "61,5"}, {"DELTA", "9"}},
     {"1 BETA", "2 GAMMA", "3 ALFA", "4 DELTA"}},
    {"totals compare as numbers, not as texts",
     {{"ALFA", "100"}, {"BETA", "99,999"}, {"GAMMA", "66,250", "01/01/1990"},
      {"DELTA", "66,25", "01/01/1990"}},
     {"1 ALFA", "2 BETA", "3 ex aequo DELTA", "3 ex aequo GAMMA"}},
    {"at equal total, the first category of the table where they differ decides",
     {{"NESSUNA", "50"}, {"LETTERA B", "50", "", "[b]"}, {"LETTERA A", "50", "", "[a]"},
      {"B E H", "50", "", "[b,h]"}, {"TUTTE MENO A", "50", "", "[b,c,d,e5,f,g,h]"}},
     {"1 LETTERA A", "2 TUTTE MENO A", "3 B E H", "4 LETTERA B", "5 NESSUNA"}},
    {"a counted category: the larger number first; a letter without number counts one",
     {{"DUE", "50", "", "[e2]"}, {"TRE", "50", "", "[e3]"}, {"UNO", "50", "", "[e]"},
      {"ZERO", "50", "", "[e0]"}, {"DODICI", "50", "", "[E12] molti figli"}},
     {"1 DODICI", "2 TRE", "3 DUE", "4 UNO", "5 ZERO"}},
    {"a higher total beats any preference",
     {{"PREFERITO", "50", "", "[a,b,c,d,e9]"}, {"BRAVO", "50,001"}},
     {"1 BRAVO", "2 PREFERITO"}},
    {"a bracket that is not at the start holds no category",
     {{"IN CODA", "50", "", "invalido [a]"}, {"IN TESTA", "50", "", "  [f] invalido civile"}},
     {"1 IN TESTA", "2 IN CODA"}},
    {"then the younger first, dates with / - or . and one or two digits",
     {{"1985", "40", "15-06-1985"}, {"2000", "40", "15.06.2000"}, {"1995", "40", "2/3/1995"},
      {"1990", "40", "01/01/1990"}, {"1995 DOPO", "40", "02/03/1995 "}},
     {"1 2000", "2 ex aequo 1995", "2 ex aequo 1995 DOPO", "4 1990", "5 1985"}},
    {"an unreadable date comes after the readable ones still tied, with a warning",
     {{"ROSSI", "40", "31/02/1990"}, {"BIANCHI", "40", "1/1/1980"}, {"VERDI", "40", ""},
      {"NERI", "40", "1/1/80"}, {"SOLO", "39", "mai"}},
     {"1 BIANCHI", "2 ex aequo NERI", "2 ex aequo ROSSI", "2 ex aequo VERDI", "5 SOLO"},
     {1, 3, 4}},
    {"the preferences decide before the age",
     {{"GIOVANE", "40", "1/1/2000"}, {"ANZIANO", "40", "1/1/1950", "[h]"}},
     {"1 ANZIANO", "2 GIOVANE"}},
    {"still tied: ex aequo, 1, 2, 2, 4, by name in the order of the lists",
     {{"verdi anna", "30", "1/1/1990"}, {"PRIMO", "31"}, {"Ábaco Luisa", "30", "01/01/1990"},
      {"BIANCHI", "30", "1.1.1990"}, {"ULTIMO", "29"}},
     {"1 PRIMO", "2 ex aequo Ábaco Luisa", "2 ex aequo BIANCHI", "2 ex aequo verdi anna",
      "5 ULTIMO"}},
    {"excluded outcomes leave the ranking, in any case and with blanks",
     {{"FUORI 1", "90", "", "", "non idoneo"}, {"FUORI 2", "90", "", "", " ESCLUSO "},
      {"FUORI 3", "90", "", "", "Non Ammesso"}, {"FUORI 4", "90", "", "", "NON SUPERATO"},
      {"DENTRO 1", "80", "", "", "Idoneo"}, {"DENTRO 2", "70", "", "", "NON IDONEA"},
      {"DENTRO 3", "60", "", "", "Escluso dalla prova orale"}},
     {"1 DENTRO 1", "2 DENTRO 2", "3 DENTRO 3"}},
    {"a total that cannot be read comes last, with a warning",
     {{"SENZA", ""}, {"ZERO", "0"}, {"STRANO", "dieci"}},
     {"1 ZERO", "2 ex aequo SENZA", "2 ex aequo STRANO"},
     {1, 1, 3, 3}}, // the total, then the date: neither can tell them apart
    {"letters outside the table or unreadable are not counted, with a warning",
     {{"ZETA", "50", "1/1/1990", "[z,b]"}, {"BI", "50", "1/1/1990", "[b]"},
      {"NUMERO", "50", "1/1/1990", "[2b,a b]"}, {"APERTA", "50", "1/1/1990", "[a invalido"}},
     {"1 ex aequo BI", "1 ex aequo ZETA", "3 ex aequo APERTA", "3 ex aequo NUMERO"},
     {1, 3, 3, 4}},
};

} // namespace

// Each case is ranked with the built-in table, and the rule text is attached to any failure so the
// broken rule can be named.
TEST(MeritRanking, OrdersByEachRuleInTurn) {
  for (const OrderCase &c : kOrderCases) {
    const MeritRanking ranking = rankCards(c.cards);
    EXPECT_EQ(shown(ranking), c.expected) << c.rule;
    EXPECT_EQ(warnedCards(ranking), c.warned) << c.rule;
  }
}

// ROSSI gets two warnings, both on card 1: the letter q, which is not in the table, comes first,
// then the impossible date, which matters because BIANCHI ties at 40.
TEST(MeritRanking, WarningsNameTheCardAndWhatWasRead) {
  const MeritRanking ranking =
      rankCards({{"ROSSI", "40", "31/02/1990", "[q]"}, {"BIANCHI", "40", "1/1/1980"}});
  ASSERT_EQ(ranking.warnings.size(), 2u);
  EXPECT_EQ(ranking.warnings[0].cardNumber, 1);
  EXPECT_TRUE(ranking.warnings[0].text.contains("\"q\""));
  EXPECT_TRUE(ranking.warnings[1].text.contains("data di nascita \"31/02/1990\" non leggibile"));
}

// Cards whose outcome excludes them stay in unranked with their texts. The test expects ALFA
// before ZETA even though ZETA comes first in the file, expects no position (0) and an empty
// position text, and expects only MEDIO to be ranked.
TEST(MeritRanking, CardsLeftOutAreKeptByNameWithTheirData) {
  const MeritRanking ranking = rankCards({{"ZETA", "10", "1/1/1990", "[a]", "Escluso"},
                                          {"ALFA", "20", "", "", "NON AMMESSO"},
                                          {"MEDIO", "30", "", "", "Idoneo"}});
  ASSERT_EQ(ranking.unranked.size(), 2u);
  EXPECT_EQ(ranking.text(ranking.unranked[0].name), "ALFA");
  EXPECT_EQ(ranking.unranked[0].position, 0);
  EXPECT_EQ(ranking.unranked[0].cardNumber, 2);
  EXPECT_EQ(ranking.text(ranking.unranked[1].outcome), "Escluso");
  EXPECT_EQ(ranking.text(ranking.unranked[1].letters), "a");
  EXPECT_EQ(merit::positionText(ranking.unranked[1]), "");
  EXPECT_EQ(shown(ranking), QStringList{"1 MEDIO"});
}

// The same three cards rank differently under the two tables: the competition's own table puts h
// ahead of a, while the built-in table puts a first. The counted x decides nothing here because
// the other two already differ earlier in the table.
TEST(MeritRanking, ACompetitionsOwnTableSetsTheOrderOfItsCategories) {
  const merit::CategoryTable own = {{"h", false, "atleti"}, {"a", false, "medaglia"},
                                    {"x", true, "figli"}};
  const std::vector<MeritTestCard> cards = {{"MEDAGLIA", "50", "", "[a]"},
                                            {"ATLETA", "50", "", "[h]"},
                                            {"FIGLI", "50", "", "[x3]"}};
  EXPECT_EQ(shown(rankCards(cards, own)), (QStringList{"1 ATLETA", "2 MEDAGLIA", "3 FIGLI"}));
  EXPECT_EQ(shown(rankCards(cards)), (QStringList{"1 MEDAGLIA", "2 ATLETA", "3 FIGLI"}));

  // Read from the file beside the archive, as the windows and the tool do.
  TempFolder folder;
  // The archive is written first so that the saved table lies beside it under the same base name.
  folder.write("Bando.gra", meritArchive(cards));
  merit::saveTableOfCompetition(folder.file("Bando.gra"), own);
  const MeritRanking loaded = merit::loadMeritRanking(folder.file("Bando.gra"));
  EXPECT_FALSE(loaded.error);
  EXPECT_EQ(shown(loaded), (QStringList{"1 ATLETA", "2 MEDAGLIA", "3 FIGLI"}));

  // A table that cannot be read ranks nothing rather than rank by a guess.
  folder.write("Bando.pref", "a\tforse\tmedaglia\n");
  const MeritRanking broken = merit::loadMeritRanking(folder.file("Bando.gra"));
  ASSERT_TRUE(broken.error);
  EXPECT_TRUE(broken.error->contains("riga 1")) << broken.error->toStdString();
  EXPECT_TRUE(broken.ranked.empty());
}

TEST(MeritRanking, ShowsTheStoredTexts) {
  const MeritRanking ranking =
      rankCards({{"  Bianchi Niccolò ", "66,25", " 3/4/1995", "[b, e2]  invalido", " Idoneo"}});
  const merit::MeritCard &card = ranking.ranked.at(0);
  EXPECT_EQ(merit::cellText(ranking, card, merit::ScoreColumn), "66,25");
  EXPECT_EQ(merit::cellText(ranking, card, merit::NameColumn), "Bianchi Niccolò");
  EXPECT_EQ(merit::cellText(ranking, card, merit::BirthColumn), "3/4/1995");
  EXPECT_EQ(merit::cellText(ranking, card, merit::LettersColumn), "b, e2");
  EXPECT_EQ(merit::cellText(ranking, card, merit::OutcomeColumn), "Idoneo");
  // The tool line is tab-separated in the order position, score, name, birth, letters, outcome.
  EXPECT_EQ(merit::toolLine(ranking, card), "1\t66,25\tBianchi Niccolò\t3/4/1995\tb, e2\tIdoneo");
  EXPECT_TRUE(card.holdsPreference);
}

TEST(BirthDate, ReadsTheTypedForms) {
  const std::pair<const char *, int> cases[] = {
      {"01/02/1990", 19900201}, {"1/2/1990", 19900201}, {"1-2-1990", 19900201},
      {"01.02.1990", 19900201}, {" 29/02/2000 ", 20000229}, {"31/12/2004", 20041231},
      {"29/02/1900", 0},        {"31/04/1990", 0},          {"1/2/90", 0},
      {"1/2-1990", 0},          {"1990-02-01", 0},          {"01/02/1990 circa", 0},
      {"", 0},                  {"001/02/1990", 0},         {"0/2/1990", 0}};
  // readBirthDate yields the date as a yyyymmdd number, and value_or(0) turns a refusal into 0. A
  // refusal follows from the expectations: 29/02/1900 (1900 is not a leap year), 31/04, a
  // two-digit year, mixed separators, the year first, trailing text, a three-digit day and day 0.
  for (const auto &[typed, expected] : cases)
    EXPECT_EQ(merit::readBirthDate(typed).value_or(0), expected) << typed;
}
