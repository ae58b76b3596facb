// Every input kept in fuzz/corpus/ (the minimised corpora and the inputs that
// once found a fault) goes through its harness again, so a fault the fuzzers
// found and that was mended stays mended.
#include "harness/Harnesses.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class CorpusReplay : public ::testing::TestWithParam<fuzz::HarnessEntry> {};

TEST_P(CorpusReplay, EveryKeptInputPassesItsHarness) {
  const fuzz::HarnessEntry harness = GetParam();
  const QDir folder(QStringLiteral(SELVANO_FUZZ_CORPUS "/") + QLatin1String(harness.name));
  const QStringList names = folder.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty()) << "no corpus in " << folder.path().toStdString();
  for (const QString &name : names) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    SCOPED_TRACE(name.toStdString());
    // A broken invariant aborts the program with the harness's message.
    harness.run(reinterpret_cast<const uint8_t *>(bytes.constData()),
                static_cast<size_t>(bytes.size()));
  }
}

std::string harnessName(const ::testing::TestParamInfo<fuzz::HarnessEntry> &info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Harnesses, CorpusReplay, ::testing::ValuesIn(fuzz::kHarnesses),
                         harnessName);

} // namespace
