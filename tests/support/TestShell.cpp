/*
 * Installs itself as the Shell for its lifetime. open records each target, and chooseFolder
 * records each prompt and returns folderToChoose.
 */
#include "TestShell.h"

TestShell::TestShell() { setShell(this); }
TestShell::~TestShell() { setShell(nullptr); }

bool TestShell::open(const QString &target) {
  opened << target;
  return openSucceeds;
}

bool TestShell::hasProgramFor(const QString &) { return programFound; }

QString TestShell::chooseFolder(const QString &prompt, const QString &) {
  prompts << prompt;
  return folderToChoose;
}
