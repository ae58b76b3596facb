/*
 * Builds lines as byte spans over one shared buffer: callers append bytes through building() and
 * close each line with endLine. Batches join by shifting spans, and sorting or reversing reorders
 * only the spans. Output either decodes each line to text or converts its Windows-1252 bytes to
 * UTF-8 through a byte table, written out in fixed pieces.
 */
#include "common/LineBatch.h"

#include "common/Collation.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cstring>

void LineBatch::reserve(size_t lines, size_t bytes) {
  bytes_.reserve(bytes);
  lines_.reserve(lines);
}

// Cuts bytes to width, then pads with blanks: "abc" at width 5 gives "abc" plus two blanks, and
// "abcdef" at width 3 gives "abc".
void appendColumn(std::string &out, std::string_view bytes, size_t width) {
  bytes = bytes.substr(0, width);
  out.append(bytes);
  out.append(width - bytes.size(), ' ');
}

void LineBatch::endLine() {
  // A line starts where the previous one ended, so every byte appended since the last endLine
  // belongs to this line.
  const size_t begin = lines_.empty() ? 0 : lines_.back().end;
  lines_.push_back({begin, bytes_.size()});
}

void LineBatch::append(LineBatch &&other) {
  // An empty batch takes other's buffers whole instead of copying them.
  if (lines_.empty() && bytes_.empty())
    *this = std::move(other);
  else
    append(other);
}

void LineBatch::append(const LineBatch &other) {
  // Other's spans move by this batch's byte count: with 10 bytes here, a span {0, 4} becomes {10,
  // 14}.
  const size_t shift = bytes_.size();
  bytes_.append(other.bytes_);
  lines_.reserve(lines_.size() + other.lines_.size());
  for (const Span &s : other.lines_)
    lines_.push_back({s.begin + shift, s.end + shift});
}

void LineBatch::sort() {
  std::vector<std::string_view> lines;
  lines.reserve(size());
  for (size_t i = 0; i < size(); ++i)
    lines.push_back(line(i));
  // Only the spans are reordered; the bytes stay where they were written.
  const std::vector<int> order = listOrder(lines);
  std::vector<Span> sorted;
  sorted.reserve(lines_.size());
  for (const int i : order)
    sorted.push_back(lines_[static_cast<size_t>(i)]);
  lines_ = std::move(sorted);
}

void LineBatch::reverse() { std::reverse(lines_.begin(), lines_.end()); }

QStringList LineBatch::toStrings() const {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(size()));
  for (size_t i = 0; i < size(); ++i)
    lines.push_back(text::decode(line(i)));
  return lines;
}

namespace {

// The UTF-8 bytes of each Windows-1252 byte: a length, then up to three.
struct Utf8Of {
  unsigned char length;
  std::array<char, 3> bytes;
};
// Built once. A code point below 0x80 stays one byte, one below 0x800 takes two (0xE9 gives 0xC3
// 0xA9), and others take three, since a char16_t never needs four.
const std::array<Utf8Of, 256> kUtf8 = [] {
  std::array<Utf8Of, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const char16_t c = text::fromCp1252(static_cast<unsigned char>(b)).unicode();
    Utf8Of &u = table[b];
    if (c < 0x80) {
      u = {1, {static_cast<char>(c), 0, 0}};
    } else if (c < 0x800) {
      u = {2, {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F)), 0}};
    } else {
      u = {3,
           {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))}};
    }
  }
  return table;
}();

} // namespace

void LineBatch::writeUtf8Lines(const std::function<void(const char *, size_t)> &write) const {
  // Pieces of a quarter of a megabyte through one buffer: a long list costs
  // a few writes and no copy of its size.
  constexpr size_t kPiece = 256 * 1024;
  std::vector<char> buffer(kPiece + 4);
  char *at = buffer.data();
  // Writes out the buffer and starts it again when room more bytes would take it past kPiece.
  auto flushIfFull = [&](size_t room) {
    if (static_cast<size_t>(at - buffer.data()) + room > kPiece) {
      write(buffer.data(), static_cast<size_t>(at - buffer.data()));
      at = buffer.data();
    }
  };
  for (size_t i = 0; i < size(); ++i) {
    // Sorted, the lines are far apart in memory: ask for a few ahead early.
    if (i + 4 < size())
      for (size_t k = lines_[i + 4].begin; k < lines_[i + 4].end; k += 64)
        __builtin_prefetch(bytes_.data() + k);
    std::string_view rest = line(i);
    while (!rest.empty()) {
      // Plain ASCII, most of a line, is copied as it is.
      const auto special = std::find_if(rest.begin(), rest.end(),
                                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      size_t plain = static_cast<size_t>(special - rest.begin());
      while (plain > 0) {
        flushIfFull(1);
        // Copies only what fits: with 100 bytes free and 300 plain, 100 go in, the next pass
        // flushes, and then the other 200 go in.
        const size_t piece = std::min(plain, kPiece - static_cast<size_t>(at - buffer.data()));
        std::memcpy(at, rest.data(), piece);
        at += piece;
        rest.remove_prefix(piece);
        plain -= piece;
      }
      if (rest.empty())
        break;
      // Makes room for the longest sequence, three bytes.
      flushIfFull(3);
      const Utf8Of &u = kUtf8[static_cast<unsigned char>(rest.front())];
      for (int k = 0; k < u.length; ++k)
        *at++ = u.bytes[k];
      rest.remove_prefix(1);
    }
    flushIfFull(1);
    *at++ = '\n';
  }
  if (at != buffer.data())
    write(buffer.data(), static_cast<size_t>(at - buffer.data()));
}

QByteArray LineBatch::toUtf8Lines() const {
  QByteArray out;
  writeUtf8Lines([&](const char *bytes, size_t size) {
    out.append(bytes, static_cast<qsizetype>(size));
  });
  return out;
}
