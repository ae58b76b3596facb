#include "common/ProgramFolder.h"

#include "common/FileModes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

QString &storedFolder() {
  static QString folder;
  return folder;
}

bool writable(const QString &dir) {
  return ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0;
}

// A program installed in a system folder (/usr/bin) cannot keep its
// competitions beside itself: each user gets a folder of their own,
// furnished on first start with the initial password file and the guide
// that the package installed.
QString perUserFolder(const QString &executableDir) {
  const QString folder = QDir::homePath() + QStringLiteral("/Selvano");
  // The competitions hold personal data: the folder is its owner's only.
  makePrivateFolder(folder);
  const QString shared = QDir::cleanPath(executableDir + QStringLiteral("/../share/selvano"));
  for (const char *name : {"stjvu245.rda", "Guida.pdf"}) {
    const QString target = folder + u'/' + QLatin1String(name);
    const QString source = shared + u'/' + QLatin1String(name);
    const bool isGuide = QLatin1String(name) == QLatin1String("Guida.pdf");
    // The password file is the user's own once there; the guide follows
    // the installed version.
    if (QFileInfo::exists(target)) {
      if (!isGuide || QFileInfo(target).lastModified() >= QFileInfo(source).lastModified())
        continue;
      QFile::remove(target);
    }
    if (QFile::copy(source, target))
      QFile::setPermissions(target, isGuide ? QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadGroup | QFile::ReadOther
                                            : QFile::ReadOwner | QFile::WriteOwner);
  }
  return folder;
}

} // namespace

QString programFolder() {
  QString &folder = storedFolder();
  if (folder.isEmpty()) {
    const QString dir = QCoreApplication::applicationDirPath();
    // Installed by the package: the executable sits in a system folder with
    // its furnishings in ../share/selvano, never beside it (even root must
    // not fill /usr/bin with competitions).
    const bool installed =
        !QFileInfo::exists(dir + QStringLiteral("/stjvu245.rda")) &&
        QFileInfo::exists(dir + QStringLiteral("/../share/selvano/stjvu245.rda"));
    setProgramFolder(installed || !writable(dir) ? perUserFolder(dir) : dir);
  }
  return folder;
}

void setProgramFolder(const QString &folder) {
  QString f = folder;
  if (!f.endsWith(u'/'))
    f += u'/';
  storedFolder() = f;
}
