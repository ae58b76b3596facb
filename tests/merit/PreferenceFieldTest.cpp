/*
 * Covers the preference field's form: a bracket at the start (blanks allowed before it) lists
 * comma-separated letters, each optionally followed by a count, and any text after it is free
 * text. parsePreferenceField reads a field into the raw letters, the items, the entries that
 * cannot be read and the free text. preferenceFieldText writes the field again, and what it writes
 * reads back the same.
 */
#include "merit/PreferenceField.h"

#include <gtest/gtest.h>

using merit::PreferenceItem;

TEST(PreferenceField, ReadsTheBracketAndKeepsTheFreeText) {
  struct Case {
    QString field;
    bool hasBracket;
    QString letters;
    std::vector<PreferenceItem> items;
    QStringList unreadable;
    QString freeText;
  };
  // Worked case "[b,,2x, c d,e0]": the empty entry is dropped without a trace, "2x" and "c d"
  // cannot be read, and e0 is kept with count 0. Letters come out in lower case and counted. A
  // bracket that is not at the start, or that never closes, makes the whole text free text.
  const Case cases[] = {
      {"[b,e2] invalido; 2 figli", true, "b,e2",
       {{"b", 1, false}, {"e", 2, true}}, {}, "invalido; 2 figli"},
      {"  [ B , E12 ]invalido", true, "B , E12", {{"b", 1, false}, {"e", 12, true}}, {},
       "invalido"},
      {"[a]", true, "a", {{"a", 1, false}}, {}, ""},
      {"[]  nessuna categoria", true, "", {}, {}, "nessuna categoria"},
      {"invalido [b]", false, "", {}, {}, "invalido [b]"},
      {"", false, "", {}, {}, ""},
      {"[b,,2x, c d,e0]", true, "b,,2x, c d,e0", {{"b", 1, false}, {"e", 0, true}},
       {"2x", "c d"}, ""},
      {"[b invalido", false, "", {}, {}, "[b invalido"},
      {"[d] servizio ☃ lodevole", true, "d", {{"d", 1, false}}, {}, "servizio ☃ lodevole"},
  };
  for (const Case &c : cases) {
    const merit::PreferenceField f = merit::parsePreferenceField(c.field);
    EXPECT_EQ(f.hasBracket, c.hasBracket) << c.field.toStdString();
    EXPECT_EQ(f.letters, c.letters) << c.field.toStdString();
    EXPECT_EQ(f.items, c.items) << c.field.toStdString();
    EXPECT_EQ(f.unreadable, c.unreadable) << c.field.toStdString();
    EXPECT_EQ(f.freeText, c.freeText) << c.field.toStdString();
  }
  EXPECT_TRUE(merit::parsePreferenceField("[b invalido").unclosed);
}

TEST(PreferenceField, WritesTheBracketInFrontOfTheFreeText) {
  // The letters are written in lower case inside one bracket, and the free text is trimmed and
  // follows after one space.
  EXPECT_EQ(merit::preferenceFieldText({{"b", 1, false}, {"E", 2, true}}, " invalido; 2 figli "),
            "[b,e2] invalido; 2 figli");
  EXPECT_EQ(merit::preferenceFieldText({{"a", 1, false}}, ""), "[a]");
  EXPECT_EQ(merit::preferenceFieldText({}, "invalido"), "invalido");
  // A free text that begins with a bracket is never read back as letters.
  const QString kept = merit::preferenceFieldText({}, "[nota] libera");
  // An empty bracket goes first, so the free text's own bracket is never taken as the letters.
  EXPECT_EQ(kept, "[] [nota] libera");
  EXPECT_EQ(merit::parsePreferenceField(kept).items.size(), 0u);
  EXPECT_EQ(merit::parsePreferenceField(kept).freeText, "[nota] libera");

  // What is written reads back the same.
  const std::vector<PreferenceItem> items = {{"c", 1, false}, {"e", 3, true}};
  const merit::PreferenceField back =
      merit::parsePreferenceField(merit::preferenceFieldText(items, "orfano"));
  EXPECT_EQ(back.items, items);
  EXPECT_EQ(back.freeText, "orfano");
}
