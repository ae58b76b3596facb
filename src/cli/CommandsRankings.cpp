// Commands on rankings, the candidate search and printed lists.
#include "cli/Cli.h"
#include "cli/Json.h"
#include "cli/MeritOutput.h"
#include "merit/MeritLines.h"
#include "rankings/CandidateSearch.h"
#include "rankings/PainterCanvas.h"
#include "rankings/RankingLines.h"
#include "storage/ArchiveFile.h"

#include <QDateTime>
#include <QPdfWriter>

namespace cli {
namespace {

// The options of the search criteria, in the order of the criteria.
const std::array<QLatin1StringView, search::kCriteriaCount> kCriteriaOptions = {
    QLatin1StringView("--candidato"),    QLatin1StringView("--citta"),
    QLatin1StringView("--codfisc"),      QLatin1StringView("--numdoc"),
    QLatin1StringView("--cittadinanza"), QLatin1StringView("--studio"),
    QLatin1StringView("--preferenze"),   QLatin1StringView("--annotazioni"),
    QLatin1StringView("--esito")};

// Everything a command line of these commands can say.
struct Request {
  QString name;
  // Empty both for "--by merit" and when --by is absent; the merit flag tells these two cases
  // apart.
  std::optional<ranking::Order> order;
  bool merit = false; // --by merit
  bool search = false;
  // Indexed like kCriteriaOptions, so "--codfisc X" sets the third criterion. An option given
  // twice keeps its last value.
  search::Criteria criteria;
  QString pdf;
};

// Moves i onto the value so the caller's loop skips it; the error names the option at i.
QString valueAfter(const QStringList &args, qsizetype &i) {
  if (i + 1 >= args.size())
    throw UsageError(QStringLiteral("Manca il valore di %1.").arg(args[i]).toStdString());
  return args[++i];
}

// Only score and name are accepted here; parse handles merit itself before calling this.
ranking::Order orderNamed(const QString &by) {
  if (by == QLatin1String("score"))
    return ranking::Order::ByScore;
  if (by == QLatin1String("name"))
    return ranking::Order::ByName;
  throw UsageError(
      QStringLiteral("--by vuole score, name oppure merit, non %1.").arg(by).toStdString());
}

// Reads NAME and the options; options a command does not accept are
// refused by the command.
Request parse(const QStringList &args) {
  // The name must come first; the options follow in any order.
  if (args.isEmpty() || args[0].startsWith(QLatin1String("--")))
    throw UsageError("Manca il nome del concorso.");
  Request r;
  r.name = args[0];
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString &a = args[i];
    const auto criterion = std::find(kCriteriaOptions.begin(), kCriteriaOptions.end(), a);
    if (criterion != kCriteriaOptions.end())
      r.criteria[criterion - kCriteriaOptions.begin()] = valueAfter(args, i);
    else if (a == QLatin1String("--by")) {
      const QString by = valueAfter(args, i);
      // Each --by resets both merit and order, so when --by is repeated the last one decides.
      r.merit = by == QLatin1String("merit");
      r.order = r.merit ? std::nullopt : std::optional(orderNamed(by));
    }
    else if (a == QLatin1String("--search"))
      r.search = true;
    else if (a == QLatin1String("--pdf"))
      r.pdf = valueAfter(args, i);
    else
      throw UsageError(QStringLiteral("Argomento sconosciuto: %1").arg(a).toStdString());
  }
  return r;
}

// A criterion given with an empty value counts as not given.
bool hasCriteria(const Request &r) {
  return std::any_of(r.criteria.begin(), r.criteria.end(),
                     [](const QString &c) { return !c.isEmpty(); });
}

// The general archive message comes first, then the specific error.
int printError(Context &c, const QString &error) {
  c.err << terminalText(kArchiveAccessMessage) << '\n' << error << '\n';
  return NoAccess;
}

// A list of 100,000 lines goes out in a few large pieces.
int printLines(Context &c, const LineBatch &lines, const std::optional<QString> &error) {
  // The error is checked before anything is written, so a failed load prints no lines.
  if (error)
    return printError(c, *error);
  // fromRawData wraps the bytes without copying them; writeOut flushes the text stream first so
  // earlier text stays ahead of these bytes.
  lines.writeUtf8Lines([&](const char *bytes, size_t size) {
    writeOut(c, QByteArray::fromRawData(bytes, static_cast<qsizetype>(size)));
  });
  return Done;
}

// The ranking of merit: a heading line, then position, total, name, date of
// birth, preference letters and outcome, tab-separated; what the user should
// check about single cards goes to the error stream.
int printMeritRanking(Context &c, const QString &name) {
  // The card warnings go to stderr before the ranking goes to stdout.
  const merit::MeritRanking ranking = meritRankingOf(competitionArchive(name));
  printMeritWarnings(c, ranking);
  c.out << merit::toolHeading() << '\n';
  for (const merit::MeritCard &card : ranking.ranked)
    c.out << merit::toolLine(ranking, card) << '\n';
  return Done;
}

const CliCommand rankingCommand("ranking", "ranking NOME --by score|name|merit", [](Context &c) {
  const Request r = parse(c.args);
  // ranking needs one --by value and refuses criteria, --search and --pdf.
  if (!(r.order || r.merit) || r.search || hasCriteria(r) || !r.pdf.isEmpty())
    throw UsageError("Il comando ranking vuole soltanto --by score, --by name oppure --by merit.");
  if (r.merit)
    return printMeritRanking(c, r.name);
  // r.order is set here: merit is false, and the check above required one of the two.
  const ranking::LoadedBatch loaded =
      ranking::loadRankingBatch(competitionArchive(r.name), *r.order);
  return printLines(c, loaded.lines, loaded.error);
});

const CliCommand searchCommand(
    "search",
    "search NOME [--candidato T] [--citta T] [--codfisc T] [--numdoc T] [--cittadinanza T] "
    "[--studio T] [--preferenze T] [--annotazioni T] [--esito T]",
    [](Context &c) {
      const Request r = parse(c.args);
      // search refuses --by score or --by name, --search and --pdf; the criteria may all be empty.
      if (r.order || r.search || !r.pdf.isEmpty())
        throw UsageError("Il comando search accetta soltanto i criteri di ricerca.");
      const search::BatchResult result =
          search::searchArchiveBatch(competitionArchive(r.name), r.criteria);
      return printLines(c, result.lines, result.error);
    });

const CliCommand printCommand(
    "print", "print NOME (--by score|name|merit | --search [criteri]) --pdf FILE",
    [](Context &c) -> int {
      const Request r = parse(c.args);
      if (r.pdf.isEmpty())
        throw UsageError("Manca --pdf FILE.");
      // Exactly one of --by and --search must be given, and criteria are accepted only with
      // --search. "--by score --search" is refused because both sides are true; "--search" with no
      // criteria passes.
      if ((r.order || r.merit) == r.search || ((r.order || r.merit) && hasCriteria(r)))
        throw UsageError("Indicare --by score, --by name, --by merit oppure --search con i criteri.");

      const QString path = competitionArchive(r.name);
      PrintedList list;
      ListStyle style;
      std::optional<QString> error;
      // The merit list brings its own style; the other two lists keep a default ListStyle.
      if (r.merit) {
        const merit::MeritRanking ranking = meritRankingOf(path);
        printMeritWarnings(c, ranking);
        list = merit::printedRanking(ranking, QStringLiteral("Graduatoria di merito ") + r.name);
        style = merit::printedRankingStyle();
      } else if (r.search) {
        search::Result result = search::searchArchive(path, r.criteria);
        list = {QStringLiteral("Candidati ") + r.name, kHeadingA, std::move(result.lines)};
        error = result.error;
      } else {
        ranking::Loaded loaded = ranking::loadRanking(path, *r.order);
        list = {QStringLiteral("Graduatoria ") + r.name,
                *r.order == ranking::Order::ByName ? kHeadingA : kHeadingB,
                std::move(loaded.lines)};
        error = loaded.error;
      }
      if (error)
        return printError(c, *error);
      // The writer is built only after this check, so an empty list creates no PDF file.
      if (list.lines.isEmpty()) {
        c.err << "Operazione di stampa non applicabile: la lista non contiene nessuna voce.\n";
        return Invalid;
      }
      QPdfWriter writer(r.pdf);
      writer.setResolution(600);
      writer.setCreator(QStringLiteral("Selvano"));
      writer.setTitle(list.title);
      // The list is stamped with the time of printing.
      printList(writer, list, QDateTime::currentDateTime(), style);
      return Done;
    });

} // namespace
} // namespace cli
