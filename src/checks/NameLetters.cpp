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

// The first four consonants and first three vowels of plain capitals: all
// a triplet ever needs.
struct Picked {
  char consonants[4];
  int consonantCount = 0;
  char vowels[3];
  int vowelCount = 0;
};

Picked pick(QByteArrayView letters) {
  Picked p;
  for (char c : letters) {
    if (c < 'A' || c > 'Z')
      continue;
    if (isVowel(c)) {
      if (p.vowelCount < 3)
        p.vowels[p.vowelCount++] = c;
    } else if (p.consonantCount < 4) {
      p.consonants[p.consonantCount++] = c;
    }
  }
  return p;
}

// Consonants, then vowels, then X.
Triplet fill(const Picked &p) {
  Triplet t{'X', 'X', 'X'};
  int at = 0;
  for (int i = 0; i < p.consonantCount && at < 3; ++i)
    t[at++] = p.consonants[i];
  for (int i = 0; i < p.vowelCount && at < 3; ++i)
    t[at++] = p.vowels[i];
  return t;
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

Triplet surnameTriplet(QByteArrayView letters) { return fill(pick(letters)); }

Triplet nameTriplet(QByteArrayView letters) {
  const Picked p = pick(letters);
  if (p.consonantCount >= 4)
    return {p.consonants[0], p.consonants[2], p.consonants[3]};
  return fill(p);
}

} // namespace checks
