/*
 * Tests the identity checks behind a candidate's card. They cover the three-letter surname and
 * name parts, reading and composing a codice fiscale with omocodia letters, and choosing the
 * century. They also cover reading card dates and checkCardCode, which compares a card's name,
 * birth date, sex and birthplace with its code. The card table walks through each verdict and the
 * comma-separated problem text, which names every disagreeing field in a fixed order.
 */
#include "checks/CardCodeCheck.h"
#include "checks/CodeContents.h"
#include "checks/NameLetters.h"

#include <gtest/gtest.h>

using checks::CardCodeCheck;
using Verdict = CardCodeCheck::Verdict;

namespace {

struct NameCase {
  const char *text;
  const char *surname;
  const char *name;
};

} // namespace

// Letters are first reduced to plain upper-case letters, with accents and apostrophes dropped.
// Consonants then come before vowels, and short results are padded with X. A name with four or
// more consonants takes the first, third and fourth, so Gianfranco's G N F R N C gives GFR.
TEST(NameLetters, TripletsFollowTheOfficialRules) {
  const NameCase cases[] = {
      {"ROSSI", "RSS", "RSS"},
      {"Mario", "MRA", "MRA"},
      {"De Luca", "DLC", "DLC"},
      {"D'Amico", "DMC", "DMC"},
      {"Fo", "FOX", "FOX"}, // too short: filled with X
      {"Ugo", "GUO", "GUO"},
      {"Maria Grazia", "MRG", "MGR"}, // five consonants: the name skips
                                      // the second
      {"Niccolò", "NCC", "NCL"},
      {"Gianfranco", "GNF", "GFR"},
      {"Élodie", "LDE", "LDE"},
      {"Ai", "AIX", "AIX"},
      {"Çelik", "CLK", "CLK"},
  };
  for (const NameCase &c : cases) {
    const QByteArray letters = checks::plainLetters(QString::fromUtf8(c.text));
    EXPECT_EQ(checks::tripletText(checks::surnameTriplet(letters)), c.surname) << c.text;
    EXPECT_EQ(checks::tripletText(checks::nameTriplet(letters)), c.name) << c.text;
  }
}

// Lower case is accepted, and a day above 40 marks a woman: 45 reads as the 5th, 69 as the 29th.
// Month letters map to months, with A for January, C for March and T for December.
TEST(CodeContents, ReadsEveryPartAndOmocodia) {
  struct Case {
    const char *code;
    int year, month, day;
    bool female;
    const char *place;
  } const cases[] = {
      {"RSSMRA85T10A562S", 85, 12, 10, false, "A562"},
      {"rssmra85t10a562s", 85, 12, 10, false, "A562"},
      {"DLCMGR90C45F839C", 90, 3, 5, true, "F839"},
      {"DMCNNA00A41F205I", 0, 1, 1, true, "F205"},
      {"RSSMRA84B69H501Y", 84, 2, 29, true, "H501"}, // 29 February of a leap year
      // Omocodia: digits replaced from the right by L M N P Q R S T U V.
      {"RSSMRA85T10H50MG", 85, 12, 10, false, "H501"},
      {"RSSMRA85T10H5LMR", 85, 12, 10, false, "H501"},
      {"RSSMRAURTMLHRLMJ", 85, 12, 10, false, "H501"},
  };
  for (const auto &c : cases) {
    const auto read = checks::readCodiceFiscale(QString::fromLatin1(c.code));
    ASSERT_TRUE(read) << c.code;
    EXPECT_EQ(read->year, c.year) << c.code;
    EXPECT_EQ(read->month, c.month) << c.code;
    EXPECT_EQ(read->day, c.day) << c.code;
    EXPECT_EQ(read->female, c.female) << c.code;
    EXPECT_EQ(read->placeCode, c.place) << c.code;
  }
}

// Any one fault is enough for no result: the check character, the month letter, an omocodia
// letter, the day, the calendar date or the length.
TEST(CodeContents, RefusesMalformedCodes) {
  for (const char *code : {
           "RSSMRA85T10A562T", // check character
           "RSSMRA85F10H501N", // F is no month
           "RSSMRAA5T10H501W", // A is no omocodia letter
           "RSSMRA85T32H501U", // day 32
           "RSSMRA85B69H501Z", // 29 February of 1985
           "RSSMRA85T10A562",  // 15 characters
       })
    EXPECT_FALSE(checks::readCodiceFiscale(QString::fromLatin1(code))) << code;
}

