/*
 * Exercises the progress chain. ProgressScope installs a listener that reportProgress calls.
 * Nested ProgressPart objects map each report onto a share of a whole of 1000. ProgressSteps thins
 * a long loop to a bounded number of strictly increasing reports. Archive reading and card removal
 * report block by block against the record count. HourGlass turns the reports it sees into one
 * application-modal progress dialog for the life of its scope, and the tests find that dialog
 * among the top-level widgets.
 */
#include "common/Progress.h"
#include "common/HourGlass.h"
#include "common/ProgressIndicator.h"

#include "ArchiveBytes.h"
#include "TempFolder.h"

#include "storage/ArchiveFile.h"

#include <QProgressDialog>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Records every report in order, so a test can compare the exact sequence of (done, total) pairs.
struct Sink : ProgressListener {
  std::vector<std::pair<qint64, qint64>> reports;
  void progress(qint64 done, qint64 total) override { reports.emplace_back(done, total); }
};

// Returns the visible progress dialog, if any. It also fails the test when more than one is
// visible, which is how the tests check that nested hourglasses share a single window.
QProgressDialog *shownProgress() {
  QProgressDialog *shown = nullptr;
  int count = 0;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *d = qobject_cast<QProgressDialog *>(w); d && d->isVisible()) {
      shown = d;
      ++count;
    }
  EXPECT_LE(count, 1);
  return shown;
}

// Sets the hourglass delay for one test and restores the default when it leaves scope, so later
// tests don't inherit a zero delay.
class ProgressDelay {
public:
  explicit ProgressDelay(int ms) { HourGlass::setProgressDelay(ms); }
  ~ProgressDelay() { HourGlass::setProgressDelay(HourGlass::kDefaultProgressDelay); }
};

} // namespace

TEST(Progress, PartsMapReportsOntoTheirShareOfTheWhole) {
  Sink sink;
  reportProgress(1, 2); // nobody listens: nothing happens
  const ProgressScope scope(&sink);
  reportProgress(3, 4);
  {
    const ProgressPart first(0, 200);
    // Half of the share 0..200 becomes 100 of 1000.
    reportProgress(1, 2);
  }
  {
    const ProgressPart second(200, 1000);
    // 0 of 10 inside the share 200..1000 maps to its start, 200.
    reportProgress(0, 10);
    // Inner shares nest: 500..1000 of the share 200..1000 is 200 + 800 × 0.5 = 600 up to 1000.
    // Then 1 of 4 gives 600 + 400 / 4 = 700.
    const ProgressPart inner(500, 1000); // 600..1000 of the whole
    reportProgress(1, 4);
    reportProgress(7, 4); // beyond the total: the end
  }
  const std::vector<std::pair<qint64, qint64>> expected = {
      {3, 4}, {100, 1000}, {200, 1000}, {700, 1000}, {1000, 1000}};
  EXPECT_EQ(sink.reports, expected);
}

TEST(Progress, StepsReportAFewTimesUpToTheTotal) {
  Sink sink;
  const ProgressScope scope(&sink);
  // 100003 items with about 200 reports allowed. The checks accept at most 202 reports, each
  // larger than the one before, with the last equal to the total.
  ProgressSteps steps(100003, 200);
  for (qint64 i = 1; i <= 100003; ++i)
    steps.advance(i);
  ASSERT_FALSE(sink.reports.empty());
  EXPECT_LE(sink.reports.size(), 202u);
  EXPECT_EQ(sink.reports.back(), std::make_pair(qint64{100003}, qint64{100003}));
  for (size_t i = 1; i < sink.reports.size(); ++i)
    EXPECT_LT(sink.reports[i - 1].first, sink.reports[i].first);
}

TEST(Progress, ArchiveReadingAndRemovalReportBlockByBlockUpToTheTotal) {
  TempFolder folder;
  constexpr int kRecords = 1100; // three blocks of reading
  QByteArray bytes;
  for (int i = 0; i < kRecords; ++i)
    bytes += handRecord({{0, QByteArray("CAND ") + QByteArray::number(i + 1)}});
  folder.write("A.gra", bytes);
  const QString path = folder.file("A.gra");

  for (const bool removal : {false, true}) {
    SCOPED_TRACE(removal ? "removal" : "reading");
    Sink sink;
    {
      const ProgressScope scope(&sink);
      if (removal)
        removeCard(path, folder.file("Concorso.tmp"), "600");
      else
        ArchiveFile::openForUse(path, ArchiveFile::Access::Read).readAll([](int, RecordView) {});
    }
    ASSERT_GE(sink.reports.size(), 3u);
    for (size_t i = 0; i < sink.reports.size(); ++i) {
      EXPECT_EQ(sink.reports[i].second, kRecords);
      if (i > 0) {
        EXPECT_LT(sink.reports[i - 1].first, sink.reports[i].first);
      }
    }
    EXPECT_EQ(sink.reports.back().first, kRecords);
  }
  // Only the removal pass changed the file, so one record fewer remains.
  EXPECT_EQ(ArchiveFile::openForUse(path, ArchiveFile::Access::Read).count(), kRecords - 1);
}

TEST(HourGlass, ShowsTheProgressOfLongWorkUntilItsScopeEnds) {
  TempFolder folder;
  QByteArray bytes;
  for (int i = 0; i < 1000; ++i)
    bytes += handRecord({{0, "CAND"}});
  folder.write("A.gra", bytes);
  // A zero delay makes the dialog appear at the first report, so it is already shown when record
  // 700 is read.
  const ProgressDelay noDelay(0);

  int shownAt = -1;
  {
    HourGlass wait;
    const ArchiveFile archive =
        ArchiveFile::openForUse(folder.file("A.gra"), ArchiveFile::Access::Read);
    archive.readAll([&](int index, RecordView) {
      if (index != 700)
        return;
      // After the first block of 512: the window shows it.
      QProgressDialog *shown = shownProgress();
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
      EXPECT_EQ(shown->labelText(), kProgressText);
      // The dialog's value in thousandths of its maximum. The expected 512 is the first block's
      // 512 records out of 1000.
      shownAt = shown->value() * 1000 / shown->maximum();
      // Esc does not take it away, nor does an hourglass inside the scope
      // open a second one.
      QTest::keyClick(shown, Qt::Key_Escape);
      EXPECT_TRUE(shown->isVisible());
      HourGlass inner;
      reportProgress(600, 1000);
      EXPECT_EQ(shownProgress(), shown);
    });
    // The reading's final report closes the dialog while the hourglass is still alive. A further
    // report inside the same scope opens it again.
    EXPECT_EQ(shownProgress(), nullptr); // the reading reported its end
    reportProgress(1, 2);
    EXPECT_NE(shownProgress(), nullptr);
  }
  EXPECT_EQ(shownAt, 512);
  // The dialog goes away when the hourglass scope ends.
  EXPECT_EQ(shownProgress(), nullptr);
}

TEST(HourGlass, ShowsNothingForShortWork) {
  // With the default delay, two quick reports show no window.
  HourGlass wait;
  reportProgress(1, 2);
  reportProgress(2, 2);
  EXPECT_EQ(shownProgress(), nullptr);
}
