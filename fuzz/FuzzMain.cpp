// libFuzzer entry point of one harness, chosen when it is compiled.
#include "harness/Harnesses.h"

#include <QLocale>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // The lists sort with the Italian collation, as on a desktop without a
  // locale of its own.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::SELVANO_FUZZ_HARNESS(data, size);
  return 0;
}
