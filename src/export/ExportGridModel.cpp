/*
 * Presents the grid to a table view: the caption row becomes column headers, column 0 becomes row
 * headers, and the remaining cells are data. Views see grid row and column shifted down by one.
 */
#include "export/ExportGridModel.h"

#include <QColor>

// The reset brackets the whole refill, so views drop their cached sizes and re-read every cell.
GridFill ExportGridModel::fill(const QString &archivePath) {
  beginResetModel();
  const GridFill result = fillExportGrid(grid_, archivePath);
  endResetModel();
  return result;
}

// One less than the grid's count, because the caption row is shown as headers.
int ExportGridModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : grid_.rowCount() - 1;
}

int ExportGridModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : grid_.columnCount() - 1;
}

QVariant ExportGridModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    return grid_.cell(gridRow(index), gridColumn(index));
  if (role == Qt::BackgroundRole)
    // Even rows pale yellow, odd rows pale blue.
    return gridRow(index) % 2 == 0 ? QColor(249, 255, 225) : QColor(223, 235, 255);
  if (role == Qt::ForegroundRole)
    return QColor(Qt::black);
  return {};
}

// Column section s shows grid caption s+1, and row section s shows the running number in grid row
// s+1.
QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Horizontal)
    return grid_.cell(0, section + 1);
  return grid_.cell(section + 1, 0);
}
