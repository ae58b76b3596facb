/*
 * A full-screen window that shows a competition's ranking of merit in two read-only tables: the
 * ranked cards and those left out. Both MeritTableModels share one MeritRanking through a
 * shared_ptr. open records the archive path and competition name in hidden labels. reload, called
 * by FormShow, loads the ranking, hands it to both models and updates the heading, the warning
 * line and the Avvisi button. Printing and warnings are handled here. Publishing and editing
 * categories are passed on as signals, and closing emits closedToStart before hiding.
 */
#include "merit/TfrmGraduatoria_MER.h"

#include "common/Dialogs.h"
#include "common/HourGlass.h"
#include "common/PictureButton.h"
#include "common/Text.h"
#include "common/WindowParts.h"
#include "merit/MeritLines.h"
#include "merit/MeritTableModel.h"
#include "rankings/PrintRequest.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <array>

namespace {

// The widest the fixed columns may be; the name takes the rest, so that the
// table never scrolls sideways.
constexpr std::array<int, merit::kMeritColumnCount> kColumnWidths = {110, 84, 0, 116, 120, 170};

// Builds the read-only table used for both lists, with whole rows selected one at a time.
QTableView *meritTable(const char *name, MeritTableModel *model, QRect where, QWidget *parent) {
  auto *table = new QTableView(parent);
  table->setObjectName(QLatin1String(name));
  table->setModel(model);
  table->setGeometry(where);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTextElideMode(Qt::ElideRight);
  table->setWordWrap(false);
  table->setAlternatingRowColors(true);
  table->setTabKeyNavigation(false);
  // Every row the same height: a table of 100,000 rows then scrolls without
  // measuring them.
  table->verticalHeader()->setVisible(false);
  // A fixed row height of 20 means the view never measures rows to scroll.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(20);
  QHeaderView *header = table->horizontalHeader();
  header->setHighlightSections(false);
  // Only the name column stretches; each other column takes its fixed width from kColumnWidths.
  for (int c = 0; c < merit::kMeritColumnCount; ++c) {
    if (c == merit::NameColumn) {
      header->setSectionResizeMode(c, QHeaderView::Stretch);
    } else {
      header->setSectionResizeMode(c, QHeaderView::Fixed);
      header->resizeSection(c, kColumnWidths[c]);
    }
  }
  return table;
}

const QString kTitlePrefix = QStringLiteral("Graduatoria di merito ");

} // namespace

TfrmGraduatoria_MER::TfrmGraduatoria_MER(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmGraduatoria_MER"), QSize(1030, 742), QSize(995, 688),
                       parent) {
  setWindowTitle(QStringLiteral("  - Graduatoria di merito"));
  QWidget *g = grpContainer;

  panConcorso = titlePanel(g, "panConcorso", QRect(16, 16, 963, 44));
  // These hidden labels hold the archive path and the competition name that reload and the buttons
  // read back.
  lblFile = hiddenLabel(this, "lblFile");
  lblConcorso = hiddenLabel(this, "lblConcorso");

  lblInfo01 = instructionLabel(
      g, "lblInfo01",
      QStringLiteral("I candidati sono ordinati per punteggio totale, poi per titoli di preferenza "
                     "nell'ordine delle categorie, poi per età (il più giovane prima); a parità "
                     "di tutto la posizione è condivisa (ex aequo) e l'ordine è alfabetico."),
      QRect(18, 64, 960, 36));

  // The Part chooses which list of the shared ranking each model shows.
  rankedModel_ = new MeritTableModel(MeritTableModel::Part::Ranked, this);
  unrankedModel_ = new MeritTableModel(MeritTableModel::Part::Unranked, this);
  tblGraduatoria = meritTable("tblGraduatoria", rankedModel_, QRect(16, 104, 963, 330), g);
  tblGraduatoria->setAccessibleName(QStringLiteral("Graduatoria di merito"));

  lblEsclusi = new QLabel(g);
  lblEsclusi->setObjectName(QStringLiteral("lblEsclusi"));
  lblEsclusi->setGeometry(18, 440, 960, 20);
  QFont bold = lblEsclusi->font();
  bold.setBold(true);
  lblEsclusi->setFont(bold);
  tblEsclusi = meritTable("tblEsclusi", unrankedModel_, QRect(16, 462, 963, 110), g);
  tblEsclusi->setAccessibleName(merit::kUnrankedHeading);
  // The label is tied to the table it counts.
  lblEsclusi->setBuddy(tblEsclusi);

  lblAvvisi = new QLabel(g);
  lblAvvisi->setObjectName(QStringLiteral("lblAvvisi"));
  lblAvvisi->setGeometry(18, 578, 800, 24);
  QPalette maroon = lblAvvisi->palette();
  maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
  lblAvvisi->setPalette(maroon);

  auto button = [g](const char *name, const QString &caption, QRect where) {
    auto *b = new QPushButton(caption, g);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(where);
    return b;
  };
  cmdCategorie =
      button("cmdCategorie", QStringLiteral("Categorie di &preferenza..."), QRect(16, 616, 220, 32));
  cmdPubblica = button("cmdPubblica", QStringLiteral("P&ubblica..."), QRect(244, 616, 150, 32));
  cmdAvvisi = button("cmdAvvisi", QStringLiteral("&Avvisi..."), QRect(402, 616, 130, 32));
  connect(cmdCategorie, &QPushButton::clicked, this, [this] { cmdCategorieClick(); });
  connect(cmdPubblica, &QPushButton::clicked, this, [this] { cmdPubblicaClick(); });
  connect(cmdAvvisi, &QPushButton::clicked, this, [this] { cmdAvvisiClick(); });

  const PrintAndExit foot = makePrintAndExit(
      this, [this] { imgStampaClick(); }, [this] { imgEsciClick(); });
  imgStampa = foot.print;
  imgEsci = foot.exit;

  // Tab moves from the ranking to the excluded cards and then along the buttons.
  setTabOrder(tblGraduatoria, tblEsclusi);
  setTabOrder(tblEsclusi, cmdCategorie);
  setTabOrder(cmdCategorie, cmdPubblica);
  setTabOrder(cmdPubblica, cmdAvvisi);
}

