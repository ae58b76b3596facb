/*
 * Holds the import window's state without the window: open() reads a preview and chooses a
 * mapping, setTarget() edits the mapping, and check() or import() send the whole file through
 * checkImport or runImport. Collect turns the listener calls into the issue list and the
 * row-to-reason map that saveRejects later writes. Changing the headings or a target, or starting
 * a run, clears checked_.
 */
#include "import/ImportSession.h"

namespace import {
namespace {

class Collect : public ImportListener {
public:
  // Keeps references, not copies, so issues, reasons and cancel must outlive it; run() keeps it on
  // its own stack for the length of the call.
  Collect(std::vector<ImportSession::Issue> &issues, std::map<int, QString> &reasons,
          const ImportSession::Cancel &cancel)
      : issues_(issues), reasons_(reasons), cancel_(cancel) {}
  void refused(int row, const QStringList &reasons) override {
    const QString reason = reasons.join(QStringLiteral("; "));
    issues_.push_back({row, true, reason});
    reasons_[row] = reason;
  }
  void warned(int row, const QString &reason) override { issues_.push_back({row, false, reason}); }
  bool cancelled() override { return cancel_ && cancel_(); }

private:
  std::vector<ImportSession::Issue> &issues_;
  std::map<int, QString> &reasons_;
  const ImportSession::Cancel &cancel_;
};

} // namespace

void ImportSession::open(const QString &file, const QString &sheet) {
  // Reads one row more than is shown, so that dropping a heading row still leaves kPreviewRows.
  // The preview is read before any member changes, so a thrown ImportError leaves the session as
  // it was.
  TablePreview preview = previewTable(file, sheet, kPreviewRows + 1);
  file_ = file;
  sheet_ = sheet;
  preview_ = std::move(preview);
  chooseMapping();
}

void ImportSession::setHeadings(bool headings) {
  headings_ = headings;
  chooseMapping();
}

void ImportSession::chooseMapping() {
  checked_ = false;
  const QStringList titles = preview_.firstRowTexts();
  if (!headings_) {
    mapping_.assign(static_cast<size_t>(columnCount()), kNoTarget);
    return;
  }
  const std::optional<Mapping> remembered = memory_.recall(titles);
  mapping_ = remembered ? *remembered : automaticMapping(titles);
  // Pads with kNoTarget or cuts, so the mapping has one target per column whatever the remembered
  // or suggested one held.
  mapping_.resize(static_cast<size_t>(columnCount()), kNoTarget);
}

QStringList ImportSession::columnTitles() const {
  QStringList titles;
  const QStringList first = preview_.firstRowTexts();
  for (int c = 0; c < columnCount(); ++c)
    titles << (headings_ && !first[c].trimmed().isEmpty() ? first[c] : columnLetters(c));
  return titles;
}

std::vector<Row> ImportSession::previewRows() const {
  std::vector<Row> rows(preview_.rows.begin() + (headings_ && !preview_.rows.empty() ? 1 : 0),
                        preview_.rows.end());
  if (rows.size() > static_cast<size_t>(kPreviewRows))
    rows.resize(kPreviewRows);
  return rows;
}

void ImportSession::setTarget(int column, Target target) {
  assignTarget(mapping_, column, target);
  checked_ = false;
}

ImportSettings ImportSession::settings() const { return {file_, sheet_, headings_, mapping_}; }

ImportCounts ImportSession::run(const QString &archivePath, const Cancel &cancel, bool write) {
  checked_ = false;
  issues_.clear();
  reasons_.clear();
  Collect collect(issues_, reasons_, cancel);
  counts_ = write ? runImport(settings(), archivePath, collect)
                  : checkImport(settings(), archivePath, collect);
  // A cancelled run leaves checked() false, since its counts and issues cover only part of the
  // file.
  checked_ = !counts_.cancelled;
  return counts_;
}

ImportCounts ImportSession::check(const QString &archivePath, const Cancel &cancel) {
  return run(archivePath, cancel, false);
}

ImportCounts ImportSession::import(const QString &archivePath, const Cancel &cancel) {
  const ImportCounts counts = run(archivePath, cancel, true);
  if (!counts.cancelled && headings_)
    memory_.remember(preview_.firstRowTexts(), mapping_);
  return counts;
}

void ImportSession::saveRejects(const QString &path) const {
  import::saveRejects(settings(), reasons_, path);
}

} // namespace import
