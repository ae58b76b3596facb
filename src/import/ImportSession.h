#pragma once

#include "import/ImportRun.h"
#include "import/MappingMemory.h"

#include <QStringList>
#include <functional>
#include <map>
#include <vector>

// What the import window shows and does, without the window: the file and
// its first rows, whether the first row holds headings, the field of each
// column, and the outcome of the last check.
namespace import {

inline constexpr int kPreviewRows = 20;

class ImportSession {
public:
  explicit ImportSession(QString memoryFile) : memory_(std::move(memoryFile)) {}

  // Reads the start of the file (the sheet named, or the first); raises
  // ImportError. The mapping is the one remembered for these headings, or
  // the one the headings suggest.
  void open(const QString &file, const QString &sheet = {});
  bool isOpen() const { return !file_.isEmpty(); }
  const QString &file() const { return file_; }
  const TablePreview &preview() const { return preview_; }
  const QString &sheet() const { return sheet_; }

  bool headings() const { return headings_; }
  void setHeadings(bool headings);
  int columnCount() const { return preview_.columnCount; }
  // The title of each column: its heading, or its letters without one.
  QStringList columnTitles() const;
  // The rows shown below the titles (at most kPreviewRows).
  std::vector<Row> previewRows() const;

  const Mapping &mapping() const { return mapping_; }
  void setTarget(int column, Target target);
  bool mapsName() const { return import::mapsName(mapping_); }

  struct Issue {
    int row;
    bool refused;
    QString text;
  };
  using Cancel = std::function<bool()>;
  // Reads and checks every row against the archive: the issues and counts
  // below. Raises ImportError and ArchiveError.
  ImportCounts check(const QString &archivePath, const Cancel &cancel);
  // Imports the accepted rows; on success the mapping is remembered for
  // these headings. Raises as check().
  ImportCounts import(const QString &archivePath, const Cancel &cancel);
  // True once a check has run for the present file, sheet and mapping.
  bool checked() const { return checked_; }
  const ImportCounts &counts() const { return counts_; }
  const std::vector<Issue> &issues() const { return issues_; }
  // Writes the rows the last check refused, with their reasons.
  void saveRejects(const QString &path) const;

  ImportSettings settings() const;

private:
  ImportCounts run(const QString &archivePath, const Cancel &cancel, bool write);
  void chooseMapping();

  MappingMemory memory_;
  QString file_;
  QString sheet_;
  TablePreview preview_;
  bool headings_ = true;
  Mapping mapping_;
  bool checked_ = false;
  ImportCounts counts_;
  std::vector<Issue> issues_;
  std::map<int, QString> reasons_;
};

} // namespace import
