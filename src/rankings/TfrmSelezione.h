#pragma once

#include "storage/ArchiveChoiceWindow.h"

// The choice of a competition whose ranking to show, by score or in
// alphabetical order.
class TfrmSelezione : public ArchiveChoiceWindow {
  Q_OBJECT
public:
  static inline const QString kToAbc = QStringLiteral("graduatoria_abc");
  static inline const QString kToWin = QStringLiteral("graduatoria_win");

  explicit TfrmSelezione(QWidget *parent = nullptr);

  PictureButton *btnWin;
  PictureButton *btnAbc;

  void btnWinClick();
  void btnAbcClick();

signals:
  void rankingByScoreChosen(const QString &archivePath, const QString &competitionName);
  void rankingByNameChosen(const QString &archivePath, const QString &competitionName);

protected:
  void openChosen(const QString &target, const QString &archivePath,
                  const QString &competitionName) override;
};
