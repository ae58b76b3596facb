/*
 * Declares the on-screen Dialogs; each method shows an application-modal message box through one
 * shared helper.
 */
#pragma once

#include "common/Dialogs.h"

// The message boxes on screen.
class QtDialogs : public Dialogs {
public:
  void message(const QString &text) override;
  void plain(const QString &title, const QString &text) override;
  void warning(const QString &title, const QString &text) override;
  void information(const QString &title, const QString &text) override;
  // defaultNo makes No the button Enter presses; only Yes returns true.
  bool question(const QString &title, const QString &text, bool defaultNo = false) override;
  Answer questionWithCancel(const QString &title, const QString &text) override;
  void errorReport(const QString &text) override;
};
