#pragma once

#include <QString>

// The address handed to the desktop's mail program for the card's e-mail
// field: "mailto:" and the typed address without surrounding blanks.
QString mailtoAddress(const QString &typedAddress);

// Opens a new message to that address; when the desktop cannot, says
// "Invio e-mail non riuscito.". Whatever the mail program makes of an empty
// or malformed address is its own business.
void sendEmail(const QString &typedAddress);
