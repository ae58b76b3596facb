#pragma once

#include "merit/MeritDialog.h"

#include <QLabel>
#include <QTableView>

class CategoryTableModel;

// The competition's table of preference categories, in order of
// precedence: as its call for applications lists them. Saved beside the
// archive; the table of the law serves every competition without one.
class TfrmCategorie : public MeritDialog {
  Q_OBJECT
public:
  explicit TfrmCategorie(QWidget *parent = nullptr);

  QLabel *lblInfo;
  QLabel *lblOrigine;
  QTableView *tblCategorie;
  QPushButton *cmdAggiungi;
  QPushButton *cmdElimina;
  QPushButton *cmdSu;
  QPushButton *cmdGiu;
  QPushButton *cmdLegge;
  QPushButton *cmdSalva;
  QPushButton *cmdAnnulla;

  // Edits the table of the competition kept in the archive, modally.
  void open(const QString &archivePath, const QString &competitionName);

  void cmdAggiungiClick();
  void cmdEliminaClick();
  void cmdSpostaClick(int step);
  void cmdLeggeClick();
  void cmdSalvaClick();

signals:
  // The competition's table was saved or given up: its ranking changes.
  void tableChanged();

private:
  int currentRow() const;
  CategoryTableModel *model_;
  QString archive_;
};
