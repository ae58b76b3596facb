/*
 * Lists a folder's entries with both a showable name and their stored bytes, and turns a shown
 * path back into bytes the system can open. Bytes that decode as UTF-8 without error are shown as
 * that text, and any others through text::decode. path() reverses this for the last part of a path
 * only: it keeps the UTF-8 bytes unless they name nothing and the text::encode form names an
 * existing file.
 */
#include "storage/NativeNames.h"

#include "common/Text.h"

#include <QFile>
#include <QStringDecoder>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace native {

namespace {

std::optional<QString> fromUtf8(const QByteArray &bytes) {
  // One fresh stateless decoder per call, so an error in one name never carries into the next. Any
  // invalid sequence rejects the whole name instead of showing replacement characters.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString name = utf8(bytes);
  if (utf8.hasError())
    return std::nullopt;
  return name;
}

QString shownName(const QByteArray &bytes) {
  if (const std::optional<QString> name = fromUtf8(bytes))
    return *name;
  return text::decode(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// lstat does not follow links, so a link whose target is gone still counts as existing.
bool exists(const QByteArray &path) {
  struct stat st {};
  return ::lstat(path.constData(), &st) == 0;
}

} // namespace

std::vector<Entry> entries(const QString &folder) {
  std::vector<Entry> found;
  // The deleter closes the directory on every return, including an exception from push_back. A
  // folder that cannot be opened gives the same empty list as an empty folder.
  const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(QFile::encodeName(folder).constData()),
                                                 &::closedir);
  if (!dir)
    return found;
  while (const dirent *entry = ::readdir(dir.get())) {
    const QByteArray bytes(entry->d_name);
    if (bytes == "." || bytes == "..")
      continue;
    found.push_back({shownName(bytes), bytes});
  }
  return found;
}

QByteArray path(const QString &path) {
  const QByteArray utf8 = QFile::encodeName(path);
  // With no slash, slash is -1: mid(0) is the whole path and left(0) is empty, so a bare file name
  // works too.
  const qsizetype slash = path.lastIndexOf(u'/');
  const QString fileName = path.mid(slash + 1);
  // Plain ASCII is the same in both, and a name the code page cannot hold
  // was never written in it.
  bool ascii = true;
  for (QChar c : fileName)
    ascii = ascii && c.unicode() < 128;
  // When a file already has the UTF-8 bytes, they win.
  if (ascii || !text::isCp1252(fileName) || exists(utf8))
    return utf8;
  // Bytes that read as UTF-8 show as another name, never as this one.
  const QByteArray name = text::encode(fileName);
  if (fromUtf8(name))
    return utf8;
  const QByteArray cp1252 = QFile::encodeName(path.left(slash + 1)) + name;
  // When neither form exists, the UTF-8 bytes are returned, so a file about to be created gets a
  // UTF-8 name.
  return exists(cp1252) ? cp1252 : utf8;
}

} // namespace native
