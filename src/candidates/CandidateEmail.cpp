/*
 * Turns the card's typed e-mail address into a mailto link and asks the desktop to open it.
 */
#include "candidates/CandidateEmail.h"

#include "common/DesktopOpen.h"
#include "common/Text.h"

QString mailtoAddress(const QString &typedAddress) {
  return QStringLiteral("mailto:") + text::trim(typedAddress);
}

void sendEmail(const QString &typedAddress) { openMailOrTell(mailtoAddress(typedAddress)); }
