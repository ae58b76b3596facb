/*
 * Installs itself as the Dialogs for its lifetime and appends a Shown entry for every call, in
 * call order. The two question kinds take their answers from the front of answers and choices.
 * They fall back to false and Answer::No once the script runs out.
 */
#include "TestDialogs.h"

TestDialogs::TestDialogs() { setDialogs(this); }
TestDialogs::~TestDialogs() { setDialogs(nullptr); }

void TestDialogs::message(const QString &text) { shown.push_back({Shown::Message, {}, text}); }
void TestDialogs::plain(const QString &title, const QString &text) {
  shown.push_back({Shown::Plain, title, text});
}
void TestDialogs::warning(const QString &title, const QString &text) {
  shown.push_back({Shown::Warning, title, text});
}
void TestDialogs::information(const QString &title, const QString &text) {
  shown.push_back({Shown::Information, title, text});
}
bool TestDialogs::question(const QString &title, const QString &text, bool defaultNo) {
  // defaultNo is only recorded; it does not change which answer is returned.
  shown.push_back({Shown::Question, title, text, defaultNo});
  if (answers.empty())
    return false;
  const bool yes = answers.front();
  answers.pop_front();
  return yes;
}
Dialogs::Answer TestDialogs::questionWithCancel(const QString &title, const QString &text) {
  shown.push_back({Shown::QuestionWithCancel, title, text});
  if (choices.empty())
    return Answer::No;
  const Answer a = choices.front();
  choices.pop_front();
  return a;
}
void TestDialogs::errorReport(const QString &text) { shown.push_back({Shown::Error, {}, text}); }

QStringList TestDialogs::texts() const {
  QStringList out;
  for (const Shown &s : shown)
    out << s.text;
  return out;
}
