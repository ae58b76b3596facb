#pragma once

#include "common/QtDialogs.h"
#include "common/QtShell.h"

#include <QApplication>
#include <QTranslator>

// The application object: its title, Qt's own texts in Italian, the real
// dialogs and shell, and the general error report for anything a handler
// does not catch itself.
class SelvanoApplication : public QApplication {
public:
  SelvanoApplication(int &argc, char **argv);
  ~SelvanoApplication() override;
  bool notify(QObject *receiver, QEvent *event) override;

private:
  QTranslator qtTexts_;
  QtDialogs dialogs_;
  QtShell shell_;
};
