#pragma once

#include <QString>

// The number and date conventions of the whole program: numbers are read
// and written with the decimal comma, dates shown day/month/year.

// The short date form, as QDate::toString takes it.
inline const QString kShortDateFormat = QStringLiteral("dd/MM/yyyy");

// Makes the Italian conventions (decimal comma, no grouping in our own
// number texts) the default of every QLocale the program builds.
void applyProgramFormats();
