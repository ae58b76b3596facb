// Importing candidates from a spreadsheet or a CSV file.
#include "cli/Cli.h"
#include "cli/Json.h"
#include "import/ImportRun.h"
#include "import/XlsxReader.h"
#include "storage/ArchiveFile.h"

#include <map>

namespace cli {
namespace {

// The parsed import command line; rejects stays empty unless --rejects is given, and in that case
// no rejects file is written and no reasons are kept.
struct Arguments {
  QString competition;
  QString file;
  QString sheet;
  bool headings = true;
  bool dryRun = false;
  QString rejects;
  QList<QPair<QString, QString>> maps; // FIELD, COLUMN in the order given
};

// Options may come before, between or after the two plain words, which must be the competition
// name and then the file. For example, "Concorso dati.csv --map Candidato=B" gives competition
// "Concorso", file "dati.csv" and maps {("Candidato", "B")}. Any other word starting with "--" is
// refused.
Arguments parseArguments(const QStringList &args) {
  Arguments a;
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString &arg = args[i];
    // Takes i by reference and moves it onto the value, so the loop does not read the value again
    // as an argument; an option given as the last word is a usage error.
    auto value = [&](const char *option) {
      if (i + 1 >= args.size())
        throw UsageError(QStringLiteral("Manca il valore di %1.").arg(QLatin1String(option)).toStdString());
      return args[++i];
    };
    if (arg == QLatin1String("--sheet")) {
      a.sheet = value("--sheet");
    } else if (arg == QLatin1String("--no-header")) {
      a.headings = false;
    } else if (arg == QLatin1String("--dry-run")) {
      a.dryRun = true;
    } else if (arg == QLatin1String("--rejects")) {
      a.rejects = value("--rejects");
    } else if (arg == QLatin1String("--map")) {
      const QString map = value("--map");
      const qsizetype eq = map.indexOf(u'=');
      // A missing '=' (eq is -1), an empty field ("=B", eq 0) and an empty column ("Candidato=",
      // eq at the end) are refused. Only the first '=' splits, so "A=B=C" gives field "A" and
      // column "B=C".
      if (eq <= 0 || eq == map.size() - 1)
        throw UsageError(
            QStringLiteral("--map vuole CAMPO=COLONNA, non \"%1\".").arg(map).toStdString());
      a.maps.append({map.left(eq), map.mid(eq + 1)});
    } else if (arg.startsWith(QLatin1String("--"))) {
      throw UsageError(QStringLiteral("Opzione sconosciuta: %1.").arg(arg).toStdString());
    } else {
      positional << arg;
    }
  }
  // No file, or an extra word beyond the two, is a usage error.
  if (positional.size() != 2)
    throw UsageError("Servono il nome del concorso e il file da importare.");
  a.competition = positional[0];
  a.file = positional[1];
  return a;
}

// The automatic mapping of the table's columns, then each --map on it.
import::Mapping mappingFor(const Arguments &a, const import::TablePreview &preview) {
  // With --no-header there are no headings and the mapping starts empty, so only the --map options
  // place any field.
  const QStringList headings = a.headings ? preview.firstRowTexts() : QStringList();
  import::Mapping mapping = a.headings ? import::automaticMapping(headings) : import::Mapping();
  // The mapping ends with one entry per previewed column, and the entries added here have no
  // target, so assignTarget can address any column in the preview.
  mapping.resize(static_cast<size_t>(preview.columnCount), import::kNoTarget);
  for (const auto &[field, column] : a.maps) {
    const std::optional<import::Target> target = import::targetByName(field);
    if (!target)
      throw UsageError(QStringLiteral("Campo sconosciuto: \"%1\". I campi sono i nomi dei campi "
                                      "della scheda (Candidato, CodFisc, Punti01 ...), oppure "
                                      "Cognome e Nome.")
                           .arg(field)
                           .toStdString());
    // The last argument is true for every format except Text.
    const std::optional<int> index = import::columnByName(column, headings, preview.columnCount,
                                                          preview.format != import::FileFormat::Text);
    if (!index)
      throw UsageError(
          QStringLiteral("Il file non ha la colonna \"%1\".").arg(column).toStdString());
    import::assignTarget(mapping, *index, *target);
  }
  // This is checked on the preview, before the whole file is read: an import without a name column
  // stops here as a usage error.
  if (!import::mapsName(mapping))
    throw UsageError("Nessuna colonna dà il cognome e nome del candidato: indicarla con --map "
                     "Candidato=COLONNA, oppure Cognome=COLONNA e Nome=COLONNA.");
  return mapping;
}

// Says each refused row and each warning on stderr as it comes, and keeps
// the reasons for the rejects file.
class Report : public import::ImportListener {
public:
  // keepReasons is true only when a rejects file was asked for, so reasons_ stays empty otherwise.
  Report(QTextStream &err, bool keepReasons) : err_(err), keepReasons_(keepReasons) {}
  // Reasons are keyed by row, so a second refusal of the same row replaces the first. The std::map
  // hands them to saveRejects in ascending row order.
  void refused(int row, const QStringList &reasons) override {
    const QString reason = reasons.join(QStringLiteral("; "));
    err_ << "riga " << row << ": scartata: " << reason << '\n';
    if (keepReasons_)
      reasons_[row] = reason;
  }
  // Warnings are only printed and are never kept.
  void warned(int row, const QString &reason) override {
    err_ << "riga " << row << ": avviso: " << reason << '\n';
  }
  const std::map<int, QString> &reasons() const { return reasons_; }

private:
  QTextStream &err_;
  bool keepReasons_;
  std::map<int, QString> reasons_;
};

// The file is previewed, the mapping is built from the preview, then the import runs (or is only
// checked), then the rejects are saved; the counts print only when all of this succeeds.
const CliCommand importCommand(
    "import",
    "import NOME FILE [--sheet FOGLIO] [--no-header] [--map CAMPO=COLONNA]... [--dry-run] "
    "[--rejects FILE]",
    [](Context &c) -> int {
      const Arguments a = parseArguments(c.args);
      const QString path = competitionArchive(a.competition);
      import::ImportSettings settings{a.file, a.sheet, a.headings, {}};
      Report report(c.err, !a.rejects.isEmpty());
      import::ImportCounts counts;
      try {
        // Only the first 20 rows are read here, which is enough to give the format, the column
        // count and the headings.
        const import::TablePreview preview = import::previewTable(a.file, a.sheet, 20);
        if (!a.sheet.isEmpty() && preview.format == import::FileFormat::Text)
          throw UsageError("--sheet vale solo per i fogli di calcolo (.xlsx, .ods, .xls).");
        // An empty file stops with NoAccess before any mapping is checked.
        if (preview.rows.empty()) {
          c.err << QStringLiteral("Il file \"%1\" non contiene dati.").arg(a.file) << '\n';
          return NoAccess;
        }
        settings.mapping = mappingFor(a, preview);
        // With --dry-run, checkImport gets the same settings, archive path and report in place of
        // runImport.
        counts = a.dryRun ? import::checkImport(settings, path, report)
                          : import::runImport(settings, path, report);
        // The rejects are written after the run, from the reasons the report kept while rows were
        // refused.
        if (!a.rejects.isEmpty())
          import::saveRejects(settings, report.reasons(), a.rejects);
      } catch (const import::SheetNotFound &e) {
        throw UsageError(e.message().toStdString());
      } catch (const import::ImportError &e) {
        c.err << e.message() << '\n';
        return NoAccess;
      } catch (const ArchiveError &) {
        c.err << terminalText(kArchiveAccessMessage) << '\n';
        return NoAccess;
      }
      c.out << counts.imported << " schede importate, " << counts.refused << " righe scartate, "
            << counts.warnings << " avvisi\n";
      // Refused rows make the status Invalid even when the other rows were imported.
      return counts.refused > 0 ? Invalid : Done;
    });

} // namespace
} // namespace cli
