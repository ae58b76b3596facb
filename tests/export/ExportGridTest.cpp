// Filling the export grid from an archive.
#include "ArchiveBytes.h"
#include "ExportTestData.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(ExportGrid, RecordsInFileOrderNumberedAndTrimmed) {
  TempFolder folder;
  // The grid has one caption row and then one row per record in file order. Column 0 holds the
  // record number from 1, and the 25 field columns follow.
  const ExportGrid grid = gridOf(folder.path(), threeCandidates());
  ASSERT_EQ(grid.rowCount(), 4);
  ASSERT_EQ(grid.columnCount(), 26);
  EXPECT_EQ(grid.cell(0, 0), "");
  // Captions begin with a blank, while record cells are trimmed.
  EXPECT_EQ(grid.cell(0, 1), " Cognome e nome candidato");
  EXPECT_EQ(grid.cell(0, 8), " Città");
  EXPECT_EQ(grid.cell(0, 24), " Punteggio totale");
  EXPECT_EQ(grid.cell(0, 25), " Esito concorsuale");
  const QStringList numbers{grid.cell(1, 0), grid.cell(2, 0), grid.cell(3, 0)};
  EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));
  // Characters such as &, <, > and quotes stay as they were stored. The grid holds plain text.
  EXPECT_EQ(grid.cell(1, 1), "ROSSI & <MARIO> \"detto\" 'il grande'");
  EXPECT_EQ(grid.cell(2, 1), "BIANCHI ANNA");
  EXPECT_EQ(grid.cell(3, 1), "VERDI LUCA");
  EXPECT_EQ(grid.cell(1, 7), "00100");
  EXPECT_EQ(grid.cell(1, 24), "12,5");
  EXPECT_EQ(grid.cell(3, 25), "Vincitore");
}

TEST(ExportGrid, ShowsOnlyTheFieldsOfItsColumns) {
  // Every field filled with its own name: the grid shows the 25 of its
  // columns in their order and none of the others.
  TempFolder folder;
  // Fills every field of one raw record with its own name cut to its capacity. Each field's first
  // byte holds the stored length and the name follows it.
  QByteArray record(kRecordSize, 0);
  for (int f = 0; f < kFieldCount; ++f) {
    const QByteArray name = QByteArray(kFields[f].name).left(kFields[f].capacity);
    record[kFields[f].offset] = static_cast<char>(name.size());
    record.replace(kFields[f].offset + 1, name.size(), name);
  }
  // The grid must show 25 fields in its column order, so any field left out of the list would show
  // up as a mismatch.
  const ExportGrid grid = gridOf(folder.path(), record);
  const QStringList shown = [&] {
    QStringList l;
    for (int c = 1; c < 26; ++c)
      l << grid.cell(1, c);
    return l;
  }();
  EXPECT_EQ(shown, (QStringList{"Candidato", "CodFisc",    "LuogoNasc",    "DataNasc", "S",
                                "Indirizzo", "Cap",        "Citta",        "Pr",       "TelCasa",
                                "Cellulare", "Email",      "TipoDoc",      "NumDoc",   "EnteDoc",
                                "RilDoc",    "ScaDoc",     "Cittadinanza", "Civile",   "Familiari",
                                "Studio",    "Preferenze", "Annotazioni",  "Totale",   "Esito"}));
}

TEST(ExportGrid, EmptyArchiveBlanksTheRowsAndKeepsCaptionsAndRowCount) {
  TempFolder folder;
  ExportGrid grid = gridOf(folder.path(), threeCandidates());
  folder.write("Vuoto.gra", {});
  // A zero-byte archive reports NoRecords. The grid keeps its four rows and captions, and every
  // data cell is blanked rather than the rows being removed.
  EXPECT_EQ(fillExportGrid(grid, folder.file("Vuoto.gra")), GridFill::NoRecords);
  EXPECT_EQ(grid.rowCount(), 4);
  EXPECT_EQ(grid.cell(0, 1), " Cognome e nome candidato");
  for (int r = 1; r < 4; ++r)
    for (int c = 0; c < 26; ++c)
      EXPECT_EQ(grid.cell(r, c), "");
}

TEST(ExportGrid, SmallerArchiveShrinksTheGrid) {
  TempFolder folder;
  ExportGrid grid = gridOf(folder.path(), threeCandidates());
  folder.write("Uno.gra", handRecord({{0, "NERI PIA"}}));
  // A one-record archive shrinks the grid from four rows to two: the captions and that record.
  EXPECT_EQ(fillExportGrid(grid, folder.file("Uno.gra")), GridFill::Filled);
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.cell(1, 1), "NERI PIA");
}

TEST(ExportGrid, MissingArchiveIsCreatedEmpty) {
  TempFolder folder;
  ExportGrid grid;
  // A missing archive is created as an empty file. The fresh grid ends with two rows, the captions
  // and one blank row.
  EXPECT_EQ(fillExportGrid(grid, folder.file("Nuovo.gra")), GridFill::NoRecords);
  EXPECT_TRUE(QFile::exists(folder.file("Nuovo.gra")));
  EXPECT_EQ(QFile(folder.file("Nuovo.gra")).size(), 0);
  EXPECT_EQ(grid.rowCount(), 2);
}

TEST(ExportGrid, UnreadableArchiveFailsSilentlyKeepingTheGrid) {
  TempFolder folder;
  ExportGrid grid = gridOf(folder.path(), threeCandidates());
  QDir(folder.path()).mkdir("Cartella.gra");
  // A directory named like an archive can't be read, so the fill returns Failed and leaves the
  // earlier four rows in place.
  EXPECT_EQ(fillExportGrid(grid, folder.file("Cartella.gra")), GridFill::Failed);
  EXPECT_EQ(grid.rowCount(), 4);
  EXPECT_EQ(grid.cell(0, 1), " Cognome e nome candidato");
}

} // namespace
