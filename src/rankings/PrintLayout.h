#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The one page layout of every printed list: a title block, a line of
// column headings, the list's lines as shown on screen, a closing rule and
// the date and time of printing, on landscape pages. Lists that go to the
// public also number their pages, may stand upright and may leave out the
// time of printing (ListStyle).

// What the layout draws on: a printer, a PDF file, or a recording in tests.
// Positions are device pixels of the printable area; y is the top of the
// text line.
class PrintCanvas {
public:
  virtual ~PrintCanvas() = default;
  // Font "Courier New", black, the size in points; never italic or underlined.
  virtual void setFont(int pointSize, bool bold) = 0;
  virtual void text(int x, int y, const QString &line) = 0;
  virtual int pageHeight() const = 0;
  virtual int verticalDpi() const = 0;
  virtual void newPage() = 0;
};

// Column headings on the grid of the lines: A for the lists that begin with
// the name, B for the ranking by score.
inline const QString kHeadingA = QStringLiteral(
    "COGNOME E NOME CANDIDATO        DATA NASCITA    LUOGO NASCITA                   NOTE        "
    "                                        PUNTI         ESITO");
inline const QString kHeadingB = QStringLiteral(
    "PUNTI         COGNOME E NOME CANDIDATO        DATA NASCITA    LUOGO NASCITA                 "
    "  NOTE                                                ESITO");

inline const QString kPrintFont = QStringLiteral("Courier New");

struct PrintedList {
  QString title;
  QString heading;
  QStringList lines;
};

// What a list may add to the layout of the rankings; the default changes
// nothing.
struct ListStyle {
  QString subtitle;         // a second title line, under the first
  bool portrait = false;    // upright pages instead of landscape ones
  bool pageNumbers = false; // "Pagina 1 di 3" at the foot of every page
  bool stamp = true;        // the closing rule and the date and time of printing
  bool a4 = false;          // A4 paper, rather than the paper the printer is set to
};

// "Pagina 1 di 3".
QString pageNumberText(int page, int pages);

// The height of a character of s points: s x dpi / 72, rounded.
int characterHeight(int points, int dpi);

// "Stampa eseguita in data " + date + " alle ore " + time, the date as
// dd/mm/yyyy with the locale's date separator, the time in the locale's
// long form (without a time zone).
QString printStamp(const QDateTime &when, const QLocale &locale);
// The same in the user's own locale (Italian when the system names none).
QString printStamp(const QDateTime &when);

// Draws one complete copy of the list; returns the number of pages.
int layOutList(PrintCanvas &canvas, const PrintedList &list, const QDateTime &when,
               const ListStyle &style = {});
