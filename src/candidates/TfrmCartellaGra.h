#pragma once

#include "common/DialogWindow.h"

#include <QPointer>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Chooses, shows and opens the folder associated with a candidate card,
// with a free description. Nothing reaches the card until "Applica e chiudi".
class TfrmCartellaGra : public DialogWindow {
  Q_OBJECT
public:
  explicit TfrmCartellaGra(QWidget *parent = nullptr);

  QLabel *imgCartella;
  QLabel *lblInfo01;
  QLabel *lblInfo02;
  QLabel *lblInfo03;
  QFrame *grpCartella;
  QLabel *lblFile01;
  QLineEdit *txtFile01;
  QPushButton *cmdSfoglia01;
  QPushButton *cmdApri01;
  QLabel *lblDesc01;
  QLineEdit *txtDesc01;
  QPushButton *cmdApplica;

  // The card's hidden labels that "Applica e chiudi" writes.
  void setCardLabels(QLabel *lblCartella, QLabel *lblCartellaDesc);

  void txtFile01Change();
  void cmdSfoglia01Click();
  void cmdApri01Click();
  void cmdApplicaClick();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QPointer<QLabel> lblCartella_;
  QPointer<QLabel> lblCartellaDesc_;
};

// The card's "Associa cartella": a fresh folder window owned by the card,
// filled from the card's hidden labels, shown modally and destroyed after.
void associateFolder(QWidget *card, QLabel *lblCartella, QLabel *lblCartellaDesc);
