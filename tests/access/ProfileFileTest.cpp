/*
 * Checks the profile reader and writer on a file p.ini in a fresh temporary folder. Reading falls
 * back to a default when the file, section or key is absent, and matches section and key names
 * regardless of case and surrounding spaces. Writing replaces or adds one entry and keeps every
 * other line and its line endings. A folder standing where the file should be makes both calls
 * throw ProfileError. A write cut short by a size limit leaves the earlier file whole and nothing
 * else beside it. Under umask 022, a new file's mode follows the folder's group write bit, and an
 * existing file keeps its own mode.
 */
#include "access/ProfileFile.h"

#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Reads the Accesso section's Valore entry unless other names are given. The default "default"
// differs from every stored value, so a missing entry can be told apart from an empty one, which
// reads as "".
QString read(const TempFolder &folder, const char *section = "Accesso",
             const char *key = "Valore") {
  return profile::readString(folder.file("p.ini"), section, key, "default");
}

void write(const TempFolder &folder, const QString &value) {
  profile::writeString(folder.file("p.ini"), "Accesso", "Valore", value);
}

} // namespace

TEST(ProfileFile, ReadsTheEntryOrTheDefault) {
  TempFolder folder;
  EXPECT_EQ(read(folder), "default"); // no file

  // A comment line, CRLF endings, a section name padded with spaces and in other case, and a key
  // with spaces around '=' and its value. The value comes back trimmed as "0A1b", with its own
  // case kept.
  folder.write("p.ini", "; note\r\n[Altro]\r\nValore=no\r\n [ accesso ] \r\n  valore = 0A1b \r\n");
  EXPECT_EQ(read(folder), "0A1b");
  EXPECT_EQ(read(folder, "Altro"), "no");
  EXPECT_EQ(read(folder, "Manca"), "default");
  EXPECT_EQ(read(folder, "Accesso", "Altro"), "default");

  // The search for Valore stops at the next section header, so Dopo's Valore is not taken, even
  // though it sits on a last line without a newline.
  folder.write("p.ini", "[Accesso]\nAltro=1\n\n[Dopo]\nValore=2");
  EXPECT_EQ(read(folder), "default"); // a key of the next section is not ours
  // Double quotes around a value are dropped on reading.
  folder.write("p.ini", "[Accesso]\nValore=\"AB\"");
  EXPECT_EQ(read(folder), "AB");
  folder.write("p.ini", "[Accesso]\nValore=");
  EXPECT_EQ(read(folder), "");
}

TEST(ProfileFile, AFileThatCannotBeReadIsAnError) {
  TempFolder folder;
  // A directory named p.ini exists but cannot be read as a file, so both calls throw instead of
  // returning the default.
  QDir(folder.path()).mkdir("p.ini");
  EXPECT_THROW(read(folder), profile::ProfileError);
  EXPECT_THROW(write(folder, "00"), profile::ProfileError);
}

TEST(ProfileFile, WritingKeepsEveryOtherLine) {
  struct Case {
    const char *before;
    const char *after;
  };
  // Each case writes AB into a fresh folder, compares the whole file byte for byte, then reads the
  // value back.
  const Case cases[] = {
      // no file yet
      {nullptr, "[Accesso]\nValore=AB\n"},
      // the key replaced where it stands, line endings kept
      {"; copia\r\n[Accesso]\r\nPrima=1\r\nvalore = 00 \r\nDopo=2\r\n\r\n[Altro]\r\nValore=9\r\n",
       "; copia\r\n[Accesso]\r\nPrima=1\r\nValore=AB\r\nDopo=2\r\n\r\n[Altro]\r\nValore=9\r\n"},
      // a missing key goes after the section's last entry
      {"[Accesso]\nPrima=1\n\n[Altro]\nX=1\n", "[Accesso]\nPrima=1\nValore=AB\n\n[Altro]\nX=1\n"},
      // a missing section goes at the end, after a last line without ending
      {"[Altro]\r\nX=1", "[Altro]\r\nX=1\r\n[Accesso]\r\nValore=AB\r\n"},
      {"", "[Accesso]\nValore=AB\n"},
  };
  for (const Case &c : cases) {
    TempFolder folder;
    if (c.before)
      folder.write("p.ini", c.before);
    write(folder, "AB");
    EXPECT_EQ(folder.read("p.ini"), QByteArray(c.after)) << (c.before ? c.before : "(none)");
    EXPECT_EQ(read(folder), "AB");
  }
}

TEST(ProfileFile, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  const QByteArray old = "[Accesso]\nValore=5A2C\n; a comment long enough to pass the limit\n";
  folder.write("p.ini", old);
  {
    // While in scope, FileSizeLimit(8) caps written files at 8 bytes, so the new content cannot be
    // written. The limit ends before the checks below.
    const FileSizeLimit limit(8);
    EXPECT_THROW(write(folder, "FFFF"), profile::ProfileError);
  }
  EXPECT_EQ(folder.read("p.ini"), old);
  // Hidden files are listed too, so a temporary file left beside p.ini would show up here.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.ini"});

  // A missing parent folder is reported by throwing; no folders are created.
  EXPECT_THROW(profile::writeString(folder.file("no/such/folder/p.ini"), "Accesso", "Valore", "00"),
               profile::ProfileError);
}

TEST(ProfileFile, ANewFileIsPrivateAndAnOldOneKeepsItsMode) {
  const mode_t oldMask = ::umask(022);
  auto modeOf = [](const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
  };
  // Each pair gives the folder mode and the new file's expected mode. 0755 gives 0600 and 0775
  // gives 0660, so only a group-writable folder lets the group read and write the new file.
  for (const auto &[folderMode, fileMode] : {std::pair{0755, 0600}, {0775, 0660}}) {
    TempFolder folder;
    ::chmod(QFile::encodeName(folder.path()).constData(), folderMode);
    write(folder, "5A2C");
    EXPECT_EQ(modeOf(folder.file("p.ini")), fileMode) << std::oct << folderMode;
    ::chmod(QFile::encodeName(folder.file("p.ini")).constData(), 0644);
    write(folder, "FFFF");
    EXPECT_EQ(modeOf(folder.file("p.ini")), 0644u);
  }
  ::umask(oldMask);
}
