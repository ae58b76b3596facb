#pragma once

#include "common/FullScreenWindow.h"
#include "common/Help.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class PictureButton;

// The archive list: every competition of the program folder, to open in the
// card window, find by name or delete.
class TfrmAccedi : public FullScreenWindow {
  Q_OBJECT
public:
  explicit TfrmAccedi(QWidget *parent = nullptr);

  QLabel *lblInfo01;
  QLabel *lblInfo03;
  QLabel *lblInfo04;
  QLabel *lblInfo05;
  QLineEdit *txtTrova;
  QPushButton *cmdTrova02;
  QListWidget *lstClassi;
  QLabel *lblTotale;
  PictureButton *btnCancella;
  PictureButton *btnArchivio;
  PictureButton *btnAnnulla;
  PictureButton *imgGuida;
  QLabel *lblMemory;

  void FormShow() override;
  void cmdTrova02Click();
  void btnArchivioClick();
  void lstClassiDblClick();
  void btnCancellaClick();
  void btnAnnullaClick();
  void imgGuidaClick();

signals:
  // Closing opens the chosen archive, or goes back to the start screen.
  void archiveChosen(const QString &archivePath, const QString &competitionName);
  void closedToStart();
  void helpRequested(HelpTopicId topic);

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void listArchives();
  QString lastSearch_;
};
