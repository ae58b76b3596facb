/*
 * Joins cell texts into one CSV line, quoting a cell when quoteAll is set or its text needs
 * quotes.
 */
#include "import/CsvWriter.h"

namespace import {
namespace {

bool needsQuotes(const QString &text, QChar separator) {
  // An empty cell is written as nothing, never as two quotes, unless quoteAll is set.
  if (text.isEmpty())
    return false;
  return text.contains(separator) || text.contains(u'"') || text.contains(u'\n') ||
         text.contains(u'\r') || text.front().isSpace() || text.back().isSpace();
}

} // namespace

QString csvLine(const QStringList &cells, QChar separator, bool quoteAll) {
  QString line;
  for (qsizetype c = 0; c < cells.size(); ++c) {
    if (c > 0)
      line += separator;
    if (quoteAll || needsQuotes(cells[c], separator)) {
      QString doubled = cells[c];
      // Each quote inside becomes two, so a"b is written as "a""b".
      doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
      line += QLatin1Char('"') + doubled + QLatin1Char('"');
    } else {
      line += cells[c];
    }
  }
  return line;
}

} // namespace import
