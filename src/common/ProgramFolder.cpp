#include "common/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString &storedFolder() {
  static QString folder;
  return folder;
}
} // namespace

QString programFolder() {
  QString &folder = storedFolder();
  if (folder.isEmpty())
    setProgramFolder(QCoreApplication::applicationDirPath());
  return folder;
}

void setProgramFolder(const QString &folder) {
  QString f = folder;
  if (!f.endsWith(u'/'))
    f += u'/';
  storedFolder() = f;
}
