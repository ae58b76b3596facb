#pragma once

#include <QString>

// Every message the program shows goes through here, so that the tests can
// answer and record them. Windows never open a message box themselves.
class Dialogs {
public:
  virtual ~Dialogs() = default;
  // Plain message box: the text, OK, and the application title "Selvano".
  virtual void message(const QString &text) = 0;
  // Plain message box with its own caption: no icon, OK.
  virtual void plain(const QString &title, const QString &text) = 0;
  // System message boxes: their own caption, warning or information icon, OK.
  virtual void warning(const QString &title, const QString &text) = 0;
  virtual void information(const QString &title, const QString &text) = 0;
  // Yes/No question with the question icon; true for Yes. Enter answers
  // Yes, or No where a wrong Yes could not be undone (defaultNo).
  virtual bool question(const QString &title, const QString &text, bool defaultNo = false) = 0;
  // Yes/No/Cancel question with the question icon (Sì, No, Annulla).
  enum class Answer { Yes, No, Cancel };
  virtual Answer questionWithCancel(const QString &title, const QString &text) = 0;
  // An error nothing else handled: its own text in a plain message box.
  virtual void errorReport(const QString &text) = 0;
};

// The dialogs in use; the program installs the real ones at start-up.
Dialogs &dialogs();
void setDialogs(Dialogs *d);

inline const QString kApplicationTitle = QStringLiteral("Selvano");
