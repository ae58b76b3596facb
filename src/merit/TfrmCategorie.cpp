/*
 * A modal dialog that edits a competition's table of preference categories through a
 * CategoryTableModel shown in one table view. open reads the competition's table into the model,
 * or the law's table when reading fails, and then runs the dialog. The side buttons change only
 * the model. Salva first commits any cell still being edited, then checks the table with
 * tableProblem. It then saves the table or drops the competition's file, emits tableChanged and
 * accepts. Annulla rejects, and nothing reaches the archive.
 */
#include "merit/TfrmCategorie.h"

#include "common/Dialogs.h"
#include "common/WindowParts.h"
#include "merit/CategoryTable.h"
#include "merit/CategoryTableModel.h"

#include <QApplication>
#include <QHeaderView>

namespace {

// The side buttons share a column at the right, 140 wide; autoDefault is off so that Enter typed
// into a cell does not press one.
QPushButton *sideButton(QWidget *parent, const char *name, const QString &caption, int top) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(604, top, 140, 30);
  b->setAutoDefault(false);
  return b;
}

const QString kOwnTable = QStringLiteral("Tabella propria del concorso.");
const QString kLawTable =
    QStringLiteral("Tabella di legge (D.P.R. 487/1994 come modificato nel 2023): il concorso non "
                   "ne ha una propria.");

} // namespace

