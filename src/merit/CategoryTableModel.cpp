/*
 * Keeps an editable copy of a category table for an editor view. setTable replaces the copy with a
 * full reset. addCategory, removeCategory and moveCategory change rows inside the matching begin
 * and end notifications, so views keep their rows in step. setData writes typed cells into the
 * same vector that table() returns. Letters are trimmed and lowered and descriptions trimmed, but
 * nothing else is checked here.
 */
#include "merit/CategoryTableModel.h"

#include "common/Text.h"

CategoryTableModel::CategoryTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void CategoryTableModel::setTable(const merit::CategoryTable &table) {
  beginResetModel();
  table_ = table;
  endResetModel();
}

int CategoryTableModel::addCategory(int row) {
  // A row out of range, -1 among them, appends; otherwise the new row goes right after it:
  // addCategory(2) on five rows inserts at 3 and returns 3.
  const int at = row < 0 || row >= rowCount() ? rowCount() : row + 1;
  beginInsertRows({}, at, at);
  table_.insert(table_.begin() + at, merit::Category{});
  endInsertRows();
  return at;
}

void CategoryTableModel::removeCategory(int row) {
  // An out-of-range row leaves both the table and the views untouched.
  if (row < 0 || row >= rowCount())
    return;
  beginRemoveRows({}, row, row);
  table_.erase(table_.begin() + row);
  endRemoveRows();
}

int CategoryTableModel::moveCategory(int row, int step) {
  const int to = row + step;
  // A move past either end, or a zero step, changes nothing and returns the row as it was, so the
  // caller can keep it as the current row.
  if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount() || step == 0)
    return row;
  // Qt counts the destination before the move: one further when moving down.
  beginMoveRows({}, row, row, {}, step > 0 ? to + 1 : to);
  // For a step of one the swap matches the announced move: row 2 moving down gives to 3 and a
  // destination of 4.
  std::swap(table_[static_cast<size_t>(row)], table_[static_cast<size_t>(to)]);
  endMoveRows();
  return to;
}

int CategoryTableModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.size());
}

int CategoryTableModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant CategoryTableModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rowCount())
    return {};
  const merit::Category &c = table_[static_cast<size_t>(index.row())];
  switch (index.column()) {
  case LetterColumn:
    return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(c.letter) : QVariant();
  case CountedColumn:
    return role == Qt::CheckStateRole ? QVariant(c.counted ? Qt::Checked : Qt::Unchecked)
                                      : QVariant();
  case DescriptionColumn:
    return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(c.description)
                                                           : QVariant();
  default:
    return {};
  }
}

bool CategoryTableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || index.row() >= rowCount())
    return false;
  merit::Category &c = table_[static_cast<size_t>(index.row())];
  // Only the column and role pairs that flags offers are written; any other pair returns false and
  // emits no dataChanged.
  if (index.column() == CountedColumn && role == Qt::CheckStateRole)
    c.counted = value.toInt() == Qt::Checked;
  else if (index.column() == LetterColumn && role == Qt::EditRole)
    c.letter = text::lower(text::trim(value.toString()));
  else if (index.column() == DescriptionColumn && role == Qt::EditRole)
    c.description = text::trim(value.toString());
  else
    return false;
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags CategoryTableModel::flags(const QModelIndex &index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // The counted column is toggled as a check box and never opened for typing.
  return index.column() == CountedColumn ? base | Qt::ItemIsUserCheckable
                                         : base | Qt::ItemIsEditable;
}

QVariant CategoryTableModel::headerData(int section, Qt::Orientation orientation,
                                        int role) const {
  if (role != Qt::DisplayRole)
    return {};
  // Rows are numbered from 1.
  if (orientation == Qt::Vertical)
    return section + 1;
  switch (section) {
  case LetterColumn:
    return QStringLiteral("Lettera");
  case CountedColumn:
    return QStringLiteral("Numerica");
  case DescriptionColumn:
    return QStringLiteral("Descrizione");
  default:
    return {};
  }
}
