#pragma once

#include "common/DialogWindow.h"
#include "import/ImportSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

// The import of candidates from a spreadsheet or a CSV file into the
// competition open in the card window: the file's columns and first rows,
// the card field each column fills, the check of every row, the import of
// the accepted ones and the file of the refused ones.
class TfrmImporta : public DialogWindow {
  Q_OBJECT
public:
  explicit TfrmImporta(QWidget *parent = nullptr);

  QLabel *lblFileImport;
  QLabel *lblFoglio;
  QComboBox *cboFoglio;
  QCheckBox *chkIntestazioni;
  QLabel *lblAnteprima;
  QTableWidget *grdAnteprima; // the first row holds each column's field
  QPushButton *cmdVerifica;
  QPushButton *cmdImporta;
  QPushButton *cmdScarti;
  QPushButton *cmdChiudi;
  QLabel *lblRiepilogo;
  QListWidget *lstEsito;

  // The field list of a column (0-based) in the preview.
  QComboBox *fieldChoice(int column) const;

  // Asks for the file to import, then opens it.
  void chooseFile(const QString &archivePath);
  // Reads the start of the file and shows the window modally; a file that
  // cannot be read is told in a message and the window stays closed.
  void openFile(const QString &archivePath, const QString &file);

  void cmdVerificaClick();
  void cmdImportaClick();
  void cmdScartiClick();

  // The file dialogs, replaced by the tests: the file to import, and the
  // file to save the refused rows to (empty when the user cancels).
  static std::function<QString(QWidget *parent)> chooseImportFile;
  static std::function<QString(QWidget *parent, const QString &suggested)> chooseRejectsFile;

signals:
  // Cards were added to the archive: the card window lists them.
  void cardsImported();

private:
  bool loadFile(const QString &file, const QString &sheet);
  void showTable();
  void showOutcome();
  void settingsChanged();
  // Runs a check or an import with a progress window that offers Cancel
  // once the work takes longer than a moment; false when it failed.
  bool runWithProgress(bool write);

  import::ImportSession session_;
  QString archivePath_;
  bool imported_ = false;
  bool filling_ = false;
};

inline const QString kImportCaption = QStringLiteral("Importazione candidati");
