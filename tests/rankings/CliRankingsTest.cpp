// selvano-cli ranking / search / print, run as a separate program against a
// fresh folder: the output must be the lines the windows show.
#include "CliRun.h"
#include "RankingFixtures.h"
#include "TempFolder.h"
#include "rankings/CandidateSearch.h"
#include "rankings/RankingLines.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Every line of the program's output ends in a newline, so an empty list must compare equal to
// empty output.
QString joined(const QStringList &lines) { return lines.isEmpty() ? "" : lines.join('\n') + '\n'; }

class CliRankings : public ::testing::Test {
protected:
  // VERDI scores 10 in ROMA, Bianchi scores 12 with no city, and ROSSI has no score but is in Roma
  // with outcome Idoneo.
  CliRankings() {
    folder.write("Bando 1.gra",
                 recordBytes({{Candidato, "VERDI"}, {Citta, "ROMA"}, {Punteggio, "000010,000"}}) +
                     recordBytes({{Candidato, "Bianchi Niccolò"}, {Punteggio, "000012,000"}}) +
                     recordBytes({{Candidato, "ROSSI"}, {Citta, "Roma"}, {Esito, "Idoneo"}}));
  }
  TempFolder folder;
};

} // namespace

TEST_F(CliRankings, RankingAndSearchPrintTheWindowsLines) {
  const QString path = folder.file("Bando 1.gra");
  // For both orders, the program's output must equal the ranking lines loaded in-process, joined
  // one per line.
  for (auto [by, order] :
       {std::pair{"score", ranking::Order::ByScore}, std::pair{"name", ranking::Order::ByName}}) {
    const CliRun run = cli(folder, {"ranking", "Bando 1", "--by", by});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, joined(ranking::loadRanking(path, order).lines)) << by;
  }
  // Higher scores come first, so Bianchi's 000012,000 opens the list.
  EXPECT_TRUE(cli(folder, {"ranking", "Bando 1", "--by", "score"}).out.startsWith("000012,000"));

  search::Criteria criteria;
  // Index 1 is the city column, the same one that --citta fills on the command line.
  criteria[1] = "roma";
  const CliRun run = cli(folder, {"search", "Bando 1", "--citta", "roma"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, joined(search::searchArchive(path, criteria).lines));
  // City matching ignores case, so VERDI in ROMA and ROSSI in Roma give two lines; with no
  // criteria all three are listed.
  EXPECT_EQ(run.out.count('\n'), 2);
  EXPECT_EQ(cli(folder, {"search", "Bando 1"}).out.count('\n'), 3);

  // Status 2 means wrong usage: a missing --by, an unknown order, or an unknown search option.
  EXPECT_EQ(cli(folder, {"ranking", "Bando 1"}).status, 2);
  EXPECT_EQ(cli(folder, {"ranking", "Bando 1", "--by", "voto"}).status, 2);
  EXPECT_EQ(cli(folder, {"search", "Bando 1", "--nome", "x"}).status, 2);
}

TEST_F(CliRankings, PrintWritesThePdfOfTheList) {
  const QString pdf = folder.file("graduatoria.pdf");
  // The PDF is read back with pdftotext in layout mode. The checks are the title, Bianchi (score
  // 12) before VERDI (score 10), and the print stamp.
  CliRun run = cli(folder, {"print", "Bando 1", "--by", "score", "--pdf", pdf});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  QProcess extract;
  extract.start("pdftotext", {"-layout", pdf, "-"});
  extract.waitForFinished(30000);
  const QString text = QString::fromUtf8(extract.readAllStandardOutput());
  EXPECT_TRUE(text.contains("Graduatoria Bando 1"));
  EXPECT_LT(text.indexOf("Bianchi Niccolò"), text.indexOf("VERDI"));
  EXPECT_TRUE(text.contains("Stampa eseguita in data"));

  // With --search the title reads "Candidati". Only ROSSI has outcome Idoneo, and "idoneo" matches
  // regardless of case.
  run = cli(folder, {"print", "Bando 1", "--search", "--esito", "idoneo", "--pdf", pdf});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  extract.start("pdftotext", {"-layout", pdf, "-"});
  extract.waitForFinished(30000);
  const QString found = QString::fromUtf8(extract.readAllStandardOutput());
  EXPECT_TRUE(found.contains("Candidati Bando 1"));
  EXPECT_TRUE(found.contains("ROSSI"));
  EXPECT_FALSE(found.contains("VERDI"));

  // An empty list is not printed; a missing --pdf or order is wrong usage.
  QFile::remove(pdf);
  // The PDF is removed first, so the check below shows that an empty archive produces no file, not
  // a leftover from the earlier run.
  folder.write("Vuoto.gra", {});
  run = cli(folder, {"print", "Vuoto", "--by", "name", "--pdf", pdf});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains("Operazione di stampa non applicabile"));
  EXPECT_FALSE(QFile::exists(pdf));
  // A missing --pdf, a missing order, or --by given together with --search are all wrong usage.
  EXPECT_EQ(cli(folder, {"print", "Bando 1", "--by", "name"}).status, 2);
  EXPECT_EQ(cli(folder, {"print", "Bando 1", "--pdf", pdf}).status, 2);
  EXPECT_EQ(cli(folder, {"print", "Bando 1", "--by", "name", "--search", "--pdf", pdf}).status, 2);
}
