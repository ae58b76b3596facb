/*
 * Checks the help topics and the shared help window. Topic texts are checked for their titles, for
 * paragraph counts (paragraphs are joined by CRLF blank lines) and, in two cases, word for word.
 * The window is checked for its frame and for showing a topic modally through showTopic and
 * closing on OK. It must also reset scroll and cursor when a second topic follows, and its PDF
 * link must open Guida.pdf of the program folder through the recording shell. With every window
 * built, each help control must open its own topic. Every control named in a topic or in the
 * guide's source must match a name the user reads on screen.
 */
#include "ModalWindow.h"
#include "TempFolder.h"
#include "TestDialogs.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "app/AppWindows.h"
#include "app/HelpTopics.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmHelpForm.h"
#include "candidates/TfrmCandidati.h"
#include "common/PictureButton.h"
#include "export/TfrmEsportaGra.h"
#include "rankings/TfrmSelezione.h"
#include "storage/TfrmAccedi.h"
#include "storage/TfrmCrea.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// id, the expected title, and the expected number of paragraphs, where paragraphs are separated by
// "\r\n\r\n".
struct TopicCase {
  HelpTopicId id;
  const char *title;
  int paragraphs;
};

const TopicCase kTopics[] = {
    {HelpTopicId::Avvio, "Uno sguardo a Selvano", 18},
    {HelpTopicId::Accedi, "Accesso agli archivi concorsuali", 9},
    {HelpTopicId::Crea, "Creazione di un nuovo concorso", 6},
    {HelpTopicId::Candidati, "Gestione candidati e punteggi", 8},
    {HelpTopicId::Selezione, "Visualizzazione graduatorie concorsuali", 3},
    {HelpTopicId::EsportaGra, "Esportazione archivio candidati in Microsoft Word ed Excel", 3},
};

// The text as the user sees it in memTopic.
QString onScreen(const HelpTopic &t) { return t.text().replace("\r\n", "\n"); }

// Shows the topic through the program's own entry point and hands the
// open help window to check before it is closed.
void showAndCheck(HelpTopicId id, const std::function<void(TfrmHelpForm *)> &check) {
  // seen records that the check ran on the modally shown window. A topic that never shows then
  // fails the test instead of passing with no checks made.
  bool seen = false;
  whenModalShows([&](QWidget *modal) {
    auto *help = qobject_cast<TfrmHelpForm *>(modal);
    ASSERT_NE(help, nullptr) << "the help window did not show modally";
    seen = true;
    check(help);
  });
  appWindows().frmHelpForm->showTopic(id);
  EXPECT_TRUE(seen);
}

} // namespace

TEST(HelpTopics, TitlesAndParagraphCounts) {
  for (const TopicCase &c : kTopics) {
    const HelpTopic &t = helpTopic(c.id);
    SCOPED_TRACE(c.title);
    EXPECT_EQ(t.title, QString::fromUtf8(c.title));
    // Each paragraph must be non-empty, sit on one line, and have no leading or trailing spaces,
    // so a stray line break or a third break between paragraphs fails.
    const QStringList split = t.text().split("\r\n\r\n");
    EXPECT_EQ(split.size(), c.paragraphs);
    for (const QString &p : split) {
      EXPECT_FALSE(p.trimmed().isEmpty());
      EXPECT_FALSE(p.contains('\n') || p.contains('\r')) << p.toStdString();
      EXPECT_EQ(p, p.trimmed()) << p.toStdString();
    }
  }
}

