/*
 * Checks the preference category table: the built-in letters, the tab-separated text form and its
 * parsing, and the per-competition file kept beside an archive. The text form has one line per
 * category, holding the letter, 0 or 1 for counted, and the description. parseTable reads it back
 * and throws TableError naming the line at fault. tableOfCompetition falls back to the built-in
 * table while no own file exists, and saveTableOfCompetition and dropTableOfCompetition write and
 * remove that file.
 */
#include "merit/CategoryTable.h"

#include "TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using merit::CategoryTable;

TEST(CategoryTable, BuiltInTableHasTheLettersOfTheLaw) {
  const CategoryTable &t = merit::builtInTable();
  QString letters;
  // "#" marks counted categories; of the built-in letters only e is counted.
  for (const merit::Category &c : t)
    letters += c.letter + (c.counted ? "#" : "");
  EXPECT_EQ(letters, "abcde#fgh");
  EXPECT_EQ(t[4].description, "numero dei figli a carico");
  // Letters are found regardless of case: F gives index 5, and an unknown letter gives -1.
  EXPECT_EQ(merit::categoryIndex(t, "F"), 5);
  EXPECT_EQ(merit::categoryIndex(t, "z"), -1);
  EXPECT_EQ(merit::tableProblem(t), "");
}

TEST(CategoryTable, FileTextRoundTripsAndBadLinesAreNamed) {
  const CategoryTable t = {{"a", false, "medaglia al valore"}, {"e", true, "figli a carico"}};
  EXPECT_EQ(merit::tableText(t), "a\t0\tmedaglia al valore\ne\t1\tfigli a carico\n");
  EXPECT_EQ(merit::parseTable(merit::tableText(t)), t);
  // CRLF, blank lines, a byte order mark, upper-case letters are read.
  EXPECT_EQ(merit::parseTable("\xEF\xBB\xBF" "A\t0\tmedaglia al valore\r\n\r\ne\t1\tfigli a carico"),
            t);
  // A file saved in the code page of the archives is read too.
  EXPECT_EQ(merit::parseTable("d\t0\tservizio lodevole pi\xF9 di un anno\n")[0].description,
            QString::fromUtf8("servizio lodevole più di un anno"));

  // Line numbers count blank lines, so the repeated a after an empty line is riga 3. The flag must
  // be 0 or 1, and the letter must be a single character.
  const std::pair<QByteArray, const char *> bad[] = {
      {"a\t0\tuno\nb 0 due\n", "riga 2"},
      {"a\t2\tuno\n", "riga 1"},
      {"a\t0\tuno\n\na\t1\tdue\n", "riga 3: la lettera a compare due volte"},
      {"a1\t0\tuno\n", "riga 1"},
      {"a\t0\t  \n", "riga 1: manca la descrizione"},
      {"\n\n", "nessuna categoria"},
  };
  for (const auto &[text, why] : bad) {
    try {
      merit::parseTable(text);
      ADD_FAILURE() << text.toStdString();
    } catch (const merit::TableError &e) {
      // Only the given part of the message has to appear in it.
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(why))) << e.what();
    }
  }
}

TEST(CategoryTable, CompetitionUsesItsOwnFileOrTheBuiltInTable) {
  TempFolder folder;
  // The competition's own table is the archive's name with .pref in place of .gra.
  const QString archive = folder.file("Bando 2024.gra");
  folder.write("Bando 2024.gra", {});
  merit::CompetitionTable got = merit::tableOfCompetition(archive);
  EXPECT_FALSE(got.own);
  EXPECT_EQ(got.table, merit::builtInTable());

  const CategoryTable own = {{"h", false, "atleti"}, {"a", false, "medaglia"}};
  merit::saveTableOfCompetition(archive, own);
  EXPECT_EQ(folder.read("Bando 2024.pref"), "h\t0\tatleti\na\t0\tmedaglia\n");
  // Made in the program folder, it is as private as the archives.
  EXPECT_EQ(QFile::permissions(folder.file("Bando 2024.pref")),
            QFile::permissions(folder.file("Bando 2024.pref")) &
                (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                 QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup));
  EXPECT_FALSE(QFile::permissions(folder.file("Bando 2024.pref")) & QFileDevice::ReadOther);
  got = merit::tableOfCompetition(archive);
  EXPECT_TRUE(got.own);
  EXPECT_EQ(got.table, own);

  // A table that cannot be kept is refused and the file stays as it was.
  EXPECT_THROW(merit::saveTableOfCompetition(archive, {{"h", false, "a\tb"}}), merit::TableError);
  EXPECT_THROW(merit::saveTableOfCompetition(archive, {}), merit::TableError);
  EXPECT_EQ(merit::tableOfCompetition(archive).table, own);

  merit::dropTableOfCompetition(archive);
  EXPECT_FALSE(QFile::exists(folder.file("Bando 2024.pref")));
  EXPECT_FALSE(merit::tableOfCompetition(archive).own);
}
