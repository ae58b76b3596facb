#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <stdexcept>

// selvano-cli: the program's logic without windows. Each subsystem adds its
// commands with a static CliCommand object in its own file under src/cli/.
namespace cli {

// Exit statuses of the tool.
enum Status { Done = 0, Invalid = 1, Usage = 2, NoAccess = 3 };

struct Context {
  QStringList args; // the command's own arguments, after its name
  QTextStream &out;
  QTextStream &err;
};

// Raised by a command for wrong usage; the text is printed and the tool
// exits with Usage.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

using Handler = std::function<int(Context &)>;

struct CliCommand {
  CliCommand(const char *name, const char *usage, Handler handler);
};

// The archive path of a competition name in the program folder.
QString archivePath(const QString &competitionName);

// Writes UTF-8 text to the command's output after what is already there,
// in one piece: for long lists, instead of line by line.
void writeOut(Context &c, const QByteArray &utf8);

// Reads all of FILE, or standard input for "-" or no file.
QByteArray readInput(const QString &file);

} // namespace cli
