// Row writes bound straight into SQLite. The working database is SQLite behind Qt's driver; a
// gathering adds and edits rows by the ten thousand, and Qt's binding (a placeholder name made and
// a value copied for every value, an error object for every run) cost about as much as SQLite's
// own work. The statement is prepared on the connection the driver holds, so it sees the same
// transaction.

#include "platform/workdb/internal.h"

#include <sqlite3.h>
#include <QtSql/QSqlDriver>

namespace platform::workdb::detail {

sqlite3* sqliteHandle(const QSqlDatabase& db) {
  const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(handle.constData());
}

std::unique_ptr<DirectStatement> DirectStatement::prepare(sqlite3* db, const QString& sql) {
  if (!db) return nullptr;
  sqlite3_stmt* stmt = nullptr;
  const QByteArray text = sql.toUtf8();
  if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;  // the caller's own path prepares it again and reports why it fails
  }
  return std::unique_ptr<DirectStatement>(new DirectStatement(db, stmt));
}

DirectStatement::~DirectStatement() { sqlite3_finalize(stmt_); }

// The forms the working database stores (values.cpp): text, whole numbers, numbers, yes/no and
// null. A null text counts as null, as Qt's driver binds it.
bool DirectStatement::binds(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::Double:
      return true;
    default:
      return false;
  }
}

bool DirectStatement::bind(int position, const QVariant& value) {
  const int at = position + 1;
  int result = SQLITE_OK;
  if (value.isNull()) {
    result = sqlite3_bind_null(stmt_, at);
  } else {
    switch (value.typeId()) {
      case QMetaType::QString: {
        const QString* text = static_cast<const QString*>(value.constData());
        if (text->isNull()) {
          result = sqlite3_bind_null(stmt_, at);
        } else {
          // The value outlives the run: it is kept in the recordset's buffer until the row is written.
          result = sqlite3_bind_text16(stmt_, at, text->utf16(), static_cast<int>(text->size() * 2),
                                       SQLITE_STATIC);
        }
        break;
      }
      case QMetaType::LongLong:
      case QMetaType::Int:
      case QMetaType::Bool:
        result = sqlite3_bind_int64(stmt_, at, value.toLongLong());
        break;
      case QMetaType::Double:
        result = sqlite3_bind_double(stmt_, at, value.toDouble());
        break;
      default:
        return false;
    }
  }
  return result == SQLITE_OK;
}

QString DirectStatement::run() {
  const int result = sqlite3_step(stmt_);
  QString error;
  if (result != SQLITE_DONE) error = QString::fromUtf8(sqlite3_errmsg(db_));
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  return error;
}

void DirectStatement::clearBindings() { sqlite3_clear_bindings(stmt_); }

}  // namespace platform::workdb::detail
