/*
 * Checks ArchiveFile, ArchiveBatch and removeCard on real files in a temporary folder, where
 * records of 6019 bytes lie end to end. Helpers build archives of numbered CAND records and append
 * through a write opening. FileIo subclasses installed with setFileIo stand in for a file system
 * that refuses direct writes, for file permissions, or for a system without memory mapping, and
 * each one uninstalls itself when it leaves scope, so later tests get the default I/O back. The
 * last tests cut a file while it is being read, expecting an ArchiveError rather than a crash, and
 * check that the bus error handler leaves other mappings alone.
 */
#include "storage/ArchiveFile.h"

#include "ArchiveBytes.h"
#include "TempFolder.h"

#include "storage/FileIo.h"
#include <QFile>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// A record with only the candidate name set.
CandidateRecord named(const QString &name) {
  CandidateRecord r;
  r.setField(Candidato, name);
  return r;
}

// Builds n hand-made records named CAND 1 to CAND n, in file order.
QByteArray archiveOf(int n) {
  QByteArray bytes;
  for (int i = 0; i < n; ++i)
    bytes += handRecord({{0, QByteArray("CAND ") + QByteArray::number(i + 1)}});
  return bytes;
}

// Appends one record and returns the card number it got, counted from 1.
int appendTo(const QString &path, const QString &name) {
  ArchiveFile a = ArchiveFile::openForUse(path, ArchiveFile::Access::Write);
  const int card = a.append(named(name));
  a.close();
  return card;
}

} // namespace

TEST(ArchiveFile, OpenForUseCreatesAMissingArchiveEmpty) {
  TempFolder folder;
  const QString path = folder.file("Nuovo.gra");
  {
    // Even a read opening creates the missing file, with length zero.
    const ArchiveFile a = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
    EXPECT_EQ(a.count(), 0);
  }
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(QFile(path).size(), 0);
}

TEST(ArchiveFile, AppendGivesCardNumbersAndWholeRecords) {
  TempFolder folder;
  const QString path = folder.file("A.gra");
  EXPECT_EQ(appendTo(path, "PRIMO"), 1);
  folder.write("B.gra", archiveOf(7));
  // Seven whole records give the next card the number 8, and the file grows to 8 × 6019 bytes.
  EXPECT_EQ(appendTo(folder.file("B.gra"), "OTTAVO"), 8);
  EXPECT_EQ(QFile(folder.file("B.gra")).size(), 8 * 6019);
  EXPECT_EQ(folder.read("A.gra"), QByteArray(recordFromCard([] {
                                               FieldMap m;
                                               m[Candidato] = "PRIMO";
                                               return m;
                                             }())
                                                 .data(),
                                             6019));
}

TEST(ArchiveFile, UpdateChangesOnlyItsOwnBytes) {
  TempFolder folder;
  const QByteArray before = archiveOf(5);
  folder.write("A.gra", before);
  {
    ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Write);
    a.writeAt(2, named("NUOVO TERZO"));
    a.close();
  }
  const QByteArray after = folder.read("A.gra");
  ASSERT_EQ(after.size(), before.size());
  // Index 2 is the third record, so only bytes 12038 (2 × 6019) up to 18057 (3 × 6019) change, and
  // everything before and after stays.
  EXPECT_EQ(after.left(12038), before.left(12038));
  EXPECT_EQ(after.mid(18057), before.mid(18057));
  EXPECT_EQ(after.mid(12038, 6019), QByteArray(named("NUOVO TERZO").data(), 6019));
}

TEST(ArchiveFile, PartialLastRecordIsNotCountedAndIsOverwritten) {
  TempFolder folder;
  folder.write("A.gra", archiveOf(2) + QByteArray(100, 'z'));
  {
    const ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Read);
    // The 100 trailing bytes are not a whole record, so both the count and readAll see 2.
    EXPECT_EQ(a.count(), 2);
    int seen = 0;
    a.readAll([&](int, RecordView) { ++seen; });
    EXPECT_EQ(seen, 2);
  }
  // Appending starts at 2 × 6019, over the partial tail, so the file ends at exactly three
  // records.
  EXPECT_EQ(appendTo(folder.file("A.gra"), "TERZO"), 3);
  EXPECT_EQ(QFile(folder.file("A.gra")).size(), 3 * 6019);
}

