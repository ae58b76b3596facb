#include "checks/ArchiveCodeCheck.h"

#include "checks/CardCodeCheck.h"
#include "storage/ArchiveFile.h"

namespace checks {

std::vector<CardWithWrongCode> cardsWithWrongCodes(const QString &archivePath) {
  const PlaceTable &places = PlaceTable::builtIn();
  const QDate today = QDate::currentDate();
  std::vector<CardWithWrongCode> found;
  const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
  archive.readAll([&](int index, RecordView record) {
    if (record.storedText(CodFisc).empty())
      return;
    const CardIdentity card{record.field(Candidato), record.field(CodFisc), record.field(LuogoNasc),
                            record.field(DataNasc), record.field(Sesso)};
    const CardCodeCheck check = checkCardCode(card, places, today);
    if (check.verdict == CardCodeCheck::Verdict::WrongCode ||
        check.verdict == CardCodeCheck::Verdict::Disagrees)
      found.push_back({index + 1, card.candidato, check.problem()});
  });
  return found;
}

} // namespace checks
