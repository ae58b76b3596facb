/*
 * Tests PlaceTable and namesPlace. A table is read from CSV with quoted fields, and malformed or
 * code-less rows are dropped. One code may belong to several places over time, so a lookup takes a
 * day. The built-in table answers by code and by a typed name. namesPlace decides whether a freely
 * typed name denotes a given place.
 */
#include "checks/Places.h"

#include <gtest/gtest.h>

using checks::Place;
using checks::PlaceTable;

// The B002 name is quoted and holds a comma and doubled quotes. "bad line" and the row with an
// empty code are dropped, which leaves three rows.
TEST(Places, ReadsTheCsvWithQuotedNames) {
  const PlaceTable table = PlaceTable::fromCsv("code,name,province_or_state,valid_from,valid_to\r\n"
                                               "B002,\"Borgo, \"\"Nuovo\"\"\",TO,1950-01-01,\r\n"
                                               "B001,Vecchio,TO,,1949-12-31\r\n"
                                               "B001,Nuovo,TO,1950-01-01,\r\n"
                                               "bad line\r\n"
                                               ",No code,TO,,\r\n");
  ASSERT_EQ(table.size(), 3);
  ASSERT_EQ(table.withCode(QStringLiteral("B001")).size(), 2u);
  // Index 0 of B001 is Vecchio, the entry that ends on 1949-12-31.
  EXPECT_EQ(table.withCode(QStringLiteral("B001"))[0].name, QStringLiteral("Vecchio"));
  EXPECT_EQ(table.withCode(QStringLiteral("B002"))[0].name, QStringLiteral("Borgo, \"Nuovo\""));
  EXPECT_TRUE(table.withCode(QStringLiteral("B003")).empty());

  // A code used twice: each day finds the place of its time.
  EXPECT_EQ(table.on(QStringLiteral("B001"), QDate(1930, 5, 1))->name, QStringLiteral("Vecchio"));
  // valid_to is inclusive: its last day still finds Vecchio, and the next day finds Nuovo.
  EXPECT_EQ(table.on(QStringLiteral("B001"), QDate(1949, 12, 31))->name, QStringLiteral("Vecchio"));
  EXPECT_EQ(table.on(QStringLiteral("B001"), QDate(1950, 1, 1))->name, QStringLiteral("Nuovo"));
  // Before its first day a place is still found; after its last, never.
  EXPECT_EQ(table.on(QStringLiteral("B002"), QDate(1920, 1, 1))->name,
            QStringLiteral("Borgo, \"Nuovo\""));
  // An unknown code gives nullptr at any date.
  EXPECT_EQ(table.on(QStringLiteral("B003"), QDate(1920, 1, 1)), nullptr);
}

TEST(Places, TheBuiltInTableKnowsPlacesOfEveryKind) {
  const PlaceTable &table = PlaceTable::builtIn();
  EXPECT_GT(table.size(), 9000);
  struct Case {
    const char *code;
    QDate day;
    const char *name;
    const char *area;
  } const cases[] = {
      {"H501", QDate(1985, 12, 10), "Roma", "RM"},
      {"Z112", QDate(1970, 1, 1), "Germania", "DE"},
      {"D005", QDate(2000, 1, 1), "Corigliano Calabro", "CS"},
      {"M403", QDate(2019, 1, 1), "Corigliano-Rossano", "CS"},
      // Oristano became a province in 1974; Abbasanta had its code before.
      {"A007", QDate(1960, 1, 1), "Abbasanta", "OR"},
  };
  // Each case checks both the name and the area, a province code for a comune and a state code for
  // a foreign country.
  for (const auto &c : cases) {
    const Place *p = table.on(QString::fromLatin1(c.code), c.day);
    ASSERT_NE(p, nullptr) << c.code;
    EXPECT_EQ(p->name, QString::fromUtf8(c.name)) << c.code;
    EXPECT_EQ(p->area, QString::fromLatin1(c.area)) << c.code;
  }
  // Corigliano Calabro was merged into Corigliano-Rossano in 2018.
  EXPECT_EQ(table.on(QStringLiteral("D005"), QDate(2019, 1, 1)), nullptr);

  // And by name.
  struct Named {
    const char *typed;
    QDate day;
    const char *code;
  } const named[] = {
      {"Roma (RM)", QDate(1985, 12, 10), "H501"},
      {"REGGIO CALABRIA", QDate(1985, 12, 10), "H224"},
      {"Germania", QDate(1970, 1, 1), "Z112"},
      {"Corigliano Calabro", QDate(2000, 1, 1), "D005"},
      {"Corigliano Calabro", QDate(2019, 1, 1), nullptr},
      {"Atlantide", QDate(2000, 1, 1), nullptr},
  };
  // Typed names may carry a bracketed province or differ in case. A place that ended, or one never
  // listed, gives null, and a null code compares as an empty string on both sides.
  for (const auto &n : named) {
    const Place *p = table.named(QString::fromUtf8(n.typed), n.day);
    EXPECT_EQ(p ? p->code : QString(), QString::fromLatin1(n.code)) << n.typed;
  }
}

// These Places are built by hand with empty dates, so only the name matters. The cases show that
// case, apostrophes and spaces do not matter and that "d" and "nell'" may be left out, but a name
// cut short like "Sant'Angelo" or "Reggio" fails. Each side of a "/" matches alone. A bracketed
// state is accepted, a bracketed town is not, and "Forli'" stands for "Forlì".
TEST(Places, TypedNamesMatchWhateverTheirSpelling) {
  const Place sant{"I000", QStringLiteral("Sant'Angelo d'Alife"), "CE", {}, {}};
  const Place myanmar{"Z206", QStringLiteral("Myanmar/Birmania"), "MM", {}, {}};
  const Place germany{"Z112", QStringLiteral("Germania"), "DE", {}, {}};
  const Place forli{"D704", QStringLiteral("Forlì"), "FC", {}, {}};
  const Place reggio{"H223", QStringLiteral("Reggio nell'Emilia"), "RE", {}, {}};
  struct Case {
    const char *typed;
    const Place &place;
    bool matches;
  } const cases[] = {
      {"SANT'ANGELO D'ALIFE", sant, true},
      {"Sant Angelo d Alife (CE)", sant, true},
      {"SANTANGELO D'ALIFE", sant, true},
      {"Sant'Angelo", sant, false},
      {"Sant'Angelo Alife", sant, true},
      {"Reggio Emilia", reggio, true},
      {"Reggio nell' Emilia (RE)", reggio, true},
      {"Reggio", reggio, false},
      {"Birmania", myanmar, true},
      {"Myanmar", myanmar, true},
      {"Myanmar/Birmania", myanmar, false}, // one form, not both run together
      {"Berlino (Germania)", germany, true},
      {"Germania (EU)", germany, true},
      {"Forli'", forli, true},
      {"FORLÌ", forli, true},
      {"Forlì (Germania)", forli, true},
      {"Cesena (Forlì)", forli, false}, // only a state is named in brackets
  };
  for (const auto &c : cases)
    EXPECT_EQ(checks::namesPlace(QString::fromUtf8(c.typed), c.place), c.matches) << c.typed;
}
