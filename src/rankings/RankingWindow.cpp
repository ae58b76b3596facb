/*
 * Builds the window both rankings share and refills its list from the archive each time it is
 * shown. open stores the archive path in the hidden lblFile and the title in panConcorso. FormShow
 * later reads that path back, loads the ranking in the window's order and hands the result to the
 * subclass through showLoaded. Printing takes the title, the heading that matches the order and
 * the lines of shownList. Closing signals closedToStart and hides the window.
 */
#include "rankings/RankingWindow.h"

#include "common/HourGlass.h"
#include "common/LineListView.h"
#include "common/PictureButton.h"
#include "common/Text.h"
#include "common/WindowParts.h"
#include "rankings/PrintRequest.h"

#include <QCloseEvent>
#include <QShowEvent>

RankingWindow::RankingWindow(const QString &objectName, const QString &caption, const QString &info,
                             ranking::Order order, QWidget *parent)
    : FullScreenWindow(objectName, QSize(1030, 742), QSize(995, 688), parent), order_(order) {
  setWindowTitle(caption);
  QWidget *g = grpContainer;

  panConcorso = titlePanel(g, "panConcorso", QRect(16, 16, 963, 44));

  // The archive path is kept in a hidden label so FormShow can read it back at every showing.
  lblFile = hiddenLabel(this, "lblFile");

  lblInfo01 = new QLabel(info, g);
  lblInfo01->setObjectName(QStringLiteral("lblInfo01"));
  lblInfo01->setGeometry(18, 72, 940, 20);
  lblInfo02 =
      new QLabel(QStringLiteral("Utilizzare i pulsanti in basso per stampare la graduatoria "
                                "su carta o per chiudere questa finestra di lavoro."),
                 g);
  lblInfo02->setObjectName(QStringLiteral("lblInfo02"));
  lblInfo02->setGeometry(18, 94, 940, 20);

  lstStudenti = makeList("lstStudenti");

  const PrintAndExit foot = makePrintAndExit(
      this, [this] { imgStampaClick(); }, [this] { imgEsciClick(); });
  imgStampa = foot.print;
  imgEsci = foot.exit;
}

LineListView *RankingWindow::makeList(const char *name) {
  auto *list = new LineListView(grpContainer);
  list->setObjectName(QLatin1String(name));
  list->setAccessibleName(QStringLiteral("Graduatoria"));
  list->setGeometry(16, 124, 963, 476);
  list->setLook(QStringLiteral("Courier New"), 15, true, QColor(0, 255, 0), Qt::black, 17);
  list->setScrollWidth(1600);
  return list;
}

void RankingWindow::open(const QString &archivePath, const QString &competitionName) {
  lblFile->setText(archivePath);
  panConcorso->setText(QStringLiteral("Graduatoria ") + competitionName);
  showWorking();
}

void RankingWindow::FormShow() {
  applyBackground();
  HourGlass wait;
  // The path is trimmed because it is read back from a label's text; the subclass decides what to
  // do with a failed load.
  showLoaded(ranking::loadRanking(text::trim(lblFile->text()), order_));
}

void RankingWindow::imgStampaClick() {
  // Heading A matches the name-first lines and heading B the score-first ones, so this choice must
  // follow the column tables of ranking::lineFor.
  const QString heading = order_ == ranking::Order::ByName ? kHeadingA : kHeadingB;
  requestPrint(this, {text::trim(panConcorso->text()), heading, shownList()->lines()},
               kPrintRankingQuestion);
}

void RankingWindow::imgEsciClick() { close(); }

void RankingWindow::closeEvent(QCloseEvent *event) {
  // The close is accepted, then the start screen is told through closedToStart before the window
  // hides.
  event->accept();
  emit closedToStart();
  hide();
}
