/*
 * Holds the fixed Italian texts shown around password login and change: a wrong password, an
 * unconfirmed new one, a successful change, read and change errors, and the warning after a login
 * with the initial password.
 */
#pragma once

#include <QString>

inline const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
inline const QString kWrongOldPassword = QStringLiteral("Attenzione: vecchia password errata.");
inline const QString kNotConfirmed =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                   "necessario reinserire entrambi i valori.");
inline const QString kPasswordChanged =
    QStringLiteral("Modifica della password avvenuta con successo.");
// Our own: after a login with the initial password, before the
// change-password window opens.
inline const QString kInitialPasswordTitle = QStringLiteral("Password iniziale");
// Lines here are separated by \r\n, so the blank line between its two paragraphs comes from the
// doubled pair.
inline const QString kInitialPasswordInUse = QStringLiteral(
    "La password usata è quella iniziale, scritta nella guida del programma e quindi nota a "
    "chiunque l'abbia letta.\r\n\r\nPer proteggere i dati dei candidati, scegliere ora una "
    "nuova password. Con Esci si rinuncia e si prosegue con la password attuale.");
// The read and change error texts differ only in the procedure they name.
inline const QString kPasswordReadError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                   "password. Si consiglia di reinstallare il software.");
inline const QString kPasswordChangeError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                   "password. Si consiglia di reinstallare il software.");
