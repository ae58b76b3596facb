// The office backend's documents read back from their files: the zip is
// opened with libzip and the XML parsed, cell by cell.
#include "ExportTestData.h"
#include "TempFolder.h"
#include "TestDialogs.h"
#include "TestShell.h"
#include "common/Text.h"
#include "export/ArchiveExport.h"
#include "export/CardExport.h"
#include "export/ExportMessages.h"
#include "export/OfficeBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

using automation::OfficeBackend;

namespace {

// ---- the spreadsheet ------------------------------------------------------

struct SheetCell {
  // Text comes from inline t runs or from v (a shared-string index when the type is "s"). style is
  // the cell's s index into cellXfs, 0 when absent.
  QString text;
  int style = 0;
};

// What readXlsx keeps of a workbook: sheet names, the dimension reference, the cells keyed by
// reference, the fitted widths, and per cellXfs entry a number format id and a bold flag.
struct Workbook {
  QStringList sheetNames;
  QString dimension;
  std::map<QString, SheetCell> cells; // by reference, "B2"
  std::map<int, double> widths;       // fitted columns, from 1
  std::vector<int> styleNumberFormat; // per cellXfs entry
  std::vector<bool> styleBold;
  QString formatCode(int style) const;
};

// Id 49 reads as "@", and readXlsx also stores a custom format coded "@" as 49; any other id reads
// as "#id". at throws for a style beyond the cellXfs entries read.
QString Workbook::formatCode(int style) const {
  const int id = styleNumberFormat.at(style);
  return id == 49 ? QStringLiteral("@") : QStringLiteral("#%1").arg(id);
}

Workbook readXlsx(const QString &file) {
  Workbook wb;
  QXmlStreamReader book(zipEntry(file, "xl/workbook.xml"));
  // readNextStartElement stops on tokens that are not start elements. The extra readNext steps
  // past them, so the loop keeps going until the end and sees every sheet element.
  while (book.readNextStartElement() || !book.atEnd()) {
    if (book.isStartElement() && book.name() == QLatin1String("sheet"))
      wb.sheetNames << book.attributes().value("name").toString();
    if (!book.isStartElement())
      book.readNext();
  }

  // Styles: custom number formats, fonts, and the cell formats using them.
  std::map<int, QString> customFormats;
  std::vector<bool> fontBold;
  QXmlStreamReader styles(zipEntry(file, "xl/styles.xml"));
  bool inFonts = false, inCellXfs = false;
  // A single pass with two flags. Inside fonts, each font adds a non-bold entry and a b child
  // marks the last one bold. Inside cellXfs, each xf stores its format and its fontId's bold flag.
  // fontBold.at needs the fonts to have been read first.
  while (!styles.atEnd()) {
    styles.readNext();
    const auto name = styles.name();
    if (styles.isStartElement()) {
      if (name == QLatin1String("numFmt"))
        customFormats[styles.attributes().value("numFmtId").toInt()] =
            styles.attributes().value("formatCode").toString();
      else if (name == QLatin1String("fonts"))
        inFonts = true;
      else if (name == QLatin1String("cellXfs"))
        inCellXfs = true;
      else if (inFonts && name == QLatin1String("font"))
        fontBold.push_back(false);
      else if (inFonts && name == QLatin1String("b"))
        fontBold.back() = true;
      else if (inCellXfs && name == QLatin1String("xf")) {
        // For example, a custom format 164 coded "@" is stored as 49. That way formatCode answers
        // "@" whether the writer used the built-in id or its own code.
        int id = styles.attributes().value("numFmtId").toInt();
        if (customFormats.count(id) && customFormats[id] == QLatin1String("@"))
          id = 49;
        wb.styleNumberFormat.push_back(id);
        wb.styleBold.push_back(fontBold.at(styles.attributes().value("fontId").toInt()));
      }
    } else if (styles.isEndElement()) {
      if (name == QLatin1String("fonts"))
        inFonts = false;
      else if (name == QLatin1String("cellXfs"))
        inCellXfs = false;
    }
  }

  // Shared strings, should the writer use them.
  QStringList shared;
  QXmlStreamReader sst(zipEntry(file, "xl/sharedStrings.xml"));
  while (!sst.atEnd()) {
    sst.readNext();
    // Each si starts an entry and every t run inside it is appended, so a string split into
    // several runs reads back whole. When the part is missing, zipEntry gives no data and shared
    // stays empty.
    if (sst.isStartElement() && sst.name() == QLatin1String("si"))
      shared << QString();
    else if (sst.isStartElement() && sst.name() == QLatin1String("t"))
      shared.last() += sst.readElementText();
  }

  QXmlStreamReader sheet(zipEntry(file, "xl/worksheets/sheet1.xml"));
  QString ref, type;
  while (!sheet.atEnd()) {
    sheet.readNext();
    if (!sheet.isStartElement())
      continue;
    const auto a = sheet.attributes();
    if (sheet.name() == QLatin1String("dimension")) {
      wb.dimension = a.value("ref").toString();
    } else if (sheet.name() == QLatin1String("col")) {
      // A col element covering min to max sets the width of every column in that span, counted
      // from 1.
      for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c)
        wb.widths[c] = a.value("width").toDouble();
    } else if (sheet.name() == QLatin1String("c")) {
      // Each c element sets the current reference and type. Its later children attach to it: an
      // inline t appends, while v replaces the text, looking it up among the shared strings when
      // the type is "s".
      ref = a.value("r").toString();
      type = a.value("t").toString();
      wb.cells[ref].style = a.value("s").toInt();
    } else if (sheet.name() == QLatin1String("t")) {
      wb.cells[ref].text += sheet.readElementText();
    } else if (sheet.name() == QLatin1String("v")) {
      const QString v = sheet.readElementText();
      wb.cells[ref].text = type == QLatin1String("s") ? shared.value(v.toInt()) : v;
    }
  }
  EXPECT_FALSE(sheet.hasError()) << sheet.errorString().toStdString();
  return wb;
}

