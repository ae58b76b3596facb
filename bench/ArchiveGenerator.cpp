/*
 * Generates seeded made-up candidates and writes them either as fixed-size archive records or as a
 * semicolon-separated CSV of applications. makeCard draws every field of a card from the tables
 * below, builds the codice fiscale from the drawn data and now and then spoils the code or the
 * birth date. generateArchive passes each card through cardForSave and recordFromCard before
 * writing it, sometimes making it a namesake of the previous candidate or blanking its total and
 * score. All values come from one std::mt19937 in a fixed order, so any change to the order or
 * number of draws changes every later candidate for a given seed.
 */
#include "ArchiveGenerator.h"

#include "candidates/CardSave.h"
#include "checks/CodeContents.h"
#include "storage/CandidateRecord.h"

#include <QDate>
#include <QFile>
#include <random>
#include <stdexcept>

namespace {

// Surnames with spaces and an apostrophe; the longest one together with a given name runs past 28
// characters.
const char *const kSurnames[] = {
    "ROSSI",      "RUSSO",      "FERRARI",   "ESPOSITO",
    "BIANCHI",    "ROMANO",     "COLOMBO",   "RICCI",
    "MARINO",     "GRECO",      "BRUNO",     "GALLO",
    "CONTI",      "DE LUCA",    "MANCINI",   "COSTA",
    "GIORDANO",   "RIZZO",      "LOMBARDI",  "MORETTI",
    "BARBIERI",   "FONTANA",    "SANTORO",   "MARIANI",
    "RINALDI",    "CARUSO",     "FERRARA",   "GALLI",
    "MARTINI",    "LEONE",      "LONGO",     "GENTILE",
    "MARTINELLI", "VITALE",     "LOMBARDO",  "SERRA",
    "COPPOLA",    "DE SANTIS",  "D'ANGELO",  "MARCHETTI",
    "PARISI",     "VILLA",      "CONTE",     "FERRO",
    "FABBRI",     "BIANCO",     "MARINI",    "GRASSO",
    "VALENTINI",  "MESSINA",    "SALA",      "DE ANGELIS",
    "GATTI",      "PELLEGRINI", "PALUMBO",   "SANNA",
    "FARINA",     "RIZZI",      "MONTI",     "CATTANEO",
    "MORELLI",    "AMATO",      "SILVESTRI", "DELLA VALLE SANSEVERINO"};
// Stored as UTF-8 bytes, hence QString::fromUtf8 at each use; NICCOLÒ carries a non-ASCII letter.
const char *const kNames[] = {
    "MARIO",  "LUCIA",      "GIUSEPPE",  "ANNA",      "FRANCESCO", "GIULIA", "ANTONIO",
    "CHIARA", "ALESSANDRO", "FRANCESCA", "ANDREA",    "SARA",      "LUCA",   "MARTINA",
    "MARCO",  "ELENA",      "GIOVANNI",  "VALENTINA", "ROBERTO",   "SILVIA", "STEFANO",
    "PAOLA",  "NICCOLÒ",    "FEDERICA",  "MATTEO",    "ELISA",     "DAVIDE", "ILARIA",
    "SIMONE", "ROBERTA",    "PIERLUIGI", "CATERINA"};
// Name, province and cadastral code of each town.
const char *const kTowns[][3] = {
    {"Roma", "RM", "H501"},    {"Milano", "MI", "F205"},  {"Napoli", "NA", "F839"},
    {"Torino", "TO", "L219"},  {"Palermo", "PA", "G273"}, {"Genova", "GE", "D969"},
    {"Bologna", "BO", "A944"}, {"Firenze", "FI", "D612"}, {"Bari", "BA", "A662"},
    {"Catania", "CT", "C351"}, {"Venezia", "VE", "L736"}, {"Verona", "VR", "L781"},
    {"Messina", "ME", "F158"}, {"Padova", "PD", "G224"},  {"Trieste", "TS", "L424"},
    {"Brescia", "BS", "B157"}, {"Parma", "PR", "G337"},   {"Taranto", "TA", "L049"},
    {"Prato", "PO", "G999"},   {"Modena", "MO", "F257"},  {"Reggio Calabria", "RC", "H224"},
    {"Perugia", "PG", "G478"}, {"Livorno", "LI", "E625"}, {"Cagliari", "CA", "B354"},
    {"Forlì", "FC", "D704"},   {"Sassari", "SS", "I452"}, {"Città di Castello", "PG", "C745"},
    {"Cantù", "CO", "B639"}};
const char *const kOutcomes[] = {"Vincitore",     "Idoneo",  "Non idoneo", "Assente",
                                 "Rinunciatario", "Escluso", "Ammesso",    "Non ammesso"};
// Used both for the study title and for the title of each scoring row.
const char *const kTitles[] = {"Laurea magistrale", "Diploma di maturità", "Prova scritta",
                               "Prova orale",       "Servizio prestato",   "Master universitario",
                               "Abilitazione",      "Pubblicazioni",       "Corso di formazione"};

// Draws a uniform index from 0 to N-1 inclusive, with N taken from the array type, so adding
// entries to a table needs no count changed.
template <typename T, size_t N> const T &pick(std::mt19937 &rng, const T (&items)[N]) {
  return items[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

// Each digit is drawn on its own, so leading zeros occur: digits(rng, 5) can give "04712". A count
// of 0 gives an empty string.
QString digits(std::mt19937 &rng, int count) {
  QString s;
  for (int i = 0; i < count; ++i)
    s += QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(rng));
  return s;
}

// A made-up candidate: the card, and the surname and name it was made of.
struct MadeUp {
  FieldMap card;
  QString surname;
  QString given;
};

MadeUp makeCard(std::mt19937 &rng) {
  MadeUp made;
  FieldMap &card = made.card;
  // Every field starts empty, so any field not set below, such as scoring rows past the drawn
  // count, stays empty.
  for (QString &f : card)
    f = QString();
  const QString surname = QString::fromUtf8(pick(rng, kSurnames));
  QString given = QString::fromUtf8(pick(rng, kNames));
  // One card in ten gets a second given name, separated by a space.
  if (std::uniform_int_distribution<int>(0, 9)(rng) == 0)
    given += u' ' + QString::fromUtf8(pick(rng, kNames)); // a second name
  made.surname = surname;
  made.given = given;
  card[Candidato] = surname + u' ' + given;
  const auto &birth = pick(rng, kTowns);
  const auto &home = pick(rng, kTowns);
  card[LuogoNasc] = QString::fromUtf8(birth[0]);
  // The day stops at 28 so that every month has it and the date is always valid.
  const QDate born(std::uniform_int_distribution<int>(1960, 2004)(rng),
                   std::uniform_int_distribution<int>(1, 12)(rng),
                   std::uniform_int_distribution<int>(1, 28)(rng));
  card[DataNasc] = born.toString(QStringLiteral("dd/MM/yyyy"));
  const bool female = std::uniform_int_distribution<int>(0, 1)(rng);
  card[Sesso] = female ? QStringLiteral("F") : QStringLiteral("M");
  // Most codes agree with their card; one card in forty has a code typed
  // wrong, one in forty a birth day typed wrong.
  card[CodFisc] = checks::composeCodiceFiscale(surname, given, born, female, birth[2]);
  // Only values 0 and 1 of the 40 spoil the card. Value 0 puts a K at one of the positions 0 to 14
  // of the code.
  const int typo = std::uniform_int_distribution<int>(0, 39)(rng);
  if (typo == 0)
    card[CodFisc][std::uniform_int_distribution<int>(0, 14)(rng)] = u'K';
  else if (typo == 1)
    card[DataNasc] = born.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
  card[Indirizzo] = QStringLiteral("Via Garibaldi ") + digits(rng, 2);
  card[Cap] = digits(rng, 5);
  card[Citta] = QString::fromUtf8(home[0]);
  card[Prov] = QString::fromUtf8(home[1]);
  card[Cellulare] = QStringLiteral("3") + digits(rng, 9);
  card[Email] = QStringLiteral("candidato%1@example.it").arg(digits(rng, 6));
  card[TipoDoc] = QStringLiteral("Carta d'identità");
  card[NumDoc] = QStringLiteral("CA") + digits(rng, 5) + QStringLiteral("AB");
  card[Cittadinanza] = QStringLiteral("Italiana");
  card[Studio] = QString::fromUtf8(pick(rng, kTitles));
  // One card in five gets the precedence note.
  card[NoteGra] = std::uniform_int_distribution<int>(0, 4)(rng) == 0
                      ? QStringLiteral("Precedenza per età")
                      : QString();
  card[Esito] = QString::fromUtf8(pick(rng, kOutcomes));
  // Between 2 and 19 scoring rows are filled, counted from row 1.
  const int rows = std::uniform_int_distribution<int>(2, 19)(rng);
  for (int row = 1; row <= 19; ++row) {
    if (row > rows)
      continue;
    card[titoloField(row)] = QString::fromUtf8(pick(rng, kTitles));
    // Points in thousandths, written with a decimal comma and three decimals: 12345 gives "12,345"
    // and 7 gives "0,007".
    const int thousandths = std::uniform_int_distribution<int>(0, 30000)(rng);
    card[puntiField(row)] =
        QStringLiteral("%1,%2").arg(thousandths / 1000).arg(thousandths % 1000, 3, 10, QChar(u'0'));
  }
  return made;
}

// A value of a CSV row, quoted only when it must be.
QString csvValue(const QString &value) {
  // A value is quoted only if it holds a semicolon, a double quote or a newline, and inner quotes
  // are doubled, so a"b becomes "a""b".
  if (!value.contains(u';') && !value.contains(u'"') && !value.contains(u'\n'))
    return value;
  return u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

} // namespace

// Truncates any existing file. It throws std::runtime_error if the file cannot be opened or a
// record is written short. An n of 0 or less leaves an empty file.
void generateArchive(const QString &path, int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(out.errorString().toStdString());
  std::optional<FieldMap> previous;
  for (int i = 0; i < n; ++i) {
    FieldMap card = makeCard(rng).card;
    // Now and then a namesake of the previous candidate, alike in the
    // first 28 characters that the card list shows.
    if (previous && std::uniform_int_distribution<int>(0, 49)(rng) == 0)
      card[Candidato] = (*previous)[Candidato].leftJustified(28, u' ') + QStringLiteral(" BIS");
    // Drawn for every card, so the sequence of draws does not depend on the outcome.
    const bool neverCalculated = std::uniform_int_distribution<int>(0, 199)(rng) == 0;
    std::optional<FieldMap> saved = cardForSave(card);
    if (neverCalculated) {
      (*saved)[Totale] = QString();
      (*saved)[Punteggio] = QString();
    }
    const CandidateRecord record = recordFromCard(*saved);
    // Each record is exactly kRecordSize bytes, so the file holds n times kRecordSize bytes.
    if (out.write(record.data(), kRecordSize) != kRecordSize)
      throw std::runtime_error(out.errorString().toStdString());
    // Keeps the saved card, blanks included; a namesake copies the name from it.
    previous = saved;
  }
}

// Builds the whole text in memory and writes it once, throwing std::runtime_error on a failed open
// or a short write.
void generateApplicationsCsv(const QString &path, int n, std::uint32_t seed) {
  // The columns, each with the card field it holds.
  struct Column {
    const char *heading;
    Field field;
  };
  // This order sets both the heading and each row. Surname and given name come first, taken from
  // MadeUp rather than split from Candidato.
  static const Column kColumns[] = {
      {"Codice fiscale", CodFisc},  {"Data di nascita", DataNasc}, {"Luogo di nascita", LuogoNasc},
      {"Sesso", Sesso},             {"Indirizzo", Indirizzo},      {"CAP", Cap},
      {"Città", Citta},             {"Provincia", Prov},           {"Cellulare", Cellulare},
      {"E-mail", Email},            {"Cittadinanza", Cittadinanza}, {"Titolo di studio", Studio}};
  std::mt19937 rng(seed);
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(out.errorString().toStdString());
  QString heading = QStringLiteral("Cognome;Nome");
  for (const Column &c : kColumns)
    heading += u';' + QString::fromUtf8(c.heading);
  // Headings are not passed through csvValue, and each line ends with a bare newline.
  QByteArray text = heading.toUtf8() + '\n';
  for (int i = 0; i < n; ++i) {
    const MadeUp made = makeCard(rng);
    QString row = csvValue(made.surname) + u';' + csvValue(made.given);
    for (const Column &c : kColumns)
      row += u';' + csvValue(made.card[c.field]);
    text += row.toUtf8() + '\n';
  }
  if (out.write(text) != text.size())
    throw std::runtime_error(out.errorString().toStdString());
}
