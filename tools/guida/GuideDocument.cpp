#include "GuideDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>
#include <cmath>

namespace {

// The document is laid out in pixels of 1/96 inch and scaled to the PDF.
constexpr double kDpi = 96.0;
constexpr double mm(double millimetres) { return millimetres / 25.4 * kDpi; }

const double kPageWidth = mm(210);
const double kPageHeight = mm(297);
const double kMarginSide = mm(22);
const double kMarginTop = mm(20);
const double kMarginBottom = mm(24);
const double kTextWidth = kPageWidth - 2 * kMarginSide;
const double kBodyHeight = kPageHeight - kMarginTop - kMarginBottom;

// Screenshots are shown a little smaller than on screen, and never wider
// than the text or taller than half a page.
constexpr double kPictureScale = 0.8;
const double kMaxPictureHeight = kBodyHeight * 0.55;

const QColor kNavy(0, 0, 128);

const char *kStyle = R"(
  body { font-family: 'DejaVu Sans'; font-size: 10pt; color: #202020; }
  h1 { font-size: 19pt; color: #000080; margin-top: 0px; margin-bottom: 14px;
       page-break-before: always; }
  h2 { font-size: 13pt; color: #000080; margin-top: 16px; margin-bottom: 6px; }
  h3 { font-size: 10.5pt; color: #000000; margin-top: 10px; margin-bottom: 4px; }
  p { margin-top: 0px; margin-bottom: 7px; }
  li { margin-bottom: 3px; }
  table { margin-top: 4px; margin-bottom: 10px; }
  td { padding: 3px; }
  th { background-color: #000080; color: #ffffff; padding: 3px; }
  .didascalia { font-size: 8.5pt; font-style: italic; color: #404040; margin-bottom: 12px; }
  .nota { background-color: #C0DCC0; }
  .copertina-titolo { font-size: 30pt; font-weight: bold; color: #000080; }
  .copertina-sottotitolo { font-size: 13pt; color: #404040; }
  .titolo-indice { font-size: 19pt; font-weight: bold; color: #000080;
                   page-break-before: always; margin-bottom: 14px; }
  .indice-capitolo { font-weight: bold; }
  code { font-family: 'DejaVu Sans Mono'; }
)";

QString escaped(const QString &s) { return s.toHtmlEscaped(); }

QString plain(const QString &html) {
  QString s = html;
  s.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  s.replace(QLatin1String("&amp;"), QLatin1String("&"));
  s.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
  return s.simplified();
}

} // namespace

GuideDocument::GuideDocument(const QString &source, const QString &pictures) {
  doc_.setDocumentMargin(0);
  QFont font(QStringLiteral("DejaVu Sans"), 10);
  // Any letter spacing turns the font's ligatures off, so that "fi" stays
  // two letters for searching and copying out of the PDF.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
  doc_.setDefaultFont(font);
  doc_.setDefaultStyleSheet(QString::fromLatin1(kStyle));
  doc_.setPageSize(QSizeF(kTextWidth, kBodyHeight));

  QString html = withFigures(source, pictures);

  // Number the chapters and sections and remember them for the contents.
  static const QRegularExpression heading(QStringLiteral("<h([12])([^>]*)>(.*?)</h\\1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
  QString numbered;
  int chapter = 0, section = 0;
  qsizetype from = 0;
  for (auto it = heading.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const int level = m.captured(1).toInt();
    QString number;
    if (level == 1) {
      number = QString::number(++chapter);
      section = 0;
    } else {
      number = QStringLiteral("%1.%2").arg(chapter).arg(++section);
    }
    const QString title = number + QLatin1Char(' ') + plain(m.captured(3));
    headings_.append({level, title, 0});
    numbered += html.mid(from, m.capturedStart() - from);
    numbered += QStringLiteral("<h%1%2>%3</h%1>").arg(level).arg(m.captured(2), escaped(title));
    from = m.capturedEnd();
  }
  numbered += html.mid(from);

  // The contents take the same room whatever the page numbers, so a second
  // layout settles them; a third one is a safeguard.
  for (int round = 0; round < 3; ++round) {
    QString withContents = numbered;
    withContents.replace(QStringLiteral("<!--INDICE-->"), contentsTable());
    layOut(withContents);
    const QList<int> pages = headingPages();
    bool settled = pages.size() == headings_.size();
    for (qsizetype i = 0; settled && i < pages.size(); ++i)
      settled = headings_[i].page == pages[i];
    for (qsizetype i = 0; i < pages.size() && i < headings_.size(); ++i)
      headings_[i].page = pages[i];
    if (settled)
      break;
  }
}

QString GuideDocument::withFigures(const QString &html, const QString &pictures) {
  static const QRegularExpression figure(
      QStringLiteral("<figura\\s+src=\"([^\"]+)\"(?:\\s+larghezza=\"(\\d+)\")?\\s*>(.*?)</figura>"),
      QRegularExpression::DotMatchesEverythingOption);
  QString out;
  qsizetype from = 0;
  int number = 0;
  for (auto it = figure.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += html.mid(from, m.capturedStart() - from);
    from = m.capturedEnd();
    const QString file = QDir(pictures).filePath(m.captured(1));
    const QImage image(file);
    if (image.isNull()) {
      missing_ << m.captured(1);
      continue;
    }
    const double share = m.captured(2).isEmpty() ? 100.0 : m.captured(2).toDouble();
    double width = std::min(kTextWidth * share / 100.0, image.width() * kPictureScale);
    double height = width * image.height() / image.width();
    if (height > kMaxPictureHeight) {
      height = kMaxPictureHeight;
      width = height * image.width() / image.height();
    }
    const QUrl name(QStringLiteral("figura-%1").arg(++number));
    doc_.addResource(QTextDocument::ImageResource, name, image);
    out += QStringLiteral("<p align=\"center\" style=\"margin-top:6px; margin-bottom:3px;\">"
                          "<img src=\"%1\" width=\"%2\" height=\"%3\"></p>"
                          "<p align=\"center\" class=\"didascalia\">Figura %4. %5</p>")
               .arg(name.toString())
               .arg(std::lround(width))
               .arg(std::lround(height))
               .arg(number)
               .arg(m.captured(3).trimmed());
  }
  out += html.mid(from);
  return out;
}

namespace {

double firstLineTop(const QTextDocument &doc, const QTextBlock &b) {
  const double top = doc.documentLayout()->blockBoundingRect(b).top();
  const QTextLayout *lines = b.layout();
  return lines && lines->lineCount() > 0 ? top + lines->lineAt(0).y() : top;
}

// The layout keeps positions in 1/64 pixel: a block that opens a page may
// lie a hair above the page's exact top.
int pageOf(const QTextDocument &doc, const QTextBlock &b) {
  return int((firstLineTop(doc, b) + 0.5) / kBodyHeight) + 1;
}

bool holdsPicture(const QTextBlock &b) {
  for (auto it = b.begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().isImageFormat())
      return true;
  return false;
}

// A heading or a picture must stay on the page of what follows it (the
// text of the section, the caption of the figure).
bool keepsWithNext(const QTextBlock &b) {
  const int level = b.blockFormat().headingLevel();
  return level == 1 || level == 2 || holdsPicture(b);
}

// A short paragraph (up to four lines) split between two pages leaves a
// lonely line on one of them: it goes to the next page whole.
bool splitShortParagraph(const QTextDocument &doc, const QTextBlock &b) {
  const QTextLayout *lines = b.layout();
  if (!lines || lines->lineCount() < 2 || lines->lineCount() > 4 || b.textList())
    return false;
  const double top = doc.documentLayout()->blockBoundingRect(b).top();
  const QTextLine last = lines->lineAt(lines->lineCount() - 1);
  const int lastPage = int((top + last.y() + 0.5) / kBodyHeight) + 1;
  return lastPage != pageOf(doc, b);
}

} // namespace

void GuideDocument::layOut(const QString &html) {
  QList<int> breaks; // block numbers that start a new page
  for (int round = 0; round < 50; ++round) {
    doc_.setHtml(html);
    doc_.setPageSize(QSizeF(kTextWidth, kBodyHeight));
    for (int number : breaks) {
      QTextCursor cursor(doc_.findBlockByNumber(number));
      QTextBlockFormat format = cursor.blockFormat();
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      cursor.setBlockFormat(format);
    }
    // Lay the whole document out afresh: after the format changes above the
    // layout would otherwise keep stale positions for some of its blocks.
    doc_.markContentsDirty(0, doc_.characterCount());
    doc_.documentLayout()->documentSize();
    int stranded = -1;
    for (QTextBlock b = doc_.begin(); stranded < 0 && b.next().isValid(); b = b.next()) {
      if (!(keepsWithNext(b) && pageOf(doc_, b) != pageOf(doc_, b.next())) &&
          !splitShortParagraph(doc_, b))
        continue;
      // A heading or a picture just before the block moves with it.
      QTextBlock first = b;
      while (first.previous().isValid() && keepsWithNext(first.previous()))
        first = first.previous();
      // A chapter opens its page already: what follows its title stays.
      if (first.blockFormat().headingLevel() == 1)
        continue;
      if (!breaks.contains(first.blockNumber()))
        stranded = first.blockNumber();
    }
    if (stranded < 0)
      return;
    breaks << stranded;
  }
}

QString GuideDocument::contentsTable() const {
  QString rows;
  for (const Heading &h : headings_) {
    const bool chapter = h.level == 1;
    rows += QStringLiteral("<tr><td%1 style=\"padding-left:%2px;\">%3</td>"
                           "<td align=\"right\"%1>%4</td></tr>")
                .arg(chapter ? QStringLiteral(" class=\"indice-capitolo\"") : QString())
                .arg(chapter ? 0 : 22)
                .arg(escaped(h.title))
                .arg(h.page);
  }
  return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">") + rows +
         QStringLiteral("</table>");
}

QList<int> GuideDocument::headingPages() const {
  QList<int> pages;
  for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level == 1 || level == 2)
      pages << pageOf(doc_, b);
  }
  return pages;
}

int GuideDocument::pageCount() const { return doc_.pageCount(); }

bool GuideDocument::writePdf(const QString &path) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(600);
  writer.setTitle(QStringLiteral("Selvano - Guida per l'utente"));
  writer.setCreator(QStringLiteral("Selvano"));
  QPainter painter(&writer);
  if (!painter.isActive())
    return false;
  const double scale = writer.resolution() / kDpi;
  QFont footerFont(QStringLiteral("DejaVu Sans"));
  footerFont.setPixelSize(11);

  const int pages = pageCount();
  for (int p = 0; p < pages; ++p) {
    if (p > 0)
      writer.newPage();
    painter.save();
    painter.scale(scale, scale);
    painter.save();
    painter.translate(kMarginSide, kMarginTop - p * kBodyHeight);
    // One pixel short of the page: what opens the next page may start a
    // hair above it and must not leave a line at the foot of this one.
    doc_.drawContents(&painter, QRectF(0, p * kBodyHeight, kTextWidth, kBodyHeight - 1));
    painter.restore();
    if (p > 0) { // the cover has no footer
      const double y = kPageHeight - kMarginBottom + mm(8);
      painter.setPen(QPen(kNavy, 0.8));
      painter.drawLine(QPointF(kMarginSide, y), QPointF(kPageWidth - kMarginSide, y));
      painter.setFont(footerFont);
      painter.setPen(QColor(64, 64, 64));
      const QRectF band(kMarginSide, y + 3, kTextWidth, 16);
      painter.drawText(band, Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("Selvano - Guida per l'utente"));
      painter.drawText(band, Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral("Pagina %1 di %2").arg(p + 1).arg(pages));
    }
    painter.restore();
  }
  return painter.end();
}
