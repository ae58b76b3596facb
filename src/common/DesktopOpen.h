#pragma once

#include <QString>

// Showing a file, a folder or an address with the desktop's own programs,
// and telling the user when that cannot happen: the desktop itself says
// nothing when the path is gone or no program takes it.

// What came of a request to open.
enum class OpenOutcome {
  Opened,
  Missing,   // a path of the disk that does not exist (deleted, moved, not reachable)
  NoProgram, // the desktop has no program for it
  Refused,   // the desktop was asked and reported a failure
};

// Asks the desktop to open target (a path, a web address or a "mailto:"
// address) under the hourglass. A missing path and a target no program
// takes are found before anything is handed over.
OpenOutcome openWithDesktop(const QString &target);

// The message for a path that did not open. `what` names it for the user
// ("la guida"), `takers` says what a program must open ("i file PDF").
QString openFailureText(OpenOutcome outcome, const QString &path, const QString &what,
                        const QString &takers);

// Opens a path; when it does not open, tells the user which one and why in
// a plain message box. Returns whether it opened.
bool openPathOrTell(const QString &path, const QString &what, const QString &takers);

// Opens a "mailto:" address with the mail program; when it does not open,
// says so in a plain message box. Returns whether it opened.
inline const QString kMailFailedText = QStringLiteral("Invio e-mail non riuscito.");
bool openMailOrTell(const QString &mailto);
