/*
 * Stands in as the installed FileIo from construction to destruction and passes each call on to
 * the base FileIo unless it is the one chosen to fail. Every override first goes through hit,
 * which numbers the call under the mutex and records its name. write and writeAt then go through
 * diskFullWrite, which applies the disk-full fault using that same number. firstCallOf runs an
 * action under a fault-free instance to learn which call number a later faulty run should target.
 */
#include "FaultyFileIo.h"

#include <cerrno>
#include <unistd.h>

FaultyFileIo::FaultyFileIo(Fault fault, int failAt) : fault_(fault), failAt_(failAt) {
  setFileIo(this);
}

FaultyFileIo::~FaultyFileIo() { setFileIo(nullptr); }

// Numbering starts at 1 and counts calls of every kind. With Fault::Error and failAt_ 3, the third
// call fails whatever it is; a failAt_ of 0 never fires.
bool FaultyFileIo::hit(const char *name, int *number) {
  const std::lock_guard lock(mutex_);
  ++calls;
  if (number)
    *number = calls;
  names.emplace_back(name);
  if (fault_ == Fault::Error && calls == failAt_) {
    fired = true;
    errno = EIO;
    return true;
  }
  return false;
}

int FaultyFileIo::open(const char *p, int f, mode_t m) {
  return hit("open") ? -1 : FileIo::open(p, f, m);
}
off_t FaultyFileIo::seek(int fd, off_t o, int w) {
  return hit("seek") ? -1 : FileIo::seek(fd, o, w);
}
ssize_t FaultyFileIo::read(int fd, void *b, size_t n) {
  return hit("read") ? -1 : FileIo::read(fd, b, n);
}
std::optional<ssize_t> FaultyFileIo::diskFullWrite(int number, int fd, const void *b, size_t n,
                                                   off_t at) {
  const std::lock_guard lock(mutex_);
  auto put = [&](size_t size) {
    return at < 0 ? FileIo::write(fd, b, size) : FileIo::writeAt(fd, b, size, at);
  };
  // Only the write whose shared call number equals failAt_ runs short: a 10-byte write stores 6
  // bytes and returns 6.
  if (fault_ == Fault::DiskFull && number == failAt_) {
    fired = true;
    diskFull_ = true;
    return put(n / 2 + 1); // the disk fills up half way
  }
  // From then on, a write fails with ENOSPC if it would reach past the file's current size. On a
  // 100-byte file, 20 bytes at offset 90 fail and 10 bytes at 90 go through.
  if (diskFull_) {
    // A full disk refuses new blocks; bytes overwritten in place still go.
    struct stat st {};
    const off_t from = at < 0 ? FileIo::seek(fd, 0, SEEK_CUR) : at;
    if (FileIo::stat(fd, &st) != 0 || from + static_cast<off_t>(n) > st.st_size) {
      errno = ENOSPC;
      return -1;
    }
  }
  return std::nullopt;
}

ssize_t FaultyFileIo::write(int fd, const void *b, size_t n) {
  int number = 0;
  if (hit("write", &number))
    return -1;
  // hit runs first, so an Error fault takes precedence over the disk-full check; nullopt lets the
  // write go through untouched.
  if (const std::optional<ssize_t> full = diskFullWrite(number, fd, b, n, -1))
    return *full;
  return FileIo::write(fd, b, n);
}
ssize_t FaultyFileIo::writeAt(int fd, const void *b, size_t n, off_t at) {
  int number = 0;
  if (hit("write", &number))
    return -1;
  if (const std::optional<ssize_t> full = diskFullWrite(number, fd, b, n, at))
    return *full;
  return FileIo::writeAt(fd, b, n, at);
}
int FaultyFileIo::truncate(int fd, off_t l) {
  return hit("truncate") ? -1 : FileIo::truncate(fd, l);
}
int FaultyFileIo::sync(int fd) { return hit("sync") ? -1 : FileIo::sync(fd); }
int FaultyFileIo::startWriteback(int fd, off_t o, off_t l) {
  return hit("startWriteback") ? -1 : FileIo::startWriteback(fd, o, l);
}
int FaultyFileIo::setDirect(int fd, bool on) {
  return hit("setDirect") ? -1 : FileIo::setDirect(fd, on);
}
int FaultyFileIo::close(int fd) {
  if (hit("close")) {
    FileIo::close(fd); // the descriptor is gone either way, as with a real close
    errno = EIO;
    return -1;
  }
  return FileIo::close(fd);
}
int FaultyFileIo::stat(int fd, struct stat *s) { return hit("stat") ? -1 : FileIo::stat(fd, s); }
int FaultyFileIo::statPath(const char *p, struct stat *s) {
  return hit("statPath") ? -1 : FileIo::statPath(p, s);
}
int FaultyFileIo::lock(int fd, int op) { return hit("lock") ? -1 : FileIo::lock(fd, op); }
int FaultyFileIo::setMode(int fd, mode_t m) { return hit("setMode") ? -1 : FileIo::setMode(fd, m); }
int FaultyFileIo::setGroup(int fd, gid_t g) {
  return hit("setGroup") ? -1 : FileIo::setGroup(fd, g);
}
int FaultyFileIo::remove(const char *p) { return hit("remove") ? -1 : FileIo::remove(p); }
int FaultyFileIo::rename(const char *f, const char *t) {
  return hit("rename") ? -1 : FileIo::rename(f, t);
}

// The probe is installed while action runs and uninstalled on return. Because calls grows by one
// for each entry in names, index i is call i+1.
int firstCallOf(const char *name, const std::function<void()> &action) {
  FaultyFileIo probe;
  action();
  for (std::size_t i = 0; i < probe.names.size(); ++i)
    if (probe.names[i] == name)
      return int(i) + 1;
  return 0;
}
