#pragma once

#include "common/FullScreenWindow.h"
#include "common/Help.h"

#include <QLineEdit>
#include <QPushButton>

class LineListView;
class PictureButton;

// The choice of a competition whose ranking to show, by score or in
// alphabetical order. What opens next is decided when the window closes,
// by the close target in lblMemory.
class TfrmSelezione : public FullScreenWindow {
  Q_OBJECT
public:
  explicit TfrmSelezione(QWidget *parent = nullptr);

  QLabel *lblInfo01;
  QLabel *lblInfo03;
  QLabel *lblInfo05;
  QLineEdit *txtTrova;
  QPushButton *cmdTrova02;
  LineListView *lstClassi;
  QLabel *lblTotale;
  PictureButton *btnWin;
  PictureButton *btnAbc;
  PictureButton *btnAnnulla;
  PictureButton *imgGuida;
  QLabel *lblMemory;

  void FormShow() override;
  void cmdTrova02Click();
  void btnWinClick();
  void btnAbcClick();
  void lstClassiDblClick();
  void btnAnnullaClick();
  void imgGuidaClick();

signals:
  // Closing opens the chosen ranking, or goes back to the start screen.
  void rankingByScoreChosen(const QString &archivePath, const QString &competitionName);
  void rankingByNameChosen(const QString &archivePath, const QString &competitionName);
  void closedToStart();
  void helpRequested(HelpTopicId topic);

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  // btnWin and btnAbc: the warning without a selection, else close towards
  // the ranking named by target.
  void openRanking(const QString &target);
  QString lastSearch_;
};