// Nothing is read here; the ranking is loaded by reload.
void TfrmGraduatoria_MER::open(const QString &archivePath, const QString &competitionName) {
  lblFile->setText(archivePath);
  lblConcorso->setText(competitionName);
  panConcorso->setText(kTitlePrefix + competitionName);
  showWorking();
}

// Null until reload has given the models a ranking.
std::shared_ptr<const merit::MeritRanking> TfrmGraduatoria_MER::ranking() const {
  return rankedModel_->ranking();
}

void TfrmGraduatoria_MER::FormShow() {
  applyBackground();
  reload();
  tblGraduatoria->setFocus();
}

void TfrmGraduatoria_MER::reload() {
  std::shared_ptr<const merit::MeritRanking> ranking;
  {
    HourGlass wait;
    // A ranking already handed on through publishRequested stays alive in its shared_ptr when this
    // replaces it.
    ranking = std::make_shared<const merit::MeritRanking>(
        merit::loadMeritRanking(text::trim(lblFile->text())));
  }
  rankedModel_->setRanking(ranking);
  unrankedModel_->setRanking(ranking);
  // The heading shows the number of excluded cards, e.g. "(3)".
  lblEsclusi->setText(QStringLiteral("%1 (%2)")
                          .arg(merit::kUnrankedHeading)
                          .arg(ranking->unranked.size()));
  const size_t warnings = ranking->warnings.size();
  // No warnings leave the line empty, one gets its own sentence, and 5 give "5 avvisi".
  lblAvvisi->setText(
      warnings == 0 ? QString()
      : warnings == 1
          ? QStringLiteral("Attenzione: una scheda va controllata (premere Avvisi).")
          : QStringLiteral("Attenzione: %1 avvisi sulle schede (premere Avvisi).").arg(warnings));
  cmdAvvisi->setEnabled(warnings > 0);
  // As in the ranking by score, a failure is not the window's to hide: the
  // general error report shows it over the cards read so far.
  if (ranking->error)
    dialogs().errorReport(*ranking->error);
}

void TfrmGraduatoria_MER::imgStampaClick() {
  const auto shown = ranking();
  // Nothing is printed before a ranking is loaded.
  if (!shown)
    return;
  requestPrint(this, merit::printedRanking(*shown, text::trim(panConcorso->text())),
               kPrintRankingQuestion, merit::printedRankingStyle());
}

void TfrmGraduatoria_MER::imgEsciClick() { close(); }

void TfrmGraduatoria_MER::cmdPubblicaClick() {
  const auto shown = ranking();
  // An empty ranking, or none loaded, shows a message and emits nothing.
  if (!shown || shown->ranked.empty()) {
    dialogs().message(QStringLiteral(
        "Pubblicazione non applicabile: la graduatoria non contiene nessun candidato."));
    return;
  }
  // The window writes no files; it passes on the ranking shown and the competition's name.
  emit publishRequested(shown, lblConcorso->text());
}

void TfrmGraduatoria_MER::cmdCategorieClick() {
  // The path is trimmed, as reload trims it.
  emit categoriesRequested(text::trim(lblFile->text()), lblConcorso->text());
}

void TfrmGraduatoria_MER::cmdAvvisiClick() {
  const auto shown = ranking();
  if (!shown || shown->warnings.empty())
    return;
  // A long list is cut so that the box stays on the screen.
  constexpr size_t kShown = 30;
  QStringList lines;
  // With 45 warnings, 30 lines are shown, then "... e altri 15 avvisi.".
  for (size_t i = 0; i < shown->warnings.size() && i < kShown; ++i)
    lines << QStringLiteral("Scheda %1: %2")
                 .arg(shown->warnings[i].cardNumber)
                 .arg(shown->warnings[i].text);
  if (shown->warnings.size() > kShown)
    lines << QStringLiteral("... e altri %1 avvisi.").arg(shown->warnings.size() - kShown);
  dialogs().plain(QStringLiteral("Avvisi sulla graduatoria di merito"), lines.join(u'\n'));
}

// The close is accepted, closedToStart is emitted and the window is hidden.
void TfrmGraduatoria_MER::closeEvent(QCloseEvent *event) {
  event->accept();
  emit closedToStart();
  hide();
}
