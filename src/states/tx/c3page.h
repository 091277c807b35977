#pragma once
// The Texas C-3 page: the one CompanyInfo row the printed C-3 reads (its five employee lines and the
// quarter's figures) and the main window's "TX C-3 Details" frame, made from the quarter's
// employees with wages after Get Payroll Data and again after Edit Employee Details. The frame is
// then enabled with its "Create E-File" button; View Form later keeps this row and adds the frame's
// boxes as the user completed them (dispatch/companyinfo.h).

#include "base/buildresult.h"
#include "base/currency.h"
#include "states/common/pagetables.h"
#include "states/common/quarterwages.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

namespace states::tx {

using base::Currency;

// The C-3 lists at most this many employees; a larger quarter goes on C-4 continuation sheets.
inline constexpr int kC3Lines = 5;

// An employee's line, the names written as the returns print them (common::pageRows).
struct C3Line {
  QString ss;             // as stored
  QString firstInitial;   // the initial of the first name (dispatch::formInitial)
  QString middleInitial;  // the initial of the middle name; empty for none
  QString lastName;       // whole, spelt in the forms' letters
  Currency wages;         // the quarter's total wages
};

struct C3Page {
  std::int16_t employees = 0;
  Currency totalWages, taxableWages;
  int month1 = 0, month2 = 0, month3 = 0;  // as the row and frame show them (below)
  QList<C3Line> lines;                     // the employees, when there are at most kC3Lines
  QList<common::PageCut> respelt;          // the last names the lines write otherwise than typed
  Currency totalWagesColumn;               // what the row's TotalWages carries (c3TotalWages)
  Currency taxDue;                         // the rate times the taxable wages, to the cent
  QString taxText;                         // the same as Tax Due and Total Due show it
  bool listsEmployees() const { return employees <= kC3Lines; }
};

// The page of these employees (in last-name order) at the rate in percent. The month counts are
// the employees paid in each month when `ownMonthCounts`, else the employee count in all three.
// The tax is the exact product rounded once, a half away from zero, to the cent, and is both shown
// and stored so ("###,###,###,###.00": 2,500.00, .00 for none). Throws
// platform::RunError (overflow) for more employees than a 16-bit count holds.
C3Page c3Page(const QList<common::QuarterWageRow>& employees, Currency ratePercent, bool ownMonthCounts);

// Builds the page over the open working database: empties nothing itself (the gathering's reset or
// Edit Employee Details empties CompanyInfo first), removes the employees without wages, adds the
// row through shell::CompanyInfoRs, sets EmployeeCount, ReportTotalWages and TotalTaxableWages, and
// shows the frame. More than five employees is said ("You have more than 5 employees. Run C-4 after
// this.") and the page goes on without lines. A failure to open the row or read the employees is
// told as an unexpected error of CreateC3Page with ContinueFlag "N", and the result is stopped; a
// failure after that (the count, writing the row) is the failed result.
base::BuildResult CreateC3Page();

}  // namespace states::tx
