#pragma once
// The Pennsylvania UC-2A, registered with the report registry at start-up:
//   figures (at the end of Get Payroll Data's import and after the employee grid of View Details):
//   CalcPAUC2A
//   View Form, while the company record is written: FilledInUC2A.pdf (uc2apdf.h) over HoursWages
//   View Form's output: that PDF, shown

namespace states::pa {

// The quarter's employees with wages counted into EmployeeCount and their wages summed into
// ReportTotalWages (ReportGrossWages, which the listing's totals are checked against, the same) and
// TotalTaxableWages, after the rows without wages are removed: the walk every state wage total makes
// (payroll::CalcWageTotals), zeros for a quarter without employees. Needs the working database open
// with HoursWagesRs.
void CalcPAUC2A();

void registerUc2a();

}  // namespace states::pa
