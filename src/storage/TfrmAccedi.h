#pragma once

#include "storage/ArchiveChoiceWindow.h"

// The archive list: every competition of the program folder, to open in the
// card window, find by name or delete.
class TfrmAccedi : public ArchiveChoiceWindow {
  Q_OBJECT
public:
  static inline const QString kToArchive = QStringLiteral("archivio");

  explicit TfrmAccedi(QWidget *parent = nullptr);

  QLabel *lblInfo04;
  PictureButton *btnCancella;
  PictureButton *btnArchivio;

  void btnArchivioClick();
  void btnCancellaClick();

signals:
  void archiveChosen(const QString &archivePath, const QString &competitionName);

protected:
  void openChosen(const QString &target, const QString &archivePath,
                  const QString &competitionName) override;
};
