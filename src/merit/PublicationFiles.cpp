/*
 * Writes a published table as a CSV or a PDF file. For CSV, csvField escapes each value, csvLine
 * joins a row and publicationCsv adds the byte order mark. writePublicationCsv then saves the
 * result through a QSaveFile. For PDF, publicationList pads the columns into text lines and
 * publicationStyle sets the page options. writePublicationPdf prints both through printList into a
 * QPdfWriter on a QSaveFile. Every open, write or commit failure is thrown as a PublicationError
 * that starts with the path.
 */
#include "merit/PublicationFiles.h"

#include "common/ProgramFormats.h"
#include "common/Text.h"
#include "rankings/PainterCanvas.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace merit {

namespace {

// One CSV field: quoted when it holds the separator, a quote or a line
// break; a text a spreadsheet would take for a formula is led by an
// apostrophe, so a name typed as "=..." stays a name.
QString csvField(const QString &value) {
  QString field = value;
  // The apostrophe is added before quoting, so a quoted field wraps it too: "=A1" becomes "'=A1".
  if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
    field.prepend(u'\'');
  if (field.contains(u';') || field.contains(u'"') || field.contains(u'\n') ||
      field.contains(u'\r')) {
    // A quote inside a field is doubled: a"b is written as "a""b".
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    field = u'"' + field + u'"';
  }
  return field;
}

QString csvLine(const QStringList &fields) {
  QStringList out;
  for (const QString &f : fields)
    out << csvField(f);
  return out.join(u';') + QStringLiteral("\r\n");
}

[[noreturn]] void fail(const QString &path, const QString &why) {
  throw PublicationError(QStringLiteral("%1: %2").arg(path, why).toStdString());
}

} // namespace

QByteArray publicationCsv(const PublishedTable &table) {
  QString out = csvLine(table.headings);
  for (const QStringList &row : table.rows)
    out += csvLine(row);
  return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
}

void writePublicationCsv(const QString &path, const PublishedTable &table) {
  QSaveFile file(path);
  // The file replaces the old one only on commit; any earlier failure throws before commit.
  if (!file.open(QIODevice::WriteOnly) || file.write(publicationCsv(table)) < 0 || !file.commit())
    fail(path, file.errorString());
}

PrintedList publicationList(const PublishedTable &table, const QString &competition) {
  // Every column but the last as wide as its widest text.
  const qsizetype columns = table.headings.size();
  std::vector<qsizetype> widths(static_cast<size_t>(columns));
  for (qsizetype c = 0; c < columns; ++c) {
    widths[c] = table.headings[c].size();
    for (const QStringList &row : table.rows)
      widths[c] = std::max(widths[c], row.value(c).size());
  }
  auto line = [&](const QStringList &fields) {
    QString out;
    for (qsizetype c = 0; c < columns; ++c) {
      const QString value = fields.value(c);
      // The last column is not padded, so no line carries blanks after its last value.
      out += c + 1 < columns ? value.leftJustified(widths[c], u' ') + QStringLiteral("  ") : value;
    }
    // Trimming also drops the padding left when the last values of a row are empty.
    return text::trim(out);
  };
  PrintedList list;
  list.title = competition;
  // Only the heading line is in upper case; the rows keep their own case.
  list.heading = text::upper(line(table.headings));
  list.lines.reserve(static_cast<qsizetype>(table.rows.size()));
  for (const QStringList &row : table.rows)
    list.lines << line(row);
  return list;
}

ListStyle publicationStyle(const PublishedTable &table, const QDate &date) {
  ListStyle style;
  style.subtitle = table.kind + QStringLiteral(" - ") + date.toString(kShortDateFormat);
  style.portrait = true;
  style.pageNumbers = true;
  style.stamp = false;
  style.a4 = true;
  return style;
}

void writePublicationPdf(const QString &path, const PublishedTable &table,
                         const QString &competition, const QDateTime &when) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    fail(path, file.errorString());
  {
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Selvano"));
    writer.setTitle(competition + QStringLiteral(" - ") + table.kind);
    printList(writer, publicationList(table, competition), when,
              publicationStyle(table, when.date()));
  }
  if (!file.commit())
    fail(path, file.errorString());
}

} // namespace merit
