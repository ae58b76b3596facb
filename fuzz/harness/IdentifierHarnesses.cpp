// The two identifier checks on whatever text is typed or pasted.
#include "Harnesses.h"

#include "checks/CheckMessages.h"
#include "checks/CodiceFiscale.h"
#include "checks/PartitaIva.h"
#include "common/Text.h"

namespace fuzz {
namespace {

QString textOf(const uint8_t *data, size_t size) {
  return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

bool allDigits(const QString &s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}

} // namespace

void codiceFiscale(const uint8_t *data, size_t size) {
  const QString code = textOf(data, size);
  const bool valid = checks::isValidCodiceFiscale(code);
  if (valid) {
    FUZZ_CHECK(code.size() == checks::kCodiceFiscaleLength);
    FUZZ_CHECK(checks::isValidCodiceFiscale(text::lower(code)));
    FUZZ_CHECK(checks::isValidCodiceFiscale(text::upper(code)));
  }
  if (code.size() != checks::kCodiceFiscaleLength)
    return;
  // Of the 26 letters exactly one is the check character of a first part
  // made of valid characters; none when the first part holds another one.
  bool firstPartValid = true;
  for (int i = 0; i < checks::kCodiceFiscaleLength - 1; ++i) {
    const QChar c = text::upper(QString(code[i]))[0];
    firstPartValid = firstPartValid && c >= u'0' && c <= u'Z';
  }
  int checkCharacters = 0;
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
    QString candidate = code;
    candidate[checks::kCodiceFiscaleLength - 1] = QChar(letter);
    checkCharacters += checks::isValidCodiceFiscale(candidate) ? 1 : 0;
  }
  FUZZ_CHECK(checkCharacters == (firstPartValid ? 1 : 0));
}

void partitaIva(const uint8_t *data, size_t size) {
  const QString number = textOf(data, size);
  const bool valid = checks::isValidPartitaIva(number);
  if (valid) {
    FUZZ_CHECK(number.size() == checks::kPartitaIvaLength && allDigits(number));
    const QString code = checks::officeCode(number);
    FUZZ_CHECK(code.size() == 3);
    FUZZ_CHECK(ivaValidMessage(number).contains(checks::vatOfficeName(code).value_or(code)));
  }
  FUZZ_CHECK(checks::officeCode(number).size() <= 3);
  FUZZ_CHECK(!ivaOfficeLine(number).isEmpty());
  if (number.size() != checks::kPartitaIvaLength || !allDigits(number.left(10)))
    return;
  // Exactly one last digit completes ten digits into a valid number.
  int checkDigits = 0;
  for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
    QString candidate = number;
    candidate[checks::kPartitaIvaLength - 1] = QChar(digit);
    checkDigits += checks::isValidPartitaIva(candidate) ? 1 : 0;
  }
  FUZZ_CHECK(checkDigits == 1);
}

} // namespace fuzz
