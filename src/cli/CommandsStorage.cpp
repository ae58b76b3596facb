// Commands on the catalogue and on whole archives.
#include "cli/Cli.h"
#include "cli/Json.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "storage/ArchiveFile.h"
#include "storage/CandidateList.h"
#include "storage/Catalogue.h"
#include "storage/CatalogueMessages.h"

#include <QFileInfo>

namespace cli {
namespace {

// Exactly one argument is required; otherwise the error reads "Manca" followed by what.
QString oneArgument(const Context &c, const char *what) {
  if (c.args.size() != 1)
    throw UsageError(QStringLiteral("Manca %1.").arg(QLatin1String(what)).toStdString());
  return c.args[0];
}

// For each archive in the catalogue, the archive is opened for reading and its competition name
// and record count are printed, tab-separated.
const CliCommand list("list", "list", [](Context &c) {
  if (!c.args.isEmpty())
    throw UsageError("Il comando list non ha argomenti.");
  for (const QString &fileName : catalogue::listArchives(programFolder())) {
    const ArchiveFile archive =
        ArchiveFile::openForUse(programFolder() + fileName, ArchiveFile::Access::Read);
    c.out << catalogue::competitionName(fileName) << '\t' << archive.count() << '\n';
  }
  return Done;
});

const CliCommand create("create", "create NOME", [](Context &c) {
  // The name is cleaned first and the cleaned form is created; competitionArchive, by contrast,
  // refuses a name that cleaning changes.
  const QString name = text::trim(catalogue::blankForbidden(oneArgument(c, "il nome")));
  const catalogue::NameProblem problem = catalogue::checkName(name);
  if (problem != catalogue::NameProblem::None) {
    c.err << terminalText(nameProblemMessage(problem)) << '\n';
    return Usage;
  }
  // A name already in use stops with Usage before anything is created.
  if (catalogue::nameIsUsed(programFolder(), name)) {
    c.err << terminalText(kCreateNameUsed) << '\n';
    return Usage;
  }
  catalogue::createArchive(programFolder(), name);
  c.out << terminalText(kCreateDone) << '\n';
  return Done;
});

// The archive goes to the desktop's trash; where it cannot, nothing is
// deleted unless --no-trash says that it may go for good.
const CliCommand remove("delete", "delete NOME [--no-trash]", [](Context &c) {
  QStringList args = c.args;
  // --no-trash may stand anywhere, and every occurrence is removed before the count of the rest is
  // checked.
  const bool forGood = args.removeAll(QStringLiteral("--no-trash")) > 0;
  if (args.size() != 1)
    throw UsageError("Manca il nome.");
  // competitionArchive checks the name and finds the archive; deleteArchive gets only the file
  // name inside the program folder.
  const QString fileName = QFileInfo(competitionArchive(args[0])).fileName();
  const catalogue::Deletion done = catalogue::deleteArchive(programFolder(), fileName,
                                                            forGood ? catalogue::Disposal::ForGood
                                                                    : catalogue::Disposal::ToTrash);
  switch (done) {
  case catalogue::Deletion::Trashed:
    c.out << terminalText(kDeletedToTrash) << '\n';
    return Done;
  // A deletion for good prints nothing.
  case catalogue::Deletion::Removed:
    return Done;
  // The trash could not take the archive and --no-trash was not given: nothing is deleted.
  case catalogue::Deletion::NoTrash:
    c.err << terminalText(kNoTrashForCommand) << '\n';
    return NoAccess;
  // Refused leaves the switch and gets the general catalogue message below.
  case catalogue::Deletion::Refused:
    break;
  }
  c.err << terminalText(kCatalogueAccessMessage) << '\n';
  return NoAccess;
});

const CliCommand cards("cards", "cards NOME", [](Context &c) {
  for (const QString &line : buildCandidateList(competitionArchive(oneArgument(c, "il nome"))))
    c.out << line << '\n';
  return Done;
});

const CliCommand show("show", "show NOME SCHEDA", [](Context &c) {
  if (c.args.size() != 2)
    throw UsageError("Servono il nome del concorso e il numero della scheda.");
  const ArchiveFile archive =
      ArchiveFile::openForUse(competitionArchive(c.args[0]), ArchiveFile::Access::Read);
  // Card numbers on the command line start at 1, while readAt counts from 0.
  const int card = cardNumber(c.args[1], archive.count());
  c.out << cardJson(archive.readAt(card - 1).view()) << '\n';
  return Done;
});

const CliCommand dump("dump", "dump NOME", [](Context &c) {
  const ArchiveFile archive = ArchiveFile::openForUse(competitionArchive(oneArgument(c, "il nome")),
                                                      ArchiveFile::Access::Read);
  // The first record is preceded only by a newline and the others by a comma and a newline, so an
  // empty archive prints "[", a newline and "]".
  c.out << '[';
  archive.readAll([&](int index, RecordView record) {
    c.out << (index == 0 ? "\n" : ",\n") << cardJson(record);
  });
  c.out << "\n]\n";
  return Done;
});

} // namespace
} // namespace cli
