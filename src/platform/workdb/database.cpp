// Opening files, the shared connection of the exclusive openings, saved queries and transactions.

#include "platform/workdb/internal.h"

#include "base/savefile.h"

#include <sqlite3.h>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlRecord>
#include <cstring>
#include <optional>

namespace platform::workdb {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace detail {

namespace {

// The exclusive connections of this process, by canonical path.
QHash<QString, std::weak_ptr<Connection>>& exclusiveConnections() {
  static QHash<QString, std::weak_ptr<Connection>> connections;
  return connections;
}

QString nextQtName() {
  static int counter = 0;
  return QStringLiteral("qm_workdb_%1").arg(++counter);
}

QString errorText(const QSqlError& error) {
  const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return text.trimmed();
}

// SQLite's own Unix files make a database's name whole by following every link in it, which would
// take "/proc/self/fd/<n>/BWK.mdb" back to the work folder's path: the database would be opened,
// and its journal made, by a path that another folder may name by then. Files opened through this
// one are SQLite's own in every other respect, but an absolute name is kept as given, so the kernel
// reaches the database and its journal ("<name>-journal") through the handle kept on the folder
// checked at the start.
const char* asNamedFiles() {
  static const char* const name = [] {
    static sqlite3_vfs* const standard = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs asNamed = *standard;
    asNamed.zName = "quillmate-as-named";
    asNamed.pNext = nullptr;
    asNamed.xFullPathname = [](sqlite3_vfs*, const char* given, int room, char* out) -> int {
      if (given[0] != '/') return standard->xFullPathname(standard, given, room, out);
      const std::size_t length = std::strlen(given);
      if (length + 1 > std::size_t(room)) return SQLITE_CANTOPEN;
      std::memcpy(out, given, length + 1);
      return SQLITE_OK;
    };
    if (sqlite3_vfs_register(&asNamed, 0) != SQLITE_OK) return static_cast<const char*>(nullptr);
    return static_cast<const char*>(asNamed.zName);
  }();
  return name;
}

// Opens the file at `openPath` (a path through the pinned work folder's handle, or the file's own
// path); `canonicalPath` names it in messages and in the table of exclusive openings.
std::shared_ptr<Connection> connect(const QString& openPath, const QString& canonicalPath, Access access) {
  auto connection = std::make_shared<Connection>();
  connection->qtName = nextQtName();
  connection->path = canonicalPath;
  connection->access = access;
  connection->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->qtName);
  // mode=rw: a missing file is an error instead of a new empty database. A busy file fails at once.
  connection->db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=0"));
  const char* files = asNamedFiles();
  if (!files)
    throw Error(
        QStringLiteral("Cannot open the database '%1': SQLite took no file layer").arg(canonicalPath));
  connection->db.setDatabaseName(QUrl::fromLocalFile(openPath).toString(QUrl::FullyEncoded) +
                                 QStringLiteral("?mode=rw&vfs=") + QString::fromLatin1(files));
  if (!connection->db.open()) {
    throw Error(QStringLiteral("Cannot open the database '%1': %2")
                    .arg(canonicalPath, errorText(connection->db.lastError())));
  }
  if (access == Access::Exclusive) {
    // The work data is rebuilt from the template at every start, so it needs no protection against
    // a power cut; skipping the flushes keeps a gathering's many small writes fast.
    connection->run(QStringLiteral("PRAGMA synchronous = OFF"), canonicalPath);
    connection->run(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), canonicalPath);
    // The page cache holds a large company's tables whole (32 MB instead of SQLite's 2 MB). The
    // undo journal stays a file beside the database: its first write is what finds a work folder
    // that cannot be written to, at the start of a gathering.
    connection->run(QStringLiteral("PRAGMA cache_size = -32768"), canonicalPath);
    // Taking the write lock now holds the file from here until the connection closes.
    QSqlQuery lock(connection->db);
    if (!lock.exec(QStringLiteral("BEGIN EXCLUSIVE")) || !lock.exec(QStringLiteral("COMMIT"))) {
      throw Error(
          QStringLiteral("The database '%1' is in use: %2").arg(canonicalPath, errorText(lock.lastError())));
    }
  }
  connection->sqlite = sqliteHandle(connection->db);
  // Reading the schema proves the file is a database and that no one else holds it.
  QSqlQuery probe(connection->db);
  if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
    throw Error(
        QStringLiteral("Cannot open the database '%1': %2").arg(canonicalPath, errorText(probe.lastError())));
  }
  return connection;
}

}  // namespace

