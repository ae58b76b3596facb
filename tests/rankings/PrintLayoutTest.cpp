#include "rankings/PrintLayout.h"
#include "TempFolder.h"
#include "rankings/PainterCanvas.h"

#include <QLocale>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Records what the layout draws.
class RecordingCanvas : public PrintCanvas {
public:
  struct Text {
    int page, points;
    bool bold;
    int x, y;
    QString line;
  };
  RecordingCanvas(int dpi, int height) : dpi_(dpi), height_(height) {}
  void setFont(int pointSize, bool bold) override {
    points_ = pointSize;
    bold_ = bold;
  }
  void text(int x, int y, const QString &line) override {
    texts.push_back({page_, points_, bold_, x, y, line});
  }
  int pageHeight() const override { return height_; }
  int verticalDpi() const override { return dpi_; }
  void newPage() override { ++page_; }
  int pages() const { return page_ + 1; }

  std::vector<Text> texts;

private:
  int dpi_, height_, page_ = 0, points_ = 0;
  bool bold_ = false;
};

const QDateTime kWhen(QDate(2024, 3, 5), QTime(9, 7, 5));

PrintedList listOf(int count) {
  PrintedList list{"Graduatoria Concorso 2024", kHeadingB, {}};
  for (int i = 1; i <= count; ++i)
    list.lines << QStringLiteral("%1  CANDIDATO %2").arg(i, 10, 10, QChar('0')).arg(i);
  return list;
}

QString squeezed(QString s) { return s.replace(QRegularExpression("\\s+"), " ").trimmed(); }

} // namespace

TEST(PrintLayout, CharacterHeights) {
  EXPECT_EQ(characterHeight(14, 600), 117);
  EXPECT_EQ(characterHeight(12, 600), 100);
  EXPECT_EQ(characterHeight(8, 600), 67);
  EXPECT_EQ(characterHeight(8, 300), 33);
}

TEST(PrintLayout, WorkedExampleAt600Dpi) {
  // Lines at 769, 903, 1037; the next would be at 1171, which reaches
  // 1300 - 201, so it opens a new page at 134.
  RecordingCanvas canvas(600, 1300);
  layOutList(canvas, listOf(5), kWhen);
  using T = RecordingCanvas::Text;
  const std::vector<T> expected = {
      {0, 14, false, 150, 234, "--------------"},
      {0, 12, false, 150, 334, "Graduatoria Concorso 2024"},
      {0, 14, false, 150, 434, "--------------"},
      {0, 8, true, 150, 635, kHeadingB},
      {0, 8, false, 150, 769, "0000000001  CANDIDATO 1"},
      {0, 8, false, 150, 903, "0000000002  CANDIDATO 2"},
      {0, 8, false, 150, 1037, "0000000003  CANDIDATO 3"},
      {1, 8, false, 150, 134, "0000000004  CANDIDATO 4"},
      {1, 8, false, 150, 268, "0000000005  CANDIDATO 5"},
      {1, 8, false, 150, 452, "____________________"},
      {1, 8, false, 150, 552, printStamp(kWhen)},
  };
  ASSERT_EQ(canvas.texts.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const T &a = canvas.texts[i], &e = expected[i];
    EXPECT_EQ(std::tie(a.page, a.points, a.bold, a.x, a.y, a.line),
              std::tie(e.page, e.points, e.bold, e.x, e.y, e.line))
        << "text " << i << ": " << a.line.toStdString();
  }
}

TEST(PrintLayout, LineReachingTheLimitExactlyMovesToANewPage) {
  // 769 + 134 = 903 = 1104 - 201: the second line opens page 2.
  RecordingCanvas canvas(600, 1104);
  layOutList(canvas, listOf(2), kWhen);
  EXPECT_EQ(canvas.texts[5].page, 1);
  EXPECT_EQ(canvas.texts[5].y, 134);
}

TEST(PrintLayout, StampWritesDateAndTimeTheLocaleWay) {
  EXPECT_EQ(printStamp(kWhen, QLocale(QLocale::Italian, QLocale::Italy)),
            "Stampa eseguita in data 05/03/2024 alle ore 09:07:05");
  EXPECT_EQ(printStamp(kWhen, QLocale(QLocale::German, QLocale::Germany)),
            "Stampa eseguita in data 05.03.2024 alle ore 09:07:05");
  EXPECT_EQ(printStamp(kWhen, QLocale(QLocale::English, QLocale::UnitedStates)),
            "Stampa eseguita in data 05/03/2024 alle ore 9:07:05 AM");
}

