#include "storage/Catalogue.h"

#include "common/Collation.h"
#include "common/FileModes.h"
#include "common/Text.h"
#include "storage/FileIo.h"
#include "storage/NativeNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalogue {

namespace {
// The longest file name, in bytes, the usual Linux file systems accept.
constexpr qsizetype kMaxFileNameBytes = 255;
} // namespace

QStringList listArchives(const QString &folder) {
  QStringList names;
  QByteArray dirPath = QFile::encodeName(folder);
  if (!dirPath.endsWith('/'))
    dirPath += '/';
  for (const native::Entry &entry : native::entries(folder)) {
    if (entry.name.startsWith(u'.') || !text::lower(entry.name).endsWith(QLatin1String(".gra")))
      continue;
    const QByteArray path = dirPath + entry.bytes;
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
      continue;
    if (::access(path.constData(), R_OK | W_OK) != 0)
      continue;
    names.push_back(entry.name);
  }
  // A name in Windows-1252 bytes that reads as one in UTF-8 beside it would
  // open that one: it is listed once.
  names.removeDuplicates();
  sortLines(names);
  return names;
}

QString competitionName(const QString &fileName) { return fileName.left(fileName.size() - 4); }

QString preferenceTableOf(const QString &archive) {
  return competitionName(archive) + QStringLiteral(".pref");
}

bool isForbidden(QChar c) { return QStringLiteral("\\/:*?\"<>|").contains(c); }

QString blankForbidden(const QString &name) {
  QString out = name;
  for (QChar &c : out)
    if (isForbidden(c))
      c = u' ';
  return out;
}

NameProblem checkName(const QString &trimmedName) {
  if (trimmedName.isEmpty())
    return NameProblem::Empty;
  if (trimmedName.startsWith(u'.'))
    return NameProblem::Unusable;
  for (QChar c : trimmedName)
    if (c.unicode() < 32 || c.unicode() == 127)
      return NameProblem::Unusable;
  if (trimmedName.size() > kMaxNameLength ||
      QFile::encodeName(trimmedName + QStringLiteral(".gra")).size() > kMaxFileNameBytes)
    return NameProblem::TooLong;
  return NameProblem::None;
}

namespace {

// A file name as compared: every letter in one case, accented ones
// included, and an accent typed as a letter of its own (as some systems
// write names) joined to its letter.
QString comparable(const QString &fileName) {
  return text::foldCase(fileName.normalized(QString::NormalizationForm_C));
}

// The entries of folder whose names equal name + ".gra" in any letter case,
// the exact one first.
QStringList entriesNamed(const QString &folder, const QString &trimmedName) {
  const QString exact = trimmedName + QStringLiteral(".gra");
  const QString wanted = comparable(exact);
  QStringList found;
  for (const native::Entry &e : native::entries(folder)) {
    const QString &entry = e.name;
    if (entry == exact)
      found.prepend(entry);
    else if (comparable(entry) == wanted)
      found.append(entry);
  }
  return found;
}

} // namespace

bool nameIsUsed(const QString &folder, const QString &trimmedName) {
  return !entriesNamed(folder, trimmedName).isEmpty();
}

QString archiveFileName(const QString &folder, const QString &trimmedName) {
  return entriesNamed(folder, trimmedName).value(0);
}

void createArchive(const QString &folder, const QString &trimmedName) {
  QString dirPath = folder;
  if (!dirPath.endsWith(u'/'))
    dirPath += u'/';
  const QByteArray native = QFile::encodeName(dirPath + trimmedName + QStringLiteral(".gra"));
  FileIo &io = fileIo();
  const mode_t mode = newFileMode(dirPath);
  const int fd = io.open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, mode);
  // The exact mode, whatever the umask; a refused change leaves the file
  // narrower, never wider.
  if (fd >= 0)
    io.setMode(fd, mode);
  if (fd < 0 || io.close(fd) != 0) {
    const int err = errno;
    if (fd >= 0)
      io.remove(native.constData());
    throw CreateError(QString::fromLocal8Bit(strerror(err)).toStdString());
  }
}

namespace {

// True for the "files" folder of a freedesktop trash: $XDG_DATA_HOME/Trash,
// $topdir/.Trash-UID or $topdir/.Trash/UID.
bool isTrashFiles(const QString &folder) {
  const QString uid = QString::number(::getuid());
  return folder.endsWith(QLatin1String("/Trash/files")) ||
         folder.endsWith(QStringLiteral("/.Trash-%1/files").arg(uid)) ||
         folder.endsWith(QStringLiteral("/.Trash/%1/files").arg(uid));
}

// Moves one file to the desktop's trash. Only names Qt can spell are moved:
// an archive copied from a Windows disk, whose name is not UTF-8, is not.
bool moveToTrash(const QByteArray &nativePath) {
  const QString path = QFile::decodeName(nativePath);
  if (QFile::encodeName(path) != nativePath)
    return false;
  // Qt makes the home trash only inside an existing data folder; without
  // one it would put "files" and "info" in the current folder. A file that
  // did not land in a trash is put back.
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  QString inTrash;
  if (!QFile::moveToTrash(path, &inTrash))
    return false;
  const QFileInfo trashed(inTrash);
  if (isTrashFiles(trashed.absolutePath()))
    return true;
  if (QFile::rename(inTrash, path)) {
    QDir other = trashed.dir();
    other.rmdir(other.absolutePath()); // only when empty
    other.cdUp();
    other.remove(QStringLiteral("info/") + trashed.fileName() + QStringLiteral(".trashinfo"));
    other.rmdir(QStringLiteral("info"));
  }
  return false;
}

} // namespace

Deletion deleteArchive(const QString &folder, const QString &fileName, Disposal how) {
  QString dirPath = folder;
  if (!dirPath.endsWith(u'/'))
    dirPath += u'/';
  const QByteArray archive = native::path(dirPath + fileName);
  // A table left behind would silently pass to a later competition of the
  // same name: it goes where the archive goes.
  const QByteArray table = native::path(dirPath + preferenceTableOf(fileName));
  FileIo &io = fileIo();
  if (how == Disposal::ToTrash) {
    if (!moveToTrash(archive))
      return Deletion::NoTrash;
    struct stat st {};
    if (io.statPath(table.constData(), &st) == 0 && !moveToTrash(table))
      io.remove(table.constData());
    return Deletion::Trashed;
  }
  if (io.remove(archive.constData()) != 0)
    return Deletion::Refused;
  return io.remove(table.constData()) == 0 || errno == ENOENT ? Deletion::Removed
                                                              : Deletion::Refused;
}

} // namespace catalogue