TEST(ArchiveFile, ReadAllVisitsEveryRecordInFileOrderAcrossBlocks) {
  TempFolder folder;
  // 600 records span more than one read block, so the index order is checked across block edges.
  folder.write("A.gra", archiveOf(600));
  const ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Read);
  int expected = 0;
  a.readAll([&](int index, RecordView r) {
    EXPECT_EQ(index, expected);
    EXPECT_EQ(r.field(Candidato), QStringLiteral("CAND %1").arg(index + 1));
    ++expected;
  });
  EXPECT_EQ(expected, 600);
}

TEST(ArchiveFile, ABatchOfManyBlocksKeepsTheStoredRecordsAndAddsItsOwnInOrder) {
  // Three stored records: the batch's own start in the middle of a page.
  TempFolder folder;
  folder.write("A.gra", archiveOf(3));
  QByteArray expected = archiveOf(3);
  for (int i = 4; i <= 2000; ++i)
    expected.append(named(QStringLiteral("CAND %1").arg(i)).data(), kRecordSize);
  {
    int seen = 0;
    // The constructor visits the records already stored before any append is made.
    ArchiveBatch batch(folder.file("A.gra"), [&](int index, RecordView r) {
      EXPECT_EQ(r.field(Candidato), QStringLiteral("CAND %1").arg(index + 1));
      ++seen;
    });
    EXPECT_EQ(seen, 3);
    for (int i = 4; i <= 2000; ++i)
      batch.append(named(QStringLiteral("CAND %1").arg(i)));
    // commit keeps the three stored records first, puts the 1997 new ones after them, and removes
    // the .tmp file.
    batch.commit();
  }
  EXPECT_TRUE(folder.read("A.gra") == expected);
  EXPECT_FALSE(QFile::exists(folder.file("A.gra.tmp")));

  // Without commit, nothing changes.
  {
    // Destroyed without commit, the batch discards its 1000 records and leaves no temporary file.
    ArchiveBatch batch(folder.file("A.gra"), [](int, RecordView) {});
    for (int i = 0; i < 1000; ++i)
      batch.append(named(QStringLiteral("NUOVO")));
  }
  EXPECT_TRUE(folder.read("A.gra") == expected);
  EXPECT_FALSE(QFile::exists(folder.file("A.gra.tmp")));
}

TEST(ArchiveFile, ABatchOnAFileSystemThatRefusesDirectWritesGoesThroughTheCache) {
  // Direct writes taken on, then every one of them refused.
  struct RefusesDirect : FileIo {
    std::atomic<bool> direct = false;
    // Records whether direct writes are switched on and always reports success.
    int setDirect(int, bool on) override {
      direct = on;
      return 0;
    }
    // While direct mode is on, every write fails with EINVAL; otherwise the real write runs, so
    // the batch can only succeed by turning direct mode off.
    ssize_t writeAt(int fd, const void *b, size_t n, off_t at) override {
      if (direct) {
        errno = EINVAL;
        return -1;
      }
      return FileIo::writeAt(fd, b, n, at);
    }
  } io;
  TempFolder folder;
  folder.write("A.gra", archiveOf(3));
  QByteArray expected = archiveOf(3);
  for (int i = 4; i <= 2000; ++i)
    expected.append(named(QStringLiteral("CAND %1").arg(i)).data(), kRecordSize);
  // Installed only around the batch, so the folder's own writes and reads use the default I/O.
  setFileIo(&io);
  {
    ArchiveBatch batch(folder.file("A.gra"), [](int, RecordView) {});
    for (int i = 4; i <= 2000; ++i)
      batch.append(named(QStringLiteral("CAND %1").arg(i)));
    batch.commit();
  }
  setFileIo(nullptr);
  EXPECT_TRUE(folder.read("A.gra") == expected);
  EXPECT_FALSE(QFile::exists(folder.file("A.gra.tmp")));
}

