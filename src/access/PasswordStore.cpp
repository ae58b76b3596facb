/*
 * Reads, checks and replaces the program's one password. The stored value goes through profile
 * reads and writes on the settings file in the program folder and through scramble. Typed text is
 * only ever compared in its upper-cased, trimmed form.
 */
#include "access/PasswordStore.h"

#include "access/ProfileFile.h"
#include "access/Scramble.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

namespace password {

QString filePath() { return programFolder() + kFileName; }

QString readStoredValue() { return profile::readString(filePath(), kSection, kKey); }

void writeStoredValue(const QString &scrambled) {
  profile::writeString(filePath(), kSection, kKey, scrambled);
}

bool isInitialPassword(const QString &typed) {
  // Comparing the comparison form lets any letter case and surrounding blanks or control
  // characters match.
  return comparisonForm(typed) == QLatin1String("CKZJOUYAQLKDTI");
}

QString comparisonForm(const QString &typed) { return text::trim(text::upper(typed)); }

QString storedPassword() { return text::trim(scramble::unscramble(readStoredValue())); }

void storePassword(const QString &typed) {
  // Storing the comparison form means a later storedPassword returns exactly what comparisonForm
  // of a correct entry equals.
  writeStoredValue(scramble::scramble(comparisonForm(typed)));
}

} // namespace password
