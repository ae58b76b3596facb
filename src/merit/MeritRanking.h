#pragma once

#include "merit/CategoryTable.h"
#include "storage/CandidateRecord.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ranking of merit: every card whose outcome does not exclude it, by
// total score, then by the preference categories in the order of their
// table, then the younger first; cards still tied share their position
// (1, 2, 2, 4) and follow each other by name. The cards left out are kept
// apart, by name.
namespace merit {

// True for the outcomes that leave a card out of the ranking: NON AMMESSO,
// NON IDONEO, NON SUPERATO, ESCLUSO, trimmed, in any case.
bool isExcludedOutcome(std::string_view stored);

// A text of a card as stored, kept in the ranking's own buffer, so that a
// ranking of 100,000 cards builds no text per card until one is shown.
struct TextRef {
  uint32_t offset = 0;
  uint32_t length = 0;
};

struct MeritCard {
  int cardNumber = 0;
  int position = 0; // 1, 2, 2, 4 ...; 0 for a card left out
  bool exAequo = false;
  bool holdsPreference = false; // holds at least one category of the table
  TextRef name;      // Candidato
  TextRef total;     // Totale, as the card shows it
  TextRef birthDate; // DataNasc, as typed
  TextRef letters;   // the bracket part of Preferenze without the brackets
  TextRef outcome;   // Esito
};

// Something the user should check on a card: why it does not stand where
// its data might suggest.
struct MeritWarning {
  int cardNumber;
  QString text;
};

struct MeritRanking {
  std::vector<MeritCard> ranked;   // in order of merit
  std::vector<MeritCard> unranked; // left out by their outcome, by name
  std::vector<MeritWarning> warnings; // by card number
  // Set when the table or the archive could not be read to the end; the
  // cards read so far are ranked.
  std::optional<QString> error;
  std::string bytes; // the texts, as stored

  QString text(TextRef ref) const;
};

// Ranks cards given one by one.
class MeritRanker {
public:
  explicit MeritRanker(CategoryTable table);
  void add(int cardNumber, const RecordView &record);
  MeritRanking finish();

private:
  struct Entry {
    MeritCard card;
    double total;       // meaningful when totalReadable
    bool totalReadable;
    int birth;          // yyyymmdd, 0 when unreadable
    size_t preferences; // offset of the card's values in preferences_
  };
  TextRef keep(std::string_view stored);

  CategoryTable table_;
  std::vector<std::string> letters_; // the table's letters, lower case
  MeritRanking result_;
  std::vector<Entry> entries_;
  std::vector<uint16_t> preferences_; // per ranked card, one value per category
};

// Reads the competition's table and archive (created empty when missing)
// and ranks its cards.
MeritRanking loadMeritRanking(const QString &archivePath);

} // namespace merit