// Handles only single letters: column 1 gives "A1" in row 1 and column 26 gives "Z". That is
// enough for the 26 exported columns.
QString cellName(int row, int column) { return QChar('A' + column - 1) + QString::number(row); }

class OfficeFiles : public ::testing::Test {
protected:
  TempFolder folder;
  QTemporaryDir out;
  ExportGrid grid = gridOf(folder.path(), threeCandidates());
  QString file(const char *name) const { return out.filePath(QLatin1String(name)); }
};

TEST_F(OfficeFiles, WorkbookHoldsTheGridAsTextCellByCell) {
  OfficeBackend backend(file("archivio.xlsx"));
  ASSERT_EQ(exportArchiveToExcel(backend, grid), QString());
  const Workbook wb = readXlsx(file("archivio.xlsx"));

  EXPECT_EQ(wb.sheetNames, QStringList{"Archivio candidati"});
  EXPECT_EQ(wb.dimension, "A1:Z4");
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 26; ++column) {
      const QString ref = cellName(row, column);
      SCOPED_TRACE(ref.toStdString());
      ASSERT_TRUE(wb.cells.count(ref));
      const SheetCell &cell = wb.cells.at(ref);
      // Trimmed like the grid, except that a character XML cannot hold is
      // left out.
      QString expected = text::trim(grid.cell(row - 1, column - 1));
      expected.remove(QChar(1));
      EXPECT_EQ(cell.text, expected);
      EXPECT_EQ(wb.formatCode(cell.style), "@");
      // Every cell, blank ones included, carries the text format. Only captions from column 2
      // onwards are bold, as the export sets them.
      EXPECT_EQ(wb.styleBold.at(cell.style), row == 1 && column >= 2);
    }
  // Exactly 4 × 26 entries, so blank texts are written as cells and nothing lies outside the grid.
  EXPECT_EQ(wb.cells.size(), 4u * 26u);
  EXPECT_EQ(wb.cells.at("A1").text, "");
  EXPECT_EQ(wb.cells.at("C1").text, "Codice fiscale");
  EXPECT_EQ(wb.cells.at("B2").text, "ROSSI & <MARIO> \"detto\" 'il grande'");
  EXPECT_EQ(wb.cells.at("H2").text, "00100");
  EXPECT_EQ(wb.cells.at("I2").text, "Città");
  EXPECT_EQ(wb.cells.at("M2").text, "rossi@example.it");
  EXPECT_EQ(wb.cells.at("X2").text, "uno\tdue");
  EXPECT_EQ(wb.cells.at("Y2").text, "12,5");
  // Every column is fitted: wide enough for its longest text.
  for (int column = 1; column <= 26; ++column) {
    SCOPED_TRACE(column);
    ASSERT_TRUE(wb.widths.count(column));
    int longest = 0;
    for (int row = 1; row <= 4; ++row)
      longest = std::max<int>(longest, wb.cells.at(cellName(row, column)).text.size());
    // Each fitted width must be at least the character count of the longest text in its column.
    EXPECT_GE(wb.widths.at(column), longest);
  }
}

