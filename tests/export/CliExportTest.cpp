// selvano-cli export / card-docx, run as a separate program.
#include "CliRun.h"
#include "ExportTestData.h"
#include "TempFolder.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the tool three times on a three-candidate archive. The xlsx export prints its output path
// on stdout. Its sheet spans A1:Z4, which is 26 columns by a caption row plus three records. The
// docx table has the same four rows. The card of record 3 is checked by its table row count and by
// the candidate's name.
TEST(CliExport, WritesTheThreeDocuments) {
  TempFolder folder;
  folder.write("Prova.gra", threeCandidates());
  const QString sheet = folder.file("out.xlsx");
  const CliRun xlsx = cli(folder, {"export", "Prova", "--xlsx", sheet});
  EXPECT_EQ(xlsx.status, 0) << xlsx.err.toStdString();
  EXPECT_EQ(xlsx.out.trimmed(), sheet);
  const QByteArray cells = zipEntry(sheet, "xl/worksheets/sheet1.xml");
  EXPECT_TRUE(cells.contains("<dimension ref=\"A1:Z4\"/>"));
  EXPECT_TRUE(cells.contains("00100"));
  EXPECT_TRUE(zipEntry(sheet, "xl/workbook.xml").contains("name=\"Archivio candidati\""));

  const CliRun docx = cli(folder, {"export", "Prova", "--docx", folder.file("out.docx")});
  EXPECT_EQ(docx.status, 0) << docx.err.toStdString();
  // One <w:tr> per grid row: the caption row plus the three records.
  EXPECT_EQ(zipEntry(folder.file("out.docx"), "word/document.xml").count("<w:tr>"), 4);

  const CliRun card = cli(folder, {"card-docx", "Prova", "3", folder.file("scheda.docx")});
  EXPECT_EQ(card.status, 0) << card.err.toStdString();
  const QByteArray document = zipEntry(folder.file("scheda.docx"), "word/document.xml");
  EXPECT_EQ(document.count("<w:tr>"), 46);
  EXPECT_TRUE(document.contains("VERDI LUCA"));
  EXPECT_TRUE(document.contains("SCHEDA CANDIDATO"));
}

// Each bad request must exit with its status and write an error. Status 2 covers an unknown
// format, a missing output path, card number 4 of three and a non-numeric card. Status 3 covers a
// missing competition and an output folder that doesn't exist.
TEST(CliExport, WrongRequestsWriteNothing) {
  TempFolder folder;
  folder.write("Prova.gra", threeCandidates());
  struct Case {
    QStringList args;
    int status;
  };
  const Case cases[] = {
      {{"export", "Prova", "--pdf", folder.file("x")}, 2},
      {{"export", "Prova", "--xlsx"}, 2},
      {{"export", "Manca", "--xlsx", folder.file("x")}, 3},
      {{"card-docx", "Prova", "4", folder.file("x")}, 2},
      {{"card-docx", "Prova", "uno", folder.file("x")}, 2},
      {{"card-docx", "Manca", "1", folder.file("x")}, 3},
      {{"export", "Prova", "--xlsx", folder.file("manca/x.xlsx")}, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun run = cli(folder, c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_FALSE(run.err.isEmpty());
    // Every case that names an output aims it at "x", except the missing-folder case, so this
    // checks that no failed run leaves a partial file.
    EXPECT_FALSE(QFileInfo::exists(folder.file("x")));
  }
  // A missing competition is not created by asking to export it.
  EXPECT_FALSE(QFileInfo::exists(folder.file("Manca.gra")));
}

} // namespace
