#pragma once

#include <QString>

class QWidget;

// Checks the code of the card's codice fiscale field: a code of digits only
// goes to the partita IVA window, retitled for a numeric codice fiscale;
// anything else, the empty text included, to the codice fiscale window.
// A fresh window, owned by owner, is shown modally and destroyed when it
// closes. The field itself is never changed.
void openIdentifierCheck(QWidget *owner, const QString &fieldText);
