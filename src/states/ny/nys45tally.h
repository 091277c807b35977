#pragma once
// The New York quarterly combined return's totals (NYS-45): the quarter's unemployment-insurance
// wages and taxable wages, the employees of the quarter and of each month, the State, City and
// Yonkers tax withheld in the quarter, and, for the annual part of the return, the wages subject to
// withholding and the tax withheld over the whole gathered span. The details dialog and the return
// are filled from them; the upload file reads the rows as the tally left them.
//
// For the NYS-45 the gathering gives HoursWages' columns these meanings: EmpTotalWages the UI wages
// of the quarter, EmpTaxable the UI taxable wages, EmpYTDWages the State tax withheld in the quarter,
// AdjGrossWages the City tax, Date the Yonkers tax (as text), GrossWages the wages subject to
// withholding and PITWithheld the State, City and Yonkers tax over the gathered span (the year to
// date on an annual return), Month1-Month3 paid in that month of the quarter.

#include "base/currency.h"

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <map>
#include <span>

namespace states::ny {

using base::Currency;

struct Nys45Row {
  Currency uiWages, uiTaxable;                            // EmpTotalWages, EmpTaxable
  Currency stateWithheld, cityWithheld, yonkersWithheld;  // of the quarter
  Currency withholdingWages, taxWithheld;                 // GrossWages, PITWithheld
  std::array<bool, 3> paidInMonth{};
};

struct Nys45Totals {
  int employees = 0;                 // every row on an annual return, else the rows with UI wages above zero
  std::array<int, 3> paidInMonth{};  // rows with UI wages above zero paid in that month
  Currency uiWages, uiTaxable, stateWithheld, cityWithheld, yonkersWithheld, withholdingWages, taxWithheld;
};

// A fourth quarter or the last return of the year: the return also reports the year's wages subject
// to withholding and the tax withheld, for every employee of the year.
bool annualReturn(const QString& quarter, const QString& lastReturnOfYear);

// Every row is summed, also one without UI wages.
Nys45Totals tallyNys45(std::span<const Nys45Row> rows, bool annual);

// With "Use Expense Acct for SUI" the payroll carries the UI wages twice, so the gathering halves
// them. `settled` is what the row held after the last halving of an earlier gathering that this one
// merges into (zero for a new row): only what was added since is halved, so a row is never halved
// twice. An amount in cents halves exactly (1,000.01 to 500.005); a fourth decimal half rounds to even.
Currency halvedAddition(Currency stored, Currency settled);

// The totals of the last tally.
extern std::int16_t NyMonth1Employees, NyMonth2Employees, NyMonth3Employees;
extern Currency Nys45TotalTaxWithheld;  // PITWithheld summed: the tax withheld over the gathered span

enum class TallyRun {
  Gathering,  // Get Payroll Data: halves the UI wages when the expense-account option is "Y"
  Edited,     // after the employee grid: sums the rows as the grid left them
};

// Removes the rows with nothing to report for New York (the saved query DeleteZeroWagesNYS), halves
// on the gathering's run as above, and sums the rest in last-name order into EmployeeCount,
// PeriodTotalWages, NyUiTaxableWages, StateTaxWithheld, NycWithheld, YonkersWithheld, SumGrossWages
// (payroll/totals.h) and the month counts and Nys45TotalTaxWithheld here; ReportTotalWages and
// TotalTaxableWages are cleared. Needs WorkDb and HoursWagesRs open; leaves HoursWagesRs past its
// last row. A Yonkers amount typed in the grid that is no number raises a run-time error naming the
// employee; a database error goes to the caller.
void TallyforNYS45(TallyRun run);

// The start-of-run state of the values above and of what earlier gatherings halved.
void resetNys45TallyState();

}  // namespace states::ny
