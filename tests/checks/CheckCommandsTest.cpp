#include "checks/CheckMessages.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
  int status;
  QString out;
  QString err;
};

ToolRun run(const QStringList &args) {
  QProcess p;
  p.start(SELVANO_CLI, args);
  p.waitForFinished(30000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(CheckCommands, CodiceFiscale) {
  EXPECT_EQ(run({"check-cf", "rssmra85t10a562s"}).out, "VALIDO\n");
  EXPECT_EQ(run({"check-cf", "RSSMRA85T10A562S"}).status, 0);
  const ToolRun wrong = run({"check-cf", "RSSMRA85T10A562T"});
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.out, "ERRATO\n");
  const ToolRun shortCode = run({"check-cf", "RSSMRA85T10A562"});
  EXPECT_EQ(shortCode.status, 2);
  EXPECT_EQ(shortCode.err, kCodFiscLength + "\n");
  EXPECT_EQ(run({"check-cf"}).status, 2);
}

TEST(CheckCommands, PartitaIva) {
  const ToolRun valid = run({"check-piva", "12345671205"});
  EXPECT_EQ(valid.status, 0);
  EXPECT_EQ(valid.out, "VALIDO\tBologna 2\n");
  const ToolRun unknown = run({"check-piva", "00000000000"});
  EXPECT_EQ(unknown.status, 0);
  EXPECT_EQ(unknown.out, "VALIDO\tUfficio IVA con codice 000 sconosciuto\n");
  for (const char *bad : {"12345671206", "1234567120A"}) {
    const ToolRun wrong = run({"check-piva", bad});
    EXPECT_EQ(wrong.status, 1) << bad;
    EXPECT_EQ(wrong.out, "ERRATO\n") << bad;
  }
  const ToolRun longNumber = run({"check-piva", "123456712055"});
  EXPECT_EQ(longNumber.status, 2);
  EXPECT_EQ(longNumber.err, kIvaLength + "\n");
}
