/*
 * Helpers that turn a few texts per candidate into what the merit code reads. A MeritTestCard's
 * five texts go through meritRecord into the fields of one CandidateRecord. meritArchive joins
 * those records' raw bytes into an archive image that can be written to a file. rankCards feeds
 * the records, in order, to a MeritRanker and returns what finish() gives. shown turns each ranked
 * card into its position text and name, so a whole ranking compares as one QStringList.
 */
#pragma once

#include "merit/MeritLines.h"
#include "merit/MeritRanking.h"
#include "storage/CandidateRecord.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

// A card of a merit test: only what the ranking reads.
struct MeritTestCard {
  QString name;
  QString total;
  // The defaulted fields let a brace list stop after the name and total, leaving birth,
  // preferences and outcome empty.
  QString birth = {};
  QString preferences = {};
  QString outcome = {};
};

inline CandidateRecord meritRecord(const MeritTestCard &c) {
  CandidateRecord record;
  record.setField(Candidato, c.name);
  record.setField(Totale, c.total);
  record.setField(DataNasc, c.birth);
  record.setField(Preferenze, c.preferences);
  record.setField(Esito, c.outcome);
  return record;
}

inline QByteArray meritArchive(const std::vector<MeritTestCard> &cards) {
  QByteArray bytes;
  // Each card adds exactly kRecordSize bytes, so card k starts at byte (k-1)·kRecordSize of the
  // archive.
  for (const MeritTestCard &c : cards)
    bytes += QByteArray(meritRecord(c).data(), kRecordSize);
  return bytes;
}

inline merit::MeritRanking rankCards(const std::vector<MeritTestCard> &cards,
                                     const merit::CategoryTable &table = merit::builtInTable()) {
  merit::MeritRanker ranker(table);
  // The pre-increment numbers cards from 1 in file order; warnings and unranked cards refer to
  // these numbers.
  int number = 0;
  for (const MeritTestCard &c : cards)
    ranker.add(++number, meritRecord(c).view());
  return ranker.finish();
}

// "1 ROSSI", "2 ex aequo BIANCHI" ... in the order of the ranking.
inline QStringList shown(const merit::MeritRanking &ranking) {
  QStringList out;
  for (const merit::MeritCard &card : ranking.ranked)
    out << merit::positionText(card) + u' ' + ranking.text(card.name);
  return out;
}
