// The total calculation checked against plain integer arithmetic: each
// points value is taken as the exact binary fraction a double holds, turned
// into whole thousandths with integers only, and the thousandths are summed.
#include "ScoreGenerator.h"

#include "candidates/ScoreSheet.h"

#include <gtest/gtest.h>

using namespace score;

TEST(ScoreAgainstIntegers, ThousandsOfGeneratedSheetsAgree) {
  PointsGenerator generator(20261212);
  for (int sheetNumber = 0; sheetNumber < 4000; ++sheetNumber) {
    std::array<QString, kRowCount> points;
    std::array<long long, kRowCount> thousandths{};
    long long total = 0;
    for (int row = 0; row < kRowCount; ++row) {
      const GeneratedPoints p = generator.next();
      points[row] = p.text;
      thousandths[row] = p.thousandths;
      total += p.thousandths;
      ASSERT_EQ(normalisePoints(p.text), thousandthsText(p.thousandths)) << p.text.toStdString();
    }
    const Calculation c = calculate(points);
    ASSERT_EQ(c.unreadableRow, 0);
    for (int row = 0; row < kRowCount; ++row)
      ASSERT_EQ(c.points[row], thousandthsText(thousandths[row]))
          << "sheet " << sheetNumber << " row " << row + 1;
    ASSERT_EQ(c.total, thousandthsText(total)) << "sheet " << sheetNumber;
    ASSERT_EQ(c.score, thousandthsScore(total)) << "sheet " << sheetNumber;
  }
}
