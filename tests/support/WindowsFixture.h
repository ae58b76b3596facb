#pragma once

#include "TempFolder.h"
#include "TestDialogs.h"
#include "TestShell.h"
#include "app/AppWindows.h"

#include <QApplication>
#include <QList>
#include <QWidget>
#include <gtest/gtest.h>

// Every window of the program built over a fresh program folder, with the
// message boxes and the desktop replaced by recording doubles.
class WindowsFixture : public ::testing::Test {
protected:
  WindowsFixture() { createWindows(); }
  ~WindowsFixture() override { destroyWindows(); }

  TempFolder folder;
  TestDialogs dialogs;
  TestShell shell;
  AppWindows &windows = appWindows();
};

// The windows the program created: every top-level "frm..." widget
// (message boxes are doubles in these tests, so nothing else is open).
inline QList<QWidget *> everyWindow() {
  QList<QWidget *> windows;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName().startsWith(QLatin1String("frm")))
      windows.push_back(w);
  return windows;
}
