#pragma once

#include "storage/CandidateRecord.h"

#include <QString>
#include <array>
#include <vector>

// The export window's grid: row 0 holds the column captions, column 0 the
// running number of the candidate, rows 1..N the archive's records in file
// order. Both exports read their texts from here.

inline constexpr int kExportColumnCount = 26;

struct ExportColumn {
  const char *caption; // with its leading blank, as the grid shows it
  int width;           // pixels
  int field;           // record field shown, or -1 for the running number
};

extern const std::array<ExportColumn, kExportColumnCount> kExportColumns;

class ExportGrid {
public:
  using Row = std::array<QString, kExportColumnCount>;

  // A grid not yet filled: the caption row and one blank row.
  ExportGrid();

  int rowCount() const { return 1 + static_cast<int>(rows_.size()); }
  int columnCount() const { return kExportColumnCount; }
  QString cell(int row, int column) const;

  // New rows are blank; rows beyond the new count are dropped.
  void setRowCount(int rows);
  void setCaptions();
  void setRow(int row, const Row &cells);
  // Empties every cell of rows 1 to the last; the caption row and the row
  // count stay.
  void clearDataRows();

private:
  // A data row packed into one text with the start of each cell, so that a
  // grid of many thousand rows stays small.
  struct PackedRow {
    QString text;
    std::array<quint16, kExportColumnCount + 1> starts{};
  };
  Row captions_;
  std::vector<PackedRow> rows_;
};

enum class GridFill {
  Filled,    // the archive's records are in the grid
  NoRecords, // the archive is empty: only the data rows were emptied
  Failed     // the archive could not be opened or read: the grid keeps what it got
};

// Refills the grid from the archive at path, created empty when missing.
GridFill fillExportGrid(ExportGrid &grid, const QString &archivePath);
