#include "ExportTestData.h"

#include "ArchiveBytes.h"

#include <QFile>
#include <zip.h>

QByteArray threeCandidates() {
  QByteArray first = handRecord({{0, "  ROSSI & <MARIO> \"detto\" 'il grande'  "},
                                 {51, "RSSMRA80A01H501U"},
                                 {403, "00100"},
                                 {416, "Citt\xE0"},
                                 {532, "rossi\x01@example.it"},
                                 {1565, "uno\tdue"},
                                 {5495, "12,5"}});
  QByteArray second = handRecord({{0, "BIANCHI ANNA"}, {5495, "0"}});
  QByteArray third = handRecord({{0, "VERDI LUCA"}, {1816, "Vincitore"}, {5495, "3"}});
  return first + second + third;
}

ExportGrid gridOf(const QString &folder, const QByteArray &archive) {
  const QString path = folder + QStringLiteral("Prova.gra");
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(archive);
  f.close();
  ExportGrid grid;
  fillExportGrid(grid, path);
  return grid;
}

QByteArray zipEntry(const QString &zipFile, const QString &entry) {
  int error = 0;
  zip_t *zip = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &error);
  if (!zip)
    return {};
  QByteArray data;
  zip_stat_t stat;
  const QByteArray name = entry.toUtf8();
  if (zip_stat(zip, name.constData(), 0, &stat) == 0) {
    zip_file_t *file = zip_fopen(zip, name.constData(), 0);
    if (file) {
      data.resize(static_cast<qsizetype>(stat.size));
      if (zip_fread(file, data.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
        data.clear();
      zip_fclose(file);
    }
  }
  zip_discard(zip);
  return data;
}
