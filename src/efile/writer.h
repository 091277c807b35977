#pragma once
// The one writer of the agencies' wage files: records laid out by efile/layout.h, in plain ASCII,
// each checked before it is added, and the file written whole or not at all.
//
// Per kind: Alpha and Literal text is padded with blanks on the right (fixed records); Numeric text
// must be digits and is zero-filled on the left; amounts are whole cents, zero-filled (fixed:
// "000012345" for 123.45; delimited: "123.45"). A text is spelt in plain ASCII, whole, before it is
// upper-cased or cut (base/spelling.h: "Inés" -> "Ines", "Jovanović" -> "JOVANOVIC", "王" -> "WANG";
// in a field that may be cut, which holds a name or an address, a quote mark as an apostrophe:
// base::plainWords) and the writer keeps a list of the values it respelled; control characters are
// written as blanks. The employees' names reach it refused already where a letter of them has no
// spelling (states/common/ssns.h).
//
// A value that does not fit is never cut silently: a text longer than its field (unless the field is
// marked Fit::Cut, and then the cut is listed), digits in a Numeric field too many or not digits, an
// amount too large for its positions or negative in a field without a sign, or a value missing, throws
// RecordError and adds nothing. The error tells the value where the user can act on it: a value typed
// in a dialog by the box, by the caption the field gives (Field::box); a value of an employee's record
// (addFor) by the employee's name, with what to do; any other by the record and the field. A
// delimited field holding the delimiter, a quote, CR or LF is quoted, quotes doubled.

#include "base/currency.h"
#include "base/savefile.h"
#include "efile/layout.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <stdexcept>
#include <variant>

namespace efile {

// The initial of a name as a wage file writes it: the first letter of the whole name spelt in plain
// ASCII (base::initialOf: "Z" of "Жанна", not "ZH"; "X" of "小明"); empty for a name without one.
QString fileInitial(const QString& name);

// A person's name written whole in one Alpha field: its parts in the field's order, one blank between
// them, the middle name as its initial (fileInitial of the whole middle name), a part that is not there
// left out ("ZHUKOVA OL'GA Y"). A spelling of it in plain letters is told with the name as typed, its
// middle name whole ("\"Жукова Ольга Юрьевна\" as \"ZHUKOVA OL'GA Y\""); the initial alone, being
// no whole name, is never told.
struct WholeName {
  enum class Order { FirstMiddleLast, LastFirstMiddle };
  QString first, middle, last;
  Order order = Order::FirstMiddleLast;
  // The text the field is given, the initial made already; the name as the clerk typed it.
  QString text() const;
  QString typed() const;
};

// A record's values by field name: text for Alpha and Numeric fields (a whole name for an Alpha field),
// an amount for the amounts.
using Value = std::variant<QString, base::Currency, WholeName>;
using Values = QHash<QString, Value>;

class RecordError : public std::runtime_error {
 public:
  explicit RecordError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
  // 'Record "RW", field "Employee last name": ...', 'The box "State ID" holds ...',
  // 'Daniel Whitaker's "Wages" is -120.00, and the file takes no negative amount there. Correct it ...'
  QString text;
};

class FileWriter {
 public:
  // `lineEnd` follows every record.
  explicit FileWriter(QByteArray lineEnd = "\r\n") : lineEnd_(std::move(lineEnd)) {}

  // Whether the line end follows a record: a file whose last record stands bare ends with it.
  enum class End { Line, Bare };
  // Adds one record; throws RecordError (see above) and then adds nothing.
  void add(const Layout& layout, const Values& values, End end = End::Line);
  // The same for the record of one employee, named as the user knows them ("Daniel Whitaker"): a
  // value of it refused is told as that employee's, with what to do about it.
  void addFor(const QString& employee, const Layout& layout, const Values& values, End end = End::Line);

  int records() const { return records_; }
  const QByteArray& bytes() const { return bytes_; }
  // The values written in another spelling, each once: "\"Jovanović\" as \"JOVANOVIC\"".
  const QStringList& respelled() const { return respelled_; }
  // The values cut to their field's length, each once: "\"Bartholomew-Alexander\" as \"BARTHOLOMEW-ALE\"".
  const QStringList& shortened() const { return shortened_; }

  // The whole file through base::writeWholeFile (OwnerOnly for files holding SSNs or wages); false,
  // with the reason in `error`, when it could not be written, and then the old file is unchanged.
  [[nodiscard]] bool write(const QString& path, base::FileMode mode, QString* error = nullptr) const;

 private:
  void addRecord(const Layout& layout, const Values& values, End end, const QString* employee);
  void addChecked(const Layout& layout, const Values& values, End end);

  QByteArray lineEnd_;
  QByteArray bytes_;
  QStringList respelled_;
  QStringList shortened_;
  QSet<QString> noted_;  // what the two lists hold, "r" or "s" before it: each noted once, in one look
  int records_ = 0;
};

}  // namespace efile
