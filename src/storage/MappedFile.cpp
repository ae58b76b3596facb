#include "storage/MappedFile.h"

#include "storage/FileIo.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The mappings alive, as the bus error handler sees them: it may touch
// nothing but these atomics. `end` is the end of the last page.
struct Slot {
  std::atomic<bool> used{false};
  std::atomic<uintptr_t> begin{0};
  std::atomic<uintptr_t> end{0};
  std::atomic<bool> cut{false};
};
constexpr int kSlots = 64;
Slot slots[kSlots];

uintptr_t pageSize = 4096;
struct sigaction previousAction;
bool guarded = false;
std::once_flag installOnce;

uintptr_t pageDown(uintptr_t at) { return at & ~(pageSize - 1); }
uintptr_t pageUp(uintptr_t at) { return pageDown(at + pageSize - 1); }

// A bus error inside one of our mappings is a page that the file no longer
// has: zeros are mapped over it and over the rest of the mapping, the cut
// is noted, and the access runs again on the zeros. Any other bus error
// goes where it went before us. (mmap is a plain system call here, safe in
// a handler.)
void onBusError(int signal, siginfo_t *info, void *context) {
  const uintptr_t at = reinterpret_cast<uintptr_t>(info->si_addr);
  for (Slot &s : slots) {
    const uintptr_t begin = s.begin.load(std::memory_order_acquire);
    const uintptr_t end = s.end.load(std::memory_order_acquire);
    if (begin == 0 || at < begin || at >= end)
      continue;
    const uintptr_t page = pageDown(at);
    if (::mmap(reinterpret_cast<void *>(page), end - page, PROT_READ,
               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
      s.cut.store(true, std::memory_order_release);
      return;
    }
    break;
  }
  if (previousAction.sa_flags & SA_SIGINFO) {
    previousAction.sa_sigaction(signal, info, context);
    return;
  }
  if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
    previousAction.sa_handler(signal);
    return;
  }
  // No one else wanted it: the access runs again and stops the program, as
  // it would have without this handler.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  ::sigaction(SIGBUS, &standard, nullptr);
}

void install() {
  pageSize = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  struct sigaction action {};
  action.sa_sigaction = onBusError;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  guarded = ::sigaction(SIGBUS, &action, &previousAction) == 0;
}

int claimSlot(uintptr_t begin, uintptr_t end) {
  for (int i = 0; i < kSlots; ++i) {
    bool expected = false;
    if (!slots[i].used.compare_exchange_strong(expected, true))
      continue;
    slots[i].cut.store(false);
    slots[i].end.store(end, std::memory_order_release);
    slots[i].begin.store(begin, std::memory_order_release);
    return i;
  }
  return -1;
}

void freeSlot(int i) {
  slots[i].begin.store(0, std::memory_order_release);
  slots[i].end.store(0, std::memory_order_release);
  slots[i].used.store(false, std::memory_order_release);
}

} // namespace

std::unique_ptr<MappedFile> MappedFile::map(int fd, size_t length) {
  std::call_once(installOnce, install);
  if (!guarded || length == 0)
    return nullptr;
  void *at = fileIo().map(fd, length);
  if (at == MAP_FAILED)
    return nullptr;
  const uintptr_t begin = reinterpret_cast<uintptr_t>(at);
  const int slot = claimSlot(begin, pageUp(begin + length));
  if (slot < 0) {
    fileIo().unmap(at, length);
    return nullptr;
  }
  return std::unique_ptr<MappedFile>(new MappedFile(static_cast<char *>(at), length, slot));
}

MappedFile::~MappedFile() {
  freeSlot(slot_);
  fileIo().unmap(bytes_, length_);
}

void MappedFile::prepare(size_t from, size_t to) const {
  const uintptr_t begin = pageDown(reinterpret_cast<uintptr_t>(bytes_ + from));
  const uintptr_t end = pageUp(reinterpret_cast<uintptr_t>(bytes_ + std::min(to, length_)));
  if (end > begin)
    fileIo().advise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_READ);
}

void MappedFile::release(size_t from, size_t to) const {
  // The page where `from` falls is done with too: the bytes before it were
  // read first (or, read in parts, are read again through a new fault).
  const uintptr_t begin = pageDown(reinterpret_cast<uintptr_t>(bytes_ + from));
  const uintptr_t end = pageDown(reinterpret_cast<uintptr_t>(bytes_ + std::min(to, length_)));
  if (end > begin)
    fileIo().advise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
}

bool MappedFile::cut() const { return slots[slot_].cut.load(std::memory_order_acquire); }
