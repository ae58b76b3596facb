// The password file as found in the program folder, and its value.
#include "Harnesses.h"
#include "ScratchFolder.h"

#include "access/PasswordStore.h"
#include "access/ProfileFile.h"
#include "access/Scramble.h"
#include "common/Text.h"

namespace fuzz {
namespace {

void checkUnscramble(const QString &value) {
  QString password;
  try {
    password = scramble::unscramble(value);
  } catch (const scramble::ConversionError &) {
    return; // a damaged value: the program says so
  }
  // Scrambled again, the password gives back the digits it came from (a
  // trailing odd digit is ignored, lower-case digits come back capital).
  FUZZ_CHECK(scramble::scramble(password) == text::upper(value.left(value.size() / 2 * 2)));
  const QString compared = password::comparisonForm(password);
  FUZZ_CHECK(compared == text::trim(compared));
}

void checkBytesRoundTrip(const QByteArray &bytes) {
  const QByteArray some = bytes.left(scramble::kMaxBytes);
  const QString scrambled = scramble::scrambleBytes(some);
  FUZZ_CHECK(scrambled.size() == 2 * some.size());
  FUZZ_CHECK(scramble::unscrambleBytes(scrambled) == some);
}

// Writing the password's entry changes that entry alone.
void checkWrite(const QString &path) {
  const QString other = profile::readString(path, password::kSection, QStringLiteral("Altro"));
  const QString elsewhere = profile::readString(path, QStringLiteral("Altra sezione"),
                                                password::kKey, QStringLiteral("-"));
  const QString value = scramble::scramble(QStringLiteral("PROVA"));
  profile::writeString(path, password::kSection, password::kKey, value);
  FUZZ_CHECK(profile::readString(path, password::kSection, password::kKey) == value);
  FUZZ_CHECK(profile::readString(path, password::kSection, QStringLiteral("Altro")) == other);
  FUZZ_CHECK(profile::readString(path, QStringLiteral("Altra sezione"), password::kKey,
                                 QStringLiteral("-")) == elsewhere);
}

} // namespace

void passwordFile(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const QString path = scratchFolder() + password::kFileName;
  writeWholeFile(path, bytes);
  const QString value = profile::readString(path, password::kSection, password::kKey);
  checkUnscramble(value);
  checkBytesRoundTrip(bytes);
  checkWrite(path);
}

} // namespace fuzz
