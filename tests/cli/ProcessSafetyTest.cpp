// The archive stays whole when two running copies write to it at once and
// when a copy is killed at any instant of a removal or an addition.
#include "storage/ArchiveFile.h"
#include "storage/Catalogue.h"

#include "ArchiveBytes.h"
#include "TempFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <random>

namespace {

// Opens the archive for reading and collects each record's Candidato field in the order readAll
// visits them. A lost, doubled or moved record therefore shows up as a list mismatch.
QStringList namesIn(const QString &path) {
  QStringList names;
  const ArchiveFile a = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
  a.readAll([&](int, RecordView r) { names << r.field(Candidato); });
  return names;
}

// Cards are named with a four-digit zero-padded number, such as "UNO 0007", so string order equals
// numeric order. The is_sorted checks rely on this.
QByteArray cardsJson(const QString &prefix, int n) {
  QJsonArray cards;
  for (int i = 1; i <= n; ++i)
    cards.append(
        QJsonObject{{"Candidato", QStringLiteral("%1 %2").arg(prefix).arg(i, 4, 10, QChar(u'0'))},
                    {"Punti01", "1,5"}});
  return QJsonDocument(cards).toJson(QJsonDocument::Compact);
}

// Builds n records named "CAND 1" to "CAND n". The reserve uses the same 6019 bytes per record
// that the size checks below count.
QByteArray numberedArchive(int n) {
  QByteArray bytes;
  bytes.reserve(n * 6019);
  for (int i = 1; i <= n; ++i)
    bytes += handRecord({{0, "CAND " + QByteArray::number(i)}, {5495, "1"}});
  return bytes;
}

// The expected names of numberedArchive in file order, without padding.
QStringList numberedNames(int n) {
  QStringList names;
  for (int i = 1; i <= n; ++i)
    names << QStringLiteral("CAND %1").arg(i);
  return names;
}

// Points the tool at the temporary folder. A process that fails to start records a fatal failure,
// because the kill calls need a running process.
void startCli(QProcess &p, const TempFolder &folder, const QStringList &args) {
  p.start(QStringLiteral(SELVANO_CLI), QStringList{"--folder", folder.path()} + args);
  ASSERT_TRUE(p.waitForStarted());
}

} // namespace

// Two processes add 1000 cards each to the same archive at the same time. Every card must land
// exactly once, and each process's cards must stay in their own order, though the two sets may
// interleave.
TEST(ProcessSafety, TwoCopiesAppendingAtOnceKeepEveryCard) {
  TempFolder folder;
  catalogue::createArchive(folder.path(), "A");
  folder.write("uno.json", cardsJson("UNO", 1000));
  folder.write("due.json", cardsJson("DUE", 1000));
  QProcess one, two;
  startCli(one, folder, {"add", "A", folder.file("uno.json")});
  startCli(two, folder, {"add", "A", folder.file("due.json")});
  ASSERT_TRUE(one.waitForFinished(120000));
  ASSERT_TRUE(two.waitForFinished(120000));
  EXPECT_EQ(one.exitCode(), 0) << one.readAllStandardError().toStdString();
  EXPECT_EQ(two.exitCode(), 0) << two.readAllStandardError().toStdString();

  // 2000 records at 6019 bytes each. An overlapping or torn write would change the size.
  EXPECT_EQ(QFile(folder.file("A.gra")).size(), 2000 * 6019);
  const QStringList names = namesIn(folder.file("A.gra"));
  ASSERT_EQ(names.size(), 2000);
  // The names are distinct by construction, so a set of 2000 means no card was written twice.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 2000);
  // Each copy's cards are in the order it saved them.
  QStringList uno, due;
  for (const QString &n : names)
    (n.startsWith("UNO") ? uno : due) << n;
  // With 2000 names in all, 1000 UNO cards also leaves exactly 1000 DUE cards.
  EXPECT_EQ(uno.size(), 1000);
  EXPECT_TRUE(std::is_sorted(uno.begin(), uno.end()));
  EXPECT_TRUE(std::is_sorted(due.begin(), due.end()));
}

TEST(ProcessSafety, ACopyKilledDuringARemovalLeavesTheOldOrTheNewArchive) {
  const int n = 4000;
  const QByteArray original = numberedArchive(n);
  QStringList without = numberedNames(n);
  // Card numbers count from 1 and list indexes from 0. For n = 4000, removing card 2000 drops
  // index 1999.
  without.removeAt(n / 2 - 1);

  // How long a whole removal takes here, to spread the kills over it.
  qint64 duration;
  {
    TempFolder folder;
    folder.write("A.gra", original);
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    startCli(p, folder, {"remove", "A", QString::number(n / 2)});
    ASSERT_TRUE(p.waitForFinished(60000));
    // The floor of 20 ms keeps the range of kill times from collapsing on a very fast run.
    duration = std::max<qint64>(timer.elapsed(), 20);
    ASSERT_EQ(namesIn(folder.file("A.gra")), without);
  }

  // A fixed seed makes the kill instants the same on every run.
  std::mt19937 rng(7);
  int sawOld = 0, sawNew = 0;
  for (int attempt = 0; attempt < 24; ++attempt) {
    TempFolder folder;
    folder.write("A.gra", original);
    QProcess p;
    startCli(p, folder, {"remove", "A", QString::number(n / 2)});
    // Sleeps a random time up to one measured removal, then kills the process without letting it
    // clean up.
    QThread::msleep(std::uniform_int_distribution<qint64>(0, duration)(rng));
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    p.waitForFinished(10000);

    const QStringList names = namesIn(folder.file("A.gra"));
    // A full count means the removal never took effect, and the file must then match the original
    // byte for byte.
    if (names.size() == n) {
      EXPECT_EQ(folder.read("A.gra"), original);
      ++sawOld;
    } else {
      EXPECT_EQ(names, without);
      // The new state must be complete: exactly n − 1 whole records and no leftover bytes.
      EXPECT_EQ(QFile(folder.file("A.gra")).size(), (n - 1) * 6019);
      ++sawNew;
    }
    // A temporary file left by the killed copy is never listed as a
    // competition, and the next removal starts it afresh.
    EXPECT_EQ(catalogue::listArchives(folder.path()), QStringList{"A.gra"});
    QProcess again;
    startCli(again, folder, {"remove", "A", "1"});
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_EQ(again.exitCode(), 0);
    // A clean removal of card 1 must succeed after either outcome and leave one record fewer.
    EXPECT_EQ(namesIn(folder.file("A.gra")).size(), names.size() - 1);
    EXPECT_FALSE(QFile::exists(folder.file("Concorso.tmp")));
  }
  EXPECT_GT(sawOld + sawNew, 0);
}

