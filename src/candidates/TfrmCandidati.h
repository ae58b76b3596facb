#pragma once

#include "candidates/ScoreSheet.h"
#include "common/FullScreenWindow.h"
#include "common/Help.h"
#include "storage/CandidateRecord.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class CodeMark;
class LineListView;
class PictureButton;

// The candidate card window: one card of a competition at a time (personal
// data or score sheet), the list of every candidate of the competition, and
// the commands to add, save, browse, pick and delete cards. Everything a
// card holds lives in the controls below; nothing is copied elsewhere.
class TfrmCandidati : public FullScreenWindow {
  Q_OBJECT
public:
  explicit TfrmCandidati(QWidget *parent = nullptr);

  // Shows the window on the archive of a competition.
  void open(const QString &archivePath, const QString &competitionName);

  // Hidden state, set when the window opens or by the windows that serve it.
  QLabel *lblFile;         // full path of the open archive
  QLabel *lblCartella;     // folder associated with the card
  QLabel *lblCartellaDesc; // description of that folder

  // Top row.
  QGroupBox *grpControlli;
  PictureButton *cmdNuovo;
  PictureButton *cmdSalva;
  PictureButton *cmdRicerca;
  QGroupBox *grpAssocia;
  PictureButton *cmdAssocia;
  QGroupBox *grpWord;
  PictureButton *cmdWord;
  QGroupBox *grpExcel;
  PictureButton *cmdExcel;
  QGroupBox *grpImporta;
  PictureButton *cmdImporta;
  QGroupBox *grpFrecce;
  PictureButton *imgPrimo;
  PictureButton *imgIndietro;
  QLabel *lblPosizione; // card number of the card on screen; empty when unsaved
  PictureButton *imgAvanti;
  PictureButton *imgUltimo;
  QGroupBox *grpAnagrafica;
  PictureButton *cmdAnagrafica;
  QGroupBox *grpPunteggio;
  PictureButton *cmdPunteggio;
  QGroupBox *grpGuida;
  PictureButton *cmdGuida;
  QGroupBox *grpElimina;
  PictureButton *cmdElimina;
  QGroupBox *grpEsci;
  PictureButton *cmdEsci;

  // The candidates of the competition.
  QGroupBox *grpStudenti;
  QLabel *imgStudenti;
  QLabel *panTitolo;
  QLabel *panIstruzioni01;
  LineListView *lstStudenti;

  // Personal data.
  QFrame *panAnagrafica;
  QLabel *panConcorso; // competition name
  QLabel *icoAnagrafica;
  QLineEdit *txtCandidato;
  QLineEdit *txtCodFisc;
  PictureButton *btnCodFisc;
  CodeMark *imgEsitoCodFisc; // whether the code agrees with the card
  QLineEdit *txtLuogoNasc;
  QLineEdit *txtDataNasc;
  QComboBox *txtSesso;
  QLineEdit *txtIndirizzo;
  QLineEdit *txtCap;
  QLineEdit *txtCitta;
  QComboBox *txtProv;
  QLineEdit *txtTelCasa;
  QLineEdit *txtCellulare;
  QLineEdit *txtEmail;
  PictureButton *btnEmail;
  QFrame *panDocumento;
  QLabel *icoPatente;
  QLineEdit *txtTipoDoc;
  QLineEdit *txtNumDoc;
  QLineEdit *txtEnteDoc;
  QLineEdit *txtRilDoc;
  QLineEdit *txtScaDoc;
  QFrame *panCivile;
  QLineEdit *txtCittadinanza;
  QLineEdit *txtCivile;
  QLineEdit *txtFamiliari;
  QLabel *icoLaurea;
  QLineEdit *txtStudio;
  QLineEdit *txtCondanne;
  QLineEdit *txtPreferenze;
  QPushButton *cmdTitoliPreferenza; // chooses the categories of txtPreferenze
  QLineEdit *txtNoteGra;
  QLineEdit *txtAnnotazioni;
  QComboBox *txtEsito;

