#pragma once

#include "merit/CategoryTable.h"

#include <QAbstractTableModel>

// The table of preference categories as its editor shows it: one row per
// category in order of precedence; the letter and the description are
// typed, "Numerica" is a check box. Rows are added, removed and moved up
// or down; what the table holds is checked only when it is saved.
class CategoryTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Column { LetterColumn, CountedColumn, DescriptionColumn, kColumnCount };

  explicit CategoryTableModel(QObject *parent = nullptr);

  void setTable(const merit::CategoryTable &table);
  const merit::CategoryTable &table() const { return table_; }

  // Adds an empty category after row (at the end for -1); returns its row.
  int addCategory(int row);
  void removeCategory(int row);
  // Moves the category one place up (-1) or down (+1); returns its new row.
  int moveCategory(int row, int step);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  merit::CategoryTable table_;
};
