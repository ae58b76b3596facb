#pragma once

#include <QString>

// Who makes the program, as the start screen, the about window and the
// credits show it.
inline const QString kMakerNotice = QStringLiteral("© 2026 Selvano Software");
inline const QString kMakerWebAddress = QStringLiteral("https://www.selvano.it");
inline const QString kMakerEmailAddress = QStringLiteral("info@selvano.it");
inline const QString kMakerWebHint = QStringLiteral("  Visita il sito Internet dell'autore ");

// The address that starts an e-mail to the maker with subject and greeting
// already written.
inline QString makerMailto() {
  return QStringLiteral("mailto:") + kMakerEmailAddress + QStringLiteral("?subject=") +
         QStringLiteral("Software Selvano") + QStringLiteral("&body=") +
         QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in "
                        "oggetto:");
}

// Opens the maker's web site with the desktop's browser, under the
// hourglass. Whether the browser came up is not checked.
void openMakerWebSite();
