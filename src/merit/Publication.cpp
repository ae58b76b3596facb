#include "merit/Publication.h"

#include "common/Text.h"

#include <QHash>

namespace merit {

namespace {

// Two names are the same when they differ only in case, accented letters
// included, or in the blanks around and between their words: a homonym
// missed would publish two people that no one can tell apart.
QString nameKey(const QString &name) {
  return text::trim(name).simplified().toCaseFolded();
}

} // namespace

QString publishedKindName(PublishedKind kind) {
  return kind == PublishedKind::Winners ? QStringLiteral("Vincitori")
                                        : QStringLiteral("Graduatoria di merito");
}

PublishedTable publishedTable(const MeritRanking &ranking, const PublicationRequest &request) {
  PublishedTable table;
  table.kind = publishedKindName(request.kind);
  table.headings << QStringLiteral("Posizione") << QStringLiteral("Cognome e nome");
  if (request.withScore)
    table.headings << QStringLiteral("Punteggio");
  const bool winners = request.kind == PublishedKind::Winners;
  table.headings << (winners ? QStringLiteral("Data di nascita") : QStringLiteral("Preferenza"));

  std::vector<const MeritCard *> published;
  for (const MeritCard &card : ranking.ranked)
    if (!winners || card.position <= request.posts)
      published.push_back(&card);

  QHash<QString, int> namesakes;
  if (winners)
    for (const MeritCard *card : published)
      ++namesakes[nameKey(ranking.text(card->name))];

  table.rows.reserve(published.size());
  for (const MeritCard *card : published) {
    const QString name = ranking.text(card->name);
    QStringList row{QString::number(card->position), name};
    if (request.withScore)
      row << ranking.text(card->total);
    if (winners)
      row << (namesakes.value(nameKey(name)) > 1 ? ranking.text(card->birthDate) : QString());
    else
      row << (card->holdsPreference ? QStringLiteral("*") : QString());
    table.rows.push_back(std::move(row));
  }
  return table;
}

} // namespace merit
