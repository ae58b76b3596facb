#pragma once

#include "common/Shell.h"

#include <QStringList>

// Records what the program asked the desktop to open; answers the folder
// dialog with a preset folder.
class TestShell : public Shell {
public:
  TestShell();
  ~TestShell() override;
  bool open(const QString &target) override;
  bool hasProgramFor(const QString &target) override;
  QString chooseFolder(const QString &prompt, const QString &startFolder) override;

  QStringList opened;
  QStringList prompts;
  QString folderToChoose;
  bool openSucceeds = true;
  bool programFound = true; // the answer of hasProgramFor
};
