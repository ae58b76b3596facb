/*
 * Keeps the installed Shell in one global pointer and tells addresses from local paths.
 */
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

bool isAddress(const QString &target) {
  return target.contains(QLatin1String("://")) ||
         target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}
