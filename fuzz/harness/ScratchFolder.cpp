/*
 * Gives the harnesses one temporary folder per process, made on first call, and writes whole files
 * into it, aborting whenever either step fails.
 */
#include "ScratchFolder.h"

#include "Harnesses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

QString scratchFolder() {
  static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/selvano-fuzz-XXXXXX"));
  FUZZ_CHECK(folder.isValid());
  // The trailing slash lets callers append a file name directly.
  return folder.path() + u'/';
}

void writeWholeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  FUZZ_CHECK(file.write(bytes) == bytes.size());
  file.close();
}

} // namespace fuzz
