// Files made to harm: each gets a clear message, is never held whole in
// memory, and changes nothing.
#include "ImportTestData.h"
#include "Packages.h"
#include "TempFolder.h"

#include "import/ImportRun.h"
#include "storage/ArchiveFile.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One hostile file: what labels the trace, name is the file it is written to, make writes it at
// the given path, and message need only be the start of the reading error, since some messages go
// on past the text given here.
struct Hostile {
  const char *what;
  QString name;
  std::function<void(const QString &path)> make;
  QString message; // the start of the message
};

// ASSERT_TRUE here returns from writeFile only, so a failed open skips the write and the calling
// test goes on with whatever the path holds.
void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

void xlsxWith(const QString &path, const QByteArray &sheetData) {
  XlsxParts x;
  x.sheetData = sheetData;
  writeZip(path, xlsxParts(x));
}

// The list is built once, on the first call; the files themselves are written only when a test
// calls make, each into that test's own TempFolder.
const std::vector<Hostile> &hostileFiles() {
  static const std::vector<Hostile> files = {
      {"a million columns", "colonne.csv",
       [](const QString &p) { writeFile(p, "Candidato" + QByteArray(1000000, ';') + "\n"); },
       "Riga 1: più di 16384 colonne."},
      {"a cell longer than a spreadsheet cell", "cella.csv",
       [](const QString &p) { writeFile(p, "Candidato\n" + QByteArray(32768, 'x') + "\n"); },
       "Riga 2, colonna 1: la cella supera i 32767 caratteri."},
      {"quotes never closed: the rest of the file in one cell", "virgolette.csv",
       [](const QString &p) { writeFile(p, "Candidato\n\"Rossi\nBianchi\nVerdi\n"); },
       "Riga 2: le virgolette aperte non sono mai chiuse."},
      {"a row longer than the memory should hold", "riga.csv",
       [](const QString &p) {
         QByteArray row;
         // Forty pieces of 30000 bytes, each with its separator, make 40 × 30001 = 1200040
         // characters, past the 1048576 in the message, while every cell stays under 32767.
         for (int i = 0; i < 40; ++i)
           row += QByteArray(30000, 'x') + ';';
         writeFile(p, row + "\n");
       },
       "Riga 1: la riga supera i 1048576 caratteri."},
      {"a zip bomb", "bomba.xlsx",
       [](const QString &p) {
         Parts parts = xlsxParts({});
         // parts[0] is sheet1.xml, because xlsxParts pushes the sheets first; its 24 << 20 =
         // 25165824 spaces deflate to a small part that expands far beyond its packed size.
         parts[0].second = "<worksheet>" + QByteArray(24 << 20, ' ') + "</worksheet>";
         writeZip(p, parts);
       },
       "Il file non si può importare: la sua parte \"xl/worksheets/sheet1.xml\" si espande a "
       "dismisura"},
      {"a column past the last one", "colonna.xlsx",
       [](const QString &p) { xlsxWith(p, "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"); },
       "Riga 1: più di 16384 colonne."},
      {"a row past the last one", "riga.xlsx",
       [](const QString &p) { xlsxWith(p, "<row r=\"1048577\"><c><v>1</v></c></row>"); },
       "Il file è danneggiato e non si può importare: una riga ha il numero \"1048577\"."},
      {"a 2 GB cell, here one past the limit", "cella.xlsx",
       [](const QString &p) {
         // 32768 characters, one more than the 32767 the message names.
         xlsxWith(p, "<row r=\"1\"><c t=\"inlineStr\"><is><t>" + QByteArray(32768, 'x') +
                         "</t></is></c></row>");
       },
       "Riga 1, colonna 1: la cella supera i 32767 caratteri."},
      {"broken XML", "rotto.xlsx",
       [](const QString &p) { xlsxWith(p, "<row r=\"1\"><c><v>1</v></row>"); },
       "Il file è danneggiato e non si può importare: la parte \"xl/worksheets/sheet1.xml\" non è "
       "XML valido"},
      {"entities that expand without end", "entita.xlsx",
       [](const QString &p) {
         Parts parts = xlsxParts({});
         // The expected error names the document type declaration itself, not the size the nested
         // entities would reach.
         parts[0].second = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">"
                           "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><worksheet><sheetData>"
                           "<row><c t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData></worksheet>";
         writeZip(p, parts);
       },
       "Il file è danneggiato e non si può importare: la parte \"xl/worksheets/sheet1.xml\" "
       "dichiara un tipo di documento."},
      {"a shared text that is not there", "testo.xlsx",
       [](const QString &p) { xlsxWith(p, "<row r=\"1\"><c t=\"s\"><v>7</v></c></row>"); },
       "Il file è danneggiato e non si può importare: la cella di riga 1, colonna 1 rimanda a un "
       "testo che non c'è."},
      {"a cell repeated a million times", "celle.ods",
       [](const QString &p) {
         // One cell repeated 1000000 times makes a row past 16384 columns, and it gets the same
         // message as the CSV with a million separators.
         writeZip(p, odsParts("<table:table><table:table-row><table:table-cell "
                              "table:number-columns-repeated=\"1000000\"><text:p>x</text:p>"
                              "</table:table-cell></table:table-row></table:table>"));
       },
       "Riga 1: più di 16384 colonne."},
      {"a row repeated two million times", "righe.ods",
       [](const QString &p) {
         // 2000000 repeated rows pass the 1048576-row limit; this message names the sheet, not a
         // row.
         writeZip(p, odsParts("<table:table><table:table-row table:number-rows-repeated=\"2000000\">"
                              "<table:table-cell><text:p>x</text:p></table:table-cell>"
                              "</table:table-row></table:table>"));
       },
       "Il foglio ha più di 1048576 righe."},
      {"a zip that is not one", "finto.xlsx",
       [](const QString &p) { writeFile(p, "PK\x03\x04 e poi nient'altro"); },
       "Il file è danneggiato e non si può importare: non è un archivio zip leggibile."},
  };
  return files;
}

// readingError reads every row of the default sheet and returns the ImportError's message; a file
// that reads to the end gives an empty text, which fails the check.
TEST(HostileFiles, EachGetsAClearMessage) {
  for (const Hostile &h : hostileFiles()) {
    SCOPED_TRACE(h.what);
    TempFolder folder;
    h.make(folder.file(h.name));
    const QString message = readingError(folder.file(h.name));
    EXPECT_TRUE(message.startsWith(h.message)) << message.toStdString();
  }
}

TEST(HostileFiles, AnImportOfOneChangesNothing) {
  for (const Hostile &h : hostileFiles()) {
    SCOPED_TRACE(h.what);
    TempFolder folder;
    h.make(folder.file(h.name));
    CandidateRecord stored;
    stored.setField(Candidato, "GIÀ PRESENTE");
    {
      // The block closes the ArchiveFile before its bytes are read, so before holds the one stored
      // record as it is on disk.
      ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Write);
      a.append(stored);
      a.close();
    }
    const QByteArray before = folder.read("A.gra");
    import::ImportListener quiet;
    import::Mapping mapping{Candidato};
    // The mapping sends the first column to Candidato, giving the import a name field, which the
    // window test shows a check needs.
    EXPECT_THROW(import::runImport({folder.file(h.name), {}, false, mapping}, folder.file("A.gra"),
                                   quiet),
                 import::ImportError);
    EXPECT_EQ(folder.read("A.gra"), before);
    EXPECT_EQ(QDir(folder.path()).entryList({"*.tmp"}, QDir::Files), QStringList());
  }
}

} // namespace
