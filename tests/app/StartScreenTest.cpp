/*
 * Tests the start screen, its about window, the credits splash and the animated strip the start
 * screen plays. WindowsFixture supplies the windows, plus a shell that records each address it is
 * asked to open and can be told to fail. It also supplies dialogs that record each message shown.
 * A modal window is driven by a zero-delay timer queued before the click that opens it, because
 * that click does not return until the modal window closes.
 */
#include "WindowsFixture.h"
#include "app/Maker.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "common/PictureButton.h"
#include "rankings/TfrmSelezione.h"
#include "storage/TfrmAccedi.h"
#include "storage/TfrmCrea.h"

#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QTest>
#include <QTimer>

namespace {

// Left click at the centre of the widget.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

// Links are observed through the WindowText palette colour of their labels.
QColor textColour(QLabel *label) { return label->palette().color(QPalette::WindowText); }

// Resting link colour; kRed is the colour under the pointer.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

} // namespace

TEST(AnimatedStrip, IsALoopingGifOfNineFramesOf50Milliseconds) {
  QFile resource(TfrmAvvio::kAnimatedStrip);
  ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
  // The first six bytes must be the GIF89a signature.
  EXPECT_TRUE(resource.read(6) == "GIF89a");
  resource.close();

  QImageReader reader(TfrmAvvio::kAnimatedStrip, "gif");
  ASSERT_TRUE(reader.canRead());
  EXPECT_EQ(reader.size(), QSize(451, 10));
  EXPECT_EQ(reader.imageCount(), 9);
  EXPECT_EQ(reader.loopCount(), -1); // for ever
  QList<QImage> frames;
  // Reads all nine frames; each must decode and carry a 50 ms delay.
  for (int i = 0; i < 9; ++i) {
    frames << reader.read();
    ASSERT_FALSE(frames.last().isNull()) << i;
    EXPECT_EQ(reader.nextImageDelay(), 50) << i;
  }
  // The first two frames differ, so the strip visibly moves.
  EXPECT_NE(frames[0], frames[1]);
}

using StartScreen = WindowsFixture;

TEST_F(StartScreen, EachEntryShowsItsWindowAndHidesTheStartScreen) {
  TfrmAvvio *avvio = windows.frmAvvio;
  const std::pair<PictureButton *, QWidget *> entries[] = {
      {avvio->btnAnagrafica, windows.frmCrea},
      {avvio->btnLettere, windows.frmAccedi},
      {avvio->btnVerbali, windows.frmSelezione},
  };
  for (const auto &[entry, target] : entries) {
    // Each entry starts from a shown start screen, since the previous iteration closed its target.
    avvio->showWorking();
    click(entry);
    EXPECT_TRUE(target->isVisible()) << qPrintable(entry->objectName());
    EXPECT_FALSE(avvio->isVisible()) << qPrintable(entry->objectName());
    target->close(); // every working window goes back to the start screen
    EXPECT_TRUE(avvio->isVisible()) << qPrintable(entry->objectName());
  }
}

TEST_F(StartScreen, TheStripPlaysAndStartsAgainAtEveryShowing) {
  TfrmAvvio *avvio = windows.frmAvvio;
  avvio->showWorking();
  QMovie *first = avvio->imgAnimata->movie();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->state(), QMovie::Running);
  EXPECT_EQ(first->frameCount(), 9);
  // The 120 ms wait lets the movie move past its first frame before the start screen is hidden and
  // shown again, so frame 0 below proves a restart.
  QTest::qWait(120);
  avvio->hide();
  avvio->showWorking();
  QMovie *second = avvio->imgAnimata->movie();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->state(), QMovie::Running);
  EXPECT_EQ(second->currentFrameNumber(), 0);
  EXPECT_EQ(avvio->findChildren<QMovie *>().size(), 1); // the old one is gone
}

TEST_F(StartScreen, WebLabelOpensTheMakersSiteAndEsciCloses) {
  TfrmAvvio *avvio = windows.frmAvvio;
  avvio->showWorking();
  // The window title is a single space.
  EXPECT_EQ(avvio->windowTitle(), " ");
  EXPECT_EQ(avvio->lblSubTitle->text(),
            "Software per la stampa delle graduatorie concorsuali e l'archiviazione dei "
            "candidati con i relativi punteggi conseguiti.");
  click(avvio->lblWeb);
  // The web label hands the maker's address to the shell exactly once.
  EXPECT_EQ(shell.opened, QStringList{kMakerWebAddress});
  click(avvio->imgEsci);
  // imgEsci hides the start screen.
  EXPECT_FALSE(avvio->isVisible());
}

TEST_F(StartScreen, InfoOpensTheAboutWindowModallyUntilOk) {
  TfrmAvvio *avvio = windows.frmAvvio;
  TfrmInfo *info = windows.frmInfo;
  avvio->showWorking();
  bool shownModal = false;
  // The callback is queued on info before the click and runs inside the modal loop the click
  // starts. It records whether info is shown modally, then presses OK to end that loop.
  QTimer::singleShot(0, info, [&] {
    shownModal = info->isVisible() && info->isModal();
    info->cmdOK->click();
  });
  click(avvio->imgInfo);
  EXPECT_TRUE(shownModal);
  EXPECT_FALSE(info->isVisible());
  // The about window's title is also a single space.
  EXPECT_EQ(info->windowTitle(), " ");
}

