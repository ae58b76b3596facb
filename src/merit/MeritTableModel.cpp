/*
 * Shows one part of a shared ranking as a flat table: either the ranked cards or those left out.
 * Every query goes through cards(), which picks the list by part_, and through cardAt, which turns
 * a row into a card or null. A model without a ranking, or a row out of range, therefore yields
 * nothing. Cell texts come from cellText each time a view asks.
 */
#include "merit/MeritTableModel.h"

#include "merit/MeritLines.h"

#include <QColor>

MeritTableModel::MeritTableModel(Part part, QObject *parent)
    : QAbstractTableModel(parent), part_(part) {}

void MeritTableModel::setRanking(std::shared_ptr<const merit::MeritRanking> ranking) {
  beginResetModel();
  // The ranking is shared and read-only, so the models of both parts can hold the same one.
  ranking_ = std::move(ranking);
  endResetModel();
}

const std::vector<merit::MeritCard> *MeritTableModel::cards() const {
  if (!ranking_)
    return nullptr;
  return part_ == Part::Ranked ? &ranking_->ranked : &ranking_->unranked;
}

const merit::MeritCard *MeritTableModel::cardAt(int row) const {
  const auto *list = cards();
  if (!list || row < 0 || row >= static_cast<int>(list->size()))
    return nullptr;
  return &(*list)[static_cast<size_t>(row)];
}

int MeritTableModel::rowCount(const QModelIndex &parent) const {
  const auto *list = cards();
  return parent.isValid() || !list ? 0 : static_cast<int>(list->size());
}

int MeritTableModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : merit::kMeritColumnCount;
}

QVariant MeritTableModel::data(const QModelIndex &index, int role) const {
  const merit::MeritCard *card = cardAt(index.row());
  if (!card)
    return {};
  switch (role) {
  case Qt::DisplayRole:
    return merit::cellText(*ranking_, *card, index.column());
  case Qt::TextAlignmentRole:
    // Only the score column is aligned right.
    return index.column() == merit::ScoreColumn
               ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  // Only shared positions get a colour, and only in the position column.
  case Qt::BackgroundRole:
    // Shared positions stand out in the column of positions.
    if (index.column() == merit::PositionColumn && card->exAequo)
      return QColor(255, 255, 192);
    return {};
  case Qt::ToolTipRole:
    if (index.column() == merit::PositionColumn && card->exAequo)
      return QStringLiteral("Posizione condivisa: a pari punteggio, preferenze ed età l'ordine è "
                            "alfabetico");
    return {};
  default:
    return {};
  }
}

QVariant MeritTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Horizontal)
    return merit::columnHeading(section);
  // Rows carry no vertical header text.
  return {};
}