Connection::~Connection() {
  tables.clear();
  if (db.isValid()) {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(qtName);
  }
  if (access == Access::Exclusive) {
    auto& open = exclusiveConnections();
    auto it = open.find(path);
    if (it != open.end() && it->expired()) open.erase(it);
  }
}

void Connection::run(const QString& sql, const QString& what) {
  ++writes;
  QSqlQuery query(db);
  if (!query.exec(sql)) throw Error(QStringLiteral("%1: %2").arg(what, errorText(query.lastError())));
}

QSqlQuery Connection::prepare(const QString& sql, const QString& what) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.prepare(sql)) {
    throw Error(QStringLiteral("%1: %2").arg(what, errorText(query.lastError())));
  }
  return query;
}

std::shared_ptr<const TableInfo> Connection::table(const QString& name) {
  const QString key = name.toLower();
  if (auto it = tables.constFind(key); it != tables.cend()) return *it;

  QSqlQuery query(db);
  query.prepare(
      QStringLiteral("SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? "
                     "COLLATE NOCASE"));
  query.addBindValue(name);
  if (!query.exec()) throw Error(QStringLiteral("Cannot read the schema: ") + errorText(query.lastError()));
  if (!query.next()) return nullptr;

  auto info = std::make_shared<TableInfo>();
  info->name = query.value(0).toString();
  info->isView = query.value(1).toString() == u"view";
  query.finish();

  query.prepare(QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?) ORDER BY cid"));
  query.addBindValue(info->name);
  if (!query.exec()) throw Error(QStringLiteral("Cannot read the columns of ") + info->name);
  QList<std::pair<QString, int>> primaryKey;
  while (query.next()) {
    ColumnInfo column;
    column.name = query.value(0).toString();
    column.kind = kindOfDeclaredType(query.value(1).toString(), false);
    if (!query.value(2).isNull()) column.defaultValue = defaultFromSchema(query.value(2).toString());
    if (query.value(3).toInt() > 0) primaryKey.append({query.value(1).toString(), int(info->columns.size())});
    info->addPosition(column.name, int(info->columns.size()));
    info->columns.append(column);
  }
  query.finish();
  // A single INTEGER PRIMARY KEY column is the row id itself: the counter.
  if (primaryKey.size() == 1 && primaryKey[0].first.compare(u"INTEGER", Qt::CaseInsensitive) == 0) {
    info->columns[primaryKey[0].second].kind = ColumnKind::Counter;
  }

  if (!info->isView) {
    query.prepare(QStringLiteral("SELECT name FROM pragma_index_list(?)"));
    query.addBindValue(info->name);
    QStringList indexNames;
    if (query.exec()) {
      while (query.next()) indexNames << query.value(0).toString();
    }
    query.finish();
    const QString prefix = info->name + u'.';
    for (const QString& indexName : indexNames) {
      if (!indexName.startsWith(prefix, Qt::CaseInsensitive)) continue;
      query.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
      query.addBindValue(indexName);
      QStringList columns;
      if (query.exec()) {
        while (query.next()) columns << query.value(0).toString();
      }
      query.finish();
      // Every index the program chooses has one column; others are left to the database.
      if (columns.size() != 1) continue;
      info->indexes.append({indexName.mid(prefix.size()), info->position(columns[0])});
    }
  }
  tables.insert(key, info);
  return info;
}

void DatabaseState::track(const std::shared_ptr<RecordsetState>& recordset) {
  // Recordsets that are gone are dropped here, so a long-lived opening does not collect them.
  recordsets.removeIf([](const std::weak_ptr<RecordsetState>& weak) { return weak.expired(); });
  recordsets.append(recordset);
}

