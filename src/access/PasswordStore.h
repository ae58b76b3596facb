#pragma once

#include <QString>

// The program's one password, kept scrambled in a settings file in the
// program folder: section "Accesso", key "Valore". The program never writes
// a default password: the installation provides the file.
namespace password {

inline const QString kFileName = QStringLiteral("stjvu245.rda");
inline const QString kSection = QStringLiteral("Accesso");
inline const QString kKey = QStringLiteral("Valore");

QString filePath();

// The scrambled text as stored, or the empty text when the file, the section
// or the key is missing. Raises profile::ProfileError when the file exists
// but cannot be read.
QString readStoredValue();
// Raises profile::ProfileError when the file cannot be written.
void writeStoredValue(const QString &scrambled);

// The form in which passwords are compared: a-z upper-cased, then blanks and
// control characters removed at both ends.
QString comparisonForm(const QString &typed);

// True for the initial password the installation provides, typed in any
// letter case: the guide and the start screen's help print it, so anyone
// who has read them knows it.
bool isInitialPassword(const QString &typed);

// The stored password, unscrambled and trimmed. Raises on an unreadable
// file and scramble::ConversionError on a damaged value.
QString storedPassword();
// Replaces the stored password with the comparison form of typed.
void storePassword(const QString &typed);

} // namespace password
