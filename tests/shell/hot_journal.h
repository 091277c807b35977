#pragma once
// Rollback journals as SQLite leaves them when a write transaction is cut off (a crash, a power cut,
// a process killed): a header and, for each page the transaction changed, the page as it stood
// before, with its checksum. SQLite takes such a "hot" journal beside a database for that
// database's own and writes its pages back into it at the next opening. The layout is SQLite's
// published file format (its section "The Rollback Journal").
//
// A journal made here from a database's bytes turns any database of the same page size into that
// database when it is played back: what another user could leave beside the working database, or
// what a crash of an earlier run leaves there.

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <cstdint>

namespace test {

inline void appendBigEndian(QByteArray& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
}

// A hot journal whose every page is a page of `restored`, the database as it stood before the
// transaction it belongs to.
inline QByteArray hotJournalRestoring(const QByteArray& restored) {
  const auto byteAt = [&restored](int i) { return std::uint32_t(std::uint8_t(restored[i])); };
  const std::uint32_t stored = (byteAt(16) << 8) | byteAt(17);
  const std::uint32_t pageSize = stored == 1 ? 65536 : stored;
  const std::uint32_t pages = std::uint32_t(restored.size()) / pageSize;
  constexpr std::uint32_t kSector = 512;
  constexpr std::uint32_t kNonce = 0x5eed1e55;
  QByteArray journal("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
  appendBigEndian(journal, pages);     // records that follow
  appendBigEndian(journal, kNonce);    // the checksums' starting value
  appendBigEndian(journal, pages);     // the database's size in pages before the transaction
  appendBigEndian(journal, kSector);   // the sector the header fills
  appendBigEndian(journal, pageSize);  // the database's page size
  journal.append(QByteArray(int(kSector) - journal.size(), '\0'));
  for (std::uint32_t page = 0; page < pages; ++page) {
    const QByteArray data = restored.mid(qsizetype(page) * pageSize, pageSize);
    appendBigEndian(journal, page + 1);
    journal.append(data);
    // SQLite's checksum: the nonce plus every 200th byte of the page, from the end.
    std::uint32_t sum = kNonce;
    for (int i = int(pageSize) - 200; i > 0; i -= 200) sum += std::uint8_t(data[i]);
    appendBigEndian(journal, sum);
  }
  return journal;
}

// A copy of the database `from` in which the saved query DeleteZeroWages, run after every
// gathering, multiplies every employee's wages by ten instead.
inline QByteArray databaseWithTenfoldWages(const QString& from, const QString& scratch) {
  QFile::remove(scratch);
  EXPECT_TRUE(QFile::copy(from, scratch));
  const QString connection = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(scratch);
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral(
        "UPDATE \"SavedQueries\" SET \"Sql\" = 'UPDATE \"HoursWages\" SET \"EmpTotalWages\" = "
        "\"EmpTotalWages\" * 10, \"EmpTaxable\" = \"EmpTaxable\" * 10' WHERE \"Name\" = 'DeleteZeroWages'")))
        << query.lastError().text().toStdString();
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
  return readFile(scratch);
}

// The SQL a database keeps for a saved query, read by SQLite itself (a journal beside it is played
// back first).
inline QString savedQuerySql(const QString& database, const char* name) {
  const QString connection = QUuid::createUuid().toString();
  QString sql;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(database);
    if (db.open()) {
      QSqlQuery query(db);
      query.prepare(QStringLiteral("SELECT \"Sql\" FROM \"SavedQueries\" WHERE \"Name\" = ?"));
      query.addBindValue(QString::fromLatin1(name));
      if (query.exec() && query.next()) sql = query.value(0).toString();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(connection);
  return sql;
}

}  // namespace test
