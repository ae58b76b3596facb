/*
 * Checks cardForSave, the step that turns the card's field map into the map that gets written. It
 * refuses a map whose candidate name is blank. It fills each empty score row with "0" and an empty
 * title, and rewrites each points value in the card's comma form. It computes the total and the
 * padded score from the rows, ignoring the values passed in.
 */
#include "candidates/CardSave.h"

#include <gtest/gtest.h>

TEST(CardSave, ANameAloneGivesTheClearedScoreSheet) {
  FieldMap card;
  card[Candidato] = QStringLiteral("ROSSI MARIO");
  const std::optional<FieldMap> saved = cardForSave(card);
  ASSERT_TRUE(saved.has_value());
  for (int row = 1; row <= 19; ++row) {
    EXPECT_EQ((*saved)[puntiField(row)], "0") << row;
    EXPECT_EQ((*saved)[titoloField(row)], "") << row;
  }
  EXPECT_EQ((*saved)[Totale], "0");
  EXPECT_EQ((*saved)[Punteggio], "000000,000");
  EXPECT_EQ((*saved)[Candidato], "ROSSI MARIO");
}

TEST(CardSave, NormalisesThePointsAndReplacesTheGivenTotal) {
  FieldMap card;
  card[Candidato] = QStringLiteral("BIANCHI ANNA");
  card[Titolo01] = QStringLiteral("Laurea");
  card[Punti01] = QStringLiteral("12,50");
  card[Punti02] = QStringLiteral(",25");
  card[Punti03] = QStringLiteral("1,2,3"); // pasted text that cannot be read
  card[Punti19] = QStringLiteral("1,0005");
  card[Totale] = QStringLiteral("999");
  card[Punteggio] = QStringLiteral("999999,999");
  const std::optional<FieldMap> saved = cardForSave(card);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ((*saved)[Punti01], "12,5");
  EXPECT_EQ((*saved)[Punti02], "0,25");
  EXPECT_EQ((*saved)[Punti03], "0");
  // A value is kept to at most three decimals, so 1,0005 comes out as plain 1.
  EXPECT_EQ((*saved)[Punti19], "1");
  EXPECT_EQ((*saved)[Titolo01], "Laurea");
  // The total is the sum of the readable rows, 12,5 + 0,25 + 0 + 1 = 13,75; the given 999 plays no
  // part, nor does the given score.
  EXPECT_EQ((*saved)[Totale], "13,75");
  EXPECT_EQ((*saved)[Punteggio], "000013,750");
}

TEST(CardSave, RefusesACardWithoutAName) {
  for (const char *name : {"", "   ", "\t \r\n"}) {
    FieldMap card;
    card[Candidato] = QString::fromUtf8(name);
    card[Punti01] = QStringLiteral("5");
    EXPECT_FALSE(cardForSave(card).has_value()) << name;
  }
  EXPECT_EQ(
      kSaveNoNameMessage,
      QStringLiteral("Per salvare la scheda è necessario indicare cognome e nome del candidato."));
  EXPECT_EQ(kSaveNoNameCaption, QStringLiteral("Salvataggio scheda non applicabile"));
}
