#pragma once

#include "merit/MeritRanking.h"

#include <QAbstractTableModel>
#include <memory>

// The cards of a ranking of merit as the window's tables show them: the
// ranked cards, or those left out. Texts are made as rows come into view,
// so a table of 100,000 cards is set at once.
class MeritTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum class Part { Ranked, Unranked };

  explicit MeritTableModel(Part part, QObject *parent = nullptr);

  void setRanking(std::shared_ptr<const merit::MeritRanking> ranking);
  const std::shared_ptr<const merit::MeritRanking> &ranking() const { return ranking_; }
  const merit::MeritCard *cardAt(int row) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  const std::vector<merit::MeritCard> *cards() const;

  Part part_;
  std::shared_ptr<const merit::MeritRanking> ranking_;
};
