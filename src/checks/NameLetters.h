#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>

namespace checks {

// A character as names are compared: a letter becomes its plain capital
// ("è" -> 'E', "Ç" -> 'C'), a digit stays, anything else (blanks,
// apostrophes, hyphens, a letter with no plain form) gives 0.
char plainCharacter(QChar c);

// Only the letters of a text, plain and in capitals: "D'Amico" -> "DAMICO".
QByteArray plainLetters(QStringView text);

using Triplet = std::array<char, 3>;

// The three letters a codice fiscale takes from a surname, given its plain
// letters: its consonants, then its vowels, then X, the first three
// ("DELUCA" gives DLC, "DAMICO" DMC, "FO" FOX).
Triplet surnameTriplet(QByteArrayView letters);
// The three letters from a given name: with four consonants or more the 1st,
// 3rd and 4th; otherwise as for a surname.
Triplet nameTriplet(QByteArrayView letters);

inline QString tripletText(const Triplet &t) { return QString::fromLatin1(t.data(), 3); }

} // namespace checks
