/*
 * Reads the HoursWages table into QuarterWageRow values, which the functions here name, total and
 * check. There are two ways in: walkWageRows first runs the DeleteZeroWages query and so changes
 * the table, while readWageRows only reads. Both leave the recordset at its end, and nulls are
 * replaced on the way, so the totals need no null tests. Agency wage lists get their check before
 * printing from here too.
 */
#include "states/common/quarterwages.h"

#include "shell/workdatabase.h"

namespace states::common {

QString employeeName(const QuarterWageRow& row) {
  const QString name = fullName(row.firstName, row.lastName);
  return name.isEmpty() ? QStringLiteral("The employee with SSN \"%1\"").arg(quotedSsn(row.ssn)) : name;
}

// Falls back in steps: the EmpName text with its blanks tidied, then first and last name, then a
// phrase quoting the SSN, so a message has something to call the employee by.
QString listedName(const QuarterWageRow& row) {
  const QString key = row.key.simplified();
  return key.isEmpty() ? employeeName(row) : key;
}

QList<QuarterWageRow> readQuarterWages(platform::workdb::Database& db) {
  platform::workdb::Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  // The rows are copied out before the recordset is closed and do not depend on it afterwards.
  QList<QuarterWageRow> rows = walkWageRows(db, rs, QStringLiteral("EmpLastName"));
  rs.close();
  return rows;
}

QList<QuarterWageRow> walkWageRows(platform::workdb::Database& db, platform::workdb::Recordset& rs,
                                   const QString& index) {
  // Runs before the index is set, so the walk starts on the first row that the query has left.
  db.execute(QStringLiteral("DeleteZeroWages"));
  return readWageRows(rs, index);
}

QList<QuarterWageRow> readWageRows(platform::workdb::Recordset& rs, const QString& index) {
  rs.setIndex(index);  // on the first row, or at the end of an empty table
  QList<QuarterWageRow> rows;
  for (; !rs.eof(); rs.moveNext()) {
    const auto text = [&rs](const char* column) { return rs[QString::fromLatin1(column)].toString(); };
    // A null amount counts as zero; likewise a null month flag below counts as not paid.
    const auto money = [&rs](const char* column) {
      const platform::workdb::Field f = rs[QString::fromLatin1(column)];
      return f.isNull() ? base::Currency() : f.toCurrency();
    };
    const auto flag = [&rs](const char* column) {
      const platform::workdb::Field f = rs[QString::fromLatin1(column)];
      return !f.isNull() && f.toBool();
    };
    const platform::workdb::Field hours = rs[QStringLiteral("EmpTotalHours")];
    // The values go in by position, so their order must match the order of QuarterWageRow's
    // fields. Two amounts swapped here would still compile.
    rows.append({text("EmpSS"), text("EmpLastName"), text("EmpFirstName"), text("EmpMiddle"),
                 money("EmpTotalWages"), money("EmpTaxable"), flag("Month1"), flag("Month2"), flag("Month3"),
                 hours.isNull() ? 0.0 : hours.toDouble(), text("EmpName"), money("GrossWages"),
                 money("PITWithheld"), rs[QStringLiteral("ID")].value().toLongLong(), money("EmpYTDWages"),
                 money("AdjGrossWages"), text("Date")});
  }
  return rows;
}

void QuarterUiFigures::add(const QuarterWageRow& r) {
  const bool paid[] = {r.month1, r.month2, r.month3};
  // Each month is counted on its own: an employee paid in months 1 and 3 adds 1, 0 and 1, but only
  // one to employees. The paid array needs an entry for every element of paidInMonth.
  for (std::size_t m = 0; m < paidInMonth.size(); ++m) paidInMonth[m] += paid[m] ? 1 : 0;
  totalWages += r.totalWages;
  taxableWages += r.taxableWages;
  ++employees;
}

QuarterUiFigures quarterUiFigures(const QList<QuarterWageRow>& rows) {
  QuarterUiFigures f;
  for (const QuarterWageRow& r : rows) f.add(r);
  return f;
}

QString ssnDigits(const QuarterWageRow& row) { return ssnDigits(row.ssn); }

namespace {

void refusePrintedList() {
  platform::workdb::Database db = shell::DaoWorkspace.openDatabase(shell::WorkDbPath());
  platform::workdb::Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  // Uses readWageRows, not walkWageRows, so checking a list deletes nothing from the table.
  const QList<QuarterWageRow> listed = readWageRows(rs, QStringLiteral("EmpLastName"));
  rs.close();
  // The lists print each name spelt in the forms' letters, as the returns do.
  refuseUnfileableNumbers(db, ssnHolders(listed), kPrintedLastName);
}

}  // namespace

void registerAgencyWageList(shell::ReportCode code, dispatch::PrintedReport report) {
  // Set before the report is moved into the registry, and it replaces any check the caller had put
  // there.
  report.check = &refusePrintedList;
  dispatch::registerPrintedReport(code, std::move(report));
}

}  // namespace states::common
