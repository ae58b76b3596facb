#pragma once

#include <QString>

// Text from outside (typed, pasted, imported) made fit for an archive field.
// Windows-1252 holds most Western letters; a letter it cannot hold is written
// as its plain counterpart where there is one (Ș→S, Ł→L, ő→o, ‐→-), and is
// refused where there is none (Ж, 中). Nothing is ever dropped silently: the
// caller learns what was changed and what was refused.
namespace text {

struct FittedText {
  QString text;          // the text to store; refused characters left out
  bool changed = false;  // some character was written as its plain counterpart
  QString refused;       // the characters that have no form to store, in order
};

// The control characters: codes below 32 (tab, line breaks) and 127.
inline bool isControl(char32_t c) { return c < 32 || c == 127; }

// Control characters become blanks.
FittedText fitCp1252(const QString &s);

} // namespace text
