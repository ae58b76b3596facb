#include "app/SelvanoApplication.h"

#include "app/Resources.h"
#include "common/Dialogs.h"
#include "common/Shell.h"

#include <QIcon>
#include <exception>

SelvanoApplication::SelvanoApplication(int &argc, char **argv) : QApplication(argc, argv) {
  setApplicationName(kApplicationTitle);
  setQuitOnLastWindowClosed(false);
  initSelvanoResources();
  setWindowIcon(QIcon(QStringLiteral(":/pictures/selvano.svg")));
  setDesktopFileName(QStringLiteral("it.selvano.Selvano"));
  setDialogs(&dialogs_);
  setShell(&shell_);
}

SelvanoApplication::~SelvanoApplication() {
  setDialogs(nullptr);
  setShell(nullptr);
}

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
