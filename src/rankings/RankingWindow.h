#pragma once

#include "common/FullScreenWindow.h"
#include "rankings/RankingLines.h"

class LineListView;
class PictureButton;

// What the two ranking windows share: the title panel, the archive path,
// the two information lines, the print and exit pictures, and the sorted
// list lstStudenti. The list is rebuilt from the archive at every showing;
// closing goes back to the start screen.
class RankingWindow : public FullScreenWindow {
  Q_OBJECT
public:
  QLabel *panConcorso;
  QLabel *lblFile;
  QLabel *lblInfo01;
  QLabel *lblInfo02;
  LineListView *lstStudenti;
  PictureButton *imgStampa;
  PictureButton *imgEsci;

  // Shows the ranking of the competition kept in the archive.
  void open(const QString &archivePath, const QString &competitionName);

  void FormShow() override;
  void imgStampaClick();
  void imgEsciClick();

signals:
  void closedToStart();

protected:
  RankingWindow(const QString &objectName, const QString &caption, const QString &info,
                ranking::Order order, QWidget *parent);

  // The list the window shows and prints.
  virtual LineListView *shownList() const = 0;
  // Puts the loaded lines in place and deals with a failed load.
  virtual void showLoaded(ranking::Loaded loaded) = 0;
  // A list in the look of the ranking lists, in the place of the shown list.
  LineListView *makeList(const char *name);

  void closeEvent(QCloseEvent *event) override;

private:
  ranking::Order order_;
};
