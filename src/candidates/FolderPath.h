#pragma once

#include <QString>

// Whether a chosen folder can be kept in a card as it is. The record keeps
// the path in one byte per character (Windows-1252) and at most 250 of them:
// a longer path would be cut and a character outside that code page would
// become "?", and either would leave a path that no longer opens.
enum class FolderPathProblem { None, TooLong, Unstorable };

FolderPathProblem folderPathProblem(const QString &path);

// The message shown instead of taking such a folder.
inline const QString kFolderRefusedTitle = QStringLiteral("Cartella non utilizzabile");
QString folderRefusedText(FolderPathProblem problem);
