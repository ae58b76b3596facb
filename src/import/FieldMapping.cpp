/*
 * Matches the columns of a table to card fields, and names those fields for the command line and
 * for clerks. A heading is reduced by headingKey to a plain key and looked up in one table, built
 * on first use from the office headings, the card's labels and the record's field names.
 * automaticMapping and assignTarget never give a target to a second column, and they keep a whole
 * name (Candidato) apart from its surname and name parts. columnByName and columnLetters turn a
 * command-line column into a zero-based index and back.
 */
#include "import/FieldMapping.h"

#include "common/Text.h"

#include <QHash>

namespace import {
namespace {

// targetLabel indexes kLabels by the field itself, so each entry must sit at the index equal to
// its field's value.
struct Label {
  Field field;
  const char *label;
};

// The card's own labels, without their colons.
constexpr Label kLabels[] = {
    {Candidato, "Cognome e nome candidato"}, {CodFisc, "Codice fiscale"},
    {LuogoNasc, "Luogo di nascita"},         {DataNasc, "Data di nascita"},
    {Sesso, "Sesso"},                        {Indirizzo, "Indirizzo di residenza"},
    {Cap, "CAP"},                            {Citta, "Città"},
    {Prov, "Provincia"},                     {TelCasa, "Tel casa"},
    {Cellulare, "Cellulare"},                {Email, "E-mail"},
    {TipoDoc, "Tipo documento"},             {NumDoc, "Numero documento"},
    {EnteDoc, "Ente di rilascio"},           {RilDoc, "Data di rilascio"},
    {ScaDoc, "Data di scadenza"},            {Cittadinanza, "Cittadinanza"},
    {Civile, "Stato civile"},                {Familiari, "Familiari a carico"},
    {Studio, "Titolo di studio"},            {Condanne, "Condanne penali"},
    {Preferenze, "Titoli preferenziali"},    {NoteGra, "Note per graduatoria"},
    {Annotazioni, "Annotazioni"},            {Esito, "Esito concorsuale"},
};

// These keys are inserted as written, so they must already be in headingKey's form; labels and
// field names go through headingKey first.
struct Heading {
  const char *heading; // as headingKey() leaves it
  Target target;
};

// Headings as offices write them, after headingKey(). The record's field
// names and the card's labels are recognised besides these.
constexpr Heading kHeadings[] = {
    {"cognome", kCognome},
    {"nome", kNome},
    {"cognome e nome", Candidato},
    {"cognome nome", Candidato},
    {"nominativo", Candidato},
    {"candidato", Candidato},
    {"codice fiscale", CodFisc},
    {"cf", CodFisc},
    {"c f", CodFisc},
    {"cod fiscale", CodFisc},
    {"cod fisc", CodFisc},
    {"codicefiscale", CodFisc},
    {"luogo nascita", LuogoNasc},
    {"comune di nascita", LuogoNasc},
    {"comune nascita", LuogoNasc},
    {"citta di nascita", LuogoNasc},
    {"nato a", LuogoNasc},
    {"nata a", LuogoNasc},
    {"data nascita", DataNasc},
    {"nato il", DataNasc},
    {"nata il", DataNasc},
    {"genere", Sesso},
    {"indirizzo", Indirizzo},
    {"residenza", Indirizzo},
    {"indirizzo residenza", Indirizzo},
    {"c a p", Cap},
    {"codice postale", Cap},
    {"comune", Citta},
    {"citta", Citta},
    {"comune di residenza", Citta},
    {"citta di residenza", Citta},
    {"localita", Citta},
    {"prov", Prov},
    {"sigla provincia", Prov},
    {"provincia di residenza", Prov},
    {"telefono", TelCasa},
    {"tel", TelCasa},
    {"telefono casa", TelCasa},
    {"telefono fisso", TelCasa},
    {"tel casa", TelCasa},
    {"cell", Cellulare},
    {"telefono cellulare", Cellulare},
    {"tel cellulare", Cellulare},
    {"e mail", Email},
    {"email", Email},
    {"pec", Email},
    {"mail", Email},
    {"posta elettronica", Email},
    {"posta elettronica certificata", Email},
    {"indirizzo email", Email},
    {"indirizzo e mail", Email},
    {"indirizzo pec", Email},
    {"e mail pec", Email},
    {"email pec", Email},
    {"nazionalita", Cittadinanza},
    {"titolo studio", Studio},
    {"note graduatoria", NoteGra},
    {"note", Annotazioni},
    {"esito", Esito},
};

// True for the run of fields from Candidato to Esito, the personal data that mappableTargets lists
// after the name parts.
bool isPersonalField(Target t) { return t >= Candidato && t <= Esito; }

// A heading reduced to what tells it apart: lower case, no accents, words
// of letters and digits separated by one blank ("Codice_Fiscale:" and
// "codice fiscale" alike).
QString headingKey(const QString &heading) {
  // Decomposition splits an accented letter into its base and a combining mark, which the loop
  // drops: "Città" becomes "citta".
  const QString plain = heading.normalized(QString::NormalizationForm_KD);
  QString key;
  bool blank = false;
  for (QChar c : plain) {
    if (c.isMark())
      continue;
    if (c.isLetterOrNumber()) {
      // A blank goes only between two words: separators before the first word find key empty, and
      // those after the last have nothing following, so " C.F. " gives "c f".
      if (blank && !key.isEmpty())
        key += u' ';
      blank = false;
      key += c.toLower();
    } else {
      blank = true;
    }
  }
  return key;
}

const QHash<QString, Target> &headingTable() {
  // Built once, on the first call. QHash::insert replaces an existing key, so a label or field
  // name whose key equals an office heading takes its place.
  static const QHash<QString, Target> table = [] {
    QHash<QString, Target> t;
    for (const Heading &h : kHeadings)
      t.insert(QString::fromUtf8(h.heading), h.target);
    for (const Label &l : kLabels) {
      t.insert(headingKey(QString::fromUtf8(l.label)), l.field);
      t.insert(headingKey(QString::fromLatin1(kFields[l.field].name)), l.field);
    }
    return t;
  }();
  return table;
}

} // namespace

const std::vector<Target> &mappableTargets() {
  static const std::vector<Target> targets = [] {
    // Order: the two name parts, the personal fields, then for each row from 1 to 19 its title
    // followed by its points.
    std::vector<Target> t{kCognome, kNome};
    for (int f = Candidato; f <= Esito; ++f)
      t.push_back(f);
    for (int row = 1; row <= 19; ++row) {
      t.push_back(titoloField(row));
      t.push_back(puntiField(row));
    }
    return t;
  }();
  return targets;
}

QString targetName(Target target) {
  if (target == kCognome)
    return QStringLiteral("Cognome");
  if (target == kNome)
    return QStringLiteral("Nome");
  // kNoTarget and any value outside the record's fields give an empty text.
  if (target >= 0 && target < kFieldCount)
    return QString::fromLatin1(kFields[target].name);
  return {};
}

// Only mappable targets are found; the name is trimmed and compared without regard to case.
std::optional<Target> targetByName(const QString &name) {
  for (Target t : mappableTargets())
    if (targetName(t).compare(text::trim(name), Qt::CaseInsensitive) == 0)
      return t;
  return std::nullopt;
}

QString targetLabel(Target target) {
  if (target == kCognome || target == kNome)
    return targetName(target);
  if (isPersonalField(target))
    return QString::fromUtf8(kLabels[target].label);
  // Titles and points are consecutive, so Titolo01 + 4 gives "Titolo o prova, riga 5".
  if (target >= Titolo01 && target <= Titolo19)
    return QStringLiteral("Titolo o prova, riga %1").arg(target - Titolo01 + 1);
  if (target >= Punti01 && target <= Punti19)
    return QStringLiteral("Punti, riga %1").arg(target - Punti01 + 1);
  return {};
}

Target targetOfHeading(const QString &heading) {
  // A key missing from the table gives kNoTarget; titles and points never appear in it.
  return headingTable().value(headingKey(heading), kNoTarget);
}

Mapping automaticMapping(const QStringList &headings) {
  // Every column starts with no target, one entry per heading.
  Mapping mapping(static_cast<size_t>(headings.size()), kNoTarget);
  for (qsizetype c = 0; c < headings.size(); ++c) {
    const Target t = targetOfHeading(headings[c]);
    if (t == kNoTarget)
      continue;
    // The first column that names a field keeps it; a later one stays
    // unused rather than taking it away.
    bool taken = false;
    // Candidato clashes with kCognome and kNome, which fill the same name, but those two do not
    // clash with each other: headings "Cognome", "Nome", "Nominativo" give kCognome, kNome and
    // nothing.
    for (Target other : mapping)
      taken = taken || other == t || (t == Candidato && (other == kCognome || other == kNome)) ||
              ((t == kCognome || t == kNome) && other == Candidato);
    if (!taken)
      mapping[static_cast<size_t>(c)] = t;
  }
  return mapping;
}

void assignTarget(Mapping &mapping, int column, Target target) {
  // A negative column leaves the mapping as it is.
  if (column < 0)
    return;
  // A column past the end grows the mapping; the new columns between have no target.
  if (static_cast<size_t>(column) >= mapping.size())
    mapping.resize(static_cast<size_t>(column) + 1, kNoTarget);
  // Clearing a column with kNoTarget leaves every other column as it was.
  if (target != kNoTarget)
    for (Target &other : mapping)
      if (other == target || (target == Candidato && (other == kCognome || other == kNome)) ||
          ((target == kCognome || target == kNome) && other == Candidato))
        other = kNoTarget;
  mapping[static_cast<size_t>(column)] = target;
}

bool mapsName(const Mapping &mapping) {
  for (Target t : mapping)
    if (t == Candidato || t == kCognome || t == kNome)
      return true;
  return false;
}

QString columnLetters(int column) {
  QString letters;
  // Letters count in base 26 with no zero digit: column 25 gives n = 26, "Z"; column 26 gives n =
  // 27, the digit (27 - 1) % 26 = 0 → "A", then n = 1 → "A", so "AA".
  for (int n = column + 1; n > 0; n = (n - 1) / 26)
    letters.prepend(QChar(u'A' + (n - 1) % 26));
  return letters;
}

std::optional<int> columnByName(const QString &column, const QStringList &headings,
                                int columnCount, bool spreadsheet) {
  const QString wanted = text::trim(column);
  // Headings are tried first, so a heading "2" or "B" wins over the column of that number or
  // letters.
  for (qsizetype c = 0; c < headings.size(); ++c)
    if (text::trim(headings[c]).compare(wanted, Qt::CaseInsensitive) == 0)
      return static_cast<int>(c);
  bool number = false;
  const int n = wanted.toInt(&number);
  // A number outside 1 to columnCount gives nothing rather than being tried as letters.
  if (number)
    return n >= 1 && n <= columnCount ? std::optional<int>(n - 1) : std::nullopt;
  // Letters count only in a spreadsheet, and at most three of them.
  if (!spreadsheet || wanted.isEmpty() || wanted.size() > 3)
    return std::nullopt;
  int index = 0;
  for (QChar c : wanted) {
    const char16_t u = c.toUpper().unicode();
    if (u < u'A' || u > u'Z')
      return std::nullopt;
    // "AB" gives 1 × 26 + 2 = 28, so the column index 27, which columnLetters(27) turns back into
    // "AB".
    index = index * 26 + (u - u'A' + 1);
  }
  // Letters always give an index of at least 1; only the upper bound needs checking.
  return index <= columnCount ? std::optional<int>(index - 1) : std::nullopt;
}

} // namespace import
