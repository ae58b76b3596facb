// Commands on the cards of one competition and on the score sheet; a card is
// saved exactly as the card window's Save saves it.
#include "candidates/CardSave.h"
#include "candidates/ScoreSheet.h"
#include "cli/Cli.h"
#include "cli/Json.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "storage/ArchiveFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <optional>
#include <vector>

namespace cli {
namespace {

// Any parse error becomes a UsageError that names the character offset, so bad input exits with
// Usage before anything is written.
QJsonDocument parseJson(const QByteArray &input) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(input, &error);
  if (error.error != QJsonParseError::NoError)
    throw UsageError(QStringLiteral("JSON non valido (carattere %1): %2")
                         .arg(error.offset)
                         .arg(error.errorString())
                         .toStdString());
  return document;
}

// A points field holds ten characters, so a longer text could never be on
// a card; cutting it would change its value, so it is refused instead.
void checkPointsLength(const QString &points, const QString &where) {
  if (text::trim(points).size() > score::kPointsCapacity)
    throw UsageError(QStringLiteral("%1: i punti \"%2\" superano i %3 caratteri del campo.")
                         .arg(where, points)
                         .arg(score::kPointsCapacity)
                         .toStdString());
}

// Refuses anything that is not an object and checks every points row. add runs this on every card
// before saving the first.
FieldMap cardOf(const QJsonValue &value, const QString &where) {
  if (!value.isObject())
    throw UsageError(QStringLiteral("%1: serve un oggetto JSON.").arg(where).toStdString());
  const FieldMap card = cardFromJson(value.toObject());
  for (int row = 1; row <= score::kRowCount; ++row)
    checkPointsLength(card[puntiField(row)],
                      where + QStringLiteral(", ") + QLatin1String(kFields[puntiField(row)].name));
  return card;
}

// An archive access failure prints the shared message and exits with NoAccess.
int accessFailure(Context &c) {
  c.err << terminalText(kArchiveAccessMessage) << '\n';
  return NoAccess;
}

int refusedCard(Context &c) {
  c.err << terminalText(kSaveNoNameMessage) << '\n';
  return Usage;
}

// Cards that cardForSave refuses are reported and skipped, and the exit status becomes Usage. The
// other cards are still saved.
const CliCommand add("add", "add NOME [FILE|-]", [](Context &c) -> int {
  if (c.args.isEmpty() || c.args.size() > 2)
    throw UsageError("Servono il nome del concorso e, se non si legge da stdin, il file JSON.");
  // Cards are written only into a competition that exists; "create" makes one.
  const QString path = competitionArchive(c.args[0]);
  const QJsonDocument document = parseJson(readInput(c.args.value(1)));
  if (!document.isArray())
    throw UsageError("Serve un array JSON di schede.");
  std::vector<FieldMap> cards;
  const QJsonArray array = document.array();
  // Cards in the list are numbered from 1 in messages.
  for (qsizetype i = 0; i < array.size(); ++i)
    cards.push_back(cardOf(array[i], QStringLiteral("Scheda %1 dell'elenco").arg(i + 1)));

  int status = Done;
  try {
    for (const FieldMap &card : cards) {
      const std::optional<FieldMap> saved = cardForSave(card);
      if (!saved) {
        status = refusedCard(c);
        continue;
      }
      // Each card is saved as one operation, as the card window saves it,
      // so another running copy waits for one card, not for the batch.
      ArchiveFile archive = ArchiveFile::openForUse(path, ArchiveFile::Access::Write);
      const int cardNumber = archive.append(recordFromCard(*saved));
      archive.close();
      // Each new card's number is printed and flushed as soon as that card is saved, so the output
      // shows which cards went in if a later one fails.
      c.out << cardNumber << '\n';
      c.out.flush();
    }
  } catch (const ArchiveError &) {
    return accessFailure(c);
  }
  return status;
});

// The card is checked, and refused if need be, before the archive is opened. The card number is
// then checked against the count read under the same write open, so it must name an existing card.
const CliCommand update("update", "update NOME SCHEDA [FILE|-]", [](Context &c) -> int {
  if (c.args.size() < 2 || c.args.size() > 3)
    throw UsageError("Servono il nome del concorso, il numero della scheda e il file JSON.");
  const QString path = competitionArchive(c.args[0]);
  const QJsonDocument document = parseJson(readInput(c.args.value(2)));
  if (!document.isObject())
    throw UsageError("Serve un oggetto JSON con i campi della scheda.");
  const std::optional<FieldMap> saved =
      cardForSave(cardOf(document.object(), QStringLiteral("Scheda")));
  if (!saved)
    return refusedCard(c);
  try {
    ArchiveFile archive = ArchiveFile::openForUse(path, ArchiveFile::Access::Write);
    // cardNumber is counted from 1 and writeAt from 0, hence card - 1.
    const int card = cardNumber(c.args[1], archive.count());
    archive.writeAt(card - 1, recordFromCard(*saved));
    archive.close();
    c.out << card << '\n';
  } catch (const ArchiveError &) {
    return accessFailure(c);
  }
  return Done;
});

const CliCommand remove("remove", "remove NOME SCHEDA", [](Context &c) -> int {
  if (c.args.size() != 2)
    throw UsageError("Servono il nome del concorso e il numero della scheda.");
  const QString path = competitionArchive(c.args[0]);
  try {
    int card = 0;
    {
      const ArchiveFile archive = ArchiveFile::openForUse(path, ArchiveFile::Access::Read);
      card = cardNumber(c.args[1], archive.count());
    }
    // removeCard receives the checked number written as plain decimal text, together with a
    // scratch path in the program folder.
    removeCard(path, programFolder() + QStringLiteral("Concorso.tmp"), QString::number(card));
  } catch (const ArchiveError &) {
    return accessFailure(c);
  }
  return Done;
});

// Rows not given keep kInitialPoints. Each given row's length is checked before it is normalised,
// so a value that is too long is refused rather than cut.
const CliCommand scoreCommand("score", "score PUNTI...", [](Context &c) -> int {
  if (c.args.size() > score::kRowCount)
    throw UsageError("Il prospetto ha al massimo 19 righe di punti.");
  std::array<QString, score::kRowCount> points;
  points.fill(score::kInitialPoints);
  for (qsizetype i = 0; i < c.args.size(); ++i) {
    checkPointsLength(c.args[i], QStringLiteral("Riga %1").arg(i + 1));
    points[i] = score::normalisePoints(c.args[i]);
  }
  const score::Calculation calculation = score::calculate(points);
  // Prints the total and the score on one line, separated by a tab.
  c.out << calculation.total << '\t' << calculation.score << '\n';
  return Done;
});

} // namespace
} // namespace cli
