// selvano-cli add / update / remove / score, run as a separate program
// against a fresh folder, the archive then read back record by record.
#include "CliRun.h"
#include "ScoreGenerator.h"
#include "TempFolder.h"

#include "storage/ArchiveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Reads every record of the archive, in stored order, into a vector; the record index handed to
// the callback is ignored.
std::vector<CandidateRecord> records(const QString &path) {
  std::vector<CandidateRecord> all;
  const ArchiveFile archive = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
  archive.readAll([&](int, RecordView r) { all.emplace_back(r.data()); });
  return all;
}

// The program's error output must end with this text when the archive path cannot be opened as a
// file, as for a folder named like an archive in the test below.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.\n");

} // namespace

TEST(CliCandidates, AddUpdateAndRemoveCards) {
  TempFolder folder;
  folder.write(QStringLiteral("Prova.gra"), {});
  const QString archive = folder.file(QStringLiteral("Prova.gra"));

  // Totale and Punteggio given in the input are ignored and recomputed; the blank-named middle
  // card is refused, while the other two are still stored and numbered 1 and 2 in stored order.
  CliRun run = cli(folder, {"add", "Prova", "-"},
                   R"([{"Candidato": "ROSSI MARIO", "Titolo01": "Laurea", "Punti01": "12,50",
                     "Punti02": ",25", "Totale": "999", "Punteggio": "999999,999"},
                    {"Candidato": "   ", "Punti01": "3"},
                    {"Candidato": "BIANCHI ANNA"}])");
  EXPECT_EQ(run.status, 2); // one card was refused
  EXPECT_EQ(run.out, "1\n2\n");
  EXPECT_TRUE(run.err.contains(
      "Per salvare la scheda è necessario indicare cognome e nome del candidato."));
  std::vector<CandidateRecord> all = records(archive);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].field(Candidato), "ROSSI MARIO");
  EXPECT_EQ(all[0].field(Titolo01), "Laurea");
  // Points are normalised: "12,50" loses its trailing zero, ",25" gains a leading zero, and a
  // missing Punti03 becomes "0".
  EXPECT_EQ(all[0].field(Punti01), "12,5");
  EXPECT_EQ(all[0].field(Punti02), "0,25");
  EXPECT_EQ(all[0].field(Punti03), "0");
  // 12,5 + 0,25 = 12,75; Punteggio pads the same total to six integer and three decimal digits,
  // giving "000012,750".
  EXPECT_EQ(all[0].field(Totale), "12,75");
  EXPECT_EQ(all[0].field(Punteggio), "000012,750");
  EXPECT_EQ(all[1].field(Totale), "0");
  EXPECT_EQ(all[1].field(Punteggio), "000000,000");

  QFile input(folder.file("card.json"));
  ASSERT_TRUE(input.open(QIODevice::WriteOnly));
  input.write(R"({"Candidato": "VERDI LUCA", "Punti03": "5001", "Punti04": "1,2345"})");
  input.close();
  // Card 2 is replaced from the file: Punti04 "1,2345" is kept as 1,234, and 5001 + 1,234 gives
  // Totale 5002,234.
  run = cli(folder, {"update", "Prova", "2", folder.file("card.json")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "2\n");
  all = records(archive);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].field(Candidato), "ROSSI MARIO");
  EXPECT_EQ(all[1].field(Candidato), "VERDI LUCA");
  EXPECT_EQ(all[1].field(Punti04), "1,234");
  EXPECT_EQ(all[1].field(Totale), "5002,234");
  EXPECT_EQ(all[1].field(Punteggio), "005002,234");

  // Removing card 1 moves VERDI LUCA to the first place, and no Concorso.tmp working file may
  // remain beside the archive.
  run = cli(folder, {"remove", "Prova", "1"});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  all = records(archive);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].field(Candidato), "VERDI LUCA");
  EXPECT_FALSE(QFile::exists(folder.file("Concorso.tmp")));
}

