// Builds the user guide "Guida.pdf" from its HTML source and the screenshots
// of the program's windows:  selvano-guida SOURCE.html PICTURES-FOLDER OUTPUT.pdf
#include "GuideDocument.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv) {
  // The guide is drawn off screen: no display is needed to build it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    std::fprintf(stderr, "uso: selvano-guida SORGENTE.html CARTELLA-IMMAGINI USCITA.pdf\n");
    return 2;
  }
  QFile source(args[1]);
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "selvano-guida: impossibile leggere %s\n", qPrintable(args[1]));
    return 1;
  }
  GuideDocument guide(QString::fromUtf8(source.readAll()), args[2]);
  for (const QString &name : guide.missingPictures())
    std::fprintf(stderr, "selvano-guida: immagine mancante, figura omessa: %s\n", qPrintable(name));
  if (!guide.writePdf(args[3])) {
    std::fprintf(stderr, "selvano-guida: impossibile scrivere %s\n", qPrintable(args[3]));
    return 1;
  }
  std::printf("%s: %d pagine\n", qPrintable(args[3]), guide.pageCount());
  return 0;
}
