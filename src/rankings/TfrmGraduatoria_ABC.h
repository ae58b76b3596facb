#pragma once

#include "rankings/RankingWindow.h"

// The ranking of a competition in alphabetical order of the candidates.
class TfrmGraduatoria_ABC : public RankingWindow {
  Q_OBJECT
public:
  explicit TfrmGraduatoria_ABC(QWidget *parent = nullptr);

protected:
  LineListView *shownList() const override { return lstStudenti; }
  void showLoaded(ranking::Loaded loaded) override;
};
