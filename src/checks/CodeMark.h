#pragma once

#include "checks/CardCodeCheck.h"

#include <QLabel>

// A small round mark beside a codice fiscale field: green when the code
// agrees with the card, red when it does not (or is no valid code), nothing
// when it cannot be checked. It only reports: it never stops anything.
class CodeMark : public QLabel {
  Q_OBJECT
public:
  enum class State { Nothing, Agrees, Disagrees };

  explicit CodeMark(QWidget *parent = nullptr);

  // Shows the outcome of a check and keeps its hint.
  void showCheck(const checks::CardCodeCheck &check);
  State state() const { return state_; }
  // What the mark means, as a hint line (beginning with a blank); empty
  // when the mark shows nothing.
  QString hint() const { return hint_; }

private:
  State state_ = State::Nothing;
  QString hint_;
};
