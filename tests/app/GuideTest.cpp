// The user guide the build lays out into the program folder.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The chapter titles in order. The test numbers them from 1 to build headings such as "1
// Introduzione".
const char *kChapters[] = {
    "Introduzione",
    "Avvio del programma e schermata principale",
    "I concorsi",
    "La scheda del candidato",
    "Graduatorie e stampa",
    "La graduatoria di merito e la pubblicazione",
    "Ricerca dei candidati",
    "Esportazione dei dati",
    "Importazione dei candidati",
    "Controllo del codice fiscale e della partita IVA",
    "La password di accesso",
    "Guida in linea, informazioni e riconoscimenti",
};

// The text of every page, as pdftotext reads it.
QStringList pages() {
  QProcess pdftotext;
  // -layout keeps each heading and its page number on one line. "-" sends the text to standard
  // output, with pages separated by form feeds.
  pdftotext.start("pdftotext", {"-layout", "-enc", "UTF-8", SELVANO_GUIDE_PDF, "-"});
  // If the tool is missing, fails, or runs past 60 seconds, the list is empty, and the size checks
  // in the tests then fail.
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
    return {};
  QStringList result = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
  // pdftotext ends the last page with a form feed too, which leaves an empty piece to drop.
  if (!result.isEmpty() && result.last().trimmed().isEmpty())
    result.removeLast();
  return result;
}

bool hasLine(const QString &page, const QString &line) {
  for (const QString &l : page.split('\n'))
    if (l.trimmed() == line)
      return true;
  return false;
}

} // namespace

TEST(UserGuide, IsInTheProgramFolderWithContentsAndOneChapterPerArea) {
  ASSERT_TRUE(QFile::exists(SELVANO_GUIDE_PDF));
  const QStringList text = pages();
  // More than ten pages, so text[1] and text[2] exist for the contents.
  ASSERT_GT(text.size(), 10);
  EXPECT_TRUE(text[0].contains("Guida per l'utente"));
  ASSERT_TRUE(hasLine(text[1], "Indice"));
  // The contents may run over the second and third pages.
  const QString contents = text[1] + text[2];

  int chapter = 0;
  for (const char *title : kChapters) {
    const QString heading = QStringLiteral("%1 %2").arg(++chapter).arg(QString::fromUtf8(title));
    SCOPED_TRACE(heading.toStdString());
    // The contents give the chapter's page, and the chapter opens there.
    const QRegularExpression entry("^\\s*" + QRegularExpression::escape(heading) +
                                       "\\s+(\\d+)\\s*$",
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = entry.match(contents);
    ASSERT_TRUE(m.hasMatch());
    const int page = m.captured(1).toInt();
    // A chapter's page must come after the title and contents pages and must lie within the
    // document.
    ASSERT_TRUE(page >= 3 && page <= text.size());
    // Every chapter opens a new page (a long title may wrap).
    EXPECT_TRUE(text[page - 1].simplified().startsWith(heading));
    // The chapter page's footer reads "Pagina n di total", with total the page count.
    EXPECT_TRUE(
        text[page - 1].contains(QStringLiteral("Pagina %1 di %2").arg(page).arg(text.size())));
  }
}

TEST(UserGuide, NoPageIsLeftBlank) {
  const QStringList text = pages();
  ASSERT_FALSE(text.isEmpty());
  for (qsizetype i = 1; i < text.size(); ++i) {
    QString body = text[i];
    // The running line with the guide's name and page number is removed, so a page holding only
    // that line counts as blank.
    body.remove(QRegularExpression("Selvano - Guida per l'utente\\s+Pagina \\d+ di \\d+"));
    EXPECT_FALSE(body.trimmed().isEmpty()) << "page " << i + 1;
  }
}

TEST(UserGuide, NamesTheInitialPasswordAndTheProgramFiles) {
  const QString all = pages().join('\n');
  EXPECT_TRUE(all.contains("ckzjouyaqlkdti"));
  EXPECT_TRUE(all.contains("stjvu245.rda"));
  EXPECT_TRUE(all.contains("Guida.pdf"));
  // Words stay searchable: no ligature glyphs in place of letters.
  EXPECT_TRUE(all.contains("codice fiscale"));
  // U+FB01 is the "fi" ligature glyph.
  EXPECT_FALSE(all.contains(QChar(0xFB01)));
}