TEST(PrintLayout, PdfHoldsEveryTextAndBreaksPagesLikeTheLayout) {
  TempFolder folder;
  const PrintedList list = listOf(80);
  const QString pdf = folder.file("stampa.pdf");
  {
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    printList(writer, list, kWhen);
  }
  QProcess extract;
  extract.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(extract.waitForFinished(30000));
  const QString text = QString::fromUtf8(extract.readAllStandardOutput());
  const QStringList pages = text.split('\f', Qt::SkipEmptyParts);

  // The same device measured by the recording canvas gives the page count.
  QPdfWriter measure(folder.file("misura.pdf"));
  measure.setResolution(600);
  measure.setPageOrientation(QPageLayout::Landscape);
  RecordingCanvas canvas(measure.logicalDpiY(), measure.height());
  layOutList(canvas, list, kWhen);
  ASSERT_GT(canvas.pages(), 1);
  EXPECT_EQ(pages.size(), canvas.pages());

  const QString all = squeezed(text);
  EXPECT_TRUE(pages[0].contains("--------------"));
  EXPECT_TRUE(pages[0].contains("Graduatoria Concorso 2024"));
  EXPECT_TRUE(all.contains(squeezed(kHeadingB)));
  EXPECT_EQ(text.count("COGNOME E NOME"), 1); // headings on the first page only
  for (const QString &line : list.lines)
    EXPECT_TRUE(all.contains(squeezed(line))) << line.toStdString();
  EXPECT_TRUE(pages.last().contains("____________________"));
  EXPECT_TRUE(pages.last().contains(printStamp(kWhen)));
}

TEST(PrintLayout, NumberedPagesCarryPaginaXDiYAndKeepTheFooterClearOfIt) {
  // At 600 dpi on a page of 1300: lines at 769, 903, 1037 on the first page,
  // the rest from 134 on; the number sits at 1300 - 67.
  RecordingCanvas canvas(600, 1300);
  ListStyle style;
  style.pageNumbers = true;
  style.subtitle = "Graduatoria di merito - 05/03/2024";
  EXPECT_EQ(layOutList(canvas, listOf(11), kWhen, style), 3);
  std::vector<std::tuple<int, int, QString>> numbers;
  for (const auto &t : canvas.texts)
    if (t.line.startsWith("Pagina"))
      numbers.emplace_back(t.page, t.y, t.line);
  EXPECT_EQ(numbers, (std::vector<std::tuple<int, int, QString>>{{0, 1233, "Pagina 1 di 3"},
                                                                 {1, 1233, "Pagina 2 di 3"},
                                                                 {2, 1233, "Pagina 3 di 3"}}));
  // The subtitle stands under the title and moves the rest down by a line.
  EXPECT_EQ(canvas.texts[2].line, style.subtitle);
  EXPECT_EQ(canvas.texts[2].y, 434);
  EXPECT_EQ(canvas.texts[4].line, kHeadingB);
  EXPECT_EQ(canvas.texts[4].y, 735);
  // Lines 3..9 on page 2 (134 ... 938), 10 and 11 on page 3; the footer
  // follows on page 3 well above the number.
  for (const auto &t : canvas.texts)
    if (t.line.startsWith("____") || t.line.startsWith("Stampa"))
      EXPECT_LT(t.y + 67, 1300 - 2 * 67) << t.line.toStdString();

  // Without the stamp nothing follows the last line but the page number.
  RecordingCanvas bare(600, 1300);
  style.stamp = false;
  layOutList(bare, listOf(1), kWhen, style);
  EXPECT_EQ(bare.texts.back().line, "Pagina 1 di 1");
  EXPECT_EQ(bare.texts[bare.texts.size() - 2].line, "0000000001  CANDIDATO 1");
}

TEST(PrintLayout, FooterThatWouldMeetThePageNumberMovesToANewPage) {
  // The last line leaves y at 1037 + 134 = 1171: the footer would reach the
  // number, so it opens a page of its own.
  RecordingCanvas canvas(600, 1300);
  ListStyle style;
  style.pageNumbers = true;
  EXPECT_EQ(layOutList(canvas, listOf(3), kWhen, style), 2);
  EXPECT_EQ(canvas.texts.back().line, "Pagina 2 di 2");
  const auto &stamp = canvas.texts[canvas.texts.size() - 2];
  EXPECT_EQ(stamp.line, printStamp(kWhen));
  EXPECT_EQ(stamp.page, 1);
  EXPECT_EQ(stamp.y, 134 + 150);
}

