#pragma once

#include <cstddef>
#include <memory>

// The first bytes of an open file mapped read-only into memory, so that a
// reader touches only the bytes it needs and nothing is copied. The lock on
// an archive binds only this program: another program may still cut the
// file while it is mapped. The pages past the new end then read as zeros
// instead of stopping the program with a bus error, and cut() turns true.
class MappedFile {
public:
  // Nothing when the system will not map the file (a file system that
  // cannot, no address space left): read the file instead. length > 0.
  static std::unique_ptr<MappedFile> map(int fd, size_t length);
  ~MappedFile();
  MappedFile(const MappedFile &) = delete;
  MappedFile &operator=(const MappedFile &) = delete;

  const char *data() const { return bytes_; }
  size_t size() const { return length_; }
  // The bytes from..to will be read now: their pages are mapped in one call
  // rather than one fault at a time.
  void prepare(size_t from, size_t to) const;
  // The bytes from..to will not be read again: their pages (but the one
  // where `to` falls) leave this process (they stay in the system's cache), so that reading
  // a large archive does not grow the process by its size.
  void release(size_t from, size_t to) const;
  // True once a page was found missing: the file was cut while mapped.
  bool cut() const;

private:
  MappedFile(char *bytes, size_t length, int slot)
      : bytes_(bytes), length_(length), slot_(slot) {}
  char *bytes_;
  size_t length_;
  int slot_;
};
