// Every file operation of every writer is made to fail in turn: afterwards
// the archive must be exactly as before or exactly as after the operation,
// and an operation that reports success must have done all of it.
#include "storage/ArchiveFile.h"
#include "storage/Catalogue.h"

#include "ArchiveBytes.h"
#include "FaultyFileIo.h"
#include "TempFolder.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Five cards, "CANDIDATO 1" to "CANDIDATO 5", each with Totale (offset 5495) set to "1".
QByteArray fiveRecords() {
  QByteArray bytes;
  for (int i = 1; i <= 5; ++i)
    bytes += handRecord({{0, "CANDIDATO " + QByteArray::number(i)}, {5495, "1"}});
  return bytes;
}

// The card that operations add or write over an existing one.
CandidateRecord newRecord() {
  CandidateRecord r;
  r.setField(Candidato, QStringLiteral("NUOVO CANDIDATO"));
  r.setField(Totale, QStringLiteral("9,5"));
  return r;
}

struct Operation {
  const char *name;
  QString file; // the file whose content is checked
  std::function<void(const TempFolder &)> run;
};

// Every operation must change its file; create goes from no file to one, and delete from a file to
// none.
const Operation kOperations[] = {
    {"append", "A.gra",
     [](const TempFolder &f) {
       ArchiveFile a = ArchiveFile::openForUse(f.file("A.gra"), ArchiveFile::Access::Write);
       a.append(newRecord());
       a.close();
     }},
    {"update", "A.gra",
     [](const TempFolder &f) {
       ArchiveFile a = ArchiveFile::openForUse(f.file("A.gra"), ArchiveFile::Access::Write);
       a.writeAt(2, newRecord());
       a.close();
     }},
    {"remove", "A.gra",
     [](const TempFolder &f) { removeCard(f.file("A.gra"), f.file("Concorso.tmp"), "3"); }},
    {"append a batch", "A.gra",
     [](const TempFolder &f) {
       int seen = 0;
       // Constructing the batch passes each existing record to the callback, so all five must have
       // been seen before anything is appended.
       ArchiveBatch batch(f.file("A.gra"), [&](int, RecordView) { ++seen; });
       if (seen != 5)
         throw ArchiveError("records not seen");
       for (int i = 0; i < 600; ++i) // more than one block
         batch.append(newRecord());
       batch.commit();
     }},
    {"create", "Nuovo.gra",
     [](const TempFolder &f) { catalogue::createArchive(f.path(), "Nuovo"); }},
    {"delete", "A.gra",
     [](const TempFolder &f) {
       // A refusal counts as a failure, so a deletion that did nothing cannot pass as a success.
       if (catalogue::deleteArchive(f.path(), "A.gra", catalogue::Disposal::ForGood) !=
           catalogue::Deletion::Removed)
         throw ArchiveError("refused");
     }},
};

// The content of a file, or nothing when it does not exist.
std::optional<QByteArray> contentOf(const TempFolder &f, const QString &name) {
  if (!QFile::exists(f.file(name)))
    return std::nullopt;
  return f.read(name);
}

// failed records whether the run threw, tempLeft whether either temporary name still exists, calls
// how many file calls io counted, and names the name of each call in order.
struct Outcome {
  bool failed;
  std::optional<QByteArray> content;
  bool tempLeft;
  int calls;
  std::vector<std::string> names;
};

// Each run starts from a fresh folder of five records, with io set to inject the fault at call
// number at.
Outcome runWith(const Operation &op, FaultyFileIo::Fault fault, int at) {
  TempFolder folder;
  folder.write("A.gra", fiveRecords());
  bool failed = false;
  FaultyFileIo io(fault, at);
  try {
    op.run(folder);
  } catch (const std::exception &) {
    failed = true;
  }
  // Plain file I/O is restored before the folder is read back.
  setFileIo(nullptr);
  return {failed, contentOf(folder, op.file),
          QFile::exists(folder.file("Concorso.tmp")) || QFile::exists(folder.file("A.gra.tmp")),
          io.calls, io.names};
}

} // namespace

TEST(FaultInjection, EveryFailingCallLeavesTheArchiveBeforeOrAfter) {
  for (const Operation &op : kOperations) {
    SCOPED_TRACE(op.name);
    // The run without faults gives the number of calls to break one by one and the content after a
    // success.
    const Outcome clean = runWith(op, FaultyFileIo::Fault::None, 0);
    ASSERT_FALSE(clean.failed);
    TempFolder reference;
    reference.write("A.gra", fiveRecords());
    const std::optional<QByteArray> before = contentOf(reference, op.file);
    const std::optional<QByteArray> after = clean.content;
    // If the operation left the file unchanged, the before-or-after check below would prove
    // nothing.
    ASSERT_NE(before, after);

    for (int k = 1; k <= clean.calls; ++k) {
      for (auto fault : {FaultyFileIo::Fault::Error, FaultyFileIo::Fault::DiskFull}) {
        // A full disk is simulated only on calls named "write".
        if (fault == FaultyFileIo::Fault::DiskFull && clean.names[k - 1] != "write")
          continue;
        SCOPED_TRACE(testing::Message()
                     << "call " << k << " (" << clean.names[k - 1] << ")"
                     << (fault == FaultyFileIo::Fault::DiskFull ? " disk full" : " error"));
        const Outcome o = runWith(op, fault, k);
        EXPECT_TRUE(o.content == before || o.content == after) << "a third state";
        if (!o.failed) {
          EXPECT_EQ(o.content, after) << "success reported, work not done";
        }
        EXPECT_FALSE(o.tempLeft);
      }
    }
  }
}

TEST(FaultInjection, AHalfWrittenAppendIsNeverCountedAndIsOverwrittenNextTime) {
  TempFolder folder;
  folder.write("A.gra", fiveRecords());
  {
    // The disk fills up in the middle of the record and the cut back fails
    // too: the partial record stays, but it is not a record.
    struct Stubborn : FaultyFileIo {
      // Every write stores only a third of its bytes, while sync and truncate always fail, so the
      // partial record can be neither completed nor cut back.
      Stubborn() : FaultyFileIo(Fault::DiskFull, 0) {}
      ssize_t write(int fd, const void *b, size_t n) override {
        return FileIo::write(fd, b, n / 3);
      }
      int sync(int) override {
        errno = ENOSPC;
        return -1;
      }
      int truncate(int, off_t) override {
        errno = EIO;
        return -1;
      }
    } io;
    ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Write);
    EXPECT_THROW(a.append(newRecord()), ArchiveError);
    // The failed append is not counted.
    EXPECT_EQ(a.count(), 5);
  }
  // The partial bytes stay on disk past the five whole records.
  EXPECT_GT(QFile(folder.file("A.gra")).size(), 5 * 6019);
  ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Write);
  // Reopening counts only whole records.
  EXPECT_EQ(a.count(), 5);
  // append returns the new count, which is also the new card's number.
  EXPECT_EQ(a.append(newRecord()), 6);
  a.close();
  // The next append writes over the partial tail, leaving exactly six records.
  EXPECT_EQ(QFile(folder.file("A.gra")).size(), 6 * 6019);
  EXPECT_EQ(folder.read("A.gra").left(5 * 6019), fiveRecords());
}
