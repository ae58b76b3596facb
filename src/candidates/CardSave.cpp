/*
 * Prepares a card's fields for saving: it normalises each points text, recalculates total and
 * score from them, and refuses a card whose name is blank.
 */
#include "candidates/CardSave.h"

#include "candidates/ScoreSheet.h"
#include "common/Text.h"

std::optional<FieldMap> cardForSave(FieldMap card) {
  std::array<QString, score::kRowCount> points;
  for (int row = 1; row <= score::kRowCount; ++row)
    points[row - 1] = score::normalisePoints(card[puntiField(row)]);
  const score::Calculation calculation = score::calculate(points);
  for (int row = 1; row <= score::kRowCount; ++row)
    card[puntiField(row)] = calculation.points[row - 1];
  card[Totale] = calculation.total;
  card[Punteggio] = calculation.score;
  // The name is checked only after the calculation, and a failed check gives nothing back.
  if (text::trim(card[Candidato]).isEmpty())
    return std::nullopt;
  return card;
}
