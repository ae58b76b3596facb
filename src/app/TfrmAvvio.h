#pragma once

#include "common/FullScreenWindow.h"
#include "common/Help.h"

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

signals:
  // The three entries; the start screen hides itself after each.
  void newCompetitionRequested();
  void archiveListRequested();
  void rankingChoiceRequested();
  void aboutRequested();
  void creditsRequested();
  void helpRequested(HelpTopicId topic);

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void reloadAnimatedStrip();
};
