#pragma once

#include "common/DialogWindow.h"
#include "common/Help.h"

class QLabel;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class PictureButton;

// The shared help window: one topic at a time, a link to the PDF guide.
class TfrmHelpForm : public DialogWindow {
  Q_OBJECT
public:
  explicit TfrmHelpForm(QWidget *parent = nullptr);

  QLabel *imgLogo;
  QLabel *panTitle;
  QFrame *panContainer;
  QPlainTextEdit *memTopic;
  PictureButton *imgPDF;
  QLabel *lblPDF;
  QPushButton *cmdOK;

  // Replaces title and text with the topic's, the text shown from its top.
  void setTopic(const QString &title, const QString &text);
  // setTopic, then shows the window modally.
  void showTopic(const QString &title, const QString &text);
  // The same for one of the program's help topics.
  void showTopic(HelpTopicId topic);
  // Opens "Guida.pdf" of the program folder with the desktop's viewer.
  void openGuide();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void setLinkHot(bool hot);
};
