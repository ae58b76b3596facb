#include "storage/ArchiveFile.h"

#include "common/FileModes.h"
#include "common/Progress.h"
#include "storage/FileIo.h"
#include "storage/MappedFile.h"
#include "storage/NativeNames.h"

#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <thread>
#include <vector>

namespace {

constexpr int kBlockRecords = 512;
constexpr size_t kPageBytes = 4096;
// Background writes of a batch under way at once.
constexpr size_t kWritesAtOnce = 4;
// A batch's block: a block of records after less than a page carried over
// from the block before.
constexpr size_t kBatchBlockRoom =
    (static_cast<size_t>(kBlockRecords) * kRecordSize / kPageBytes + 2) * kPageBytes;
// Reading in parts gives each part at least this many blocks.
constexpr int kBlocksPerPart = 4;

[[noreturn]] void fail(const QString &path, const char *what) {
  const int err = errno;
  throw ArchiveError(QStringLiteral("%1: %2 (%3)")
                         .arg(path, QLatin1String(what), QString::fromLocal8Bit(strerror(err)))
                         .toStdString());
}

// Takes the lock on fd, waiting for another running copy at most
// kLockWaitMilliseconds; a copy that holds it longer gives ETIMEDOUT.
bool waitForLock(int fd, int lockOperation) {
  FileIo &io = fileIo();
  int waited = 0;
  while (io.lock(fd, lockOperation | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= kLockWaitMilliseconds) {
      if (errno == EWOULDBLOCK)
        errno = ETIMEDOUT;
      return false;
    }
    QThread::msleep(20);
    waited += 20;
  }
  return true;
}

// True when native still names the file open on fd.
bool stillNamed(int fd, const QByteArray &native) {
  FileIo &io = fileIo();
  struct stat opened {};
  struct stat named {};
  return io.stat(fd, &opened) == 0 && io.statPath(native.constData(), &named) == 0 &&
         opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

// Opens path and takes the lock. A file that was renamed or replaced while
// we waited for its lock is not the archive any more: open the new one.
int openLocked(const QString &path, int flags, int lockOperation) {
  FileIo &io = fileIo();
  const QByteArray bytes = native::path(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = io.open(bytes.constData(), flags, 0);
    if (fd < 0)
      return -1;
    if (!waitForLock(fd, lockOperation)) {
      const int err = errno;
      io.close(fd);
      errno = err;
      return -1;
    }
    if (stillNamed(fd, bytes))
      return fd;
    io.close(fd);
  }
  errno = EAGAIN;
  return -1;
}

// Creates the temporary file afresh, as a regular file of our own, and
// locks it. Whatever already holds the name is never written through: a
// link planted there (to make us overwrite its target) or anything else
// that is not a regular file is removed, and so is a leftover of an
// earlier removal; a file another running copy is still writing is waited
// for as a lock is.
int createTemp(const QString &tempPath) {
  FileIo &io = fileIo();
  const QByteArray native = QFile::encodeName(tempPath);
  const mode_t mode = newFileMode(QFileInfo(tempPath).absolutePath());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = io.open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    if (fd >= 0) {
      if (io.lock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        io.close(fd);
        if (err == EWOULDBLOCK)
          continue; // another copy took it for a leftover and removes it
        io.remove(native.constData());
        errno = err;
        return -1;
      }
      // Another copy may have removed it as a leftover before our lock;
      // then the name is not ours, and a leftover of ours is cleared below.
      if (stillNamed(fd, native))
        return fd;
      io.close(fd);
      continue;
    }
    if (errno != EEXIST)
      return -1;
    const int existing = io.open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0);
    if (existing < 0) {
      if (errno == ENOENT)
        continue;
      if (io.remove(native.constData()) != 0 && errno != ENOENT)
        return -1;
      continue;
    }
    if (!waitForLock(existing, LOCK_EX)) {
      const int err = errno;
      io.close(existing);
      errno = err;
      return -1;
    }
    const bool leftover = stillNamed(existing, native);
    const int removed = leftover ? io.remove(native.constData()) : 0;
    const int err = errno;
    io.close(existing);
    if (removed != 0 && err != ENOENT) {
      errno = err;
      return -1;
    }
  }
  errno = EAGAIN;
  return -1;
}

