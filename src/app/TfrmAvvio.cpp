/*
 * Builds the start screen inside the base window's grpContainer: a heading with two logos and a
 * subtitle on a navy band, three entries made of a picture button with a title picture and an
 * explanation picture, four corner buttons, the maker's notice on a second navy band, and an
 * animated strip at the bottom. An entry only emits its request signal and hides the screen, so
 * whoever listens opens the working area. The corner buttons and the notice raise the about
 * window, help, credits or the web site, or close the screen. FormShow resets focus and restarts
 * the strip, and any close of this screen quits the application.
 */
#include "app/TfrmAvvio.h"

#include "app/Maker.h"
#include "common/ClickAction.h"
#include "common/PictureButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMovie>
#include <QShowEvent>

namespace {

// Navy fills the heading and notice bands; the brighter blue draws the two-pixel rules that
// separate the sections.
const QColor kNavy(0, 0, 128);
const QColor kRule(0, 0, 255);

// Renders the SVG at the rectangle's own size, so the picture is not scaled again by the label,
// and places it at that rectangle; the parent owns the label.
QLabel *picture(QWidget *parent, const char *name, const QString &file, QRect where) {
  auto *l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  l->setPixmap(QIcon(file).pixmap(where.size()));
  l->setGeometry(where);
  return l;
}

// autoFillBackground is what makes the palette's Window colour actually paint; without it the band
// would be invisible. Callers drop the pointer because the parent owns the widget.
QWidget *band(QWidget *parent, const char *name, const QColor &colour, QRect where) {
  auto *w = new QWidget(parent);
  w->setObjectName(QLatin1String(name));
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setGeometry(where);
  return w;
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmAvvio"), QSize(1022, 738), QSize(995, 688), parent) {
  setWindowTitle(QStringLiteral(" "));
  // Every widget below is a child of the container, so all coordinates are relative to it.
  QWidget *g = grpContainer;
  // The bands, the subtitle and the right-hand corner buttons follow this width, so they track the
  // container rather than a fixed number.
  const int width = g->width();

  // Heading: program logo and name, the subtitle on a navy band.
  imgLogo01 = picture(g, "imgLogo01", QStringLiteral(":/pictures/logo_selvano.svg"),
                      QRect(316, 12, 88, 88));
  imgLogo02 = picture(g, "imgLogo02", QStringLiteral(":/pictures/logo_marchio.svg"),
                      QRect(418, 18, 260, 76));
  // The band is created before the subtitle, which has the same rectangle. Later siblings are
  // drawn on top, so the white text sits over the navy.
  band(g, "shpTitolo", kNavy, QRect(0, 110, width, 40));
  lblSubTitle = new QLabel(QStringLiteral("Software per la stampa delle graduatorie concorsuali e "
                                          "l'archiviazione dei candidati con i relativi punteggi "
                                          "conseguiti."),
                           g);
  lblSubTitle->setObjectName(QStringLiteral("lblSubTitle"));
  QFont subtitleFont(QStringLiteral("Verdana"));
  subtitleFont.setPixelSize(13);
  subtitleFont.setBold(true);
  lblSubTitle->setFont(subtitleFont);
  // This palette is also given to lblWeb further down, so both texts on the navy bands are white.
  QPalette whiteText = lblSubTitle->palette();
  whiteText.setColor(QPalette::WindowText, Qt::white);
  lblSubTitle->setPalette(whiteText);
  lblSubTitle->setAlignment(Qt::AlignCenter);
  lblSubTitle->setGeometry(0, 110, width, 40);
  band(g, "shpRiga01", kRule, QRect(0, 154, width, 2));

  // The three entries: picture, title and explanation, left to right.
  struct Entry {
    // These are references to the member pointers, so assigning through an entry in the loop fills
    // the form's own fields.
    PictureButton *&button;
    QLabel *&title;
    QLabel *&explanation;
    const char *buttonName, *titleName, *explanationName, *picture, *titlePicture,
        *explanationPicture;
  };
  // Array position fixes the column: entry i is centred at 166 + i * 331.
  const Entry entries[] = {
      {btnAnagrafica, titAnagrafica, infAnagrafica, "btnAnagrafica", "titAnagrafica",
       "infAnagrafica", "avvio_nuovo_concorso", "avvio_titolo_nuovo_concorso",
       "avvio_info_nuovo_concorso"},
      {btnLettere, titLettere, infCrea, "btnLettere", "titLettere", "infCrea", "avvio_candidati",
       "avvio_titolo_candidati", "avvio_info_candidati"},
      {btnVerbali, titVerbali, infAccedi, "btnVerbali", "titVerbali", "infAccedi",
       "avvio_graduatorie", "avvio_titolo_graduatorie", "avvio_info_graduatorie"},
  };
  const auto file = [](const char *name) {
    return QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name));
  };
  for (int i = 0; i < 3; ++i) {
    const Entry &e = entries[i];
    // Centres fall at 166, 497 and 828. The 200-wide button starts 100 to the left of its centre
    // (66, 397, 728), and the 280-wide pictures start 140 to the left (26, 357, 688).
    const int centre = 166 + i * 331;
    e.button =
        new PictureButton(QLatin1String(e.buttonName), file(e.picture), QSize(200, 170), {}, g);
    e.button->move(centre - 100, 178);
    e.title = picture(g, e.titleName, file(e.titlePicture), QRect(centre - 140, 358, 280, 40));
    e.explanation = picture(g, e.explanationName, file(e.explanationPicture),
                            QRect(centre - 140, 404, 280, 120));
  }
  // The entries' titles and explanations are pictures: their words name and
  // describe the entries for assistive technology.
  btnAnagrafica->setAccessibleName(QStringLiteral("Nuovo concorso"));
  btnAnagrafica->setAccessibleDescription(
      QStringLiteral("Crea l'archivio di un nuovo concorso: un solo archivio raccoglie le "
                     "schede di tutti i suoi candidati."));
  btnLettere->setAccessibleName(QStringLiteral("Candidati e punteggi"));
  btnLettere->setAccessibleDescription(
      QStringLiteral("Apre l'archivio di un concorso per inserire, modificare e cercare i "
                     "candidati, i loro dati e i punteggi dei titoli."));
  btnVerbali->setAccessibleName(QStringLiteral("Graduatorie concorsuali"));
  btnVerbali->setAccessibleDescription(
      QStringLiteral("Mostra e stampa la graduatoria di un concorso, per punteggio conseguito o "
                     "in ordine alfabetico."));
  // Each entry emits its signal and then hides the start screen.
  connect(btnAnagrafica, &PictureButton::clicked, this, [this] { btnAnagraficaClick(); });
  connect(btnLettere, &PictureButton::clicked, this, [this] { btnLettereClick(); });
  connect(btnVerbali, &PictureButton::clicked, this, [this] { btnVerbaliClick(); });
  // This rule sits below the explanations, which end at 404 + 120 = 524.
  band(g, "shpRiga02", kRule, QRect(0, 540, width, 2));

  // Corners: about and help at the top, credits and exit at the bottom.
  imgInfo = new PictureButton(QStringLiteral("imgInfo"), file("avvio_informazioni"), QSize(40, 40),
                              {}, g);
  imgInfo->move(14, 14);
  setHint(imgInfo, QStringLiteral(" Informazioni su... "));
  connect(imgInfo, &PictureButton::clicked, this, [this] { imgInfoClick(); });

  imgGuida = new PictureButton(QStringLiteral("imgGuida"), file("guida"), QSize(40, 40), {}, g);
  // Buttons are 40 wide, so width - 54 leaves the same 14-pixel margin on the right as x 14 gives
  // on the left.
  imgGuida->move(width - 54, 14);
  setHint(imgGuida, QStringLiteral(" Guida "));
  connect(imgGuida, &PictureButton::clicked, this, [this] { imgGuidaClick(); });

  imgCredits =
      new PictureButton(QStringLiteral("imgCredits"), file("avvio_credits"), QSize(40, 40), {}, g);
  imgCredits->move(14, 592);
  setHint(imgCredits, QStringLiteral(" ") + kMakerNotice + QStringLiteral(" "));
  connect(imgCredits, &PictureButton::clicked, this, [this] { imgCreditsClick(); });

  imgEsci = new PictureButton(QStringLiteral("imgEsci"), file("avvio_esci"), QSize(40, 40), {}, g);
  imgEsci->move(width - 54, 592);
  setHint(imgEsci, QStringLiteral(" Esci "));
  connect(imgEsci, &PictureButton::clicked, this, [this] { imgEsciClick(); });

  // The maker's notice and web address on a navy band near the bottom.
  band(g, "shpWeb", kNavy, QRect(70, 594, width - 140, 36));
  lblWeb = new QLabel(kMakerNotice + QStringLiteral("  -  ") +
                          QString(kMakerWebAddress).remove(QStringLiteral("https://")),
                      g);
  lblWeb->setObjectName(QStringLiteral("lblWeb"));
  QFont webFont(QStringLiteral("Verdana"));
  webFont.setPixelSize(12);
  webFont.setBold(true);
  lblWeb->setFont(webFont);
  lblWeb->setPalette(whiteText);
  lblWeb->setAlignment(Qt::AlignCenter);
  // The label is first sized to its text so it can be centred. It sits at half the free width and
  // half the spare height of the band at 594; a 20-pixel-high label lands at 594 + 8 = 602.
  lblWeb->adjustSize();
  lblWeb->move((width - lblWeb->width()) / 2, 594 + (36 - lblWeb->height()) / 2);
  lblWeb->setCursor(Qt::PointingHandCursor);
  setHint(lblWeb, kMakerWebHint);
  // A plain QLabel has no click signal; onClick supplies the click behaviour.
  onClick(lblWeb, [this] { lblWebClick(); });

  imgAnimata = new QLabel(g);
  imgAnimata->setObjectName(QStringLiteral("imgAnimata"));
  // The strip is 451 by 10 pixels, centred horizontally. It stays empty until FormShow loads the
  // movie.
  imgAnimata->setGeometry((width - 451) / 2, 664, 451, 10);
}

