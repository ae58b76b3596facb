#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "TestDialogs.h"
#include "access/AccessMessages.h"
#include "access/PasswordStore.h"
#include "access/Scramble.h"
#include "access/TfrmCambiaPassword.h"
#include "access/TfrmPassword.h"
#include "app/AppWindows.h"
#include "app/TfrmAvvio.h"
#include "app/WindowWiring.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// The initial password's stored form, worked out without the program's
// scrambling routine.
QByteArray referenceStoredForm(const QByteArray &password) {
  std::uint32_t key = 6419;
  QByteArray hex;
  for (const char ch : password) {
    const std::uint32_t c = static_cast<unsigned char>(ch) ^ (key >> 8);
    hex += QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
    key = ((key + c) * 47293u + 19073u) & 0xFFFFu;
  }
  return hex;
}

const QByteArray kInitialFile = "[Accesso]\nValore=" + referenceStoredForm("CKZJOUYAQLKDTI") + "\n";

QByteArray readFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

TEST(InitialPasswordFile, HoldsTheCapitalFormOfTheInitialPassword) {
  EXPECT_EQ(readFile(SELVANO_INITIAL_PASSWORD_FILE), kInitialFile);
  // The copy the build places beside the program; a password changed by
  // running the program from the build folder shows up here (delete the
  // file and build again to restore it).
  EXPECT_EQ(readFile(SELVANO_PROGRAM_DIR "/stjvu245.rda"), kInitialFile);
}

// The login, change-password and start windows over a fresh program folder
// holding the installed password file.
class PasswordWindows : public ::testing::Test {
protected:
  PasswordWindows() {
    folder.write(password::kFileName, kInitialFile);
    windows.frmPassword = new TfrmPassword;
    windows.frmAvvio = new TfrmAvvio;
    windows.frmCambiaPassword = new TfrmCambiaPassword;
    connectWindows(windows);
    login = windows.frmPassword;
    cambia = windows.frmCambiaPassword;
    login->show();
  }
  ~PasswordWindows() override {
    delete windows.frmPassword;
    delete windows.frmAvvio;
    delete windows.frmCambiaPassword;
    windows = AppWindows{};
  }

  void logIn(const QString &typed) {
    login->txtPassword->setText(typed);
    QTest::keyClick(login->txtPassword, Qt::Key_Return);
  }
  // Fills the change window and presses OK.
  void change(const QString &oldPassword, const QString &newPassword, const QString &confirm) {
    QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
    cambia->txtPasswordOld->setText(oldPassword);
    cambia->txtPasswordNew->setText(newPassword);
    cambia->txtConferma->setText(confirm);
    QTest::mouseClick(cambia->cmdOK, Qt::LeftButton);
  }
  bool loggedIn() const { return windows.frmAvvio->isVisible() && !login->isVisible(); }
  QString storedPassword() const { return scramble::unscramble(password::readStoredValue()); }

  TempFolder folder;
  TestDialogs dialogs;
  AppWindows &windows = appWindows();
  TfrmPassword *login;
  TfrmCambiaPassword *cambia;
};

TEST_F(PasswordWindows, TheLoginWindowComesFirst) {
  EXPECT_EQ(firstWindow(), login);
  EXPECT_EQ(login->windowTitle(), " Selvano - Ckzjouyaqlkdti");
  EXPECT_EQ(login->txtPassword->maxLength(), 230);
  EXPECT_EQ(login->txtPassword->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(login->cmdOK->isEnabled());
}

TEST_F(PasswordWindows, OkOnlyForABoxThatIsNotBlank) {
  QTest::keyClicks(login->txtPassword, "  \t");
  EXPECT_FALSE(login->cmdOK->isEnabled());
  QTest::keyClick(login->txtPassword, Qt::Key_Return);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(login->isVisible());
  QTest::keyClicks(login->txtPassword, "x");
  EXPECT_TRUE(login->cmdOK->isEnabled());
}

// The initial password is printed in the guide: when it is typed the user
// is told so and offered the change, which Esci declines; either way the
// user goes on to the start screen.
TEST_F(PasswordWindows, TheInitialPasswordLogsInAndOffersTheChange) {
  for (const char *typed : {"ckzjouyaqlkdti", "CKZJOUYAQLKDTI", "  CkzJouyaqlkdTi \t"}) {
    login->show();
    windows.frmAvvio->hide();
    dialogs.clear();
    logIn(typed);
    EXPECT_EQ(dialogs.texts(), QStringList{kInitialPasswordInUse}) << typed;
    ASSERT_TRUE(cambia->isVisible()) << typed;
    EXPECT_TRUE(cambia->isModal());
    EXPECT_EQ(cambia->txtPasswordOld->text(), typed);
    EXPECT_FALSE(windows.frmAvvio->isVisible());
    QTest::mouseClick(cambia->cmdEsci, Qt::LeftButton);
    EXPECT_FALSE(cambia->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return loggedIn(); }, 1000)) << typed; // declined: in
    EXPECT_EQ(folder.read(password::kFileName), kInitialFile);
  }

  // Changed there, the new password holds and the user is still in.
  login->show();
  windows.frmAvvio->hide();
  logIn("ckzjouyaqlkdti");
  dialogs.clear();
  cambia->txtPasswordNew->setText("riservata");
  cambia->txtConferma->setText("riservata");
  QTest::mouseClick(cambia->cmdOK, Qt::LeftButton);
  EXPECT_EQ(dialogs.texts(), QStringList{kPasswordChanged});
  EXPECT_FALSE(cambia->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return loggedIn(); }, 1000));
  EXPECT_EQ(storedPassword(), "RISERVATA");

  // Any other password logs in without a word, and the change window shown
  // from the login window goes back to it as before.
  login->show();
  windows.frmAvvio->hide();
  dialogs.clear();
  logIn("riservata");
  EXPECT_TRUE(loggedIn());
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(cambia->isVisible());
  login->show();
  QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
  EXPECT_FALSE(cambia->isModal());
  QTest::mouseClick(cambia->cmdEsci, Qt::LeftButton);
  EXPECT_TRUE(login->isVisible());
}

