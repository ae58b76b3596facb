// An installed program keeps each user's competitions in ~/Selvano, which
// holds personal data: the folder and the password file are the user's own.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path) {
  struct stat st {};
  ::stat(QFile::encodeName(path).constData(), &st);
  return st.st_mode & 07777;
}

} // namespace

TEST(InstalledFolder, TheUsersFolderAndPasswordFileAreTheirsOnly) {
  // The layout of the package: the tool in usr/bin, its furnishings in
  // usr/share/selvano.
  QTemporaryDir root;
  const QString bin = root.path() + "/usr/bin";
  const QString share = root.path() + "/usr/share/selvano";
  const QString home = root.path() + "/home";
  ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(share) && QDir().mkpath(home));
  ASSERT_TRUE(QFile::copy(QStringLiteral(SELVANO_CLI), bin + "/selvano-cli"));
  QFile password(share + "/stjvu245.rda");
  ASSERT_TRUE(password.open(QIODevice::WriteOnly));
  password.write("[Accesso]\r\nValore=00\r\n");
  password.close();
  ASSERT_TRUE(password.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::ReadOther));

  QProcess p;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home);
  p.setProcessEnvironment(environment);
  p.start(bin + "/selvano-cli", {"list"});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

  EXPECT_EQ(modeOf(home + "/Selvano"), 0700u);
  EXPECT_EQ(modeOf(home + "/Selvano/stjvu245.rda"), 0600u);
}
