/*
 * Builds the texts that the check windows and command-line checks show for a partita IVA or a
 * codice fiscale. It draws on the office table, on what the code says of its holder, and on a card
 * check's verdict. Lines are broken with "\r\n".
 */
#include "checks/CheckMessages.h"

#include "checks/CardCodeCheck.h"
#include "checks/CodeDescription.h"
#include "checks/PartitaIva.h"

namespace {
QString unknownOffice(const QString &code) {
  return QStringLiteral("Ufficio IVA con codice %1 sconosciuto").arg(code);
}
} // namespace

QString ivaValidMessage(const QString &number) {
  const QString code = checks::officeCode(number);
  const QString valid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n");
  // The office is found by the code that officeCode takes from the number; an unknown code is
  // shown in place of a name.
  if (const auto name = checks::vatOfficeName(code))
    return valid + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + *name +
           u'.';
  return valid + QStringLiteral("Il codice dell'Ufficio IVA che lo ha rilasciato (%1) non è "
                                "presente nella tabella degli uffici conosciuti dal programma.")
                     .arg(code);
}

QString ivaOfficeLine(const QString &number) {
  const QString code = checks::officeCode(number);
  return checks::vatOfficeName(code).value_or(unknownOffice(code));
}

QString codFiscValidMessage(const QString &code, QDate today) {
  // A code can have the right check character and still fail the form rules, with letters or
  // digits out of place; then the no-personal-data line follows instead.
  const auto described = checks::describeCodiceFiscale(code, today);
  return kCodFiscValid + QStringLiteral("\r\n\r\n") +
         (described ? checks::describedLines(*described) : kCodFiscNoPersonalData);
}

QString codFiscMarkHint(const checks::CardCodeCheck &check) {
  using Verdict = checks::CardCodeCheck::Verdict;
  switch (check.verdict) {
  case Verdict::NotChecked:
    return {};
  case Verdict::WrongCode:
    return QStringLiteral(" Il codice fiscale è errato o incompleto.");
  case Verdict::Agrees:
    return QStringLiteral(" Il codice fiscale corrisponde ai dati della scheda.");
  case Verdict::Disagrees:
    break;
  }
  // Every hint begins with a blank so it can be appended to another hint line; Disagrees lists the
  // parts that problem() names.
  return QStringLiteral(" Il codice fiscale non corrisponde alla scheda: %1.").arg(check.problem());
}
