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

// Rows are read a chunk at a time; the rows of a chunk are checked on two
// threads, each on its own half, and then gone through in the file's order
// for the codes met before and for what the listener hears.
constexpr int kChunkRows = 256;
constexpr int kChecksApartFrom = 64; // fewer rows are checked on one thread

struct CheckedRow {
  Row row;
  RowResult result;
  CandidateRecord record; // the card to store, when the row's own check accepts it
};

// Reads the table's rows past the headings, checks each and hands the
// records of the accepted ones to accept; without accept, no record is
// made.
ImportCounts readRows(const ImportSettings &settings, RowRules &rules, ImportListener &listener,
                      const std::function<void(const CandidateRecord &)> &accept) {
  TableFile table = openTable(settings.file, settings.sheet);
  TableReader &reader = *table.reader;
  ImportCounts counts;
  ProgressSteps steps(reader.total());
  bool headingsAhead = settings.headings;
  std::array<RowCheck, 2> checks = {rules.newRowCheck(), rules.newRowCheck()};
  std::vector<CheckedRow> chunk(kChunkRows);
  auto checkPart = [&](RowCheck &check, int from, int to) {
    for (int i = from; i < to; ++i) {
      CheckedRow &c = chunk[i];
      c.result = check.check(c.row);
      if (accept && c.result.accepted())
        c.record = recordFromCard(c.result.card);
    }
  };

  int read = 0;
  for (bool more = true; more;) {
    // A file found damaged part way is reported after the rows before it.
    std::exception_ptr failure;
    int rows = 0;
    try {
      while (rows < kChunkRows) {
        Row &row = chunk[rows].row;
        if (!reader.next(row)) {
          more = false;
          break;
        }
        if (++read % kCancelEvery == 0 && listener.cancelled()) {
          counts.cancelled = true;
          more = false;
          break;
        }
        steps.advance(reader.done());
        if (headingsAhead) {
          headingsAhead = isBlank(row);
          continue;
        }
        ++rows;
      }
    } catch (...) {
      failure = std::current_exception();
      more = false;
    }

    if (rows >= kChecksApartFrom) {
      const int half = rows / 2;
      auto secondHalf =
          std::async(std::launch::async, checkPart, std::ref(checks[1]), half, rows);
      checkPart(checks[0], 0, half);
      secondHalf.get();
    } else {
      checkPart(checks[0], 0, rows);
    }

    for (int i = 0; i < rows; ++i) {
      CheckedRow &c = chunk[i];
      RowResult &result = c.result;
      if (result.blank)
        continue;
      rules.checkCode(result, c.row.number);
      if (!result.accepted()) {
        ++counts.refused;
        listener.refused(c.row.number, result.refusals);
        continue;
      }
      if (accept)
        accept(c.record);
      ++counts.imported;
      for (const QString &warning : result.warnings)
        listener.warned(c.row.number, warning);
      counts.warnings += static_cast<int>(result.warnings.size());
    }
    if (failure)
      std::rethrow_exception(failure);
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
  return readRows(settings, rules, listener, {});
}

ImportCounts runImport(const ImportSettings &settings, const QString &archivePath,
                       ImportListener &listener) {
  RowRules rules(settings.mapping);
  ArchiveBatch batch(archivePath, [&](int index, RecordView record) {
    rules.addStoredCode(text::decode(record.storedText(CodFisc)), index + 1);
  });
  const ProgressPart part(kArchivePart, ProgressPart::kWhole);
  const ImportCounts counts = readRows(settings, rules, listener, [&](const CandidateRecord &record) {
    batch.append(record);
  });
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