TfrmCategorie::TfrmCategorie(QWidget *parent)
    : MeritDialog(QStringLiteral("frmCategorie"), QStringLiteral("Categorie di preferenza"),
                  QSize(760, 480), parent) {
  lblInfo = instructionLabel(
      this, "lblInfo",
      QStringLiteral("Le categorie nell'ordine di precedenza indicato dal bando: a parità di "
                     "punteggio prevale chi possiede la prima categoria in cui i candidati si "
                     "distinguono. Per una categoria numerica (i figli a carico) prevale il numero "
                     "più alto. Nella scheda le lettere si scrivono tra parentesi quadre all'inizio "
                     "del campo Titoli preferenziali, ad esempio [b,e2]."),
      QRect(16, 10, 728, 68));
  lblOrigine = new QLabel(this);
  lblOrigine->setObjectName(QStringLiteral("lblOrigine"));
  lblOrigine->setGeometry(16, 80, 580, 20);

  model_ = new CategoryTableModel(this);
  tblCategorie = new QTableView(this);
  tblCategorie->setObjectName(QStringLiteral("tblCategorie"));
  tblCategorie->setAccessibleName(QStringLiteral("Categorie di preferenza"));
  tblCategorie->setModel(model_);
  tblCategorie->setGeometry(16, 104, 580, 312);
  tblCategorie->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblCategorie->setSelectionMode(QAbstractItemView::SingleSelection);
  tblCategorie->setTabKeyNavigation(false);
  // AnyKeyPressed lets typing on a selected cell start editing it directly.
  tblCategorie->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
  // The description column stretches to fill the view, so the columns never need sideways
  // scrolling.
  tblCategorie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView *header = tblCategorie->horizontalHeader();
  header->setSectionResizeMode(CategoryTableModel::LetterColumn, QHeaderView::Fixed);
  header->resizeSection(CategoryTableModel::LetterColumn, 64);
  header->setSectionResizeMode(CategoryTableModel::CountedColumn, QHeaderView::Fixed);
  header->resizeSection(CategoryTableModel::CountedColumn, 80);
  header->setSectionResizeMode(CategoryTableModel::DescriptionColumn, QHeaderView::Stretch);

  cmdAggiungi = sideButton(this, "cmdAggiungi", QStringLiteral("A&ggiungi"), 104);
  cmdElimina = sideButton(this, "cmdElimina", QStringLiteral("&Elimina"), 140);
  cmdSu = sideButton(this, "cmdSu", QStringLiteral("Sposta s&u"), 188);
  cmdGiu = sideButton(this, "cmdGiu", QStringLiteral("Sposta &giù"), 224);
  cmdLegge = sideButton(this, "cmdLegge", QStringLiteral("Tabella di &legge"), 272);
  cmdAnnulla = footButton("cmdAnnulla", QStringLiteral("Annulla"));
  cmdSalva = footButton("cmdSalva", QStringLiteral("&Salva"));
  connect(cmdAggiungi, &QPushButton::clicked, this, [this] { cmdAggiungiClick(); });
  connect(cmdElimina, &QPushButton::clicked, this, [this] { cmdEliminaClick(); });
  connect(cmdSu, &QPushButton::clicked, this, [this] { cmdSpostaClick(-1); });
  connect(cmdGiu, &QPushButton::clicked, this, [this] { cmdSpostaClick(1); });
  connect(cmdLegge, &QPushButton::clicked, this, [this] { cmdLeggeClick(); });
  connect(cmdSalva, &QPushButton::clicked, this, [this] { cmdSalvaClick(); });
  connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

// archive_ is kept because cmdSalvaClick saves to it after exec returns control to the buttons.
void TfrmCategorie::open(const QString &archivePath, const QString &competitionName) {
  archive_ = archivePath;
  setWindowTitle(QStringLiteral("Categorie di preferenza - ") + competitionName);
  try {
    const merit::CompetitionTable table = merit::tableOfCompetition(archivePath);
    model_->setTable(table.table);
    // The label tells whether the competition had its own file or follows the law's table.
    lblOrigine->setText(table.own ? kOwnTable : kLawTable);
  } catch (const std::exception &e) {
    // The file is there but cannot be used: start from the law's table, so
    // that saving puts a good one in its place.
    model_->setTable(merit::builtInTable());
    lblOrigine->setText(kLawTable);
    dialogs().warning(QStringLiteral("Tabella delle preferenze non leggibile"),
                      QString::fromUtf8(e.what()) +
                          QStringLiteral("\r\n\r\nViene proposta la tabella di legge: salvandola "
                                         "sostituisce quella del concorso."));
  }
  // Selecting the first row gives the buttons a row to act on from the start.
  tblCategorie->setCurrentIndex(model_->index(0, CategoryTableModel::LetterColumn));
  tblCategorie->setFocus();
  exec();
}

// The row is -1 when no cell is current.
int TfrmCategorie::currentRow() const { return tblCategorie->currentIndex().row(); }

void TfrmCategorie::cmdAggiungiClick() {
  // addCategory gets the current row and returns where the new category went; its letter cell is
  // then opened for typing.
  const int row = model_->addCategory(currentRow());
  const QModelIndex letter = model_->index(row, CategoryTableModel::LetterColumn);
  tblCategorie->setCurrentIndex(letter);
  tblCategorie->edit(letter);
}

void TfrmCategorie::cmdEliminaClick() {
  const int row = currentRow();
  if (row < 0)
    return;
  // The same row index is selected after removal, or the last row when the last was removed. With
  // rows 0 to 4, removing 4 selects 3. An empty table gives row -1, an invalid index.
  model_->removeCategory(row);
  tblCategorie->setCurrentIndex(
      model_->index(std::min(row, model_->rowCount() - 1), CategoryTableModel::LetterColumn));
}

void TfrmCategorie::cmdSpostaClick(int step) {
  // moveCategory returns where the row landed, and the selection follows it in the same column.
  const int row = model_->moveCategory(currentRow(), step);
  tblCategorie->setCurrentIndex(model_->index(row, tblCategorie->currentIndex().column()));
}

void TfrmCategorie::cmdLeggeClick() {
  // This replaces every edit in the model with the law's table; nothing is written until Salva.
  model_->setTable(merit::builtInTable());
  tblCategorie->setCurrentIndex(model_->index(0, CategoryTableModel::LetterColumn));
}

void TfrmCategorie::cmdSalvaClick() {
  // A cell still being typed in (Salva reached from the keyboard) counts
  // as typed.
  QWidget *editor = QApplication::focusWidget();
  // The delegate's commitData writes the open editor's text into the model before the table is
  // checked.
  if (editor && editor != tblCategorie && tblCategorie->isAncestorOf(editor))
    emit tblCategorie->itemDelegate()->commitData(editor);
  const merit::CategoryTable &table = model_->table();
  const QString problem = merit::tableProblem(table);
  // Any problem keeps the dialog open with its edits, and nothing is saved.
  if (!problem.isEmpty()) {
    dialogs().warning(QStringLiteral("Tabella non salvata"),
                      QStringLiteral("La tabella non può essere salvata: ") + problem + u'.');
    return;
  }
  try {
    // The law's table needs no file: a competition without one follows it.
    if (table == merit::builtInTable())
      merit::dropTableOfCompetition(archive_);
    else
      merit::saveTableOfCompetition(archive_, table);
  } catch (const std::exception &e) {
    // A failed save also keeps the dialog open, so the edits can be saved again.
    dialogs().warning(QStringLiteral("Tabella non salvata"), QString::fromUtf8(e.what()));
    return;
  }
  // tableChanged is emitted only after a successful save or drop.
  emit tableChanged();
  accept();
}
