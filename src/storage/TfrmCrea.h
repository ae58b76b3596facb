#pragma once

#include "common/FullScreenWindow.h"
#include "common/Help.h"

#include <QLineEdit>

class PictureButton;

// Names a new competition and creates its empty archive.
class TfrmCrea : public FullScreenWindow {
  Q_OBJECT
public:
  explicit TfrmCrea(QWidget *parent = nullptr);

  PictureButton *imgTitolo;
  QLabel *lblInfo01;
  QLabel *lblInfo02;
  QLabel *lblInfo03;
  QLabel *panTitolo;
  QLineEdit *txtClasse;
  PictureButton *imgApplica;
  PictureButton *imgAnnulla;
  PictureButton *imgGuida;

  void FormShow() override;
  void imgApplicaClick();

signals:
  // Closing, with or without a new archive, goes back to the start screen.
  void closedToStart();
  void helpRequested(HelpTopicId topic);

protected:
  void closeEvent(QCloseEvent *event) override;
};
