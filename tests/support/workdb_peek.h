#pragma once
// Looking into a working-database file the way another program would: its own plain connection,
// which gets nothing while the program holds the file exclusively.

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace test {

// Row count of a table; -1 when the file cannot be read now (held, missing, no such table).
inline int rowsIn(const QString& databaseFile, const QString& table) {
  int rows = -1;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    db.setDatabaseName(databaseFile);
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(QStringLiteral("SELECT COUNT(*) FROM \"") + table + u'"') && q.next())
        rows = q.value(0).toInt();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("peek"));
  return rows;
}

}  // namespace test
