/*
 * Lists the cards of an archive whose codice fiscale is wrong or disagrees with the card's other
 * personal data. The archive is read in two parts and only five fields per card. Each card with a
 * stored code is checked against the built-in place table and today's date. Findings are kept per
 * part and joined with part 0 first.
 */
#include "checks/ArchiveCodeCheck.h"

#include "checks/CardCodeCheck.h"
#include "storage/ArchiveFile.h"

#include <array>

namespace checks {
namespace {

// The cards are shared out between the two cores; each part keeps its
// findings, and the parts are joined in file order.
constexpr int kParts = 2;
constexpr std::array<Field, 5> kFieldsRead = {Candidato, CodFisc, LuogoNasc, DataNasc, Sesso};

} // namespace

std::vector<CardWithWrongCode> cardsWithWrongCodes(const QString &archivePath) {
  const PlaceTable &places = PlaceTable::builtIn();
  const QDate today = QDate::currentDate();
  std::array<std::vector<CardWithWrongCode>, kParts> parts;
  const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
  archive.readInParts(
      kParts,
      [&](int part, int index, RecordView record) {
        // Cards with no stored code are skipped, not reported.
        if (record.storedText(CodFisc).empty())
          return;
        const CardIdentity card{record.field(Candidato), record.field(CodFisc),
                                record.field(LuogoNasc), record.field(DataNasc),
                                record.field(Sesso)};
        const CardCodeCheck check = checkCardCode(card, places, today);
        if (check.verdict == CardCodeCheck::Verdict::WrongCode ||
            check.verdict == CardCodeCheck::Verdict::Disagrees)
          parts[part].push_back({index + 1, card.candidato, check.problem()});
      },
      kFieldsRead);
  std::vector<CardWithWrongCode> found = std::move(parts[0]);
  for (int p = 1; p < kParts; ++p)
    found.insert(found.end(), std::make_move_iterator(parts[p].begin()),
                 std::make_move_iterator(parts[p].end()));
  return found;
}

} // namespace checks
