// selvano-bench-generate N SEED FILE: writes a made-up archive of N candidates,
// or, when FILE ends in .csv, the same candidates as a CSV file to import.
#include "ArchiveGenerator.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    std::fprintf(stderr, "usage: selvano-bench-generate N SEED FILE\n");
    return 2;
  }
  try {
    if (args[3].endsWith(QLatin1String(".csv")))
      generateApplicationsCsv(args[3], args[1].toInt(), args[2].toUInt());
    else
      generateArchive(args[3], args[1].toInt(), args[2].toUInt());
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
