#pragma once

#include "common/Dialogs.h"

#include <exception>

// Runs a handler; an error it does not handle itself reaches the general
// error report and the program goes on.
template <typename Handler> void reportErrors(Handler &&handler) {
  try {
    handler();
  } catch (const std::exception &e) {
    dialogs().errorReport(QString::fromLocal8Bit(e.what()));
  }
}
