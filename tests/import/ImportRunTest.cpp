// Whole imports: the same cards from every kind of file, the codes already
// stored, a cancelled import, and the mapping of headings to fields.
#include "ImportTestData.h"
#include "TempFolder.h"

#include "import/ImportRun.h"
#include "storage/ArchiveFile.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

import::ImportSettings samplesSettings(const QString &file) {
  // Twenty rows are previewed only to take the first row's texts as headings for automaticMapping.
  const import::TablePreview preview = import::previewTable(file, {}, 20);
  import::ImportSettings settings{file, {}, true, import::automaticMapping(preview.firstRowTexts())};
  import::assignTarget(settings.mapping, 15, Punti01); // "Punti titoli"
  return settings;
}

QByteArray importedBytes(const QString &file) {
  TempFolder folder;
  // The archive starts empty, so the bytes read back are only the imported cards.
  folder.write("A.gra", {});
  import::ImportListener quiet;
  const import::ImportCounts counts =
      import::runImport(samplesSettings(file), folder.file("A.gra"), quiet);
  // Six data rows under the headings, none refused and none with a warning.
  EXPECT_EQ(counts.imported, 6);
  EXPECT_EQ(counts.refused + counts.warnings, 0);
  return folder.read("A.gra");
}

TEST(Import, EveryKindOfFileGivesTheSameCards) {
  const QByteArray expected = importedBytes(sampleFile("candidati-1252.csv"));
  // Cards are fixed-size records written one after another, so six imported cards take 6 ×
  // kRecordSize bytes.
  ASSERT_EQ(expected.size(), 6 * kRecordSize);
  for (const char *name : {"candidati-utf8.csv", "candidati.xlsx", "candidati.ods", "candidati.xls"}) {
    SCOPED_TRACE(name);
    // Byte equality with the Windows-1252 CSV shows that every format and encoding yields the same
    // fields.
    EXPECT_EQ(importedBytes(sampleFile(name)), expected);
  }
  const RecordView first(expected.constData());
  EXPECT_EQ(first.field(Candidato), "Rossi Mario");
  EXPECT_EQ(first.field(DataNasc), "01/01/1980");
  EXPECT_EQ(first.field(Cap), "00186");
  EXPECT_EQ(first.field(TelCasa), "06 1234567");
  EXPECT_EQ(first.field(Email), "mario.rossi@example.it");
  EXPECT_EQ(first.field(Studio), "Laurea in Giurisprudenza");
  // With only Punti01 given, 12.5 is written as 12,5, Punti02 stays 0, Totale equals 12,5, and
  // Punteggio holds it with six integer digits and three decimals: 000012,500.
  EXPECT_EQ(first.field(Punti01), "12,5");
  EXPECT_EQ(first.field(Punti02), "0");
  EXPECT_EQ(first.field(Totale), "12,5");
  EXPECT_EQ(first.field(Punteggio), "000012,500");
  const RecordView fourth(expected.constData() + 3 * kRecordSize);
  EXPECT_EQ(fourth.field(Candidato), "Ferrari Nicolò");
  // The semicolon inside the address survives, so a separator inside a quoted CSV field does not
  // split it.
  EXPECT_EQ(fourth.field(Indirizzo), "Via XX Settembre 40; scala B");
}

// The stored card keeps its place at the front, and its codice fiscale counts against the file:
// the sample row with the same code is refused.
TEST(Import, StoredCardsStayFirstAndTheirCodesCount) {
  TempFolder folder;
  CandidateRecord stored;
  stored.setField(Candidato, "BIANCHI LAURA");
  stored.setField(CodFisc, "BNCLRA85M41F205C");
  // A partial record left at the end by some accident is no card.
  folder.write("A.gra", QByteArray(stored.data(), kRecordSize) + QByteArray(100, 'x'));
  import::ImportListener quiet;
  const import::ImportCounts counts = import::runImport(
      samplesSettings(sampleFile("candidati-utf8.csv")), folder.file("A.gra"), quiet);
  EXPECT_EQ(counts.imported, 5);
  EXPECT_EQ(counts.refused, 1);
  const QByteArray after = folder.read("A.gra");
  // One stored record plus five imported ones; the 100 trailing bytes are gone.
  ASSERT_EQ(after.size(), 6 * kRecordSize);
  EXPECT_EQ(after.left(kRecordSize), QByteArray(stored.data(), kRecordSize));
  EXPECT_EQ(RecordView(after.constData() + kRecordSize).field(Candidato), "Rossi Mario");
  // Only A.gra remains, so nothing written on the way is left behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"A.gra"});
}