TEST(HelpTopics, RankingChoiceAndExportAreWordForWord) {
  // Built from pieces that join exactly, so a change to any word, space or break fails the
  // comparison.
  const QString ranking =
      QStringLiteral(
          "La scritta Graduatorie concorsuali presente nella finestra di avvio del programma dà "
          "accesso ad un ambiente predisposto per la visualizzazione e la stampa della graduatoria "
          "relativa a ciascun concorso in archivio. In tale ambiente bisogna selezionare "
          "dall'elenco il nome del concorso di interesse e premere il pulsante per mostrare la "
          "relativa graduatoria.") +
      "\r\n\r\n" +
      QStringLiteral("L'utente può scegliere se visualizzare la graduatoria ordinata "
                     "alfabeticamente oppure in base ai punteggi conseguiti dai") +
      QStringLiteral(" candidati. I concorrenti con i punteggi più alti appaiono ovviamente in "
                     "cima alla graduatoria e questo fa sì che i vincitori del concorso siano "
                     "immediatamente individuabili.") +
      "\r\n\r\n" +
      QStringLiteral("La stampa della graduatoria è fatta su fogli in formato A4 con "
                     "orientamento orizzontale per riservare più spazio alle") +
      QStringLiteral(" informazioni relative ai singoli candidati. In cima alla prima pagina viene "
                     "stampato il nome del concorso seguito dall'elenco dei candidati. Di ogni "
                     "concorrente sono") +
      QStringLiteral(" indicati il cognome e nome, la data e il luogo di nascita, eventuali "
                     "annotazioni di qualsiasi genere (ad esempio, il possesso di titoli "
                     "preferenziali o di abilitazioni),") +
      QStringLiteral(" il punteggio totale conseguito e l'esito del concorso. In calce alla "
                     "graduatoria compare la data e l'ora in cui la stampa è stata eseguita.");
  EXPECT_EQ(helpTopic(HelpTopicId::Selezione).text(), ranking);

  const QString exportText =
      QStringLiteral("E' possibile esportare l'archivio dei candidati di ciascun concorso in un "
                     "foglio di Microsoft Excel o in una tabella di Word. A tal fine, basta fare "
                     "clic sul pulsante Excel della finestra delle schede e, nella finestra che "
                     "appare, scegliere Esporta in Word o Esporta in Excel.") +
      "\r\n\r\n" +
      QStringLiteral("Questa operazione crea in tempo reale un file di Word o di Excel contenente "
                     "i dati dell'archivio.") +
      "\r\n\r\n" +
      QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                     "assegnandogli un nome qualsiasi.");
  EXPECT_EQ(helpTopic(HelpTopicId::EsportaGra).text(), exportText);
}

TEST(HelpTopics, StartScreenTopicNamesTheProgramAndTheInitialPassword) {
  const QString text = helpTopic(HelpTopicId::Avvio).text();
  EXPECT_TRUE(text.contains("Selvano"));
  EXPECT_TRUE(text.contains("ckzjouyaqlkdti"));
  // The other two topics must at least name the program.
  for (HelpTopicId id : {HelpTopicId::Accedi, HelpTopicId::Crea})
    EXPECT_TRUE(helpTopic(id).text().contains("Selvano"));
}

// The shared help window over a fresh program folder, with the message boxes
// and the desktop replaced by recording doubles.
class HelpWindow : public ::testing::Test {
protected:
  // Each test installs its own help window in the shared window table and removes it afterwards,
  // so showTopic through appWindows reaches this window.
  HelpWindow() { windows.frmHelpForm = new TfrmHelpForm; }
  ~HelpWindow() override {
    delete windows.frmHelpForm;
    windows.frmHelpForm = nullptr;
  }

  TempFolder folder;
  TestDialogs dialogs;
  TestShell shell;
  AppWindows &windows = appWindows();
};

TEST_F(HelpWindow, FrameAndControls) {
  TfrmHelpForm *w = windows.frmHelpForm;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), " Guida in linea");
  EXPECT_EQ(w->size(), QSize(561, 459));
  EXPECT_EQ(w->panTitle->text(), "Titolo argomento guida");
  EXPECT_TRUE(w->memTopic->isReadOnly());
  EXPECT_EQ(w->memTopic->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(w->lblPDF->text(), "Visualizza guida in formato PDF");
  EXPECT_TRUE(w->lblPDF->font().underline());
  EXPECT_EQ(w->cmdOK->text(), "OK");
  EXPECT_FALSE(w->isVisible());
}

