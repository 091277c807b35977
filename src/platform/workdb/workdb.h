#pragma once
// The working database: an SQLite file reached through a workspace, database handles, table and
// query recordsets and saved queries run by name.
//
//   platform::workdb::Workspace ws;
//   Database db = ws.openDatabase(workDir + "BWK.mdb");         // exclusive, read-write
//   db.execute("DeleteAll");                                     // a saved query, by name
//   Recordset rs = db.openTable("HoursWages");
//   rs.setIndex("EmpName");
//   rs.seek(name);                                               // seek "="
//   if (!rs.noMatch()) { rs.edit(); rs["SUI"] = true; rs.update(); }
//
// Handles share what they refer to, like object references: copies of a Database or Recordset are
// the same opening, and an opening ends when close() is called or its last handle goes away.
// Closing a Database closes the recordsets opened from it.
//
// Opening. Code opens a file exclusively: while any exclusive opening of this process holds the
// file, no other program and no shared opening can read or write it. Exclusive openings of the same
// file within this process share one connection, so a routine may open the file again while an
// earlier opening is still held; the lock ends with the last of them. A shared opening (the grid
// editors) fails while the file is held exclusively. A missing file is an error, never created.
//
// Values. Money columns (declared CURRENCY) hold exact counts of ten-thousandths and are read and
// written as base::Currency. Yes/no columns hold 1 or 0, dates the text "yyyy-mm-dd hh:mm:ss".
// Text comparisons in seeks, index order and the schema's SQL ignore letter case (ASCII letters).
// Column names are matched without regard to case, so both spellings the program uses
// ("PITWithheld", "PITWithHeld") find the same column.
//
// Errors. Every failure throws platform::workdb::Error with a message that says what and where.
// Nothing is reported to the user here.

#include "base/currency.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantList>
#include <concepts>
#include <memory>
#include <stdexcept>

class QSqlDatabase;

namespace platform::workdb {

class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message);
  QString message() const { return QString::fromUtf8(what()); }
};

// A column asked for by a name its table or query does not have: a fault of the asking code, never of
// the data, so the readers that go on past refused values let it through.
class NoSuchColumn : public Error {
 public:
  using Error::Error;
};

// How a column's values are read and written, from its declared type.
enum class ColumnKind {
  Text,      // TEXT
  Currency,  // CURRENCY: exact ten-thousandths
  Integer,   // SMALLINT: 16-bit; a value outside -32768..32767 is refused
  Counter,   // INTEGER PRIMARY KEY: assigned by the database, never written
  Number,    // DOUBLE
  YesNo,     // YESNO
  Date,      // DATETIME
  Other,     // a computed column of a query (SUM, COUNT, ...): the stored value as it is
};

enum class Access { Exclusive, Shared };

namespace detail {
struct Connection;
struct DatabaseState;
struct RecordsetState;
}  // namespace detail

class Recordset;

// One column of the current row of a recordset. A Field is a view of the recordset: reading gives
// the current row's value (or the edit buffer's during addNew/edit), and assigning writes the edit
// buffer, which update() stores.
class Field {
 public:
  Field(const Field&) = default;

  const QString& name() const;
  ColumnKind kind() const;
  int position() const { return position_; }

  bool isNull() const;
  // The value in its natural type: QString, base::Currency, int (Integer), qint64 (Counter), double,
  // bool or QDateTime; a null QVariant for null.
  QVariant value() const;

  // Text form: a null gives "", money its shortest decimal ("1234.5"), yes/no "True" or "False",
  // a date "mm/dd/yyyy" (with " hh:mm:ss" when the time is not midnight).
  QString toString() const;
  // Money: exact for money columns; whole numbers and numeric texts are read as dollars; a computed
  // whole number (a SUM over a money column) is read as ten-thousandths. Throws on null and on a
  // text that is not a number.
  base::Currency toCurrency() const;
  // Whole number, rounded half to even; throws on null, on a non-numeric text and out of range.
  int toInt() const;
  double toDouble() const;
  // Yes/no: any non-zero number is true; texts "True"/"False"/"Yes"/"No" and numbers; throws on null.
  bool toBool() const;
  // Date and time; a text is read as a US date ("mm/dd/yyyy") or "yyyy-mm-dd[ hh:mm:ss]".
  QDateTime toDateTime() const;

  // Writes the edit buffer, converted to the column's type. Throws when no addNew/edit is pending,
  // on a counter column, on a recordset that cannot be updated, and on a value the column cannot
  // hold (a non-numeric text in a money column, an Integer out of range).
  Field& operator=(const QString& text);
  Field& operator=(const char16_t* text) { return *this = QString::fromUtf16(text); }
  Field& operator=(const char* text) { return *this = QString::fromUtf8(text); }
  Field& operator=(base::Currency amount);
  Field& operator=(bool flag);
  template <std::integral T>
  requires(!std::same_as<T, bool>) Field& operator=(T number) {
    return assign(QVariant::fromValue(static_cast<qint64>(number)));
  }
  Field& operator=(double number);
  Field& operator=(const QDate& date);
  Field& operator=(const QDateTime& dateTime);
  Field& operator=(std::nullptr_t);
  // Any of the types above in a QVariant; a null QVariant writes null.
  Field& operator=(const QVariant& value) { return assign(value); }
  // Copies the other field's value (not the reference): a["X"] = b["Y"].
  Field& operator=(const Field& other) { return assign(other.value()); }