TEST(Import, ACancelledImportOrACheckWritesNothing) {
  TempFolder folder;
  CandidateRecord stored;
  stored.setField(Candidato, "GIÀ PRESENTE");
  const QByteArray before(stored.data(), kRecordSize);
  folder.write("A.gra", before);
  struct Cancel : import::ImportListener {
    // cancelled() answers true from the start, so the import stops without throwing and reports
    // the stop in its counts.
    bool cancelled() override { return true; }
  } cancel;
  const import::ImportCounts cancelled = import::runImport(
      samplesSettings(sampleFile("candidati.xlsx")), folder.file("A.gra"), cancel);
  EXPECT_TRUE(cancelled.cancelled);
  import::ImportListener quiet;
  // checkImport counts what an import would do, six cards since the stored one has no codice
  // fiscale to clash with, and leaves the archive untouched.
  const import::ImportCounts checked = import::checkImport(
      samplesSettings(sampleFile("candidati.xlsx")), folder.file("A.gra"), quiet);
  EXPECT_EQ(checked.imported, 6);
  EXPECT_EQ(folder.read("A.gra"), before);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"A.gra"});
}

// Each heading with the target it maps to; kNoTarget where the heading names no field as written,
// such as Nome e cognome with its parts in the other order. NOME and codice_fiscale show that case
// and an underscore are tolerated in these forms.
TEST(Mapping, HeadingsAsOfficesWriteThem) {
  const std::vector<std::pair<const char *, import::Target>> cases = {
      {"Cognome", import::kCognome},          {"NOME", import::kNome},
      {"Cognome e nome", Candidato},          {"Nominativo", Candidato},
      {"Codice Fiscale", CodFisc},            {"C.F.", CodFisc},
      {"CF", CodFisc},                        {"codice_fiscale", CodFisc},
      {"Data di nascita", DataNasc},          {"Luogo di nascita", LuogoNasc},
      {"Comune di nascita", LuogoNasc},       {"Sesso", Sesso},
      {"Indirizzo", Indirizzo},               {"Residenza", Indirizzo},
      {"C.A.P.", Cap},                        {"Comune", Citta},
      {"Città", Citta},                       {"Provincia", Prov},
      {"Prov.", Prov},                        {"Telefono", TelCasa},
      {"Tel. casa", TelCasa},                 {"Cellulare", Cellulare},
      {"E-mail", Email},                      {"Email", Email},
      {"PEC", Email},                         {"Cittadinanza", Cittadinanza},
      {"Titolo di studio", Studio},           {"Note", Annotazioni},
      {"Note per graduatoria", NoteGra},      {"Esito", Esito},
      {"Esito concorsuale", Esito},           {"Stato civile", Civile},
      {"Numero documento", NumDoc},           {"Titoli preferenziali", Preferenze},
      {"Punteggio totale", import::kNoTarget}, {"Punti", import::kNoTarget},
      {"Nome e cognome", import::kNoTarget},  {"Punti01", import::kNoTarget},
  };
  for (const auto &[heading, target] : cases)
    EXPECT_EQ(import::targetOfHeading(QString::fromUtf8(heading)), target) << heading;
}

TEST(Mapping, OneColumnPerFieldAndOneWayToTheName) {
  import::Mapping m = import::automaticMapping({"Email", "PEC", "Cognome", "Nome", "Cognome e nome"});
  EXPECT_EQ(m, (import::Mapping{Email, import::kNoTarget, import::kCognome, import::kNome,
                                import::kNoTarget}));
  import::assignTarget(m, 4, Candidato); // the whole name replaces its parts
  EXPECT_EQ(m, (import::Mapping{Email, import::kNoTarget, import::kNoTarget, import::kNoTarget,
                                Candidato}));
  import::assignTarget(m, 1, Email); // a field moves from one column to another
  import::assignTarget(m, 2, import::kNome);
  EXPECT_EQ(m, (import::Mapping{import::kNoTarget, Email, import::kNome, import::kNoTarget,
                                import::kNoTarget}));
  // One part of the name is enough for mapsName.
  EXPECT_TRUE(import::mapsName(m));
  import::assignTarget(m, 2, import::kNoTarget);
  EXPECT_FALSE(import::mapsName(m));

  const QStringList headings = {"Cognome", "Nome", "Punti"};
  // The heading matches without regard to case: punti finds column 2.
  EXPECT_EQ(import::columnByName("punti", headings, 30, false), 2);
  // A number counts from 1: 2 is index 1, and 4 is past three columns.
  EXPECT_EQ(import::columnByName("2", headings, 3, false), 1);
  EXPECT_EQ(import::columnByName("4", headings, 3, false), std::nullopt);
  // Letters are read only when the last argument is true: AB is 1 × 26 + 2 = 28, index 27; AE is
  // 31, index 30, which is not below the 30 columns.
  EXPECT_EQ(import::columnByName("AB", headings, 30, true), 27);
  EXPECT_EQ(import::columnByName("AB", headings, 30, false), std::nullopt);
  EXPECT_EQ(import::columnByName("AE", headings, 30, true), std::nullopt);
  EXPECT_EQ(import::columnLetters(0), "A");
  EXPECT_EQ(import::columnLetters(27), "AB");
  // XFD, index 16383, is the last of 16384 columns, the limit the hostile files test.
  EXPECT_EQ(import::columnLetters(16383), "XFD");
}

} // namespace
