#pragma once
// The Illinois UI-3/40, registered with the report registry at start-up:
//   figures (at the end of Get Payroll Data's import and after Edit Employee Details): CalcILUI340
//   View Form, while the company record is written: FilledInUI340.pdf (ui340pdf.h) over HoursWages
//   View Form's output: that PDF, shown

namespace states::il {

// The quarter's employees with wages (the rows without removed first) counted in total and in each
// month, their gross, excess and taxable wages and the contributions due at the state rate, shown
// in the "UI 3/40 Details" frame for the user to review before View Form (penalty, interest and SIC
// cleared; the rate, title and phone left as typed). EmployeeCount, ReportTotalWages,
// ReportGrossWages and TotalTaxableWages are set from them. Needs the working database open.
void CalcILUI340();

void registerUi340();

}  // namespace states::il
