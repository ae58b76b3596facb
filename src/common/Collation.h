#pragma once

#include <QCollator>
#include <QStringList>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// The order of every sorted list in the program: the user's locale (Italian
// when the system names none), case ignored, punctuation significant, so
// that blanks < punctuation < digits < letters and accented letters sort
// beside their plain letters. Lines equal under it keep a stable order by
// their exact text.
QCollator listCollator();

// Sorts lines in place, computing each sort key once.
void sortLines(QStringList &lines);

// Characters that the collation orders one by one, once A-Z are folded to
// a-z, each with a weight of its own and never part of a contraction in the
// locales where the shortcut is taken: blank - , : . ' / 0-9 a-z. Two
// lines that differ within their leading run of such characters are ordered
// by that difference alone, without a collation key.
// For each byte (or character below 128): 1 + its place in that order, or
// 0 for any other character.
extern const std::array<unsigned char, 256> kPlainRank;

// The order of sortLines for lines of Windows-1252 bytes, as the lines'
// indices.
std::vector<int> listOrder(std::span<const std::string_view> lines);

// The order sortLines would give, as the indices of the lines, for lists
// that sort something else along with the lines.
std::vector<qsizetype> sortedOrder(const QStringList &lines);
