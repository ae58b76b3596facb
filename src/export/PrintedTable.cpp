#include "export/PrintedTable.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace printedtable {

namespace {

// Advance widths of Arial in thousandths of the font size, from the space
// (32) to the tilde (126).
constexpr int kAsciiWidths[95] = {
    278, 278, 355, 556, 556, 889, 667,  191, 333, 333, 389, 584, 278, 333, 278, 278, // space../
    556, 556, 556, 556, 556, 556, 556,  556, 556, 556,                               // 0..9
    278, 278, 584, 584, 584, 556, 1015,                                              // :..@
    667, 667, 722, 722, 667, 611, 778,  722, 278, 500, 667, 556, 833,                // A..M
    722, 778, 667, 778, 722, 667, 611,  722, 667, 944, 667, 667, 611,                // N..Z
    278, 278, 278, 469, 556, 333,                                                    // [..`
    556, 556, 500, 556, 556, 278, 556,  556, 222, 222, 500, 222, 833,                // a..m
    556, 556, 556, 556, 333, 500, 278,  556, 500, 722, 500, 500, 500,                // n..z
    334, 260, 334, 584};                                                             // {..~

constexpr int kUnknownWidth = 1250;

int letterWidth(QChar c) {
  // An accented letter is as wide as its plain one.
  const QChar base = c.decompositionTag() == QChar::Canonical ? c.decomposition().at(0) : c;
  const char16_t u = base.unicode();
  if (u >= 32 && u <= 126)
    return kAsciiWidths[u - 32];
  return kUnknownWidth;
}

// The width a word takes in a cell: its text, the padding on both sides
// and a point more, so that the office program's own rounding never pushes
// a letter onto a second line.
double cellWidth(const QString &word) {
  return std::ceil(textWidth(word, kFontPoints)) + 2 * kPadding + 1;
}

} // namespace

double textWidth(const QString &text, double points) {
  int thousandths = 0;
  for (const QChar c : text)
    thousandths += letterWidth(c);
  return thousandths * points / 1000.0;
}

void ColumnWords::mustKeep(const QString &text) {
  for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
    least_ = std::max(least_, cellWidth(word));
}

void ColumnWords::wouldKeep(const QString &text) {
  for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
    if (word.size() <= kLongestKeptWord)
      longest_[word.size()] = std::max(longest_[word.size()], cellWidth(word));
}

double ColumnWords::wanted(int length) const {
  double width = std::max(least_, 2.0 * kPadding + 1);
  for (int n = 1; n <= length && n <= kLongestKeptWord; ++n)
    width = std::max(width, longest_[n]);
  return width;
}

std::vector<int> columnWidths(const std::vector<ColumnWords> &columns,
                              const std::vector<int> &weights) {
  const size_t n = std::min(columns.size(), weights.size());
  auto sumOf = [n](const std::vector<double> &widths) {
    return std::accumulate(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(n), 0.0);
  };
  // The least widths: the longest kept words that still let every column fit.
  std::vector<double> least(n);
  for (int length = kLongestKeptWord; length >= 0; --length) {
    for (size_t c = 0; c < n; ++c)
      least[c] = columns[c].wanted(length);
    if (sumOf(least) <= kTextWidth)
      break;
  }
  std::vector<int> widths(n);
  const double needed = sumOf(least);
  if (needed > kTextWidth) {
    // Not even the captions fit: every column gives up the same share.
    for (size_t c = 0; c < n; ++c)
      widths[c] = static_cast<int>(std::floor(least[c] * kTextWidth / needed));
    return widths;
  }
  // The largest scale at which the columns, none below its least width,
  // still fit, found by halving: the total grows with the scale.
  auto widthAt = [&](size_t c, double scale) {
    return std::floor(std::max(least[c], scale * weights[c]));
  };
  auto total = [&](double scale) {
    double sum = 0;
    for (size_t c = 0; c < n; ++c)
      sum += widthAt(c, scale);
    return sum;
  };
  double low = 0;
  double high = kTextWidth;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    (total(middle) <= kTextWidth ? low : high) = middle;
  }
  for (size_t c = 0; c < n; ++c)
    widths[c] = static_cast<int>(widthAt(c, low));
  return widths;
}

} // namespace printedtable
