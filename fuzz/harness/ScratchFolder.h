#pragma once

#include <QByteArray>
#include <QString>

namespace fuzz {

// A private folder for the files the harnesses write, made once per process
// and removed when it ends.
QString scratchFolder();
// Writes bytes as the whole file at path (replacing it); aborts on failure.
void writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace fuzz
