#pragma once

#include "common/FullScreenWindow.h"
#include "common/Help.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>

class LineListView;
class PictureButton;

// What the two windows that choose a competition share: a title picture,
// instructions, the find box, the list of the program folder's archives and
// their total, Annulla, the help picture and the close target in the hidden
// lblMemory, which is "avvio" whenever the window is shown. The buttons that
// choose set another close target and close the window; what it opens is
// decided when it closes.
class ArchiveChoiceWindow : public FullScreenWindow {
  Q_OBJECT
public:
  static inline const QString kToStart = QStringLiteral("avvio");

  // What sets one use apart from the other.
  struct Face {
    const char *objectName;
    QString caption;
    QString titlePicture;
    QString instructions;     // lblInfo01
    QString backInstructions; // lblInfo03
    int backInstructionsTop;
    int findInstructionsTop; // lblInfo05, the maroon line above the find box
    int findBoxTop;
    QRect list;
    QFont listFont;
    QColor listText;
    int lineHeight;
    QString total; // lblTotale, %1 the number of archives
    int cancelTop; // btnAnnulla
    HelpTopicId help;
    QString noSelectionText;   // a choosing button pressed with no archive selected
    QString doubleClickTarget; // the close target of a double click on the list
  };

  QLabel *lblInfo01;
  QLabel *lblInfo03;
  QLabel *lblInfo05;
  QLineEdit *txtTrova;
  QPushButton *cmdTrova02;
  LineListView *lstClassi;
  QLabel *lblTotale;
  PictureButton *btnAnnulla;
  PictureButton *imgGuida;
  QLabel *lblMemory;

  void FormShow() override;
  void cmdTrova02Click();
  void lstClassiDblClick();
  void btnAnnullaClick();
  void imgGuidaClick();

signals:
  void closedToStart();
  void helpRequested(HelpTopicId topic);

protected:
  ArchiveChoiceWindow(const Face &face, QWidget *parent);

  // A picture button of the right-hand column; the words its picture reads
  // name it for assistive technology.
  PictureButton *addButton(const char *name, const QString &picture, const QString &words, int top);
  // Lists the archives anew, none selected.
  void listArchives();
  // The file name of the selected archive; empty when none is.
  QString selectedFileName() const;
  // Closes towards target with an archive selected; otherwise warns.
  void closeTowards(const QString &target);
  // Opens what target names for the chosen archive.
  virtual void openChosen(const QString &target, const QString &archivePath,
                          const QString &competitionName) = 0;

  void closeEvent(QCloseEvent *event) override;

private:
  Face face_;
  QString lastSearch_;
};
