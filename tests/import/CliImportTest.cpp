// selvano-cli import: its messages, its exit statuses and what it writes.
#include "CliRun.h"
#include "ImportTestData.h"

#include "storage/ArchiveFile.h"
#include "storage/Catalogue.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Opens <competition>.gra read-only and returns each record's Candidato field in the order readAll
// gives them.
QStringList names(const TempFolder &folder, const QString &competition = "A") {
  QStringList list;
  const ArchiveFile a =
      ArchiveFile::openForUse(folder.file(competition + ".gra"), ArchiveFile::Access::Read);
  a.readAll([&](int, RecordView r) { list << r.field(Candidato); });
  return list;
}

// Row numbers in messages count the heading as row 1, so Rossi is row 2. Row 3 is imported with a
// warning, the empty row 4 is skipped without a report, row 5 repeats row 2's code and row 6 has
// points that are not a number.
const QByteArray kList = "Cognome;Nome;CF;Punti titoli\n"
                         "Rossi;Mario;RSSMRA80A01H501U;12,5\n"
                         "Bianchi;Laura;BNCLRA85M41F205X;7\n"
                         ";;;\n"
                         "Verdi;Giuseppe;RSSMRA80A01H501U;3\n"
                         ";Anna;;dieci\n";

TEST(CliImport, ReportsEachRowAndImportsTheAcceptedOnes) {
  TempFolder folder;
  catalogue::createArchive(folder.path(), "A");
  folder.write("lista.csv", kList);
  const CliRun r = cli(folder, {"import", "A", folder.file("lista.csv"), "--map",
                                "Punti01=Punti titoli"});
  // Status 1 means some row was discarded. The other tests show 0 when none is, 2 for wrong usage
  // and 3 when the archive or file cannot be read.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "riga 3: avviso: codice fiscale BNCLRA85M41F205X errato: il carattere di "
                   "controllo non corrisponde\n"
                   "riga 5: scartata: codice fiscale RSSMRA80A01H501U già presente alla riga 2 "
                   "del file\n"
                   "riga 6: scartata: Punti, riga 1: \"dieci\" non è un numero\n");
  EXPECT_EQ(r.out, "2 schede importate, 2 righe scartate, 1 avvisi\n");
  // Candidato is made from Cognome and Nome joined by a space; rows that were discarded leave no
  // record.
  EXPECT_EQ(names(folder), (QStringList{"Rossi Mario", "Bianchi Laura"}));
  const ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Read);
  EXPECT_EQ(a.readAt(0).field(Totale), "12,5");
  // Totale keeps the points as written, while Punteggio pads them to six integer digits and three
  // decimals.
  EXPECT_EQ(a.readAt(0).field(Punteggio), "000012,500");
}

TEST(CliImport, NoRowRefusedIsStatusZeroAndADryRunWritesNothing) {
  TempFolder folder;
  catalogue::createArchive(folder.path(), "A");
  // The single heading is taken as the candidate's name with no --map.
  folder.write("lista.csv", "Cognome e nome\nROSSI MARIO\nBIANCHI LAURA\n");
  const CliRun dry = cli(folder, {"import", "A", folder.file("lista.csv"), "--dry-run"});
  EXPECT_EQ(dry.status, 0);
  EXPECT_EQ(dry.out, "2 schede importate, 0 righe scartate, 0 avvisi\n");
  // The dry run still reports its counts, but the archive keeps the size zero it had when created.
  EXPECT_EQ(QFile(folder.file("A.gra")).size(), 0);
  const CliRun real = cli(folder, {"import", "A", folder.file("lista.csv")});
  EXPECT_EQ(real.status, 0);
  EXPECT_EQ(names(folder), (QStringList{"ROSSI MARIO", "BIANCHI LAURA"}));
  // The same again: every code is empty, so nothing is a duplicate.
  EXPECT_EQ(cli(folder, {"import", "A", folder.file("lista.csv")}).status, 0);
  // Two imports of two rows each give four records.
  EXPECT_EQ(names(folder).size(), 4);
}

TEST(CliImport, ColumnsByHeadingNumberOrLetterAndFilesWithoutHeadings) {
  TempFolder folder;
  catalogue::createArchive(folder.path(), "A");
  folder.write("senza.csv", "ROSSI MARIO;12\nBIANCHI LAURA;7\n");
  // With --no-header, columns are named by number, counted from 1.
  CliRun r = cli(folder, {"import", "A", folder.file("senza.csv"), "--no-header", "--map",
                          "candidato=1", "--map", "Punti02=2"});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(names(folder), (QStringList{"ROSSI MARIO", "BIANCHI LAURA"}));

  catalogue::createArchive(folder.path(), "B");
  r = cli(folder, {"import", "B", sampleFile("candidati.xlsx"), "--sheet", "candidati",
                   "--map", "Punti01=P", "--map", "Nome=b", "--map", "Cellulare=telefono"});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "6 schede importate, 0 righe scartate, 0 avvisi\n");
  const ArchiveFile b = ArchiveFile::openForUse(folder.file("B.gra"), ArchiveFile::Access::Read);
  const CandidateRecord first = b.readAt(0);
  EXPECT_EQ(first.field(Candidato), "Rossi Mario");
  EXPECT_EQ(first.field(Cellulare), "06 1234567"); // --map replaced the automatic choice
  EXPECT_EQ(first.field(TelCasa), "");
  EXPECT_EQ(first.field(Totale), "12,5");
}

