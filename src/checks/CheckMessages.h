#pragma once

#include <QDate>
#include <QString>

namespace checks {
struct CardCodeCheck;
}

// What the two check windows (and the command-line checks) say.

inline const QString kCodFiscResultTitle = QStringLiteral("Risultato controllo codice fiscale");
inline const QString kCodFiscLength = QStringLiteral(
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
inline const QString kCodFiscValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
inline const QString kCodFiscInvalid =
    QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
inline const QString kCodFiscNoPersonalData =
    QStringLiteral("Il codice però non ha la forma del codice fiscale di una persona: non vi si "
                   "leggono sesso, data e luogo di nascita.");

// The hint of the mark beside the card's codice fiscale: that the code
// agrees with the card, which parts it does not agree with, or that it is
// no valid code; empty when the code cannot be checked.
QString codFiscMarkHint(const checks::CardCodeCheck &check);

// The message for a code whose check character is right: "VALIDO", then what
// the code says of its holder (sex, birth date, birthplace) as of today.
QString codFiscValidMessage(const QString &code, QDate today);

inline const QString kIvaResultTitle = QStringLiteral("Risultato controllo partita IVA");
inline const QString kIvaBadCharacter =
    QStringLiteral("Attenzione: carattere non valido. Digitare solo valori numerici.");
inline const QString kIvaLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
inline const QString kIvaInvalid =
    QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è "
                   "quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                   "rilasciato.");

// The message for a valid number: the office that issued it, or, when its
// office code is not one the program knows, that code.
QString ivaValidMessage(const QString &number);
// The office in one line: its name, or the unknown code.
QString ivaOfficeLine(const QString &number);
