#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

// The preference categories of a competition, in order of precedence: the
// first category where two candidates of equal score differ decides
// between them. A competition without a table of its own uses the
// categories of the law of 2023.
namespace merit {

struct Category {
  QString letter; // one or more letters a-z, lower case
  bool counted;   // held with a number (the dependent children): more comes first
  QString description;

  bool operator==(const Category &) const = default;
};

using CategoryTable = std::vector<Category>;

// Raised when a table file cannot be read or written, or does not hold a
// table; the text says which line and why.
class TableError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Letters a to h of the law of 2023, e (the dependent children) counted.
const CategoryTable &builtInTable();

// The place of a category in table, or -1; letter in any case.
int categoryIndex(const CategoryTable &table, const QString &letter);

// True for a category letter: one or more of a-z / A-Z.
bool isCategoryLetter(const QString &letter);

// Why a table cannot be kept, or an empty text: a category without a letter
// or with anything but letters, the same letter twice, an empty
// description, a tab or a line break in a description, no category at all.
QString tableProblem(const CategoryTable &table);

// The table as its file holds it: one category a line, the letter, a tab,
// 1 if counted or 0, a tab and the description; UTF-8, line feeds.
QByteArray tableText(const CategoryTable &table);
// Reads the file's text (UTF-8, or Windows-1252 when it is not valid UTF-8;
// carriage returns and empty lines ignored). Raises TableError.
CategoryTable parseTable(const QByteArray &text);

struct CompetitionTable {
  CategoryTable table;
  bool own; // false: the competition has no file and uses the built-in table
};

// The table of the competition whose archive is at archivePath: its own
// file when there is one, the built-in table otherwise. Raises TableError
// when the file exists but cannot be read or holds no valid table.
CompetitionTable tableOfCompetition(const QString &archivePath);

// Writes the competition's own table beside its archive, replacing the file
// in one step. Raises TableError for a table that cannot be kept or a file
// that cannot be written.
void saveTableOfCompetition(const QString &archivePath, const CategoryTable &table);

// Deletes the competition's own table, so that it uses the built-in one
// again. Raises TableError when the file stays.
void dropTableOfCompetition(const QString &archivePath);

} // namespace merit