 private:
  friend class Recordset;
  Field(std::shared_ptr<detail::RecordsetState> rs, int position) : rs_(std::move(rs)), position_(position) {}
  Field& assign(const QVariant& value);
  const QVariant& stored() const;

  std::shared_ptr<detail::RecordsetState> rs_;
  int position_ = 0;
};

// A table recordset (opened by table name: choose an index, walk, seek, add, edit, delete) or a
// query recordset (opened by SQL text: read-only rows, walked forward).
//
// A table recordset starts on its first row in the table's own order. The walk order is the
// current index's order (the table's own order, by row insertion, when no index is chosen); rows
// with the same key keep their insertion order, and null keys come first. The walk reads the table
// as it is at each step, so rows deleted meanwhile are skipped and rows added behind the current
// one are met.
class Recordset {
 public:
  Recordset() = default;

  bool isOpen() const;
  // Ends the opening; later use of this handle or its copies throws. Closing twice does nothing.
  void close();
  bool isTable() const;
  // The table name, or the SQL text of a query recordset.
  QString source() const;

  // Chooses the index by its name (as the schema names it after "<table>.") and moves to the first
  // row in its order; "" chooses no index. Throws for an unknown index.
  void setIndex(const QString& name);
  QString index() const;
  // Seek "=": moves to the first row, in index order, whose key equals `key` (texts compared
  // without regard to case) and clears noMatch; when there is none, sets noMatch and leaves no
  // current row. Throws when no index is chosen.
  void seek(const QVariant& key);
  bool noMatch() const;

  // Throws when there is no row (an empty table or query).
  void moveFirst();
  // Throws when already at the end.
  void moveNext();
  // True after the last row, on an empty recordset and after a seek that found nothing.
  bool eof() const;

  // Starts a new row in the edit buffer, its columns at their defaults; update() adds it and the
  // recordset stays on the row that was current before. Moving discards a pending new row or edit.
  void addNew();
  void edit();
  // Stores the pending new row or edit. Throws when none is pending or when the database refuses
  // the row (a unique index, a constraint); a refused row stays pending until the next move.
  void update();
  void cancelUpdate();
  // Deletes the current row. Until the next move there is no current row; moveNext goes on with
  // the row after it.
  void remove();

  int fieldCount() const;
  QString fieldName(int position) const;
  ColumnKind fieldKind(int position) const;
  Field field(int position) const;
  Field field(const QString& name) const;
  Field operator[](int position) const { return field(position); }
  Field operator[](const QString& name) const { return field(name); }

 private:
  friend class Database;
  explicit Recordset(std::shared_ptr<detail::RecordsetState> state) : d_(std::move(state)) {}
  detail::RecordsetState& state() const;

  std::shared_ptr<detail::RecordsetState> d_;
};

class Database {
 public:
  Database() = default;

  bool isOpen() const;
  QString path() const;
  // Closes the recordsets opened from this handle and ends the opening. Closing twice does nothing.
  void close();

  // Runs the saved query of that name (name compared without regard to case). Throws for an
  // unknown name, for a saved select query, and when the query fails.
  void execute(const QString& savedQueryName);
  bool hasSavedQuery(const QString& name) const;
  QStringList savedQueryNames() const;

  // A table recordset on the named table (name compared without regard to case).
  Recordset openTable(const QString& table);
  // A read-only recordset on a SELECT statement with positional parameters ("?") bound in order.
  // Only SELECT (or WITH) statements are accepted.
  Recordset openQuery(const QString& sql, const QVariantList& parameters = {});

  // The Qt connection under this opening, for Qt's models over the working tables (grid editors).
  QSqlDatabase qtDatabase() const;

 private:
  friend class Workspace;
  friend class Transaction;
  explicit Database(std::shared_ptr<detail::DatabaseState> state) : d_(std::move(state)) {}
  detail::DatabaseState& state() const;

  std::shared_ptr<detail::DatabaseState> d_;
};

// The database engine's workspace: where files are opened.
class Workspace {
 public:
  // Opens an existing database file read-write. Throws when the file is missing, is not a
  // database, or is held by another opening that excludes this one.
  Database openDatabase(const QString& path, Access access = Access::Exclusive) const;
};

// Groups the writes made while it lives: they are stored by commit() and undone when the guard is
// destroyed without it (an exception on the way out, an early return). Guards nest; an inner
// guard's commit only keeps its writes within the outer one. Commit the innermost guard first.
class Transaction {
 public:
  explicit Transaction(const Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  std::shared_ptr<detail::Connection> connection_;
  int depth_ = 0;
  bool done_ = false;
};

}  // namespace platform::workdb
