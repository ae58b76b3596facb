/*
 * Runs the command-line tool. Each CliCommand object defined at namespace scope puts its usage
 * text and handler into one table keyed by command name during static initialisation. main then
 * picks the handler named by the first argument (after an optional --folder) and turns the
 * exceptions it throws into exit statuses and messages. The helpers here resolve a competition
 * name to its archive file, check card numbers, write raw UTF-8 output and read input from a file
 * or stdin.
 */
#include "cli/Cli.h"
#include "cli/Json.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "storage/ArchiveFile.h"
#include "storage/Catalogue.h"
#include "storage/CatalogueMessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace cli {
namespace {

struct Entry {
  const char *usage;
  Handler handler;
};

// A function-local static, so the table exists as soon as the first command registers, whatever
// order the files are initialised in.
std::map<QString, Entry> &commands() {
  static std::map<QString, Entry> table;
  return table;
}

// The std::map lists the usage lines sorted by command name.
void printUsage(QTextStream &err) {
  err << "Uso: selvano-cli [--folder CARTELLA] COMANDO ...\n";
  for (const auto &[name, entry] : commands())
    err << "  " << entry.usage << "\n";
}

} // namespace

CliCommand::CliCommand(const char *name, const char *usage, Handler handler) {
  // Registering a name a second time replaces the earlier entry.
  commands()[QString::fromLatin1(name)] = Entry{usage, std::move(handler)};
}

CommandFailure::CommandFailure(Status status, const QString &message)
    : std::runtime_error(message.toStdString()), status_(status) {}

QString archivePath(const QString &competitionName) {
  return programFolder() + competitionName + QStringLiteral(".gra");
}

// Flushing first keeps text already queued on the stream ahead of the raw bytes; without a device,
// the bytes go through the stream decoded as UTF-8.
void writeOut(Context &c, const QByteArray &utf8) {
  c.out.flush();
  if (QIODevice *device = c.out.device())
    device->write(utf8);
  else
    c.out << QString::fromUtf8(utf8);
}

QString competitionArchive(const QString &name) {
  // The given name must survive cleaning unchanged: "Roma " comes out of trim as "Roma" and is
  // refused with kGivenNameChanged rather than silently corrected.
  const QString cleaned = text::trim(catalogue::blankForbidden(name));
  if (const catalogue::NameProblem problem = catalogue::checkName(cleaned);
      problem != catalogue::NameProblem::None)
    throw CommandFailure(Usage, nameProblemMessage(problem));
  if (cleaned != name)
    throw CommandFailure(Usage, kGivenNameChanged);
  // An empty file name means the catalogue has no archive for this competition.
  const QString fileName = catalogue::archiveFileName(programFolder(), name);
  if (fileName.isEmpty())
    throw CommandFailure(NoAccess, competitionMissingMessage(name));
  return programFolder() + fileName;
}

int cardNumber(const QString &text, int count) {
  bool ok = false;
  // Surrounding spaces are allowed; the number must lie between 1 and count, so an empty archive
  // refuses every number.
  const int card = text::trim(text).toInt(&ok);
  if (!ok || card < 1 || card > count)
    throw UsageError(QStringLiteral("La scheda %1 non esiste: l'archivio ne contiene %2.")
                         .arg(text)
                         .arg(count)
                         .toStdString());
  return card;
}

QByteArray readInput(const QString &file) {
  QFile f;
  bool ok;
  // An empty name or "-" reads standard input.
  if (file.isEmpty() || file == QLatin1String("-"))
    ok = f.open(stdin, QIODevice::ReadOnly);
  else {
    f.setFileName(file);
    ok = f.open(QIODevice::ReadOnly);
  }
  if (!ok)
    throw ArchiveError(QStringLiteral("%1: %2").arg(file, f.errorString()).toStdString());
  return f.readAll();
}

} // namespace cli

int main(int argc, char *argv[]) {
  // Printing and publishing to PDF need fonts and a paint device, hence a GUI application
  // on the offscreen platform; nothing is ever shown. Every other command
  // does with the core alone.
  const int commandAt = argc > 3 && std::strcmp(argv[1], "--folder") == 0 ? 3 : 1;
  const bool needsGui = argc > commandAt && (std::strcmp(argv[commandAt], "print") == 0 ||
                                             std::strcmp(argv[commandAt], "publish") == 0);
  std::unique_ptr<QCoreApplication> app;
  if (needsGui) {
    // A platform already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QTextStream out(stdout);
  QTextStream err(stderr);

  QStringList args = app->arguments().mid(1);
  // The same --folder rule is applied to Qt's argument list, which then sets the program folder.
  if (args.size() >= 2 && args[0] == QLatin1String("--folder")) {
    setProgramFolder(args[1]);
    args = args.mid(2);
  }
  if (args.isEmpty() || !cli::commands().count(args[0])) {
    cli::printUsage(err);
    return cli::Usage;
  }
  const auto &entry = cli::commands().at(args[0]);
  cli::Context context{args.mid(1), out, err};
  try {
    return entry.handler(context);
  } catch (const cli::CommandFailure &e) {
    err << cli::terminalText(QString::fromUtf8(e.what())) << "\n";
    return e.status();
  } catch (const cli::UsageError &e) {
    // Usage errors also repeat the usage of the command that was run.
    err << QString::fromUtf8(e.what()) << "\nUso: selvano-cli " << entry.usage << "\n";
    return cli::Usage;
  } catch (const std::exception &e) {
    // Any other exception, ArchiveError included, ends with NoAccess; its text is decoded as local
    // 8-bit.
    err << QString::fromLocal8Bit(e.what()) << "\n";
    return cli::NoAccess;
  }
}
