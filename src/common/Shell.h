#pragma once

#include <QString>

// What the program asks of the desktop: open a folder, a file, a web
// address or a "mailto:" address with the user's default application, and
// let the user pick a folder. Tests install a double that records the calls.
class Shell {
public:
  virtual ~Shell() = default;
  // Returns false when the desktop reports that it could not open target.
  // The desktop hands target over without telling whether anything took it:
  // ask hasProgramFor first.
  virtual bool open(const QString &target) = 0;
  // Whether the desktop has a default program for target: a file or folder
  // by its type, an address by its scheme.
  virtual bool hasProgramFor(const QString &target) = 0;
  // The chosen folder, or an empty text when the user cancels.
  virtual QString chooseFolder(const QString &prompt, const QString &startFolder) = 0;
};

// Whether target is an address (a web address, a "mailto:" address) rather
// than a path of the local disk.
bool isAddress(const QString &target);

Shell &shell();
void setShell(Shell *s);