TEST_F(PasswordWindows, AWrongPasswordEmptiesTheBoxEveryTime) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    logIn("ckzjouyaqlkdt");
    ASSERT_EQ(dialogs.texts(), QStringList{kWrongPassword});
    EXPECT_TRUE(login->txtPassword->text().isEmpty());
    EXPECT_TRUE(login->lblMemory->text().isEmpty());
    EXPECT_FALSE(loggedIn());
    dialogs.clear();
  }
  logIn("ckzjouyaqlkdti");
  QTest::mouseClick(cambia->cmdEsci, Qt::LeftButton); // the change offered, declined
  EXPECT_TRUE(QTest::qWaitFor([&] { return loggedIn(); }, 1000));
}

TEST_F(PasswordWindows, AMissingPasswordKeepsTheProgramLocked) {
  for (const QByteArray &content :
       {QByteArray("[Altro]\nValore=00\n"), QByteArray("[Accesso]\nValore=\n"), QByteArray()}) {
    QFile::remove(folder.file(password::kFileName));
    if (!content.isNull())
      folder.write(password::kFileName, content);
    dialogs.clear();
    logIn("ckzjouyaqlkdti");
    EXPECT_EQ(dialogs.texts(), QStringList{kWrongPassword});
    change("ckzjouyaqlkdti", "nuova", "nuova");
    EXPECT_EQ(dialogs.texts().last(), kWrongOldPassword);
    cambia->close();
    EXPECT_FALSE(loggedIn());
  }
  // The program never writes a password of its own.
  EXPECT_FALSE(QFile::exists(folder.file(password::kFileName)));
}

TEST_F(PasswordWindows, ADamagedOrUnreadableFileIsReported) {
  const QByteArray tooLong = "[Accesso]\nValore=" + QByteArray(512, 'A') + "\n";
  for (const QByteArray &content :
       {QByteArray("[Accesso]\nValore=5A2C24364G\n"), tooLong, QByteArray("(directory)")}) {
    QFile::remove(folder.file(password::kFileName));
    if (content == "(directory)")
      QDir(folder.path()).mkdir(password::kFileName);
    else
      folder.write(password::kFileName, content);
    dialogs.clear();
    logIn("ckzjouyaqlkdti");
    EXPECT_EQ(dialogs.texts(), QStringList{kPasswordReadError});
    EXPECT_EQ(login->txtPassword->text(), "ckzjouyaqlkdti"); // left as it was
    EXPECT_FALSE(loggedIn());

    dialogs.clear();
    change("ckzjouyaqlkdti", "nuova", "nuova");
    EXPECT_EQ(dialogs.texts(), QStringList{kPasswordChangeError});
    EXPECT_TRUE(cambia->isVisible());
    cambia->close();
  }
}

TEST_F(PasswordWindows, EscapeLeavesBothWindowsOnScreen) {
  // A dialog hides itself on Esc without closing: the program would go on
  // with no window on screen.
  QTest::keyClick(login->txtPassword, Qt::Key_Escape);
  EXPECT_TRUE(login->isVisible());
  QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
  QTest::keyClick(cambia->txtPasswordOld, Qt::Key_Escape);
  EXPECT_TRUE(cambia->isVisible());
  EXPECT_FALSE(login->isVisible());
}

