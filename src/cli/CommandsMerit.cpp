// Commands on the ranking of merit: its publication and the competition's
// table of preference categories.
#include "cli/Json.h"
#include "cli/MeritOutput.h"
#include "merit/CategoryTable.h"
#include "merit/MeritLines.h"
#include "merit/PublicationFiles.h"
#include "storage/ArchiveFile.h"

#include <QDateTime>

namespace cli {

namespace {

// Printed by publish when the published table has no rows.
const QString kNothingToPublish = QStringLiteral(
    "Pubblicazione non applicabile: la graduatoria non contiene nessun candidato.");

} // namespace

// loadMeritRanking reports failure in ranking.error; turning it into ArchiveError spares every
// caller that check.
merit::MeritRanking meritRankingOf(const QString &archive) {
  merit::MeritRanking ranking = merit::loadMeritRanking(archive);
  if (ranking.error)
    throw ArchiveError(ranking.error->toStdString());
  return ranking;
}

// Callers print these before their own output, on the error stream.
void printMeritWarnings(Context &c, const merit::MeritRanking &ranking) {
  for (const merit::MeritWarning &w : ranking.warnings)
    c.err << "scheda " << w.cardNumber << ": " << w.text << '\n';
}

namespace {

struct PublishRequest {
  QString name;
  QString csv;
  QString pdf;
  merit::PublicationRequest publication;
};

// The competition name must be the first argument. --posts switches the publication to Winners
// with that many posts; without it, the kind keeps the default of PublicationRequest.
PublishRequest parsePublish(const QStringList &args) {
  if (args.isEmpty() || args[0].startsWith(QLatin1String("--")))
    throw UsageError("Manca il nome del concorso.");
  PublishRequest r;
  r.name = args[0];
  // Takes the loop index by reference and moves it onto the value; the error names the option that
  // was given last.
  auto value = [&](qsizetype &i) {
    if (i + 1 >= args.size())
      throw UsageError(QStringLiteral("Manca il valore di %1.").arg(args[i]).toStdString());
    return args[++i];
  };
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString &a = args[i];
    if (a == QLatin1String("--csv")) {
      r.csv = value(i);
    } else if (a == QLatin1String("--pdf")) {
      r.pdf = value(i);
    } else if (a == QLatin1String("--posts")) {
      const QString posts = value(i);
      bool ok = false;
      const int n = posts.toInt(&ok);
      // Text that is not a number fails toInt, and 0 or a negative number is refused, so "--posts
      // 0" is a usage error.
      if (!ok || n < 1)
        throw UsageError(
            QStringLiteral("--posts vuole un numero di posti maggiore di zero, non %1.")
                .arg(posts)
                .toStdString());
      r.publication.kind = merit::PublishedKind::Winners;
      r.publication.posts = n;
    } else if (a == QLatin1String("--no-score")) {
      r.publication.withScore = false;
    } else {
      throw UsageError(QStringLiteral("Argomento sconosciuto: %1").arg(a).toStdString());
    }
  }
  // Exactly one output is required: giving neither --csv nor --pdf, or both, is refused.
  if (r.csv.isEmpty() == r.pdf.isEmpty())
    throw UsageError("Indicare --csv FILE oppure --pdf FILE.");
  return r;
}

const CliCommand publishCommand(
    "publish", "publish NOME (--csv FILE | --pdf FILE) [--posts N] [--no-score]",
    [](Context &c) -> int {
      const PublishRequest r = parsePublish(c.args);
      const merit::MeritRanking ranking = meritRankingOf(competitionArchive(r.name));
      printMeritWarnings(c, ranking);
      const merit::PublishedTable table = merit::publishedTable(ranking, r.publication);
      // An empty table writes no file and returns Invalid.
      if (table.rows.empty()) {
        c.err << kNothingToPublish << '\n';
        return Invalid;
      }
      if (!r.csv.isEmpty())
        merit::writePublicationCsv(r.csv, table);
      else
        merit::writePublicationPdf(r.pdf, table, r.name, QDateTime::currentDateTime());
      return Done;
    });

// Takes exactly one argument, the competition name, and prints the table text decoded as UTF-8.
const CliCommand preferencesCommand("preferences", "preferences NOME", [](Context &c) {
  if (c.args.size() != 1)
    throw UsageError("Manca il nome del concorso.");
  const merit::CompetitionTable table =
      merit::tableOfCompetition(competitionArchive(c.args[0]));
  c.out << QString::fromUtf8(merit::tableText(table.table));
  return Done;
});

} // namespace
} // namespace cli
