/*
 * Holds the rows that both exports read: a caption row and one packed text row per archive record.
 * fillExportGrid fills column 0 with the running number and each other column with the record
 * field named in kExportColumns.
 */
#include "export/ExportGrid.h"

#include "common/Text.h"
#include "storage/ArchiveFile.h"

// Column 0 has no field (-1) and is filled with the running number by fillExportGrid.
const std::array<ExportColumn, kExportColumnCount> kExportColumns = {{
    {"", 50, -1},
    {" Cognome e nome candidato", 250, Candidato},
    {" Codice fiscale", 200, CodFisc},
    {" Luogo di nascita", 250, LuogoNasc},
    {" Data di nascita", 150, DataNasc},
    {" Sesso", 70, Sesso},
    {" Indirizzo di residenza", 350, Indirizzo},
    {" CAP", 100, Cap},
    {" Città", 250, Citta},
    {" Provincia", 100, Prov},
    {" Tel. casa", 200, TelCasa},
    {" Cellulare", 200, Cellulare},
    {" E-mail", 250, Email},
    {" Tipo documento", 250, TipoDoc},
    {" Numero documento", 250, NumDoc},
    {" Ente di rilascio", 250, EnteDoc},
    {" Data di rilascio", 150, RilDoc},
    {" Data di scadenza", 150, ScaDoc},
    {" Cittadinanza", 250, Cittadinanza},
    {" Stato civile", 250, Civile},
    {" Familiari a carico", 250, Familiari},
    {" Titolo di studio", 300, Studio},
    {" Titoli preferenziali", 300, Preferenze},
    {" Annotazioni", 350, Annotazioni},
    {" Punteggio totale", 150, Totale},
    {" Esito concorsuale", 200, Esito},
}};

ExportGrid::ExportGrid() : rows_(1) { setCaptions(); }

// Out-of-range cells give an empty text. A data cell is the slice between its start and the next
// column's start.
QString ExportGrid::cell(int row, int column) const {
  if (column < 0 || column >= kExportColumnCount || row < 0 || row >= rowCount())
    return {};
  if (row == 0)
    return captions_[column];
  const PackedRow &r = rows_[row - 1];
  return r.text.mid(r.starts[column], r.starts[column + 1] - r.starts[column]);
}

// The count includes the caption row, so 5 keeps 4 data rows, and 0 or less keeps none.
void ExportGrid::setRowCount(int rows) { rows_.resize(std::max(rows, 1) - 1); }

void ExportGrid::setCaptions() {
  for (int c = 0; c < kExportColumnCount; ++c)
    captions_[c] = QString::fromUtf8(kExportColumns[c].caption);
}

// Row 0 replaces the captions. Other rows are packed in column order after each cell is cut to
// 2000 characters, so 26 cells reach at most 52000 characters and every offset fits a quint16.
// squeeze drops spare capacity.
void ExportGrid::setRow(int row, const Row &cells) {
  if (row == 0) {
    captions_ = cells;
    return;
  }
  PackedRow &r = rows_.at(row - 1);
  r.text.clear();
  for (int c = 0; c < kExportColumnCount; ++c) {
    r.starts[c] = static_cast<quint16>(r.text.size());
    // A record field holds at most 250 characters, far below the limit.
    r.text += cells[c].left(2000);
  }
  r.starts[kExportColumnCount] = static_cast<quint16>(r.text.size());
  r.text.squeeze();
}

void ExportGrid::clearDataRows() {
  for (PackedRow &r : rows_)
    r = PackedRow{};
}

// Data rows are cleared before the archive is opened, so after a failed open they are already
// empty. An empty archive returns NoRecords with the old row count kept. Record index 0 fills row
// 1 with the number "1".
GridFill fillExportGrid(ExportGrid &grid, const QString &archivePath) {
  grid.clearDataRows();
  try {
    const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
    const int count = archive.count();
    if (count == 0)
      return GridFill::NoRecords;
    grid.setCaptions();
    grid.setRowCount(count + 1);
    grid.clearDataRows();
    archive.readAll([&](int index, RecordView record) {
      ExportGrid::Row cells;
      cells[0] = QString::number(index + 1);
      for (int c = 1; c < kExportColumnCount; ++c)
        cells[c] = record.field(static_cast<Field>(kExportColumns[c].field));
      grid.setRow(index + 1, cells);
    });
  } catch (const std::exception &) {
    return GridFill::Failed;
  }
  return GridFill::Filled;
}
