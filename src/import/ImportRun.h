#pragma once

#include "import/FieldMapping.h"
#include "import/Table.h"
#include "import/TableFile.h"

#include <QStringList>
#include <map>
#include <vector>

// Importing the rows of a table as candidate cards of one competition.
namespace import {

struct ImportSettings {
  QString file;
  QString sheet;        // empty: the first sheet
  bool headings = true; // the first row holds the headings
  Mapping mapping;      // the target of each column
};

// The start of a table: what the mapping window shows, and where the
// command line finds the columns it is given.
struct TablePreview {
  FileFormat format = FileFormat::Text;
  QStringList sheets;
  QChar separator;
  std::vector<Row> rows; // the first rows that hold anything
  int columnCount = 0;   // the widest of them, empty cells at the end left out

  // The texts of the first row, one per column.
  QStringList firstRowTexts() const;
};

// Reads the first rows of the table (raises ImportError).
TablePreview previewTable(const QString &file, const QString &sheet, int rowCount);

// Hears about the rows as they are read.
class ImportListener {
public:
  virtual ~ImportListener() = default;
  virtual void refused(int row, const QStringList &reasons) {
    (void)row;
    (void)reasons;
  }
  virtual void warned(int row, const QString &reason) {
    (void)row;
    (void)reason;
  }
  // Asked every few hundred rows; true stops the work, and nothing is
  // written.
  virtual bool cancelled() { return false; }
};

struct ImportCounts {
  int imported = 0; // rows accepted (in a check: that would be imported)
  int refused = 0;
  int warnings = 0;
  bool cancelled = false;
};

// Reads and checks every row against the codes stored in the archive;
// writes nothing. Raises ImportError for the file and ArchiveError for the
// archive.
ImportCounts checkImport(const ImportSettings &settings, const QString &archivePath,
                         ImportListener &listener);

// Reads and checks every row and appends the accepted ones to the archive
// in one locked operation: all of them, or, on any failure and when
// cancelled, none.
ImportCounts runImport(const ImportSettings &settings, const QString &archivePath,
                       ImportListener &listener);

// Writes the refused rows, as the file has them, to a CSV file (UTF-8,
// the file's own separator or a semicolon) with one more column for the
// reason; the headings first, when the file has them. reasons: the reason
// of each refused row, by row number. Raises ImportError.
void saveRejects(const ImportSettings &settings, const std::map<int, QString> &reasons,
                 const QString &path);

inline const QString kReasonHeading = QStringLiteral("Motivo dello scarto");

} // namespace import
