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

EmployeeRows::Row* EmployeeRows::find(const QString& name) {
  if (const auto it = byName_.constFind(name); it != byName_.cend()) return it.value();
  platform::workdb::Recordset& rs = shell::HoursWagesRs;
  rs.seek(name);
  Row* row = nullptr;
  if (!rs.noMatch()) {
    // Another spelling of a name met before finds the same row.
    const qint64 id = rs[QStringLiteral("ID")].value().toLongLong();
    row = byId_.value(id);
    if (!row) {
      row = &rows_.emplace_back();
      row->key_ = name;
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
    rs.seek(row.key_);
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
