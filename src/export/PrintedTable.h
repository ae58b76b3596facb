#pragma once

#include <QString>
#include <array>
#include <vector>

// How a wide table is laid out for paper: an A4 page on its side with narrow
// margins, a small font, and columns as wide as the grid shows them in
// proportion, each at least as wide as the words it must not break.
namespace printedtable {

// The page, in points.
inline constexpr int kPageWidth = 841; // A4 on its side (841.9), rounded down
inline constexpr int kPageHeight = 595;
inline constexpr int kMargin = 36; // half an inch, the word processors' "narrow"
inline constexpr int kTextWidth = kPageWidth - 2 * kMargin;
inline constexpr int kFontPoints = 6;
inline constexpr int kPadding = 1; // left and right inside each cell
inline const QString kFont = QStringLiteral("Arial");
// Longer words in the cells (e-mail addresses, say) may break.
inline constexpr int kLongestKeptWord = 16;

// The width in points of text in Arial (or the metric-compatible Liberation
// Sans) at the size given; a character the table does not know counts as
// one and a half times an M, so that the estimate is never short.
double textWidth(const QString &text, double points);

// The words of one column: those of its caption must never break; those of
// its cells are kept whole as far as the page allows, the shorter first.
class ColumnWords {
public:
  void mustKeep(const QString &text);
  void wouldKeep(const QString &text);
  // The width the column needs for its caption, and for that and its cell
  // words of up to length characters.
  double least() const { return least_; }
  double wanted(int length) const;

private:
  double least_ = 0;
  std::array<double, kLongestKeptWord + 1> longest_{}; // by word length
};

// Column widths in whole points that add up to at most kTextWidth: every
// caption word whole; cell words whole up to the longest length for which
// all columns still fit; and what is left shared out so that the columns
// stand as the weights do, as far as those widths allow.
std::vector<int> columnWidths(const std::vector<ColumnWords> &columns,
                              const std::vector<int> &weights);

} // namespace printedtable