TEST(ArchiveFile, RemoveClosesTheGapAndLeavesNoTemporaryFile) {
  struct Case {
    int records;
    QString card;
    QStringList left;
  };
  // Cases: a middle card, the only card, a card number past the end, and a number with a leading
  // space.
  const Case cases[] = {
      {3, "2", {"CAND 1", "CAND 3"}},
      {1, "1", {}},
      {3, "9", {"CAND 1", "CAND 2", "CAND 3"}},  // no such card: nothing removed
      {3, " 2", {"CAND 1", "CAND 2", "CAND 3"}}, // compared as text, untrimmed
  };
  for (const Case &c : cases) {
    TempFolder folder;
    folder.write("A.gra", archiveOf(c.records));
    // The second path names the temporary file used during removal, which must be gone afterwards.
    removeCard(folder.file("A.gra"), folder.file("Concorso.tmp"), c.card);
    EXPECT_FALSE(QFile::exists(folder.file("Concorso.tmp")));
    const ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Read);
    QStringList names;
    a.readAll([&](int, RecordView r) { names << r.field(Candidato); });
    EXPECT_EQ(names, c.left) << c.card.toStdString();
    // The file shrinks by whole records and keeps no gap.
    EXPECT_EQ(QFile(folder.file("A.gra")).size(), 6019 * c.left.size());
  }
}

TEST(ArchiveFile, RemoveFromAMissingArchiveFailsAndCreatesNothing) {
  TempFolder folder;
  // A missing archive is an error here, unlike openForUse, which creates it.
  EXPECT_THROW(removeCard(folder.file("Nessuno.gra"), folder.file("Concorso.tmp"), "1"),
               ArchiveError);
  EXPECT_FALSE(QFile::exists(folder.file("Nessuno.gra")));
  EXPECT_FALSE(QFile::exists(folder.file("Concorso.tmp")));
}

namespace {

// Refuses the kind of opens that file permissions would refuse, so that the
// tests mean the same when run as root (who may open anything).
class PermissionsIo : public FileIo {
public:
  explicit PermissionsIo(bool allowRead) : allowRead_(allowRead) { setFileIo(this); }
  ~PermissionsIo() override { setFileIo(nullptr); }
  int open(const char *path, int flags, mode_t mode) override {
    // Any write or read-write open counts as a write.
    const bool wantsWrite = (flags & O_ACCMODE) != O_RDONLY;
    if (wantsWrite || !allowRead_) {
      errno = EACCES;
      return -1;
    }
    return FileIo::open(path, flags, mode);
  }

private:
  bool allowRead_;
};

} // namespace

TEST(ArchiveFile, AnArchiveThatCannotBeOpenedIsNeverTruncated) {
  TempFolder folder;
  const QByteArray before = archiveOf(2);
  folder.write("A.gra", before);
  {
    PermissionsIo noAccess(false);
    // Each opening fails with ArchiveError, and the check after the block shows that the bytes
    // stay as written.
    EXPECT_THROW(ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Write),
                 ArchiveError);
    EXPECT_THROW(ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Read),
                 ArchiveError);
    EXPECT_THROW(appendTo(folder.file("A.gra"), "X"), ArchiveError);
  }
  EXPECT_EQ(folder.read("A.gra"), before);
}

TEST(ArchiveFile, AReadOnlyArchiveCanStillBeRead) {
  TempFolder folder;
  folder.write("A.gra", archiveOf(2));
  PermissionsIo readOnly(true);
  const ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Read);
  EXPECT_EQ(a.count(), 2);
  EXPECT_THROW(ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Write),
               ArchiveError);
}

namespace {

// A system that will not map files: reading falls back to blocks.
class NoMappingIo : public FileIo {
public:
  NoMappingIo() { setFileIo(this); }
  ~NoMappingIo() override { setFileIo(nullptr); }
  // Every mapping attempt fails with ENODEV, so reads must go through blocks.
  void *map(int, size_t) override {
    errno = ENODEV;
    return MAP_FAILED;
  }
};

struct Visit {
  int index;
  QByteArray bytes;
  // Defaulted equality lets whole lists of visits be compared at once.
  bool operator==(const Visit &) const = default;
};

std::vector<Visit> visitsOf(const QString &path) {
  std::vector<Visit> visits;
  const ArchiveFile a = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
  a.readAll([&](int index, RecordView r) { visits.push_back({index, QByteArray(r.data(), 6019)}); });
  return visits;
}

} // namespace

