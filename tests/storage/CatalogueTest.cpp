#include "storage/Catalogue.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Catalogue, ListsOnlyVisibleRegularWritableArchivesSorted) {
  TempFolder folder;
  for (const char *name : {"Bando 2024.gra", "alfa.GRA", "zeta.gra", ".nascosto.gra", "nota.txt",
                           "gra", "Concorso.tmp"})
    folder.write(name, {});
  QDir(folder.path()).mkdir("cartella.gra");
  QFile::link(folder.file("zeta.gra"), folder.file("collegamento.gra"));
  folder.write("protetto.gra", {});
  ::chmod(QFile::encodeName(folder.file("protetto.gra")).constData(), 0444);
  QStringList expected = {"alfa.GRA", "Bando 2024.gra", "zeta.gra"};
  if (geteuid() == 0)
    expected.insert(2, "protetto.gra"); // root may write any file
  EXPECT_EQ(catalogue::listArchives(folder.path()), expected);
  EXPECT_EQ(catalogue::competitionName("Bando 2024.gra"), "Bando 2024");
}

TEST(Catalogue, NamesAreCheckedCleanedAndUsedInAnyCase) {
  EXPECT_EQ(catalogue::blankForbidden("a/b\\c:d*e?f\"g<h>i|j"), "a b c d e f g h i j");
  EXPECT_EQ(catalogue::checkName(""), catalogue::NameProblem::Empty);
  EXPECT_EQ(catalogue::checkName(".nascosto"), catalogue::NameProblem::Unusable);
  EXPECT_EQ(catalogue::checkName("a\tb"), catalogue::NameProblem::Unusable);
  EXPECT_EQ(catalogue::checkName("Bando 2024"), catalogue::NameProblem::None);
  EXPECT_EQ(catalogue::checkName(QString(250, u'x')), catalogue::NameProblem::None);
  EXPECT_EQ(catalogue::checkName(QString(251, u'x')), catalogue::NameProblem::TooLong);

  TempFolder folder;
  catalogue::createArchive(folder.path(), "Bando 2024");
  EXPECT_EQ(QFile(folder.file("Bando 2024.gra")).size(), 0);
  EXPECT_TRUE(catalogue::nameIsUsed(folder.path(), "BANDO 2024"));
  EXPECT_FALSE(catalogue::nameIsUsed(folder.path(), "Bando 2025"));
  EXPECT_THROW(catalogue::createArchive(folder.path(), "Bando 2024"), catalogue::CreateError);
  EXPECT_THROW(catalogue::createArchive(folder.path(), QString(250, QChar(0xE0))),
               catalogue::CreateError); // more bytes than a file name may hold
  EXPECT_TRUE(catalogue::deleteArchive(folder.path(), "Bando 2024.gra"));
  EXPECT_FALSE(catalogue::deleteArchive(folder.path(), "Bando 2024.gra"));
}

TEST(Catalogue, DeletingACompetitionDeletesItsPreferenceTable) {
  EXPECT_EQ(catalogue::preferenceTableOf("Bando 2024.gra"), "Bando 2024.pref");
  EXPECT_EQ(catalogue::preferenceTableOf("/cartella/ALFA.GRA"), "/cartella/ALFA.pref");
  TempFolder folder;
  folder.write("Bando 2024.gra", {});
  folder.write("Bando 2024.pref", "a\t0\tmedaglia\n");
  folder.write("Altro.gra", {});
  folder.write("Altro.pref", "a\t0\tmedaglia\n");
  EXPECT_TRUE(catalogue::deleteArchive(folder.path(), "Bando 2024.gra"));
  EXPECT_FALSE(QFile::exists(folder.file("Bando 2024.pref")));
  EXPECT_TRUE(QFile::exists(folder.file("Altro.pref")));
  // A competition without a table of its own is deleted as before.
  folder.write("Senza.gra", {});
  EXPECT_TRUE(catalogue::deleteArchive(folder.path(), "Senza.gra"));
}