  // Score sheet. Rows are 1 to 19: txtTitolo[0] is txtTitolo01.
  QFrame *panPunteggio;
  QLabel *panProve;
  QLabel *panPunti;
  std::array<QLineEdit *, score::kRowCount> txtTitolo;
  std::array<QLineEdit *, score::kRowCount> txtPunti;
  QLabel *titPunteggio;
  QLabel *lblTotale;    // total as a number text
  QLabel *lblPunteggio; // hidden: total as the ten-character score text
  QPushButton *cmdCalcola;

  // The card on screen as field texts, and back (search, export, folder).
  FieldMap cardFields() const;
  void setCardFields(const FieldMap &card);
  // Shows a stored card (one the search found): its fields and its card
  // number. Unsaved edits of the card on screen are offered for saving
  // first; the card stays when the user cancels or the save is refused.
  void showStoredCard(int cardNumber, const FieldMap &card);
  // Loads the record whose list entry is line; the last match in file
  // order wins. Silent when nothing matches or the archive cannot be read.
  void loadListLine(const QString &line);

  void FormShow() override;
  void cmdNuovoClick();
  void cmdSalvaClick();
  // The four arrows: the card to show is found first, then the card on
  // screen is left (see confirmLeavingCard) and the card read.
  enum class Browse { First, Previous, Next, Last };
  void browse(Browse where);
  void lstStudentiClick();
  void cmdEliminaClick();
  void cmdAnagraficaClick();
  void cmdPunteggioClick();
  void cmdCalcolaClick();
  void cmdEsciClick();
  void cmdWordClick();
  void cmdImportaClick();
  // Lists the archive's candidates again (cards were added from outside).
  void reloadCandidateList();

signals:
  void closedToStart();
  // The buttons served by other windows: the search over the archive, the
  // card to Word (only for a card with a name), the archive to the export
  // window, candidates imported into the archive, the check of the codice fiscale field, the help.
  void searchRequested(const QString &archivePath, const QString &competitionName);
  void wordRequested();
  void excelRequested(const QString &archivePath);
  void importRequested(const QString &archivePath);
  void codFiscCheckRequested(const QString &fieldText);
  // The check boxes of the preference categories, for the text of
  // txtPreferenze; whoever serves it puts the chosen text back there.
  void preferencesRequested(const QString &archivePath, const QString &fieldText);
  void helpRequested(HelpTopicId topic);

protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildTopRow();
  void buildCandidateList();
  void buildPersonalData();
  void buildScoreSheet();
  void buildFieldTable();
  void setTabChain();

  void clearCard();
  static FieldMap clearedCard();
  void putStoredCard(int cardNumber, const FieldMap &card);
  // Shows record index (0-based), once the card on screen may give way.
  void goToCard(int index);
  void readCardAt(int index);
  void rebuildCandidateList();
  // Save and the total calculation; false when they were refused.
  bool saveCard();
  bool calculateTotal();
  void clearTotal();

  // Before the card on screen gives way to another (browsing, the list,
  // Nuovo, a found card, closing): when it differs from what is stored, or
  // a new card holds any text, the user is asked whether to save it.
  enum class LeaveCard { Stay, Go, SavedAndGo };
  LeaveCard confirmLeavingCard();
  bool cardDiffersFromStored() const;
  // Shows beside the codice fiscale whether it agrees with the card.
  void updateCodFiscMark();
  QString archivePath() const;
  QString cardNumberText() const;
  // Applies the rules of a typed key to the points field of row (1-19);
  // true when the key was dealt with and must not reach the field.
  bool pointsKeyPress(int row, const QString &typed);
  // Text pasted into the points field of row passes the same rules.
  void pointsPaste(int row, const QString &pasted);
  void applyPointsDecision(int row, const score::PointsKeyDecision &decision);
  // Hint strip emptied while the mouse moves over widget.
  void clearsHint(QWidget *widget);

  // The control each record field is read from and written to.
  std::array<QWidget *, kFieldCount> fieldControls_{};
  QList<QObject *> hintClearers_;
};
