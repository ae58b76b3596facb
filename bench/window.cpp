// The card window driven as a user would, on a scratch copy of the archives
// of 1,000, 10,000 and 100,000 candidates: each row is timed from the click
// until the window is idle again (nothing left for the event loop to do),
// so the message, the list rebuilt and the painting are all in it. Uses the
// archives bench/run generates:
//   SELVANO_BENCH_DATA=build-release/bench-data build-release/bench/selvano-bench-window
#include "TestDialogs.h"
#include "app/Resources.h"
#include "candidates/TfrmCandidati.h"
#include "common/LineListView.h"
#include "common/PictureButton.h"
#include "common/ProgramFolder.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

QString archiveOf(int n) {
  const QString dir = qEnvironmentVariable("SELVANO_BENCH_DATA");
  return (dir.isEmpty() ? QStringLiteral("bench-data") : dir) +
         QStringLiteral("/archive_%1.gra").arg(n);
}

// Runs the event loop until it has nothing left to deliver.
void waitIdle() {
  QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
  do
    QCoreApplication::sendPostedEvents();
  while (loop->processEvents(QEventLoop::AllEvents));
}

// Notes when the last success message was shown: a delete is timed in two
// parts, the removal up to its message and the list rebuilt after it.
class StampingDialogs : public TestDialogs {
public:
  void information(const QString &title, const QString &text) override {
    informed = Clock::now();
    TestDialogs::information(title, text);
  }
  bool lastInformationIs(const QString &title) const {
    return !shown.empty() && shown.back().kind == Shown::Information && shown.back().title == title;
  }
  Clock::time_point informed;
};

// The card window open on a scratch copy of an archive, in a folder that is
// the program folder while it lives (the removal writes its temporary file
// there, beside the archive as in a real program folder).
class OpenCardWindow {
public:
  explicit OpenCardWindow(int n) : source_(archiveOf(n)) {
    setProgramFolder(dir_.path());
    freshCopy();
    window.lblFile->setText(path());
    window.panConcorso->setText(QStringLiteral("Concorso"));
    window.showWorking();
    waitIdle();
  }
  bool ready() const { return dir_.isValid() && QFile::exists(source_); }
  QString path() const { return dir_.filePath(QStringLiteral("Concorso.gra")); }

  // Replaces the archive with a copy of the original, on disk as an archive
  // in use would be.
  void freshCopy() {
    QFile::remove(path());
    QFile::copy(source_, path());
    const int fd = ::open(QFile::encodeName(path()).constData(), O_RDONLY);
    ::fsync(fd);
    ::close(fd);
  }
  // Shows the card of the middle line of the list; false if none is shown.
  bool loadMiddleLine() {
    window.loadListLine(window.lstStudenti->line(window.lstStudenti->count() / 2));
    waitIdle();
    return !window.lblPosizione->text().isEmpty();
  }
  // Clicks the button and waits for the window to be idle; when it is.
  static Clock::time_point clickUntilIdle(PictureButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
    waitIdle();
    return Clock::now();
  }

  StampingDialogs dialogs;
  TfrmCandidati window;

private:
  QString source_;
  QTemporaryDir dir_{QFileInfo(source_).absolutePath() + QStringLiteral("/scratch-XXXXXX")};
};

void CardWindowOpen(benchmark::State &state) {
  OpenCardWindow open(static_cast<int>(state.range(0)));
  if (!open.ready()) {
    state.SkipWithError("archive missing");
    return;
  }
  for (auto _ : state) {
    open.window.hide();
    waitIdle();
    const Clock::time_point start = Clock::now();
    open.window.showWorking();
    waitIdle();
    state.SetIterationTime(seconds(start, Clock::now()));
  }
}

void CardWindowSave(benchmark::State &state) {
  OpenCardWindow open(static_cast<int>(state.range(0)));
  if (!open.ready() || !open.loadMiddleLine()) {
    state.SkipWithError("archive missing");
    return;
  }
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    open.window.txtAnnotazioni->setText(flip ? QStringLiteral("Rivisto") : QString());
    const Clock::time_point start = Clock::now();
    state.SetIterationTime(seconds(start, OpenCardWindow::clickUntilIdle(open.window.cmdSalva)));
    if (!open.dialogs.lastInformationIs(
            QStringLiteral("Aggiornamento scheda effettuato con successo"))) {
      state.SkipWithError("card not saved");
      return;
    }
  }
}

void CardWindowDelete(benchmark::State &state) {
  OpenCardWindow open(static_cast<int>(state.range(0)));
  if (!open.ready()) {
    state.SkipWithError("archive missing");
    return;
  }
  double removal = 0;
  double list = 0;
  for (auto _ : state) {
    // A fresh archive for every delete, listed whole as the user sees it.
    open.freshCopy();
    open.window.cmdNuovoClick();
    if (!open.loadMiddleLine()) {
      state.SkipWithError("no card to delete");
      return;
    }
    open.dialogs.answer(true);
    const Clock::time_point start = Clock::now();
    const Clock::time_point idle = OpenCardWindow::clickUntilIdle(open.window.cmdElimina);
    if (!open.dialogs.lastInformationIs(QStringLiteral("Cancellazione completata con successo"))) {
      state.SkipWithError("card not deleted");
      return;
    }
    state.SetIterationTime(seconds(start, idle));
    removal += seconds(start, open.dialogs.informed);
    list += seconds(open.dialogs.informed, idle);
  }
  state.counters["removal_ms"] =
      benchmark::Counter(removal * 1000, benchmark::Counter::kAvgIterations);
  state.counters["list_ms"] = benchmark::Counter(list * 1000, benchmark::Counter::kAvgIterations);
}

void sizes(benchmark::internal::Benchmark *b) {
  b->Arg(1000)
      ->Arg(10000)
      ->Arg(100000)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Repetitions(3)
      ->ReportAggregatesOnly(true);
}

BENCHMARK(CardWindowOpen)->Apply(sizes);
BENCHMARK(CardWindowSave)->Apply(sizes);
BENCHMARK(CardWindowDelete)->Apply(sizes);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform cannot raise a window, and says so at every show.
  static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
  qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(QLatin1String("does not support raise()")))
          standard(type, context, text);
      });
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  initSelvanoResources();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
