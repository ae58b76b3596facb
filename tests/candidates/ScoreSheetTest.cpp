/*
 * Table-driven unit tests of the score sheet's functions: reading typed numbers with a comma as
 * the decimal separator, rounding to thousandths, writing number and score texts, normalising a
 * field and totalling every row. They also cover how each key or paste in a points field is
 * decided. Rows are reported to callers one-based, and 0 means no row. The tables pin edge cases
 * such as exponents, halves in the fourth decimal, the 5001 limit and texts too long for the
 * field.
 */
#include "candidates/ScoreSheet.h"

#include <gtest/gtest.h>

using namespace score;

namespace {

// Fills every row with "0" first, so rows not given add nothing to the total, then overwrites the
// leading rows in order.
std::array<QString, kRowCount> sheet(std::initializer_list<const char *> first) {
  std::array<QString, kRowCount> points;
  points.fill(QStringLiteral("0"));
  int row = 0;
  for (const char *p : first)
    points[row++] = QString::fromUtf8(p);
  return points;
}

} // namespace

// Each accepted text must parse to exactly the double listed. "1E-400" underflows to zero and is
// still accepted, while the refusal test shows that "1E400" is not.
TEST(ScoreSheet, ReadsEveryAcceptedForm) {
  const struct {
    const char *text;
    double value;
  } cases[] = {
      {"5", 5},       {"  5  ", 5},  {"+5", 5},     {"-5", -5},         {"007", 7},
      {"5,25", 5.25}, {",5", 0.5},   {"5,", 5},     {",", 0},           {"-,", 0},
      {"-,5", -0.5},  {"1E3", 1000}, {"1e3", 1000}, {"1,5E+2", 150},    {"25e-3", 0.025},
      {",5e1", 5},    {"5,E1", 50},  {"1E-400", 0}, {"0,0005", 0.0005}, {"5001", 5001},
  };
  for (const auto &c : cases) {
    const std::optional<double> value = readNumber(QString::fromUtf8(c.text));
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

// A tab around the number, a full stop, grouping marks, a non-Latin digit and inf/nan are refused,
// though plain spaces around it are accepted above.
TEST(ScoreSheet, RefusesEveryOtherForm) {
  const char *cases[] = {"",    "   ",  "+",   "-",   "E5",    "1E",  "1E+", "1,5,5",
                         "1.5", "1 5",  "a",   "5a",  "1E400", "--5", "+-5", "1E5,5",
                         "\t5", "0x10", "inf", "nan", "1'000", "٣",   "5%",  "1e 3"};
  for (const char *text : cases)
    EXPECT_FALSE(readNumber(QString::fromUtf8(text)).has_value()) << text;
}

// Expected results follow the double, not the decimal text. 1,2345 is held just below the half and
// drops to 1,234, while 0,0005 is held just above and goes up to 0,001.
TEST(ScoreSheet, RoundsTheValueAsHeldInBinary) {
  const struct {
    const char *text;
    double rounded;
  } cases[] = {
      // A decimal five in the fourth place goes the way its binary value lies.
      {"1,2345", 1.234}, {"1,0005", 1},      {"0,0005", 0.001}, {"0,0015", 0.002},
      {"2,0005", 2.001}, {"1,23456", 1.235}, {"12,0004", 12},   {"4999,9995", 4999.999},
      {"2,5", 2.5},      {"0,1", 0.1},       {"-1,5", -1.5},    {"-1,23456", -1.235},
      {"-0,0004", 0},    {"9E15", 9e15},
  };
  for (const auto &c : cases) {
    const std::optional<double> rounded =
        roundToThousandths(*readNumber(QString::fromUtf8(c.text)));
    ASSERT_TRUE(rounded.has_value()) << c.text;
    EXPECT_EQ(*rounded, c.rounded) << c.text;
  }
  // The cut-off for a result lies between 9e15, which still rounds, and 9.3e15, which does not.
  EXPECT_FALSE(roundToThousandths(9.3e15).has_value());
  EXPECT_FALSE(roundToThousandths(-9.3e15).has_value());
  EXPECT_FALSE(roundToThousandths(1e300).has_value());
}

// Number texts drop trailing zeros and show negative zero as "0". They switch to exponent form
// below 0,0001 and from 1E15 up. 0.1 + 0.2 shows as "0,3", so the binary error is not exposed.
TEST(ScoreSheet, WritesNumberTexts) {
  const struct {
    double value;
    const char *text;
  } cases[] = {
      {12.5, "12,5"},
      {7, "7"},
      {0.001, "0,001"},
      {0, "0"},
      {-0.0, "0"},
      {-12.5, "-12,5"},
      {0.1 + 0.2, "0,3"},
      {123456.789, "123456,789"},
      {100, "100"},
      {1234567, "1234567"},
      {0.0001, "0,0001"},
      {1e-5, "1E-5"},
      {999999999999999, "999999999999999"},
      {1e15, "1E15"},
      {1.5e15, "1,5E15"},
      {5000.999, "5000,999"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(numberText(c.value), QString::fromUtf8(c.text)) << c.value;
}

// The score is the total padded to six whole digits and three decimals. A seven-digit total keeps
// ten characters by giving only two decimals.
TEST(ScoreSheet, BuildsTheTenCharacterScoreText) {
  const struct {
    const char *total;
    const char *score;
  } cases[] = {
      {"0", "000000,000"},          {"12,5", "000012,500"},      {"12,75", "000012,750"},
      {"123456,789", "123456,789"}, {"99999,999", "099999,999"}, {"0,001", "000000,001"},
      {"1234567", "1234567,00"},    {"5,", "000005,000"},        {",5", "000000,500"},
      {" 7 ", "000007,000"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(scoreText(QString::fromUtf8(c.total)), QString::fromUtf8(c.score)) << c.total;
}

// Unreadable text normalises to "0" and readable values are rounded to thousandths. "1E9" is kept
// written out in full.
TEST(ScoreSheet, NormalisesAPointsTextOnLeavingTheField) {
  const struct {
    const char *before;
    const char *after;
  } cases[] = {
      {"5,50", "5,5"},
      {"007", "7"},
      {"1,23456", "1,235"},
      {",5", "0,5"},
      {"5,", "5"},
      {"12,0004", "12"},
      {"1,0005", "1"},
      {"", "0"},
      {"   ", "0"},
      {",", "0"},
      {" , ", "0"},
      {"abc", "0"},
      {"1,2,3", "0"},
      {"1E400", "0"},
      {"-1,5", "-1,5"},
      {"1E9", "1000000000"},
      // Its number text would not fit the field: it could never be shown whole.
      {"1E14", "0"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(normalisePoints(QString::fromUtf8(c.before)), QString::fromUtf8(c.after)) << c.before;
}

// An all-zero sheet must still give the full padded score and report no unreadable row.
TEST(ScoreSheet, CalculatesTheTotal) {
  Calculation c = calculate(sheet({}));
  EXPECT_EQ(c.total, "0");
  EXPECT_EQ(c.score, "000000,000");
  EXPECT_EQ(c.unreadableRow, 0);

  c = calculate(sheet({"12,5", "0,25"}));
  EXPECT_EQ(c.total, "12,75");
  EXPECT_EQ(c.score, "000012,750");

  c = calculate(sheet({"1,0005"}));
  EXPECT_EQ(c.points[0], "1");
  EXPECT_EQ(c.total, "1");
  EXPECT_EQ(c.score, "000001,000");

  // Each row is rounded before it is added: 0,0005 nineteen times is 0,019.
  std::array<QString, kRowCount> small;
  small.fill(QStringLiteral("0,0005"));
  c = calculate(small);
  EXPECT_EQ(c.total, "0,019");
  EXPECT_EQ(c.points[18], "0,001");

  // Every row at the 5001 limit gives 95019 over nineteen rows, which still fits the six whole
  // digits of the score.
  std::array<QString, kRowCount> full;
  full.fill(QStringLiteral("5001"));
  c = calculate(full);
  EXPECT_EQ(c.total, "95019");
  EXPECT_EQ(c.score, "095019,000");
}

// The first unreadable row is reported one-based: row 3, holding "1,2,3". Total and score then
// fall back to zero. Rows come back as typed, apart from empty and lone-comma rows, and even later
// readable rows are not normalised.
TEST(ScoreSheet, StopsAtAPointsTextThatCannotBeRead) {
  const Calculation c = calculate(sheet({"1,55", "", "1,2,3", ",", " 2,50 ", "abc"}));
  EXPECT_EQ(c.unreadableRow, 3);
  EXPECT_EQ(c.points[0], "1,55");
  EXPECT_EQ(c.points[1], "0");
  EXPECT_EQ(c.points[2], "1,2,3");
  EXPECT_EQ(c.points[3], "0"); // empty and "," become "0" in every row first
  EXPECT_EQ(c.points[4], " 2,50 ");
  EXPECT_EQ(c.points[5], "abc");
  EXPECT_EQ(c.total, "0");
  EXPECT_EQ(c.score, "000000,000");
}

// Each case gives the one-based row, the text, the selection start and length, and the key, then
// the expected outcome, text and caret. Only digits and one comma edit the text, with a full stop
// standing in for the comma, and the field holds ten characters. A text already above 5001 before
// the key turns any key, Backspace and Enter included, into TooHigh with the text reset to "0".
TEST(ScoreSheet, DecidesWhatAPointsKeyDoes) {
  constexpr QChar enter = kKeyEnter;
  constexpr QChar back = kKeyBackspace;
  const struct {
    int row;
    const char *before;
    int start, length;
    QChar key;
    PointsKey outcome;
    const char *after;
    int caret;
  } cases[] = {
      {1, "", 0, 0, u'5', PointsKey::Typed, "5", 1},
      {1, "12", 1, 0, u'3', PointsKey::Typed, "132", 2},
      {1, "123", 1, 1, u'9', PointsKey::Typed, "193", 2},
      {1, "", 0, 0, u',', PointsKey::Typed, ",", 1},
      {1, "12", 2, 0, u',', PointsKey::Typed, "12,", 3},
      {1, "1,5", 3, 0, u',', PointsKey::Refused, "1,5", 3},
      // A comma may replace the selection that held the comma.
      {1, "1,5", 0, 3, u',', PointsKey::Typed, ",", 1},
      {1, "1,5", 1, 1, u',', PointsKey::Typed, "1,5", 2},
      {1, "1,5", 2, 1, u',', PointsKey::Refused, "1,5", 2},
      {1, "12", 2, 0, u'a', PointsKey::Refused, "12", 2},
      {1, "12", 2, 0, u' ', PointsKey::Refused, "12", 2},
      {1, "12", 2, 0, u'-', PointsKey::Refused, "12", 2},
      {1, "12", 2, 0, u'+', PointsKey::Refused, "12", 2},
      // The full stop types the comma.
      {1, "12", 2, 0, u'.', PointsKey::Typed, "12,", 3},
      {1, "1,5", 3, 0, u'.', PointsKey::Refused, "1,5", 3},
      {1, "12", 2, 0, QChar(0x16), PointsKey::Refused, "12", 2}, // Ctrl+V
      {1, "12", 2, 0, QChar(0x1B), PointsKey::Refused, "12", 2}, // Esc
      {1, "12", 2, 0, QChar(0x0663), PointsKey::Refused, "12", 2},
      {1, "12", 2, 0, back, PointsKey::Typed, "1", 1},
      {1, "12", 0, 0, back, PointsKey::Typed, "12", 0},
      {1, "123", 0, 2, back, PointsKey::Typed, "3", 0},
      {1, "1,23456789", 10, 0, u'1', PointsKey::Refused, "1,23456789", 10},
      {1, "1,23456789", 9, 1, u'1', PointsKey::Typed, "1,23456781", 10},
      // The check looks at the text before the key.
      {1, "5001", 4, 0, u'9', PointsKey::Typed, "50019", 5},
      {1, "5001,000", 8, 0, u'1', PointsKey::Typed, "5001,0001", 9},
      {1, "50019", 5, 0, u'1', PointsKey::TooHigh, "0", 0},
      {1, "50019", 5, 0, back, PointsKey::TooHigh, "0", 0},
      {1, "50019", 5, 0, enter, PointsKey::TooHigh, "0", 0},
      {1, "5001,5", 6, 0, u'a', PointsKey::TooHigh, "0", 0},
      {1, " 6000 ", 0, 0, u'1', PointsKey::TooHigh, "0", 0},
      // Pasted text that cannot be read can still be edited.
      {1, "abc", 3, 0, u'5', PointsKey::Typed, "abc5", 4},
      {1, "1,2,3", 5, 0, back, PointsKey::Typed, "1,2,", 4},
      {1, "12", 2, 0, enter, PointsKey::NextTitle, "12", 2},
  };
  for (const auto &c : cases) {
    const PointsKeyDecision d =
        pointsKey(c.row, QString::fromUtf8(c.before), c.start, c.length, c.key);
    // The key's code point goes into the failure text because control keys would print as nothing.
    const QString where = QStringLiteral("\"%1\" key %2").arg(c.before).arg(c.key.unicode());
    EXPECT_EQ(d.outcome, c.outcome) << where.toStdString();
    EXPECT_EQ(d.text, QString::fromUtf8(c.after)) << where.toStdString();
    EXPECT_EQ(d.selectionStart, c.caret) << where.toStdString();
    // In each case the decision also asks for the total to be reset, refused keys included.
    EXPECT_TRUE(d.resetTotal) << where.toStdString();
  }
}

// A paste keeps only digits and turns a full stop into the comma, so spaces, letters and line
// breaks vanish. Text with no digits is refused, and characters beyond the field's room are
// dropped. The limit check runs as for typed keys, seeing the text before the last character.
TEST(ScoreSheet, PastedPointsPassTheRulesOfTypedKeys) {
  const struct {
    const char *before;
    int start, length;
    const char *pasted;
    PointsKey outcome;
    const char *after;
  } cases[] = {
      {"0", 0, 1, "12.5", PointsKey::Typed, "12,5"},
      {"0", 0, 1, " 1 234,5 EUR\r\n", PointsKey::Typed, "1234,5"},
      {"7", 1, 0, ",25", PointsKey::Typed, "7,25"},
      {"1,5", 3, 0, ",7", PointsKey::Typed, "1,57"},
      {"0", 0, 1, "abc", PointsKey::Refused, "0"},
      {"0", 0, 1, "1,23456789012", PointsKey::Typed, "1,23456789"}, // the field is full
      {"0", 0, 1, "12345", PointsKey::Typed, "12345"},              // as typed: the check sees 1234
      {"0", 0, 1, "60000", PointsKey::TooHigh, "0"},
  };
  for (const auto &c : cases) {
    const PointsKeyDecision d =
        pastePoints(3, QString::fromUtf8(c.before), c.start, c.length, QString::fromUtf8(c.pasted));
    EXPECT_EQ(d.outcome, c.outcome) << c.pasted;
    EXPECT_EQ(d.text, QString::fromUtf8(c.after)) << c.pasted;
  }
}

// The result is the one-based row, or 0 when none is above the limit. 5001 itself and unreadable
// text do not count, and only the first of two offending rows is reported.
TEST(ScoreSheet, FindsTheFirstRowAboveTheLimit) {
  std::array<QString, kRowCount> points;
  points.fill(QStringLiteral("0"));
  EXPECT_EQ(firstRowAboveLimit(points), 0);
  points[4] = QStringLiteral(" 5001 ");
  points[6] = QStringLiteral("abc");
  EXPECT_EQ(firstRowAboveLimit(points), 0);
  points[11] = QStringLiteral("5001,001");
  points[17] = QStringLiteral("8257,75");
  EXPECT_EQ(firstRowAboveLimit(points), 12);
}

// After TooHigh the replacement "0" is selected as a one-character selection, so the next digit
// overwrites it. The message and caption texts are pinned exactly.
TEST(ScoreSheet, TooHighSelectsTheZeroSoTypingReplacesIt) {
  const PointsKeyDecision d = pointsKey(4, QStringLiteral("9999"), 4, 0, u'1');
  EXPECT_EQ(d.outcome, PointsKey::TooHigh);
  EXPECT_EQ(d.selectionLength, 1);
  EXPECT_EQ(kPointsTooHighMessage, QStringLiteral("Attenzione: il valore attribuito al titolo o "
                                                  "alla prova concorsuale non è valido essendo "
                                                  "troppo alto."));
  EXPECT_EQ(kPointsTooHighCaption, QStringLiteral("Operazione annullata"));
}

// Enter in a points field moves to the next row's title, wrapping from row 19 back to row 1. In a
// title field only Enter moves on to the points.
TEST(ScoreSheet, EnterMovesToTheNextRowsTitle) {
  EXPECT_EQ(pointsKey(1, "0", 1, 0, kKeyEnter).nextTitleRow, 2);
  EXPECT_EQ(pointsKey(18, "0", 1, 0, kKeyEnter).nextTitleRow, 19);
  EXPECT_EQ(pointsKey(19, "0", 1, 0, kKeyEnter).nextTitleRow, 1);
  EXPECT_TRUE(titleKeyMovesToPoints(kKeyEnter));
  EXPECT_FALSE(titleKeyMovesToPoints(u'a'));
}
