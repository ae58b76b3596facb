#pragma once

#include <QString>
#include <sys/types.h>

// The program folder holds personal data (criminal records, health-related
// preference titles), so a file the program creates there is its owner's
// only (0600); where the folder itself is group-writable, as an office's
// shared folder is, the group shares it (0660). Files that already exist
// keep their mode.
mode_t newFileMode(const QString &folder);

// The permission bits for a file that replaces one of mode oldMode: the
// same, except that where the old file's group could not be kept the group
// gets no more than everybody else, so the replacement lets nobody in who
// could not read the old file.
mode_t replacementMode(mode_t oldMode, bool groupKept);

// The folder a user's own data live in, created readable by its owner only
// (0700); an existing folder keeps its mode. Returns false when it cannot
// be created.
bool makePrivateFolder(const QString &path);
