#pragma once

#include "export/ExportGrid.h"

#include <QByteArray>
#include <QString>

// Archives and grids shared by the export tests.

// Three candidates in file order; the first has the characters that need
// care in a document: "&", "<", quotes, an accented letter, a control
// character inside a field, a postal code with leading zeros and a total
// with a decimal comma.
QByteArray threeCandidates();

// count cards with every exported field filled as an office would type it
// (long names and places, dates, a codice fiscale, an e-mail address).
QByteArray fullCards(int count);

// A grid filled from bytes written as an archive into folder.
ExportGrid gridOf(const QString &folder, const QByteArray &archive);

// The texts of one zip entry, read with libzip.
QByteArray zipEntry(const QString &zipFile, const QString &entry);
