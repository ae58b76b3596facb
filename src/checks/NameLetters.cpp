#include "checks/NameLetters.h"

#include <QByteArray>

namespace checks {
namespace {

// Latin letters with accents and their plain forms all lie below U+0250;
// the table is worked out once from Unicode's decompositions.
constexpr char16_t kTableEnd = 0x250;

std::array<char, kTableEnd> makeTable() {
  std::array<char, kTableEnd> table{};
  for (char16_t u = 0; u < kTableEnd; ++u) {
    QChar c(u);
    if (c.decompositionTag() == QChar::Canonical)
      c = c.decomposition().at(0);
    const char16_t base = c.unicode();
    if (base >= u'a' && base <= u'z')
      table[u] = static_cast<char>(base - u'a' + 'A');
    else if ((base >= u'A' && base <= u'Z') || (base >= u'0' && base <= u'9'))
      table[u] = static_cast<char>(base);
  }
  return table;
}

bool isVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

Triplet fill(const QByteArray &consonants, const QByteArray &letters) {
  QByteArray out = consonants;
  for (char c : letters)
    if (isVowel(c))
      out += c;
  out += "XXX";
  return {out[0], out[1], out[2]};
}

QByteArray consonantsOf(const QByteArray &letters) {
  QByteArray out;
  for (char c : letters)
    if (c >= 'A' && c <= 'Z' && !isVowel(c))
      out += c;
  return out;
}

} // namespace

char plainCharacter(QChar c) {
  static const std::array<char, kTableEnd> table = makeTable();
  return c.unicode() < kTableEnd ? table[c.unicode()] : 0;
}

QByteArray plainLetters(QStringView text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) {
    const char p = plainCharacter(c);
    if (p >= 'A' && p <= 'Z')
      out += p;
  }
  return out;
}

Triplet surnameTriplet(const QByteArray &letters) { return fill(consonantsOf(letters), letters); }

Triplet nameTriplet(const QByteArray &letters) {
  const QByteArray consonants = consonantsOf(letters);
  if (consonants.size() >= 4)
    return {consonants[0], consonants[2], consonants[3]};
  return fill(consonants, letters);
}

} // namespace checks
