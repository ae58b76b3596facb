#pragma once

#include "common/Dialogs.h"

#include <QStringList>
#include <deque>

// Records every message shown and answers questions from a script.
// Installed for the lifetime of the object.
class TestDialogs : public Dialogs {
public:
  struct Shown {
    enum Kind { Message, Warning, Information, Question, QuestionWithCancel, Error, Plain } kind;
    QString title;
    QString text;
    bool defaultNo = false; // a question whose Enter answers No
  };

  TestDialogs();
  ~TestDialogs() override;

  void message(const QString &text) override;
  void plain(const QString &title, const QString &text) override;
  void warning(const QString &title, const QString &text) override;
  void information(const QString &title, const QString &text) override;
  bool question(const QString &title, const QString &text, bool defaultNo = false) override;
  Answer questionWithCancel(const QString &title, const QString &text) override;
  void errorReport(const QString &text) override;

  // Answers for the next questions, in order; without one a question gets No.
  void answer(bool yes) { answers.push_back(yes); }
  // Answers for the next Yes/No/Cancel questions; without one the answer is No.
  void choose(Answer a) { choices.push_back(a); }

  std::vector<Shown> shown;
  std::deque<bool> answers;
  std::deque<Answer> choices;
  // Texts of everything shown, in order.
  QStringList texts() const;
  void clear() { shown.clear(); }
};
