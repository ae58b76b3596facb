#pragma once

#include "rankings/RankingWindow.h"

// The ranking of a competition by total score, winners first. lstStudenti
// stays hidden; the ranking shows in lstVincitori.
class TfrmGraduatoria_WIN : public RankingWindow {
  Q_OBJECT
public:
  explicit TfrmGraduatoria_WIN(QWidget *parent = nullptr);

  LineListView *lstVincitori;

protected:
  LineListView *shownList() const override { return lstVincitori; }
  void showLoaded(ranking::Loaded loaded) override;
};
