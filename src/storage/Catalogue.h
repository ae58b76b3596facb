#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// The competitions of a folder: one "<name>.gra" file each, no register.
namespace catalogue {

// Raised when the system refuses to create an archive; the text is the
// system's own.
class CreateError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// File names of the archives in folder: regular, visible files that the
// user can read and write, ending in ".gra" in any letter case, sorted as
// the lists of the program sort.
QStringList listArchives(const QString &folder);

// The competition name of an archive's file name (without ".gra").
QString competitionName(const QString &fileName);

// The competition's table of preference categories: "<name>.pref" beside
// its archive, for an archive's file name or full path.
QString preferenceTableOf(const QString &archive);

// The nine characters a file name cannot hold.
bool isForbidden(QChar c);
// Forbidden characters turned into blanks, one for one.
QString blankForbidden(const QString &name);

// The longest competition name, in characters.
inline constexpr qsizetype kMaxNameLength = 250;

// Why a (trimmed, cleaned) name cannot become an archive, if it cannot:
// an empty name, one a listing would hide or that has control characters, or
// one longer than kMaxNameLength or whose file name would pass the 255 bytes
// a Linux file name may hold.
enum class NameProblem { None, Empty, Unusable, TooLong };
NameProblem checkName(const QString &trimmedName);

// True when an archive of that name exists in any letter case.
bool nameIsUsed(const QString &folder, const QString &trimmedName);

// The file name of the competition's archive in folder: name + ".gra" when
// that entry exists, or else an entry that differs from it only in letter
// case. Empty when there is none.
QString archiveFileName(const QString &folder, const QString &trimmedName);

// Creates the empty archive file; never overwrites. Raises CreateError.
void createArchive(const QString &folder, const QString &trimmedName);

// Deleting a competition: its archive folder + fileName, and its table of
// preference categories with it when it has one. ToTrash moves them to the
// desktop's trash (the freedesktop one, in the home folder or at the top of
// the folder's file system), from where the user can restore them; where
// there is none, or the archive cannot go there, nothing is touched and the
// answer is NoTrash, so that the caller can ask before deleting ForGood.
enum class Disposal { ToTrash, ForGood };
enum class Deletion { Trashed, Removed, NoTrash, Refused };
Deletion deleteArchive(const QString &folder, const QString &fileName, Disposal how);

} // namespace catalogue
