/*
 * Holds the one installed Dialogs; dialogs() asserts that one was set.
 */
#include "common/Dialogs.h"

#include <cassert>

namespace {
Dialogs *current = nullptr;
}

Dialogs &dialogs() {
  assert(current && "no Dialogs installed");
  return *current;
}

void setDialogs(Dialogs *d) { current = d; }
