// The archives hold personal data: the files the program writes are private
// unless the folder is an office's shared one, a removal never widens who can
// read an archive, and nothing planted at the temporary file's name is ever
// written through.
#include "storage/ArchiveFile.h"
#include "storage/Catalogue.h"
#include "storage/FileIo.h"

#include "common/FileModes.h"

#include "ArchiveBytes.h"
#include "TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Three cards named "CAND 1" to "CAND 3", in that order.
QByteArray threeCards() {
  QByteArray bytes;
  for (const char *name : {"CAND 1", "CAND 2", "CAND 3"})
    bytes += handRecord({{0, name}});
  return bytes;
}

// Collects the Candidato field of each record in file order.
QStringList namesIn(const QString &path) {
  QStringList names;
  const ArchiveFile a = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
  a.readAll([&](int, RecordView r) { names << r.field(Candidato); });
  return names;
}

// lstat inspects a link itself rather than its target. If the call fails, the zeroed st gives a
// mode of 0.
struct stat statusOf(const QString &path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

// Keeps the permission bits, setuid, setgid and sticky included, and drops the file type.
mode_t modeOf(const QString &path) { return statusOf(path).st_mode & 07777; }

void setMode(const QString &path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// A umask that would narrow 0660 to 0640, as most desktops set it.
class Umask {
public:
  // umask returns the previous mask, which the destructor puts back.
  Umask() : old_(::umask(022)) {}
  ~Umask() { ::umask(old_); }

private:
  mode_t old_;
};

// Notes the mode every file is created with.
class CreationModes : public FileIo {
public:
  // Installed as the file I/O for its lifetime, so every open made by the code under test passes
  // through open below.
  CreationModes() { setFileIo(this); }
  ~CreationModes() override { setFileIo(nullptr); }
  int open(const char *path, int flags, mode_t mode) override {
    // Only opens that may create a file are noted, by base name, with their flags and mode.
    if (flags & O_CREAT)
      created.push_back({QFileInfo(QFile::decodeName(path)).fileName(), flags, mode});
    return FileIo::open(path, flags, mode);
  }
  struct Creation {
    QString name;
    int flags;
    mode_t mode;
  };
  // The creations, in the order they happened.
  std::vector<Creation> created;
};

// A file of the clerk's own outside the program folder, which nothing the
// program does may write through.
const QByteArray kVictimContent = "the clerk's own file";
// True only if the whole content was written.
bool writeVictim(const QString &path) {
  QFile v(path);
  return v.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         v.write(kVictimContent) == kVictimContent.size();
}
QByteArray contentOf(const QString &path) {
  QFile f(path);
  // A file that cannot be opened reads as "(unreadable)", which never equals kVictimContent.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

TEST(TemporaryFile, WhatHoldsItsNameIsRemovedNeverWrittenThrough) {
  QTemporaryDir elsewhere;
  const QString victim = elsewhere.path() + "/documento.txt";
  const QString absent = elsewhere.path() + "/nuovo.txt";
  const struct {
    const char *what;
    std::function<void(const TempFolder &)> plant;
  } cases[] = {
      {"a link to a file outside",
       [&](const TempFolder &f) { QFile::link(victim, f.file("Concorso.tmp")); }},
      {"a link to a file not yet there",
       [&](const TempFolder &f) { QFile::link(absent, f.file("Concorso.tmp")); }},
      {"a hard link to a file outside",
       [&](const TempFolder &f) {
         ::link(QFile::encodeName(victim).constData(),
                QFile::encodeName(f.file("Concorso.tmp")).constData());
       }},
      {"a leftover of an earlier removal",
       [&](const TempFolder &f) { f.write("Concorso.tmp", QByteArray(9000, 'x')); }},
      {"a named pipe",
       [&](const TempFolder &f) {
         ::mkfifo(QFile::encodeName(f.file("Concorso.tmp")).constData(), 0600);
       }},
  };
  // Each case plants something at the temporary name before removeCard. Afterwards the outside
  // file must be unchanged, the absent target must not exist, A.gra must be a regular file holding
  // the right cards, and nothing may be left at the temporary name.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(writeVictim(victim));
    TempFolder folder;
    folder.write("A.gra", threeCards());
    c.plant(folder);

    // The card numbered "2" is the second one, as the expected names show.
    removeCard(folder.file("A.gra"), folder.file("Concorso.tmp"), "2");

    EXPECT_EQ(contentOf(victim), kVictimContent);
    EXPECT_FALSE(QFileInfo::exists(absent));
    // Through lstat, this also proves that A.gra was not replaced by a link.
    EXPECT_TRUE(S_ISREG(statusOf(folder.file("A.gra")).st_mode));
    EXPECT_EQ(namesIn(folder.file("A.gra")), (QStringList{"CAND 1", "CAND 3"}));
    EXPECT_FALSE(QFileInfo(folder.file("Concorso.tmp")).exists() ||
                 QFileInfo(folder.file("Concorso.tmp")).isSymLink());
  }
}

TEST(PrivateFiles, RemovingACardKeepsTheArchivesPermissionsAndGroup) {
  const Umask umask;
  // Under umask 022 these modes must still come back exactly, the group-writable ones included.
  for (const mode_t mode : {0600, 0640, 0660, 0644, 0664}) {
    SCOPED_TRACE(mode);
    TempFolder folder;
    folder.write("A.gra", threeCards());
    setMode(folder.file("A.gra"), mode);
    removeCard(folder.file("A.gra"), folder.file("Concorso.tmp"), "1");
    EXPECT_EQ(modeOf(folder.file("A.gra")), mode);
    EXPECT_EQ(namesIn(folder.file("A.gra")), (QStringList{"CAND 2", "CAND 3"}));
  }
  if (::geteuid() == 0) { // only root may give a file any group
    TempFolder folder;
    folder.write("A.gra", threeCards());
    // Any group id other than the file's own will do, since root may set any number.
    const gid_t office = statusOf(folder.file("A.gra")).st_gid + 4242;
    ASSERT_EQ(::chown(QFile::encodeName(folder.file("A.gra")).constData(), -1, office), 0);
    removeCard(folder.file("A.gra"), folder.file("Concorso.tmp"), "1");
    EXPECT_EQ(statusOf(folder.file("A.gra")).st_gid, office);
  }
}

TEST(PrivateFiles, AGroupThatCannotBeKeptGetsNoMoreThanEverybodyElse) {
  const struct {
    mode_t old;
    bool groupKept;
    mode_t replacement;
  } cases[] = {
      {0660, true, 0660},  {0660, false, 0600}, {0640, false, 0600},
      {0664, false, 0644}, {0644, false, 0644}, {0100600, true, 0600},
  };
  for (const auto &c : cases)
    EXPECT_EQ(replacementMode(c.old, c.groupKept), c.replacement) << std::oct << c.old;
}

TEST(PrivateFiles, NewFilesAreTheOwnersOrTheGroupsWhereTheFolderIsShared) {
  const Umask umask;
  // Folders the group may write (0775, 02770) give files 0660, others 0600. Because umask 022
  // would narrow 0660 to 0640, the mode must be set despite the mask.
  for (const auto &[folderMode, fileMode] :
       {std::pair{0755, 0600}, {0700, 0600}, {0775, 0660}, {02770, 0660}}) {
    SCOPED_TRACE(folderMode);
    TempFolder folder;
    setMode(folder.path(), folderMode);
    CreationModes creations;
    catalogue::createArchive(folder.path(), "Nuovo");
    // Opening a missing archive for reading creates it, and it gets the same mode as a new one.
    ArchiveFile::openForUse(folder.file("Mancante.gra"), ArchiveFile::Access::Read).close();
    folder.write("A.gra", threeCards());
    setMode(folder.file("A.gra"), 0640);
    removeCard(folder.file("A.gra"), folder.file("Concorso.tmp"), "1");

    EXPECT_EQ(modeOf(folder.file("Nuovo.gra")), fileMode);
    EXPECT_EQ(modeOf(folder.file("Mancante.gra")), fileMode);
    EXPECT_EQ(modeOf(folder.file("A.gra")), 0640); // an existing file keeps its mode
    // The three creations are Nuovo.gra, Mancante.gra and, last, the temporary file of the
    // removal.
    ASSERT_EQ(creations.created.size(), 3u);
    const auto &temp = creations.created[2];
    EXPECT_EQ(temp.name, "Concorso.tmp");
    EXPECT_EQ(temp.mode, static_cast<mode_t>(fileMode));
    // With O_EXCL and O_NOFOLLOW, anything already at the name makes the creation fail instead of
    // being followed.
    EXPECT_EQ(temp.flags & (O_EXCL | O_NOFOLLOW), O_EXCL | O_NOFOLLOW);
  }
}

TEST(PrivateFiles, AnImportBatchKeepsTheArchivesPermissionsAndWritesThroughNothing) {
  const Umask umask;
  QTemporaryDir elsewhere;
  const QString victim = elsewhere.path() + "/documento.txt";
  for (const mode_t mode : {0600, 0640, 0664}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(writeVictim(victim));
    TempFolder folder;
    folder.write("A.gra", threeCards());
    setMode(folder.file("A.gra"), mode);
    // A link to the outside file is planted at the batch's temporary name.
    QFile::link(victim, folder.file("A.gra.tmp"));

    // Existing records are passed to the callback, which ignores them.
    ArchiveBatch batch(folder.file("A.gra"), [](int, RecordView) {});
    CandidateRecord added;
    added.setField(Candidato, "CAND 4");
    batch.append(added);
    batch.commit();

    EXPECT_EQ(contentOf(victim), kVictimContent);
    EXPECT_EQ(modeOf(folder.file("A.gra")), mode);
    EXPECT_EQ(namesIn(folder.file("A.gra")), (QStringList{"CAND 1", "CAND 2", "CAND 3", "CAND 4"}));
    EXPECT_FALSE(QFileInfo(folder.file("A.gra.tmp")).exists() ||
                 QFileInfo(folder.file("A.gra.tmp")).isSymLink());
  }
}
