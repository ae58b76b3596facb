/*
 * Loads the compiled-in table of birthplace codes from CSV, keeps it sorted by code and then by
 * first day, and answers lookups by code and day or by typed name. Names are compared through
 * placeKey, which reduces a name to plain capitals with no separators or prepositions. fromCsv
 * stores each place's keys in advance, so namesPlace does not recompute them for table entries.
 * builtIn parses the resource only once, and every reader calls registerPlaceResource before it
 * opens a resource file.
 */
#include "checks/Places.h"

#include "checks/NameLetters.h"
#include "common/Text.h"

#include <QFile>
#include <algorithm>

// Resources of a static library are registered by hand, outside any
// namespace.
static void registerPlaceResource() { Q_INIT_RESOURCE(places); }

namespace checks {
namespace {

// Splits one CSV line; a field in double quotes may hold commas and doubled
// quotes.
QStringList csvFields(const QString &line) {
  // A quote switches the quoting mode and is not kept, even in the middle of a field. For example,
  // a,"b,""c""" splits into a and b,"c".
  QStringList fields;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u',') {
      fields << field;
      field.clear();
    } else {
      field += c;
    }
  }
  // The last field is added after the loop, so an empty line gives one empty field and a trailing
  // comma gives an empty last field.
  fields << field;
  return fields;
}

// Empty or malformed text gives a null QDate, and Place reads a null date as an open end.
QDate dayOf(const QString &text) { return QDate::fromString(text, Qt::ISODate); }

// The comparator for lower_bound, with a code as the key. It depends on places_ being sorted by
// code.
bool byCode(const Place &a, const QString &code) { return a.code < code; }

// Names are often written without their prepositions: "Reggio Calabria" for
// Reggio di Calabria, "Reggio Emilia" for Reggio nell'Emilia.
bool isPreposition(const QByteArray &word) {
  static const char *const kPrepositions[] = {
      "D",    "DI",    "DA",    "DEL", "DELL",  "DELLO", "DELLA", "DEI",  "DEGLI", "DELLE", "NEL",
      "NELL", "NELLO", "NELLA", "NEI", "NEGLI", "NELLE", "SUL",   "SULL", "SULLO", "SULLA", "IN"};
  // No word in the list has more than five letters, so a longer word skips the search.
  if (word.size() > 5)
    return false;
  for (const char *p : kPrepositions)
    if (word == p)
      return true;
  return false;
}

// Makes one key for each form of the name separated by '/', so "Myanmar/Birmania" gives two keys.
QList<QByteArray> keysOf(const QString &name) {
  QList<QByteArray> keys;
  for (QStringView form : QStringView(name).split(u'/'))
    keys << placeKey(form);
  return keys;
}

} // namespace

PlaceTable PlaceTable::fromCsv(const QByteArray &csv) {
  PlaceTable table;
  const QStringList lines = QString::fromUtf8(csv).split(u'\n');
  // Starts at 1 to skip the header line.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QString line = lines[i];
    // Removes a trailing CR so that files with CRLF line ends parse the same way.
    if (line.endsWith(u'\r'))
      line.chop(1);
    const QStringList f = csvFields(line);
    // Drops blank lines, short lines and lines whose code is not four characters long, without
    // reporting them.
    if (f.size() < 2 || f[0].size() != 4 || f[1].isEmpty())
      continue;
    table.places_.push_back(
        {f[0], f[1], f.value(2), dayOf(f.value(3)), dayOf(f.value(4)), keysOf(f[1])});
  }
  // Places with the same code keep the order of their first days. stable_sort keeps file order
  // when the days are equal.
  std::stable_sort(table.places_.begin(), table.places_.end(), [](const Place &a, const Place &b) {
    return a.code != b.code ? a.code < b.code : a.from < b.from;
  });
  return table;
}

const PlaceTable &PlaceTable::builtIn() {
  // A function-local static, so the resource is read once, on the first call, and shared after
  // that.
  static const PlaceTable table = [] {
    registerPlaceResource();
    QFile file(QStringLiteral(":/data/places.csv"));
    file.open(QIODevice::ReadOnly);
    return fromCsv(file.readAll());
  }();
  return table;
}

QString placeTableNotice() {
  registerPlaceResource();
  QFile file(QStringLiteral(":/data/places-NOTICE.txt"));
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

std::span<const Place> PlaceTable::withCode(const QString &code) const {
  // lower_bound finds the first entry with the code, and the loop walks forward over all entries
  // that share it. An unknown code gives an empty span.
  const auto first = std::lower_bound(places_.begin(), places_.end(), code, byCode);
  auto last = first;
  while (last != places_.end() && last->code == code)
    ++last;
  return {first, last};
}

const Place *PlaceTable::on(const QString &code, QDate day) const {
  if (day.isNull())
    return nullptr;
  const Place *later = nullptr;
  // Entries come oldest first, so the first valid entry wins, and later keeps the earliest place
  // that starts after the day. For a code that begins in 1970 and the day 1965, that place is
  // returned.
  for (const Place &p : withCode(code)) {
    if (p.validOn(day))
      return &p;
    if (!later && day < p.from)
      later = &p;
  }
  return later;
}

const Place *PlaceTable::named(const QString &typed, QDate day) const {
  // Scans the whole table in code order, so when several places match, the one with the lowest
  // code, and then the earliest, is returned.
  for (const Place &p : places_)
    if ((p.to.isNull() || day <= p.to) && namesPlace(typed, p))
      return &p;
  return nullptr;
}

QByteArray placeKey(QStringView name) {
  QByteArray key;
  QByteArray word;
  key.reserve(name.size());
  // Each word is checked whole before it is added, so DI is dropped but DIANO is kept.
  const auto endWord = [&] {
    if (!isPreposition(word))
      key += word;
    word.clear();
  };
  for (QChar c : name) {
    // Any character that plainCharacter maps to 0 ends a word, so "Sant'Angelo" splits into SANT
    // and ANGELO.
    if (const char p = plainCharacter(c))
      word += p;
    else
      endWord();
  }
  endWord();
  return key;
}

bool namesPlace(const QString &typed, const Place &place) {
  QStringView main = typed;
  QStringView bracketed;
  const QString trimmed = text::trim(typed);
  // Only a bracket group at the very end is split off. The check open > 0 keeps a text that begins
  // with "(" whole.
  if (trimmed.endsWith(u')')) {
    const qsizetype open = trimmed.lastIndexOf(u'(');
    if (open > 0) {
      main = QStringView(trimmed).left(open);
      bracketed = QStringView(trimmed).mid(open + 1, trimmed.size() - open - 2);
    }
  }
  const QByteArray typedKey = placeKey(main);
  // The bracketed text counts only for a foreign state. "Berlino (Germania)" can match the Germany
  // entry, while "(RM)" after an Italian town is simply dropped.
  const QByteArray stateKey = place.isForeignState() ? placeKey(bracketed) : QByteArray();
  // A place made by hand with no keys gets them computed here.
  const QList<QByteArray> keys = place.keys.isEmpty() ? keysOf(place.name) : place.keys;
  for (const QByteArray &key : keys)
    if (!key.isEmpty() && (key == typedKey || key == stateKey))
      return true;
  return false;
}

} // namespace checks
