// selvano-bench-sqlite ARCHIVE: puts the archive's records into ARCHIVE.sqlite,
// one table of the 68 fields, for the SQLite peer of the ranking benchmark.
#include "storage/ArchiveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <sqlite3.h>

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: selvano-bench-sqlite ARCHIVE\n");
    return 2;
  }
  const QString archivePath = QString::fromLocal8Bit(argv[1]);
  const QString dbPath = archivePath + QStringLiteral(".sqlite");
  // Removes any earlier copy, so that CREATE TABLE runs on a new, empty database.
  QFile::remove(dbPath);
  sqlite3 *db = nullptr;
  if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
    return 1;
  QString create = QStringLiteral("CREATE TABLE candidati (");
  QString insert = QStringLiteral("INSERT INTO candidati VALUES (");
  // One TEXT column and one placeholder per field, in kFields order, with the last one closing the
  // parenthesis. Three fields would give "?, ?, ?)".
  for (int i = 0; i < kFieldCount; ++i) {
    create += QLatin1String(kFields[i].name) + QStringLiteral(" TEXT") +
              (i + 1 < kFieldCount ? QStringLiteral(", ") : QStringLiteral(")"));
    insert += i + 1 < kFieldCount ? QStringLiteral("?, ") : QStringLiteral("?)");
  }
  sqlite3_exec(db, create.toUtf8().constData(), nullptr, nullptr, nullptr);
  // All inserts run in one transaction, committed after the last record.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt *stmt = nullptr;
  // Prepared once and reused for every record: bind, step, then reset.
  sqlite3_prepare_v2(db, insert.toUtf8().constData(), -1, &stmt, nullptr);
  const ArchiveFile archive = ArchiveFile::openForUse(archivePath, ArchiveFile::Access::Read);
  archive.readAll([&](int, RecordView record) {
    for (int i = 0; i < kFieldCount; ++i) {
      const QByteArray value = record.field(static_cast<Field>(i)).toUtf8();
      // Placeholders count from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite copy the bytes,
      // since value is destroyed at the end of each pass.
      sqlite3_bind_text(stmt, i + 1, value.constData(), static_cast<int>(value.size()),
                        SQLITE_TRANSIENT);
    }
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
  });
  sqlite3_finalize(stmt);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}
