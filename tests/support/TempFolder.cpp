/*
 * Makes a QTemporaryDir the program folder when constructed. write and read address files inside
 * it by name, and the results of their opens are not checked.
 */
#include "TempFolder.h"

#include "common/ProgramFolder.h"

#include <QFile>

TempFolder::TempFolder() { setProgramFolder(dir_.path()); }
TempFolder::~TempFolder() = default;

QString TempFolder::path() const { return dir_.path() + QStringLiteral("/"); }

void TempFolder::write(const QString &name, const QByteArray &bytes) const {
  QFile f(file(name));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(bytes);
}

QByteArray TempFolder::read(const QString &name) const {
  QFile f(file(name));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}