TEST(PrintLayout, AFooterThatWouldFallOffThePageOpensANewOne) {
  // Three lines fill the first page of 1300: the next line would be at 1171,
  // and the date 150 below it would fall off the paper.
  RecordingCanvas canvas(600, 1300);
  EXPECT_EQ(layOutList(canvas, listOf(3), kWhen), 2);
  ASSERT_EQ(canvas.texts.size(), 9u);
  const auto &rule = canvas.texts[7];
  const auto &stamp = canvas.texts[8];
  EXPECT_EQ(rule.line, "____________________");
  EXPECT_EQ(rule.page, 1);
  EXPECT_EQ(rule.y, 134 + 50);
  EXPECT_EQ(stamp.page, 1);
  EXPECT_EQ(stamp.y, 134 + 150);

  // Whatever the page height, the footer starts no lower than a line may.
  for (int height = 1000; height <= 1600; height += 7) {
    RecordingCanvas c(600, height);
    layOutList(c, listOf(6), kWhen);
    EXPECT_LT(c.texts.back().y, height - 3 * 67) << height;
  }
}

TEST(PrintLayout, OnAFinePrinterTheRuleAndTheDateKeepApart) {
  for (const int dpi : {300, 600, 1200, 2400}) {
    RecordingCanvas canvas(dpi, 20 * dpi);
    layOutList(canvas, listOf(1), kWhen);
    const auto &rule = canvas.texts[canvas.texts.size() - 2];
    const auto &stamp = canvas.texts.back();
    EXPECT_GE(stamp.y - rule.y, 3 * characterHeight(8, dpi) / 2) << dpi;
    EXPECT_GE(stamp.y - rule.y, 100) << dpi;
  }
}

namespace {

struct Word {
  int page;
  double yMin, yMax;
  QString text;
};

// The words of a PDF with their boxes, as pdftotext -bbox gives them, and
// the height of its pages.
std::vector<Word> wordsOf(const QString &pdf, double &pageHeight) {
  QProcess extract;
  extract.start("pdftotext", {"-bbox", pdf, "-"});
  extract.waitForFinished(30000);
  const QString html = QString::fromUtf8(extract.readAllStandardOutput());
  std::vector<Word> words;
  int page = -1;
  const QRegularExpression tag(QStringLiteral(
      R"re(<page width="[\d.]+" height="([\d.]+)">|)re"
      R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (!m.captured(1).isEmpty()) {
      ++page;
      pageHeight = m.captured(1).toDouble();
    } else {
      words.push_back({page, m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
    }
  }
  return words;
}

} // namespace

TEST(PrintLayout, OnAFullLastPageTheFooterIsPrintedWholeOnTheNextPage) {
  // A4 landscape at the print dialog's 1200 dpi, with as many lines as fill
  // the pages to the last slot, as 63 cards by name did.
  TempFolder folder;
  QPdfWriter measure(folder.file("misura.pdf"));
  measure.setResolution(1200);
  measure.setPageOrientation(QPageLayout::Landscape);
  int lines = 1;
  for (;; ++lines) { // one line more would open a page: this many fill the last
    RecordingCanvas probe(measure.logicalDpiY(), measure.height());
    layOutList(probe, listOf(lines + 1), kWhen);
    const auto &next = probe.texts[probe.texts.size() - 3];
    if (next.page > 0 && next.y == 2 * characterHeight(8, measure.logicalDpiY()))
      break;
  }

  const QString pdf = folder.file("stampa.pdf");
  {
    QPdfWriter writer(pdf);
    writer.setResolution(1200);
    printList(writer, listOf(lines), kWhen);
  }
  double pageHeight = 0;
  const std::vector<Word> words = wordsOf(pdf, pageHeight);
  ASSERT_FALSE(words.empty());
  const auto find = [&](const QString &text) {
    return *std::find_if(words.begin(), words.end(), [&](const Word &w) { return w.text == text; });
  };
  const Word rule = find(QStringLiteral("____________________"));
  const Word stamp = find(QStringLiteral("Stampa"));
  const Word lastLine = *std::find_if(words.rbegin(), words.rend(),
                                      [](const Word &w) { return w.text == "CANDIDATO"; });
  EXPECT_EQ(rule.page, lastLine.page + 1);
  EXPECT_EQ(stamp.page, rule.page);
  EXPECT_LE(stamp.yMax, pageHeight);
  EXPECT_LT(rule.yMax, stamp.yMin); // the two do not overlap
}
