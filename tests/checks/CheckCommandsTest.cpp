/*
 * Runs the command-line tool as a separate process and checks its exit status and output. It
 * covers the codice fiscale and partita IVA commands, decoding a code, and check-cards over
 * archives written in a temporary folder. Status 0 means valid or nothing to report, 1 an invalid
 * value or cards that disagree, 2 a missing or wrong-length argument, and 3 an archive that does
 * not exist.
 */
#include "CliRun.h"
#include "TempFolder.h"
#include "checks/CheckMessages.h"
#include "checks/CodiceFiscale.h"
#include "storage/ArchiveFile.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
  int status;
  QString out;
  QString err;
};

// Waits up to 30 seconds for the tool, then decodes standard output and error as UTF-8.
ToolRun run(const QStringList &args) {
  QProcess p;
  p.start(SELVANO_CLI, args);
  p.waitForFinished(30000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(CheckCommands, CodiceFiscale) {
  EXPECT_EQ(run({"check-cf", "rssmra85t10a562s"}).out, "VALIDO\n");
  EXPECT_EQ(run({"check-cf", "RSSMRA85T10A562S"}).status, 0);
  const ToolRun wrong = run({"check-cf", "RSSMRA85T10A562T"});
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.out, "ERRATO\n");
  const ToolRun shortCode = run({"check-cf", "RSSMRA85T10A562"});
  EXPECT_EQ(shortCode.status, 2);
  // A length error goes to standard error as the shared message text plus a newline.
  EXPECT_EQ(shortCode.err, kCodFiscLength + "\n");
  EXPECT_EQ(run({"check-cf"}).status, 2);
}

TEST(CheckCommands, PartitaIva) {
  const ToolRun valid = run({"check-piva", "12345671205"});
  EXPECT_EQ(valid.status, 0);
  // A valid number is followed by a tab and the office its digits name. An office code with no
  // entry still counts as valid.
  EXPECT_EQ(valid.out, "VALIDO\tBologna 2\n");
  const ToolRun unknown = run({"check-piva", "00000000000"});
  EXPECT_EQ(unknown.status, 0);
  EXPECT_EQ(unknown.out, "VALIDO\tUfficio IVA con codice 000 sconosciuto\n");
  for (const char *bad : {"12345671206", "1234567120A"}) {
    const ToolRun wrong = run({"check-piva", bad});
    EXPECT_EQ(wrong.status, 1) << bad;
    EXPECT_EQ(wrong.out, "ERRATO\n") << bad;
  }
  // Twelve digits is a length error with status 2, not an invalid number.
  const ToolRun longNumber = run({"check-piva", "123456712055"});
  EXPECT_EQ(longNumber.status, 2);
  EXPECT_EQ(longNumber.err, kIvaLength + "\n");
}

namespace {

// A code for a man born in Rome on that day, with its check character.
QString romanCode(QDate born) {
  // Builds the first fifteen characters: fixed surname and name letters, a two-digit year, the
  // month letter chosen by month index, a two-digit day and a fixed place code.
  const QString first15 = QStringLiteral("RSSMRA%1%2%3H501")
                              .arg(born.year() % 100, 2, 10, QChar(u'0'))
                              .arg(QChar(u"ABCDEHLMPRST"[born.month() - 1]))
                              .arg(born.day(), 2, 10, QChar(u'0'));
  // The check character is not computed here: each letter from A to Z is tried until
  // isValidCodiceFiscale accepts one, and the result is empty if none does.
  for (char16_t check = u'A'; check <= u'Z'; ++check)
    if (checks::isValidCodiceFiscale(first15 + QChar(check)))
      return first15 + QChar(check);
  return {};
}

} // namespace

TEST(CheckCommands, DecodeCodiceFiscale) {
  // Decoded output is VALIDO, then tab-separated sex, date as dd/MM/yyyy, place name and its
  // province or country abbreviation. For a place code with no entry, the code itself stands as
  // the name and the abbreviation is empty.
  struct Case {
    QString code;
    int status;
    QString out;
  } const cases[] = {
      {"RSSMRA85T10A562S", 0, "VALIDO\tM\t10/12/1985\tSan Giuliano Terme\tPI\n"},
      {"rssmrаurtmlhrlmj", 1, "ERRATO\n"}, // a Cyrillic "а" among the letters
      {"rssmraurtmlhrlmj", 0, "VALIDO\tM\t10/12/1985\tRoma\tRM\n"},
      {"DLCMGR90C45F839C", 0, "VALIDO\tF\t05/03/1990\tNapoli\tNA\n"},
      {"DLLMRA70R50Z112A", 0, "VALIDO\tF\t10/10/1970\tGermania\tDE\n"},
      {"CRGLCU80A01D005G", 0, "VALIDO\tM\t01/01/1980\tCorigliano Calabro\tCS\n"},
      {"RSSMRA85T10X999Q", 0, "VALIDO\tM\t10/12/1985\tX999\t\n"},
      {"RSSMRA85T10A562T", 1, "ERRATO\n"},
      {"RSSMRA85F10H501N", 1, "ERRATO\n"}, // right check character, no month F
  };
  for (const Case &c : cases) {
    const ToolRun r = run({"decode-cf", c.code});
    EXPECT_EQ(r.status, c.status) << c.code.toStdString();
    EXPECT_EQ(r.out, c.out) << c.code.toStdString();
  }
  const ToolRun shortCode = run({"decode-cf", "RSSMRA85T10A562"});
  EXPECT_EQ(shortCode.status, 2);
  EXPECT_EQ(shortCode.err, kCodFiscLength + "\n");
}

// Uses today's date, so the tool's own clock decides the century. A birthday yesterday stays in
// this century, and tomorrow a hundred years ago is the oldest day still read as the past century.
TEST(CheckCommands, DecodeChoosesTheCenturyOfSomeoneAtMostAHundred) {
  const QDate today = QDate::currentDate();
  const QDate yesterday = today.addDays(-1);
  const QDate tomorrowAHundredYearsAgo = today.addDays(1).addYears(-100);
  EXPECT_EQ(run({"decode-cf", romanCode(yesterday)}).out,
            "VALIDO\tM\t" + yesterday.toString("dd/MM/yyyy") + "\tRoma\tRM\n");
  EXPECT_EQ(run({"decode-cf", romanCode(tomorrowAHundredYearsAgo)}).out,
            "VALIDO\tM\t" + tomorrowAHundredYearsAgo.toString("dd/MM/yyyy") + "\tRoma\tRM\n");
}

// Six cards are appended, and only those that disagree are listed: one-based card number, name and
// problem, tab-separated. Cards 3 and 6 are absent because a missing code and a valid numeric code
// are not checked.
TEST(CheckCommands, CheckCardsListsTheCardsThatDisagree) {
  TempFolder folder;
  const auto card = [](const char *candidato, const char *code, const char *place, const char *date,
                       const char *sex) {
    FieldMap f;
    f[Candidato] = QString::fromUtf8(candidato);
    f[CodFisc] = QString::fromLatin1(code);
    f[LuogoNasc] = QString::fromUtf8(place);
    f[DataNasc] = QString::fromLatin1(date);
    f[Sesso] = QString::fromLatin1(sex);
    return f;
  };
  {
    ArchiveFile archive =
        ArchiveFile::openForUse(folder.file("Bando 2024.gra"), ArchiveFile::Access::Write);
    for (const FieldMap &f : {
             card("ROSSI MARIO", "RSSMRA85T10A562S", "San Giuliano Terme", "10/12/1985", "M"),
             card("DE LUCA MARIA GRAZIA", "DLCMGR90C45F839C", "Napoli (NA)", "5/3/1990", "M"),
             card("VERDI LUCA", "", "Roma", "1/1/1970", "M"),
             card("D'AMICO ANNA", "DMCNNA00A41F205I", "Roma", "01/01/1900", "F"),
             card("BIANCHI LUIGI", "RSSMRA85T10A562T", "", "", ""),
             card("NERI ANNA", "12345671205", "Roma", "", "F"),
         })
      archive.append(recordFromCard(f));
  }
  const CliRun r = cli(folder, {"check-cards", "Bando 2024"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "2\tDE LUCA MARIA GRAZIA\tsesso\n"
                   "4\tD'AMICO ANNA\tluogo di nascita\n"
                   "5\tBIANCHI LUIGI\tcodice fiscale errato\n");

  {
    ArchiveFile archive =
        ArchiveFile::openForUse(folder.file("Buono.gra"), ArchiveFile::Access::Write);
    archive.append(recordFromCard(
        card("ROSSI MARIO", "RSSMRA85T10A562S", "San Giuliano Terme", "10/12/1985", "M")));
  }
  const CliRun clean = cli(folder, {"check-cards", "Buono"});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, "");

  const CliRun missing = cli(folder, {"check-cards", "Nessuno"});
  EXPECT_EQ(missing.status, 3);
  EXPECT_FALSE(QFile::exists(folder.file("Nessuno.gra"))); // looking never creates an archive
  EXPECT_EQ(cli(folder, {"check-cards"}).status, 2);
}

TEST(CheckCommands, CheckCardsOfALargeArchiveListsThemInCardOrder) {
  // Enough cards for the check to share them out between threads.
  TempFolder folder;
  FieldMap card;
  card[Candidato] = QStringLiteral("ROSSI MARIO");
  card[CodFisc] = QStringLiteral("RSSMRA85T10A562S");
  card[DataNasc] = QStringLiteral("10/12/1985");
  QByteArray bytes;
  QString expected;
  // Cards 1 and 6000 and every seventh card carry the wrong sex. The expected text is built in
  // card order, so output merged out of order fails.
  for (int number = 1; number <= 6000; ++number) {
    const bool wrong = number % 7 == 0 || number == 1 || number == 6000;
    card[Sesso] = wrong ? QStringLiteral("F") : QStringLiteral("M");
    const CandidateRecord record = recordFromCard(card);
    // Records are written as raw kRecordSize blocks one after another, without going through
    // ArchiveFile.
    bytes.append(record.data(), kRecordSize);
    if (wrong)
      expected += QStringLiteral("%1\tROSSI MARIO\tsesso\n").arg(number);
  }
  folder.write("Grande.gra", bytes);
  const CliRun r = cli(folder, {"check-cards", "Grande"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, expected);
}