Connection& DatabaseState::live(const char* operation) const {
  if (!connection) {
    throw Error(QStringLiteral("%1: the database '%2' is closed").arg(QLatin1StringView(operation), path));
  }
  return *connection;
}

QString quoted(const QString& identifier) {
  QString out = identifier;
  out.replace(u'"', QStringLiteral("\"\""));
  return u'"' + out + u'"';
}

}  // namespace detail

using detail::Connection;
using detail::DatabaseState;

Database Workspace::openDatabase(const QString& path, Access access) const {
  // A file of the work folder is opened through the handle kept on the folder checked at the start
  // ("/proc/self/fd/<n>/BWK.mdb", which SQLite keeps as given: asNamedFiles), so neither the
  // database nor the journal SQLite makes beside it at each transaction can be reached by the
  // folder's path, which a folder swapped in later may name; a folder already swapped when the
  // database is opened is refused.
  QString replaced;
  const std::optional<QString> openPath = base::pathInPinnedFolder(path, &replaced);
  if (!openPath) throw Error(replaced);
  const QFileInfo file(*openPath);
  if (!file.isFile()) throw Error(QStringLiteral("Could not find the database file '%1'").arg(path));
  const QString canonical = file.canonicalFilePath();

  std::shared_ptr<Connection> connection;
  if (access == Access::Exclusive) {
    auto& open = detail::exclusiveConnections();
    connection = open.value(canonical).lock();
    if (!connection) {
      connection = detail::connect(*openPath, canonical, access);
      open.insert(canonical, connection);
    }
  } else {
    connection = detail::connect(*openPath, canonical, access);
  }
  auto state = std::make_shared<DatabaseState>();
  state->connection = std::move(connection);
  state->path = path;
  return Database(std::move(state));
}

DatabaseState& Database::state() const {
  if (!d_) throw Error(QStringLiteral("The database is not open"));
  return *d_;
}

bool Database::isOpen() const { return d_ && d_->connection; }

QString Database::path() const { return d_ ? d_->path : QString(); }

void Database::close() {
  if (!d_ || !d_->connection) return;
  for (const auto& weak : std::as_const(d_->recordsets)) {
    if (auto rs = weak.lock()) rs->release();
  }
  d_->recordsets.clear();
  d_->connection.reset();
}

bool Database::hasSavedQuery(const QString& name) const {
  Connection& c = state().live("hasSavedQuery");
  QSqlQuery query = c.prepare(QStringLiteral("SELECT 1 FROM \"SavedQueries\" WHERE \"Name\" = ?"),
                              QStringLiteral("Cannot read the saved queries"));
  query.addBindValue(name);
  return query.exec() && query.next();
}

QStringList Database::savedQueryNames() const {
  Connection& c = state().live("savedQueryNames");
  QSqlQuery query = c.prepare(QStringLiteral("SELECT \"Name\" FROM \"SavedQueries\" ORDER BY rowid"),
                              QStringLiteral("Cannot read the saved queries"));
  QStringList names;
  if (query.exec()) {
    while (query.next()) names << query.value(0).toString();
  }
  return names;
}

void Database::execute(const QString& savedQueryName) {
  Connection& c = state().live("execute");
  QSqlQuery lookup =
      c.prepare(QStringLiteral("SELECT \"Kind\", \"Sql\" FROM \"SavedQueries\" WHERE \"Name\" = ?"),
                QStringLiteral("Cannot read the saved queries"));
  lookup.addBindValue(savedQueryName);
  if (!lookup.exec()) {
    throw Error(QStringLiteral("Cannot read the saved queries: ") + detail::errorText(lookup.lastError()));
  }
  if (!lookup.next()) {
    throw Error(QStringLiteral("The saved query '%1' does not exist in '%2'").arg(savedQueryName, d_->path));
  }
  const QString kind = lookup.value(0).toString();
  const QString sql = lookup.value(1).toString();
  lookup.finish();
  if (kind != u"delete") {
    throw Error(
        QStringLiteral("The saved query '%1' is a select query and cannot be run").arg(savedQueryName));
  }
  // The statement is the template's own text; nothing from outside goes into it.
  c.run(sql, QStringLiteral("The saved query '%1' failed").arg(savedQueryName));
}

