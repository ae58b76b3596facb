#include "WindowsFixture.h"
#include "candidates/TfrmCandidati.h"
#include "common/PictureButton.h"
#include "common/Text.h"
#include "rankings/TfrmGraduatoria_ABC.h"
#include "rankings/TfrmGraduatoria_WIN.h"
#include "storage/CatalogueMessages.h"
#include "storage/TfrmCrea.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

// Hostile text pasted into the windows, competition names that cannot become
// a file name, and names that look like markup.

namespace {

// The boxes of the two identifier checks take pasted text as it is: the
// check itself answers "ERRATO" for anything that is not a code.
bool judgedByACheck(const QWidget *window) {
  return window->objectName() == QLatin1String("frmCodFisc") ||
         window->objectName() == QLatin1String("frmIva");
}

bool holdsOnlyStorableText(const QString &t) {
  for (QChar c : t)
    if (c.unicode() < 32 || c.unicode() == 127 || !text::isCp1252(c))
      return false;
  return true;
}

} // namespace

using HostileInput = WindowsFixture;

TEST_F(HostileInput, EveryFieldKeepsOneLineOfStorableTextWhateverIsPasted) {
  const QString controls =
      QStringLiteral("a\tb\r\nc") + QChar(0) + QStringLiteral("d") + QChar(0x1b) + QChar(u'e');
  const struct {
    const char *what;
    QString pasted;
    QString kept; // what a field with room for all of it keeps
  } cases[] = {
      {"1 MB of text", QString(1 << 20, u'x'), {}},
      {"Cyrillic and emoji", QStringLiteral("Жok😀"), QStringLiteral("ok")},
      {"control characters and NUL", controls, QStringLiteral("a b  cde")},
  };
  int fields = 0;
  for (QWidget *window : everyWindow()) {
    if (judgedByACheck(window))
      continue;
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
      // A number box's own validator lets nothing but its number in.
      if (field->isReadOnly() || qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
        continue;
      ++fields;
      for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2 / %3")
                         .arg(window->objectName(), field->objectName(), c.what)
                         .toStdString());
        field->clear();
        QApplication::clipboard()->setText(c.pasted);
        field->paste(); // what both Ctrl+V and the context menu do
        const QString t = field->text();
        EXPECT_LE(t.size(), field->maxLength());
        EXPECT_TRUE(holdsOnlyStorableText(t)) << t.left(40).toStdString();
        if (c.kept.isEmpty()) {
          EXPECT_EQ(t.size(), std::min<qsizetype>(field->maxLength(), c.pasted.size()));
        } else if (c.pasted.size() <= field->maxLength()) {
          EXPECT_EQ(t.compare(c.kept, Qt::CaseInsensitive), 0) << t.toStdString();
        }
      }
    }
  }
  EXPECT_EQ(everyWindow().size(), 22);
  EXPECT_GT(fields, 80); // the card alone has more than 80 fields
}

TEST_F(HostileInput, ANameThatCannotBecomeAFileIsRefusedAndCreatesNothing) {
  const struct {
    QString typed;
    QString message; // empty: the archive is created
  } cases[] = {
      {QStringLiteral("."), kCreateUnusableName},
      {QStringLiteral(".."), kCreateUnusableName},
      {QStringLiteral("..."), kCreateUnusableName},
      {QStringLiteral(" .. "), kCreateUnusableName},
      {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), kCreateUnusableName},
      {QStringLiteral("***"), kCreateEmptyName}, // blanks once cleaned
      // Two bytes per accented letter: 500 bytes, where a file name has 255.
      {QString(250, u'è'), kCreateNameTooLong},
      {QString(126, u'è'), kCreateNameTooLong}, // 256 bytes with ".gra"
      {QString(125, u'è') + QChar(u'x'), {}},   // 255 bytes: just fits
  };
  TfrmCrea *w = windows.frmCrea;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed.left(20).toStdString());
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    dialogs.clear();
    w->showWorking();
    w->txtClasse->setText(c.typed);
    QTest::mouseClick(w->imgApplica, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const QStringList after =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (c.message.isEmpty()) {
      EXPECT_EQ(dialogs.shown[0].text, kCreateDone);
      EXPECT_TRUE(QFile::exists(folder.file(c.typed + ".gra")));
    } else {
      EXPECT_EQ(dialogs.shown[0].kind, TestDialogs::Shown::Warning);
      EXPECT_EQ(dialogs.shown[0].title, kCreateRefusedTitle);
      EXPECT_EQ(dialogs.shown[0].text, c.message);
      EXPECT_EQ(after, before);
      EXPECT_TRUE(w->isVisible());
    }
  }
}

// "&lt;" is a name the program accepts (no forbidden character), and would
// turn a label that guesses the format into markup showing "<".
TEST_F(HostileInput, CompetitionNamesAreShownAsTheyAreNeverAsMarkup) {
  for (QLabel *banner : {windows.frmCandidati->panConcorso, windows.frmGraduatoria_WIN->panConcorso,
                         windows.frmGraduatoria_ABC->panConcorso}) {
    SCOPED_TRACE(banner->window()->objectName().toStdString());
    banner->setText(QStringLiteral("Bando <1>"));
    const int shorter = banner->sizeHint().width();
    banner->setText(QStringLiteral("Bando &lt;1&gt;"));
    EXPECT_GT(banner->sizeHint().width(), shorter);
  }
}
