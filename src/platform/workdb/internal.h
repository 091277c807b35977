#pragma once
// The working database's inner parts, shared by its source files only.

#include "platform/workdb/workdb.h"

#include <QtCore/QBitArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::workdb::detail {

// SQLite's own connection under Qt's driver, or nullptr when the driver is not SQLite's.
sqlite3* sqliteHandle(const QSqlDatabase& db);

// A write statement prepared on SQLite's own connection, its values bound straight in (direct.cpp).
class DirectStatement {
 public:
  // Nothing when there is no handle or the statement does not prepare (Qt's path then says why).
  static std::unique_ptr<DirectStatement> prepare(sqlite3* db, const QString& sql);
  ~DirectStatement();
  DirectStatement(const DirectStatement&) = delete;
  DirectStatement& operator=(const DirectStatement&) = delete;

  // Whether a stored value is of a form this path binds.
  static bool binds(const QVariant& value);
  // Binds the value at the 0-based position; the value must outlive run(). False when it fails.
  bool bind(int position, const QVariant& value);
  // Runs the statement and makes it ready for the next row; the error text, or nothing.
  QString run();
  void clearBindings();

 private:
  DirectStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

struct ColumnInfo {
  QString name;
  ColumnKind kind = ColumnKind::Other;
  QVariant defaultValue;  // stored form; null when the column has no default
};

struct IndexInfo {
  QString name;  // as chosen by setIndex: the part after "<table>."
  int column = -1;
};

struct TableInfo {
  QString name;  // as the schema spells it
  bool isView = false;
  QList<ColumnInfo> columns;
  // Lower-case name -> position, and the schema's own spelling too: the program names columns as
  // the schema does, and a field looked up per row would otherwise lower-case its name every time.
  QHash<QString, int> positionByName;
  QList<IndexInfo> indexes;

  int position(const QString& columnName) const {
    if (const auto it = positionByName.constFind(columnName); it != positionByName.cend()) return *it;
    return positionByName.value(columnName.toLower(), -1);
  }
  void addPosition(const QString& columnName, int position) {
    for (const QString& key : {columnName.toLower(), columnName}) {
      if (!positionByName.contains(key)) positionByName.insert(key, position);
    }
  }
};

// One SQLite connection. Exclusive openings of one file in this process share it.
struct Connection {
  ~Connection();

  QString qtName;
  QString path;  // canonical
  Access access = Access::Exclusive;
  QSqlDatabase db;
  sqlite3* sqlite = nullptr;  // the same connection, for the direct writes
  int transactionDepth = 0;
  // Counts the statements that may have changed rows (writes, saved queries, transaction ends).
  // A walk's rows read ahead are good only while it stands still.
  quint64 writes = 0;
  QHash<QString, std::shared_ptr<const TableInfo>> tables;  // lower-case name -> info

  // Runs a statement without results; throws Error naming `what` when it fails.
  void run(const QString& sql, const QString& what);
  // The table or view of that name (case-insensitive), or nullptr when there is none.
  std::shared_ptr<const TableInfo> table(const QString& name);
  QSqlQuery prepare(const QString& sql, const QString& what);
};

struct DatabaseState {
  std::shared_ptr<Connection> connection;  // null once closed
  QString path;
  QList<std::weak_ptr<RecordsetState>> recordsets;

  Connection& live(const char* operation) const;
  void track(const std::shared_ptr<RecordsetState>& recordset);
};

struct RecordsetState {
  ~RecordsetState() { release(); }
  void release();
  bool isOpen() const { return db != nullptr; }

  std::shared_ptr<DatabaseState> db;  // null once closed
  QString source;
  bool table = false;

  // Columns of either kind of recordset.
  std::shared_ptr<const TableInfo> info;

  // Query recordsets: every row, read at opening.
  QList<QList<QVariant>> rows;
  qsizetype rowIndex = 0;

  // Table recordsets: the cursor.
  enum class Position { OnRow, Deleted, AtEnd, Nowhere };
  Position position = Position::AtEnd;
  int indexColumn = -1;  // -1: the table's own order
  QString indexName;
  qint64 rowid = 0;
  QVariant key;            // the current row's index key
  QList<QVariant> values;  // the current row

  // The rows after the current one in walk order, read in one statement while nothing is written
  // (Connection::writes at aheadStamp). After a write the walk reads one row a step again, and the
  // batch doubles with each step taken without writes in between.
  struct Row {
    qint64 rowid = 0;
    QList<QVariant> values;
  };
  QList<Row> ahead;
  qsizetype aheadNext = 0;
  quint64 aheadStamp = 0;
  int aheadSize = 1;
  bool noMatch = false;

  enum class Mode { None, Edit, Add };
  Mode mode = Mode::None;
  QList<QVariant> buffer;
  QBitArray dirty;
  bool bufferIsDefaults = false;  // the buffer holds every column's default and nothing is dirty

  // Prepared statements, kept for the life of the opening.
  QHash<QString, QSqlQuery> statements;
  // The row writes by the columns they set: the direct statement when there is one, else Qt's.
  struct Write {
    QString sql;
    QList<int> columns;
    std::unique_ptr<DirectStatement> direct;
    QSqlQuery qt;
    bool qtPrepared = false;
  };
  QHash<QBitArray, std::shared_ptr<Write>> inserts;
  QHash<QBitArray, std::shared_ptr<Write>> updates;
};

// Conversions between the program's values and what a column stores (values.cpp).
ColumnKind kindOfDeclaredType(const QString& declaredType, bool isRowidAlias);
QVariant defaultFromSchema(const QString& defaultText);
// The stored form of `value` for a column of this kind; throws Error naming the column.
QVariant toStorage(const QVariant& value, ColumnKind kind, const QString& column);
QVariant naturalValue(const QVariant& stored, ColumnKind kind, const QString& column);
QString textOf(const QVariant& stored, ColumnKind kind, const QString& column);
base::Currency currencyOf(const QVariant& stored, ColumnKind kind, const QString& column);
double doubleOf(const QVariant& stored, ColumnKind kind, const QString& column);
int intOf(const QVariant& stored, ColumnKind kind, const QString& column);
bool boolOf(const QVariant& stored, ColumnKind kind, const QString& column);
QDateTime dateTimeOf(const QVariant& stored, ColumnKind kind, const QString& column);

QString quoted(const QString& identifier);

}  // namespace platform::workdb::detail
