#include "rankings/PrintLayout.h"

#include "common/Progress.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int kLeft = 150;

// The user's locale: the program makes Italian number and date forms its
// default, but the date separator and the time form are the user's.
QLocale userLocale() {
  QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C)
    locale = QLocale(QLocale::Italian, QLocale::Italy);
  return locale;
}

// The separator the locale puts between day, month and year.
QString dateSeparator(const QLocale &locale) {
  for (const QChar c : locale.dateFormat(QLocale::ShortFormat))
    if (!c.isLetter() && c != u'\'')
      return QString(c);
  return QStringLiteral("/");
}

// The locale's long time form without the time zone, which the printed
// stamp has never carried.
QString longTimeFormat(const QLocale &locale) {
  QString format = locale.timeFormat(QLocale::LongFormat);
  format.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?")));
  return format.trimmed();
}

} // namespace

int characterHeight(int points, int dpi) {
  return static_cast<int>(std::lround(points * dpi / 72.0));
}

QString printStamp(const QDateTime &when) { return printStamp(when, userLocale()); }

QString printStamp(const QDateTime &when, const QLocale &locale) {
  const QString sep = dateSeparator(locale);
  const QString date = when.date().toString(QStringLiteral("dd") + sep + QStringLiteral("MM") +
                                            sep + QStringLiteral("yyyy"));
  return QStringLiteral("Stampa eseguita in data ") + date + QStringLiteral(" alle ore ") +
         locale.toString(when.time(), longTimeFormat(locale));
}

void layOutList(PrintCanvas &canvas, const PrintedList &list, const QDateTime &when) {
  const int dpi = canvas.verticalDpi();
  const int h14 = characterHeight(14, dpi);
  const int h12 = characterHeight(12, dpi);
  const int h8 = characterHeight(8, dpi);

  canvas.setFont(14, false);
  int y = 2 * h14;
  canvas.text(kLeft, y, QStringLiteral("--------------"));
  canvas.setFont(12, false);
  y += h12;
  canvas.text(kLeft, y, list.title);
  y += h12;
  canvas.setFont(14, false);
  canvas.text(kLeft, y, QStringLiteral("--------------"));
  canvas.setFont(8, true);
  y += 3 * h8;
  canvas.text(kLeft, y, list.heading);
  canvas.setFont(8, false);
  y += 2 * h8;

  ProgressSteps steps(list.lines.size());
  qsizetype printed = 0;
  for (const QString &line : list.lines) {
    if (y >= canvas.pageHeight() - 3 * h8) {
      steps.advance(printed);
      canvas.newPage();
      y = 2 * h8;
    }
    canvas.text(kLeft, y, line);
    y += 2 * h8;
    ++printed;
  }
  canvas.text(kLeft, y + 50, QStringLiteral("____________________"));
  canvas.text(kLeft, y + 150, printStamp(when));
}
