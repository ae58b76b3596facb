#include "common/QtShell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

bool QtShell::open(const QString &target) {
  const bool isAddress = target.contains(QLatin1String("://")) ||
                         target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
  const QUrl url = isAddress ? QUrl(target) : QUrl::fromLocalFile(target);
  return QDesktopServices::openUrl(url);
}

QString QtShell::chooseFolder(const QString &prompt, const QString &startFolder) {
  return QFileDialog::getExistingDirectory(QApplication::activeWindow(), prompt, startFolder,
                                           QFileDialog::ShowDirsOnly);
}
