// Checks of a codice fiscale and of a partita IVA, as the check windows make
// them, and of the codes on the cards of a competition.
#include "checks/ArchiveCodeCheck.h"
#include "checks/CheckMessages.h"
#include "checks/CodeDescription.h"
#include "checks/CodiceFiscale.h"
#include "checks/PartitaIva.h"
#include "cli/Cli.h"
#include "cli/Json.h"
#include "common/Text.h"

namespace cli {
namespace {

// Takes exactly one argument and upper-cases it, so a code in lower case is checked as if it had
// been typed in capitals.
QString theCode(const Context &c, const char *what) {
  if (c.args.size() != 1)
    throw UsageError(QStringLiteral("Manca %1.").arg(QLatin1String(what)).toStdString());
  return text::upper(c.args[0]);
}

const CliCommand checkCf("check-cf", "check-cf CODICE", [](Context &c) {
  const QString code = theCode(c, "il codice fiscale");
  // A wrong length exits with Usage (2), which keeps it apart from a full-length invalid code,
  // which exits with Invalid (1).
  if (code.size() != checks::kCodiceFiscaleLength) {
    c.err << terminalText(kCodFiscLength) << '\n';
    return Usage;
  }
  const bool valid = checks::isValidCodiceFiscale(code);
  c.out << (valid ? "VALIDO" : "ERRATO") << '\n';
  return valid ? Done : Invalid;
});

const CliCommand decodeCf("decode-cf", "decode-cf CODICE", [](Context &c) {
  const QString code = theCode(c, "il codice fiscale");
  if (code.size() != checks::kCodiceFiscaleLength) {
    c.err << terminalText(kCodFiscLength) << '\n';
    return Usage;
  }
  // A code that is not valid gives no description, and that is printed as ERRATO.
  const auto described = checks::describeCodiceFiscale(code, QDate::currentDate());
  if (!described) {
    c.out << "ERRATO\n";
    return Invalid;
  }
  c.out << "VALIDO\t" << checks::describedFields(*described) << '\n';
  return Done;
});

const CliCommand checkCards("check-cards", "check-cards NOME", [](Context &c) {
  if (c.args.size() != 1)
    throw UsageError("Manca il nome del concorso.");
  // Each card with a problem goes on its own line, with tab-separated fields. Any card found makes
  // the exit status Invalid.
  const auto found = checks::cardsWithWrongCodes(competitionArchive(c.args[0]));
  for (const auto &card : found)
    c.out << card.card << '\t' << card.candidato << '\t' << card.problem << '\n';
  return found.empty() ? Done : Invalid;
});

const CliCommand checkPiva("check-piva", "check-piva NUMERO", [](Context &c) {
  // Upper-casing leaves digits unchanged. Non-digit text of the right length reaches
  // isValidPartitaIva and is reported as ERRATO.
  const QString number = theCode(c, "la partita IVA");
  if (number.size() != checks::kPartitaIvaLength) {
    c.err << terminalText(kIvaLength) << '\n';
    return Usage;
  }
  if (!checks::isValidPartitaIva(number)) {
    c.out << "ERRATO\n";
    return Invalid;
  }
  c.out << "VALIDO\t" << ivaOfficeLine(number) << '\n';
  return Done;
});

} // namespace
} // namespace cli
