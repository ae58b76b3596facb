#include "storage/ListReading.h"

#include <array>

namespace {
// Two cores are the machines this program is made for; more parts than
// cores are not started.
constexpr int kParts = 2;
} // namespace

void readLines(const ArchiveFile &archive, LineBatch &lines,
               const std::function<void(LineBatch &, RecordView)> &add,
               std::span<const Field> fieldsRead, size_t bytesPerLine) {
  std::array<LineBatch, kParts> parts;
  const size_t share = static_cast<size_t>(archive.count()) / kParts + 1;
  for (LineBatch &part : parts)
    part.reserve(share, share * bytesPerLine);
  auto join = [&] {
    for (LineBatch &part : parts)
      lines.append(std::move(part));
  };
  try {
    archive.readInParts(
        kParts, [&](int part, int, RecordView record) { add(parts[part], record); }, fieldsRead);
  } catch (...) {
    join();
    throw;
  }
  join();
}
