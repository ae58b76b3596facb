#pragma once

#include <QString>
#include <QStringList>

namespace import {

// One line of a CSV file, without its line end: the cells joined by the
// separator, each quoted (RFC 4180) when it holds the separator, a quote,
// a line break or blanks at its ends, or always when quoteAll.
QString csvLine(const QStringList &cells, QChar separator, bool quoteAll = false);

} // namespace import
