#pragma once

#include "common/FullScreenWindow.h"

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

protected:
  void closeEvent(QCloseEvent *event) override;
};