TEST_F(OfficeFiles, EmptyArchiveGivesCaptionsAndBlankTextCells) {
  const ExportGrid empty = gridOf(folder.path(), {});
  OfficeBackend backend(file("vuoto.xlsx"));
  ASSERT_EQ(exportArchiveToExcel(backend, empty), QString());
  const Workbook wb = readXlsx(file("vuoto.xlsx"));
  // The empty archive still gives captions and one row of 26 empty cells, each formatted as text.
  EXPECT_EQ(wb.dimension, "A1:Z2");
  EXPECT_EQ(wb.cells.at("B1").text, "Cognome e nome candidato");
  for (int column = 1; column <= 26; ++column) {
    EXPECT_EQ(wb.cells.at(cellName(2, column)).text, "");
    EXPECT_EQ(wb.formatCode(wb.cells.at(cellName(2, column)).style), "@");
  }
}

// ---- the word processor ---------------------------------------------------

struct DocParagraph {
  QString text;
  QString alignment;
  bool bold = false;
  QString font;
  int halfPoints = 0;
};

// paragraphs holds body paragraphs. tables holds one list of rows per table, each row holding one
// text per cell. cellParagraphs holds every paragraph found inside each table, in order.
struct Doc {
  std::vector<DocParagraph> paragraphs;         // outside tables
  std::vector<std::vector<QStringList>> tables; // rows of cell texts
  std::vector<std::vector<DocParagraph>> cellParagraphs;
};

