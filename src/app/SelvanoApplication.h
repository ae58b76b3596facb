#pragma once

#include "common/QtDialogs.h"
#include "common/QtShell.h"

#include <QApplication>

// The application object: its title, the real dialogs and shell, and the
// general error report for anything a handler does not catch itself.
class SelvanoApplication : public QApplication {
public:
  SelvanoApplication(int &argc, char **argv);
  ~SelvanoApplication() override;
  bool notify(QObject *receiver, QEvent *event) override;

private:
  QtDialogs dialogs_;
  QtShell shell_;
};
