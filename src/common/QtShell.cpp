/*
 * Carries the Shell requests to the desktop: open hands a URL to QDesktopServices, hasProgramFor
 * asks the xdg-mime tool, and chooseFolder runs Qt's own folder dialog. isAddress decides whether
 * a target is handled as a URL scheme or as a local file.
 */
#include "common/QtShell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLayout>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool QtShell::open(const QString &target) {
  // A local path becomes a file URL; an address is parsed as it stands.
  const QUrl url = isAddress(target) ? QUrl(target) : QUrl::fromLocalFile(target);
  return QDesktopServices::openUrl(url);
}

bool QtShell::hasProgramFor(const QString &target) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  // Without xdg-mime nothing can be asked, so the answer is yes and open is left to try.
  if (xdgMime.isEmpty())
    return true;
  // Addresses are looked up by scheme, e.g. https gives x-scheme-handler/https; files by the MIME
  // type Qt finds for them.
  const QString type = isAddress(target)
                           ? QStringLiteral("x-scheme-handler/") + QUrl(target).scheme()
                           : QMimeDatabase().mimeTypeForFile(target).name();
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
  // A run longer than 5 seconds, a crash or a non-zero exit also count as unknown, hence true.
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
      query.exitCode() != 0)
    return true;
  // Empty output means no default program is registered for the type.
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

// Qt's own folder dialog, so that it looks and behaves the same on every
// desktop: folders only, and neither a new-folder button nor a name box.
QString QtShell::chooseFolder(const QString &prompt, const QString &startFolder) {
  QFileDialog dialog(QApplication::activeWindow(), prompt, startFolder);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog |
                    QFileDialog::ReadOnly);
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Cerca in:"));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Seleziona"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Mostra:"));
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilter(QStringLiteral("Cartelle (*)"));
  for (const char *name : {"newFolderButton", "fileNameEdit", "fileNameLabel"})
    if (auto *w = dialog.findChild<QWidget *>(QLatin1String(name))) {
      dialog.layout()->removeWidget(w); // no empty row or column left behind
      w->hide();
    }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().constFirst();
}