TEST_F(HelpWindow, TopicShowsModallyWithItsParagraphsAndClosesWithOK) {
  const HelpTopic &t = helpTopic(HelpTopicId::Candidati);
  showAndCheck(HelpTopicId::Candidati, [&](TfrmHelpForm *w) {
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->panTitle->text(), t.title);
    // memTopic shows the text with "\n" in place of "\r\n", as onScreen converts it.
    EXPECT_EQ(w->memTopic->toPlainText(), onScreen(t));
    // Eight paragraphs and the seven empty lines between them.
    EXPECT_EQ(w->memTopic->blockCount(), 15);
    // Block 1 is the empty line after the first paragraph.
    EXPECT_TRUE(w->memTopic->document()->findBlockByNumber(1).text().isEmpty());
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_FALSE(windows.frmHelpForm->isVisible());
}

TEST_F(HelpWindow, SecondTopicReplacesTheFirstAndShowsFromItsTop) {
  // Scrolling to the bottom and moving the cursor to the end means the second topic must reset
  // both.
  showAndCheck(HelpTopicId::Avvio, [](TfrmHelpForm *w) {
    QScrollBar *bar = w->memTopic->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0) << "the long topic scrolls";
    w->memTopic->moveCursor(QTextCursor::End);
    bar->setValue(bar->maximum());
  });
  const HelpTopic &second = helpTopic(HelpTopicId::Crea);
  showAndCheck(HelpTopicId::Crea, [&](TfrmHelpForm *w) {
    EXPECT_EQ(w->panTitle->text(), second.title);
    EXPECT_EQ(w->memTopic->toPlainText(), onScreen(second));
    EXPECT_FALSE(w->memTopic->toPlainText().contains("ckzjouyaqlkdti"));
    EXPECT_EQ(w->memTopic->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w->memTopic->textCursor().position(), 0);
  });
}

using HelpControls = WindowsFixture;

// Each control is clicked in turn, and the modal callback records which window showed and what it
// held. A control wired to another topic or window fails on the title and text.
TEST_F(HelpControls, EveryHelpControlShowsItsTopicInTheSharedWindow) {
  struct Control {
    QWidget *widget;
    HelpTopicId id;
  };
  // The export window has two help controls, a picture and a label, both for the same topic.
  const Control controls[] = {
      {windows.frmAvvio->imgGuida, HelpTopicId::Avvio},
      {windows.frmAccedi->imgGuida, HelpTopicId::Accedi},
      {windows.frmCrea->imgGuida, HelpTopicId::Crea},
      {windows.frmCandidati->cmdGuida, HelpTopicId::Candidati},
      {windows.frmSelezione->imgGuida, HelpTopicId::Selezione},
      {windows.frmEsportaGra->imgGuida, HelpTopicId::EsportaGra},
      {windows.frmEsportaGra->lblGuida, HelpTopicId::EsportaGra},
  };
  for (const Control &c : controls) {
    SCOPED_TRACE(c.widget->objectName().toStdString());
    QWidget *shown = nullptr;
    QString title, text;
    whenModalShows([&](QWidget *modal) {
      shown = modal;
      if (auto *w = qobject_cast<TfrmHelpForm *>(modal)) {
        title = w->panTitle->text();
        text = w->memTopic->toPlainText();
      }
    });
    QTest::mouseClick(c.widget, Qt::LeftButton);
    EXPECT_EQ(shown, windows.frmHelpForm);
    EXPECT_EQ(title, helpTopic(c.id).title);
    EXPECT_EQ(text, onScreen(helpTopic(c.id)));
  }
}

