#pragma once
// The New Jersey WR-30, registered with the report registry at start-up:
//   figures (after Get Payroll Data and after the employee grid): the quarter's employees with
//   wages counted into EmployeeCount and their wages summed into ReportTotalWages
//   (payroll::CalcWageTotals, which first removes the rows without wages)
//   View Details ("Create File" in the main window): the WR-30 dialog (frmnjwr30.h), from which
//   the wage file and the authorization request are made

namespace states::nj {

void registerNewJerseyReports();

}  // namespace states::nj
