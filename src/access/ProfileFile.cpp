#include "access/ProfileFile.h"

#include "common/FileModes.h"
#include "common/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {
namespace {

// One line of the file with its own line ending, kept byte for byte.
struct Line {
  QByteArray content;
  QByteArray ending;
};

QList<Line> splitLines(const QByteArray &bytes) {
  QList<Line> lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) {
      lines.append({bytes.mid(start), {}});
      break;
    }
    qsizetype contentEnd = end;
    if (contentEnd > start && bytes[contentEnd - 1] == '\r')
      --contentEnd;
    lines.append(
        {bytes.mid(start, contentEnd - start), bytes.mid(contentEnd, end + 1 - contentEnd)});
    start = end + 1;
  }
  return lines;
}

QByteArray blanksTrimmed(const QByteArray &s) {
  qsizetype first = 0;
  qsizetype last = s.size();
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (first < last && blank(s[first]))
    ++first;
  while (last > first && blank(s[last - 1]))
    --last;
  return s.mid(first, last - first);
}

bool sameName(const QByteArray &a, const QString &b) {
  return text::upper(text::decode(std::string_view(a.constData(), a.size()))) == text::upper(b);
}

// The name of a section header line, or nothing for any other line.
std::optional<QByteArray> sectionName(const QByteArray &line) {
  const QByteArray t = blanksTrimmed(line);
  if (!t.startsWith('['))
    return std::nullopt;
  const qsizetype close = t.indexOf(']');
  if (close < 0)
    return std::nullopt;
  return blanksTrimmed(t.mid(1, close - 1));
}

// The key of a key=value line (never of a comment).
std::optional<QByteArray> keyName(const QByteArray &line) {
  const QByteArray t = blanksTrimmed(line);
  if (t.startsWith(';'))
    return std::nullopt;
  const qsizetype eq = t.indexOf('=');
  if (eq < 0)
    return std::nullopt;
  return blanksTrimmed(t.left(eq));
}

struct Place {
  qsizetype section = -1;   // index of the section header
  qsizetype key = -1;       // index of the key line
  qsizetype lastEntry = -1; // last non-blank line of the section
};

Place find(const QList<Line> &lines, const QString &section, const QString &key) {
  Place place;
  bool inside = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (const auto name = sectionName(lines[i].content)) {
      if (inside)
        break;
      if (sameName(*name, section)) {
        inside = true;
        place.section = place.lastEntry = i;
      }
      continue;
    }
    if (!inside)
      continue;
    if (!blanksTrimmed(lines[i].content).isEmpty())
      place.lastEntry = i;
    const auto name = keyName(lines[i].content);
    if (name && sameName(*name, key)) {
      place.key = i;
      break;
    }
  }
  return place;
}

QString errorText(const QString &path, const QString &what) {
  return QStringLiteral("%1: %2").arg(path, what);
}

// The whole file, or nothing when it does not exist.
std::optional<QByteArray> readFile(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink())
    return std::nullopt;
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly))
    throw ProfileError(errorText(path, file.errorString()).toStdString());
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw ProfileError(errorText(path, file.errorString()).toStdString());
  return bytes;
}

QByteArray valueOf(const QByteArray &line) {
  QByteArray value = blanksTrimmed(line.mid(line.indexOf('=') + 1));
  // A value written between double quotes is read without them.
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
    value = value.mid(1, value.size() - 2);
  return value;
}

// Writes bytes to a new file beside path, makes sure they are on the disk,
// and only then puts the new file in the place of the old one: at every
// instant the file is either the old one or the new one, whole.
// QSaveFile does not do all of this: it renames even when the flush to disk
// fails (it ignores that error), never syncs the folder after the rename,
// gives a new file the mode the umask leaves instead of a private one, and
// copies the permission bits of the old file but not its group.
void replaceFile(const QString &path, const QByteArray &bytes) {
  const QFileInfo info(path);
  // A link is followed, so that the file it points to gets the new text.
  const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
  const QByteArray targetName = QFile::encodeName(target);
  auto fail = [&](const char *what) {
    throw ProfileError(
        errorText(target, QStringLiteral("%1 (%2)").arg(
                              QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno))))
            .toStdString());
  };

  struct stat old {};
  const bool exists = ::stat(targetName.constData(), &old) == 0;
  if (exists && ::access(targetName.constData(), W_OK) != 0)
    fail("file di sola lettura");

  QByteArray tempName = targetName + ".XXXXXX";
  const int fd = ::mkstemp(tempName.data());
  if (fd < 0)
    fail("impossibile creare il file temporaneo");
  auto discard = [&](const char *what) {
    const int saved = errno;
    ::close(fd);
    ::unlink(tempName.constData());
    errno = saved;
    fail(what);
  };
  // A new file is private; a replaced one keeps its permissions and, where
  // the user may set it, its group.
  mode_t mode = newFileMode(QFileInfo(target).absolutePath());
  if (exists) {
    struct stat now {};
    const bool groupKept =
        ::fstat(fd, &now) == 0 && (now.st_gid == old.st_gid || ::fchown(fd, -1, old.st_gid) == 0);
    mode = replacementMode(old.st_mode, groupKept);
  }
  if (::fchmod(fd, mode) != 0)
    discard("impossibile impostare i permessi");
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      discard("scrittura non riuscita");
    written += n;
  }
  if (::fsync(fd) != 0)
    discard("scrittura su disco non riuscita");
  if (::close(fd) != 0) {
    ::unlink(tempName.constData());
    fail("chiusura non riuscita");
  }
  if (::rename(tempName.constData(), targetName.constData()) != 0) {
    const int saved = errno;
    ::unlink(tempName.constData());
    errno = saved;
    fail("sostituzione del file non riuscita");
  }
  // The new name itself must reach the disk too.
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

} // namespace

QString readString(const QString &path, const QString &section, const QString &key,
                   const QString &defaultValue) {
  const auto bytes = readFile(path);
  if (!bytes)
    return defaultValue;
  const QList<Line> lines = splitLines(*bytes);
  const Place place = find(lines, section, key);
  if (place.key < 0)
    return defaultValue;
  const QByteArray value = valueOf(lines[place.key].content);
  return text::decode(std::string_view(value.constData(), value.size()));
}

void writeString(const QString &path, const QString &section, const QString &key,
                 const QString &value) {
  const QByteArray old = readFile(path).value_or(QByteArray());
  QList<Line> lines = splitLines(old);
  const QByteArray newline = old.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
  const QByteArray entry = text::encode(key) + '=' + text::encode(value);

  const Place place = find(lines, section, key);
  if (place.key >= 0) {
    lines[place.key].content = entry;
  } else {
    if (!lines.isEmpty() && lines.last().ending.isEmpty())
      lines.last().ending = newline;
    if (place.section >= 0) {
      lines.insert(place.lastEntry + 1, {entry, newline});
    } else {
      lines.append({'[' + text::encode(section) + ']', newline});
      lines.append({entry, newline});
    }
  }

  QByteArray bytes;
  for (const Line &line : lines)
    bytes += line.content + line.ending;

  replaceFile(path, bytes);
}

} // namespace profile
