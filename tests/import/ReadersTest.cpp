// Reading tables: CSV and text files (separator, quoting, encodings), the
// sheets of .xlsx, .ods and .xls files, and the kind of a file told by its
// content.
#include "ImportTestData.h"
#include "Packages.h"
#include "TempFolder.h"

#include "import/CsvReader.h"
#include "import/TableFile.h"
#include "import/XlsxReader.h"

#include <gtest/gtest.h>

namespace {

using import::CellKind;

// One text file: its bytes, the rows and cells it must read to, and the separator openTable must
// pick.
struct CsvCase {
  const char *what;
  QByteArray bytes;
  std::vector<ReadRow> rows;
  QChar separator;
};

TEST(CsvReading, SeparatorQuotingLineEndsAndEncodings) {
  // Bytes that hold zeros are built with an explicit length, as in the UTF-16 case, since a
  // QByteArray made from a plain string stops at the first zero.
  const std::vector<CsvCase> cases = {
      {"semicolons", "a;b;c\n1;2;3\n", {{1, {"a", "b", "c"}}, {2, {"1", "2", "3"}}}, u';'},
      {"commas", "a,b,c\r\n1,2,3\r\n", {{1, {"a", "b", "c"}}, {2, {"1", "2", "3"}}}, u','},
      {"tabs", "a\tb\tc\n1\t2\t3", {{1, {"a", "b", "c"}}, {2, {"1", "2", "3"}}}, u'\t'},
      {"the heading line decides, quoted separators do not count",
       "\"x,y,z\";b,c;d\n1,5;2;3\n",
       {{1, {"x,y,z", "b,c", "d"}}, {2, {"1,5", "2", "3"}}},
       u';'},
      {"RFC 4180 quoting",
       "n;t\n\"Rossi; Mario\";\"Via \"\"Roma\"\"\"\n\"a\r\nb\";\"\"\n",
       {{1, {"n", "t"}}, {2, {"Rossi; Mario", "Via \"Roma\""}}, {3, {"a\r\nb"}}},
       u';'},
      {"a quote inside an unquoted field is a character",
       "a;b\nL'\"Aquila\";x\n",
       {{1, {"a", "b"}}, {2, {"L'\"Aquila\"", "x"}}},
       u';'},
      {"old Mac line ends and blank lines keep their row numbers",
       "a;b\r\r1;2\r",
       {{1, {"a", "b"}}, {2, {}}, {3, {"1", "2"}}},
       u';'},
      {"UTF-8 with its mark", "\xEF\xBB\xBFnome;citt\xC3\xA0\n", {{1, {"nome", "città"}}}, u';'},
      {"UTF-8 without it", "nome;citt\xC3\xA0\n", {{1, {"nome", "città"}}}, u';'},
      {"Windows-1252", "nome;citt\xE0;\x80\n", {{1, {"nome", "città", "€"}}}, u';'},
      {"UTF-16 with its mark", QByteArray("\xFF\xFE", 2) + QByteArray("a\0;\0\xE0\0\n\0", 8),
       {{1, {"a", "à"}}}, u';'},
  };
  // In the quoting case the heading line has two semicolons and one comma outside quotes, so ; is
  // chosen and 1,5 stays one cell; in the old Mac case a lone CR ends a line, and the blank line
  // comes back as row 2 with no cells.
  for (const CsvCase &c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    folder.write("t.csv", c.bytes);
    import::TableFile table = import::openTable(folder.file("t.csv"));
    // Every encoding and separator is still reported as FileFormat::Text.
    EXPECT_EQ(table.format, import::FileFormat::Text);
    EXPECT_EQ(table.separator, c.separator);
    EXPECT_EQ(readAllRows(*table.reader), c.rows);
  }
}

// The encoding holds for the whole file: one byte that is not UTF-8 after 20000 lines changes how
// the last line reads, and all 20002 rows (heading, 20000, last) still come back.
TEST(CsvReading, ALateByteThatIsNotUtf8MakesTheWholeFileWindows1252) {
  TempFolder folder;
  QByteArray bytes = "nome;citta\n";
  for (int i = 0; i < 20000; ++i)
    bytes += "Rossi;Roma\n";
  bytes += "Ferrari;Citt\xE0\n";
  folder.write("t.csv", bytes);
  const std::vector<ReadRow> rows = readAllRows(folder.file("t.csv"));
  ASSERT_EQ(rows.size(), 20002u);
  EXPECT_EQ(rows.back().cells, (QStringList{"Ferrari", "Città"}));
}

// The sample applicants as every format holds them; the .xlsx, .ods and
// .xls files were saved by LibreOffice from the CSV.
TEST(SampleFiles, EveryFormatReadsTheSameTexts) {
  // Seven rows: the headings and six applicants; cell 6 of the fifth row keeps its quoted
  // semicolon.
  const std::vector<ReadRow> csv = readAllRows(sampleFile("candidati-utf8.csv"));
  ASSERT_EQ(csv.size(), 7u);
  EXPECT_EQ(csv[4].cells[6], "Via XX Settembre 40; scala B");
  // The Windows-1252 copy must read to the same texts as the UTF-8 one.
  EXPECT_EQ(readAllRows(sampleFile("candidati-1252.csv")), csv);
  for (const char *name : {"candidati.xlsx", "candidati.ods", "candidati.xls"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(readAllRows(sampleFile(name)), csv);
  }
}

TEST(SampleFiles, DatesAndNumbersAreCellsOfTheirKind) {
  for (const char *name : {"candidati.xlsx", "candidati.ods", "candidati.xls"}) {
    SCOPED_TRACE(name);
    import::TableFile table = import::openTable(sampleFile(name));
    EXPECT_EQ(table.sheets.size(), 1);
    import::Row row;
    ASSERT_TRUE(table.reader->next(row)); // headings
    ASSERT_TRUE(table.reader->next(row));
    EXPECT_EQ(row.number, 2);
    // Column 3 is a date cell whose text is day/month/year, column 15 the number 12.5, and column
    // 7 text that keeps its leading zeros.
    EXPECT_EQ(row.cells[3].kind, CellKind::Date);
    EXPECT_EQ(row.cells[3].text, "01/01/1980");
    EXPECT_EQ(row.cells[15].kind, CellKind::Number);
    EXPECT_EQ(row.cells[15].number, 12.5);
    EXPECT_EQ(row.cells[7].text, "00186"); // a postal code saved as text
  }
}

TEST(XlsxReading, CellKindsFormatsAndGaps) {
  TempFolder folder;
  XlsxParts x;
  x.sharedStrings = {"Rossi", "riga_x000D_due"};
  x.styleFormats = {"dd/mm/yyyy", "00000", "#,##0.00", "[$-410]d\\ mmmm\\ yyyy;@", "hh:mm"};
  // Row 2 holds shared string 0, a gap at B, rich-text runs joined with the phonetic run left out,
  // a boolean 1 read as VERO, a formula's cached text, and an error text as written.
  x.sheetData =
      "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"inlineStr\"><is><r><t>Ver</t></r>"
      "<r><t>di</t></r><rPh><t>ignored</t></rPh></is></c><c r=\"D2\" t=\"b\"><v>1</v></c>"
      "<c r=\"E2\" t=\"str\"><f>A2</f><v>Rossi</v></c><c r=\"F2\" t=\"e\"><v>#N/D</v></c></row>"
      "<row r=\"5\"><c r=\"A5\" s=\"1\"><v>46053</v></c><c r=\"B5\" s=\"2\"><v>186</v></c>"
      "<c r=\"C5\" s=\"3\"><v>1234.5</v></c><c r=\"D5\" s=\"4\"><v>46053.75</v></c>"
      "<c r=\"E5\" s=\"5\"><v>0.5</v></c><c r=\"F5\"><v>0.30000000000000004</v></c>"
      "<c r=\"G5\" t=\"s\"><v>1</v></c><c r=\"H5\" t=\"d\"><v>2026-01-31T00:00:00</v></c>"
      "<c r=\"I5\"><v>3331234567</v></c></row>"
      "<row><c><v>7</v></c><c><v>8</v></c></row>";
  writeZip(folder.file("t.xlsx"), xlsxParts(x));
  const std::vector<ReadRow> rows = readAllRows(folder.file("t.xlsx"));
  // In row 5, styles 1 and 4 are dates, the time of 46053.75 dropped; style 2 pads 186 to 00186;
  // style 3 gives 1234,5 without grouping; the hh:mm style leaves 0,5 a number;
  // 0.30000000000000004 prints as 0,3; _x000D_ becomes a carriage return; t="d" gives the same
  // date; 3331234567 keeps its digits. The row with no r follows as row 6, its cells from column
  // A.
  const std::vector<ReadRow> expected = {
      {2, {"Rossi", "", "Verdi", "VERO", "Rossi", "#N/D"}},
      {5, {"31/01/2026", "00186", "1234,5", "31/01/2026", "0,5", "0,3", "riga\rdue", "31/01/2026",
           "3331234567"}},
      {6, {"7", "8"}},
  };
  EXPECT_EQ(rows, expected);
}

TEST(XlsxReading, The1904CalendarAndAChosenSheet) {
  TempFolder folder;
  XlsxParts x;
  x.from1904 = true;
  x.styleFormats = {"d/m/yy"};
  // With date1904 the serial 44591 gives the same text as 46053 does in the default calendar, 1462
  // days apart.
  x.sheetData = "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>44591</v></c></row>";
  x.extraSheets = {"<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>secondo</t></is></c></row>"};
  writeZip(folder.file("t.xlsx"), xlsxParts(x));
  EXPECT_EQ(readAllRows(folder.file("t.xlsx")), (std::vector<ReadRow>{{1, {"31/01/2026"}}}));
  const std::vector<ReadRow> second = {{1, {"secondo"}}};
  // A sheet is found by its name or by its number counting from 1.
  EXPECT_EQ(readAllRows(folder.file("t.xlsx"), "Foglio2"), second);
  EXPECT_EQ(readAllRows(folder.file("t.xlsx"), "2"), second);
  try {
    readAllRows(folder.file("t.xlsx"), "Elenco");
    ADD_FAILURE() << "a sheet that is not there";
  } catch (const import::SheetNotFound &e) {
    // A missing sheet raises SheetNotFound, whose message lists the sheets there are.
    EXPECT_EQ(e.message(), "Il file non ha un foglio \"Elenco\"; i suoi fogli sono: Foglio1, Foglio2.");
  }
}

TEST(OdsReading, RepeatsParagraphsValuesAndSheets) {
  TempFolder folder;
  // Row 1: a span joins into one word, two repeated empty cells follow, the float gives its
  // office:value 12.5 over the displayed 12,50, the date comes from office:date-value, and the
  // boolean keeps its displayed text; 1 + 2 + 1 + 1 + 1 + 16370 = 16376 cells stays under 16384,
  // and the empty tail is trimmed.
  const QByteArray tables =
      "<table:table table:name=\"Primo\"><table:table-column table:number-columns-repeated=\"5\"/>"
      "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Ross<text:span>i</text:span>"
      "</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"2\"/>"
      "<table:table-cell office:value-type=\"float\" office:value=\"12.5\"><text:p>12,50</text:p>"
      "</table:table-cell><table:table-cell office:value-type=\"date\" office:date-value=\"2026-01-31\">"
      "<text:p>31 gen 2026</text:p></table:table-cell><table:table-cell office:value-type=\"boolean\" "
      "office:boolean-value=\"false\"><text:p>FALSO</text:p></table:table-cell>"
      "<table:table-cell table:number-columns-repeated=\"16370\"/></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
      "table:number-columns-repeated=\"2\"><office:annotation><text:p>nota</text:p></office:annotation>"
      "<text:p>a<text:s text:c=\"3\"/>b</text:p><text:p>c<text:tab/>d</text:p></table:table-cell>"
      "<table:covered-table-cell/><table:table-cell><text:p>e</text:p></table:table-cell></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"1048560\"><table:table-cell/></table:table-row>"
      "</table:table><table:table table:name=\"Secondo\"><table:table-row><table:table-cell>"
      "<text:p>altro</text:p></table:table-cell></table:table-row></table:table>";
  writeZip(folder.file("t.ods"), odsParts(tables));
  // Rows 2 to 4 hold only empty cells and are not returned. Rows 5 and 6 repeat one row whose
  // doubled cell joins paragraphs with a newline, turns text:s c=3 into three spaces and text:tab
  // into a tab, and leaves the annotation out; the covered cell reads as empty. The last 1048560
  // empty rows end at row 1048566, inside the row limit.
  const std::vector<ReadRow> expected = {
      {1, {"Rossi", "", "", "12,5", "31/01/2026", "FALSO"}},
      {5, {"a   b\nc\td", "a   b\nc\td", "", "e"}},
      {6, {"a   b\nc\td", "a   b\nc\td", "", "e"}},
  };
  EXPECT_EQ(readAllRows(folder.file("t.ods")), expected);
  EXPECT_EQ(readAllRows(folder.file("t.ods"), "Secondo"), (std::vector<ReadRow>{{1, {"altro"}}}));
  // The sheet names come from table:name, in file order.
  EXPECT_EQ(import::openTable(folder.file("t.ods")).sheets, (QStringList{"Primo", "Secondo"}));
}

// recogniseFormat goes by the bytes, not the extension: a text named .xlsx is Text, and copies of
// the samples keep their kind under other names.
TEST(FileKinds, TheContentDecidesNotTheName) {
  TempFolder folder;
  folder.write("davvero-testo.xlsx", "a;b\n1;2\n");
  EXPECT_EQ(import::recogniseFormat(folder.file("davvero-testo.xlsx")), import::FileFormat::Text);
  QFile::copy(sampleFile("candidati.xlsx"), folder.file("foglio.csv"));
  EXPECT_EQ(import::recogniseFormat(folder.file("foglio.csv")), import::FileFormat::Xlsx);
  QFile::copy(sampleFile("candidati.ods"), folder.file("foglio.txt"));
  EXPECT_EQ(import::recogniseFormat(folder.file("foglio.txt")), import::FileFormat::Ods);
  QFile::copy(sampleFile("candidati.xls"), folder.file("foglio.dat"));
  EXPECT_EQ(import::recogniseFormat(folder.file("foglio.dat")), import::FileFormat::Xls);

  const QString none = "Il file non è né un foglio di calcolo (.xlsx, .ods, .xls) né un file di "
                       "testo (.csv, .tsv, .txt) e non si può importare.";
  // Bytes that are neither text nor a known package get the general refusal.
  folder.write("immagine.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  EXPECT_EQ(readingError(folder.file("immagine.csv")), none);
  // A zip without spreadsheet parts gets its own message.
  writeZip(folder.file("documento.xlsx"), {{"word/document.xml", "<w/>"}});
  EXPECT_EQ(readingError(folder.file("documento.xlsx")),
            "Il file è un archivio compresso ma non un foglio di calcolo (.xlsx o .ods) e non si "
            "può importare.");
  // For a missing file only the start is checked; the message names the file by its name without
  // the folder.
  EXPECT_EQ(readingError(folder.file("manca.csv")).left(33), "Il file \"manca.csv\" non si può le");
}

} // namespace
