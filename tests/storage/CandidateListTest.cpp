/*
 * Checks the list lines built from an archive, each the name padded or cut to 28 characters
 * followed by the score after "Punti:", and the lookup that leads from a shown line back to its
 * record.
 */
#include "storage/CandidateList.h"

#include "ArchiveBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

TEST(CandidateList, ListEntryPadsOrCutsTheNameTo28) {
  const QByteArray a = handRecord({{0, "ROSSI MARIO"}, {5495, "12,5"}});
  // ROSSI MARIO has 11 characters, so 17 spaces pad it to 28.
  EXPECT_EQ(listEntry(RecordView(a.constData())),
            QStringLiteral("ROSSI MARIO") + QString(17, u' ') + QStringLiteral("  Punti: 12,5"));
  const QByteArray b = handRecord({{0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}, {5495, "0"}});
  EXPECT_EQ(listEntry(RecordView(b.constData())),
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01  Punti: 0"));
}

TEST(CandidateList, ListIsSortedAndCreatesAMissingArchive) {
  TempFolder folder;
  // A missing archive yields no lines.
  EXPECT_TRUE(buildCandidateList(folder.file("Vuoto.gra")).isEmpty());
  folder.write("A.gra", handRecord({{0, "verdi anna"}, {5495, "3"}}) +
                            handRecord({{0, "BIANCHI LUCA"}, {5495, "7"}}) +
                            handRecord({{0, "Rossi Mario"}, {5495, "1"}}) + QByteArray(10, 'z'));
  const QStringList lines = buildCandidateList(folder.file("A.gra"));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("BIANCHI LUCA"));
  EXPECT_TRUE(lines[1].startsWith("Rossi Mario"));
  EXPECT_TRUE(lines[2].startsWith("verdi anna"));
}

TEST(CandidateList, FindingALineLoadsTheLastMatchInFileOrder) {
  TempFolder folder;
  // 30 shared characters, more than the 28 a line keeps.
  const QByteArray twin = "GIANNANTONIO DELLA VALLE MARIA";
  folder.write("A.gra", handRecord({{0, twin + " PRIMA"}, {5495, "5"}, {416, "Roma"}}) +
                            handRecord({{0, "ALTRO"}, {5495, "5"}}) +
                            handRecord({{0, twin + " SECONDA"}, {5495, "5"}, {416, "Bari"}}));
  const QStringList lines = buildCandidateList(folder.file("A.gra"));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[1], lines[2]); // alike in their first 28 characters
  // Spaces around the line are tolerated, and the match returned is card 3, the later twin, in
  // Bari.
  const auto found = findRecordOfLine(folder.file("A.gra"), "  " + lines[2] + " ");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->cardNumber, 3);
  EXPECT_EQ(found->card[Citta], "Bari");
  EXPECT_FALSE(findRecordOfLine(folder.file("A.gra"), "NESSUNO  Punti: 0"));
}
