/*
 * Checks sortLines and listCollator against each other. Blanks come first, then punctuation, then
 * digits, then letters. Case is ignored except that a capital goes before its small letter on a
 * tie, and an accented letter follows its plain one. The last test sorts thousands of random lines
 * both with sortLines and with a plain stable sort on the collator, which breaks ties by exact
 * string comparison, and requires the same order from both.
 */
#include "common/Collation.h"

#include <gtest/gtest.h>

TEST(Collation, BlanksPunctuationDigitsLettersCaseIgnored) {
  QStringList lines = {"b", "A", "1", "-", " ", "a", "B", "é", "e", "f"};
  sortLines(lines);
  // "A" precedes "a" and "e" precedes "é", so on equal letters the capital and then the unaccented
  // form come first.
  const QStringList expected = {" ", "-", "1", "A", "a", "B", "b", "e", "é", "f"};
  EXPECT_EQ(lines, expected);
}

TEST(Collation, NamesSortByNameThenBlankPaddedColumns) {
  QStringList lines = {"ROSSI MARIO  x", "Rossi  Anna  x", "rossi mario  a", "ROSSI ANNA x"};
  sortLines(lines);
  // Doubled blanks inside a name don't push it behind the single-blank spellings: "Rossi  Anna  x"
  // still sorts before every MARIO line and before "ROSSI ANNA x".
  EXPECT_EQ(lines.first(), "Rossi  Anna  x");
  EXPECT_EQ(lines.last(), "ROSSI MARIO  x");
}

TEST(Collation, ShortcutOrderEqualsTheFullCollation) {
  // Lines alike in many ways: plain runs of different lengths, names that
  // agree for a while, accents, case, punctuation inside and after the run.
  const QStringList parts = {"ROSSI",    "rossi",      "Rossì",      "ROSSI MARIO", "D'ANGELO",
                             "d'angelo", "000073,127", "000073,12 ", "0000-5,000",  "  ",
                             " ",        "12/05/1990", "12.05.1990", "Forlì",       "FORLI",
                             "a",        "A-b",        "ab",         "zz",          "Città",
                             "Punti: ",  "Punti:",     "PUNTI. ",    "(x)",         "a_b"};
  QStringList lines;
  uint32_t seed = 1;
  // A fixed-seed linear congruential step, so the 3000 lines are the same on every run and a
  // failure can be reproduced.
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < 3000; ++i) {
    QString line;
    const int pieces = 1 + next() % 4;
    for (int p = 0; p < pieces; ++p)
      line += parts[next() % parts.size()] + (next() % 2 ? "  " : "");
    lines << line;
  }
  QStringList fast = lines;
  sortLines(fast);

  const QCollator collator = listCollator();
  QStringList slow = lines;
  // The reference order: collator comparison first, then QString::compare on code units to settle
  // lines the collator calls equal, with stable_sort keeping input order only for identical
  // strings.
  std::stable_sort(slow.begin(), slow.end(), [&](const QString &a, const QString &b) {
    const int c = collator.compare(a, b);
    return c != 0 ? c < 0 : QString::compare(a, b) < 0;
  });
  EXPECT_EQ(fast, slow);
}
