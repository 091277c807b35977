// Table and query recordsets, and their fields.
//
// A table recordset keeps no copy of the table: it remembers the current row's id and index key,
// and a move asks the database for the rows that follow in index order. A walk with no writes in
// between reads a growing batch of rows per statement; any write through the connection drops the
// rows read ahead, so the walk still sees the table as it is now.

#include "platform/workdb/internal.h"

#include <QtSql/QSqlError>
#include <algorithm>
#include <concepts>

namespace platform::workdb {

using detail::RecordsetState;
using Position = RecordsetState::Position;
using Mode = RecordsetState::Mode;

namespace {

[[noreturn]] void noCurrentRecord(const RecordsetState& rs) {
  throw Error(QStringLiteral("No current record in '%1'").arg(rs.source));
}

[[noreturn]] void notUpdatable(const RecordsetState& rs) {
  throw Error(QStringLiteral("The query recordset '%1' cannot be updated").arg(rs.source));
}

// The driver's own message is preferred, and Qt's combined text stands in when that is empty.
// runWrite() hands this text on as its error, where an empty string means success.
QString sqlError(const QSqlQuery& query) {
  const QSqlError e = query.lastError();
  return (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
}

// The connection is looked up through the database state at each call and not kept in the
// recordset, so a use after close() ends in an Error here instead of reaching a released
// connection.
detail::Connection& connectionOf(const RecordsetState& rs, const char* operation) {
  if (!rs.db) {
    throw Error(
        QStringLiteral("%1: the recordset '%2' is closed").arg(QLatin1StringView(operation), rs.source));
  }
  return rs.db->live(operation);
}

// The prepared statement for `key`, made from `sql` on first use.
QSqlQuery& statement(RecordsetState& rs, const QString& key, const QString& sql) {
  // The reference returned points into the hash, and a later insert may move its entries. Finish
  // with one statement before asking for another that may still have to be made, as readAhead()
  // does with its two lookups.
  auto it = rs.statements.find(key);
  if (it == rs.statements.end()) {
    detail::Connection& c = connectionOf(rs, "recordset");
    it = rs.statements.insert(
        key, c.prepare(sql, QStringLiteral("Cannot prepare a statement on '%1'").arg(rs.source)));
  }
  return *it;
}

// The same, with the SQL text made only when the statement is not prepared yet: the writes run
// once per row, and building their text each time cost more than the statement itself.
template <std::invocable Sql>
QSqlQuery& statement(RecordsetState& rs, const QString& key, Sql&& sql) {
  auto it = rs.statements.find(key);
  if (it != rs.statements.end()) return *it;
  // The text is turned into a QString so that this call picks the overload above, which prepares
  // and stores the statement. Both overloads share one hash, so a key must stand for the same SQL
  // in either.
  return statement(rs, key, QString(sql()));
}

// The row id comes first, which puts table column i at result position i + 1. fetchAhead() relies
// on that, and on `*` giving the columns in the order of info->columns.
QString selectFrom(const RecordsetState& rs) {
  return QStringLiteral("SELECT rowid, * FROM ") + detail::quoted(rs.info->name);
}

// Equal index keys are ordered by row id, the same order readAhead() continues in. If the two
// differed, a walk begun here could skip or repeat rows.
QString orderBy(const RecordsetState& rs) {
  if (rs.indexColumn < 0) return QStringLiteral(" ORDER BY rowid LIMIT 1");
  return QStringLiteral(" ORDER BY ") + detail::quoted(rs.info->columns[rs.indexColumn].name) +
         QStringLiteral(", rowid LIMIT 1");
}

// Needs a current index: with indexColumn at -1 there is no column to name, so callers check for
// that first.
QString keyColumn(const RecordsetState& rs) { return detail::quoted(rs.info->columns[rs.indexColumn].name); }

// Runs a prepared statement and appends its rows to the read-ahead; returns how many it gave.
qsizetype fetchAhead(RecordsetState& rs, QSqlQuery& query) {
  if (!query.exec()) {
    throw Error(QStringLiteral("Cannot read '%1': %2").arg(rs.source, sqlError(query)));
  }
  const qsizetype n = rs.info->columns.size();
  qsizetype got = 0;
  while (query.next()) {
    RecordsetState::Row row;
    row.rowid = query.value(0).toLongLong();
    row.values.resize(n);
    for (qsizetype i = 0; i < n; ++i) row.values[i] = query.value(int(i) + 1);
    rs.ahead.append(std::move(row));
    ++got;
  }
  // Ends the read, so the kept statement holds no open cursor on the table and can be bound and
  // run again.
  query.finish();
  return got;
}

void dropAhead(RecordsetState& rs) {
  rs.ahead.clear();
  rs.aheadNext = 0;
}

// Makes the next row read ahead current; false when none is left.
bool takeAhead(RecordsetState& rs) {
  if (rs.aheadNext >= rs.ahead.size()) return false;
  RecordsetState::Row& row = rs.ahead[rs.aheadNext++];
  rs.rowid = row.rowid;
  // The values are moved out, so an entry before aheadNext is spent and must not be read again.
  rs.values = std::move(row.values);
  // The key is taken from the values just made current, so the two agree when readAhead() later
  // binds the key to find the rows that follow.
  rs.key = rs.indexColumn >= 0 ? rs.values[rs.indexColumn] : QVariant();
  rs.position = Position::OnRow;
  // `row` refers into the list being cleared here, so this has to stay after its last use.
  if (rs.aheadNext == rs.ahead.size()) dropAhead(rs);
  return true;
}

// Runs a prepared one-row statement and makes its row current; false when it gave none. The walk
// starts afresh from it.
bool fetchRow(RecordsetState& rs, QSqlQuery& query) {
  // The old rows must go first because fetchAhead() appends: otherwise takeAhead() would hand out
  // a stale row instead of the one just read.
  dropAhead(rs);
  rs.aheadStamp = connectionOf(rs, "read").writes;
  rs.aheadSize = 1;
  fetchAhead(rs, query);
  return takeAhead(rs);
}

// rowid and key are kept on purpose. After remove() takes out row 5 of a table walked in its own
// order, moveNext() still asks for rowid > 5 and lands on the row that followed it.
void leaveRow(RecordsetState& rs, Position position) {
  rs.position = position;
  rs.values.clear();
  dropAhead(rs);
}

void discardPending(RecordsetState& rs) {
  // After an added row only the columns it set differ from the defaults: those are put back, so the
  // next AddNew (a gathering adds a row per employee) finds the buffer ready.
  if (rs.mode == Mode::Add && rs.buffer.size() == rs.info->columns.size() &&
      rs.dirty.size() == rs.buffer.size()) {
    // With three columns of which only the second was set, only that one is put back. The buffer
    // of an edit holds a row's values instead of defaults, so it takes the other branch and is
    // emptied.
    for (qsizetype i = 0; i < rs.dirty.size(); ++i) {
      if (rs.dirty.testBit(i)) rs.buffer[i] = rs.info->columns[i].defaultValue;
    }
    rs.dirty.fill(false);
    rs.bufferIsDefaults = true;
  } else {
    rs.buffer.clear();
    rs.dirty.clear();
    rs.bufferIsDefaults = false;
  }
  rs.mode = Mode::None;
}

// An empty table is no error at this level: the cursor goes to AtEnd and the caller decides.
// moveFirst() throws, while setIndex() accepts it.
bool tableFirst(RecordsetState& rs) {
  const QString key = QStringLiteral("first:") + rs.indexName;
  if (fetchRow(rs, statement(rs, key, selectFrom(rs) + orderBy(rs)))) return true;
  leaveRow(rs, Position::AtEnd);
  return false;
}

constexpr int kLongestReadAhead = 256;

// Reads up to rs.aheadSize rows after the current one, in walk order, into the read-ahead.
void readAhead(RecordsetState& rs) {
  // The limit covers both lookups together. With a limit of 4 and the current row at key 'B', row
  // id 7, if one more 'B' row follows, the second lookup asks for 3 rows with a greater key.
  const int limit = rs.aheadSize;
  const QString limitClause = QStringLiteral(" LIMIT ?");
  if (rs.indexColumn < 0) {
    QSqlQuery& q = statement(rs, QStringLiteral("next:"), [&]() -> QString {
      return selectFrom(rs) + QStringLiteral(" WHERE rowid > ? ORDER BY rowid") + limitClause;
    });
    q.bindValue(0, rs.rowid);
    q.bindValue(1, limit);
    fetchAhead(rs, q);
    return;
  }
  // The next rows with the same key, then the rows with a greater key. (Rows with equal keys follow
  // their row ids; two plain lookups keep both on the index.) Null keys sort first.
  const bool null = rs.key.isNull();
  // In SQL a comparison with null is never true, so `= ?` would find no further null keys. Null
  // keys get a statement text of their own, and the prefix in the hash key keeps the two forms
  // apart.
  QSqlQuery& same = statement(
      rs, (null ? QStringLiteral("samenull:") : QStringLiteral("same:")) + rs.indexName, [&]() -> QString {
        return selectFrom(rs) + QStringLiteral(" WHERE ") + keyColumn(rs) +
               (null ? QStringLiteral(" IS NULL") : QStringLiteral(" = ?")) +
               QStringLiteral(" AND rowid > ? ORDER BY rowid") + limitClause;
      });
  // The null form has no placeholder for the key, so the positions are counted: the row id is at 0
  // there and at 1 otherwise.
  int p = 0;
  if (!null) same.bindValue(p++, rs.key);
  same.bindValue(p++, rs.rowid);
  same.bindValue(p, limit);
  const qsizetype got = fetchAhead(rs, same);
  // Rows with the same key already fill the batch. Those with a greater key come after them and
  // are left to a later batch.
  if (got >= limit) return;
  QSqlQuery& greater = statement(
      rs, (null ? QStringLiteral("keyed:") : QStringLiteral("greater:")) + rs.indexName, [&]() -> QString {
        return selectFrom(rs) + QStringLiteral(" WHERE ") + keyColumn(rs) +
               (null ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" > ?")) +
               QStringLiteral(" ORDER BY ") + keyColumn(rs) + QStringLiteral(", rowid") + limitClause;
      });
  p = 0;
  if (!null) greater.bindValue(p++, rs.key);
  greater.bindValue(p, limit - int(got));
  fetchAhead(rs, greater);
}

// Steps to the row after the current one, from the read-ahead while its stamp matches the
// connection's write count, else by a new query from rowid and key. Writes by other recordsets on
// the same connection count too.
bool tableNext(RecordsetState& rs) {
  const quint64 writes = connectionOf(rs, "moveNext").writes;
  if (rs.aheadStamp == writes) {
    if (takeAhead(rs)) return true;
    // The batch ran out with no write since it was read. After moveFirst() leaves the size at 1,
    // the following batches are 2, 4, 8 and so on up to 256.
    rs.aheadSize = std::min(rs.aheadSize * 2, kLongestReadAhead);
  } else {
    // Something may have changed, so even unread rows are thrown away. A loop that writes on each
    // step therefore reads one row at a time and wastes no large batches.
    dropAhead(rs);
    rs.aheadSize = 1;
  }
  rs.aheadStamp = writes;
  readAhead(rs);
  if (takeAhead(rs)) return true;
  leaveRow(rs, Position::AtEnd);
  return false;
}

}  // namespace

// The statements are dropped before `db`, since this may be the last owner of the database state
// and statements must be gone before their connection closes. `info` and `source` stay, so error
// messages and Field::name() still work afterwards.
void RecordsetState::release() {
  statements.clear();
  inserts.clear();
  updates.clear();
  ahead.clear();
  rows.clear();
  values.clear();
  buffer.clear();
  bufferIsDefaults = false;
  db.reset();
}

RecordsetState& Recordset::state() const {
  if (!d_ || !d_->isOpen()) {
    throw Error(QStringLiteral("The recordset '%1' is not open").arg(d_ ? d_->source : QString()));
  }
  return *d_;
}

bool Recordset::isOpen() const { return d_ && d_->isOpen(); }

void Recordset::close() {
  if (d_) d_->release();
}

bool Recordset::isTable() const { return state().table; }

QString Recordset::source() const { return d_ ? d_->source : QString(); }

// Chooses the walk order and goes to its first row. An empty name returns to the table's own
// order, with the column at -1.
void Recordset::setIndex(const QString& name) {
  RecordsetState& rs = state();
  if (!rs.table) notUpdatable(rs);
  int column = -1;
  QString chosen;
  if (!name.isEmpty()) {
    for (const auto& index : rs.info->indexes) {
      if (index.name.compare(name, Qt::CaseInsensitive) == 0) {
        column = index.column;
        // The table's spelling is kept, not the caller's, so the statement keys built from
        // indexName are the same whatever case the caller used.
        chosen = index.name;
      }
    }
    // Thrown before anything is changed: a wrong name leaves the pending row, the order and the
    // position as they were.
    if (column < 0) {
      throw Error(QStringLiteral("'%1' is not an index of the table '%2'").arg(name, rs.source));
    }
  }
  discardPending(rs);
  rs.indexColumn = column;
  rs.indexName = chosen;
  rs.noMatch = false;
  tableFirst(rs);
}

QString Recordset::index() const { return state().indexName; }

void Recordset::seek(const QVariant& key) {
  RecordsetState& rs = state();
  if (!rs.table) notUpdatable(rs);
  if (rs.indexColumn < 0) {
    throw Error(QStringLiteral("Seek on '%1' needs a current index").arg(rs.source));
  }
  discardPending(rs);
  const auto& column = rs.info->columns[rs.indexColumn];
  // Of several rows with the key, orderBy() gives the one with the lowest row id, so moveNext()
  // then passes through the rest. A key stored as null matches no row, because `= ?` is never true
  // for null.
  QSqlQuery& q = statement(
      rs, QStringLiteral("seek:") + rs.indexName,
      selectFrom(rs) + QStringLiteral(" WHERE ") + keyColumn(rs) + QStringLiteral(" = ?") + orderBy(rs));
  q.bindValue(0, detail::toStorage(key, column.kind, column.name));
  rs.noMatch = !fetchRow(rs, q);
  // fetchRow() leaves the old position in place when it finds nothing. Without this step the row
  // from before the seek would still count as current and could be edited or removed.
  if (rs.noMatch) leaveRow(rs, Position::Nowhere);
}

// Tells how the last seek() ended. moveFirst() and moveNext() do not reset it, but setIndex()
// does.
bool Recordset::noMatch() const { return state().noMatch; }

void Recordset::moveFirst() {
  RecordsetState& rs = state();
  discardPending(rs);
  if (rs.table) {
    if (!tableFirst(rs)) noCurrentRecord(rs);
  } else {
    rs.rowIndex = 0;
    if (rs.rows.isEmpty()) noCurrentRecord(rs);
  }
}

void Recordset::moveNext() {
  RecordsetState& rs = state();
  // A row pending from addNew() or edit() is dropped without being written, even when the move
  // then throws. Call update() first to keep it.
  discardPending(rs);
  if (rs.table) {
    // Deleted is let through, so a loop can remove the current row and go on from its place.
    if (rs.position == Position::AtEnd || rs.position == Position::Nowhere) noCurrentRecord(rs);
    tableNext(rs);
  } else {
    if (rs.rowIndex >= rs.rows.size()) noCurrentRecord(rs);
    // The index may come to equal the row count, which is what eof() tests. With 3 rows, the third
    // step gives index 3 and eof; a fourth throws.
    ++rs.rowIndex;
  }
}

// A removed row is not the end: after remove() this is still false until moveNext() finds nothing
// more.
bool Recordset::eof() const {
  const RecordsetState& rs = state();
  if (!rs.table) return rs.rowIndex >= rs.rows.size();
  return rs.position == Position::AtEnd || rs.position == Position::Nowhere;
}

// Starts a pending row from the column defaults and leaves the cursor alone, so the current row is
// the same after update(). A second call before update() fills the buffer again and loses what was
// set.
void Recordset::addNew() {
  RecordsetState& rs = state();
  if (!rs.table) notUpdatable(rs);
  const qsizetype n = rs.info->columns.size();
  if (!rs.bufferIsDefaults || rs.buffer.size() != n) {
    rs.buffer.resize(n);
    for (qsizetype i = 0; i < n; ++i) rs.buffer[i] = rs.info->columns[i].defaultValue;
    rs.dirty = QBitArray(n);
  }
  // assign() may change the buffer from now on. discardPending() sets the flag again once the
  // changed columns are put back.
  rs.bufferIsDefaults = false;
  rs.mode = Mode::Add;
}

void Recordset::edit() {
  RecordsetState& rs = state();
  if (!rs.table) notUpdatable(rs);
  if (rs.position != Position::OnRow) noCurrentRecord(rs);
  // Works on a copy, so cancelUpdate() needs only to drop the buffer and the current row's values
  // are still intact.
  rs.buffer = rs.values;
  rs.dirty = QBitArray(rs.values.size());
  rs.bufferIsDefaults = false;
  rs.mode = Mode::Edit;
}

namespace {

// The write that sets the dirty columns of the pending row, made on first use. The key is the set
// of columns, so a row written like the last one finds its statement without any text being made.
RecordsetState::Write& writeFor(RecordsetState& rs, bool insert) {
  auto& writes = insert ? rs.inserts : rs.updates;
  if (auto it = writes.find(rs.dirty); it != writes.end()) return **it;
  // The hash holds a shared pointer, so the Write keeps its address when the hash grows and the
  // reference returned stays good.
  auto made = std::make_shared<RecordsetState::Write>();
  RecordsetState::Write& write = *made;
  for (int i = 0; i < rs.dirty.size(); ++i) {
    if (rs.dirty.testBit(i)) write.columns.append(i);
  }
  const QString table = detail::quoted(rs.info->name);
  QString sql;
  // With no column set there would be empty lists to write, so SQLite's form for a row of defaults
  // is used. An update without changed columns does not get here, as update() checks first.
  if (insert && write.columns.isEmpty()) {
    sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES");
  } else if (insert) {
    QStringList names, marks;
    // Only the columns set are named. With columns 0 and 2 of three set, there are two names and
    // two marks, and the schema's default fills column 1.
    for (int i : write.columns) {
      names << detail::quoted(rs.info->columns[i].name);
      marks << QStringLiteral("?");
    }
    sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(u", ") +
          QStringLiteral(") VALUES (") + marks.join(u", ") + u')';
  } else {
    QStringList sets;
    for (int i : write.columns) sets << detail::quoted(rs.info->columns[i].name) + QStringLiteral(" = ?");
    sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(u", ") +
          QStringLiteral(" WHERE rowid = ?");
  }
  write.sql = sql;
  detail::Connection& c = connectionOf(rs, "update");
  write.direct = detail::DirectStatement::prepare(c.sqlite, sql);
  if (!write.direct) {
    write.qt = c.prepare(sql, QStringLiteral("Cannot prepare a statement on '%1'").arg(rs.source));
    write.qtPrepared = true;
  }
  // Stored only once a statement is prepared: if Qt's prepare throws, no half-made entry is left
  // to be found by the next call.
  writes.insert(rs.dirty, made);
  return write;
}

// Writes the pending row's dirty columns (and, for an edit, the row id last); the error text or nothing.
QString runWrite(RecordsetState& rs, RecordsetState::Write& write, std::optional<qint64> rowid) {
  bool direct = write.direct != nullptr;
  // One value outside the directly bound forms sends the whole row through Qt, since a row is
  // written by a single statement.
  for (int i : write.columns) direct = direct && detail::DirectStatement::binds(rs.buffer[i]);
  const QVariant id = rowid ? QVariant(*rowid) : QVariant();
  if (direct) {
    int k = 0;
    bool bound = true;
    // `k` counts placeholders while `i` is a column. For columns 0 and 2 of an edit, the values go
    // to positions 0 and 1 and the row id to 2. Bound text points into rs.buffer, so the buffer
    // must not change before run().
    for (int i : write.columns) bound = bound && write.direct->bind(k++, rs.buffer[i]);
    if (rowid) bound = bound && write.direct->bind(k, id);
    if (bound) return write.direct->run();
    write.direct->clearBindings();  // Qt's driver below says what it makes of the value
  }
  // Reached with a direct statement in place when a value could not be bound there. Qt's statement
  // is then prepared once and kept beside it for later rows.
  if (!write.qtPrepared) {
    write.qt = connectionOf(rs, "update")
                   .prepare(write.sql, QStringLiteral("Cannot prepare a statement on '%1'").arg(rs.source));
    write.qtPrepared = true;
  }
  QSqlQuery& q = write.qt;
  int k = 0;
  for (int i : write.columns) q.bindValue(k++, rs.buffer[i]);
  if (rowid) q.bindValue(k, id);
  if (!q.exec()) return sqlError(q);
  q.finish();
  return QString();
}

}  // namespace

void Recordset::update() {
  RecordsetState& rs = state();
  if (!rs.table) notUpdatable(rs);
  if (rs.mode == Mode::None) {
    throw Error(QStringLiteral("Update on '%1' without AddNew or Edit").arg(rs.source));
  }
  if (rs.mode == Mode::Add) {
    RecordsetState::Write& write = writeFor(rs, true);
    // Counted before the run, so rows read ahead are dropped even when the write fails.
    ++connectionOf(rs, "update").writes;
    if (const QString error = runWrite(rs, write, std::nullopt); !error.isEmpty()) {
      // Throwing here skips discardPending(), so the pending row and its mode stay: the caller can
      // correct a field and call update() again, or call cancelUpdate().
      throw Error(QStringLiteral("Cannot add the row to '%1': %2").arg(rs.source, error));
    }
  } else if (rs.dirty.count(true) > 0) {
    if (rs.position != Position::OnRow) noCurrentRecord(rs);
    RecordsetState::Write& write = writeFor(rs, false);
    ++connectionOf(rs, "update").writes;
    if (const QString error = runWrite(rs, write, rs.rowid); !error.isEmpty()) {
      throw Error(QStringLiteral("Cannot update the row of '%1': %2").arg(rs.source, error));
    }
    rs.values = rs.buffer;
    // The walk goes on from the new key. If an edit changes the key from 10 to 50, moveNext()
    // looks for rows after 50 and does not visit those between.
    if (rs.indexColumn >= 0) rs.key = rs.values[rs.indexColumn];
  }
  discardPending(rs);
}

void Recordset::cancelUpdate() { discardPending(state()); }

void Recordset::remove() {
  RecordsetState& rs = state();
  if (!rs.table) notUpdatable(rs);
  if (rs.position != Position::OnRow) noCurrentRecord(rs);
  discardPending(rs);
  QSqlQuery& q = statement(
      rs, QStringLiteral("delete:"),
      QStringLiteral("DELETE FROM ") + detail::quoted(rs.info->name) + QStringLiteral(" WHERE rowid = ?"));
  q.bindValue(0, rs.rowid);
  // Makes every recordset on this connection read again on its next step, so a deleted row is not
  // served from a batch read earlier.
  ++connectionOf(rs, "remove").writes;
  if (!q.exec()) {
    throw Error(QStringLiteral("Cannot delete the row of '%1': %2").arg(rs.source, sqlError(q)));
  }
  q.finish();
  leaveRow(rs, Position::Deleted);
}

int Recordset::fieldCount() const { return int(state().info->columns.size()); }

QString Recordset::fieldName(int position) const { return field(position).name(); }

ColumnKind Recordset::fieldKind(int position) const { return field(position).kind(); }

Field Recordset::field(int position) const {
  const RecordsetState& rs = state();
  if (position < 0 || position >= rs.info->columns.size()) {
    throw Error(QStringLiteral("'%1' has no column at position %2").arg(rs.source).arg(position));
  }
  // A Field holds a place, not a value: it reads the shared state at each use, so one Field can be
  // kept through a loop and follows the cursor.
  return Field(d_, position);
}

Field Recordset::field(const QString& name) const {
  const RecordsetState& rs = state();
  const int position = rs.info->position(name);
  if (position < 0) throw NoSuchColumn(QStringLiteral("'%1' has no column '%2'").arg(rs.source, name));
  return Field(d_, position);
}

// Fields.

const QString& Field::name() const { return rs_->info->columns[position_].name; }

ColumnKind Field::kind() const { return rs_->info->columns[position_].kind; }

// Finds the value that all the readers below convert. The reference points into the recordset's
// state, so it should not be held across a move, an edit or a close.
const QVariant& Field::stored() const {
  const RecordsetState& rs = *rs_;
  if (!rs.isOpen()) throw Error(QStringLiteral("The recordset '%1' is not open").arg(rs.source));
  if (!rs.table) {
    if (rs.rowIndex >= rs.rows.size()) noCurrentRecord(rs);
    return rs.rows[rs.rowIndex][position_];
  }
  // A pending row hides the current one: during addNew() the fields give the defaults and what has
  // been set so far, even when the cursor is on no row.
  if (rs.mode != Mode::None) return rs.buffer[position_];
  if (rs.position != Position::OnRow) noCurrentRecord(rs);
  return rs.values[position_];
}

bool Field::isNull() const { return stored().isNull(); }

QVariant Field::value() const { return detail::naturalValue(stored(), kind(), name()); }

QString Field::toString() const { return detail::textOf(stored(), kind(), name()); }

base::Currency Field::toCurrency() const { return detail::currencyOf(stored(), kind(), name()); }

int Field::toInt() const { return detail::intOf(stored(), kind(), name()); }

double Field::toDouble() const { return detail::doubleOf(stored(), kind(), name()); }

bool Field::toBool() const { return detail::boolOf(stored(), kind(), name()); }

QDateTime Field::toDateTime() const { return detail::dateTimeOf(stored(), kind(), name()); }

Field& Field::assign(const QVariant& value) {
  RecordsetState& rs = *rs_;
  if (!rs.isOpen()) throw Error(QStringLiteral("The recordset '%1' is not open").arg(rs.source));
  if (!rs.table) notUpdatable(rs);
  if (rs.mode == Mode::None) {
    throw Error(QStringLiteral("'%1' of '%2' is set without AddNew or Edit").arg(name(), rs.source));
  }
  // Converted before anything is marked: if toStorage() throws, the buffer and the dirty bit keep
  // their former state.
  rs.buffer[position_] = detail::toStorage(value, kind(), name());
  // Set even when the value equals the old one, so the column is written all the same.
  rs.dirty.setBit(position_);
  return *this;
}

Field& Field::operator=(const QString& text) { return assign(text); }
Field& Field::operator=(base::Currency amount) { return assign(QVariant::fromValue(amount)); }
Field& Field::operator=(bool flag) { return assign(flag); }
Field& Field::operator=(double number) { return assign(number); }
Field& Field::operator=(const QDate& date) { return assign(date); }
Field& Field::operator=(const QDateTime& dateTime) { return assign(dateTime); }
// Differs from not setting the field: the column is marked dirty and so is named in the INSERT,
// instead of being left to its default.
Field& Field::operator=(std::nullptr_t) { return assign(QVariant()); }

}  // namespace platform::workdb