void TfrmAvvio::FormShow() {
  applyBackground();
  btnAnagrafica->setFocus(); // the keyboard starts from the first entry
  reloadAnimatedStrip();
}

void TfrmAvvio::reloadAnimatedStrip() {
  // A fresh movie each time, so the strip starts again from its first frame.
  QMovie *previous = imgAnimata->movie();
  // The label is cleared before the old movie is deleted, so it never points at a freed movie. On
  // the first call previous is null, and deleting null does nothing.
  imgAnimata->clear();
  delete previous;
  // The label is the movie's parent, so the last movie is freed together with the label.
  auto *strip = new QMovie(kAnimatedStrip, "gif", imgAnimata);
  imgAnimata->setMovie(strip);
  strip->start();
}

void TfrmAvvio::btnAnagraficaClick() {
  // With the default direct connection, listeners run before the hide, so the next window is
  // already open when this screen disappears.
  emit newCompetitionRequested();
  hide();
}

void TfrmAvvio::btnLettereClick() {
  emit archiveListRequested();
  hide();
}

void TfrmAvvio::btnVerbaliClick() {
  emit rankingChoiceRequested();
  hide();
}

void TfrmAvvio::imgInfoClick() { emit aboutRequested(); }

void TfrmAvvio::imgGuidaClick() { emit helpRequested(HelpTopicId::Avvio); }

void TfrmAvvio::imgCreditsClick() { emit creditsRequested(); }

void TfrmAvvio::lblWebClick() { openMakerWebSite(); }

// close() goes through closeEvent, which ends the program.
void TfrmAvvio::imgEsciClick() { close(); }

// Every close, including one from the window frame, is accepted and quits the application's event
// loop, so dismissing the start screen always exits.
void TfrmAvvio::closeEvent(QCloseEvent *event) {
  event->accept();
  QApplication::quit();
}
