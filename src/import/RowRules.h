#pragma once

#include "import/FieldMapping.h"
#include "import/Table.h"
#include "storage/CandidateRecord.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <array>
#include <optional>

// What becomes of one row of a table: refused (with the reasons), or a card
// stored as the card's Save stores it, with the warnings a clerk should
// look at.
namespace import {

// Points as offices write them: "12,5", "12.5", "1.234,5" (dots group the
// thousands when there is a comma), "1.234.567". Nothing for any other text.
std::optional<double> readPointsText(const QString &text);

// A date as the card reads one, day first with a four-digit year
// ("31/01/2026", "1-2-1990", "5.3.1985"), or an ISO date ("2026-01-31");
// nothing for any other text or a day the calendar lacks.
std::optional<QDate> readDateText(const QString &text);

struct RowResult {
  bool blank = false; // no cell holds anything: not a row of data
  FieldMap card;      // the card to store, when accepted
  QStringList refusals;
  QStringList warnings;
  bool accepted() const { return !blank && refusals.isEmpty(); }
};

// The checks of a row that look at the row alone: every field taken as the
// card's Save stores it, the refusals and warnings it earns, the points
// saved. Codes met on other rows are RowRules' part. Each thread checking
// rows has its own.
class RowCheck {
public:
  RowCheck(Mapping mapping, QDate today);

  RowResult check(const Row &row);

private:
  void takeText(RowResult &result, Field field, const Cell &cell);
  void takePoints(RowResult &result, Field field, const Cell &cell);
  // The points, total and score as the card's Save leaves them. Saving
  // reads and writes each of the nineteen points texts twice; rows of a
  // list share few sets of points, so each set's result is kept.
  void saveCard(FieldMap &card);
  struct SavedPoints {
    std::array<QString, 19> points;
    QString total;
    QString score;
  };
  static constexpr qsizetype kSavedPointsKept = 4096;
  QHash<QString, SavedPoints> savedPoints_;

  Mapping mapping_;
  QDate today_;
};

class RowRules {
public:
  explicit RowRules(Mapping mapping);

  // A codice fiscale already on a stored card of the competition.
  void addStoredCode(const QString &code, int cardNumber);
  // Checks a row; remembers its codice fiscale for the rows after it.
  RowResult check(const Row &row);
  // The same in two steps, so that the first may run on other threads:
  // a check of the row alone, from a RowCheck made by newRowCheck(); then,
  // row after row in the file's order, the codice fiscale set against the
  // codes met before.
  RowCheck newRowCheck() const { return RowCheck(mapping_, today_); }
  void checkCode(RowResult &result, int rowNumber);

  const Mapping &mapping() const { return mapping_; }

private:
  Mapping mapping_;
  QDate today_; // the day that decides the century of a code, read once
  RowCheck rowCheck_;
  QHash<QString, int> storedCodes_; // code -> card number
  QHash<QString, int> fileCodes_;   // code -> first row that has it
};

// What is wrong with the codice fiscale of a card: not a codice fiscale at
// all, or one that disagrees with the card's name, birth date, sex or
// birthplace (a birth date that cannot be read is left to its own warning).
std::optional<QString> codiceFiscaleWarning(const FieldMap &card);
// The same on a given day (see checks::checkCardCode).
std::optional<QString> codiceFiscaleWarning(const FieldMap &card, QDate today);

} // namespace import
