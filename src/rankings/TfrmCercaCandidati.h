#pragma once

#include "common/DialogWindow.h"
#include "rankings/CandidateSearch.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class LineListView;

// The candidate search, opened modally from the card window: the criteria
// page, then the result page in the same place; a double click on a result
// brings that card into the card window.
class TfrmCercaCandidati : public DialogWindow {
  Q_OBJECT
public:
  explicit TfrmCercaCandidati(QWidget *parent = nullptr);

  // What the card window's search button does: takes the archive and the
  // competition name of the card window and shows this window modally.
  void openFromCard(const QString &archivePath, const QString &competitionName);

  // Hidden state.
  QLabel *lblFile;
  QLabel *lblConcorso; // competition name, for the printed list
  QLabel *lblMemory;
  QLabel *lblConta;

  // Criteria page.
  QGroupBox *grpCriteri;
  QLabel *imgLogo;
  QLabel *imgDecoro;
  QLabel *lblTitolo;
  QLabel *lblInfo;
  QLabel *lblInfo04;
  QLabel *lblInfo05;
  QLabel *lblInfo06;
  QLineEdit *txtCandidato;
  QLineEdit *txtCitta;
  QLineEdit *txtCodFisc;
  QLineEdit *txtNumDoc;
  QLineEdit *txtCittadinanza;
  QLineEdit *txtStudio;
  QLineEdit *txtPreferenze;
  QLineEdit *txtAnnotazioni;
  QLineEdit *txtEsito;
  // The nine criteria in their order (txtCandidato ... txtEsito).
  std::array<QLineEdit *, search::kCriteriaCount> criteriaFields;

  // Result page.
  QGroupBox *grpElenco;
  QLabel *lblInfo01;
  QLabel *lblInfo02;
  QLineEdit *txtTrova;
  QPushButton *cmdTrova02;
  LineListView *lstRecords;
  QLabel *lblInfo03;
  QLabel *lblTrovati; // how many candidates were found

  QPushButton *cmdIndietro;
  QPushButton *cmdStampa;
  QPushButton *cmdTrova;
  QPushButton *cmdAnnulla;

  void FormShow() override;
  void cmdTrovaClick();
  void cmdIndietroClick();
  void cmdStampaClick();
  void cmdAnnullaClick();
  void cmdTrova02Click();
  void lstRecordsDblClick();
  void FormClose();

  // Decodes one of the window's JPEG pictures.
  static QImage loadPicture(const QString &resource);

  void done(int result) override;

signals:
  // A double click on a result of a search opened from the card window.
  void cardChosen(int cardNumber, const FieldMap &card);

private:
  void buildCriteriaPage();
  void buildResultPage();
  void showCriteriaPage();
  QString lastSearch_;
};
