#pragma once
// The employees' HoursWages rows as a payroll reader changes them line by line: the changes are
// gathered in memory and stored together, one seek, edit and update per changed row, instead of a
// seek, edit and update per payroll line (a quarter of weekly paychecks has a dozen lines per
// employee and item). What a row holds after store() is what the line-by-line edits would have left.
//
// A row is found through the "EmpName" index, which ignores letter case. Two employees whose names
// differ only in case ("Ann Lee", "ANN LEE") each keep their own row: the row whose name is spelled
// exactly as asked is the one; only when none is, the first in index order. Names are looked up
// once; later lines of the same name reach the same pending row without the database.
//
// A reader that must not leave half a line behind when a step fails changes a copy of the row and
// puts it back when the line is complete:
//   if (EmployeeRows::Row* row = rows.find(name)) {
//     EmployeeRows::Row next = *row;
//     next.add(u"EmpTotalWages"_s, wages);
//     next.setDate(...);                 // may throw: *row is untouched
//     *row = std::move(next);
//   }

#include "base/currency.h"
#include "payroll/sweptnames.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <deque>
#include <utility>
#include <vector>

namespace payroll {

class EmployeeRows {
 public:
  // The pending changes of one row.
  class Row {
   public:
    // Adds the amount to a money column.
    void add(const QString& column, base::Currency amount);
    // Sets a yes/no column on (flags are only ever set on).
    void setOn(const QString& column);
    // The Date text: as the row held it when it was found, or as last set.
    const QString& date() const { return date_; }
    void setDate(const QString& text);

   private:
    friend class EmployeeRows;
    QString key_;  // the name that found the row
    qint64 id_ = 0;
    QString date_;
    bool dateChanged_ = false;
    std::vector<std::pair<QString, base::Currency>> amounts_;
    std::vector<QString> flags_;
  };

  // The row of the employee in shell::HoursWagesRs (index "EmpName" chosen), or nullptr when the
  // employee has none. The pointer stays valid until the object goes.
  Row* find(const QString& name);

  // Stores every pending change into its row (amounts added to what the row holds) and forgets the
  // changes. Database failures are thrown as they come; rows stored before stay stored.
  void store();

 private:
  SweptNames<Row*> byName_;  // nullptr: the name has no row
  QHash<qint64, Row*> byId_;
  std::deque<Row> rows_;
};

}  // namespace payroll
