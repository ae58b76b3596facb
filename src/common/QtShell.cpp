#include "common/QtShell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLayout>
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
