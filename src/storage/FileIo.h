#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// Every file operation of the storage layer goes through this one seam, so
// that a test can make any call fail or come up short. The default
// implementation is plain POSIX.
class FileIo {
public:
  virtual ~FileIo() = default;
  virtual int open(const char *path, int flags, mode_t mode);
  virtual off_t seek(int fd, off_t offset, int whence);
  virtual ssize_t read(int fd, void *buffer, size_t size);
  virtual ssize_t write(int fd, const void *buffer, size_t size);
  // Writes at the offset given, leaving the file position alone; several
  // threads may write different ranges of one file at once.
  virtual ssize_t writeAt(int fd, const void *buffer, size_t size, off_t offset);
  virtual int truncate(int fd, off_t length);
  virtual int sync(int fd);
  // Asks the system to start writing a range to disk now; only a hint, so
  // that a later sync has less left to wait for.
  virtual int startWriteback(int fd, off_t offset, off_t length);
  // Makes the writes of fd go to disk straight from the caller's memory,
  // without a copy in the system's cache (on), or through it again (off).
  // Direct writes must start at, and span, whole pages of memory and of
  // file; -1 where the file system does not have them.
  virtual int setDirect(int fd, bool on);
  virtual int close(int fd);
  virtual int stat(int fd, struct stat *st);
  virtual int statPath(const char *path, struct stat *st);
  virtual int lock(int fd, int operation);
  virtual int setMode(int fd, mode_t mode);
  virtual int setGroup(int fd, gid_t group);
  virtual int remove(const char *path);
  virtual int rename(const char *from, const char *to);
  // Maps length bytes of the file from its start, read-only; MAP_FAILED
  // when the system refuses (a file system that cannot map, no address
  // space left), and the caller then reads the file instead.
  virtual void *map(int fd, size_t length);
  virtual int unmap(void *address, size_t length);
  // Tells the system how a mapped range will be used; only a hint.
  virtual int advise(void *address, size_t length, int advice);
};

FileIo &fileIo();
// Installs another implementation (tests); nullptr restores POSIX.
void setFileIo(FileIo *io);
