/*
 * Keeps the table of preference categories for a competition: the built-in table, or a text file
 * at the path catalogue gives for the archive, which replaces it. The file holds one category per
 * line as letter, 1 or 0, and description, separated by tabs. tableText writes that form and
 * parseTable reads it back, and both go through tableProblem. Its rules are at least one category,
 * letters of ASCII a-z only, no letter twice ignoring case, and a non-empty description without
 * tabs or line breaks.
 */
#include "merit/CategoryTable.h"

#include "common/FileModes.h"
#include "common/Text.h"
#include "storage/Catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <sys/stat.h>

namespace merit {

// Built once on first use; only category e has counted set.
const CategoryTable &builtInTable() {
  static const CategoryTable table = {
      {QStringLiteral("a"), false,
       QStringLiteral("insigniti di medaglia al valor militare o civile")},
      {QStringLiteral("b"), false,
       QStringLiteral("mutilati e invalidi per servizio nel settore pubblico e privato")},
      {QStringLiteral("c"), false,
       QStringLiteral("orfani dei caduti e figli dei mutilati, invalidi e inabili per servizio "
                      "nel settore pubblico e privato")},
      {QStringLiteral("d"), false,
       QStringLiteral("lodevole servizio per almeno un anno nell'amministrazione che ha indetto "
                      "il concorso")},
      {QStringLiteral("e"), true, QStringLiteral("numero dei figli a carico")},
      {QStringLiteral("f"), false,
       QStringLiteral("invalidi e mutilati civili non compresi alla lettera b)")},
      {QStringLiteral("g"), false,
       QStringLiteral("militari volontari delle Forze armate congedati senza demerito")},
      {QStringLiteral("h"), false,
       QStringLiteral("atleti dei gruppi sportivi militari e dei corpi civili dello Stato")},
  };
  return table;
}

// Letters compare lowercased, so "B" finds b; the result is -1 when no category has the letter.
int categoryIndex(const CategoryTable &table, const QString &letter) {
  const QString wanted = text::lower(letter);
  for (size_t i = 0; i < table.size(); ++i)
    if (text::lower(table[i].letter) == wanted)
      return static_cast<int>(i);
  return -1;
}

// ASCII letters only, so an accented letter or a digit fails.
bool isCategoryLetter(const QString &letter) {
  if (letter.isEmpty())
    return false;
  for (QChar c : letter)
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
      return false;
  return true;
}

QString tableProblem(const CategoryTable &table) {
  if (table.empty())
    return QStringLiteral("la tabella non contiene nessuna categoria");
  for (size_t i = 0; i < table.size(); ++i) {
    const Category &c = table[i];
    const QString where = QStringLiteral("categoria %1: ").arg(i + 1);
    if (!isCategoryLetter(c.letter))
      return where + QStringLiteral("la lettera deve essere composta soltanto di lettere (a-z)");
    // Each category is compared only with those before it, so the message names the second of two
    // equal letters.
    for (size_t j = 0; j < i; ++j)
      if (text::lower(table[j].letter) == text::lower(c.letter))
        return where + QStringLiteral("la lettera %1 compare due volte").arg(c.letter);
    if (text::trim(c.description).isEmpty())
      return where + QStringLiteral("manca la descrizione");
    if (c.description.contains(u'\t') || c.description.contains(u'\n') ||
        c.description.contains(u'\r'))
      return where +
             QStringLiteral("la descrizione non può contenere tabulazioni o ritorni a capo");
  }
  return {};
}

// Letters are written lowercase and descriptions trimmed, and every line ends with a newline.
QByteArray tableText(const CategoryTable &table) {
  QString out;
  for (const Category &c : table)
    out += text::lower(c.letter) + u'\t' + (c.counted ? u'1' : u'0') + u'\t' +
           text::trim(c.description) + u'\n';
  return out.toUtf8();
}

namespace {

QString decodeTableFile(const QByteArray &bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8.decode(bytes);
  // Text that is not valid UTF-8 is decoded again by text::decode. A leading byte order mark is
  // dropped either way.
  if (utf8.hasError())
    decoded = text::decode(std::string_view(bytes.constData(), size_t(bytes.size())));
  if (decoded.startsWith(QChar(0xFEFF)))
    decoded.remove(0, 1);
  return decoded;
}

} // namespace

CategoryTable parseTable(const QByteArray &bytes) {
  CategoryTable table;
  // A trailing \r is chopped from each line, so either line ending reads the same. Blank lines are
  // skipped but still counted in line numbers.
  const QStringList lines = decodeTableFile(bytes).split(u'\n');
  for (qsizetype n = 0; n < lines.size(); ++n) {
    QString line = lines[n];
    if (line.endsWith(u'\r'))
      line.chop(1);
    if (text::trim(line).isEmpty())
      continue;
    const QStringList parts = line.split(u'\t');
    const QString where = QStringLiteral("riga %1: ").arg(n + 1);
    if (parts.size() != 3)
      throw TableError((where + QStringLiteral("servono lettera, tabulazione, 1 o 0, "
                                               "tabulazione e descrizione"))
                           .toStdString());
    const QString counted = text::trim(parts[1]);
    if (counted != u'0' && counted != u'1')
      throw TableError(
          (where + QStringLiteral("il secondo campo deve essere 1 (categoria numerica) o 0"))
              .toStdString());
    const Category category{text::lower(text::trim(parts[0])), counted == u'1',
                            text::trim(parts[2])};
    table.push_back(category);
    // Checking after each line makes the error name the line that broke a rule. section drops the
    // "categoria n: " prefix so that "riga n: " stands in its place.
    const QString problem = tableProblem(table);
    if (!problem.isEmpty())
      throw TableError((where + problem.section(QStringLiteral(": "), 1)).toStdString());
  }
  // Catches a file with only blank lines, which adds no category.
  const QString problem = tableProblem(table);
  if (!problem.isEmpty())
    throw TableError(problem.toStdString());
  return table;
}

// No file means the built-in table with false. A file that exists but cannot be read or parsed
// raises TableError prefixed with its path; it is never replaced by the built-in table.
CompetitionTable tableOfCompetition(const QString &archivePath) {
  const QString path = catalogue::preferenceTableOf(archivePath);
  QFile file(path);
  if (!file.exists())
    return {builtInTable(), false};
  if (!file.open(QIODevice::ReadOnly))
    throw TableError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw TableError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
  try {
    return {parseTable(bytes), true};
  } catch (const TableError &e) {
    throw TableError(
        QStringLiteral("%1: %2").arg(path, QString::fromUtf8(e.what())).toStdString());
  }
}

// The table is validated before the disk is touched. QSaveFile writes to a temporary file and
// replaces the table only on commit, so a failed write leaves the old table whole.
void saveTableOfCompetition(const QString &archivePath, const CategoryTable &table) {
  const QString problem = tableProblem(table);
  if (!problem.isEmpty())
    throw TableError(problem.toStdString());
  const QString path = catalogue::preferenceTableOf(archivePath);
  const bool isNew = !QFileInfo::exists(path);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(tableText(table)) < 0 || !file.commit())
    throw TableError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
  // Like every file the program makes in its folder; a table that was
  // there keeps its mode.
  if (isNew)
    ::chmod(QFile::encodeName(path).constData(), newFileMode(QFileInfo(path).absolutePath()));
}

void dropTableOfCompetition(const QString &archivePath) {
  const QString path = catalogue::preferenceTableOf(archivePath);
  QFile file(path);
  // A table that is not there is no error.
  if (file.exists() && !file.remove())
    throw TableError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace merit