TEST(CliCandidates, RefusesWrongInputWithoutWriting) {
  TempFolder folder;
  folder.write(QStringLiteral("Prova.gra"), {});
  const QString archive = folder.file(QStringLiteral("Prova.gra"));
  // Each case must exit with status 2, print nothing and leave the empty archive untouched. Unlike
  // the blank name above, an unknown key ("Nome") refuses the whole batch; so do an eleven-digit
  // points value, an object where a list is due, broken JSON, a card number past the end and
  // twenty score values.
  const struct {
    QStringList args;
    QByteArray input;
  } cases[] = {
      {{"add", "Prova"}, R"([{"Candidato": "A"}, {"Nome": "B"}])"},
      {{"add", "Prova"}, R"([{"Candidato": "A", "Punti01": "12345678901"}])"},
      {{"add", "Prova"}, R"({"Candidato": "A"})"},
      {{"add", "Prova"}, "[{"},
      {{"update", "Prova", "1"}, R"({"Candidato": "A"})"}, // no card 1 yet
      {{"update", "Prova", "1"}, R"({"Candidato": ""})"},
      {{"remove", "Prova", "1"}, {}},
      {{"score", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
        "11",    "12", "13", "14", "15", "16", "17", "18", "19", "20"},
       {}},
  };
  for (const auto &c : cases) {
    const CliRun run = cli(folder, c.args, c.input);
    EXPECT_EQ(run.status, 2) << c.args.join(' ').toStdString() << run.err.toStdString();
    EXPECT_EQ(run.out, "") << c.args.join(' ').toStdString();
    EXPECT_EQ(QFileInfo(archive).size(), 0) << c.args.join(' ').toStdString();
  }
}

// Status 3 carries its own message: a missing archive name gets the "non esiste" text, a folder
// named Cartella.gra gets the access text, and trying must not create the missing archive.
TEST(CliCandidates, AnArchiveThatCannotBeReachedGivesTheAccessMessage) {
  TempFolder folder;
  QDir(folder.path()).mkdir(QStringLiteral("Cartella.gra")); // not a file
  const QByteArray cards = R"([{"Candidato": "A"}])";
  const QByteArray card = R"({"Candidato": "A"})";
  const QString missing = QStringLiteral("Il concorso \"Assente\" non esiste.\n");
  const struct {
    QStringList args;
    QByteArray input;
    QString message;
  } cases[] = {
      {{"add", "Assente"}, cards, missing},        {{"add", "Cartella"}, cards, kAccess},
      {{"update", "Assente", "1"}, card, missing}, {{"update", "Cartella", "1"}, card, kAccess},
      {{"remove", "Assente", "1"}, {}, missing},   {{"remove", "Cartella", "1"}, {}, kAccess},
  };
  for (const auto &[args, input, message] : cases) {
    const CliRun run = cli(folder, args, input);
    EXPECT_EQ(run.status, 3) << args.join(' ').toStdString();
    EXPECT_TRUE(run.err.endsWith(message)) << run.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(folder.file("Assente.gra")));
}

TEST(CliCandidates, ScoreAgreesWithIntegerArithmetic) {
  TempFolder folder;
  // Score prints the total and the padded score, tab separated; no values give zero, and values
  // such as "abc" and "1E400" count as nothing, so only 5 remains.
  EXPECT_EQ(cli(folder, {"score", "12,5", "0,25"}).out, "12,75\t000012,750\n");
  EXPECT_EQ(cli(folder, {"score"}).out, "0\t000000,000\n");
  EXPECT_EQ(cli(folder, {"score", "1E400", "abc", "5"}).out, "5\t000005,000\n");

  // A fixed seed gives the same 25 sheets of 19 values on every run; the expected output sums
  // whole thousandths in a long long, so the program's sum must match integer arithmetic exactly.
  PointsGenerator generator(17);
  for (int sheet = 0; sheet < 25; ++sheet) {
    QStringList args{QStringLiteral("score")};
    long long total = 0;
    for (int row = 0; row < 19; ++row) {
      const GeneratedPoints p = generator.next();
      args << p.text;
      total += p.thousandths;
    }
    const CliRun run = cli(folder, args);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, thousandthsText(total) + u'\t' + thousandthsScore(total) + u'\n')
        << args.join(' ').toStdString();
  }
}