// The read buffer for an archive of total records: one block, or less for a
// small archive, so that listing a short archive does not zero a megabyte.
size_t blockSize(int total) {
  return static_cast<size_t>(std::clamp(total, 1, kBlockRecords)) * kRecordSize;
}

bool writeFully(int fd, const char *bytes, size_t size) {
  FileIo &io = fileIo();
  while (size > 0) {
    const ssize_t n = io.write(fd, bytes, size);
    if (n <= 0) {
      if (n == 0)
        errno = ENOSPC;
      return false;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool writeFullyAt(int fd, const char *bytes, size_t size, off_t at) {
  FileIo &io = fileIo();
  while (size > 0) {
    const ssize_t n = io.writeAt(fd, bytes, size, at);
    if (n <= 0) {
      if (n == 0)
        errno = ENOSPC;
      return false;
    }
    bytes += n;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Reads up to size bytes; returns how many were read, or -1.
ssize_t readFully(int fd, char *bytes, size_t size) {
  FileIo &io = fileIo();
  size_t done = 0;
  while (done < size) {
    const ssize_t n = io.read(fd, bytes + done, size - done);
    if (n < 0)
      return -1;
    if (n == 0)
      break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// Gives fd the permission bits of the file whose status is old and, where
// the user may set it, its group.
int keepAccess(int fd, const struct stat &old) {
  FileIo &io = fileIo();
  struct stat now {};
  if (io.stat(fd, &now) != 0)
    return -1;
  const bool groupKept = now.st_gid == old.st_gid || io.setGroup(fd, old.st_gid) == 0;
  return io.setMode(fd, replacementMode(old.st_mode, groupKept));
}

void syncFolderOf(const QString &path) {
  FileIo &io = fileIo();
  const int dir = io.open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY, 0);
  if (dir >= 0) {
    io.sync(dir);
    io.close(dir);
  }
}

} // namespace

ArchiveFile ArchiveFile::openForUse(const QString &path, Access access) {
  const int lockOperation = access == Access::Write ? LOCK_EX : LOCK_SH;
  int fd = openLocked(path, O_RDWR, lockOperation);
  if (fd < 0 && errno == ENOENT) {
    // Missing: create it empty. O_EXCL so that a file another copy has just
    // created is opened, never truncated.
    const QByteArray native = QFile::encodeName(path);
    const mode_t mode = newFileMode(QFileInfo(path).absolutePath());
    const int created = fileIo().open(native.constData(), O_RDWR | O_CREAT | O_EXCL, mode);
    if (created >= 0) {
      // The exact mode, whatever the umask; a refused change leaves the
      // file narrower, never wider.
      fileIo().setMode(created, mode);
      fileIo().close(created);
    } else if (errno != EEXIST)
      fail(path, "creazione");
    fd = openLocked(path, O_RDWR, lockOperation);
  }
  if (fd < 0 && access == Access::Read && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = openLocked(path, O_RDONLY, lockOperation);
  if (fd < 0)
    fail(path, "apertura");
  return ArchiveFile(fd, path);
}

ArchiveFile::ArchiveFile(ArchiveFile &&other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

ArchiveFile::~ArchiveFile() {
  if (fd_ >= 0)
    fileIo().close(fd_);
}

int ArchiveFile::count() const {
  struct stat st {};
  if (fileIo().stat(fd_, &st) != 0)
    fail(path_, "lunghezza");
  return static_cast<int>(st.st_size / kRecordSize);
}

CandidateRecord ArchiveFile::readAt(int index) const {
  CandidateRecord record;
  if (index < 0 || index >= count()) {
    errno = EINVAL;
    fail(path_, "lettura");
  }
  if (fileIo().seek(fd_, static_cast<off_t>(index) * kRecordSize, SEEK_SET) < 0)
    fail(path_, "posizionamento");
  const ssize_t n = readFully(fd_, record.data(), kRecordSize);
  if (n != kRecordSize) {
    if (n >= 0)
      errno = EIO;
    fail(path_, "lettura");
  }
  return record;
}

void ArchiveFile::writeRecordAt(int index, const char *bytes) {
  if (fileIo().seek(fd_, static_cast<off_t>(index) * kRecordSize, SEEK_SET) < 0)
    fail(path_, "posizionamento");
  if (!writeFully(fd_, bytes, kRecordSize) || fileIo().sync(fd_) != 0)
    fail(path_, "scrittura");
}

void ArchiveFile::writeAt(int index, const CandidateRecord &record) {
  const CandidateRecord before = readAt(index);
  try {
    writeRecordAt(index, record.data());
  } catch (const ArchiveError &) {
    const int err = errno;
    try {
      writeRecordAt(index, before.data());
    } catch (const ArchiveError &) {
    }
    errno = err;
    throw;
  }
}

int ArchiveFile::append(const CandidateRecord &record) {
  const int n = count();
  try {
    writeRecordAt(n, record.data());
  } catch (const ArchiveError &) {
    // A half-written record is never counted: cut the file back.
    const int err = errno;
    fileIo().truncate(fd_, static_cast<off_t>(n) * kRecordSize);
    errno = err;
    throw;
  }
  return n + 1;
}

void ArchiveFile::readAll(const std::function<void(int, RecordView)> &visit,
                          std::span<const Field> fieldsRead) const {
  readInParts(
      1, [&](int, int index, RecordView record) { visit(index, record); }, fieldsRead);
}

void ArchiveFile::readInParts(int parts,
                              const std::function<void(int, int, RecordView)> &visit,
                              std::span<const Field> fieldsRead) const {
  const int total = count();
  if (total == 0)
    return;
  // Mapped, the records are read where the system keeps the file, and only
  // the fields a reader looks at are touched.
  const std::unique_ptr<MappedFile> mapped =
      MappedFile::map(fd_, static_cast<size_t>(total) * kRecordSize);
  if (!mapped) {
    readBlocks(total, [&](int index, RecordView record) { visit(0, index, record); });
    return;
  }
  // A part is worth a thread from a few blocks up.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int blocks = (total + kBlockRecords - 1) / kBlockRecords;
  parts = std::clamp(std::min(parts, cores), 1, std::max(1, blocks / kBlocksPerPart));
  const int blocksPerPart = (blocks + parts - 1) / parts;

  std::atomic<int> done{0};
  std::atomic<bool> stopped{false};
  auto readPart = [&](int part) {
    const int from = std::min(total, part * blocksPerPart * kBlockRecords);
    const int to = std::min(total, (part + 1) * blocksPerPart * kBlockRecords);
    try {
      readMapped(
          *mapped, from, to, [&](int index, RecordView record) { visit(part, index, record); },
          fieldsRead, [&](int records) {
            const int sum = done += records;
            if (part == 0)
              reportProgress(sum, total);
            return !stopped;
          });
    } catch (...) {
      stopped = true;
      throw;
    }
  };
  std::vector<std::future<void>> others;
  for (int part = 1; part < parts; ++part)
    others.push_back(std::async(std::launch::async, readPart, part));
  std::exception_ptr failure;
  try {
    readPart(0);
  } catch (...) {
    failure = std::current_exception();
  }
  for (std::future<void> &other : others) {
    try {
      other.get();
    } catch (...) {
      if (!failure)
        failure = std::current_exception();
    }
  }
  if (failure)
    std::rethrow_exception(failure);
  if (parts > 1)
    reportProgress(total, total);
}

void ArchiveFile::readMapped(const MappedFile &mapped, int from, int to,
                             const std::function<void(int, RecordView)> &visit,
                             std::span<const Field> fieldsRead,
                             const std::function<bool(int records)> &blockDone) const {
  // The records are far apart in memory and each field read is a wait for
  // memory: the fields of a record a few ahead are asked for early.
  constexpr int kAhead = 6;
  for (int index = from; index < to; index += kBlockRecords) {
    const int end = std::min(to, index + kBlockRecords);
    mapped.prepare(static_cast<size_t>(index) * kRecordSize, static_cast<size_t>(end) * kRecordSize);
    for (int i = index; i < end; ++i) {
      if (i + kAhead < end) {
        const char *ahead = mapped.data() + static_cast<size_t>(i + kAhead) * kRecordSize;
        for (const Field f : fieldsRead) {
          __builtin_prefetch(ahead + kFields[f].offset);
          __builtin_prefetch(ahead + kFields[f].offset + kFields[f].capacity);
        }
      }
      visit(i, RecordView(mapped.data() + static_cast<size_t>(i) * kRecordSize));
      // Another program cut the file under the visit: this record may have
      // read zeros, and the rest is gone.
      if (mapped.cut()) {
        errno = EIO;
        fail(path_, "lettura");
      }
    }
    // A cut within the last page of the file reads zeros without a fault:
    // the length tells.
    if (count() < end) {
      errno = EIO;
      fail(path_, "lettura");
    }
    mapped.release(static_cast<size_t>(index) * kRecordSize, static_cast<size_t>(end) * kRecordSize);
    if (!blockDone(end - index))
      return;
  }
}

void ArchiveFile::readBlocks(int total, const std::function<void(int, RecordView)> &visit) const {
  if (fileIo().seek(fd_, 0, SEEK_SET) < 0)
    fail(path_, "posizionamento");
  // Two blocks: while the records of one are visited, the next is read on
  // another thread, so a large archive costs little more than reading it.
  std::array<std::vector<char>, 2> blocks{std::vector<char>(blockSize(total)),
                                          std::vector<char>(blockSize(total))};
  struct Read {
    ssize_t got;
    int error;
  };
  auto readBlock = [this, total](std::vector<char> &block, int from) {
    const int records = std::min(kBlockRecords, total - from);
    const ssize_t got = readFully(fd_, block.data(), static_cast<size_t>(records) * kRecordSize);
    return Read{got, got < 0 ? errno : 0};
  };
  int index = 0;
  int current = 0;
  Read read = index < total ? readBlock(blocks[current], index) : Read{0, 0};
  while (index < total) {
    if (read.got < 0) {
      errno = read.error;
      fail(path_, "lettura");
    }
    const int records = std::min(kBlockRecords, total - index);
    const int whole = static_cast<int>(static_cast<size_t>(read.got) / kRecordSize);
    const bool shrank = whole < records; // another program cut the file under us
    const int next = index + whole;
    std::future<Read> ahead;
    if (!shrank && next < total)
      ahead = std::async(std::launch::async, readBlock, std::ref(blocks[1 - current]), next);
    const std::vector<char> &block = blocks[current];
    for (int i = 0; i < whole; ++i)
      visit(index + i, RecordView(block.data() + static_cast<size_t>(i) * kRecordSize));
    index = next;
    if (shrank) {
      errno = EIO;
      fail(path_, "lettura");
    }
    reportProgress(index, total);
    if (!ahead.valid())
      break;
    read = ahead.get();
    current = 1 - current;
  }
}

void ArchiveFile::close() {
  const int fd = fd_;
  fd_ = -1;
  if (fd >= 0 && fileIo().close(fd) != 0)
    fail(path_, "chiusura");
}

void removeCard(const QString &archivePath, const QString &tempPath,
                const QString &cardNumberText) {
  FileIo &io = fileIo();
  const int archive = openLocked(archivePath, O_RDWR, LOCK_EX);
  if (archive < 0)
    fail(archivePath, "apertura");
  // Holding the archive's lock, make the temporary file and hold its lock
  // too, so that two copies removing cards at once never share it.
  const int temp = createTemp(tempPath);
  if (temp < 0) {
    const int err = errno;
    io.close(archive);
    errno = err;
    fail(tempPath, "creazione");
  }
  const QByteArray nativeTemp = QFile::encodeName(tempPath);
  auto abandon = [&](const QString &path, const char *what) {
    const int err = errno;
    io.close(temp);
    io.remove(nativeTemp.constData());
    io.close(archive);
    errno = err;
    fail(path, what);
  };

  struct stat st {};
  if (io.stat(archive, &st) != 0)
    abandon(archivePath, "lunghezza");
  // The new archive keeps the old one's permissions.
  if (keepAccess(temp, st) != 0)
    abandon(tempPath, "permessi");
  const int total = static_cast<int>(st.st_size / kRecordSize);
  if (io.seek(archive, 0, SEEK_SET) < 0)
    abandon(archivePath, "posizionamento");

  std::vector<char> block(blockSize(total));
  // The card to leave out: the one whose number is written as the text.
  bool isNumber = false;
  const int wanted = cardNumberText.toInt(&isNumber);
  const int skipped = isNumber && QString::number(wanted) == cardNumberText ? wanted - 1 : -1;
  off_t written = 0;
  int index = 0;
  while (index < total) {
    const int records = std::min(kBlockRecords, total - index);
    const size_t want = static_cast<size_t>(records) * kRecordSize;
    const ssize_t got = readFully(archive, block.data(), want);
    if (got != static_cast<ssize_t>(want)) {
      if (got >= 0)
        errno = EIO;
      abandon(archivePath, "lettura");
    }
    // Copy the block, leaving out the record being removed.
    const char *runStart = block.data();
    size_t left = want;
    if (skipped >= index && skipped < index + records) {
      const char *at = block.data() + static_cast<size_t>(skipped - index) * kRecordSize;
      if (!writeFully(temp, runStart, static_cast<size_t>(at - runStart)))
        abandon(tempPath, "scrittura");
      runStart = at + kRecordSize;
      left -= kRecordSize;
    }
    const char *end = block.data() + want;
    if (!writeFully(temp, runStart, static_cast<size_t>(end - runStart)))
      abandon(tempPath, "scrittura");
    // The disk writes this block while the next one is copied; the sync
    // below then waits only for the last ones. A refused hint changes
    // nothing but the time.
    io.startWriteback(temp, written, static_cast<off_t>(left));
    written += static_cast<off_t>(left);
    index += records;
    reportProgress(index, total);
  }

  if (io.sync(temp) != 0)
    abandon(tempPath, "scrittura");
  if (io.rename(nativeTemp.constData(), native::path(archivePath).constData()) != 0)
    abandon(archivePath, "sostituzione");
  syncFolderOf(archivePath);
  io.close(temp);
  io.close(archive);
}

ArchiveBatch::ArchiveBatch(const QString &archivePath,
                           const std::function<void(int, RecordView)> &visit)
    : archivePath_(archivePath), tempPath_(archivePath + QStringLiteral(".tmp")) {
  FileIo &io = fileIo();
  archive_ = openLocked(archivePath_, O_RDWR, LOCK_EX);
  if (archive_ < 0)
    fail(archivePath_, "apertura");
  // The scratch file is made afresh, as removeCard makes its own: nothing
  // already under its name is ever written through.
  temp_ = createTemp(tempPath_);
  if (temp_ < 0) {
    const int err = errno;
    io.close(archive_);
    archive_ = -1;
    errno = err;
    fail(tempPath_, "creazione");
  }
  struct stat st {};
  if (io.stat(archive_, &st) != 0)
    abandon(archivePath_, "lunghezza");
  // The new archive keeps the old one's permissions.
  if (keepAccess(temp_, st) != 0)
    abandon(tempPath_, "permessi");
  stored_ = static_cast<int>(st.st_size / kRecordSize);
  if (io.seek(archive_, 0, SEEK_SET) < 0)
    abandon(archivePath_, "posizionamento");

  block_ = newBlock();
  // Where the file system allows, the blocks go to disk straight from here
  // rather than through the system's cache: the copy into the cache costs
  // as much as the rest of a large import. Otherwise they go as usual.
  direct_ = io.setDirect(temp_, true) == 0;

  // The stored records are read after any part of a page carried over.
  for (int index = 0; index < stored_;) {
    const int records = std::min(kBlockRecords, stored_ - index);
    const size_t want = static_cast<size_t>(records) * kRecordSize;
    char *at = block_.get() + blockSize_;
    const ssize_t got = readFully(archive_, at, want);
    if (got != static_cast<ssize_t>(want)) {
      if (got >= 0)
        errno = EIO;
      abandon(archivePath_, "lettura");
    }
    for (int i = 0; i < records; ++i)
      visit(index + i, RecordView(at + static_cast<size_t>(i) * kRecordSize));
    blockSize_ += want;
    index += records;
    flush(false);
  }
}

ArchiveBatch::~ArchiveBatch() {
  for (Write &w : writes_)
    w.outcome.wait();
  FileIo &io = fileIo();
  if (temp_ >= 0) {
    io.close(temp_);
    io.remove(QFile::encodeName(tempPath_).constData());
  }
  if (archive_ >= 0)
    io.close(archive_);
}

void ArchiveBatch::abandon(const QString &path, const char *what) {
  const int err = errno;
  for (Write &w : writes_)
    w.outcome.wait();
  writes_.clear();
  FileIo &io = fileIo();
  io.close(temp_);
  io.remove(QFile::encodeName(tempPath_).constData());
  io.close(archive_);
  temp_ = -1;
  archive_ = -1;
  errno = err;
  fail(path, what);
}

ArchiveBatch::PageAlignedBytes ArchiveBatch::newBlock() {
  PageAlignedBytes block(static_cast<char *>(std::aligned_alloc(kPageBytes, kBatchBlockRoom)));
  if (!block)
    throw std::bad_alloc();
  return block;
}

void ArchiveBatch::flush(bool everything) {
  const size_t size = everything ? blockSize_ : blockSize_ / kPageBytes * kPageBytes;
  if (size == 0)
    return;
  if (temp_ < 0) {
    errno = EBADF;
    fail(tempPath_, "scrittura");
  }
  if (writes_.size() >= kWritesAtOnce)
    finishOldestWrite();
  PageAlignedBytes next;
  if (spare_.empty()) {
    next = newBlock();
  } else {
    next = std::move(spare_.back());
    spare_.pop_back();
  }
  blockSize_ -= size;
  std::memcpy(next.get(), block_.get() + size, blockSize_);
  PageAlignedBytes full = std::exchange(block_, std::move(next));
  const off_t at = static_cast<off_t>(written_);
  written_ += static_cast<qint64>(size);
  // The block is written while the caller gathers the next ones; a few
  // writes at once keep the disk busy. Through the cache, the disk writes
  // each block while the ones after it are copied, so that the sync of
  // commit() waits only for the last ones; a refused hint changes nothing
  // but the time.
  const char *bytes = full.get();
  std::future<int> outcome = std::async(std::launch::async, [this, bytes, size, at] {
    if (!writeFullyAt(temp_, bytes, size, at))
      return errno;
    if (!direct_)
      fileIo().startWriteback(temp_, at, static_cast<off_t>(size));
    return 0;
  });
  writes_.push_back({std::move(full), at, size, std::move(outcome)});
}

int ArchiveBatch::writeAgain(const Write &write) {
  return writeFullyAt(temp_, write.bytes.get(), write.size, write.at) ? 0 : errno;
}

void ArchiveBatch::finishOldestWrite() {
  Write oldest = std::move(writes_.front());
  writes_.pop_front();
  int err = oldest.outcome.get();
  if (err == EINVAL && direct_) {
    // The file system took direct writes on but refuses them: from here
    // on every block goes through the cache, the refused ones again.
    for (Write &w : writes_)
      w.outcome.wait();
    direct_ = false;
    err = fileIo().setDirect(temp_, false) == 0 ? writeAgain(oldest) : errno;
    while (err == 0 && !writes_.empty()) {
      Write next = std::move(writes_.front());
      writes_.pop_front();
      err = next.outcome.get();
      if (err == EINVAL)
        err = writeAgain(next);
      spare_.push_back(std::move(next.bytes));
    }
  }
  spare_.push_back(std::move(oldest.bytes));
  if (err != 0) {
    errno = err;
    abandon(tempPath_, "scrittura");
  }
}

void ArchiveBatch::finishWrites() {
  while (!writes_.empty())
    finishOldestWrite();
}

void ArchiveBatch::append(const CandidateRecord &record) {
  std::memcpy(block_.get() + blockSize_, record.data(), kRecordSize);
  recordAdded();
}

void ArchiveBatch::append(const FieldMap &card) {
  writeCard(card, block_.get() + blockSize_);
  recordAdded();
}

void ArchiveBatch::recordAdded() {
  blockSize_ += kRecordSize;
  ++appended_;
  if (blockSize_ >= static_cast<size_t>(kBlockRecords) * kRecordSize)
    flush(false);
}

void ArchiveBatch::commit() {
  finishWrites();
  // The last part of a page goes through the cache.
  if (direct_ && temp_ >= 0) {
    if (fileIo().setDirect(temp_, false) != 0)
      abandon(tempPath_, "scrittura");
    direct_ = false;
  }
  flush(true);
  finishWrites();
  if (temp_ < 0) {
    errno = EBADF;
    fail(tempPath_, "scrittura");
  }
  FileIo &io = fileIo();
  if (io.sync(temp_) != 0)
    abandon(tempPath_, "scrittura");
  if (io.rename(QFile::encodeName(tempPath_).constData(),
                QFile::encodeName(archivePath_).constData()) != 0)
    abandon(archivePath_, "sostituzione");
  syncFolderOf(archivePath_);
  io.close(temp_);
  io.close(archive_);
  temp_ = -1;
  archive_ = -1;
}
