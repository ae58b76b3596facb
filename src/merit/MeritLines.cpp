/*
 * Turns a ranking's cards into text from one column order. cellText serves the window;
 * printedColumns pads the same cells to fixed widths for the printed list; toolLine joins them
 * with tabs for the command-line tool. Each text is decoded from the ranking's buffer only when
 * its line is built.
 */
#include "merit/MeritLines.h"

#include "common/Text.h"

#include <array>

namespace merit {

namespace {

// Kept in the order of MeritColumn, so a column value indexes its heading directly.
const std::array<QString, kMeritColumnCount> kHeadings = {
    QStringLiteral("Posizione"),       QStringLiteral("Punteggio"),
    QStringLiteral("Cognome e nome"),  QStringLiteral("Data di nascita"),
    QStringLiteral("Preferenze"),      QStringLiteral("Esito")};

// The printed columns' widths; the outcome follows, as it is. The name is
// as wide as its field, so that no name is cut.
constexpr std::array<int, kMeritColumnCount - 1> kPrintedWidths = {16, 10, 50, 15, 24};

QString printedColumns(const std::array<QString, kMeritColumnCount> &cells) {
  QString line;
  for (size_t c = 0; c < kPrintedWidths.size(); ++c) {
    // Each of the first five cells is cut or padded to its width and followed by two spaces: "12
    // ex aequo" fills 16 characters, 11 of text and 5 of padding.
    QString cell = cells[c].left(kPrintedWidths[c]);
    cell.resize(kPrintedWidths[c], u' ');
    line += cell + QStringLiteral("  ");
  }
  return line + cells[OutcomeColumn];
}

std::array<QString, kMeritColumnCount> cells(const MeritRanking &ranking, const MeritCard &card) {
  std::array<QString, kMeritColumnCount> out;
  for (int c = 0; c < kMeritColumnCount; ++c)
    out[c] = cellText(ranking, card, c);
  return out;
}

} // namespace

// at() throws std::out_of_range for a column outside the six.
QString columnHeading(int column) { return kHeadings.at(column); }

QString positionText(const MeritCard &card) {
  // Only cards left out of the ranking have position 0.
  if (card.position == 0)
    return {};
  return card.exAequo ? QStringLiteral("%1 ex aequo").arg(card.position)
                      : QString::number(card.position);
}

QString cellText(const MeritRanking &ranking, const MeritCard &card, int column) {
  switch (column) {
  case PositionColumn:
    return positionText(card);
  case ScoreColumn:
    return ranking.text(card.total);
  case NameColumn:
    return ranking.text(card.name);
  case BirthColumn:
    return ranking.text(card.birthDate);
  case LettersColumn:
    return ranking.text(card.letters);
  case OutcomeColumn:
    return ranking.text(card.outcome);
  default:
    return {};
  }
}

QString toolHeading() {
  return QStringLiteral("Posizione\tPunteggio\tCandidato\tData di nascita\tPreferenze\tEsito");
}

QString toolLine(const MeritRanking &ranking, const MeritCard &card) {
  // Unlike the window, the tool writes no "ex aequo", and a card left out shows 0.
  return QString::number(card.position) + u'\t' + ranking.text(card.total) + u'\t' +
         ranking.text(card.name) + u'\t' + ranking.text(card.birthDate) + u'\t' +
         ranking.text(card.letters) + u'\t' + ranking.text(card.outcome);
}

PrintedList printedRanking(const MeritRanking &ranking, const QString &title) {
  std::array<QString, kMeritColumnCount> headings;
  for (int c = 0; c < kMeritColumnCount; ++c)
    headings[c] = text::upper(kHeadings[c]);
  PrintedList list;
  list.title = title;
  list.heading = printedColumns(headings);
  // Room for every card, plus the blank line and the heading that come before the cards left out.
  list.lines.reserve(static_cast<qsizetype>(ranking.ranked.size() + ranking.unranked.size() + 2));
  for (const MeritCard &card : ranking.ranked)
    list.lines << printedColumns(cells(ranking, card));
  if (!ranking.unranked.empty()) {
    list.lines << QString() << text::upper(kUnrankedHeading);
    for (const MeritCard &card : ranking.unranked)
      list.lines << printedColumns(cells(ranking, card));
  }
  return list;
}

ListStyle printedRankingStyle() {
  ListStyle style;
  style.pageNumbers = true;
  style.a4 = true;
  return style;
}

} // namespace merit
