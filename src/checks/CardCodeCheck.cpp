/*
 * Compares a card's codice fiscale with the card's own fields and collects the parts that
 * disagree. checkCardCode trims and upper-cases the code and leaves empty codes, and numeric codes
 * that pass the partita IVA check, unchecked. It decodes the rest through readCodiceFiscale, then
 * checks names, birth date, sex and birthplace in that order, which is also the order the parts
 * are reported. A card date that agrees with the code fixes the century used to look up the
 * birthplace, so the date check must run before the place check. problem and partName turn the
 * outcome into text for messages.
 */
#include "checks/CardCodeCheck.h"

#include "checks/CodeContents.h"
#include "checks/NameLetters.h"
#include "checks/PartitaIva.h"
#include "common/Text.h"

#include <QVarLengthArray>

namespace checks {
namespace {

bool onlyDigits(const QString &s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}

// The plain letters of a name's words, run together, and where each word
// ends; words with no letters (a lone hyphen) are left out.
struct Words {
  QByteArray letters;
  QVarLengthArray<qsizetype, 8> ends;
};

// Example: "De Luca  Mario" gives letters "DELUCAMARIO" and ends {2, 6, 11}.
Words wordsOf(const QString &name) {
  Words w;
  w.letters.reserve(name.size());
  for (QChar c : name) {
    // Any code point up to 32 ends a word. An end is recorded only when letters were added since
    // the last end, so runs of blanks, or a word such as "-", add no empty word.
    if (c.unicode() <= 32) {
      if (!w.letters.isEmpty() && (w.ends.isEmpty() || w.ends.back() != w.letters.size()))
        w.ends.append(w.letters.size());
      continue;
    }
    const char p = plainCharacter(c);
    if (p >= 'A' && p <= 'Z')
      w.letters += p;
  }
  // The last word has no blank after it, so its end is added here.
  if (!w.letters.isEmpty() && (w.ends.isEmpty() || w.ends.back() != w.letters.size()))
    w.ends.append(w.letters.size());
  return w;
}

// Surname and name: the card agrees when one split of its words into
// surname + name gives both triplets. Otherwise the parts that no split
// gives are reported, or both when each is given but never together. A
// single word is taken for the surname alone.
void checkNames(const QString &candidato, const CodeContents &code, std::vector<CardPart> &out) {
  const Words words = wordsOf(candidato);
  const QByteArrayView all(words.letters);
  // A candidato with no letters at all reports nothing.
  if (words.ends.isEmpty())
    return;
  if (words.ends.size() == 1) {
    if (surnameTriplet(all) != code.surname)
      out.push_back(CardPart::Cognome);
    return;
  }
  bool anySurname = false;
  bool anyName = false;
  // Each end but the last is a possible split. For example, ends {2, 6, 11} try "DE" + "LUCAMARIO"
  // and "DELUCA" + "MARIO", and the second gives DLC and MRA.
  for (qsizetype k = 0; k + 1 < words.ends.size(); ++k) {
    const qsizetype split = words.ends[k];
    const bool s = surnameTriplet(all.first(split)) == code.surname;
    const bool n = nameTriplet(all.sliced(split)) == code.name;
    if (s && n)
      return;
    anySurname |= s;
    anyName |= n;
  }
  // A surname found on some split with no name found reports only Nome, and a name with no surname
  // reports only Cognome; both found on different splits, or neither found, reports both.
  if (!anySurname || anyName)
    out.push_back(CardPart::Cognome);
  if (!anyName || anySurname)
    out.push_back(CardPart::Nome);
}

bool sameDay(QDate date, const CodeContents &code) {
  // The code holds only two year digits, so the card's year is compared modulo 100: 1985 and 2085
  // both match 85.
  return date.year() % 100 == code.year && date.month() == code.month && date.day() == code.day;
}

bool placeAgrees(const QString &typed, const CodeContents &code, QDate birth,
                 const PlaceTable &places) {
  // on gives null when no place had that code on that day, and this counts as disagreement.
  const Place *place = places.on(code.placeCode, birth);
  return place && namesPlace(typed, *place);
}

} // namespace

QString partName(CardPart part) {
  switch (part) {
  case CardPart::Cognome:
    return QStringLiteral("cognome");
  case CardPart::Nome:
    return QStringLiteral("nome");
  case CardPart::DataNascita:
    return QStringLiteral("data di nascita");
  case CardPart::Sesso:
    return QStringLiteral("sesso");
  case CardPart::LuogoNascita:
    return QStringLiteral("luogo di nascita");
  }
  // Reached only for a value outside the enumerators.
  return {};
}

QString CardCodeCheck::problem() const {
  // Only WrongCode gives the fixed text. NotChecked and Agrees have no parts, so the join gives an
  // empty string.
  if (verdict == Verdict::WrongCode)
    return QStringLiteral("codice fiscale errato");
  QStringList names;
  for (CardPart p : parts)
    names << partName(p);
  return names.join(QStringLiteral(", "));
}

CardIdentity identityOf(const FieldMap &card) {
  // The braces follow CardIdentity's field order: candidato, codFisc, luogoNasc, dataNasc, sesso.
  return {card[Candidato], card[CodFisc], card[LuogoNasc], card[DataNasc], card[Sesso]};
}

std::optional<QDate> readCardDate(const QString &typed) {
  const QString t = text::trim(typed);
  int part[3] = {0, 0, 0};
  int length[3] = {0, 0, 0};
  int at = 0;
  for (QChar c : t) {
    if (c >= u'0' && c <= u'9') {
      // Capping each group at four digits rejects over-long groups before the running value can
      // grow large.
      part[at] = part[at] * 10 + (c.unicode() - u'0');
      if (++length[at] > 4)
        return std::nullopt;
    } else if ((c == u'/' || c == u'-' || c == u'.') && at < 2 && length[at] > 0) {
      ++at;
    } else {
      return std::nullopt;
    }
  }
  // Example: "5-3-1985" ends with parts {5, 3, 1985}, lengths {1, 1, 4} and at 2. "05/03/85" fails
  // here because its year has two digits.
  if (at != 2 || length[0] > 2 || length[1] > 2 || length[2] != 4)
    return std::nullopt;
  const QDate date(part[2], part[1], part[0]);
  // QDate rejects days the calendar lacks, such as 31/04/1990 or 29/02/2023.
  if (!date.isValid())
    return std::nullopt;
  return date;
}

CardCodeCheck checkCardCode(const CardIdentity &card, const PlaceTable &places) {
  return checkCardCode(card, places, QDate::currentDate());
}

CardCodeCheck checkCardCode(const CardIdentity &card, const PlaceTable &places, QDate today) {
  CardCodeCheck result;
  const QString code = text::upper(text::trim(card.codFisc));
  if (code.isEmpty())
    return result;
  // Any other all-digit code goes on to readCodiceFiscale, which needs letters in the first six
  // places, so it ends as WrongCode.
  if (onlyDigits(code) && isValidPartitaIva(code))
    return result;
  const std::optional<CodeContents> contents = readCodiceFiscale(code);
  if (!contents) {
    result.verdict = CardCodeCheck::Verdict::WrongCode;
    return result;
  }

  checkNames(card.candidato, *contents, result.parts);

  // The birthplace is looked up on the day the code gives, in the century
  // of the card's date when that date agrees with it.
  QDate birth = contents->birthDate(today);
  // An empty date field is skipped. A non-empty date that cannot be read, or that names another
  // day, disagrees and leaves birth as the code gives it.
  if (!text::trim(card.dataNasc).isEmpty()) {
    const std::optional<QDate> date = readCardDate(card.dataNasc);
    if (!date || !sameDay(*date, *contents))
      result.parts.push_back(CardPart::DataNascita);
    else
      birth = *date;
  }

  const QString sex = text::upper(text::trim(card.sesso));
  // Any non-empty sex other than the one the code gives, such as "X", disagrees.
  if (!sex.isEmpty() && sex != (contents->female ? u"F" : u"M"))
    result.parts.push_back(CardPart::Sesso);

  if (!text::trim(card.luogoNasc).isEmpty() &&
      !placeAgrees(card.luogoNasc, *contents, birth, places))
    result.parts.push_back(CardPart::LuogoNascita);

  // The verdict is set only here, so the early returns above keep NotChecked or WrongCode.
  result.verdict =
      result.parts.empty() ? CardCodeCheck::Verdict::Agrees : CardCodeCheck::Verdict::Disagrees;
  return result;
}

// Uses the built-in place table and today's date.
CardCodeCheck checkCardCode(const FieldMap &card) { return checkCardCode(identityOf(card)); }

} // namespace checks