Recordset Database::openTable(const QString& table) {
  Connection& c = state().live("openTable");
  auto info = c.table(table);
  if (!info) throw Error(QStringLiteral("The table '%1' does not exist in '%2'").arg(table, d_->path));
  if (info->isView) {
    throw Error(
        QStringLiteral("'%1' is a query, not a table; open it with a SELECT statement").arg(info->name));
  }
  auto rs = std::make_shared<detail::RecordsetState>();
  rs->db = d_;
  rs->source = info->name;
  rs->table = true;
  rs->info = std::move(info);
  d_->track(rs);
  Recordset recordset(rs);
  recordset.setIndex(QString());
  return recordset;
}

Recordset Database::openQuery(const QString& sql, const QVariantList& parameters) {
  Connection& c = state().live("openQuery");
  const QString head = sql.trimmed().left(6).toUpper();
  if (!head.startsWith(u"SELECT") && !head.startsWith(u"WITH")) {
    throw Error(QStringLiteral("Only a SELECT statement can open a recordset: ") + sql);
  }
  QSqlQuery query = c.prepare(sql, QStringLiteral("Cannot prepare the query '%1'").arg(sql));
  for (const QVariant& parameter : parameters) {
    query.addBindValue(detail::toStorage(parameter, ColumnKind::Other, QStringLiteral("parameter")));
  }
  if (!query.exec()) {
    throw Error(QStringLiteral("The query '%1' failed: %2").arg(sql, detail::errorText(query.lastError())));
  }
  auto info = std::make_shared<detail::TableInfo>();
  const QSqlRecord record = query.record();
  for (int i = 0; i < record.count(); ++i) {
    const QSqlField field = record.field(i);
    detail::ColumnInfo column;
    column.name = field.name();
    // A column taken straight from a table keeps that column's kind; a computed one is Other.
    if (!field.tableName().isEmpty()) {
      if (auto source = c.table(field.tableName())) {
        const int p = source->position(field.name());
        if (p >= 0) column.kind = source->columns[p].kind;
      }
    }
    info->addPosition(column.name, i);
    info->columns.append(column);
  }
  auto rs = std::make_shared<detail::RecordsetState>();
  while (query.next()) {
    QList<QVariant> row;
    row.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) row.append(query.value(i));
    rs->rows.append(std::move(row));
  }
  query.finish();
  rs->db = d_;
  rs->source = sql;
  rs->info = std::move(info);
  d_->track(rs);
  return Recordset(rs);
}

QSqlDatabase Database::qtDatabase() const {
  Connection& c = state().live("qtDatabase");
  ++c.writes;  // what is done through Qt's own classes is not seen here
  return c.db;
}

Transaction::Transaction(const Database& db) {
  connection_ = db.state().connection;
  if (!connection_) throw Error(QStringLiteral("A transaction needs an open database"));
  depth_ = connection_->transactionDepth + 1;
  connection_->run(depth_ == 1 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT qm_tx_%1").arg(depth_),
                   QStringLiteral("Cannot start a transaction"));
  connection_->transactionDepth = depth_;
}

void Transaction::commit() {
  if (done_) throw Error(QStringLiteral("The transaction has already ended"));
  if (connection_->transactionDepth != depth_) {
    throw Error(QStringLiteral("An inner transaction is still open"));
  }
  connection_->run(depth_ == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE qm_tx_%1").arg(depth_),
                   QStringLiteral("Cannot commit the transaction"));
  connection_->transactionDepth = depth_ - 1;
  done_ = true;
}

Transaction::~Transaction() {
  if (done_ || connection_->transactionDepth < depth_) return;
  // Undo this level and every level still open inside it.
  ++connection_->writes;
  QSqlQuery query(connection_->db);
  if (depth_ == 1) {
    query.exec(QStringLiteral("ROLLBACK"));
  } else {
    query.exec(QStringLiteral("ROLLBACK TO qm_tx_%1").arg(depth_));
    query.exec(QStringLiteral("RELEASE qm_tx_%1").arg(depth_));
  }
  connection_->transactionDepth = depth_ - 1;
}

}  // namespace platform::workdb