TEST_F(HelpWindow, PdfLinkOpensTheGuideOfTheProgramFolderWithoutMessages) {
  TfrmHelpForm *w = windows.frmHelpForm;
  folder.write("Guida.pdf", "%PDF-1.4\n");
  w->show();
  QTest::mouseClick(w->lblPDF, Qt::LeftButton);
  QTest::mouseClick(w->imgPDF, Qt::LeftButton);
  // The desktop opens the guide, and the program itself says nothing.
  EXPECT_EQ(shell.opened, QStringList({folder.file("Guida.pdf"), folder.file("Guida.pdf")}));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(w->isVisible());
  // From the keyboard: Tab reaches the link, Enter opens the guide.
  EXPECT_TRUE(w->lblPDF->focusPolicy() & Qt::TabFocus);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // Focus given by Tab turns the link red, as the pointer does.
  w->lblPDF->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w->lblPDF->palette().color(QPalette::WindowText), QColor(Qt::red));
  QTest::keyClick(w->lblPDF, Qt::Key_Return);
  EXPECT_EQ(shell.opened.size(), 3);
  EXPECT_TRUE(w->isVisible()) << "Enter on the link is not the OK button";
  // The entry from Enter is dropped, so the count below is 2 again.
  shell.opened.removeLast();
  // A press that ends outside the label is no click.
  QTest::mousePress(w->lblPDF, Qt::LeftButton);
  // Released at (-5, -5), outside the label, so nothing opens and the count stays 2.
  QTest::mouseRelease(w->lblPDF, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(shell.opened.size(), 2);
  w->hide();
}

TEST_F(HelpWindow, LinkTurnsRedUnderThePointer) {
  TfrmHelpForm *w = windows.frmHelpForm;
  auto colour = [w] { return w->lblPDF->palette().color(QPalette::WindowText); };
  EXPECT_EQ(colour(), QColor(Qt::white));
  QEvent enter(QEvent::Enter), leave(QEvent::Leave);
  QApplication::sendEvent(w->lblPDF, &enter);
  EXPECT_EQ(colour(), QColor(Qt::red));
  QApplication::sendEvent(w->lblPDF, &leave);
  EXPECT_EQ(colour(), QColor(Qt::white));
  // Hovering the picture colours the label's text as well.
  QEnterEvent enterPicture(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(w->imgPDF, &enterPicture);
  EXPECT_EQ(colour(), QColor(Qt::red));
  QApplication::sendEvent(w->imgPDF, &leave);
  EXPECT_EQ(colour(), QColor(Qt::white));
}

namespace {

// The words written in a button's picture, one per text element.
QStringList pictureWords(const QString &picture) {
  QFile file(picture);
  // An unreadable picture gives no words.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QStringList words;
  QXmlStreamReader svg(&file);
  while (!svg.atEnd())
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text")
      words << svg.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
  return words;
}

// What the controls of every window read on screen: the text of the buttons
// (check and option boxes included), of the labels that act as links, and
// the words in the pictures of the picture buttons, alone and in runs, as
// "Apri archivio" is read across two lines. Mnemonic marks and the arrows
// and dots that only decorate are left out.
QStringList namesOnScreen() {
  QStringList names;
  // Removes each mnemonic &, then a leading "<< " and a trailing " >>", "...", "…" or ":". Names
  // left blank are dropped.
  const auto add = [&names](QString name) {
    name.remove(u'&');
    name.remove(QRegularExpression(QStringLiteral("^<< |( >>|\\.\\.\\.|…|:)$")));
    if (!name.trimmed().isEmpty())
      names << name.trimmed();
  };
  for (QWidget *w : QApplication::allWidgets()) {
    // Check and option boxes are QAbstractButton too. Labels count only with a pointing-hand
    // cursor, the mark of a link.
    if (auto *button = qobject_cast<QAbstractButton *>(w))
      add(button->text());
    else if (auto *label = qobject_cast<QLabel *>(w);
             label && label->cursor().shape() == Qt::PointingHandCursor)
      add(label->text());
    else if (auto *picture = qobject_cast<PictureButton *>(w)) {
      const QStringList words = pictureWords(picture->picture());
      // Every run of consecutive words is added: words A B C give A, A B, A B C, B, B C and C, six
      // names.
      for (qsizetype first = 0; first < words.size(); ++first)
        for (qsizetype last = first; last < words.size(); ++last)
          add(words.mid(first, last - first + 1).join(u' '));
    }
  }
  return names;
}

// Every control a text names by its word: "il pulsante Salva", and the
// command after a key ("Ctrl+S Salva"; a list of keys is no command). Each must be a name on
// screen, whole words (a name "Salva" answers "Salva scarti", never "Salvare").
std::string unknownControls(const QString &text, const QStringList &names) {
  // Matches "pulsante" or "pulsanti", a Ctrl+ key, an F key or Esc, followed by spaces and a
  // capital letter that does not begin another key. In "Ctrl+1, Ctrl+S Salva", the comma after
  // Ctrl+1 blocks a match and Ctrl+S is itself a key, so only Salva is checked.
  static const QRegularExpression named(
      QStringLiteral("(?:\\bpulsant[ei]|\\bCtrl\\+\\S+|\\bF\\d+|\\bEsc)\\s+"
                     "(?=\\p{Lu})(?!Ctrl\\+|Alt\\+|Maiusc\\+|F\\d|Esc\\b)"));
  QStringList unknown;
  for (auto it = named.globalMatch(text); it.hasNext();) {
    // rest runs from the named word to the end of the text. It is known when some name is its
    // prefix and ends at the text's end or at a character that is no letter or digit: with the
    // name "Salva", "Salva scarti" passes and "Salvare" does not.
    const QString rest = text.mid(it.next().capturedEnd());
    const bool known = std::any_of(names.begin(), names.end(), [&rest](const QString &name) {
      return rest.startsWith(name) &&
             (rest.size() == name.size() || !rest.at(name.size()).isLetterOrNumber());
    });
    if (!known)
      unknown << rest.left(40);
  }
  return unknown.join(QStringLiteral(" | ")).toStdString();
}

// The running text of the guide's source, without its mark-up.
QString guideText() {
  QFile file(QStringLiteral(SELVANO_GUIDE_SOURCE));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QString html = QString::fromUtf8(file.readAll());
  // Comments go first, even across lines, so controls named only inside them are not checked. Each
  // tag then becomes a space, which keeps the words on either side apart.
  html.remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                 QRegularExpression::DotMatchesEverythingOption));
  html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
  html.replace(QLatin1String("&gt;"), QLatin1String(">"));
  html.replace(QLatin1String("&lt;"), QLatin1String("<"));
  // &amp; is decoded last, so "&amp;lt;" ends as "&lt;" and not as "<".
  html.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return html.simplified();
}

} // namespace

