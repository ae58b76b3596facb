#pragma once

#include "merit/Publication.h"
#include "rankings/PrintLayout.h"

#include <QDateTime>
#include <QString>
#include <stdexcept>

// The published lists as files: CSV as Italian spreadsheets open it
// directly (UTF-8 with a byte order mark, ";" between fields, CRLF, a
// heading line) and PDF (A4 upright, the competition's name, the kind of
// list, the date, numbered pages). Each file is written completely under a
// temporary name and then put in place, so a failure never leaves half a
// list behind.
namespace merit {

class PublicationError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The CSV text of table.
QByteArray publicationCsv(const PublishedTable &table);
void writePublicationCsv(const QString &path, const PublishedTable &table);

// The list as the PDF prints it: fixed columns under their headings,
// titled with the competition's name.
PrintedList publicationList(const PublishedTable &table, const QString &competition);
// Upright, numbered pages, the kind of list and the date under the title.
ListStyle publicationStyle(const PublishedTable &table, const QDate &date);
void writePublicationPdf(const QString &path, const PublishedTable &table,
                         const QString &competition, const QDateTime &when);

} // namespace merit
