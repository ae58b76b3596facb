// The exports timed on archives of 1,000, 10,000 and 100,000 candidates:
// each export written to a file by the office backend (filling the grid is
// timed with the other whole-archive operations in benchmarks.cpp). Uses the
// archives bench/run generates:
//   SELVANO_BENCH_DATA=build-release/bench-data build-release/bench/selvano-bench-export
#include "export/ArchiveExport.h"
#include "export/ExportGrid.h"
#include "export/OfficeBackend.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString archiveOf(int n) {
  const QString dir = qEnvironmentVariable("SELVANO_BENCH_DATA");
  return (dir.isEmpty() ? QStringLiteral("bench-data") : dir) +
         QStringLiteral("/archive_%1.gra").arg(n);
}

template <QString (*Export)(automation::Backend &, const ExportGrid &)>
void WriteExport(benchmark::State &state, const char *suffix) {
  ExportGrid grid;
  if (fillExportGrid(grid, archiveOf(static_cast<int>(state.range(0)))) != GridFill::Filled) {
    state.SkipWithError("archive missing");
    return;
  }
  QTemporaryDir out;
  for (auto _ : state) {
    automation::OfficeBackend backend(out.filePath(QLatin1String("export") + suffix));
    if (!Export(backend, grid).isEmpty())
      state.SkipWithError("export failed");
  }
}

void ExcelFile(benchmark::State &state) { WriteExport<exportArchiveToExcel>(state, ".xlsx"); }
void WordFile(benchmark::State &state) { WriteExport<exportArchiveToWord>(state, ".docx"); }
BENCHMARK(ExcelFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(WordFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv); // the exports show the hourglass
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
