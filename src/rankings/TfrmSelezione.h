/*
 * Declares the window for choosing a competition ranking: three target strings that the buttons
 * store as the close target, the three buttons with their click handlers, and one signal for each
 * kind of ranking, emitted on close.
 */
#pragma once

#include "storage/ArchiveChoiceWindow.h"

// The choice of a competition whose ranking to show, by score, in
// alphabetical order or by merit.
class TfrmSelezione : public ArchiveChoiceWindow {
  Q_OBJECT
public:
  // Each of these differs from kToStart, so closing with one of them and a selected archive opens
  // a ranking.
  static inline const QString kToAbc = QStringLiteral("graduatoria_abc");
  static inline const QString kToWin = QStringLiteral("graduatoria_win");
  static inline const QString kToMerit = QStringLiteral("graduatoria_merito");

  explicit TfrmSelezione(QWidget *parent = nullptr);

  PictureButton *btnWin;
  PictureButton *btnAbc;
  PictureButton *btnMerito;

  void btnWinClick();
  void btnAbcClick();
  void btnMeritoClick();

signals:
  void rankingByScoreChosen(const QString &archivePath, const QString &competitionName);
  void rankingByNameChosen(const QString &archivePath, const QString &competitionName);
  void rankingByMeritChosen(const QString &archivePath, const QString &competitionName);

protected:
  void openChosen(const QString &target, const QString &archivePath,
                  const QString &competitionName) override;
};
