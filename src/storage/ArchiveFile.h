#pragma once

#include "storage/CandidateRecord.h"

#include <QString>
#include <sys/types.h>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

class MappedFile;

// Raised by every archive operation that cannot read or write what it must.
class ArchiveError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The message the card window shows when an archive operation fails.
inline const QString kArchiveAccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");

// One open archive: a sequence of 6019-byte records. The file is locked
// (shared for reading, exclusive for writing) for as long as the object
// lives, so two running copies never interleave their writes.
class ArchiveFile {
public:
  enum class Access { Read, Write };

  // Opens the archive; only when no file of that name exists is it created
  // empty. An existing file that cannot be opened is never touched. Read
  // access falls back to a read-only open, so a write-protected archive can
  // still be looked at.
  static ArchiveFile openForUse(const QString &path, Access access);

  ArchiveFile(ArchiveFile &&other) noexcept;
  ArchiveFile &operator=(ArchiveFile &&) = delete;
  ArchiveFile(const ArchiveFile &) = delete;
  ~ArchiveFile();

  // Whole records in the file; a partial record at the end is not counted.
  int count() const;
  CandidateRecord readAt(int index) const;
  // Update in place; a write that fails puts the old record back.
  void writeAt(int index, const CandidateRecord &record);
  // Writes the record after the last whole one and returns its card number.
  // A write that fails leaves the record count as it was.
  int append(const CandidateRecord &record);
  // Every whole record in file order. The file is mapped, so that a visit
  // touches only the fields it reads; where it cannot be, it is read in
  // large blocks. A file that another program cuts during the visits is a
  // failed read. fieldsRead, when given, names the fields the visits read,
  // so that they are fetched from memory a few records ahead.
  void readAll(const std::function<void(int index, RecordView record)> &visit,
               std::span<const Field> fieldsRead = {}) const;
  // The same visits, shared out for a large mapped archive among up to
  // `parts` threads (no more than the cores): part p visits the p-th run of
  // consecutive records, in file order, and is told its number, so that
  // each part can build on its own; the parts run at the same time. The
  // calling thread takes part 0 and reports the progress.
  void readInParts(int parts,
                   const std::function<void(int part, int index, RecordView record)> &visit,
                   std::span<const Field> fieldsRead = {}) const;
  void close();

private:
  ArchiveFile(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
  void writeRecordAt(int index, const char *bytes);
  // Visits the records from..to; after each block, blockDone(records)
  // says whether to go on.
  void readMapped(const MappedFile &mapped, int from, int to,
                  const std::function<void(int, RecordView)> &visit,
                  std::span<const Field> fieldsRead,
                  const std::function<bool(int records)> &blockDone) const;
  void readBlocks(int total, const std::function<void(int, RecordView)> &visit) const;

  int fd_;
  QString path_;
};

// Rewrites the archive without the record whose card number, written in
// decimal, equals cardNumberText. The new content is written completely to
// tempPath, flushed to disk, and renamed over the archive in one step, so
// the archive is never missing. The archive must exist.
void removeCard(const QString &archivePath, const QString &tempPath, const QString &cardNumberText);

// Times a writer waits for another running copy to finish before giving up.
inline constexpr int kLockWaitMilliseconds = 5000;

// Appends many records as one operation: all of them or, whatever happens
// on the way (a full disk, a killed program), none. The archive's records
// and the new ones are written to a scratch file beside it (the archive's
// path and ".tmp"), which then takes the archive's place in one rename. The
// archive is locked for writing from the start to the end, so another
// running copy waits as it waits for any write.
class ArchiveBatch {
public:
  // Takes the lock and copies the archive's whole records to the scratch
  // file, showing each one to visit on the way. The archive must exist.
  ArchiveBatch(const QString &archivePath,
               const std::function<void(int index, RecordView record)> &visit);
  // Without commit(), the scratch file goes and the archive stays as it was.
  ~ArchiveBatch();
  ArchiveBatch(const ArchiveBatch &) = delete;
  ArchiveBatch &operator=(const ArchiveBatch &) = delete;

  void append(const CandidateRecord &record);
  // The card's record (see writeCard), made where it waits to be written.
  void append(const FieldMap &card);
  // Records in the archive before the batch, and records appended.
  int storedCount() const { return stored_; }
  int appendedCount() const { return appended_; }
  // Puts the archive with the new records in place; raises ArchiveError,
  // and leaves the archive as it was, when that cannot be done.
  void commit();

private:
  [[noreturn]] void abandon(const QString &path, const char *what);
  // Hands the whole pages gathered (at the end, everything gathered) to a
  // background write; the rest of a page starts the next block.
  void flush(bool everything);
  // Waits for the oldest background write, or for all of them; abandons
  // the batch when one failed.
  void finishOldestWrite();
  void finishWrites();
  // Counts the record just put at the end of the block; a full block is
  // handed on.
  void recordAdded();

  struct FreeBytes {
    void operator()(char *bytes) const { std::free(bytes); }
  };
  using PageAlignedBytes = std::unique_ptr<char, FreeBytes>;
  static PageAlignedBytes newBlock();
  struct Write {
    PageAlignedBytes bytes;
    off_t at = 0; // where in the file
    size_t size = 0;
    std::future<int> outcome; // 0, or the error of the write
  };
  // Writes the block again through the system's cache; 0 or the error.
  int writeAgain(const Write &write);

  QString archivePath_;
  QString tempPath_;
  int archive_ = -1;
  int temp_ = -1;
  int stored_ = 0;
  int appended_ = 0;
  qint64 written_ = 0;
  bool direct_ = false; // writes bypass the system's cache
  // The bytes gathered for the next write, from file offset written_ on;
  // like every block, it starts on a page.
  PageAlignedBytes block_;
  size_t blockSize_ = 0;
  std::deque<Write> writes_;            // under way, oldest first
  std::vector<PageAlignedBytes> spare_; // blocks whose write has ended
};
