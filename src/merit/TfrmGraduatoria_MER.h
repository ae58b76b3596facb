#pragma once

#include "common/FullScreenWindow.h"
#include "merit/MeritRanking.h"

#include <QPushButton>
#include <QTableView>
#include <memory>

class MeritTableModel;
class PictureButton;

// The ranking of merit of a competition: the ranked cards with their
// positions (shared ones marked "ex aequo"), below them the cards their
// outcome leaves out; printing, publishing, and the competition's table of
// preference categories. Rebuilt from the archive at every showing;
// closing goes back to the start screen.
class TfrmGraduatoria_MER : public FullScreenWindow {
  Q_OBJECT
public:
  explicit TfrmGraduatoria_MER(QWidget *parent = nullptr);

  QLabel *panConcorso;
  QLabel *lblFile;     // hidden: full path of the archive
  QLabel *lblConcorso; // hidden: the competition's name
  QLabel *lblInfo01;
  QTableView *tblGraduatoria;
  QLabel *lblEsclusi;
  QTableView *tblEsclusi;
  QLabel *lblAvvisi;
  QPushButton *cmdCategorie;
  QPushButton *cmdPubblica;
  QPushButton *cmdAvvisi;
  PictureButton *imgStampa;
  PictureButton *imgEsci;

  // Shows the ranking of merit of the competition kept in the archive.
  void open(const QString &archivePath, const QString &competitionName);
  // Ranks the archive again (after its table of categories changed).
  void reload();

  void FormShow() override;
  void imgStampaClick();
  void imgEsciClick();
  void cmdPubblicaClick();
  void cmdCategorieClick();
  void cmdAvvisiClick();

  // The ranking shown.
  std::shared_ptr<const merit::MeritRanking> ranking() const;

signals:
  void closedToStart();
  void publishRequested(std::shared_ptr<const merit::MeritRanking> ranking,
                        const QString &competitionName);
  void categoriesRequested(const QString &archivePath, const QString &competitionName);

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  MeritTableModel *rankedModel_;
  MeritTableModel *unrankedModel_;
};
