#pragma once
// The quarter's employees as the state wage files take them: the rows of HoursWages with wages,
// in last-name order.

#include "base/currency.h"
#include "dispatch/reports/printedreports.h"
#include "platform/workdb/workdb.h"
#include "states/common/ssns.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <optional>

namespace states::common {

struct QuarterWageRow {
  QString ssn;  // as stored, 999-99-9999
  QString lastName, firstName, middle;
  base::Currency totalWages, taxableWages;              // EmpTotalWages, EmpTaxable
  bool month1 = false, month2 = false, month3 = false;  // paid in each month of the quarter
  double totalHours = 0;  // EmpTotalHours: the weeks worked in the quarter (WR-30 weeks, UC-2A credit weeks)
  QString key{};  // EmpName: the employee's QuickBooks name, which the other employee tables are found by
  // GrossWages, PITWithheld: the wages subject to income tax withholding and the tax withheld.
  base::Currency grossWages{}, taxWithheld{};
  // ID as stored: New York finds a row again by it to halve its amounts.
  qint64 id{};
  // EmpYTDWages, AdjGrossWages and Date as stored: California takes AdjGrossWages as the PIT wages
  // (the gross less the pre-tax deductions) and Date as the DE 9C wage plan code ("S"); New York
  // keeps the quarter's State and City tax in the two amounts and the Yonkers tax in Date as text.
  base::Currency ytdWages{}, adjustedGrossWages{};
  QString date{};
};

// The employee as the user knows them: first and last name, blanks and control characters
// tidied ("Daniel Whitaker"); the SSN as stored for a row without a name.
QString employeeName(const QuarterWageRow& row);
// The employee as QuickBooks lists them (EmpName), which a note about their values names, so the
// clerk finds them there; employeeName when the row has none.
QString listedName(const QuarterWageRow& row);

// Runs the saved query DeleteZeroWages on `db`, then reads HoursWages by its EmpLastName index. A
// missing amount or count of hours reads 0, a missing month flag false; a missing name or number
// reads empty.
QList<QuarterWageRow> readQuarterWages(platform::workdb::Database& db);
// The same through an open HoursWages recordset of `db`, walked from its first row in the order of
// `index`; the recordset is left at its end.
QList<QuarterWageRow> walkWageRows(platform::workdb::Database& db, platform::workdb::Recordset& hoursWages,
                                   const QString& index);
// Every row of an open HoursWages recordset as it stands, the rows without wages too, in the order
// of `index`; the recordset is left at its end.
QList<QuarterWageRow> readWageRows(platform::workdb::Recordset& hoursWages, const QString& index);

// The sums over the quarter's employees the unemployment returns show.
struct QuarterUiFigures {
  int employees = 0;
  std::array<int, 3> paidInMonth{};  // an employee paid in several months counts in each
  base::Currency totalWages;
  base::Currency taxableWages;

  void add(const QuarterWageRow& row);
};
QuarterUiFigures quarterUiFigures(const QList<QuarterWageRow>& rows);

// The number of a wage row, as ssnDigits reads it.
QString ssnDigits(const QuarterWageRow& row);
// Registers a wage list an agency receives that the report engine prints from the working database
// (dispatch::registerPrintedReport), with the one check of who is on it: every row of HoursWages.
// The lists that walk HoursWages print each of its rows, employees without wages in the state too,
// and the page tables the others walk are made from its rows once the gathering has taken out those
// without wages; so no employee is printed whom the check did not see. Before anything is printed,
// the list is refused (refuseUnfileableNumbers) when one of them cannot be filed. The check replaces
// any check given in `report`.
void registerAgencyWageList(shell::ReportCode code, dispatch::PrintedReport report);

}  // namespace states::common
