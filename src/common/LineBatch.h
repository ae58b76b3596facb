#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Appends bytes cut or padded with blanks to width: a column of a line.
void appendColumn(std::string &out, std::string_view bytes, size_t width);

// The lines of a list in Windows-1252, as the archives hold text, back to
// back in one buffer, with the order to show them in. A list of 100,000
// lines costs a few allocations instead of one per line, and is turned into
// texts (for a window) or UTF-8 (for the command-line tool) only at the end.
class LineBatch {
public:
  void reserve(size_t lines, size_t bytes);

  // Where the line being built grows: append its bytes here (and only
  // append), then end it.
  std::string &building() { return bytes_; }
  // Ends the line being built; what is appended next starts another.
  void endLine();
  // Adds the lines of other after these, in their order: batches built in
  // parts become one.
  void append(const LineBatch &other);
  void append(LineBatch &&other);

  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  // The line shown at this place.
  std::string_view line(size_t place) const {
    const Span &s = lines_[place];
    return std::string_view(bytes_).substr(s.begin, s.end - s.begin);
  }

  // Puts the lines in the order of sortLines (common/Collation.h).
  void sort();
  // Turns the order upside down.
  void reverse();

  // The lines in their order, as texts.
  QStringList toStrings() const;
  // The lines in their order in UTF-8, each followed by a line feed,
  // handed to write a piece at a time.
  void writeUtf8Lines(const std::function<void(const char *bytes, size_t size)> &write) const;
  // The same, in one array.
  QByteArray toUtf8Lines() const;

private:
  // Where a line's bytes are; kept in the order of the lines.
  struct Span {
    size_t begin;
    size_t end;
  };
  std::string bytes_;
  std::vector<Span> lines_;
};
