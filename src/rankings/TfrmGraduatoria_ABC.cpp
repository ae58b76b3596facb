#include "rankings/TfrmGraduatoria_ABC.h"

#include "common/LineListView.h"

TfrmGraduatoria_ABC::TfrmGraduatoria_ABC(QWidget *parent)
    : RankingWindow(QStringLiteral("frmGraduatoria_ABC"),
                    QStringLiteral("  - Graduatoria concorsuale ordinata alfabeticamente"),
                    QStringLiteral("La presente graduatoria concorsuale visualizza l'elenco dei "
                                   "candidati in ordine alfabetico per cognome e nome."),
                    ranking::Order::ByName, parent) {}

void TfrmGraduatoria_ABC::showLoaded(ranking::Loaded loaded) {
  // A failure while reading ends the loading quietly: the lines read so far
  // are shown.
  lstStudenti->setLines(std::move(loaded.lines));
}
