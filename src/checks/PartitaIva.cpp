/*
 * Validates an 11-digit partita IVA by its check digit and names the VAT office that issued it.
 * isValidPartitaIva checks the length, then that every character is a digit, then the weighted
 * sum. officeCode takes the three digits at positions 8 to 10, and vatOfficeName looks that text
 * up in kOffices by a linear search.
 */
#include "checks/PartitaIva.h"

#include <array>
#include <utility>

namespace checks {
namespace {

// One row of the office table: code is the three-digit text compared with officeCode's result, and
// name is the office as UTF-16 text.
struct Office {
  const char *code;
  const char16_t *name;
};

// The VAT offices by the code inside the number. 120 and 121 are later
// codes of the second offices of Bologna and Napoli.
constexpr std::array<Office, 104> kOffices = {{
    {"001", u"Torino"},
    {"002", u"Vercelli"},
    {"003", u"Novara"},
    {"004", u"Cuneo"},
    {"005", u"Asti"},
    {"006", u"Alessandria"},
    {"007", u"Aosta"},
    {"008", u"Imperia"},
    {"009", u"Savona"},
    {"010", u"Genova 1"},
    {"011", u"La Spezia"},
    {"012", u"Varese"},
    {"013", u"Como"},
    {"014", u"Sondrio"},
    {"015", u"Milano 1"},
    {"016", u"Bergamo"},
    {"017", u"Brescia 1"},
    {"018", u"Pavia"},
    {"019", u"Cremona"},
    {"020", u"Mantova"},
    {"021", u"Bolzano"},
    {"022", u"Trento"},
    {"023", u"Verona"},
    {"024", u"Vicenza"},
    {"025", u"Belluno"},
    {"026", u"Treviso"},
    {"027", u"Venezia"},
    {"028", u"Padova"},
    {"029", u"Rovigo"},
    {"030", u"Udine"},
    {"031", u"Gorizia"},
    {"032", u"Trieste"},
    {"033", u"Piacenza"},
    {"034", u"Parma"},
    {"035", u"Reggio Emilia"},
    {"036", u"Modena"},
    {"037", u"Bologna 1"},
    {"038", u"Ferrara"},
    {"039", u"Ravenna"},
    {"040", u"Forlì"},
    {"041", u"Pesaro"},
    {"042", u"Ancona"},
    {"043", u"Macerata"},
    {"044", u"Ascoli Piceno"},
    {"045", u"Massa Carrara"},
    {"046", u"Lucca"},
    {"047", u"Pistoia"},
    {"048", u"Firenze 1"},
    {"049", u"Livorno"},
    {"050", u"Pisa"},
    {"051", u"Arezzo"},
    {"052", u"Siena"},
    {"053", u"Grosseto"},
    {"054", u"Perugia"},
    {"055", u"Terni"},
    {"056", u"Viterbo"},
    {"057", u"Rieti"},
    {"058", u"Roma 1"},
    {"059", u"Latina"},
    {"060", u"Frosinone"},
    {"061", u"Caserta"},
    {"062", u"Benevento"},
    {"063", u"Napoli 1"},
    {"064", u"Avellino"},
    {"065", u"Salerno"},
    {"066", u"Aquila"},
    {"067", u"Teramo"},
    {"068", u"Pescara"},
    {"069", u"Chieti"},
    {"070", u"Campobasso"},
    {"071", u"Foggia"},
    {"072", u"Bari"},
    {"073", u"Taranto"},
    {"074", u"Brindisi"},
    {"075", u"Lecce"},
    {"076", u"Potenza"},
    {"077", u"Matera"},
    {"078", u"Cosenza"},
    {"079", u"Catanzaro"},
    {"080", u"Reggio Calabria"},
    {"081", u"Trapani"},
    {"082", u"Palermo"},
    {"083", u"Messina"},
    {"084", u"Agrigento"},
    {"085", u"Caltanissetta"},
    {"086", u"Enna"},
    {"087", u"Catania"},
    {"088", u"Ragusa"},
    {"089", u"Siracusa"},
    {"090", u"Sassari"},
    {"091", u"Nuoro"},
    {"092", u"Cagliari"},
    {"093", u"Pordenone"},
    {"094", u"Isernia"},
    {"095", u"Oristano"},
    {"096", u"Monza (Milano 2)"},
    {"097", u"Prato (Firenze 2)"},
    {"098", u"Brescia 2"},
    {"099", u"Chiavari (Genova 2)"},
    {"100", u"Roma 2"},
    {"101", u"Bologna 2"},
    {"102", u"Napoli 2"},
    {"120", u"Bologna 2"},
    {"121", u"Napoli 2"},
}};

// Accepts ASCII digits only, because the sum below subtracts '0' and needs each digit to give a
// value from 0 to 9.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

bool isValidPartitaIva(const QString &number) {
  // Checking the length first keeps every index below within the text.
  if (number.size() != kPartitaIvaLength)
    return false;
  for (const QChar c : number)
    if (!isDigit(c))
      return false;
  int sum = 0;
  // Only the first ten digits enter the sum. For 1234567890 the loop adds 1, 4, 3, 8, 5, 3, 7, 7,
  // 9 and 0, which comes to 47. A doubled digit above 9 loses 9, so 6 becomes 12 and then 3.
  for (int i = 0; i < kPartitaIvaLength - 1; ++i) {
    const int digit = number[i].unicode() - u'0';
    // i counts from 0, so an odd i is an even position: doubled, digits added.
    if (i % 2 == 0)
      sum += digit;
    else
      sum += 2 * digit > 9 ? 2 * digit - 9 : 2 * digit;
  }
  // The outer % 10 makes a sum ending in 0 give a check of 0 rather than 10. A sum of 47 gives 3,
  // so 12345678903 passes.
  const int check = (10 - sum % 10) % 10;
  return number[kPartitaIvaLength - 1].unicode() - u'0' == check;
}

// There is no length check here. A shorter text yields fewer characters, or none, and that result
// then matches no office.
QString officeCode(const QString &number) { return number.mid(7, 3); }

// Searches all 104 rows. An unknown code, including one of the wrong length, gives nullopt.
std::optional<QString> vatOfficeName(const QString &code) {
  for (const Office &office : kOffices)
    if (code == QLatin1String(office.code))
      return QString::fromUtf16(office.name);
  return std::nullopt;
}

} // namespace checks
