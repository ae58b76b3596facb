// Commands that export an archive or a card as office documents, through the
// same automation calls as the windows, written to a named file.
#include "cli/Cli.h"
#include "cli/Json.h"
#include "common/Text.h"
#include "export/ArchiveExport.h"
#include "export/CardExport.h"
#include "export/ExportMessages.h"
#include "export/OfficeBackend.h"
#include "storage/ArchiveFile.h"

#include <QFileInfo>

namespace cli {
namespace {

// An empty failure text means success, and the path of the written file goes to the output. Any
// failure text goes to the error output and exits with NoAccess.
int finish(Context &c, const QString &failure, const QString &file) {
  if (!failure.isEmpty()) {
    c.err << terminalText(failure) << '\n';
    return NoAccess;
  }
  c.out << file << '\n';
  return Done;
}

const CliCommand exportArchive("export", "export NOME --xlsx FILE | --docx FILE", [](Context &c) {
  if (c.args.size() != 3 ||
      (c.args[1] != QLatin1String("--xlsx") && c.args[1] != QLatin1String("--docx")))
    throw UsageError("Servono il nome del concorso, --xlsx o --docx e il file da scrivere.");
  // Made absolute before the backend receives it, so a relative path resolves against the current
  // directory and the path printed on success is complete.
  const QString file = QFileInfo(c.args[2]).absoluteFilePath();
  ExportGrid grid;
  // A failed archive read is raised as an ArchiveError that carries the access message, before any
  // backend is created.
  if (fillExportGrid(grid, competitionArchive(c.args[0])) == GridFill::Failed)
    throw ArchiveError(terminalText(kArchiveAccessMessage).toStdString());
  automation::OfficeBackend backend(file);
  const QString failure = c.args[1] == QLatin1String("--xlsx") ? exportArchiveToExcel(backend, grid)
                                                               : exportArchiveToWord(backend, grid);
  return finish(c, failure, file);
});

const CliCommand exportCard("card-docx", "card-docx NOME SCHEDA FILE", [](Context &c) {
  if (c.args.size() != 3)
    throw UsageError("Servono il nome del concorso, il numero della scheda e il file da scrivere.");
  const ArchiveFile archive =
      ArchiveFile::openForUse(competitionArchive(c.args[0]), ArchiveFile::Access::Read);
  const int number = cardNumber(c.args[1], archive.count());
  // cardNumber counts from 1 and readAt from 0.
  const FieldMap card = cardFromRecord(archive.readAt(number - 1).view());
  // A card with no candidate name is not exported. The command exits with Invalid before any
  // backend is created.
  if (text::trim(card[Candidato]).isEmpty()) {
    c.err << terminalText(kCardExportNoName) << '\n';
    return static_cast<int>(Invalid);
  }
  const QString file = QFileInfo(c.args[2]).absoluteFilePath();
  automation::OfficeBackend backend(file);
  // The lambda reads fields from the local card by reference, and it is used only within this
  // call.
  return finish(c, exportCardToWord(backend, [&card](Field f) { return card[f]; }), file);
});

} // namespace
} // namespace cli
