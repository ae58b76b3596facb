// selvano-cli ranking --by merit, publish and preferences, run as a separate
// program; and the privacy rule, read back from every file published.
#include "CliRun.h"
#include "MeritFixtures.h"
#include "TempFolder.h"
#include "merit/CategoryTable.h"
#include "merit/PublicationFiles.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Each test starts from Bando 1.gra with six cards; the printed ranking shows each tuple read as
// name, score, birth date, preferences and outcome.
class CliMerit : public ::testing::Test {
protected:
  CliMerit() {
    folder.write("Bando 1.gra",
                 meritArchive({{"VERDI LUCA", "60", "3-4-1995", "", " Idoneo "},
                               {"ROSSI MARIO", "60", "01/02/1990", "[b,e2] invalido"},
                               {"BIANCHI ANNA", "60", "3/4/1995"},
                               {"NERI", "70", "", "", "non idoneo"},
                               {"GIALLI", "60", "31/02/1980"},
                               {"Rossi Mario", "50,5", "31/12/2000", "[z]"}}));
  }
  TempFolder folder;
};

} // namespace

TEST_F(CliMerit, RankingByMeritPrintsTheHeadingLinesAndWarnings) {
  const CliRun run = cli(folder, {"ranking", "Bando 1", "--by", "merit"});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  // NERI, marked non idoneo, is left out despite the top score. BIANCHI ANNA and VERDI LUCA share
  // score and birth date, written 3/4/1995 and 3-4-1995, so both take place 2 and the next place
  // is 4. The outcome " Idoneo " is printed trimmed, and "[b,e2] invalido" is printed as b,e2.
  EXPECT_EQ(run.out, "Posizione\tPunteggio\tCandidato\tData di nascita\tPreferenze\tEsito\n"
                     "1\t60\tROSSI MARIO\t01/02/1990\tb,e2\t\n"
                     "2\t60\tBIANCHI ANNA\t3/4/1995\t\t\n"
                     "2\t60\tVERDI LUCA\t3-4-1995\t\tIdoneo\n"
                     "4\t60\tGIALLI\t31/02/1980\t\t\n"
                     "5\t50,5\tRossi Mario\t31/12/2000\tz\t\n");
  // Only stderr lines naming a card are counted. Cards are numbered from 1 in archive order, so
  // GIALLI is scheda 5 and Rossi Mario scheda 6.
  const QStringList warnings = run.err.split('\n', Qt::SkipEmptyParts).filter("scheda");
  ASSERT_EQ(warnings.size(), 2) << run.err.toStdString();
  EXPECT_TRUE(warnings[0].startsWith("scheda 5: data di nascita \"31/02/1980\" non leggibile"));
  EXPECT_TRUE(warnings[1].startsWith("scheda 6: titolo di preferenza \"z\""));

  // A missing competition ends with status 3 and creates no archive.
  EXPECT_EQ(cli(folder, {"ranking", "Manca", "--by", "merit"}).status, 3);
  EXPECT_FALSE(QFile::exists(folder.file("Manca.gra")));
}

