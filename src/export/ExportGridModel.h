#pragma once

#include "export/ExportGrid.h"

#include <QAbstractTableModel>

// Shows an ExportGrid in a table view: row 0 of the grid as the column
// captions, column 0 as the row headers, the rest as cells. Read-only.
class ExportGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;

  const ExportGrid &grid() const { return grid_; }
  // Refills the grid from the archive at path.
  GridFill fill(const QString &archivePath);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The grid's own row and column of a cell of the view.
  static int gridRow(const QModelIndex &index) { return index.row() + 1; }
  static int gridColumn(const QModelIndex &index) { return index.column() + 1; }

private:
  ExportGrid grid_;
};
