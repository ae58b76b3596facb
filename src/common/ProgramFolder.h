#pragma once

#include <QString>

// The folder every file of the program lives in, with its trailing "/".
// The program uses the folder of its executable, so that a copied folder
// carries its competitions along; when that folder cannot be written (a
// package installed under /usr) it uses ~/Selvano instead, furnished on
// first start with the installed password file and guide. The command-line
// tool and the tests may set another folder before anything asks for it.
QString programFolder();
void setProgramFolder(const QString &folder);
