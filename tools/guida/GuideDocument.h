#pragma once

#include <QList>
#include <QString>
#include <QTextDocument>

// The user guide laid out on A4 pages: the HTML source with its figures
// (screenshots) resolved and numbered, and its table of contents filled
// with the page of every chapter and section.
class GuideDocument {
public:
  struct Heading {
    int level; // 1 chapter, 2 section
    QString title;
    int page; // from 1, the cover included
  };

  // source: the guide's HTML; pictures: the folder of the screenshots.
  GuideDocument(const QString &source, const QString &pictures);

  // Writes the PDF; false when the file cannot be written.
  bool writePdf(const QString &path);

  int pageCount() const;
  const QList<Heading> &headings() const { return headings_; }
  // Figures named by the source but not found among the pictures.
  const QStringList &missingPictures() const { return missing_; }

private:
  QString withFigures(const QString &html, const QString &pictures);
  void layOut(const QString &html);
  QString contentsTable() const;
  QList<int> headingPages() const;

  QTextDocument doc_;
  QList<Heading> headings_;
  QStringList missing_;
};
