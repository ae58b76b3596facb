/*
 * Turns one table row into a candidate card plus the reasons to refuse it or warn about it.
 * RowCheck::check() sends each mapped column through takeText() or takePoints(), joins surname and
 * name when they are mapped apart, adds the codice fiscale and birth-date warnings, and completes
 * accepted cards with saveCard(). RowRules adds the duplicate checks of the codice fiscale against
 * the archive, loaded through addStoredCode(), and against earlier rows, so rows must be checked
 * in file order.
 */
#include "import/RowRules.h"

#include "candidates/CardSave.h"
#include "candidates/ScoreSheet.h"
#include "checks/CardCodeCheck.h"
#include "checks/CodiceFiscale.h"
#include "common/Text.h"
#include "common/Transliteration.h"
#include "import/CellValues.h"

#include <algorithm>
#include <cmath>

namespace import {
namespace {

bool isDateField(Field f) { return f == DataNasc || f == RilDoc || f == ScaDoc; }
bool isPointsField(Field f) { return f >= Punti01 && f <= Punti19; }

// Nothing to fit: every character printable and in Windows-1252. Most
// cells are, and fitting character by character costs far more.
bool fitsAsItIs(const QString &s) {
  for (QChar c : s) {
    const char16_t u = c.unicode();
    if (text::isControl(u) || (u >= 128 && !text::isCp1252(c)))
      return false;
  }
  return true;
}

// Nothing but blanks and control characters (which the card keeps as
// blanks): empty once fitted and trimmed.
bool isBlankText(const QString &s) {
  for (QChar c : s)
    if (c.unicode() != u' ' && !text::isControl(c.unicode()))
      return false;
  return true;
}

QString quoted(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

bool allDigits(QStringView s) {
  if (s.isEmpty())
    return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}

// "1.234.567" -> "1234567" when every group after the first has three
// digits; nothing otherwise.
std::optional<QString> withoutGrouping(const QString &s) {
  const QStringList groups = s.split(u'.');
  QString joined;
  for (qsizetype i = 0; i < groups.size(); ++i) {
    QStringView g = groups[i];
    // A sign is allowed only before the first group, which holds one to three digits: "12.345"
    // passes, while "1234.567" and "1.23" do not.
    if (i == 0 && (g.startsWith(u'-') || g.startsWith(u'+')))
      g = g.mid(1);
    if (!allDigits(g) || (i > 0 && g.size() != 3) || (i == 0 && g.size() > 3))
      return std::nullopt;
    joined += groups[i];
  }
  return joined;
}

} // namespace

std::optional<double> readPointsText(const QString &input) {
  const QString t = text::trim(input);
  // Both dots and a comma mean dots group thousands ("1.234,5" gives "1234,5"); a single dot is a
  // decimal point ("1.5" gives "1,5"); several dots are grouping only ("1.234.567").
  const qsizetype dots = t.count(u'.');
  const qsizetype commas = t.count(u',');
  QString comma = t;
  if (dots > 0 && commas > 0) {
    // The Italian way: dots group the thousands, the comma is the decimal.
    const qsizetype at = t.indexOf(u',');
    // Two commas, or a dot after the comma as in "1,234.5", are refused rather than guessed.
    if (commas > 1 || t.lastIndexOf(u'.') > at)
      return std::nullopt;
    const std::optional<QString> whole = withoutGrouping(t.left(at));
    if (!whole)
      return std::nullopt;
    comma = *whole + t.mid(at);
  } else if (dots == 1) {
    comma.replace(u'.', u',');
  } else if (dots > 1) {
    const std::optional<QString> whole = withoutGrouping(t);
    if (!whole)
      return std::nullopt;
    comma = *whole;
  }
  if (comma.contains(u' '))
    return std::nullopt;
  const std::optional<double> value = score::readNumber(comma);
  if (!value || !std::isfinite(*value))
    return std::nullopt;
  return value;
}

std::optional<QDate> readDateText(const QString &input) {
  const QString t = text::trim(input);
  // Only the 10-character form, such as "1990-05-31", is taken as ISO; anything else goes to the
  // card's own date reading.
  if (const std::optional<QDate> iso = isoDate(t); iso && t.size() == 10)
    return iso;
  return checks::readCardDate(t);
}

std::optional<QString> codiceFiscaleWarning(const FieldMap &card) {
  return codiceFiscaleWarning(card, QDate::currentDate());
}

std::optional<QString> codiceFiscaleWarning(const FieldMap &card, QDate today) {
  const checks::CardCodeCheck check =
      checks::checkCardCode(checks::identityOf(card), checks::PlaceTable::builtIn(), today);
  const QString &code = card[CodFisc];
  if (check.verdict == checks::CardCodeCheck::Verdict::WrongCode) {
    // The reason is picked in order: a wrong length, then a failing check character, and otherwise
    // letters and digits out of place.
    const QString why =
        code.size() != checks::kCodiceFiscaleLength
            ? QStringLiteral("non ha %1 caratteri").arg(checks::kCodiceFiscaleLength)
        : !checks::isValidCodiceFiscale(code)
            ? QStringLiteral("il carattere di controllo non corrisponde")
            : QStringLiteral("lettere e cifre non sono al loro posto");
    return QStringLiteral("codice fiscale %1 errato: %2").arg(code, why);
  }
  if (check.verdict != checks::CardCodeCheck::Verdict::Disagrees)
    return std::nullopt;
  // A birth date that cannot be read has a warning of its own.
  QStringList parts;
  const bool birthReadable = readDateText(card[DataNasc]).has_value();
  // A birth-date disagreement is left out when the date is unreadable, since check() warns about
  // that date on its own; if nothing else disagrees, no warning is given.
  for (checks::CardPart part : check.parts)
    if (part != checks::CardPart::DataNascita || birthReadable)
      parts << checks::partName(part);
  if (parts.isEmpty())
    return std::nullopt;
  return QStringLiteral("codice fiscale %1 non corrispondente a: %2")
      .arg(code, parts.join(QStringLiteral(", ")));
}

RowCheck::RowCheck(Mapping mapping, QDate today) : mapping_(std::move(mapping)), today_(today) {}

RowRules::RowRules(Mapping mapping)
    : mapping_(std::move(mapping)), today_(QDate::currentDate()), rowCheck_(newRowCheck()) {}

void RowRules::addStoredCode(const QString &code, int cardNumber) {
  const QString key = text::upper(text::trim(code));
  // Codes are trimmed and upper-cased as takeText stores CodFisc; blank codes are ignored, and for
  // a code stored twice the first card number is kept.
  if (!key.isEmpty() && !storedCodes_.contains(key))
    storedCodes_.insert(key, cardNumber);
}

void RowCheck::takeText(RowResult &result, Field field, const Cell &cell) {
  QString value = cell.text;
  // Text in a date field that is not a 10-character ISO date is kept as written.
  if (isDateField(field) && cell.kind != CellKind::Date) {
    // An ISO date is written the program's way; any other text stays.
    const QString t = text::trim(value);
    if (const std::optional<QDate> iso = isoDate(t); iso && t.size() == 10)
      value = dateText(*iso);
  }
  const auto label = [field] { return targetLabel(field); };
  if (!fitsAsItIs(value)) {
    const text::FittedText fitted = text::fitCp1252(value);
    if (!fitted.refused.isEmpty()) {
      QString distinct;
      // Lists each refused character once, keeping a surrogate pair together so a character beyond
      // the Basic Multilingual Plane is neither split nor repeated.
      for (qsizetype i = 0; i < fitted.refused.size(); ++i) {
        const bool pair = fitted.refused[i].isHighSurrogate() && i + 1 < fitted.refused.size();
        const QString one = fitted.refused.mid(i, pair ? 2 : 1);
        if (!distinct.contains(one))
          distinct += one;
        i += pair ? 1 : 0;
      }
      // The plural wording is chosen only for more than one character, where a single surrogate
      // pair still counts as one.
      result.refusals << (distinct.size() > 1 && !(distinct.size() == 2 && distinct[0].isHighSurrogate())
                              ? QStringLiteral("%1: i caratteri %2 non si possono memorizzare")
                              : QStringLiteral("%1: il carattere %2 non si può memorizzare"))
                             .arg(label(), quoted(distinct));
    } else if (fitted.changed) {
      result.warnings << QStringLiteral("%1: %2 memorizzato come %3")
                             .arg(label(), quoted(text::trim(value)), quoted(text::trim(fitted.text)));
    }
    // The fitted text is stored even after a refusal, so the capacity check below measures what
    // would be saved.
    value = fitted.text;
  }
  value = text::trim(value);
  if (field == CodFisc)
    value = text::upper(value);
  const int capacity = kFields[field].capacity;
  if (value.size() > capacity)
    result.refusals << QStringLiteral("%1: %2 caratteri, il campo ne contiene al massimo %3")
                           .arg(label())
                           .arg(value.size())
                           .arg(capacity);
  result.card[field] = value;
}

void RowCheck::takePoints(RowResult &result, Field field, const Cell &cell) {
  std::optional<double> value;
  if (cell.kind == CellKind::Empty || isBlankText(cell.text)) {
    result.card[field] = score::kInitialPoints;
    return;
  }
  // Date and boolean cells leave value empty and are refused as not a number.
  if (cell.kind == CellKind::Number)
    value = cell.number;
  else if (cell.kind == CellKind::Text)
    value = readPointsText(cell.text);
  const auto label = [field] { return targetLabel(field); };
  if (!value) {
    result.refusals << QStringLiteral("%1: %2 non è un numero").arg(label(), quoted(text::trim(cell.text)));
    return;
  }
  if (*value < 0) {
    result.refusals << QStringLiteral("%1: il valore %2 è negativo").arg(label(), text::trim(cell.text));
    return;
  }
  if (*value > score::kPointsLimit) {
    result.refusals << QStringLiteral("%1: il valore %2 supera %3")
                           .arg(label(), text::trim(cell.text))
                           .arg(score::kPointsLimit);
    return;
  }
  result.card[field] = score::numberText(*value); // saving normalises it
}

void RowRules::checkCode(RowResult &result, int rowNumber) {
  const QString code = result.card[CodFisc];
  // Blank rows and rows without a code are skipped and are not entered in fileCodes_.
  if (result.blank || code.isEmpty())
    return;
  // The archive is checked first, so a code both stored and repeated in the file names the archive
  // card. A code that is no duplicate is entered even when the row has other refusals, so later
  // duplicates point to that row.
  if (const auto stored = storedCodes_.constFind(code); stored != storedCodes_.cend())
    result.refusals << QStringLiteral("codice fiscale %1 già presente nella scheda %2 dell'archivio")
                           .arg(code)
                           .arg(*stored);
  else if (const auto earlier = fileCodes_.constFind(code); earlier != fileCodes_.cend())
    result.refusals << QStringLiteral("codice fiscale %1 già presente alla riga %2 del file")
                           .arg(code)
                           .arg(*earlier);
  else
    fileCodes_.insert(code, rowNumber);
  if (!result.refusals.isEmpty())
    result.warnings.clear(); // a refused row is corrected and read again
}

void RowCheck::saveCard(FieldMap &card) {
  QString key;
  // The key is the points of every row, one per line, so cards with the same points share one
  // computed total and score.
  key.reserve(score::kRowCount * 4);
  for (int r = 1; r <= score::kRowCount; ++r) {
    key += card[puntiField(r)];
    key += u'\n';
  }
  auto saved = savedPoints_.constFind(key);
  if (saved == savedPoints_.cend()) {
    // The cache is emptied whole once it holds kSavedPointsKept entries, which bounds its memory.
    if (savedPoints_.size() >= kSavedPointsKept)
      savedPoints_.clear();
    const std::optional<FieldMap> full = cardForSave(card);
    // When cardForSave gives nothing, the card keeps its points as read and no total or score is
    // set.
    if (!full)
      return;
    SavedPoints points;
    for (int r = 1; r <= score::kRowCount; ++r)
      points.points[r - 1] = (*full)[puntiField(r)];
    points.total = (*full)[Totale];
    points.score = (*full)[Punteggio];
    saved = savedPoints_.insert(key, points);
  }
  for (int r = 1; r <= score::kRowCount; ++r)
    card[puntiField(r)] = saved->points[r - 1];
  card[Totale] = saved->total;
  card[Punteggio] = saved->score;
}

RowResult RowRules::check(const Row &row) {
  RowResult result = rowCheck_.check(row);
  checkCode(result, row.number);
  return result;
}

RowResult RowCheck::check(const Row &row) {
  RowResult result;
  // A row is blank when every cell's text is blanks or control characters; it returns an empty
  // card with no refusals.
  result.blank = true;
  for (const Cell &c : row.cells)
    if (!isBlankText(c.text)) {
      result.blank = false;
      break;
    }
  if (result.blank)
    return result;

  // Every points field starts at the initial points, so points no column maps still hold a value.
  for (int r = 1; r <= score::kRowCount; ++r)
    result.card[puntiField(r)] = score::kInitialPoints;
  QString surname;
  QString name;
  bool nameGiven = false;
  const Cell empty;
  for (size_t column = 0; column < mapping_.size(); ++column) {
    const Target target = mapping_[column];
    if (target == kNoTarget)
      continue;
    const Cell &cell = column < row.cells.size() ? row.cells[column] : empty;
    if (target == Candidato || target == kCognome || target == kNome)
      nameGiven = nameGiven || !isBlankText(cell.text);
    if (target == kCognome)
      surname = cell.text;
    else if (target == kNome)
      name = cell.text;
    else if (isPointsField(static_cast<Field>(target)))
      takePoints(result, static_cast<Field>(target), cell);
    else
      takeText(result, static_cast<Field>(target), cell);
  }
  // When mapsName holds and no column maps Candidato, the candidate field is built from surname
  // and name and passes through takeText like any text: "Rossi " and " Anna" give "Rossi Anna".
  if (mapsName(mapping_) && !std::count(mapping_.begin(), mapping_.end(), Candidato)) {
    // Surname and name, as written, with one blank between them.
    const QString joined = text::trim(text::trim(surname) + u' ' + text::trim(name));
    takeText(result, Candidato, textCell(joined));
  }
  // A name made only of characters that cannot be stored has its reason
  // already.
  if (!nameGiven)
    result.refusals.prepend(QStringLiteral("manca il cognome e nome del candidato"));

  // The codice fiscale warning is worked out only for rows with no refusals so far.
  if (result.refusals.isEmpty())
    if (const std::optional<QString> warning = codiceFiscaleWarning(result.card, today_))
      result.warnings << *warning;
  const QString birth = result.card[DataNasc];
  if (!birth.isEmpty() && !readDateText(birth))
    result.warnings << QStringLiteral("data di nascita %1 non leggibile").arg(quoted(birth));

  if (result.refusals.isEmpty()) {
    saveCard(result.card);
  } else {
    result.warnings.clear(); // a refused row is corrected and read again
  }
  return result;
}

} // namespace import
