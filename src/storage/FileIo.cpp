/*
 * Plain POSIX implementation of the FileIo seam: each virtual method forwards to one system call
 * on a descriptor or path, and a module-level pointer decides which FileIo object fileIo() hands
 * to the storage code. open, read, write and writeAt repeat their call while it fails with EINTR,
 * so a signal that interrupts them never reaches the caller as a failure. The other methods return
 * the system call's result unchanged, for the caller to check.
 */
#include "storage/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

// O_CLOEXEC is added to every open, so a descriptor is never inherited by a program this process
// starts.
int FileIo::open(const char *path, int flags, mode_t mode) {
  int fd;
  do
    fd = ::open(path, flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

off_t FileIo::seek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }

// Only EINTR is retried; a short count, or 0 at the end of the file, is returned as it is.
ssize_t FileIo::read(int fd, void *buffer, size_t size) {
  ssize_t n;
  do
    n = ::read(fd, buffer, size);
  while (n < 0 && errno == EINTR);
  return n;
}

ssize_t FileIo::write(int fd, const void *buffer, size_t size) {
  ssize_t n;
  do
    n = ::write(fd, buffer, size);
  while (n < 0 && errno == EINTR);
  return n;
}

ssize_t FileIo::writeAt(int fd, const void *buffer, size_t size, off_t offset) {
  ssize_t n;
  do
    n = ::pwrite(fd, buffer, size, offset);
  while (n < 0 && errno == EINTR);
  return n;
}

int FileIo::truncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int FileIo::sync(int fd) { return ::fsync(fd); }
int FileIo::startWriteback(int fd, off_t offset, off_t length) {
  return ::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
}
// The current status flags are read first so that only O_DIRECT changes. A failed F_GETFL returns
// -1 without setting anything.
int FileIo::setDirect(int fd, bool on) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0)
    return -1;
  return ::fcntl(fd, F_SETFL, on ? flags | O_DIRECT : flags & ~O_DIRECT);
}
int FileIo::close(int fd) { return ::close(fd); }
int FileIo::stat(int fd, struct stat *st) { return ::fstat(fd, st); }
int FileIo::statPath(const char *path, struct stat *st) { return ::stat(path, st); }
int FileIo::lock(int fd, int operation) { return ::flock(fd, operation); }
int FileIo::setMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }
// uid_t(-1) leaves the owner as it is, so only the group changes.
int FileIo::setGroup(int fd, gid_t group) { return ::fchown(fd, static_cast<uid_t>(-1), group); }
int FileIo::remove(const char *path) { return ::unlink(path); }
int FileIo::rename(const char *from, const char *to) { return ::rename(from, to); }
// Offset 0 and MAP_SHARED: the mapping shows the file from its start, and any later change to the
// file shows through it.
void *FileIo::map(int fd, size_t length) {
  return ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
}
int FileIo::unmap(void *address, size_t length) { return ::munmap(address, length); }
int FileIo::advise(void *address, size_t length, int advice) {
  return ::madvise(address, length, advice);
}

namespace {
// current is never null: setFileIo turns nullptr back into posixIo.
FileIo posixIo;
FileIo *current = &posixIo;
} // namespace

FileIo &fileIo() { return *current; }
void setFileIo(FileIo *io) { current = io ? io : &posixIo; }
