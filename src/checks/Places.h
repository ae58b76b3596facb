#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <span>
#include <vector>

namespace checks {

// A birthplace a codice fiscale can name: an Italian municipality, past or
// present, by its cadastral code (A001 ... M999), or a foreign state (Z...).
struct Place {
  QString code;
  QString name; // as the table writes it: "Roma", "Stati Uniti d'America"
  QString area; // the province ("RM"), or the state's ISO code ("US")
  QDate from;   // first day the code stood for this place (null: always)
  QDate to;     // last day (null: still in use)
  // The placeKey of each form of the name ("Myanmar/Birmania" has two);
  // the table fills it in, a place made by hand may leave it empty.
  QList<QByteArray> keys;

  bool isForeignState() const { return code.startsWith(u'Z'); }
  bool validOn(QDate day) const {
    return (from.isNull() || day >= from) && (to.isNull() || day <= to);
  }
};

// The table of places the program carries (data/places.csv, compiled in).
class PlaceTable {
public:
  // Reads the table's CSV: a header line, then code, name, province or
  // state, valid from, valid to (yyyy-mm-dd, empty when open). Lines that
  // do not hold a code and a name are left out.
  static PlaceTable fromCsv(const QByteArray &csv);
  // The table compiled into the program, read once on first use.
  static const PlaceTable &builtIn();

  // Every place that bore the code, oldest first; empty when unknown.
  std::span<const Place> withCode(const QString &code) const;
  // The place the code stood for on that day: the one valid then, or else
  // the first one valid later. The table's first days often mark a change
  // of province (Pordenone 1968, Isernia 1970, Oristano 1974), not the day
  // the place got its code, so a day before them still finds the place; a
  // place whose code ended before that day is never found. Null for a null
  // day or when no place qualifies.
  const Place *on(const QString &code, QDate day) const;
  // The first place the typed name names (see namesPlace) whose code had
  // not ended by that day; null when there is none.
  const Place *named(const QString &typed, QDate day) const;
  int size() const { return static_cast<int>(places_.size()); }

private:
  std::vector<Place> places_; // by code, then by first day
};

// Where the table comes from and under which licences (data/places-NOTICE.txt,
// compiled in with the table).
QString placeTableNotice();

// The place name reduced to what a comparison looks at: its words in plain
// capitals run together, without blanks, apostrophes or other marks and
// without the prepositions a name is often written without (di, del, nell',
// in ...): "Sant'Angelo d'Alife" -> "SANTANGELOALIFE", "Reggio nell'Emilia"
// -> "REGGIOEMILIA".
QByteArray placeKey(QStringView name);

// True when a birthplace as typed on a card names the place: case, accents,
// apostrophes, blanks, prepositions and a province or state in brackets at
// the end ("Roma (RM)", "Berlino (Germania)") do not count. A name the table gives
// in two forms ("Myanmar/Birmania") matches either. For a foreign state the
// state named in brackets also matches.
bool namesPlace(const QString &typed, const Place &place);

} // namespace checks
