#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

// A table read from a file, row by row: a CSV or text file, or one sheet of
// a spreadsheet. Readers stream: only the row being read is in memory, so a
// file of a hundred thousand rows costs no more than a few.
namespace import {

// A file that cannot be read as a table: missing, of an unknown kind,
// damaged, or beyond the limits below. The text says which, in Italian.
class ImportError : public std::runtime_error {
public:
  explicit ImportError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromStdString(what()); }
};

enum class CellKind { Empty, Text, Number, Date, Boolean };

struct Cell {
  CellKind kind = CellKind::Empty;
  // What the cell shows: the text as written; a number in decimal comma
  // form; a date as "dd/mm/yyyy"; a boolean as "VERO" or "FALSO".
  QString text;
  double number = 0; // the value of a Number cell
};

struct Row {
  int number = 0; // as the spreadsheet numbers it: the first row is 1
  std::vector<Cell> cells;
};

// What a file may hold before it is taken for a hostile one; the largest
// sheet a spreadsheet program makes stays well inside them.
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxCellCharacters = 32767;
inline constexpr int kMaxRowCharacters = 1 << 20;

class TableReader {
public:
  virtual ~TableReader() = default;
  // The next row with at least one cell; false after the last one. Raises
  // ImportError when the file turns out to be damaged or beyond a limit.
  virtual bool next(Row &row) = 0;
  // How far reading has got, in units of which total() make the whole.
  virtual qint64 done() const = 0;
  virtual qint64 total() const = 0;
};

} // namespace import
