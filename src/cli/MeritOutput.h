#pragma once

#include "cli/Cli.h"
#include "merit/MeritRanking.h"

// What the merit commands share: the ranking, and its warnings on the error
// stream.
namespace cli {

// The ranking of merit of the competition whose archive is given. Raises
// ArchiveError for an archive or a table of preferences that cannot be read.
merit::MeritRanking meritRankingOf(const QString &archive);

// "scheda N: ..." for each warning.
void printMeritWarnings(Context &c, const merit::MeritRanking &ranking);

} // namespace cli
