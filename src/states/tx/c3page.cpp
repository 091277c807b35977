/*
 * Works out the C-3 page and stores it in the company record. writeC3Page opens the record's row
 * and reads the employees, c3Page turns them into lines and totals without touching the database,
 * and writeRow copies the result into the row's columns. The totals also go to payroll's
 * process-wide figures and to the main window's details. CreateC3Page runs all this through
 * dispatch::guardedBuild.
 */
#include "states/tx/c3page.h"

#include "base/format.h"
#include "base/msgport.h"
#include "base/rate.h"
#include "base/wait.h"
#include "dispatch/buildstep.h"
#include "dispatch/formfill.h"
#include "payroll/totals.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/pagetables.h"
#include "states/tx/companycolumns.h"

namespace states::tx {

namespace {

const QString kTaxPattern = QStringLiteral("###,###,###,###.00");

void writeRow(platform::workdb::Recordset& row, const C3Page& page) {
  for (qsizetype i = 0; i < page.lines.size(); ++i) {
    const C3Line& line = page.lines[i];
    const auto column = [i](const char* name) -> QString {
      return QString::fromLatin1(name) + QString::number(i + 1);
    };
    row[column("SS")] = line.ss;
    row[column("FI")] = line.firstInitial;
    row[column("SI")] = line.middleInitial;
    row[column("LastName")] = line.lastName;
    row[column("Wages")] = line.wages;
  }
  row[QStringLiteral("TotalWages")] = page.totalWagesColumn;
  row[QStringLiteral("TaxableWages")] = page.taxableWages;
  row[QStringLiteral("TaxRate")] = payroll::StateUiRate;
  row[QStringLiteral("TaxDue")] = page.taxDue;
  row[QStringLiteral("TotalDue")] = page.taxDue;
  row[QStringLiteral("FirstMonth")] = page.month1;
  row[QStringLiteral("SecondMonth")] = page.month2;
  row[QStringLiteral("ThirdMonth")] = page.month3;
}

}  // namespace

// The totals cover all employees passed in, even when the page lists none of them.
C3Page c3Page(const QList<common::QuarterWageRow>& employees, Currency ratePercent, bool ownMonthCounts) {
  C3Page page;
  page.employees = common::employeeCountOf(employees.size());
  for (const common::QuarterWageRow& e : employees) {
    page.totalWages += e.totalWages;
    page.taxableWages += e.taxableWages;
    page.month1 += e.month1 ? 1 : 0;
    page.month2 += e.month2 ? 1 : 0;
    page.month3 += e.month3 ? 1 : 0;
  }
  // Without own month counts, each month shows the full number of employees: with 4 employees of
  // whom 3 were paid in month 1, FirstMonth is 4 instead of 3.
  if (!ownMonthCounts) page.month1 = page.month2 = page.month3 = page.employees;
  if (page.listsEmployees()) {
    for (const common::QuarterWageRow& e : employees) {
      const int line = static_cast<int>(page.lines.size()) + 1;
      // Names changed for printing are collected in page.respelt, which writeC3Page hands on after
      // saving the row.
      const QString last = common::printedListName(
          e.lastName, std::nullopt, {1, line, QStringLiteral("last name"), common::listedName(e)},
          page.respelt);
      page.lines.append({common::printedSsn(e.ssn), dispatch::formInitial(e.firstName),
                         dispatch::formInitial(e.middle), last, e.totalWages});
    }
  }
  page.totalWagesColumn = c3TotalWages(page.employees, page.totalWages);
  // The amount shown is the amount stored.
  page.taxDue = base::atRate(page.taxableWages, base::Rate::percent(ratePercent), base::RoundTo::Cent);
  page.taxText = base::formatPattern(page.taxDue, kTaxPattern);
  return page;
}

namespace {

base::BuildResult writeC3Page() {
  // Cleared before the first step that can fail, so figures of an earlier report are not left
  // standing.
  payroll::EmployeeCount = 0;
  payroll::ReportTotalWages = Currency();
  payroll::TotalTaxableWages = Currency();
  platform::workdb::Recordset& row = shell::CompanyInfoRs;
  QList<common::QuarterWageRow> employees;
  try {
    // The row is saved once with its key, then made current and reopened. It stays in edit mode
    // while the employees are read, and the update after writeRow saves the columns.
    row.addNew();
    row[QStringLiteral("CompanyID")] = 1;
    row.update();
    row.moveFirst();
    row.edit();
    employees = common::walkWageRows(shell::WorkDb, shell::HoursWagesRs, QStringLiteral("EmpLastName"));
  } catch (...) {
    // Only opening the row and reading the employees are handled here; an exception from a later
    // step goes on to dispatch::guardedBuild.
    base::setDefaultCursor();
    shell::stopOnFailure(u"CreateC3Page");
    return base::BuildResult::stopped();
  }
  // Only mode "4" counts the employees paid in each month.
  const C3Page page = c3Page(employees, payroll::StateUiRate, shell::MonthCountMode == u"4");
  payroll::EmployeeCount = page.employees;
  payroll::ReportTotalWages = page.totalWages;
  payroll::TotalTaxableWages = page.taxableWages;
  // The message does not end the build: the row is still written, with its totals but no employee
  // lines.
  if (!page.listsEmployees()) {
    base::msgBox(QStringLiteral("You have more than 5 employees. Run C-4 after this."), base::Buttons::Ok,
                 QStringLiteral("Greater than 5 employees"));
  }
  writeRow(row, page);
  row.update();
  common::keepPageTableCuts(row, page.respelt);
  // The window gets the plain sum of wages, whereas the TotalWages column gets what c3TotalWages
  // returned.
  shell::showC3Details({QString::number(page.month1), QString::number(page.month2),
                        QString::number(page.month3), base::currencyText(page.totalWages),
                        base::currencyText(page.taxableWages), page.taxText});
  return base::BuildResult::made();
}

}  // namespace

base::BuildResult CreateC3Page() { return dispatch::guardedBuild(&writeC3Page); }

}  // namespace states::tx