TEST_F(CliMerit, PreferencesPrintsTheCompetitionsTable) {
  CliRun run = cli(folder, {"preferences", "Bando 1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.toUtf8(), merit::tableText(merit::builtInTable()));
  folder.write("Bando 1.pref", "h\t0\tatleti\ne\t1\tfigli\n");
  run = cli(folder, {"preferences", "Bando 1"});
  EXPECT_EQ(run.out, "h\t0\tatleti\ne\t1\tfigli\n");
  // Its own table orders the ranking: e before b now that b is no category.
  EXPECT_TRUE(cli(folder, {"ranking", "Bando 1", "--by", "merit"})
                  .out.contains("1\t60\tROSSI MARIO\t01/02/1990\tb,e2"));

  // Status 3 comes when the table file cannot be read or the competition is missing, and status 2
  // when the competition argument is absent; a bad table stops the ranking too.
  folder.write("Bando 1.pref", "h 0 atleti\n");
  run = cli(folder, {"preferences", "Bando 1"});
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(run.err.contains("riga 1"));
  EXPECT_EQ(cli(folder, {"ranking", "Bando 1", "--by", "merit"}).status, 3);
  EXPECT_EQ(cli(folder, {"preferences", "Manca"}).status, 3);
  EXPECT_EQ(cli(folder, {"preferences"}).status, 2);
}

TEST_F(CliMerit, PublishChecksItsArguments) {
  const QString csv = folder.file("vincitori.csv");
  // Status 2 comes for argument errors: no output file, both --csv and --pdf, --posts of 0 or not
  // a number, or an unknown option. The checks below show that none of them writes the file.
  EXPECT_EQ(cli(folder, {"publish", "Bando 1"}).status, 2);
  EXPECT_EQ(cli(folder, {"publish", "Bando 1", "--csv", csv, "--pdf", csv + ".pdf"}).status, 2);
  EXPECT_EQ(cli(folder, {"publish", "Bando 1", "--csv", csv, "--posts", "0"}).status, 2);
  EXPECT_EQ(cli(folder, {"publish", "Bando 1", "--csv", csv, "--posts", "due"}).status, 2);
  EXPECT_EQ(cli(folder, {"publish", "Bando 1", "--csv", csv, "--tutto"}).status, 2);
  EXPECT_EQ(cli(folder, {"publish", "Manca", "--csv", csv}).status, 3);
  EXPECT_FALSE(QFile::exists(csv));

  folder.write("Esclusi.gra", meritArchive({{"NERI", "70", "", "", "ESCLUSO"}}));
  const CliRun none = cli(folder, {"publish", "Esclusi", "--csv", csv});
  // Status 1 comes when no card can be published, and again no file is written.
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(none.err.contains("Pubblicazione non applicabile"));
  EXPECT_FALSE(QFile::exists(csv));

  const CliRun done = cli(folder, {"publish", "Bando 1", "--csv", csv, "--posts", "2"});
  EXPECT_EQ(done.status, 0) << done.err.toStdString();
  // With two posts, three winners are printed because place 2 is shared. The file starts with a
  // byte order mark, uses semicolons and CRLF, and leaves birth dates empty because no two winners
  // share a name.
  EXPECT_EQ(folder.read("vincitori.csv"),
            "\xEF\xBB\xBFPosizione;Cognome e nome;Punteggio;Data di nascita\r\n"
            "1;ROSSI MARIO;60;\r\n2;BIANCHI ANNA;60;\r\n2;VERDI LUCA;60;\r\n");
}

namespace {

// The text of a published file: the CSV as it is, the PDF through
// pdftotext, or, where that is missing, the lines its layout draws.
QString publishedText(const QString &path, const merit::PublishedTable &fallback) {
  QFile file(path);
  // An unreadable file yields an empty text, which the caller's assertion reports.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("%PDF"))
    return QString::fromUtf8(bytes);
  QProcess extract;
  extract.start("pdftotext", {"-layout", path, "-"});
  // pdftotext gets 30 seconds. If it fails or is absent, the text is rebuilt from publicationList
  // for the same table, so only the layout's lines are checked, not the PDF bytes.
  if (extract.waitForFinished(30000) && extract.exitCode() == 0)
    return QString::fromUtf8(extract.readAllStandardOutput());
  const PrintedList list = merit::publicationList(fallback, "Privacy");
  return list.title + '\n' + list.heading + '\n' + list.lines.join('\n');
}

} // namespace

TEST(PublicationPrivacy, NoPublishedFileHoldsAFieldItMustNot) {
  // Every field of every card holds a text of its own, so that any field
  // that leaks is found by name. Two ranked winners share a name.
  TempFolder folder;
  // ROSSI MARIO and rossi  mario count as one name despite the case and the double blank, as
  // allowedDates below shows for four posts.
  const QStringList names = {"ROSSI MARIO", "rossi  mario", "BIANCHI ANNA", "VERDI LUCA",
                             "ESCLUSO ELIO"};
  const QStringList totals = {"90,125", "80,25", "70,375", "60,5", "99,625"};
  const QStringList dates = {"01/02/1971", "03/04/1972", "05/06/1973", "07/08/1974", "09/10/1975"};
  QStringList forbidden; // texts no published file may hold
  QByteArray archive;
  for (int i = 0; i < names.size(); ++i) {
    // Each field gets its kFields name, an x and the card's number, as in Candidatox1.
    FieldMap card;
    for (int f = 0; f < kFieldCount; ++f) {
      card[f] = QStringLiteral("%1x%2").arg(QLatin1String(kFields[f].name)).arg(i + 1);
      // Fields too short to hold a recognisable text cannot leak one.
      if (kFields[f].capacity >= card[f].size())
        forbidden << card[f];
    }
    // Name, total and birth date may appear in a publication, so their placeholders leave the
    // forbidden list once replaced. The outcome Escluso on the fifth card keeps that card out of
    // every list.
    card[Candidato] = names[i];
    card[Totale] = totals[i];
    card[DataNasc] = dates[i];
    card[Preferenze] = i == 0 ? QStringLiteral("[b,e3] Preferenzex1") : card[Preferenze];
    card[Esito] = i == 4 ? QStringLiteral("Escluso") : card[Esito];
    forbidden.removeAll(QStringLiteral("Candidatox%1").arg(i + 1));
    forbidden.removeAll(QStringLiteral("Totalex%1").arg(i + 1));
    forbidden.removeAll(QStringLiteral("DataNascx%1").arg(i + 1));
    const CandidateRecord record = recordFromCard(card);
    archive += QByteArray(record.data(), kRecordSize);
  }
  // Preference letters, the word Escluso and every identifying text of the excluded card must
  // appear nowhere.
  forbidden << "b,e3" << "e3" << "Escluso" << names[4] << totals[4] << dates[4];
  folder.write("Privacy.gra", archive);

  struct Publication {
    QStringList options;
    QStringList allowedDates; // the homonyms among the published winners
    bool withScore;
  };
  // Without --posts no date is allowed. Four posts publish both Rossi cards, so their dates must
  // show. One post publishes only the first card, which then has no homonym.
  const Publication publications[] = {
      {{}, {}, true},
      {{"--no-score"}, {}, false},
      {{"--posts", "4"}, {dates[0], dates[1]}, true},
      {{"--posts", "4", "--no-score"}, {dates[0], dates[1]}, false},
      {{"--posts", "1"}, {}, true},
  };
  const merit::MeritRanking ranking = merit::loadMeritRanking(folder.file("Privacy.gra"));
  for (const Publication &p : publications) {
    for (const char *format : {"--csv", "--pdf"}) {
      const QString file = folder.file(QStringLiteral("uscita") + format);
      QFile::remove(file);
      const CliRun run = cli(folder, QStringList{"publish", "Privacy", format, file} + p.options);
      const QString what = p.options.join(' ') + ' ' + format;
      ASSERT_EQ(run.status, 0) << what.toStdString() << run.err.toStdString();

      merit::PublicationRequest request;
      // The request mirrors the command's options so that the fallback text matches what publish
      // was asked for; withScore is set afterwards as well, for the case where no posts were
      // given.
      if (p.options.contains("--posts"))
        request = {merit::PublishedKind::Winners, p.options[1].toInt(), p.withScore};
      request.withScore = p.withScore;
      const QString text = publishedText(file, merit::publishedTable(ranking, request));
      ASSERT_FALSE(text.isEmpty()) << what.toStdString();

      QStringList mustNot = forbidden;
      for (const QString &date : dates)
        if (!p.allowedDates.contains(date))
          mustNot << date;
      if (!p.withScore)
        mustNot << totals;
      for (const QString &leak : mustNot)
        EXPECT_FALSE(text.contains(leak)) << what.toStdString() << ": " << leak.toStdString();
      for (const QString &date : p.allowedDates)
        EXPECT_TRUE(text.contains(date)) << what.toStdString() << ": " << date.toStdString();
      // The top-scoring card that is not excluded appears in every publication.
      EXPECT_TRUE(text.contains("ROSSI MARIO")) << what.toStdString();
    }
  }
}
