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

// Raised by a command that ends with a message of its own: the text alone
// is printed and the tool exits with the status.
class CommandFailure : public std::runtime_error {
public:
  CommandFailure(Status status, const QString &message);
  Status status() const { return status_; }

private:
  Status status_;
};

using Handler = std::function<int(Context &)>;

struct CliCommand {
  CliCommand(const char *name, const char *usage, Handler handler);
};

// The archive path of a competition name in the program folder, whether or
// not the archive exists; commands that use a competition call
// competitionArchive instead.
QString archivePath(const QString &competitionName);

// Writes UTF-8 text to the command's output after what is already there,
// as it is: long lists go out in large pieces instead of line by line.
void writeOut(Context &c, const QByteArray &utf8);

// The archive path of the existing competition NAME, for every command but
// create; nothing is ever created. A name that create would not take
// unchanged (forbidden characters, surrounding blanks, a leading dot, control
// characters, more than 250 characters) raises CommandFailure with Usage and
// create's message; a competition without an archive raises CommandFailure
// with NoAccess and 'Il concorso "NAME" non esiste.'. Names that differ only
// in letter case are the same competition.
QString competitionArchive(const QString &name);

// The card number written in text, for an archive of count cards; raises
// UsageError naming the count when there is no such card.
int cardNumber(const QString &text, int count);

// Reads all of FILE, or standard input for "-" or no file.
QByteArray readInput(const QString &file);

} // namespace cli
