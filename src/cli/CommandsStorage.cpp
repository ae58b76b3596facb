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

QString oneArgument(const Context &c, const char *what) {
  if (c.args.size() != 1)
    throw UsageError(QStringLiteral("Manca %1.").arg(QLatin1String(what)).toStdString());
  return c.args[0];
}

// The archive of a competition that must already exist: "show" and "dump"
// only look, they never create an archive.
QString existingArchive(const QString &name) {
  const QString path = archivePath(name);
  if (!QFileInfo(path).isFile())
    throw ArchiveError(QStringLiteral("%1: archivio inesistente").arg(path).toStdString());
  return path;
}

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
  const QString name = text::trim(catalogue::blankForbidden(oneArgument(c, "il nome")));
  const catalogue::NameProblem problem = catalogue::checkName(name);
  if (problem != catalogue::NameProblem::None) {
    const QString &why = problem == catalogue::NameProblem::Empty     ? kCreateEmptyName
                         : problem == catalogue::NameProblem::TooLong ? kCreateNameTooLong
                                                                      : kCreateUnusableName;
    c.err << terminalText(why) << '\n';
    return Usage;
  }
  if (catalogue::nameIsUsed(programFolder(), name)) {
    c.err << terminalText(kCreateNameUsed) << '\n';
    return Usage;
  }
  catalogue::createArchive(programFolder(), name);
  c.out << terminalText(kCreateDone) << '\n';
  return Done;
});

const CliCommand remove("delete", "delete NOME", [](Context &c) {
  const QString name = oneArgument(c, "il nome");
  const QString fileName = name + QStringLiteral(".gra");
  if (!catalogue::listArchives(programFolder()).contains(fileName) ||
      !catalogue::deleteArchive(programFolder(), fileName)) {
    c.err << terminalText(kCatalogueAccessMessage) << '\n';
    return NoAccess;
  }
  return Done;
});

const CliCommand cards("cards", "cards NOME", [](Context &c) {
  for (const QString &line : buildCandidateList(archivePath(oneArgument(c, "il nome"))))
    c.out << line << '\n';
  return Done;
});

const CliCommand show("show", "show NOME SCHEDA", [](Context &c) {
  if (c.args.size() != 2)
    throw UsageError("Servono il nome del concorso e il numero della scheda.");
  bool ok = false;
  const int card = c.args[1].toInt(&ok);
  const ArchiveFile archive =
      ArchiveFile::openForUse(existingArchive(c.args[0]), ArchiveFile::Access::Read);
  if (!ok || card < 1 || card > archive.count())
    throw UsageError(QStringLiteral("La scheda %1 non esiste: l'archivio ne contiene %2.")
                         .arg(c.args[1])
                         .arg(archive.count())
                         .toStdString());
  c.out << cardJson(archive.readAt(card - 1).view()) << '\n';
  return Done;
});

const CliCommand dump("dump", "dump NOME", [](Context &c) {
  const ArchiveFile archive = ArchiveFile::openForUse(existingArchive(oneArgument(c, "il nome")),
                                                      ArchiveFile::Access::Read);
  c.out << '[';
  archive.readAll([&](int index, RecordView record) {
    c.out << (index == 0 ? "\n" : ",\n") << cardJson(record);
  });
  c.out << "\n]\n";
  return Done;
});

} // namespace
} // namespace cli