TEST_F(HelpControls, TopicsAndGuideNameTheControlsAsTheyReadOnScreen) {
  const QStringList names = namesOnScreen();
  // The check finds what it looks for: a name that is on screen, and one
  // that is not.
  ASSERT_TRUE(names.contains("Cartella")) << "the pictures' words were not read";
  // Cerca and Salva are read on screen, and Ctrl+1 followed by a comma names nothing, so nothing
  // is reported.
  EXPECT_EQ(unknownControls("premere il pulsante Cerca, poi Ctrl+1, Ctrl+S Salva.", names), "");
  EXPECT_EQ(unknownControls("il pulsante Associa cartella", names), "Associa cartella");
  EXPECT_EQ(unknownControls("il pulsante Salvare", names), "Salvare");

  for (HelpTopicId id : {HelpTopicId::Avvio, HelpTopicId::Accedi, HelpTopicId::Crea,
                         HelpTopicId::Candidati, HelpTopicId::Selezione, HelpTopicId::EsportaGra})
    EXPECT_EQ(unknownControls(helpTopic(id).text(), names), "")
        << helpTopic(id).title.toStdString();
  // The guide's source must be readable, which the next check confirms before its text is
  // searched.
  const QString guide = guideText();
  ASSERT_TRUE(guide.contains("Guida per l'utente"));
  EXPECT_EQ(unknownControls(guide, names), "") << "in the user guide";
}
