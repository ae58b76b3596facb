#include "storage/Catalogue.h"
#include "storage/ArchiveFile.h"

#include "ArchiveBytes.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
  catalogue::createArchive(folder.path(), "Città Œuvre Ÿ");
  EXPECT_TRUE(catalogue::nameIsUsed(folder.path(), "CITTÀ ŒUVRE ÿ"));
  EXPECT_TRUE(catalogue::nameIsUsed(folder.path(), "CITTA\u0300 œuvre Ÿ")); // accent typed apart
  EXPECT_FALSE(catalogue::nameIsUsed(folder.path(), "Citta Œuvre Ÿ"));
  EXPECT_EQ(catalogue::archiveFileName(folder.path(), "città œuvre ÿ"), "Città Œuvre Ÿ.gra");
  EXPECT_THROW(catalogue::createArchive(folder.path(), "Bando 2024"), catalogue::CreateError);
  EXPECT_THROW(catalogue::createArchive(folder.path(), QString(250, QChar(0xE0))),
               catalogue::CreateError); // more bytes than a file name may hold
  EXPECT_EQ(catalogue::deleteArchive(folder.path(), "Bando 2024.gra", catalogue::Disposal::ForGood),
            catalogue::Deletion::Removed);
  EXPECT_EQ(catalogue::deleteArchive(folder.path(), "Bando 2024.gra", catalogue::Disposal::ForGood),
            catalogue::Deletion::Refused);
}

// An archive copied from a Windows disk may carry its name in Windows-1252
// bytes, which are not UTF-8: it is listed under those bytes read as
// Windows-1252 and used through that name like any other.
TEST(Catalogue, ANameInWindowsBytesIsListedAndUsed) {
  TempFolder folder;
  const QByteArray bytes = QFile::encodeName(folder.path()) + "Citt\xe0 di Forl\xec.gra";
  auto content = [&] {
    QFile f(QFile::decodeName(bytes)); // Qt cannot name it; read it by descriptor
    const int fd = ::open(bytes.constData(), O_RDONLY);
    if (fd < 0)
      return QByteArray("missing");
    f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return f.readAll();
  };
  {
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray two = handRecord({{0, "UNO"}}) + handRecord({{0, "DUE"}});
    ASSERT_EQ(::write(fd, two.constData(), two.size()), two.size());
    ::close(fd);
  }
  folder.write("Bando.gra", {});

  EXPECT_EQ(catalogue::listArchives(folder.path()),
            (QStringList{"Bando.gra", "Città di Forlì.gra"}));
  EXPECT_TRUE(catalogue::nameIsUsed(folder.path(), "CITTÀ DI FORLÌ"));
  EXPECT_EQ(catalogue::archiveFileName(folder.path(), "Città di Forlì"), "Città di Forlì.gra");

  const QString path = folder.file("Città di Forlì.gra");
  {
    ArchiveFile archive = ArchiveFile::openForUse(path, ArchiveFile::Access::Write);
    EXPECT_EQ(archive.count(), 2);
    EXPECT_EQ(archive.append(CandidateRecord()), 3);
    archive.close();
  }
  removeCard(path, folder.file("Concorso.tmp"), "1");
  EXPECT_EQ(content().size(), 2 * 6019);
  EXPECT_EQ(CandidateRecord(content().constData()).field(Candidato), "DUE");
  EXPECT_FALSE(QFile::exists(path)); // no UTF-8 twin was made along the way
  EXPECT_EQ(catalogue::listArchives(folder.path()).size(), 2);

  // Qt cannot name it to the trash: nothing moves until the user agrees to
  // delete it for good.
  EXPECT_EQ(
      catalogue::deleteArchive(folder.path(), "Città di Forlì.gra", catalogue::Disposal::ToTrash),
      catalogue::Deletion::NoTrash);
  EXPECT_EQ(content().size(), 2 * 6019);
  EXPECT_EQ(
      catalogue::deleteArchive(folder.path(), "Città di Forlì.gra", catalogue::Disposal::ForGood),
      catalogue::Deletion::Removed);
  EXPECT_EQ(content(), "missing");
  EXPECT_EQ(catalogue::listArchives(folder.path()), QStringList{"Bando.gra"});
}

namespace {

// A trash of the test's own: the files a deletion moved there, by name. Its
// data folder does not exist yet, as on a fresh account.
class Trash {
public:
  Trash() : before_(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path() + QStringLiteral("/share")));
  }
  ~Trash() { qputenv("XDG_DATA_HOME", before_); }
  // The trashed file's content; the trash sits in the data folder, or at the
  // top of the file system when the test folder is on another one.
  std::optional<QByteArray> file(const TempFolder &folder, const QString &name) const {
    for (const QString &trash : {home_.path() + QStringLiteral("/share/Trash"),
                                 QStorageInfo(folder.path()).rootPath() +
                                     QStringLiteral("/.Trash-") + QString::number(::getuid())}) {
      QFile f(trash + QStringLiteral("/files/") + name);
      if (f.open(QIODevice::ReadOnly) && QFile::exists(trash + "/info/" + name + ".trashinfo"))
        return f.readAll();
    }
    return std::nullopt;
  }

private:
  QTemporaryDir home_;
  QByteArray before_;
};

} // namespace

// Deleting a competition takes its table of preference categories with it,
// to the trash or for good; another competition's table stays.
TEST(Catalogue, DeletingACompetitionTakesItsPreferenceTable) {
  EXPECT_EQ(catalogue::preferenceTableOf("Bando 2024.gra"), "Bando 2024.pref");
  EXPECT_EQ(catalogue::preferenceTableOf("/cartella/ALFA.GRA"), "/cartella/ALFA.pref");
  for (const catalogue::Disposal how :
       {catalogue::Disposal::ToTrash, catalogue::Disposal::ForGood}) {
    const bool toTrash = how == catalogue::Disposal::ToTrash;
    Trash trash;
    TempFolder folder;
    folder.write("Bando 2024.gra", "schede");
    folder.write("Bando 2024.pref", "a\t0\tmedaglia\n");
    folder.write("Altro.gra", {});
    folder.write("Altro.pref", "a\t0\tmedaglia\n");
    EXPECT_EQ(catalogue::deleteArchive(folder.path(), "Bando 2024.gra", how),
              toTrash ? catalogue::Deletion::Trashed : catalogue::Deletion::Removed);
    EXPECT_FALSE(QFile::exists(folder.file("Bando 2024.gra")));
    EXPECT_FALSE(QFile::exists(folder.file("Bando 2024.pref")));
    EXPECT_TRUE(QFile::exists(folder.file("Altro.pref")));
    // What went to the trash can be restored from it, whole.
    EXPECT_EQ(trash.file(folder, "Bando 2024.gra"),
              toTrash ? std::optional<QByteArray>("schede") : std::nullopt);
    EXPECT_EQ(trash.file(folder, "Bando 2024.pref"),
              toTrash ? std::optional<QByteArray>("a\t0\tmedaglia\n") : std::nullopt);
    // A competition without a table of its own is deleted as well.
    folder.write("Senza.gra", {});
    EXPECT_NE(catalogue::deleteArchive(folder.path(), "Senza.gra", how),
              catalogue::Deletion::Refused);
    EXPECT_FALSE(QFile::exists(folder.file("Senza.gra")));
  }
}
