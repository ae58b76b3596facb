/*
 * Covers the two steps between the preference field and the check boxes of its window.
 * choiceFromField splits a field into one value per row of the table, a count for counted letters
 * and 1 or 0 otherwise, plus the entries the table does not know and the free text.
 * fieldFromChoice writes them back and gives no value when the result would pass 50 characters.
 * CategoryTableModel is the editable table behind the competition's categories, and the test reads
 * back its add, edit, move and remove.
 */
#include "merit/CategoryTableModel.h"
#include "merit/PreferenceChoice.h"

#include <gtest/gtest.h>

TEST(PreferenceChoice, ReadsTheFieldAndWritesItBackKeepingWhatItDoesNotKnow) {
  const merit::CategoryTable &table = merit::builtInTable();
  merit::PreferenceChoice choice =
      merit::choiceFromField(table, "[b,e2,z,c d] invalido; 2 figli");
  // In the built-in table b is row 1 and e is row 4, so "b" gives 1 there and "e2" gives 2. z is
  // not in the table and "c d" is not a letter, so both go to others.
  EXPECT_EQ(choice.values, (std::vector<int>{0, 1, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(choice.others, (QStringList{"z", "c d"}));
  EXPECT_EQ(choice.freeText, "invalido; 2 figli");

  choice.values[0] = 1; // a
  choice.values[4] = 3; // e3
  choice.values[1] = 0; // no more b
  // Known letters are written in table order (a, then e3), followed by the other entries as they
  // were read.
  EXPECT_EQ(merit::fieldFromChoice(choice), "[a,e3,z,c d] invalido; 2 figli");

  // Nothing chosen and nothing else: the free text alone.
  merit::PreferenceChoice plain = merit::choiceFromField(table, "invalido civile");
  EXPECT_EQ(plain.values, std::vector<int>(8, 0));
  // With nothing chosen and no other entries, no bracket is written at all.
  EXPECT_EQ(merit::fieldFromChoice(plain), "invalido civile");
  plain.values[5] = 1;
  EXPECT_EQ(merit::fieldFromChoice(plain), "[f] invalido civile");
}

TEST(PreferenceChoice, AFieldThatWouldPassFiftyCharactersIsNotWritten) {
  merit::PreferenceChoice choice = merit::choiceFromField(
      merit::builtInTable(), "[a] " + QString(46, 'x')); // exactly 50
  EXPECT_EQ(merit::fieldFromChoice(choice)->size(), 50);
  choice.values[1] = 1;
  // The "[a,b] " prefix is 6 characters plus the 46, so 52 is over the limit and no text is
  // produced.
  EXPECT_FALSE(merit::fieldFromChoice(choice)); // "[a,b] " + 46
}

TEST(CategoryTableModel, EditsOrdersAndReturnsTheTable) {
  CategoryTableModel model;
  model.setTable({{"a", false, "medaglia"}, {"b", false, "invalidi"}});
  EXPECT_EQ(model.rowCount(), 2);
  // The new category is inserted below row 0, and its row is returned.
  const int added = model.addCategory(0);
  EXPECT_EQ(added, 1);
  // The stored letter and description come back trimmed and in lower case: " X " becomes "x".
  model.setData(model.index(added, CategoryTableModel::LetterColumn), " X ", Qt::EditRole);
  model.setData(model.index(added, CategoryTableModel::CountedColumn), Qt::Checked,
                Qt::CheckStateRole);
  model.setData(model.index(added, CategoryTableModel::DescriptionColumn), " figli ",
                Qt::EditRole);
  // moveCategory returns the row the category ends on. Moving the last row down leaves it at 2.
  EXPECT_EQ(model.moveCategory(added, -1), 0);
  EXPECT_EQ(model.moveCategory(2, 1), 2); // already last
  EXPECT_EQ(model.moveCategory(1, 1), 2);
  EXPECT_EQ(model.table(), (merit::CategoryTable{{"x", true, "figli"},
                                                 {"b", false, "invalidi"},
                                                 {"a", false, "medaglia"}}));
  EXPECT_EQ(model.data(model.index(0, CategoryTableModel::CountedColumn), Qt::CheckStateRole),
            Qt::Checked);
  model.removeCategory(1);
  EXPECT_EQ(model.table().size(), 2u);
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole), "Descrizione");
}
