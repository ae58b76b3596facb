/*
 * Sets up the Qt application: its name and icon, the compiled-in pictures, Italian Qt texts, and
 * the dialog and shell services, which are registered at start and cleared on destruction.
 * Exceptions from event handling become error reports.
 */
#include "app/SelvanoApplication.h"

#include "app/Resources.h"
#include "common/Dialogs.h"
#include "common/Shell.h"

#include <QIcon>
#include <QLibraryInfo>
#include <exception>

SelvanoApplication::SelvanoApplication(int &argc, char **argv) : QApplication(argc, argv) {
  setApplicationName(kApplicationTitle);
  // Closing the last window does not end the program; quitting must be asked for explicitly.
  setQuitOnLastWindowClosed(false);
  initSelvanoResources();
  setWindowIcon(QIcon(QStringLiteral(":/pictures/selvano.svg")));
  setDesktopFileName(QStringLiteral("it.selvano.Selvano"));
  // The buttons Qt labels itself (Sì/No, Annulla) speak the program's
  // language whatever the system's; without the translations installed
  // they stay in English.
  if (qtTexts_.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&qtTexts_);
  setDialogs(&dialogs_);
  setShell(&shell_);
}

SelvanoApplication::~SelvanoApplication() {
  setDialogs(nullptr);
  setShell(nullptr);
}

// An exception escaping an event handler is reported and the event counted as unhandled, so the
// event loop keeps running.
bool SelvanoApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &e) {
    dialogs().errorReport(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    dialogs().errorReport(QStringLiteral("Errore imprevisto."));
  }
  return false;
}