TEST(ArchiveFile, MappedOrReadInBlocksTheVisitsAreTheSame) {
  TempFolder folder;
  // The counts include 0 and 1; odd counts get 100 extra trailing bytes, so partial tails are read
  // both ways too.
  for (const int records : {0, 1, 511, 512, 1300}) {
    SCOPED_TRACE(records);
    folder.write("A.gra", archiveOf(records) + QByteArray(records % 2 ? 100 : 0, 'z'));
    const std::vector<Visit> mapped = visitsOf(folder.file("A.gra"));
    ASSERT_EQ(mapped.size(), static_cast<size_t>(records));
    NoMappingIo noMapping;
    // The same indices and the same bytes come out with mapping refused.
    EXPECT_TRUE(visitsOf(folder.file("A.gra")) == mapped);
  }
}

TEST(ArchiveFile, AnArchiveCutByAnotherProgramDuringAReadIsAFailedReadNotACrash) {
  struct Case {
    const char *what;
    int cutDuring; // the record being visited when the file is cut
    qint64 cutTo;  // the file's new length
    std::vector<int> visited;
  };
  const Case cases[] = {
      // The pages of the records after the cut are gone: the first one
      // touched is the last one seen.
      {"emptied", 1, 0, {0, 1, 2}},
      // The last record loses its end, but the bytes read still sit in the
      // last page of the file, where no fault tells of the cut: the length
      // does.
      {"cut inside the last record", 0, 4 * 6019 + 100, {0, 1, 2, 3, 4}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    folder.write("A.gra", archiveOf(5));
    const QString path = folder.file("A.gra");
    std::vector<int> visited;
    QStringList names;
    {
      const ArchiveFile a = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
      // The cut happens inside the callback, while readAll is still walking the file.
      EXPECT_THROW(a.readAll([&](int index, RecordView r) {
        visited.push_back(index);
        names << r.field(Candidato);
        // A program that ignores the lock cuts the file in the middle of it.
        if (index == c.cutDuring) {
          EXPECT_TRUE(QFile::resize(path, c.cutTo));
        }
      }),
                   ArchiveError);
    }
    ASSERT_EQ(visited, c.visited);
    for (int i = 0; i <= c.cutDuring; ++i)
      EXPECT_EQ(names[i], QStringLiteral("CAND %1").arg(i + 1));
    // The program goes on: the archive reads as what it now holds.
    EXPECT_EQ(visitsOf(path).size(), static_cast<size_t>(c.cutTo / 6019));
  }
}

TEST(ArchiveFileDeathTest, ABusErrorOutsideTheArchivesStillStopsTheProgram) {
  TempFolder folder;
  folder.write("A.gra", archiveOf(2));
  // Reading an archive installs the handler; a mapping of our own is not its.
  EXPECT_EQ(visitsOf(folder.file("A.gra")).size(), 2u);
  // The child maps two records of its own, truncates the file and touches the second record, which
  // must raise SIGBUS and kill it; reaching _Exit(0) would mean the fault was swallowed.
  EXPECT_EXIT(
      {
        const int fd = ::open(QFile::encodeName(folder.file("A.gra")).constData(), O_RDWR);
        auto *bytes = static_cast<volatile char *>(
            ::mmap(nullptr, 2 * 6019, PROT_READ, MAP_SHARED, fd, 0));
        ::ftruncate(fd, 0);
        (void)bytes[6019];
        std::_Exit(0);
      },
#if defined(__SANITIZE_ADDRESS__)
      // AddressSanitizer takes the signal itself, reports it and aborts.
      [](int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); },
#else
      testing::KilledBySignal(SIGBUS),
#endif
      "");
}