TEST(CliImport, WrongUsageIsStatusTwoAndNothingIsWritten) {
  TempFolder folder;
  catalogue::createArchive(folder.path(), "A");
  folder.write("lista.csv", kList);
  folder.write("nomi.csv", "Residenza;Punti\nRoma;3\n");
  const QString list = folder.file("lista.csv");
  // Every case below is wrong usage. Each message is matched by containment, so any further text
  // around it is allowed.
  const std::vector<std::pair<QStringList, QString>> cases = {
      {{"import", "A", list, "--map", "Altezza=1"}, "Campo sconosciuto: \"Altezza\"."},
      {{"import", "A", list, "--map", "Punti01=Voto"}, "Il file non ha la colonna \"Voto\"."},
      {{"import", "A", list, "--map", "Punti01=9"}, "Il file non ha la colonna \"9\"."},
      {{"import", "A", list, "--map", "Punti01=D"}, "Il file non ha la colonna \"D\"."},
      {{"import", "A", list, "--sheet", "Foglio1"}, "--sheet vale solo per i fogli di calcolo"},
      {{"import", "A", folder.file("nomi.csv")}, "Nessuna colonna dà il cognome e nome"},
      {{"import", "A", sampleFile("candidati.ods"), "--sheet", "Elenco"},
       "Il file non ha un foglio \"Elenco\"; i suoi fogli sono: candidati."},
      {{"import", "A"}, "Servono il nome del concorso e il file da importare."},
      {{"import", "A", list, "--rifiuti", "x"}, "Opzione sconosciuta: --rifiuti."},
  };
  for (const auto &[args, message] : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const CliRun r = cli(folder, args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(message)) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
  // No case wrote anything to the archive.
  EXPECT_EQ(QFile(folder.file("A.gra")).size(), 0);
}

TEST(CliImport, AnArchiveOrFileThatCannotBeReadIsStatusThree) {
  TempFolder folder;
  catalogue::createArchive(folder.path(), "A");
  folder.write("lista.csv", kList);
  folder.write("vuoto.csv", "");
  // The bytes start like a zip file but go on with text, so reading the spreadsheet fails.
  folder.write("rotto.xlsx", "PK\x03\x04 non proprio");
  const std::vector<std::pair<QStringList, QString>> cases = {
      {{"import", "Nessuno", folder.file("lista.csv")}, "Il concorso \"Nessuno\" non esiste."},
      {{"import", "A", folder.file("manca.csv")}, "Il file \"manca.csv\" non si può leggere"},
      {{"import", "A", folder.file("vuoto.csv")}, "non contiene dati"},
      {{"import", "A", folder.file("rotto.xlsx")}, "Il file è danneggiato"},
  };
  for (const auto &[args, message] : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const CliRun r = cli(folder, args);
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains(message)) << r.err.toStdString();
  }
  // A competition that does not exist gets no archive file created for it.
  EXPECT_FALSE(QFile::exists(folder.file("Nessuno.gra")));
}

TEST(CliImport, RejectsGoToACsvFileThatImportsAgainOnceCorrected) {
  TempFolder folder;
  catalogue::createArchive(folder.path(), "A");
  folder.write("lista.csv", kList);
  const CliRun r = cli(folder, {"import", "A", folder.file("lista.csv"), "--map",
                                "Punti01=Punti titoli", "--rejects", folder.file("scarti.csv")});
  EXPECT_EQ(r.status, 1);
  const QByteArray rejects = folder.read("scarti.csv");
  // The rejects file starts with a UTF-8 byte order mark and uses CRLF line ends. It holds only
  // the discarded rows, not the warned one, and adds a reason column; a field that holds quotes is
  // quoted, with its inner quotes doubled.
  EXPECT_EQ(rejects, "\xEF\xBB\xBF"
                     "Cognome;Nome;CF;Punti titoli;Motivo dello scarto\r\n"
                     "Verdi;Giuseppe;RSSMRA80A01H501U;3;codice fiscale RSSMRA80A01H501U già "
                     "presente alla riga 2 del file\r\n"
                     ";Anna;;dieci;\"Punti, riga 1: \"\"dieci\"\" non è un numero\"\r\n");
  // Corrected by the office and read again: the reason column is left out.
  QByteArray fixed = rejects;
  // Gives Verdi a code of his own, and gives Anna a surname and points that are a number.
  fixed.replace("RSSMRA80A01H501U;3", "VRDGPP75C15A944D;3").replace(";Anna;;dieci", "Neri;Anna;;10");
  folder.write("corretti.csv", fixed);
  const CliRun again = cli(folder, {"import", "A", folder.file("corretti.csv"), "--map",
                                    "Punti01=Punti titoli"});
  EXPECT_EQ(again.status, 0) << again.err.toStdString();
  // The corrected rows are added after the two records already there.
  EXPECT_EQ(names(folder), (QStringList{"Rossi Mario", "Bianchi Laura", "Verdi Giuseppe", "Neri Anna"}));
}

} // namespace
