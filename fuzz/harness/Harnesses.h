#pragma once

#include <cstddef>
#include <cstdint>

// The fuzzing harnesses. Each takes arbitrary bytes, drives one piece of the
// program's input handling with them and checks what must always hold. The
// same functions run under libFuzzer (fuzz/) and replay the kept corpora in
// the normal test run (tests/fuzz/).
namespace fuzz {

using Harness = void (*)(const uint8_t *data, size_t size);

// An archive file of these bytes: every field, list entry, ranking line,
// search and export grid row read from it.
void archive(const uint8_t *data, size_t size);
// The command-line tool's JSON card input.
void jsonCard(const uint8_t *data, size_t size);
// A points text: reading, rounding, writing, the total and the keys typed.
void numberText(const uint8_t *data, size_t size);
// The password file and the unscrambling of the value it holds.
void passwordFile(const uint8_t *data, size_t size);
// The codice fiscale check.
void codiceFiscale(const uint8_t *data, size_t size);
// The partita IVA check and its office.
void partitaIva(const uint8_t *data, size_t size);
// A CSV or text file read as a table, written back and read again, and its
// rows made into cards.
void csvTable(const uint8_t *data, size_t size);
// An .xlsx workbook (a whole package, or its sheet, shared strings, styles
// and workbook parts separated by a byte 1) read as a table, and its rows
// made into cards.
void xlsxTable(const uint8_t *data, size_t size);

struct HarnessEntry {
  const char *name; // the folder of its corpus under fuzz/corpus/
  Harness run;
};

inline constexpr HarnessEntry kHarnesses[] = {
    {"archive", &archive},
    {"json_card", &jsonCard},
    {"number_text", &numberText},
    {"password_file", &passwordFile},
    {"codice_fiscale", &codiceFiscale},
    {"partita_iva", &partitaIva},
    {"csv_table", &csvTable},
    {"xlsx_table", &xlsxTable},
};

// Reports a broken invariant and aborts, which both libFuzzer and the test
// run treat as a failure.
[[noreturn]] void fail(const char *condition, const char *file, int line);

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                      \
  do {                                                                                             \
    if (!(condition))                                                                              \
      ::fuzz::fail(#condition, __FILE__, __LINE__);                                                \
  } while (0)
