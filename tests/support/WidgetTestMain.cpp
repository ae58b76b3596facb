// Test programs run with a QApplication on the offscreen platform, so that
// windows can be built and driven.
#include "app/Resources.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Deleted competitions go to the desktop's trash: the run's own, not the
  // trash of whoever runs the tests (the command-line tool started by the
  // tests inherits it).
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  initSelvanoResources();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
