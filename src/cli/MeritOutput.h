#pragma once

#include "cli/Cli.h"
#include "merit/MeritRanking.h"

// What the merit commands share: the ranking of a competition that must
// exist, and its warnings on the error stream.
namespace cli {

// The ranking of merit of an existing competition. Raises ArchiveError for
// a competition without an archive, and for an archive or a table of
// preferences that cannot be read.
merit::MeritRanking meritRankingOf(const QString &competition);

// "scheda N: ..." for each warning.
void printMeritWarnings(Context &c, const merit::MeritRanking &ranking);

} // namespace cli
