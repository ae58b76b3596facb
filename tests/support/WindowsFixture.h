#pragma once

#include "TempFolder.h"
#include "TestDialogs.h"
#include "TestShell.h"
#include "app/AppWindows.h"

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
