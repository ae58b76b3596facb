/*
 * Opens targets with the desktop and turns each failed outcome into an Italian message for the
 * user. openWithDesktop settles the cheap cases first, a missing path and a target with no
 * program, before the shell is asked to open anything. The two ...OrTell functions pass the
 * failure text to the installed dialogs.
 */
#include "common/DesktopOpen.h"

#include "common/Dialogs.h"
#include "common/HourGlass.h"
#include "common/Shell.h"

#include <QDir>
#include <QFileInfo>

OpenOutcome openWithDesktop(const QString &target) {
  HourGlass wait;
  // A web or mailto address is no path of the disk, so only a path is tested for existence.
  if (!isAddress(target) && !QFileInfo::exists(target))
    return OpenOutcome::Missing;
  if (!shell().hasProgramFor(target))
    return OpenOutcome::NoProgram;
  // This is reached only when a program exists, so Refused means the hand-over itself failed.
  return shell().open(target) ? OpenOutcome::Opened : OpenOutcome::Refused;
}

QString openFailureText(OpenOutcome outcome, const QString &path, const QString &what,
                        const QString &takers) {
  const QString opening =
      QStringLiteral("Impossibile aprire %1 \"%2\": ").arg(what, QDir::toNativeSeparators(path));
  switch (outcome) {
  case OpenOutcome::Missing:
    return opening + QStringLiteral("non esiste o non è raggiungibile.");
  case OpenOutcome::NoProgram:
    return opening + QStringLiteral("nessun programma del sistema apre %1.").arg(takers);
  case OpenOutcome::Refused:
    return opening +
           QStringLiteral("il sistema non è riuscito ad avviare il programma che apre %1.")
               .arg(takers);
  case OpenOutcome::Opened:
    break;
  }
  // Opened has no failure text, and the empty string is returned for it.
  return {};
}

bool openPathOrTell(const QString &path, const QString &what, const QString &takers) {
  const OpenOutcome outcome = openWithDesktop(path);
  if (outcome != OpenOutcome::Opened)
    dialogs().message(openFailureText(outcome, path, what, takers));
  return outcome == OpenOutcome::Opened;
}

bool openMailOrTell(const QString &mailto) {
  const bool opened = openWithDesktop(mailto) == OpenOutcome::Opened;
  if (!opened)
    dialogs().message(kMailFailedText);
  return opened;
}
