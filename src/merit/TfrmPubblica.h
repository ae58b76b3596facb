#pragma once

#include "merit/MeritDialog.h"
#include "merit/MeritRanking.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <memory>

// "Pubblica...": the winners for the office's site and the national portal,
// or the whole ranking for the candidates' reserved area, as a CSV or a PDF
// file; nothing of the cards beyond what those lists may show.
class TfrmPubblica : public MeritDialog {
  Q_OBJECT
public:
  explicit TfrmPubblica(QWidget *parent = nullptr);

  QLabel *lblInfo;
  QRadioButton *optVincitori;
  QLabel *lblPosti;
  QSpinBox *txtPosti;
  QRadioButton *optRiservata;
  QCheckBox *chkPunteggio;
  QRadioButton *optCsv;
  QRadioButton *optPdf;
  QLabel *lblFile;
  QLineEdit *txtFile;
  QPushButton *cmdSfoglia;
  QLabel *lblContenuto;
  QPushButton *cmdSalva;
  QPushButton *cmdAnnulla;

  // Offers the publication of ranking, modally.
  void open(std::shared_ptr<const merit::MeritRanking> ranking, const QString &competitionName);

  void cmdSalvaClick();
  void cmdSfogliaClick();

private:
  // What the file will hold, said in the window; the file's name follows
  // the kind and the format until the user types one of his own.
  void updateChoice();
  QString suggestedFile() const;

  std::shared_ptr<const merit::MeritRanking> ranking_;
  QString competition_;
  QString suggested_;
};
