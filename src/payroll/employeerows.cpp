#include "payroll/employeerows.h"

#include "shell/workdatabase.h"

namespace payroll {

void EmployeeRows::Row::add(const QString& column, base::Currency amount) {
  for (auto& [name, sum] : amounts_) {
    if (name == column) {
      sum += amount;
      return;
    }
  }
  amounts_.emplace_back(column, amount);
}

void EmployeeRows::Row::setOn(const QString& column) {
  for (const QString& flag : flags_) {
    if (flag == column) return;
  }
  flags_.push_back(column);
}

void EmployeeRows::Row::setDate(const QString& text) {
  date_ = text;
  dateChanged_ = true;
}

namespace {

qint64 rowId(const platform::workdb::Recordset& rs) { return rs[QStringLiteral("ID")].value().toLongLong(); }

// Among the rows the seek finds (names equal without regard to case), moves to the one `wanted`
// picks; stays on the first when none does. False when no row has the name.
template <typename Wanted>
bool seekRow(platform::workdb::Recordset& rs, const QString& name, Wanted wanted) {
  rs.seek(name);
  if (rs.noMatch()) return false;
  if (wanted(rs)) return true;
  const qint64 first = rowId(rs);
  for (rs.moveNext(); !rs.eof(); rs.moveNext()) {
    if (rs[QStringLiteral("EmpName")].toString().compare(name, Qt::CaseInsensitive) != 0) break;
    if (wanted(rs)) return true;
  }
  rs.seek(name);
  while (rowId(rs) != first) rs.moveNext();
  return true;
}

}  // namespace

EmployeeRows::Row* EmployeeRows::find(const QString& name) {
  if (Row** known = byName_.find(name)) return *known;
  platform::workdb::Recordset& rs = shell::HoursWagesRs;
  Row* row = nullptr;
  const auto exact = [&name](const platform::workdb::Recordset& r) {
    return r[QStringLiteral("EmpName")].toString() == name;
  };
  if (seekRow(rs, name, exact)) {
    // Another spelling of a name met before finds the same row.
    const qint64 id = rowId(rs);
    row = byId_.value(id);
    if (!row) {
      row = &rows_.emplace_back();
      row->key_ = name;
      row->id_ = id;
      row->date_ = rs[QStringLiteral("Date")].toString();
      byId_.insert(id, row);
    }
  }
  byName_.insert(name, row);
  return row;
}

void EmployeeRows::store() {
  platform::workdb::Recordset& rs = shell::HoursWagesRs;
  for (Row& row : rows_) {
    if (row.amounts_.empty() && row.flags_.empty() && !row.dateChanged_) continue;
    const qint64 id = row.id_;
    seekRow(rs, row.key_, [id](const platform::workdb::Recordset& r) { return rowId(r) == id; });
    rs.edit();
    for (const auto& [column, amount] : row.amounts_) {
      platform::workdb::Field field = rs[column];
      field = field.toCurrency() + amount;
    }
    for (const QString& flag : row.flags_) rs[flag] = true;
    if (row.dateChanged_) rs[QStringLiteral("Date")] = row.date_;
    rs.update();
    row.amounts_.clear();
    row.flags_.clear();
    row.dateChanged_ = false;
  }
}

}  // namespace payroll
