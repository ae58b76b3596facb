#include "ArchiveGenerator.h"

#include "candidates/CardSave.h"
#include "storage/CandidateRecord.h"

#include <QFile>
#include <random>
#include <stdexcept>

namespace {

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
const char *const kNames[] = {
    "MARIO",  "LUCIA",      "GIUSEPPE",  "ANNA",      "FRANCESCO", "GIULIA", "ANTONIO",
    "CHIARA", "ALESSANDRO", "FRANCESCA", "ANDREA",    "SARA",      "LUCA",   "MARTINA",
    "MARCO",  "ELENA",      "GIOVANNI",  "VALENTINA", "ROBERTO",   "SILVIA", "STEFANO",
    "PAOLA",  "NICCOLÒ",    "FEDERICA",  "MATTEO",    "ELISA",     "DAVIDE", "ILARIA",
    "SIMONE", "ROBERTA",    "PIERLUIGI", "CATERINA"};
const char *const kTowns[][2] = {{"Roma", "RM"},    {"Milano", "MI"},  {"Napoli", "NA"},
                                 {"Torino", "TO"},  {"Palermo", "PA"}, {"Genova", "GE"},
                                 {"Bologna", "BO"}, {"Firenze", "FI"}, {"Bari", "BA"},
                                 {"Catania", "CT"}, {"Venezia", "VE"}, {"Verona", "VR"},
                                 {"Messina", "ME"}, {"Padova", "PD"},  {"Trieste", "TS"},
                                 {"Brescia", "BS"}, {"Parma", "PR"},   {"Taranto", "TA"},
                                 {"Prato", "PO"},   {"Modena", "MO"},  {"Reggio Calabria", "RC"},
                                 {"Perugia", "PG"}, {"Livorno", "LI"}, {"Cagliari", "CA"},
                                 {"Forlì", "FC"},   {"Sassari", "SS"}, {"Città di Castello", "PG"},
                                 {"Cantù", "CO"}};
const char *const kOutcomes[] = {"Vincitore",     "Idoneo",  "Non idoneo", "Assente",
                                 "Rinunciatario", "Escluso", "Ammesso",    "Non ammesso"};
const char *const kTitles[] = {"Laurea magistrale", "Diploma di maturità", "Prova scritta",
                               "Prova orale",       "Servizio prestato",   "Master universitario",
                               "Abilitazione",      "Pubblicazioni",       "Corso di formazione"};

template <typename T, size_t N> const T &pick(std::mt19937 &rng, const T (&items)[N]) {
  return items[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

QString digits(std::mt19937 &rng, int count) {
  QString s;
  for (int i = 0; i < count; ++i)
    s += QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(rng));
  return s;
}

FieldMap makeCard(std::mt19937 &rng) {
  FieldMap card;
  for (QString &f : card)
    f = QString();
  QString name =
      QString::fromUtf8(pick(rng, kSurnames)) + u' ' + QString::fromUtf8(pick(rng, kNames));
  if (std::uniform_int_distribution<int>(0, 9)(rng) == 0)
    name += u' ' + QString::fromUtf8(pick(rng, kNames)); // a second name
  card[Candidato] = name;
  const auto &birth = pick(rng, kTowns);
  const auto &home = pick(rng, kTowns);
  card[LuogoNasc] = QString::fromUtf8(birth[0]);
  card[DataNasc] = QStringLiteral("%1/%2/%3")
                       .arg(std::uniform_int_distribution<int>(1, 28)(rng), 2, 10, QChar(u'0'))
                       .arg(std::uniform_int_distribution<int>(1, 12)(rng), 2, 10, QChar(u'0'))
                       .arg(std::uniform_int_distribution<int>(1960, 2004)(rng));
  card[Sesso] =
      std::uniform_int_distribution<int>(0, 1)(rng) ? QStringLiteral("F") : QStringLiteral("M");
  card[CodFisc] = QStringLiteral("RSSMRA") + digits(rng, 2) + QStringLiteral("A") + digits(rng, 2) +
                  QStringLiteral("H501Z");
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
  card[NoteGra] = std::uniform_int_distribution<int>(0, 4)(rng) == 0
                      ? QStringLiteral("Precedenza per età")
                      : QString();
  card[Esito] = QString::fromUtf8(pick(rng, kOutcomes));
  const int rows = std::uniform_int_distribution<int>(2, 19)(rng);
  for (int row = 1; row <= 19; ++row) {
    if (row > rows)
      continue;
    card[titoloField(row)] = QString::fromUtf8(pick(rng, kTitles));
    const int thousandths = std::uniform_int_distribution<int>(0, 30000)(rng);
    card[puntiField(row)] =
        QStringLiteral("%1,%2").arg(thousandths / 1000).arg(thousandths % 1000, 3, 10, QChar(u'0'));
  }
  return card;
}

} // namespace

void generateArchive(const QString &path, int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(out.errorString().toStdString());
  std::optional<FieldMap> previous;
  for (int i = 0; i < n; ++i) {
    FieldMap card = makeCard(rng);
    // Now and then a namesake of the previous candidate, alike in the
    // first 28 characters that the card list shows.
    if (previous && std::uniform_int_distribution<int>(0, 49)(rng) == 0)
      card[Candidato] = (*previous)[Candidato].leftJustified(28, u' ') + QStringLiteral(" BIS");
    const bool neverCalculated = std::uniform_int_distribution<int>(0, 199)(rng) == 0;
    std::optional<FieldMap> saved = cardForSave(card);
    if (neverCalculated) {
      (*saved)[Totale] = QString();
      (*saved)[Punteggio] = QString();
    }
    const CandidateRecord record = recordFromCard(*saved);
    if (out.write(record.data(), kRecordSize) != kRecordSize)
      throw std::runtime_error(out.errorString().toStdString());
    previous = saved;
  }
}
