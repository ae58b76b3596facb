// Every command that takes a competition name reaches only an archive that
// exists in the program folder: a missing competition is an error and is
// never created, and a name that could point elsewhere is refused.
#include "storage/Catalogue.h"
#include "storage/CatalogueMessages.h"

#include "TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Outcome {
  int status;
  QString out;
  QString err;
};

Outcome run(const QString &folder, const QStringList &args) {
  // A deleted competition goes to the trash of the run, not of the user.
  static const QTemporaryDir dataHome;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(SELVANO_CLI), QStringList{"--folder", folder} + args);
  p.closeWriteChannel(); // "add" and "update" read their cards from stdin
  p.waitForFinished(60000);
  // Printing starts Qt's GUI layer, which may warn about the test machine's
  // session; that line is not the tool's.
  QString err = QString::fromUtf8(p.readAllStandardError());
  err.remove(QRegularExpression(QStringLiteral("^QStandardPaths: [^\n]*\n")));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), err};
}

// Every file and folder under root, so that a test sees anything created.
QStringList everythingUnder(const QString &root) {
  QStringList all;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext())
    all << it.next();
  all.sort();
  return all;
}

// Each command that takes a name, with NOME where the name goes and
// arguments that would be right for an existing competition.
const QStringList kCommands[] = {
    {"delete", "NOME"},
    {"cards", "NOME"},
    {"show", "NOME", "1"},
    {"dump", "NOME"},
    {"add", "NOME", "-"},
    {"update", "NOME", "1", "-"},
    {"remove", "NOME", "1"},
    {"ranking", "NOME", "--by", "score"},
    {"ranking", "NOME", "--by", "merit"},
    {"search", "NOME", "--candidato", "rossi"},
    {"print", "NOME", "--by", "name", "--pdf", "OUT"},
    {"print", "NOME", "--by", "merit", "--pdf", "OUT"},
    {"publish", "NOME", "--csv", "OUT"},
    {"publish", "NOME", "--pdf", "OUT", "--posts", "3"},
    {"preferences", "NOME"},
    {"export", "NOME", "--xlsx", "OUT"},
    {"export", "NOME", "--docx", "OUT"},
    {"card-docx", "NOME", "1", "OUT"},
    {"check-cards", "NOME"},
    {"import", "NOME", "OUT"},
};

QStringList withName(QStringList args, const QString &name, const QString &out) {
  for (QString &a : args)
    if (a == QLatin1String("NOME"))
      a = name;
    else if (a == QLatin1String("OUT"))
      a = out;
  return args;
}

class CompetitionNames : public testing::Test {
protected:
  void SetUp() override {
    QDir(root.path()).mkdir("programma");
    QDir(root.path()).mkdir("altro");
    folder = root.file("programma/");
    out = root.file("altro/uscita");
  }
  TempFolder root;
  QString folder;
  QString out;
};

} // namespace

TEST_F(CompetitionNames, AMissingCompetitionIsAnErrorForEveryCommandAndIsNotCreated) {
  catalogue::createArchive(folder, "Bando 2024");
  const QStringList before = everythingUnder(root.path());
  for (const QStringList &command : kCommands) {
    const QStringList args = withName(command, "Bando 2025", out);
    SCOPED_TRACE(args.join(' ').toStdString());
    const Outcome r = run(folder, args);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "Il concorso \"Bando 2025\" non esiste.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(everythingUnder(root.path()), before);
  }
}

TEST_F(CompetitionNames, ANameThatCreateWouldNotTakeUnchangedIsWrongUsage) {
  catalogue::createArchive(folder, "x");
  // A competition outside the folder that a path in the name would reach.
  catalogue::createArchive(root.file("altro/"), "x");
  const QString unusable =
      "Il nome del concorso non può iniziare con un punto né contenere caratteri di controllo.";
  const QString changed = "Il nome del concorso non può contenere i caratteri";
  const struct {
    QString name;
    QString message;
  } names[] = {
      {"../altro/x", unusable}, // cleaned, ".. altro x" would still start with a dot
      {"altro/x", changed},
      {"a:b", changed},
      {" x", changed},
      {"x ", changed},
      {".x", unusable},
      {"x\ty", unusable},
      {"", "Impossibile creare il nuovo archivio"},
      {QString(251, u'x'), "Il nome del concorso è troppo lungo"},
  };
  const QStringList before = everythingUnder(root.path());
  for (const QStringList &command : kCommands) {
    for (const auto &[name, message] : names) {
      const QStringList args = withName(command, name, out);
      SCOPED_TRACE(args.join(' ').toStdString());
      const Outcome r = run(folder, args);
      EXPECT_EQ(r.status, 2);
      EXPECT_TRUE(r.err.startsWith(message)) << r.err.toStdString();
      EXPECT_EQ(everythingUnder(root.path()), before);
    }
  }
  // create takes at most 250 characters, as the window's name box does.
  EXPECT_EQ(run(folder, {"create", QString(251, u'y')}).status, 2);
  EXPECT_EQ(run(folder, {"create", QString(250, u'y')}).status, 0);
}