TEST_F(PasswordWindows, ChangingThePassword) {
  folder.write(password::kFileName, "; tenuto\n" + kInitialFile + "[Altro]\nX=1\n");
  QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
  EXPECT_TRUE(cambia->isVisible());
  EXPECT_FALSE(login->isVisible());
  EXPECT_EQ(cambia->windowTitle(), " Cambia password");
  EXPECT_FALSE(cambia->cmdOK->isEnabled());

  // Enter walks the boxes; from the last it reaches OK only when enabled.
  QApplication::setActiveWindow(cambia);
  cambia->txtPasswordOld->setFocus();
  QTest::keyClicks(cambia->txtPasswordOld, "ckzjouyaqlkdti");
  QTest::keyClick(cambia->txtPasswordOld, Qt::Key_Return);
  EXPECT_TRUE(cambia->txtPasswordNew->hasFocus());
  cambia->txtPasswordNew->setText("Più sicura"); // typed with an accented key
  QTest::keyClick(cambia->txtPasswordNew, Qt::Key_Return);
  EXPECT_TRUE(cambia->txtConferma->hasFocus());
  QTest::keyClick(cambia->txtConferma, Qt::Key_Return);
  EXPECT_TRUE(cambia->txtPasswordOld->hasFocus());
  cambia->txtConferma->setText(" Più sicura ");
  EXPECT_TRUE(cambia->cmdOK->isEnabled());
  QTest::keyClick(cambia->txtConferma, Qt::Key_Return);
  EXPECT_TRUE(cambia->cmdOK->hasFocus());
  QTest::keyClick(cambia->cmdOK, Qt::Key_Return);

  EXPECT_EQ(dialogs.texts(), QStringList{kPasswordChanged});
  EXPECT_FALSE(cambia->isVisible());
  EXPECT_TRUE(login->isVisible());
  EXPECT_TRUE(login->txtPassword->text().isEmpty());
  EXPECT_EQ(storedPassword(), "PIù SICURA"); // accented letters keep their case
  EXPECT_EQ(folder.read(password::kFileName),
            "; tenuto\n[Accesso]\nValore=" + referenceStoredForm("PI\xF9 SICURA") +
                "\n[Altro]\nX=1\n");

  dialogs.clear();
  logIn("ckzjouyaqlkdti");
  EXPECT_EQ(dialogs.texts(), QStringList{kWrongPassword});
  logIn("PIÙ SICURA");
  EXPECT_EQ(dialogs.texts().last(), kWrongPassword);
  logIn("più sicura");
  EXPECT_TRUE(loggedIn());
}

TEST_F(PasswordWindows, RefusedChangesLeaveThePasswordAlone) {
  change("sbagliata", "nuova", "nuova");
  EXPECT_EQ(dialogs.texts(), QStringList{kWrongOldPassword});
  EXPECT_TRUE(cambia->txtPasswordOld->text().isEmpty());
  EXPECT_EQ(cambia->txtPasswordNew->text(), "nuova");
  EXPECT_TRUE(cambia->isVisible());

  dialogs.clear();
  cambia->txtPasswordOld->setText("ckzjouyaqlkdti");
  cambia->txtPasswordNew->setText("Nuova");
  cambia->txtConferma->setText("nuova"); // same capitals once stored, still refused
  QTest::mouseClick(cambia->cmdOK, Qt::LeftButton);
  EXPECT_EQ(dialogs.texts(), QStringList{kNotConfirmed});
  EXPECT_EQ(cambia->txtPasswordOld->text(), "ckzjouyaqlkdti");
  EXPECT_TRUE(cambia->txtPasswordNew->text().isEmpty());
  EXPECT_TRUE(cambia->txtConferma->text().isEmpty());
  EXPECT_FALSE(cambia->cmdOK->isEnabled());

  QTest::mouseClick(cambia->cmdEsci, Qt::LeftButton);
  EXPECT_FALSE(cambia->isVisible());
  EXPECT_TRUE(login->isVisible());
  EXPECT_EQ(folder.read(password::kFileName), kInitialFile);

  // Shown again, the window starts empty.
  change("", "", "");
  EXPECT_FALSE(cambia->cmdOK->isEnabled());
  EXPECT_EQ(dialogs.texts().size(), 1u);
}

TEST_F(PasswordWindows, AFailedWriteKeepsTheOldPassword) {
  QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
  cambia->txtPasswordOld->setText("ckzjouyaqlkdti");
  cambia->txtPasswordNew->setText("nuova");
  cambia->txtConferma->setText("nuova");
  {
    const FileSizeLimit full(8);
    QTest::mouseClick(cambia->cmdOK, Qt::LeftButton);
  }
  EXPECT_EQ(dialogs.texts(), QStringList{kPasswordChangeError});
  EXPECT_TRUE(cambia->isVisible());
  EXPECT_EQ(folder.read(password::kFileName), kInitialFile);

  // Once the disk takes writes again, the same change goes through.
  QTest::mouseClick(cambia->cmdOK, Qt::LeftButton);
  EXPECT_EQ(dialogs.texts().last(), kPasswordChanged);
  EXPECT_EQ(storedPassword(), "NUOVA");
}

TEST_F(PasswordWindows, TheLongestPasswordWorks) {
  const QString longest(230, u'z');
  change("ckzjouyaqlkdti", longest + "ignored", longest);
  EXPECT_EQ(dialogs.texts(), QStringList{kPasswordChanged}); // the boxes stop at 230
  const QString capitals(230, u'Z');
  EXPECT_EQ(storedPassword(), capitals);
  logIn(capitals);
  EXPECT_TRUE(loggedIn());
}
