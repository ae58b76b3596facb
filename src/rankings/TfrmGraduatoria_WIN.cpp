#include "rankings/TfrmGraduatoria_WIN.h"

#include "common/Dialogs.h"
#include "common/LineListView.h"

TfrmGraduatoria_WIN::TfrmGraduatoria_WIN(QWidget *parent)
    : RankingWindow(QStringLiteral("frmGraduatoria_WIN"),
                    QStringLiteral("  - Graduatoria concorsuale ordinata in base al punteggio"),
                    QStringLiteral("La presente graduatoria concorsuale visualizza l'elenco dei "
                                   "candidati ordinati in base al punteggio conseguito."),
                    ranking::Order::ByScore, parent) {
  lstStudenti->setVisible(false);
  lstVincitori = makeList("lstVincitori");
}

void TfrmGraduatoria_WIN::showLoaded(ranking::Loaded loaded) {
  lstStudenti->clearLines();
  lstVincitori->setLines(std::move(loaded.lines));
  // Here a failure while reading is not the window's to hide: the general
  // error report shows it over the lines read so far.
  if (loaded.error)
    dialogs().errorReport(*loaded.error);
}
