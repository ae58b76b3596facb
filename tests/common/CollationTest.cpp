#include "common/Collation.h"

#include <gtest/gtest.h>

TEST(Collation, BlanksPunctuationDigitsLettersCaseIgnored) {
  QStringList lines = {"b", "A", "1", "-", " ", "a", "B", "é", "e", "f"};
  sortLines(lines);
  const QStringList expected = {" ", "-", "1", "A", "a", "B", "b", "e", "é", "f"};
  EXPECT_EQ(lines, expected);
}

TEST(Collation, NamesSortByNameThenBlankPaddedColumns) {
  QStringList lines = {"ROSSI MARIO  x", "Rossi  Anna  x", "rossi mario  a", "ROSSI ANNA x"};
  sortLines(lines);
  EXPECT_EQ(lines.first(), "Rossi  Anna  x");
  EXPECT_EQ(lines.last(), "ROSSI MARIO  x");
}
