/*
 * Turns a codice fiscale into what is shown of its holder: sex, a birth date whose century is
 * chosen against today, and a birthplace looked up in a place table. It then formats these either
 * as tab-separated fields or as three labelled lines.
 */
#include "checks/CodeDescription.h"

#include "checks/CodeContents.h"

namespace checks {

std::optional<CodeDescription> describeCodiceFiscale(const QString &code, QDate today,
                                                     const PlaceTable &places) {
  const std::optional<CodeContents> contents = readCodiceFiscale(code);
  if (!contents)
    return std::nullopt;
  CodeDescription d;
  d.female = contents->female;
  d.birth = contents->birthDate(today);
  d.placeCode = contents->placeCode;
  d.place = places.on(d.placeCode, d.birth);
  // When no place had the code on the birth date, the last entry that withCode lists is taken
  // instead; a code the table lacks leaves place null.
  if (!d.place && !places.withCode(d.placeCode).empty())
    d.place = &places.withCode(d.placeCode).back();
  return d;
}

QString describedFields(const CodeDescription &d) {
  return QStringList{d.female ? QStringLiteral("F") : QStringLiteral("M"),
                     d.birth.toString(QStringLiteral("dd/MM/yyyy")),
                     d.place ? d.place->name : d.placeCode, d.place ? d.place->area : QString()}
      .join(u'\t');
}

QString describedLines(const CodeDescription &d) {
  QString place;
  if (!d.place)
    place = QStringLiteral("codice %1, assente dalla tabella dei luoghi").arg(d.placeCode);
  else if (d.place->isForeignState())
    place = QStringLiteral("%1 (stato estero)").arg(d.place->name);
  else
    place = QStringLiteral("%1 (%2)").arg(d.place->name, d.place->area);
  return QStringLiteral("Sesso: %1\r\nData di nascita: %2\r\nLuogo di nascita: %3")
      .arg(d.female ? QStringLiteral("femminile") : QStringLiteral("maschile"),
           d.birth.toString(QStringLiteral("dd/MM/yyyy")), place);
}

} // namespace checks