TEST_F(StartScreen, AboutWindowLinksMailAndVisitTheMaker) {
  TfrmInfo *info = windows.frmInfo;
  info->show();
  click(info->lblEmail);
  // The mail label opens one mailto address carrying a subject and a body.
  ASSERT_EQ(shell.opened.size(), 1);
  EXPECT_EQ(shell.opened[0], "mailto:info@selvano.it?subject=Software Selvano&body=Salve, "
                             "desidererei avere le seguenti informazioni sul software in oggetto:");
  EXPECT_TRUE(dialogs.shown.empty());

  // Makes the next shell open fail; the mail picture must then report it with a Message dialog.
  shell.openSucceeds = false;
  click(info->imgEmail);
  EXPECT_EQ(dialogs.texts(), QStringList{"Invio e-mail non riuscito."});
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Message);

  shell.opened.clear();
  dialogs.clear();
  // The web label and its picture both open the same address, with openSucceeds still false.
  click(info->lblWeb);
  click(info->imgWeb);
  EXPECT_EQ(shell.opened, (QStringList{kMakerWebAddress, kMakerWebAddress}));
  EXPECT_TRUE(dialogs.shown.empty()); // the web link ignores the desktop's answer
}

TEST_F(StartScreen, AboutWindowCreditsTheDataOfPlacesAndShowsTheirLicences) {
  TfrmInfo *info = windows.frmInfo;
  info->show();
  // The data credits label must name each source and licence.
  for (const char *credited :
       {"ISTAT (CC BY 3.0)", "Agenzia delle Entrate", "Ministero dell'Interno",
        "@marketto/belfiore-connector-embedded", "(MIT)"})
    EXPECT_TRUE(info->lblDati->text().contains(credited)) << credited;
  // The licences button shows one Plain dialog with its title and the full notices, and leaves the
  // about window open.
  info->cmdLicenze->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Plain);
  EXPECT_EQ(dialogs.shown[0].title, "Fonti e licenze dei dati");
  for (const char *notice :
       {"Copyright (c) 2019-2024 Marco Ricupero", "Permission is hereby granted",
        "Istituto nazionale di statistica (https://www.istat.it): CC BY 3.0",
        "Agenzia delle Entrate (https://www.agenziaentrate.gov.it): CC BY 4.0",
        "Ministero dell'Interno (https://developers.italia.it/en/anpr): CC BY 4.0"})
    EXPECT_TRUE(dialogs.shown[0].text.contains(notice)) << notice;
  EXPECT_TRUE(info->isVisible());
}

TEST_F(StartScreen, AboutWindowLinkUnderThePointerTurnsRed) {
  TfrmInfo *info = windows.frmInfo;
  info->show();
  // Enter and leave events are sent straight to a widget, so hover is tested without moving the
  // pointer.
  auto enter = [](QWidget *w) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(w, &e);
  };
  auto leave = [](QWidget *w) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
  };
  EXPECT_EQ(textColour(info->lblEmail), kNavy);
  EXPECT_EQ(textColour(info->lblWeb), kNavy);
  // Hovering the mail picture reddens the mail label only; the web label stays navy.
  enter(info->imgEmail);
  EXPECT_EQ(textColour(info->lblEmail), kRed);
  EXPECT_EQ(textColour(info->lblWeb), kNavy);
  leave(info->imgEmail);
  enter(info->lblWeb);
  EXPECT_EQ(textColour(info->lblEmail), kNavy);
  EXPECT_EQ(textColour(info->lblWeb), kRed);
  // Leaving restores navy on both links.
  leave(info->lblWeb);
  EXPECT_EQ(textColour(info->lblEmail), kNavy);
  EXPECT_EQ(textColour(info->lblWeb), kNavy);
}

TEST_F(StartScreen, CreditsAnimateFromStartUpAndAClickVisitsTheMakerAndCloses) {
  TfrmSplash *splash = windows.frmSplash;
  // The splash window's size, title and picture sizes are fixed.
  EXPECT_EQ(splash->size(), QSize(600, 368));
  EXPECT_EQ(splash->windowTitle(), "  - " + kMakerNotice);
  EXPECT_TRUE(splash->Timer1->isActive()); // already running while hidden
  EXPECT_EQ(splash->Timer1->interval(), 50);
  EXPECT_EQ(splash->BackImage->pixmap().size(), QSize(597, 362));
  EXPECT_EQ(splash->SpriteImage->pixmap().size(), QSize(108, 60));

  // copy() makes a separate snapshot, so the check holds even if the next frame is drawn into the
  // same image.
  const QImage before = splash->animation().workImage().copy();
  // Calling the timer slot directly draws one frame.
  splash->Timer1Timer();
  EXPECT_NE(splash->animation().workImage(), before);

  TfrmAvvio *avvio = windows.frmAvvio;
  avvio->showWorking();
  bool shownModal = false;
  // Same modal pattern: the timer fires while the credits window is shown modally, and clicks it.
  QTimer::singleShot(0, splash, [&] {
    shownModal = splash->isVisible() && splash->isModal();
    click(splash);
  });
  click(avvio->imgCredits);
  EXPECT_TRUE(shownModal);
  EXPECT_FALSE(splash->isVisible());
  // Clicking the splash opened the maker's site once and closed the splash.
  EXPECT_EQ(shell.opened, QStringList{kMakerWebAddress});
}
