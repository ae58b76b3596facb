#pragma once

#include "storage/FileIo.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A FileIo that counts every call and makes one of them go wrong: an error
// at the k-th call, or a disk that fills up in the middle of the k-th write
// (after which writes that need new space fail).
// Installed for the lifetime of the object. Calls may come from several
// threads (a batch writes its blocks in the background); they are counted
// in the order they take the lock.
class FaultyFileIo : public FileIo {
public:
  enum class Fault { None, Error, DiskFull };

  FaultyFileIo(Fault fault = Fault::None, int failAt = 0);
  ~FaultyFileIo() override;

  int open(const char *path, int flags, mode_t mode) override;
  off_t seek(int fd, off_t offset, int whence) override;
  ssize_t read(int fd, void *buffer, size_t size) override;
  ssize_t write(int fd, const void *buffer, size_t size) override;
  ssize_t writeAt(int fd, const void *buffer, size_t size, off_t offset) override;
  int truncate(int fd, off_t length) override;
  int sync(int fd) override;
  int startWriteback(int fd, off_t offset, off_t length) override;
  int setDirect(int fd, bool on) override;
  int close(int fd) override;
  int stat(int fd, struct stat *st) override;
  int statPath(const char *path, struct stat *st) override;
  int lock(int fd, int operation) override;
  int setMode(int fd, mode_t mode) override;
  int setGroup(int fd, gid_t group) override;
  int remove(const char *path) override;
  int rename(const char *from, const char *to) override;

  int calls = 0;
  bool fired = false;
  std::vector<std::string> names; // the operation of every call, in order

private:
  // True when this call is the one to fail; number, when given, is the
  // call's number.
  bool hit(const char *name, int *number = nullptr);
  // The disk-full fault for a write of n bytes at offset at (the file
  // position when at is -1); writes the bytes that fit and returns their
  // count, or nothing when the write is not touched.
  std::optional<ssize_t> diskFullWrite(int number, int fd, const void *b, size_t n, off_t at);
  std::recursive_mutex mutex_;
  Fault fault_;
  int failAt_;
  bool diskFull_ = false;
};

// The number of the first call named name ("write", "read", ...) that action
// makes, counted as FaultyFileIo counts, so that a later run of the same
// action can be made to fail there; 0 when action makes no such call.
int firstCallOf(const char *name, const std::function<void()> &action);
