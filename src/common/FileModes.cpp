/*
 * Chooses the Unix permission bits for the files and folders the program creates or replaces.
 */
#include "common/FileModes.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

mode_t newFileMode(const QString &folder) {
  struct stat st {};
  const bool shared =
      ::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & S_IWGRP) != 0;
  return shared ? 0660 : 0600;
}

mode_t replacementMode(mode_t oldMode, bool groupKept) {
  const mode_t mode = oldMode & 0777;
  // The group bits take the others' bits: 0640 with its group lost becomes 0600, and 0644 stays
  // 0644.
  return groupKept ? mode : (mode & ~static_cast<mode_t>(070)) | ((mode & 07) << 3);
}

bool makePrivateFolder(const QString &path) {
  // EEXIST counts as success, and the existing entry keeps its mode.
  return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}
