#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// File names as the program shows them, and the bytes the system knows them
// by. Names are UTF-8 here, but a file copied from a Windows disk or out of
// a zip may carry its name in Windows-1252 bytes, which Qt's own listing
// leaves out. Such a name is shown as its bytes read as Windows-1252 and is
// reached again from that text.
namespace native {

struct Entry {
  QString name;     // as shown
  QByteArray bytes; // as stored
};

// Every entry of folder but "." and "..", in no particular order.
std::vector<Entry> entries(const QString &folder);

// The bytes of path for the system: its UTF-8 form or, where no file has
// that name but one has the Windows-1252 form of its last part, that form.
QByteArray path(const QString &path);

} // namespace native
