#include "common/FindNext.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Adapts a QStringList to findNext's count-plus-accessor form. last is passed by reference so each
// call sees what the previous one stored.
int find(const QStringList &lines, int selected, const QString &text, QString &last) {
  return findNext(
      static_cast<int>(lines.size()), [&](int i) { return lines[i]; }, selected, text, last);
}
} // namespace

TEST(FindNext, SameTextCyclesThroughMatchesAndWraps) {
  const QStringList lines = {"Bando 2023.gra", "Concorso vigili.gra", "bando 2024.gra", "Altro.gra",
                             "BANDO estivo.gra"};
  QString last;
  int sel = find(lines, -1, "BANDO", last);
  EXPECT_EQ(sel, 0);
  // The text is remembered in lower case, so a later "bando" counts as the same search and
  // continues from the selection.
  EXPECT_EQ(last, "bando");
  sel = find(lines, sel, "BANDO", last);
  EXPECT_EQ(sel, 2);
  sel = find(lines, sel, "bando", last);
  EXPECT_EQ(sel, 4);
  sel = find(lines, sel, "bando", last);
  EXPECT_EQ(sel, 0); // wrapped
}

TEST(FindNext, NewTextRestartsFromTheTopAndTestsLineZeroFirst) {
  const QStringList lines = {"vigili A", "bando", "vigili B"};
  QString last = "bando";
  EXPECT_EQ(find(lines, 2, "vigili", last), 0);
}

TEST(FindNext, NoMatchKeepsSelectionOrSelectsFirstLine) {
  const QStringList lines = {"a", "b", "c"};
  QString last;
  EXPECT_EQ(find(lines, 2, "zzz", last), 2);
  EXPECT_EQ(find(lines, -1, "yyy", last), 0);
  EXPECT_EQ(find(lines, 1, "", last), 1); // an empty text never matches
}

TEST(FindNext, OnlyMatchTestedLastWhenRepeating) {
  const QStringList lines = {"x", "solo", "y"};
  QString last = "solo";
  EXPECT_EQ(find(lines, 1, "solo", last), 1);
}

TEST(FindNext, TextIsNotTrimmedAndAccentsAreNotFolded) {
  const QStringList lines = {"Città", "citta di roma"};
  QString last;
  EXPECT_EQ(find(lines, -1, "CITTÀ", last), 0); // À is not folded: no match, line 0
  EXPECT_EQ(find(lines, -1, "ta di", last), 1);
  // The leading blank is part of the text, and "citta di roma" doesn't contain " citta", so
  // selection 1 stays.
  EXPECT_EQ(find(lines, 1, " citta", last), 1); // leading blank kept: no match
}