// Kills an add at a random instant within 800 ms. The original records must remain untouched as a
// prefix, and any added cards must be the first NUOVA cards in order.
TEST(ProcessSafety, ACopyKilledWhileAddingLeavesWholeRecordsOnly) {
  const int n = 2000;
  const QByteArray original = numberedArchive(n);
  std::mt19937 rng(11);
  for (int attempt = 0; attempt < 12; ++attempt) {
    TempFolder folder;
    folder.write("A.gra", original);
    folder.write("nuove.json", cardsJson("NUOVA", 300));
    QProcess p;
    startCli(p, folder, {"add", "A", folder.file("nuove.json")});
    QThread::msleep(std::uniform_int_distribution<int>(0, 800)(rng));
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    p.waitForFinished(10000);

    const QStringList names = namesIn(folder.file("A.gra"));
    ASSERT_GE(names.size(), n);
    EXPECT_EQ(folder.read("A.gra").left(n * 6019), original);
    for (int i = n; i < names.size(); ++i)
      EXPECT_EQ(names[i], QStringLiteral("NUOVA %1").arg(i - n + 1, 4, 10, QChar(u'0')));
    // A record cut short by the kill is not counted, and the next card
    // written takes its place.
    const int before = static_cast<int>(names.size());
    ArchiveFile a = ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Write);
    CandidateRecord r;
    r.setField(Candidato, "DOPO");
    // Append returns the new record count, so a cut-short tail left by the kill must not be
    // counted.
    EXPECT_EQ(a.append(r), before + 1);
    a.close();
    // A size that is an exact multiple of 6019 shows that partial bytes from the killed write were
    // not kept in front of the new record.
    EXPECT_EQ(QFile(folder.file("A.gra")).size(), (before + 1) * 6019);
  }
}

// An import that is killed must leave either the original archive or the original followed by all
// 3000 imported rows, and never part of the import.
TEST(ProcessSafety, ACopyKilledDuringAnImportLeavesTheOldArchiveOrAllOfTheImport) {
  const int n = 1000;
  const int rows = 3000;
  const QByteArray original = numberedArchive(n);
  QByteArray csv = "Cognome e nome;Punti01\n";
  for (int i = 1; i <= rows; ++i)
    csv += "NUOVA " + QByteArray::number(i) + ";1,5\n";
  // The empty third argument is replaced in each run with that folder's CSV path.
  const QStringList args = {"import", "A", "", "--map", "Punti01=2"};

  qint64 duration;
  {
    TempFolder folder;
    folder.write("A.gra", original);
    folder.write("nuove.csv", csv);
    QStringList a = args;
    a[2] = folder.file("nuove.csv");
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    startCli(p, folder, a);
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    duration = std::max<qint64>(timer.elapsed(), 20);
    ASSERT_EQ(namesIn(folder.file("A.gra")).size(), n + rows);
  }

  std::mt19937 rng(13);
  int sawOld = 0, sawNew = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    TempFolder folder;
    folder.write("A.gra", original);
    folder.write("nuove.csv", csv);
    QStringList a = args;
    a[2] = folder.file("nuove.csv");
    QProcess p;
    startCli(p, folder, a);
    QThread::msleep(std::uniform_int_distribution<qint64>(0, duration)(rng));
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    p.waitForFinished(10000);

    const QByteArray after = folder.read("A.gra");
    // An unchanged size means the import left no trace. Any other size must be the complete
    // result.
    if (after.size() == original.size()) {
      EXPECT_EQ(after, original);
      ++sawOld;
    } else {
      // 1000 + 3000 records at 6019 bytes each.
      ASSERT_EQ(after.size(), qint64(n + rows) * 6019);
      EXPECT_EQ(after.left(original.size()), original);
      // The last name must be "NUOVA 3000", which shows that the final row of the CSV arrived.
      EXPECT_EQ(namesIn(folder.file("A.gra")).last(), QStringLiteral("NUOVA %1").arg(rows));
      ++sawNew;
    }
    // The scratch file left by the killed copy is no competition.
    EXPECT_EQ(catalogue::listArchives(folder.path()), QStringList{"A.gra"});
  }
  EXPECT_GT(sawOld + sawNew, 0);
}
