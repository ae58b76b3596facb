// Every whole-archive operation timed on archives of 1,000, 10,000 and
// 100,000 candidates, beside the floor: reading the file once, record by
// record, and throwing the bytes away. bench/run prints the ratios.
#include "checks/ArchiveCodeCheck.h"
#include "checks/Places.h"
#include "common/ProgramFolder.h"
#include "export/ExportGrid.h"
#include "rankings/CandidateSearch.h"
#include "rankings/RankingLines.h"
#include "storage/ArchiveFile.h"
#include "storage/CandidateList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

QString dataFolder() {
  const QString dir = qEnvironmentVariable("SELVANO_BENCH_DATA");
  return dir.isEmpty() ? QStringLiteral("bench-data") : dir;
}

QString archiveOf(int n) { return dataFolder() + QStringLiteral("/archive_%1.gra").arg(n); }

// A scratch copy for the operations that write, flushed to disk as an
// archive in use would be: otherwise the disk would still be busy writing
// the copy while the operation runs.
struct ScratchCopy {
  QTemporaryDir dir{dataFolder() + QStringLiteral("/scratch-XXXXXX")};
  QString path = dir.path() + QStringLiteral("/copia.gra");
  explicit ScratchCopy(int n) {
    QFile::copy(archiveOf(n), path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ::fsync(fd);
    ::close(fd);
  }
};

void Floor(benchmark::State &state) {
  const QByteArray path = QFile::encodeName(archiveOf(static_cast<int>(state.range(0))));
  std::vector<char> record(kRecordSize);
  for (auto _ : state) {
    const int fd = ::open(path.constData(), O_RDONLY);
    while (::read(fd, record.data(), record.size()) == kRecordSize)
      benchmark::DoNotOptimize(record.data());
    ::close(fd);
  }
}

void CardList(benchmark::State &state) {
  const QString path = archiveOf(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(buildCandidateList(path));
}

void FindRecordOfLine(benchmark::State &state) {
  const QString path = archiveOf(static_cast<int>(state.range(0)));
  const QStringList lines = buildCandidateList(path);
  const QString line = lines[lines.size() / 2];
  for (auto _ : state)
    benchmark::DoNotOptimize(findRecordOfLine(path, line));
}

void RankingByScore(benchmark::State &state) {
  const QString path = archiveOf(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(ranking::loadRanking(path, ranking::Order::ByScore));
}

void RankingByName(benchmark::State &state) {
  const QString path = archiveOf(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(ranking::loadRanking(path, ranking::Order::ByName));
}

void SearchTwoCriteria(benchmark::State &state) {
  const QString path = archiveOf(static_cast<int>(state.range(0)));
  search::Criteria criteria;
  criteria[0] = QStringLiteral("rossi");
  criteria[1] = QStringLiteral("roma");
  for (auto _ : state)
    benchmark::DoNotOptimize(search::searchArchive(path, criteria));
}

void RemoveMiddleCard(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  std::unique_ptr<ScratchCopy> copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy.reset(); // the last copy is deleted off the clock
    copy = std::make_unique<ScratchCopy>(n);
    state.ResumeTiming();
    removeCard(copy->path, copy->dir.path() + QStringLiteral("/Concorso.tmp"),
               QString::number(n / 2));
  }
}

// What removing a card is measured against: copying the archive, with the
// copy flushed to disk as the removal does. Each copy starts from a fresh
// scratch copy made just before, as each removal does, so that both meet
// the disk in the same state (a virtual disk slows down after a burst).
void CopyFile(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<char> block(256 * kRecordSize);
  std::unique_ptr<ScratchCopy> copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy.reset(); // the last copies are deleted off the clock
    copy = std::make_unique<ScratchCopy>(n);
    const QByteArray source = QFile::encodeName(copy->path);
    const QByteArray target = QFile::encodeName(copy->dir.path() + QStringLiteral("/copia2.gra"));
    state.ResumeTiming();
    const int in = ::open(source.constData(), O_RDONLY);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ssize_t got;
    while ((got = ::read(in, block.data(), block.size())) > 0)
      benchmark::DoNotOptimize(::write(out, block.data(), static_cast<size_t>(got)));
    ::fsync(out);
    ::close(out);
    ::close(in);
  }
}

void AppendOneCard(benchmark::State &state) {
  ScratchCopy copy(static_cast<int>(state.range(0)));
  CandidateRecord record;
  record.setField(Candidato, QStringLiteral("NUOVO CANDIDATO"));
  for (auto _ : state) {
    ArchiveFile archive = ArchiveFile::openForUse(copy.path, ArchiveFile::Access::Write);
    benchmark::DoNotOptimize(archive.append(record));
    archive.close();
  }
}

void FillExportGrid(benchmark::State &state) {
  const QString path = archiveOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ExportGrid grid;
    if (fillExportGrid(grid, path) != GridFill::Filled)
      state.SkipWithError("archive missing");
    benchmark::DoNotOptimize(grid.rowCount());
  }
}

// selvano-cli check-cards: every card's codice fiscale against the card.
void CheckCards(benchmark::State &state) {
  const QString path = archiveOf(static_cast<int>(state.range(0)));
  checks::PlaceTable::builtIn(); // read once per run, as the tool does before the first card
  for (auto _ : state)
    benchmark::DoNotOptimize(checks::cardsWithWrongCodes(path));
}

// The peer: the same records in SQLite, the ranking by score as one query.
void SqliteRankingByScore(benchmark::State &state) {
  const QString db = archiveOf(static_cast<int>(state.range(0))) + QStringLiteral(".sqlite");
  sqlite3 *handle = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(db).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK) {
    state.SkipWithError("no SQLite copy of the archive");
    return;
  }
  const char *query =
      "SELECT Punteggio, Candidato, DataNasc, LuogoNasc, NoteGra, Esito FROM candidati "
      "ORDER BY Punteggio COLLATE NOCASE DESC, Candidato COLLATE NOCASE DESC, "
      "DataNasc COLLATE NOCASE DESC, LuogoNasc COLLATE NOCASE DESC, "
      "NoteGra COLLATE NOCASE DESC, Esito COLLATE NOCASE DESC";
  for (auto _ : state) {
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(handle, query, -1, &stmt, nullptr);
    QStringList lines;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      QString line;
      for (int c = 0; c < 6; ++c)
        line += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c))) +
                QStringLiteral("  ");
      lines.push_back(line);
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(lines);
  }
  sqlite3_close(handle);
}

void sizes(benchmark::internal::Benchmark *b) {
  b->Arg(1000)
      ->Arg(10000)
      ->Arg(100000)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(3)
      ->ReportAggregatesOnly(true);
}

BENCHMARK(Floor)->Apply(sizes);
BENCHMARK(CardList)->Apply(sizes);
BENCHMARK(FindRecordOfLine)->Apply(sizes);
BENCHMARK(RankingByScore)->Apply(sizes);
BENCHMARK(RankingByName)->Apply(sizes);
BENCHMARK(SearchTwoCriteria)->Apply(sizes);
BENCHMARK(CopyFile)->Apply(sizes);
BENCHMARK(RemoveMiddleCard)->Apply(sizes);
BENCHMARK(AppendOneCard)->Apply(sizes);
BENCHMARK(FillExportGrid)->Apply(sizes);
BENCHMARK(CheckCards)->Apply(sizes);
BENCHMARK(SqliteRankingByScore)->Apply(sizes);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