// birthDate picks the century that keeps the person at most a hundred on the given day. A
// two-digit year equal to today's stays in this century only if the birthday is already past, and
// otherwise goes back a century.
TEST(CodeContents, CenturyKeepsThePersonAtMostAHundred) {
  const QDate today(2026, 6, 15);
  struct Case {
    const char *code;
    QDate born;
  } const cases[] = {
      {"DMCNNA00A41F205I", QDate(2000, 1, 1)},   {"RSSMRA85T10A562S", QDate(1985, 12, 10)},
      {"RSSMRA26A10H501O", QDate(2026, 1, 10)},  // already past this year
      {"RSSMRA26T10H501B", QDate(1926, 12, 10)}, // later this year: a century ago
      {"RSSMRA27A10H501P", QDate(1927, 1, 10)},
  };
  for (const auto &c : cases) {
    const auto read = checks::readCodiceFiscale(QString::fromLatin1(c.code));
    ASSERT_TRUE(read) << c.code;
    EXPECT_EQ(read->birthDate(today), c.born) << c.code;
  }
}

// Composing accepts mixed case, accents and apostrophes in the names and a lower-case place code,
// and yields all sixteen characters, check character included. An invalid date gives an empty
// text.
TEST(CodeContents, ComposesTheCodeOfAPerson) {
  struct Case {
    const char *surname, *name;
    QDate born;
    bool female;
    const char *place, *code;
  } const cases[] = {
      {"ROSSI", "MARIO", QDate(1985, 12, 10), false, "A562", "RSSMRA85T10A562S"},
      {"De Luca", "Maria Grazia", QDate(1990, 3, 5), true, "F839", "DLCMGR90C45F839C"},
      {"D'AMICO", "ANNA", QDate(2000, 1, 1), true, "f205", "DMCNNA00A41F205I"},
      {"CARUSO", "NICCOLÒ", QDate(1988, 7, 20), false, "D612", "CRSNCL88L20D612R"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(checks::composeCodiceFiscale(QString::fromUtf8(c.surname), QString::fromUtf8(c.name),
                                           c.born, c.female, QString::fromLatin1(c.place)),
              c.code)
        << c.code;
  EXPECT_EQ(checks::composeCodiceFiscale("ROSSI", "MARIO", QDate(), false, "H501"), "");
}

// Day and month may have one or two digits, separated by slash, dash or dot, and surrounding
// spaces are trimmed. A two-digit year, an impossible day, year-first order, a month word, an
// empty or extra part and a three-digit day are all refused.
TEST(CardCodeCheck, ReadsTheCardDates) {
  for (const char *typed : {"05/03/1990", "5/3/1990", "05-03-1990", "5.3.1990", " 5/03/1990 "})
    EXPECT_EQ(checks::readCardDate(QString::fromLatin1(typed)), QDate(1990, 3, 5)) << typed;
  for (const char *typed : {"5/3/90", "31/02/1990", "1990-03-05", "5 marzo 1990", "05//1990",
                            "05/03/1990/1", "005/03/1990", ""})
    EXPECT_FALSE(checks::readCardDate(QString::fromLatin1(typed))) << typed;
}

namespace {

// One card: a label for failures, the typed card fields, and the expected verdict with the exact
// problem text.
struct CardCase {
  const char *what;
  const char *candidato;
  const char *code;
  const char *place;
  const char *date;
  const char *sex;
  Verdict verdict;
  const char *problem;
};

// A birthplace may carry a province in brackets or name a foreign state, alone or after a city. A
// municipality's code must fit the place name valid at the birth date, so the old name matches
// only before a merger and the new one only after. Empty place, date or sex fields are skipped. A
// missing code is NotChecked, and an eleven-digit numeric code is NotChecked if its check digit
// holds and WrongCode otherwise.
const CardCase kCards[] = {
    {"plain card", "ROSSI MARIO", "RSSMRA85T10A562S", "San Giuliano Terme", "10/12/1985", "M",
     Verdict::Agrees, ""},
    {"province in brackets, lower case", "Rossi Mario", "rssmra85t10a562s",
     "san giuliano terme (PI)", "10-12-1985", "m", Verdict::Agrees, ""},
    {"surname and name of two words", "DE LUCA MARIA GRAZIA", "DLCMGR90C45F839C", "Napoli",
     "5/3/1990", "F", Verdict::Agrees, ""},
    {"apostrophe, woman born on the 1st, year 2000", "D'AMICO ANNA", "DMCNNA00A41F205I",
     "Milano (MI)", "01.01.2000", "F", Verdict::Agrees, ""},
    {"three-word surname", "DELLA VALLE SANSEVERINO MARIA", "DLLMRA70R50Z112A", "GERMANIA",
     "10/10/1970", "F", Verdict::Agrees, ""},
    {"accented name", "CARUSO NICCOLÒ", "CRSNCL88L20D612R", "Firenze", "20/07/1988", "M",
     Verdict::Agrees, ""},
    {"omocodia", "ROSSI MARIO", "RSSMRAURTMLHRLMJ", "Roma", "10/12/1985", "M", Verdict::Agrees, ""},
    {"foreign state with a city", "DELLA VALLE SANSEVERINO MARIA", "DLLMRA70R50Z112A",
     "Berlino (Germania)", "10/10/1970", "F", Verdict::Agrees, ""},
    {"another foreign state", "DELLA VALLE SANSEVERINO MARIA", "DLLMRA70R50Z112A", "Francia",
     "10/10/1970", "F", Verdict::Disagrees, "luogo di nascita"},
    {"merged municipality under its name of then", "CARIGLIA LUCA", "CRGLCU80A01D005G",
     "Corigliano Calabro (CS)", "01/01/1980", "M", Verdict::Agrees, ""},
    {"merged municipality under today's name", "CARIGLIA LUCA", "CRGLCU80A01D005G",
     "Corigliano-Rossano", "01/01/1980", "M", Verdict::Disagrees, "luogo di nascita"},
    {"old code after the merger", "CARIGLIA LUCA", "CRGLCU19A01D005W", "Corigliano Calabro",
     "01/01/2019", "M", Verdict::Disagrees, "luogo di nascita"},
    {"place without its preposition", "ROSSI MARIO", "RSSMRA85T10H224R", "Reggio Calabria",
     "10/12/1985", "M", Verdict::Agrees, ""},
    {"new code after the merger", "CARIGLIA LUCA", "CRGLCU19A01M403H", "Corigliano Rossano",
     "01/01/2019", "M", Verdict::Agrees, ""},
    {"a man's day on a woman's card", "DE LUCA MARIA GRAZIA", "DLCMGR90C45F839C", "Napoli",
     "5/3/1990", "M", Verdict::Disagrees, "sesso"},
    {"wrong day", "ROSSI MARIO", "RSSMRA85T10A562S", "San Giuliano Terme", "11/12/1985", "M",
     Verdict::Disagrees, "data di nascita"},
    {"date that cannot be read", "ROSSI MARIO", "RSSMRA85T10A562S", "San Giuliano Terme",
     "10 dicembre 1985", "M", Verdict::Disagrees, "data di nascita"},
    {"surname typed wrong", "ROSI MARIO", "RSSMRA85T10A562S", "", "", "", Verdict::Disagrees,
     "cognome"},
    {"name typed wrong", "ROSSI MARCO", "RSSMRA85T10A562S", "", "", "", Verdict::Disagrees, "nome"},
    {"name before surname", "MARIO ROSSI", "RSSMRA85T10A562S", "", "", "", Verdict::Disagrees,
     "cognome, nome"},
    {"surname alone", "ROSSI", "RSSMRA85T10A562S", "", "", "", Verdict::Agrees, ""},
    {"everything wrong", "BIANCHI LUIGI", "RSSMRA85T10A562S", "Pisa", "10/11/1985", "F",
     Verdict::Disagrees, "cognome, nome, data di nascita, sesso, luogo di nascita"},
    {"empty fields are not checked", "ROSSI MARIO", "RSSMRA85T10A562S", " ", "", "",
     Verdict::Agrees, ""},
    {"place code no table knows", "ROSSI MARIO", "RSSMRA85T10X999Q", "Roma", "", "",
     Verdict::Disagrees, "luogo di nascita"},
    {"wrong check character", "ROSSI MARIO", "RSSMRA85T10A562T", "", "", "", Verdict::WrongCode,
     "codice fiscale errato"},
    {"too short", "ROSSI MARIO", "RSSMRA85T10A562", "", "", "", Verdict::WrongCode,
     "codice fiscale errato"},
    {"no code", "ROSSI MARIO", "  ", "Roma", "", "", Verdict::NotChecked, ""},
    {"provisional numeric code", "ROSSI MARIO", "12345671205", "Roma", "", "", Verdict::NotChecked,
     ""},
    {"numeric code that fails its check", "ROSSI MARIO", "12345671206", "Roma", "", "",
     Verdict::WrongCode, "codice fiscale errato"},
};

} // namespace

TEST(CardCodeCheck, TableOfCards) {
  for (const CardCase &c : kCards) {
    checks::CardIdentity card{QString::fromUtf8(c.candidato), QString::fromLatin1(c.code),
                              QString::fromUtf8(c.place), QString::fromLatin1(c.date),
                              QString::fromLatin1(c.sex)};
    const CardCodeCheck check = checks::checkCardCode(card);
    EXPECT_EQ(check.verdict, c.verdict) << c.what;
    // problem() must match exactly, so both the fields named and their order are checked.
    EXPECT_EQ(check.problem(), QString::fromLatin1(c.problem)) << c.what;
  }
}

TEST(CardCodeCheck, ReadsTheFieldsOfACard) {
  FieldMap card;
  card[Candidato] = QStringLiteral("ROSSI MARIO");
  card[CodFisc] = QStringLiteral("RSSMRA85T10A562S");
  card[DataNasc] = QStringLiteral("10/12/1985");
  card[Sesso] = QStringLiteral("F");
  card[LuogoNasc] = QStringLiteral("San Giuliano Terme");
  card[Citta] = QStringLiteral("Roma"); // the town of residence is not the birthplace
  // The birthplace is read from LuogoNasc, not Citta. With another town in Citta, only the sex
  // disagrees.
  EXPECT_EQ(checks::checkCardCode(card).problem(), QStringLiteral("sesso"));
}
