#pragma once

#include "checks/Places.h"

#include <QDate>
#include <QString>
#include <optional>

namespace checks {

// What a valid codice fiscale says of its holder, ready to be shown.
struct CodeDescription {
  bool female = false;
  QDate birth;             // century chosen as CodeContents::birthDate does
  QString placeCode;       // "H501"
  const Place *place = {}; // null when the table does not know the code
};

// The description of a code whose check character and form are right;
// nothing otherwise. The birthplace is the place the code stood for on the
// birth date, or, for a code that had ended by then, the last place it
// stood for.
std::optional<CodeDescription>
describeCodiceFiscale(const QString &code, QDate today,
                      const PlaceTable &places = PlaceTable::builtIn());

// The fields the command line prints after "VALIDO", tab-separated: F or M,
// dd/mm/yyyy, the birthplace's name and its province or state code (for a
// code the table does not know, the code itself and an empty field).
QString describedFields(const CodeDescription &d);

// The lines the check window adds after "VALIDO": sex, birth date and
// birthplace, each on its own line.
QString describedLines(const CodeDescription &d);

} // namespace checks
