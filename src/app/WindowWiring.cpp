#include "app/WindowWiring.h"

#include "access/TfrmCambiaPassword.h"
#include "access/TfrmPassword.h"
#include "app/AppWindows.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmHelpForm.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "candidates/TfrmCandidati.h"
#include "checks/OpenIdentifierCheck.h"
#include "export/CardWordExport.h"
#include "export/TfrmEsportaGra.h"
#include "import/TfrmImporta.h"
#include "merit/TfrmCategorie.h"
#include "merit/TfrmGraduatoria_MER.h"
#include "merit/TfrmPubblica.h"
#include "merit/TfrmTitoliPreferenza.h"
#include "rankings/TfrmCercaCandidati.h"
#include "rankings/TfrmGraduatoria_ABC.h"
#include "rankings/TfrmGraduatoria_WIN.h"
#include "rankings/TfrmSelezione.h"
#include "storage/TfrmAccedi.h"
#include "storage/TfrmCrea.h"

namespace {

// connect(from, signal, to, slot) when both windows exist. The receiving
// window is the context: a connection ends with either window.
template <typename From, typename Signal, typename To, typename Slot>
void link(From *from, Signal signal, To *to, Slot slot) {
  if (from && to)
    QObject::connect(from, signal, to, slot);
}

} // namespace

void connectWindows(const AppWindows &w) {
  // Login and password change.
  link(w.frmPassword, &TfrmPassword::loggedIn, w.frmAvvio, &TfrmAvvio::showWorking);
  link(w.frmPassword, &TfrmPassword::changePasswordRequested, w.frmCambiaPassword, &QWidget::show);
  link(w.frmCambiaPassword, &TfrmCambiaPassword::closed, w.frmPassword, &TfrmPassword::showAgain);
  link(w.frmPassword, &TfrmPassword::initialPasswordUsed, w.frmCambiaPassword,
       &TfrmCambiaPassword::openAfterInitialLogin);
  link(w.frmCambiaPassword, &TfrmCambiaPassword::closedAfterInitialLogin, w.frmPassword,
       &TfrmPassword::enter);

  // The start screen and the windows that go back to it.
  link(w.frmAvvio, &TfrmAvvio::newCompetitionRequested, w.frmCrea, &TfrmCrea::showWorking);
  link(w.frmAvvio, &TfrmAvvio::archiveListRequested, w.frmAccedi, &TfrmAccedi::showWorking);
  link(w.frmAvvio, &TfrmAvvio::rankingChoiceRequested, w.frmSelezione, &TfrmSelezione::showWorking);
  link(w.frmAvvio, &TfrmAvvio::aboutRequested, w.frmInfo, &TfrmInfo::exec);
  link(w.frmAvvio, &TfrmAvvio::creditsRequested, w.frmSplash, &TfrmSplash::exec);
  link(w.frmCrea, &TfrmCrea::closedToStart, w.frmAvvio, &TfrmAvvio::showWorking);
  link(w.frmAccedi, &TfrmAccedi::closedToStart, w.frmAvvio, &TfrmAvvio::showWorking);
  link(w.frmSelezione, &TfrmSelezione::closedToStart, w.frmAvvio, &TfrmAvvio::showWorking);
  link(w.frmCandidati, &TfrmCandidati::closedToStart, w.frmAvvio, &TfrmAvvio::showWorking);
  link(w.frmGraduatoria_ABC, &RankingWindow::closedToStart, w.frmAvvio, &TfrmAvvio::showWorking);
  link(w.frmGraduatoria_WIN, &RankingWindow::closedToStart, w.frmAvvio, &TfrmAvvio::showWorking);
  link(w.frmGraduatoria_MER, &TfrmGraduatoria_MER::closedToStart, w.frmAvvio,
       &TfrmAvvio::showWorking);

  // From a chosen archive to the card window or a ranking.
  link(w.frmAccedi, &TfrmAccedi::archiveChosen, w.frmCandidati, &TfrmCandidati::open);
  link(w.frmSelezione, &TfrmSelezione::rankingByNameChosen, w.frmGraduatoria_ABC,
       &RankingWindow::open);
  link(w.frmSelezione, &TfrmSelezione::rankingByScoreChosen, w.frmGraduatoria_WIN,
       &RankingWindow::open);
  link(w.frmSelezione, &TfrmSelezione::rankingByMeritChosen, w.frmGraduatoria_MER,
       &TfrmGraduatoria_MER::open);

  // The ranking of merit's own windows: publishing, and the competition's
  // table of categories, after which the ranking is made again.
  link(w.frmGraduatoria_MER, &TfrmGraduatoria_MER::publishRequested, w.frmPubblica,
       &TfrmPubblica::open);
  link(w.frmGraduatoria_MER, &TfrmGraduatoria_MER::categoriesRequested, w.frmCategorie,
       &TfrmCategorie::open);
  link(w.frmCategorie, &TfrmCategorie::tableChanged, w.frmGraduatoria_MER,
       &TfrmGraduatoria_MER::reload);

  // The card window's buttons served elsewhere.
  if (TfrmCandidati *card = w.frmCandidati) {
    link(card, &TfrmCandidati::searchRequested, w.frmCercaCandidati,
         &TfrmCercaCandidati::openFromCard);
    link(w.frmCercaCandidati, &TfrmCercaCandidati::cardChosen, card,
         &TfrmCandidati::showStoredCard);
    link(card, &TfrmCandidati::excelRequested, w.frmEsportaGra, &TfrmEsportaGra::openArchive);
    link(card, &TfrmCandidati::importRequested, w.frmImporta, &TfrmImporta::chooseFile);
    link(w.frmImporta, &TfrmImporta::cardsImported, card, &TfrmCandidati::reloadCandidateList);
    link(card, &TfrmCandidati::wordRequested, card,
         [card] { exportCardOnScreen([card](Field field) { return card->cardFields()[field]; }); });
    link(card, &TfrmCandidati::codFiscCheckRequested, card,
         [card](const QString &fieldText) { openIdentifierCheck(card, fieldText); });
    // The chosen categories go back into the card's field; cancelling, or a
    // choice the field cannot hold, leaves it as it was.
    if (TfrmTitoliPreferenza *titles = w.frmTitoliPreferenza)
      link(card, &TfrmCandidati::preferencesRequested, titles,
           [card, titles](const QString &archivePath, const QString &fieldText) {
             if (const auto field = titles->choose(archivePath, fieldText))
               card->txtPreferenze->setText(*field);
           });
  }

  // Every help control shows its topic in the shared help window.
  if (TfrmHelpForm *help = w.frmHelpForm) {
    const auto show = [help](HelpTopicId topic) { help->showTopic(topic); };
    link(w.frmAvvio, &TfrmAvvio::helpRequested, help, show);
    link(w.frmCrea, &TfrmCrea::helpRequested, help, show);
    link(w.frmAccedi, &TfrmAccedi::helpRequested, help, show);
    link(w.frmSelezione, &TfrmSelezione::helpRequested, help, show);
    link(w.frmCandidati, &TfrmCandidati::helpRequested, help, show);
    link(w.frmEsportaGra, &TfrmEsportaGra::helpRequested, help, show);
  }
}
