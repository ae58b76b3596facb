#include "common/Shell.h"

#include <cassert>

namespace {
Shell *current = nullptr;
}

Shell &shell() {
  assert(current && "no Shell installed");
  return *current;
}

void setShell(Shell *s) { current = s; }