TEST_F(CompetitionNames, ANameInAnotherLetterCaseIsTheSameCompetition) {
  catalogue::createArchive(folder, "Bando 2024");
  const Outcome r = run(folder, {"add", "BANDO 2024", "-"});
  EXPECT_EQ(r.status, 2) << r.err.toStdString(); // no cards on stdin, but the archive is found
  EXPECT_TRUE(r.err.startsWith("JSON non valido")) << r.err.toStdString();
  EXPECT_EQ(run(folder, {"cards", "bando 2024"}).status, 0);
  const Outcome deleted = run(folder, {"delete", "BANDO 2024"});
  EXPECT_EQ(deleted.status, 0);
  EXPECT_EQ(deleted.out, kDeletedToTrash + "\n");
  EXPECT_EQ(everythingUnder(folder), QStringList{});

  // Accented letters too: città and CITTÀ are one competition.
  EXPECT_EQ(run(folder, {"create", "città"}).status, 0);
  const Outcome again = run(folder, {"create", "CITTÀ"});
  EXPECT_EQ(again.status, 2);
  EXPECT_TRUE(again.err.startsWith("Il nome del concorso indicato è già stato utilizzato"));
  EXPECT_EQ(run(folder, {"cards", "CITTÀ"}).status, 0);
  EXPECT_EQ(everythingUnder(folder), QStringList{folder + "città.gra"});
}

TEST_F(CompetitionNames, AnArchiveNamedInWindowsBytesIsListedAndUsed) {
  const QByteArray bytes = QFile::encodeName(folder) + "Citt\xe0.gra"; // copied from Windows
  const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_EQ(run(folder, {"list"}).out, "Città\t0\n");

  QProcess add;
  add.start(QStringLiteral(SELVANO_CLI), {"--folder", folder, "add", "CITTÀ", "-"});
  add.write(R"([{"Candidato": "ROSSI MARIO"}])");
  add.closeWriteChannel();
  ASSERT_TRUE(add.waitForFinished(60000));
  EXPECT_EQ(add.exitCode(), 0) << add.readAllStandardError().toStdString();
  struct stat st {};
  ASSERT_EQ(::stat(bytes.constData(), &st), 0);
  EXPECT_EQ(st.st_size, 6019);
  EXPECT_TRUE(run(folder, {"cards", "Città"}).out.startsWith("ROSSI MARIO"));
  EXPECT_EQ(run(folder, {"create", "città"}).status, 2); // the same competition
  // Its name cannot go to the trash: nothing is deleted unless asked for good.
  const Outcome refused = run(folder, {"delete", "Città"});
  EXPECT_EQ(refused.status, 3);
  EXPECT_EQ(refused.err, kNoTrashForCommand + "\n");
  EXPECT_EQ(::stat(bytes.constData(), &st), 0);
  EXPECT_EQ(run(folder, {"delete", "Città", "--no-trash"}).status, 0);
  EXPECT_NE(::stat(bytes.constData(), &st), 0);
}

// New commands that take a competition name belong in the table above, so
// that these tests hold for them too.
TEST(CompetitionNameCommands, EveryCommandThatTakesANameIsInTheTable) {
  TempFolder folder;
  const Outcome usage = run(folder.path(), {});
  QStringList tested;
  for (const QStringList &command : kCommands)
    tested << command[0];
  const QRegularExpression takesName(QStringLiteral("^  (\\S+) NOME\\b"),
                                     QRegularExpression::MultilineOption);
  auto it = takesName.globalMatch(usage.err);
  int commands = 0;
  while (it.hasNext()) {
    const QString command = it.next().captured(1);
    ++commands;
    if (command != QLatin1String("create")) {
      EXPECT_TRUE(tested.contains(command)) << command.toStdString();
    }
  }
  EXPECT_GE(commands, 12);
}
