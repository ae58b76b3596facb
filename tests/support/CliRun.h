#pragma once

// Runs the built selvano-cli over a test folder as a separate program. The
// test target defines SELVANO_CLI_PATH as the tool's path.
#include "TempFolder.h"

#include <QProcess>
#include <QStringList>

struct CliRun {
  int status;
  QString out;
  QString err;
};

inline CliRun cli(const TempFolder &folder, const QStringList &args, const QByteArray &input = {}) {
  QProcess process;
  process.start(QStringLiteral(SELVANO_CLI_PATH),
                QStringList{QStringLiteral("--folder"), folder.path()} + args);
  process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}
