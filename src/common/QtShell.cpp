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

// Qt's own folder dialog, so that it looks and behaves the same on every
// desktop: folders only, and neither a new-folder button nor a name box.
QString QtShell::chooseFolder(const QString &prompt, const QString &startFolder) {
  QFileDialog dialog(QApplication::activeWindow(), prompt, startFolder);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog |
                    QFileDialog::ReadOnly);
  for (const char *name : {"newFolderButton", "fileNameEdit", "fileNameLabel"})
    if (auto *w = dialog.findChild<QWidget *>(QLatin1String(name)))
      w->hide();
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().constFirst();
}
