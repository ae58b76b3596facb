#pragma once

#include "checks/NameLetters.h"

#include <QDate>
#include <QString>
#include <optional>

namespace checks {

// What the codice fiscale of a person says about them.
struct CodeContents {
  Triplet surname{};
  Triplet name{};
  int year = 0;  // two digits, 0-99
  int month = 0; // 1-12
  int day = 0;   // 1-31, without the 40 added for women
  bool female = false;
  QString placeCode; // cadastral code of the birthplace: "H501", "Z112"

  // The birth date with the century that makes the person at most 100
  // years old on that day: the latest such date not after it.
  QDate birthDate(QDate today) const;
  // The birth date in the century of a four-digit year.
  QDate birthDateIn(int century) const { return QDate(century + year, month, day); }
};

// Reads a 16-character codice fiscale (any case) whose check character is
// right. The letters L M N P Q R S T U V that replace digits in codes
// changed for omocodia count as 0-9 in the seven digit positions. Gives
// nothing for a wrong check character or a malformed part: a letter or
// digit out of place, an unknown month letter, a day the month lacks.
std::optional<CodeContents> readCodiceFiscale(const QString &code);

// The codice fiscale of a person, with its check character: the letters of
// the surname and of the name (accents and marks ignored), the birth date,
// sex and the cadastral code of the birthplace. Without the omocodia
// changes the revenue office makes when two people would share a code.
// Empty for an invalid birth date.
QString composeCodiceFiscale(const QString &surname, const QString &name, QDate birth, bool female,
                             const QString &placeCode);

} // namespace checks
