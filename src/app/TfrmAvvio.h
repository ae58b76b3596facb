#pragma once

#include "common/FullScreenWindow.h"

#include <QLabel>

class PictureButton;

// The start screen: the hub from which the three working areas open, with
// the about window, the help, the credits and the way out.
class TfrmAvvio : public FullScreenWindow {
  Q_OBJECT
public:
  static inline const QString kAnimatedStrip = QStringLiteral(":/RESNAME");

  explicit TfrmAvvio(QWidget *parent = nullptr);

  QLabel *imgLogo01;
  QLabel *imgLogo02;
  QLabel *lblSubTitle;
  PictureButton *btnAnagrafica;
  QLabel *titAnagrafica;
  QLabel *infAnagrafica;
  PictureButton *btnLettere;
  QLabel *titLettere;
  QLabel *infCrea;
  PictureButton *btnVerbali;
  QLabel *titVerbali;
  QLabel *infAccedi;
  PictureButton *imgInfo;
  PictureButton *imgGuida;
  PictureButton *imgCredits;
  QLabel *lblWeb;
  PictureButton *imgEsci;
  QLabel *imgAnimata;

  void FormShow() override;
  void btnAnagraficaClick();
  void btnLettereClick();
  void btnVerbaliClick();
  void imgInfoClick();
  void imgGuidaClick();
  void imgCreditsClick();
  void lblWebClick();
  void imgEsciClick();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void reloadAnimatedStrip();
};
