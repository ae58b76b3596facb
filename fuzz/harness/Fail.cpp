/*
 * Prints the failed condition with its file and line to standard error, then aborts the process.
 */
#include "Harnesses.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void fail(const char *condition, const char *file, int line) {
  std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", condition, file, line);
  std::abort();
}

} // namespace fuzz
