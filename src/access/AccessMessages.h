#pragma once

#include <QString>

inline const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
inline const QString kWrongOldPassword = QStringLiteral("Attenzione: vecchia password errata.");
inline const QString kNotConfirmed =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                   "necessario reinserire entrambi i valori.");
inline const QString kPasswordChanged =
    QStringLiteral("Modifica della password avvenuta con successo.");
inline const QString kPasswordReadError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                   "password. Si consiglia di reinstallare il software.");
inline const QString kPasswordChangeError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                   "password. Si consiglia di reinstallare il software.");
