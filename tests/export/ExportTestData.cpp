/*
 * Builds the archives and grids that the export tests share. The sample archives are byte arrays
 * of fixed-size records, either assembled by handRecord from pairs of a number and a text or
 * filled by CandidateRecord through named fields, then joined in file order. gridOf writes such
 * bytes to a file and fills an ExportGrid from it, so each grid comes from a file read back rather
 * than from memory. zipEntry reads one part of an exported office file with libzip, so tests can
 * parse the document's XML.
 */
#include "ExportTestData.h"

#include "ArchiveBytes.h"

#include <QFile>
#include <map>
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
  // Concatenation keeps file order, so grid rows 1 to 3 hold the first, second and third record.
  return first + second + third;
}

QByteArray fullCards(int count) {
  const std::map<Field, QString> card = {
      {CodFisc, "RSSMRA80A41H501U"},
      {LuogoNasc, "REGGIO NELL'EMILIA"},
      {DataNasc, "01/01/1980"},
      {Sesso, "F"},
      {Indirizzo, "Via Giuseppe Garibaldi 123/B"},
      {Cap, "00100"},
      {Citta, "San Giovanni in Persiceto"},
      {Prov, "BO"},
      {TelCasa, "051 1234567"},
      {Cellulare, "333 1234567"},
      {Email, "mariangela.rossi@example.com"},
      {TipoDoc, QStringLiteral("Carta d'identità")},
      {NumDoc, "AB1234567"},
      {EnteDoc, "Comune di San Giovanni in Persiceto"},
      {RilDoc, "01/01/2020"},
      {ScaDoc, "01/01/2030"},
      {Cittadinanza, "Italiana"},
      {Civile, "Coniugata"},
      {Familiari, "2"},
      {Studio, "Laurea magistrale in Giurisprudenza"},
      {Preferenze, "Invalida civile, figli a carico"},
      {Annotazioni, "Nessuna annotazione particolare da segnalare"},
      {Totale, "12,5"},
      {Esito, "IDONEO"},
  };
  QByteArray bytes;
  for (int i = 1; i <= count; ++i) {
    CandidateRecord record;
    // Only the name changes with i, so the count records differ from one another while every other
    // field repeats. Each record adds exactly kRecordSize bytes.
    record.setField(Candidato, QStringLiteral("ROSSI MARIANGELA FRANCESCA %1").arg(i));
    for (const auto &[field, text] : card)
      record.setField(field, text);
    bytes.append(record.data(), kRecordSize);
  }
  return bytes;
}

ExportGrid gridOf(const QString &folder, const QByteArray &archive) {
  // The name is appended without a separator, so folder must already end with one.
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
  // Every failure ends in an empty array: an archive that cannot be opened, a missing entry, or a
  // read shorter than the recorded size, which clears data.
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
  // zip_discard closes the read-only archive without writing anything back.
  zip_discard(zip);
  return data;
}
