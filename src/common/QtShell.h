#pragma once

#include "common/Shell.h"

// The desktop's own applications, through xdg-open.
class QtShell : public Shell {
public:
  bool open(const QString &target) override;
  // Asked of xdg-mime; true when the desktop cannot be asked.
  bool hasProgramFor(const QString &target) override;
  QString chooseFolder(const QString &prompt, const QString &startFolder) override;
};
