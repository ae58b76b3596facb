#include "common/LineBatch.h"

#include "common/Collation.h"
#include "common/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Lines of stored bytes that are hard to order: accents and other bytes
// above 0x7F (the five the code page leaves undefined among them), case,
// punctuation, control characters, runs of blanks, lines that are the
// start of others, and equal lines.
LineBatch awkwardBatch(QStringList &decoded, int count) {
  const QByteArray parts[] = {"ROSSI",      "rossi",      "ROSS\xCC",  "D'ANGELO", "d'angelo",
                              "000073,127", "000073,12 ", "0000-5,000", "  ",      " ",
                              "12/05/1990", "12.05.1990", "FORL\xCC",  "FORLI",    "\x81x",
                              "\x80 5",     "\xA0",       "a\tb",      "A-b",      "ab",
                              "zz",         "CITT\xC0",   "\x9Cuvre",  "(x)",      "a_b"};
  LineBatch batch;
  uint32_t seed = 3;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < count; ++i) {
    std::string line;
    const int pieces = 1 + next() % 5;
    for (int p = 0; p < pieces; ++p) {
      const QByteArray &part = parts[next() % std::size(parts)];
      line.append(part.constData(), static_cast<size_t>(part.size()));
      if (next() % 2)
        line.append(next() % 3 ? "  " : std::string(20, ' '));
    }
    batch.building().append(line);
    batch.endLine();
    decoded << text::decode(line);
  }
  return batch;
}

} // namespace

TEST(LineBatch, SortsAndReversesInTheOrderOfTheListsOfTexts) {
  // A short list, sorted on one thread, and a long one, on two.
  for (const int count : {3000, 30000}) {
    SCOPED_TRACE(count);
    QStringList decoded;
    LineBatch batch = awkwardBatch(decoded, count);
    ASSERT_EQ(batch.toStrings(), decoded);

    batch.sort();
    // The order of the collation itself, line by line.
    const QCollator collator = listCollator();
    std::stable_sort(decoded.begin(), decoded.end(), [&](const QString &a, const QString &b) {
      const int c = collator.compare(a, b);
      return c != 0 ? c < 0 : QString::compare(a, b) < 0;
    });
    EXPECT_EQ(batch.toStrings(), decoded);

    batch.reverse();
    std::reverse(decoded.begin(), decoded.end());
    EXPECT_EQ(batch.toStrings(), decoded);
  }
}

TEST(LineBatch, BatchesBuiltInPartsJoinInOrder) {
  LineBatch first;
  LineBatch second;
  for (const char *line : {"UNO", "DUE"}) {
    first.building().append(line);
    first.endLine();
  }
  second.building().append("TRE");
  second.endLine();
  LineBatch joined;
  joined.append(std::move(first));
  joined.append(second);
  EXPECT_EQ(joined.toStrings(), (QStringList{"UNO", "DUE", "TRE"}));
}

TEST(LineBatch, ColumnsAreCutOrPaddedAndLinesGoOutAsUtf8) {
  LineBatch batch;
  appendColumn(batch.building(), "ROSSI MARIO", 5);
  appendColumn(batch.building(), "AB", 4);
  batch.endLine();
  batch.endLine(); // an empty line is a line
  std::string every;
  for (int b = 1; b < 256; ++b)
    every.push_back(static_cast<char>(b));
  batch.building().append(every);
  batch.endLine();

  ASSERT_EQ(batch.size(), 3u);
  EXPECT_EQ(batch.line(0), "ROSSIAB  ");
  EXPECT_EQ(batch.toUtf8Lines(),
            (QStringLiteral("ROSSIAB  \n\n") + text::decode(every) + u'\n').toUtf8());
}