Doc readDocx(const QString &file) {
  Doc doc;
  QXmlStreamReader xml(zipEntry(file, "word/document.xml"));
  // tableDepth decides where a finished paragraph goes. Inside a table its text is appended to the
  // last cell of the last row and the paragraph is kept with that table; outside, it joins the
  // body paragraphs.
  int tableDepth = 0;
  DocParagraph paragraph;
  bool inRunProperties = false;
  while (!xml.atEnd()) {
    xml.readNext();
    const auto name = xml.name();
    const auto val = xml.attributes().value(QLatin1String("w:val"));
    if (xml.isStartElement()) {
      if (name == QLatin1String("tbl")) {
        ++tableDepth;
        doc.tables.emplace_back();
        doc.cellParagraphs.emplace_back();
      } else if (name == QLatin1String("tr")) {
        doc.tables.back().emplace_back();
      } else if (name == QLatin1String("tc")) {
        doc.tables.back().back() << QString();
      } else if (name == QLatin1String("p")) {
        // A new paragraph starts with all fields cleared. Any rPr within it, including the
        // paragraph mark's, then sets bold, font and size, and the last one read wins.
        paragraph = DocParagraph{};
      } else if (name == QLatin1String("jc")) {
        paragraph.alignment = val.toString();
      } else if (name == QLatin1String("rPr")) {
        inRunProperties = true;
      } else if (inRunProperties && name == QLatin1String("b")) {
        paragraph.bold = true;
      } else if (inRunProperties && name == QLatin1String("rFonts")) {
        paragraph.font = xml.attributes().value(QLatin1String("w:ascii")).toString();
      } else if (inRunProperties && name == QLatin1String("sz")) {
        paragraph.halfPoints = val.toInt();
      } else if (name == QLatin1String("t")) {
        paragraph.text += xml.readElementText();
      } else if (name == QLatin1String("tab")) {
        // A tab element becomes a tab character, so "uno\tdue" reads back as one cell text.
        paragraph.text += QLatin1Char('\t');
      }
    } else if (xml.isEndElement()) {
      if (name == QLatin1String("tbl"))
        --tableDepth;
      else if (name == QLatin1String("rPr"))
        inRunProperties = false;
      else if (name == QLatin1String("p")) {
        if (tableDepth > 0) {
          doc.tables.back().back().last() += paragraph.text;
          doc.cellParagraphs.back().push_back(paragraph);
        } else {
          doc.paragraphs.push_back(paragraph);
        }
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return doc;
}

TEST_F(OfficeFiles, DocumentHoldsOneTableOfTheGridAsShown) {
  OfficeBackend backend(file("archivio.docx"));
  ASSERT_EQ(exportArchiveToWord(backend, grid), QString());
  const Doc doc = readDocx(file("archivio.docx"));
  ASSERT_EQ(doc.tables.size(), 1u);
  const auto &table = doc.tables[0];
  ASSERT_EQ(table.size(), 4u);
  for (int row = 0; row < 4; ++row) {
    ASSERT_EQ(table[row].size(), 26);
    for (int column = 0; column < 26; ++column) {
      // Unlike the workbook, the Word cells keep the grid's untrimmed texts, captions with their
      // leading blank. Only the control character is removed.
      QString expected = grid.cell(row, column);
      expected.remove(QChar(1));
      EXPECT_EQ(table[row][column], expected) << row << "," << column;
    }
  }
  EXPECT_EQ(table[0][0], "");
  EXPECT_EQ(table[0][2], " Codice fiscale");
  EXPECT_EQ(table[1][1], "ROSSI & <MARIO> \"detto\" 'il grande'");
  EXPECT_EQ(table[1][7], "00100");
  EXPECT_EQ(table[1][23], "uno\tdue");
  EXPECT_EQ(table[1][24], "12,5");
  // The document has the paragraph that always follows a table.
  EXPECT_EQ(doc.paragraphs.size(), 1u);
  // The package parts a reader needs are there.
  EXPECT_FALSE(zipEntry(file("archivio.docx"), "[Content_Types].xml").isEmpty());
  EXPECT_FALSE(zipEntry(file("archivio.docx"), "_rels/.rels").isEmpty());
}

// Twenty-six columns are laid out as a person would print them: A4 on its
// side, narrow margins, a small font, the caption row on every page.
TEST_F(OfficeFiles, DocumentIsLaidOutOnAnA4PageOnItsSide) {
  OfficeBackend backend(file("archivio.docx"));
  ASSERT_EQ(exportArchiveToWord(backend, grid), QString());
  const QByteArray xml = zipEntry(file("archivio.docx"), "word/document.xml");
  // These are literal byte matches, so they also fix the attribute order the writer uses.
  EXPECT_TRUE(xml.contains(R"(<w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/>)"));
  EXPECT_TRUE(xml.contains(R"(<w:pgMar w:top="720" w:right="720" w:bottom="720" w:left="720")"));
  // Exactly one tblHeader: only the caption row repeats on each page.
  EXPECT_EQ(xml.count("<w:tblHeader/>"), 1);
  const QRegularExpression size(QStringLiteral(R"re(<w:sz w:val="(\d+)"/>)re"));
  int sizes = 0;
  for (auto it = size.globalMatch(QString::fromUtf8(xml)); it.hasNext(); ++sizes)
    EXPECT_LE(it.next().captured(1).toInt(), 16); // 8 points or less
  // At least one size per cell, 4 × 26 = 104. Sizes are in half-points, so 16 means 8 points.
  EXPECT_GE(sizes, 4 * 26);
  const QRegularExpression column(QStringLiteral(R"re(<w:gridCol w:w="(\d+)"/>)re"));
  int total = 0;
  int columns = 0;
  for (auto it = column.globalMatch(QString::fromUtf8(xml)); it.hasNext(); ++columns)
    total += it.next().captured(1).toInt();
  EXPECT_EQ(columns, 26);
  // The widths, in twips, must fit between the margins of the landscape page: 16838 − 2 × 720 =
  // 15398.
  EXPECT_LE(total, 16838 - 2 * 720);
}

// Read back by the office program itself where the machine has one.
TEST_F(OfficeFiles, ThirtyCardsPrintOnFewPagesWithEveryCaptionWordWhole) {
  // Skipped unless both soffice and pdftotext can be found on the path.
  if (QStandardPaths::findExecutable("soffice").isEmpty() ||
      QStandardPaths::findExecutable("pdftotext").isEmpty())
    GTEST_SKIP() << "no office program to read the document back";
  const ExportGrid thirty = gridOf(folder.path(), fullCards(30));
  OfficeBackend backend(file("trenta.docx"));
  ASSERT_EQ(exportArchiveToWord(backend, thirty), QString());
  QProcess convert;
  convert.setWorkingDirectory(out.path());
  // -env:UserInstallation points soffice at a profile folder under out, so the conversion uses its
  // own profile. --headless converts without opening a window.
  convert.start("soffice", {"-env:UserInstallation=file://" + out.filePath("profilo"), "--headless",
                            "--convert-to", "pdf", "--outdir", out.path(), file("trenta.docx")});
  ASSERT_TRUE(convert.waitForFinished(240000));
  // soffice can finish without writing a PDF. In that case the test is skipped, not failed.
  if (!QFileInfo::exists(file("trenta.pdf")))
    GTEST_SKIP() << "the office program cannot read word-processor documents here";

  QProcess info;
  info.start("pdfinfo", {file("trenta.pdf")});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString details = QString::fromUtf8(info.readAllStandardOutput());
  const int pages =
      QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(details).captured(1).toInt();
  EXPECT_GE(pages, 1);
  EXPECT_LE(pages, 4);
  // pdfinfo reports the page size in points. An A4 page on its side is 841.89 × 595 or so, and
  // either rounding is accepted.
  EXPECT_TRUE(details.contains("841.89 x 595.") || details.contains("842 x 595"))
      << details.toStdString();

  // Each caption word is one word on the first page: none is broken.
  QProcess text;
  text.start("pdftotext", {"-f", "1", "-l", "1", file("trenta.pdf"), "-"});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QStringList words =
      QString::fromUtf8(text.readAllStandardOutput()).split(QRegularExpression("\\s+"));
  // Column 0 has an empty caption and is skipped. Each blank-separated caption word of columns 1
  // to 25 must appear whole among page 1's words, so a word broken across lines would be missing.
  for (int c = 1; c < 26; ++c)
    for (const QString &word : thirty.cell(0, c).split(' ', Qt::SkipEmptyParts))
      EXPECT_TRUE(words.contains(word)) << word.toStdString();
}

TEST_F(OfficeFiles, CardDocumentHasTheTitleAndTheTableOf46Rows) {
  FieldMap card;
  card[Candidato] = QStringLiteral(" ROSSI & <MARIO> \"detto\"");
  card[Cap] = QStringLiteral("00100");
  // Two literals stop the \x01 escape from taking the following b as another hex digit.
  card[Email] = QStringLiteral("a\x01"
                               "b@example.it");
  card[Titolo01] = QStringLiteral("Laurea in Lettere");
  card[Punti01] = QStringLiteral("12,5");
  card[Totale] = QStringLiteral("12,5");
  OfficeBackend backend(file("scheda.docx"));
  ASSERT_EQ(exportCardToWord(backend, [&](Field f) { return card[f]; }), QString());
  const Doc doc = readDocx(file("scheda.docx"));

  // The title is the first paragraph outside the table. 20 half-points make 10 points.
  ASSERT_GE(doc.paragraphs.size(), 1u);
  const DocParagraph &title = doc.paragraphs[0];
  EXPECT_EQ(title.text, "SCHEDA CANDIDATO");
  EXPECT_EQ(title.alignment, "center");
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.font, "Arial");
  EXPECT_EQ(title.halfPoints, 20);

  ASSERT_EQ(doc.tables.size(), 1u);
  const auto &table = doc.tables[0];
  ASSERT_EQ(table.size(), 46u);
  for (const QStringList &row : table)
    EXPECT_EQ(row.size(), 2);
  EXPECT_EQ(table[0], (QStringList{"Cognome e nome candidato:", "ROSSI & <MARIO> \"detto\""}));
  EXPECT_EQ(table[6], (QStringList{"CAP:", "00100"}));
  EXPECT_EQ(table[11], (QStringList{"E-mail:", "ab@example.it"}));
  EXPECT_EQ(table[12][0], "Tipo documento di riconoscimento:");
  EXPECT_EQ(table[26], (QStringList{"Laurea in Lettere", "12,5"}));
  // Row 28 takes its left cell from an unset title and its right cell from unset points, so both
  // read empty.
  EXPECT_EQ(table[27], (QStringList{"", ""}));
  EXPECT_EQ(table[45], (QStringList{"Punteggio totale:", "12,5"}));
  // The table's text is Arial 10, not bold, justified.
  for (const DocParagraph &p : doc.cellParagraphs[0]) {
    EXPECT_EQ(p.font, "Arial");
    EXPECT_EQ(p.halfPoints, 20);
    EXPECT_FALSE(p.bold);
    EXPECT_EQ(p.alignment, "both");
  }
}

// ---- on the desktop -------------------------------------------------------

class OnTheDesktop : public OfficeFiles {
protected:
  OnTheDesktop() {
    // The application check answers from hasApplication, so each test decides whether the desktop
    // knows a program for the file. The temporary root moves into the test's own folder.
    backend.setApplicationCheck([this](const QString &) { return hasApplication; });
    // The test's own stand-in for the system's temporary folder.
    backend.setTemporaryRoot(temporary.path());
  }
  QTemporaryDir temporary;
  TestShell shell;
  TestDialogs dialogs;
  // Built without a target file, unlike the OfficeFiles backends, it writes into a new folder
  // under the temporary root and hands the file to the shell.
  OfficeBackend backend;
  bool hasApplication = true;
};

TEST_F(OnTheDesktop, DocumentGoesIntoAFreshTemporaryFolderAndIsOpened) {
  ASSERT_EQ(exportArchiveToExcel(backend, grid), QString());
  ASSERT_EQ(exportArchiveToWord(backend, grid), QString());
  ASSERT_EQ(shell.opened.size(), 2);
  const QFileInfo sheet(shell.opened[0]);
  const QFileInfo document(shell.opened[1]);
  // Each export gets its own folder under the temporary root, with the fixed names Cartel1.xlsx
  // and Documento1.docx.
  EXPECT_EQ(sheet.fileName(), "Cartel1.xlsx");
  EXPECT_EQ(document.fileName(), "Documento1.docx");
  EXPECT_TRUE(sheet.isFile());
  EXPECT_TRUE(document.isFile());
  EXPECT_NE(sheet.absolutePath(), document.absolutePath());
  EXPECT_TRUE(sheet.absolutePath().startsWith(temporary.path() + "/selvano-"));
  EXPECT_TRUE(dialogs.shown.empty());
  // Nothing is written into the program folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Prova.gra"});
}

TEST_F(OnTheDesktop, WithoutAnApplicationTheFileStaysAndItsPlaceIsTold) {
  // The desktop knows no program for the type: the file is not handed over.
  hasApplication = false;
  ASSERT_EQ(exportArchiveToWord(backend, grid), QString());
  EXPECT_TRUE(shell.opened.isEmpty());
  ASSERT_EQ(backend.writtenFiles().size(), 1);
  const QString written = backend.writtenFiles()[0];
  EXPECT_TRUE(QFileInfo(written).isFile());
  EXPECT_EQ(dialogs.texts(), QStringList{automation::noApplicationMessage(written)});
  // The message names the file with native separators.
  EXPECT_TRUE(dialogs.texts()[0].contains(QDir::toNativeSeparators(written)));

  // The program meant to open it fails.
  dialogs.clear();
  hasApplication = true;
  shell.openSucceeds = false;
  ASSERT_EQ(exportArchiveToExcel(backend, grid), QString());
  ASSERT_EQ(shell.opened.size(), 1);
  EXPECT_TRUE(QFileInfo(shell.opened[0]).isFile());
  EXPECT_EQ(dialogs.texts(), QStringList{automation::noApplicationMessage(shell.opened[0])});
}

TEST_F(OnTheDesktop, FailedExportLeavesNoFolderBehind) {
  // The card export fails at a call the word processor does not know; the
  // application was never shown, so nothing is written or opened.
  const automation::ObjectId app = backend.createObject("Word.Application");
  EXPECT_THROW(backend.invoke(app, "NoSuchMember", {}), automation::AutomationError);
  backend.release(app);
  EXPECT_TRUE(shell.opened.isEmpty());
  EXPECT_TRUE(QDir(temporary.path()).isEmpty());
}

TEST_F(OnTheDesktop, TemporaryFolderThatCannotBeMadeStopsEachExportWithItsMessage) {
  // A temporary folder below a plain file can never be made, whoever runs it.
  folder.write("file", "x");
  backend.setTemporaryRoot(folder.file("file"));
  // The same failure shows up in three ways: the Excel export throws, the Word archive export
  // returns kWordCreateFailed, and the card export returns kCardExportFailed. The cursor must be
  // restored in all three cases.
  EXPECT_THROW(exportArchiveToExcel(backend, grid), automation::AutomationError);
  EXPECT_EQ(exportArchiveToWord(backend, grid), kWordCreateFailed);
  EXPECT_EQ(exportCardToWord(backend, [](Field) { return QStringLiteral("ROSSI"); }),
            kCardExportFailed);
  EXPECT_TRUE(shell.opened.isEmpty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(OfficeFiles, TargetThatCannotBeWrittenFailsTheExport) {
  // The "manca" folder is never created, so the file cannot be written. Both exports answer with
  // their general messages and do not throw.
  OfficeBackend backend(folder.file("manca/archivio.xlsx"));
  EXPECT_EQ(exportArchiveToExcel(backend, grid), kExcelExportFailed);
  OfficeBackend word(folder.file("manca/scheda.docx"));
  EXPECT_EQ(exportCardToWord(word, [](Field) { return QStringLiteral("ROSSI"); }),
            kCardExportFailed);
}

} // namespace
