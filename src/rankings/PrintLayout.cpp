#include "rankings/PrintLayout.h"

#include "common/Progress.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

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

QString pageNumberText(int page, int pages) {
  return QStringLiteral("Pagina %1 di %2").arg(page).arg(pages);
}

namespace {

// One pass over the layout. With numbers set it draws (numbers: the page
// count, for "Pagina X di Y"); without, it only counts the pages.
int layOutPass(PrintCanvas &canvas, const PrintedList &list, const QDateTime &when,
               const ListStyle &style, std::optional<int> pages) {
  const bool draw = pages.has_value();
  const int dpi = canvas.verticalDpi();
  const int h14 = characterHeight(14, dpi);
  const int h12 = characterHeight(12, dpi);
  const int h8 = characterHeight(8, dpi);
  int page = 1;
  auto text = [&](int x, int y, const QString &line) {
    if (draw)
      canvas.text(x, y, line);
  };
  auto font = [&](int points, bool bold) {
    if (draw)
      canvas.setFont(points, bold);
  };
  auto footOfPage = [&] {
    if (style.pageNumbers)
      text(kLeft, canvas.pageHeight() - h8, pageNumberText(page, pages.value_or(0)));
  };
  auto nextPage = [&] {
    footOfPage();
    if (draw)
      canvas.newPage();
    ++page;
  };

  font(14, false);
  int y = 2 * h14;
  text(kLeft, y, QStringLiteral("--------------"));
  font(12, false);
  y += h12;
  text(kLeft, y, list.title);
  if (!style.subtitle.isEmpty()) {
    y += h12;
    text(kLeft, y, style.subtitle);
  }
  y += h12;
  font(14, false);
  text(kLeft, y, QStringLiteral("--------------"));
  font(8, true);
  y += 3 * h8;
  text(kLeft, y, list.heading);
  font(8, false);
  y += 2 * h8;

  std::optional<ProgressSteps> steps;
  if (draw)
    steps.emplace(list.lines.size());
  qsizetype printed = 0;
  for (const QString &line : list.lines) {
    if (y >= canvas.pageHeight() - 3 * h8) {
      if (steps)
        steps->advance(printed);
      nextPage();
      y = 2 * h8;
    }
    text(kLeft, y, line);
    y += 2 * h8;
    ++printed;
  }
  if (style.stamp) {
    // The closing rule 50 pixels and the date 150 pixels below where the
    // next line would go, the date at least a character and a half under
    // the rule, as on a printer of 600 dpi, so that on a finer one the two
    // never overlap. Where the date would not pass the test a line must
    // pass, both open a new page instead of falling off the paper (or onto
    // the page number).
    const int ruleAt = 50;
    const int stampAt = std::max(150, ruleAt + 3 * h8 / 2);
    if (y + stampAt >= canvas.pageHeight() - 3 * h8) {
      nextPage();
      y = 2 * h8;
    }
    text(kLeft, y + ruleAt, QStringLiteral("____________________"));
    text(kLeft, y + stampAt, printStamp(when));
  }
  footOfPage();
  return page;
}

} // namespace

int layOutList(PrintCanvas &canvas, const PrintedList &list, const QDateTime &when,
               const ListStyle &style) {
  const int pages = style.pageNumbers ? layOutPass(canvas, list, when, style, std::nullopt) : 0;
  return layOutPass(canvas, list, when, style, pages);
}
