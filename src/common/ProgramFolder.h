#pragma once

#include <QString>

// The folder every file of the program lives in, with its trailing "/".
// The program uses the folder of its executable; the command-line tool and
// the tests set another one before any window or operation asks for it.
QString programFolder();
void setProgramFolder(const QString &folder);
