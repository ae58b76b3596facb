#include "common/Transliteration.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char *typed; // UTF-8
  const char *stored;
  bool changed;
  const char *refused;
};

const Case cases[] = {
    {"ROSSI MARIO", "ROSSI MARIO", false, ""},
    // Letters Windows-1252 holds stay as they are, accented or not.
    {"CITTÀ “Ö” – œ €", "CITTÀ “Ö” – œ €", false, ""},
    // Romanian, Polish, Hungarian, Czech and Croatian letters.
    {"ȘTEFĂNESCU ŁUKASZ Kőrösi Dvořák Đurić", "STEFANESCU LUKASZ Korösi Dvorák Duric", true, ""},
    {"a\u2010b\u2212c \u201Fx\u2033", "a-b-c \"x\"", true, ""},
    // No plain counterpart: refused and reported, the rest kept.
    {"Жук 中X", " X", false, "Жук中"},
    {"smile \xF0\x9F\x98\x80!", "smile !", false, "\xF0\x9F\x98\x80"},
    // Control characters become blanks.
    {"A\tB\nC\x01" "D", "A B C D", false, ""},
};

TEST(Transliteration, FitsTextToTheArchiveCodePage) {
  for (const Case &c : cases) {
    const text::FittedText fitted = text::fitCp1252(QString::fromUtf8(c.typed));
    EXPECT_EQ(fitted.text, QString::fromUtf8(c.stored)) << c.typed;
    EXPECT_EQ(fitted.changed, c.changed) << c.typed;
    EXPECT_EQ(fitted.refused, QString::fromUtf8(c.refused)) << c.typed;
  }
}

} // namespace
