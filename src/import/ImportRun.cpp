#include "import/ImportRun.h"

#include "common/Progress.h"
#include "common/Text.h"
#include "import/CsvWriter.h"
#include "import/RowRules.h"
#include "storage/ArchiveFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <functional>
#include <future>
#include <utility>

namespace import {
namespace {

constexpr int kCancelEvery = 256;
// Of the progress bar, the share of reading the archive's stored cards.
constexpr int kArchivePart = 100;

bool isBlank(const Row &row) {
  for (const Cell &c : row.cells)
    for (QChar ch : c.text)
      if (ch.unicode() > 32) // not blank once trimmed
        return false;
  return true;
}

int usedWidth(const Row &row) {
  int width = static_cast<int>(row.cells.size());
  while (width > 0 && row.cells[width - 1].text.isEmpty())
    --width;
  return width;
}

// Rows go a chunk at a time through four steps: read from the table;
// checked each on its own; set against the codes met before, and the
// accepted cards handed on; and told to the listener.
// Reading and telling stay on the calling thread; while it reads one
// chunk, a second thread checks the chunk before and a third one takes
// the chunk before that on, so that the steps of three chunks share the
// cores.
constexpr int kChunkRows = 512;

struct CheckedRow {
  Row row;
  RowResult result;
};

struct Chunk {
  std::vector<CheckedRow> rows = std::vector<CheckedRow>(kChunkRows);
  int count = 0;              // rows read into it (or, after a failure, before it)
  bool last = false;          // no rows after these: end of table, cancel or failure
  std::exception_ptr failure; // what stopped the work after these rows
};

// Reads the table's rows past the headings, checks each and hands the
// accepted cards to accept.
ImportCounts readRows(const ImportSettings &settings, RowRules &rules, ImportListener &listener,
                      const std::function<void(const FieldMap &)> &accept) {
  TableFile table = openTable(settings.file, settings.sheet);
  TableReader &reader = *table.reader;
  ImportCounts counts;
  ProgressSteps steps(reader.total());
  bool headingsAhead = settings.headings;
  int read = 0;

  auto readChunk = [&](Chunk &chunk) {
    chunk.count = 0;
    chunk.last = false;
    chunk.failure = nullptr;
    try {
      while (chunk.count < kChunkRows) {
        Row &row = chunk.rows[chunk.count].row;
        if (!reader.next(row)) {
          chunk.last = true;
          return;
        }
        if (++read % kCancelEvery == 0 && listener.cancelled()) {
          counts.cancelled = true;
          chunk.last = true;
          return;
        }
        steps.advance(reader.done());
        if (headingsAhead) {
          headingsAhead = isBlank(row);
          continue;
        }
        ++chunk.count;
      }
    } catch (...) {
      chunk.failure = std::current_exception();
      chunk.last = true;
    }
  };

  RowCheck check = rules.newRowCheck();
  auto checkChunk = [&](Chunk &chunk) {
    for (int i = 0; i < chunk.count; ++i) {
      CheckedRow &c = chunk.rows[i];
      c.result = check.check(c.row);
    }
  };

  auto takeOn = [&](Chunk &chunk) {
    for (int i = 0; i < chunk.count; ++i) {
      CheckedRow &c = chunk.rows[i];
      rules.checkCode(c.result, c.row.number);
      if (!c.result.accepted())
        continue;
      try {
        accept(c.result.card);
      } catch (...) {
        // The rows before this one are told, then the failure.
        chunk.failure = std::current_exception();
        chunk.count = i;
        return;
      }
    }
  };

  auto tell = [&](Chunk &chunk) {
    for (int i = 0; i < chunk.count; ++i) {
      CheckedRow &c = chunk.rows[i];
      // Let go of the texts the result shares with the row's cells, so
      // that the next row read into this place reuses their storage.
      const RowResult result = std::exchange(c.result, RowResult());
      if (result.blank)
        continue;
      if (!result.accepted()) {
        ++counts.refused;
        listener.refused(c.row.number, result.refusals);
        continue;
      }
      ++counts.imported;
      for (const QString &warning : result.warnings)
        listener.warned(c.row.number, warning);
      counts.warnings += static_cast<int>(result.warnings.size());
    }
    if (chunk.failure)
      std::rethrow_exception(chunk.failure);
  };

  std::array<Chunk, 3> chunks;
  readChunk(chunks[0]);
  int lastChunk = chunks[0].last ? 0 : -1; // the number of the last chunk, once read
  for (int n = 0; lastChunk < 0 || n <= lastChunk + 1; ++n) {
    Chunk *checked = lastChunk < 0 || n <= lastChunk ? &chunks[n % 3] : nullptr;
    Chunk *takenOn = n >= 1 ? &chunks[(n - 1) % 3] : nullptr;
    std::future<void> checking;
    std::future<void> takingOn;
    if (checked)
      checking = std::async(std::launch::async, checkChunk, std::ref(*checked));
    if (takenOn)
      takingOn = std::async(std::launch::async, takeOn, std::ref(*takenOn));
    if (lastChunk < 0) {
      Chunk &next = chunks[(n + 1) % 3];
      readChunk(next);
      if (next.last)
        lastChunk = n + 1;
    }
    if (checking.valid())
      checking.get();
    if (takingOn.valid()) {
      takingOn.get();
      tell(*takenOn);
    }
  }
  if (!counts.cancelled && listener.cancelled())
    counts.cancelled = true;
  return counts;
}

} // namespace

QStringList TablePreview::firstRowTexts() const {
  QStringList texts;
  for (int c = 0; c < columnCount; ++c)
    texts << (!rows.empty() && static_cast<size_t>(c) < rows[0].cells.size() ? rows[0].cells[c].text
                                                                             : QString());
  return texts;
}

TablePreview previewTable(const QString &file, const QString &sheet, int rowCount) {
  TableFile table = openTable(file, sheet);
  TablePreview preview;
  preview.format = table.format;
  preview.sheets = table.sheets;
  preview.separator = table.separator;
  Row row;
  while (static_cast<int>(preview.rows.size()) < rowCount && table.reader->next(row)) {
    if (isBlank(row))
      continue;
    preview.columnCount = std::max(preview.columnCount, usedWidth(row));
    preview.rows.push_back(row);
  }
  return preview;
}

ImportCounts checkImport(const ImportSettings &settings, const QString &archivePath,
                         ImportListener &listener) {
  RowRules rules(settings.mapping);
  {
    const ProgressPart part(0, kArchivePart);
    const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
    archive.readAll([&](int index, RecordView record) {
      rules.addStoredCode(text::decode(record.storedText(CodFisc)), index + 1);
    });
  }
  const ProgressPart part(kArchivePart, ProgressPart::kWhole);
  return readRows(settings, rules, listener, [](const FieldMap &) {});
}

ImportCounts runImport(const ImportSettings &settings, const QString &archivePath,
                       ImportListener &listener) {
  RowRules rules(settings.mapping);
  ArchiveBatch batch(archivePath, [&](int index, RecordView record) {
    rules.addStoredCode(text::decode(record.storedText(CodFisc)), index + 1);
  });
  const ProgressPart part(kArchivePart, ProgressPart::kWhole);
  const ImportCounts counts =
      readRows(settings, rules, listener, [&](const FieldMap &card) { batch.append(card); });
  if (!counts.cancelled && counts.imported > 0)
    batch.commit();
  return counts;
}

void saveRejects(const ImportSettings &settings, const std::map<int, QString> &reasons,
                 const QString &path) {
  TableFile table = openTable(settings.file, settings.sheet);
  const QChar separator = table.isSpreadsheet() ? QChar(u';') : table.separator;
  // The refused rows are few; they are gathered first so that the reason
  // column comes after the widest of them.
  std::vector<QStringList> lines;
  int width = static_cast<int>(settings.mapping.size());
  bool headingsAhead = settings.headings;
  Row row;
  while (table.reader->next(row)) {
    const bool heading = headingsAhead && !isBlank(row);
    if (headingsAhead && !heading)
      continue;
    headingsAhead = false;
    QString reason;
    if (heading) {
      reason = kReasonHeading;
    } else {
      const auto found = reasons.find(row.number);
      if (found == reasons.end())
        continue;
      reason = found->second;
    }
    QStringList cells;
    const int used = usedWidth(row);
    for (int c = 0; c < used; ++c)
      cells << row.cells[c].text;
    width = std::max(width, used);
    cells << reason;
    lines.push_back(std::move(cells));
  }

  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly))
    throw ImportError(QStringLiteral("Il file \"%1\" non si può scrivere: %2.")
                          .arg(QFileInfo(path).fileName(), out.errorString()));
  QByteArray bytes("\xEF\xBB\xBF");
  for (QStringList &cells : lines) {
    const QString reason = cells.takeLast();
    while (cells.size() < width)
      cells << QString();
    cells << reason;
    const QString line = csvLine(cells, separator);
    bytes += line.toUtf8() + "\r\n";
  }
  if (out.write(bytes) != bytes.size() || !out.commit())
    throw ImportError(QStringLiteral("Il file \"%1\" non si può scrivere: %2.")
                          .arg(QFileInfo(path).fileName(), out.errorString()));
}

} // namespace import
