#pragma once
// The tax-item payroll import: payroll.txt, as CreateQMPayrollFileBWR (taxitemfile.h) has just
// written it, read line by line into the payroll totals (totals.h), then the chosen report's page
// builder or figure step.
//
// Each heading line names a payroll item; it is looked up in PayItems and classified
// (classifyHeading, itemclass.h), which decides whether the data lines under it count and whether
// their amounts are negated (the report shows withheld and employer taxes as negative amounts). A
// data line that counts goes to the first block of the report's kind (lineBlockFor).
//
// The federal block (Forms 941, 943, 944), with L the line's amount after the sign rule:
//  - Form 941: L on the day of the quarter in QuarterLiability, on its month's total and on the
//    quarter's; "Federal" lines add L to IncomeTaxWithheld and their Income Subject To Tax to
//    FedTotalWages; "SS Tax" their Wage Base less tips to SsWages and the tips to SsTips;
//    "Medicare" their Wage Base to MedicareWages; "Advance EIC Payment" -L to AdvanceEic. A line in
//    the quarter's third month counts its employee once into EmployeeCount941.
//  - Forms 943 and 944: a line whose name is no employee in HoursWages is a deposit (its amount as
//    written to TotalDeposits) and nothing else; otherwise L by calendar month into
//    MonthlyLiability and by day into LiabilityGrid with YearLiabilityTotal, the same wage totals
//    (tips not split off), and March lines count their employee.
//
// After the "TOTAL" line: the employees' wage columns rounded to whole dollars when "To Nearest
// Dollar" is on (RoundToDollar "Y", then "N"), then the report's step at the end (the 943 frame's
// boxes for report 21; the registered ImportEnd routine for the reports that have one). Progress
// is shown in Form2 meanwhile.

#include "base/currency.h"
#include "payroll/taxitemfile.h"
#include "shell/catalogue.h"

#include <QtCore/QString>

namespace payroll {

// One line of payroll.txt as the import takes it. On a heading line itemName is the item; on a
// data line it is empty. Empty amount cells read as 0.
struct TaxItemLine {
  QString itemName;
  QString type;
  QString date;
  QString name;  // "Name"; "Source Name" in the 943 layout
  base::Currency subjectWages;
  base::Currency wageBase;
  base::Currency tips;
  base::Currency amount;
};
// Every cell up to the Amount must be followed by a TAB (RunError kInvalidCall otherwise); an
// amount that is not a number raises kTypeMismatch.
TaxItemLine splitTaxItemLine(const QString& line, TaxItemLayout layout);

// Where a data line of a counted item goes, the first that applies: the NYS-1 (26), state
// withholding (27, 32-34, 36, 37, 47, 48), monthly wages (30), NYS-45 (10), FUTA (25 and 51, "FUTA"
// items), per-employee rows (any report but 20, 21, 23 and 50), federal (20, 21, 50), DE-88 (23).
enum class LineBlock { Nys1, StateWithholding, MonthlyWages, Nys45, Futa, EmployeeRow, Federal, De88 };
LineBlock lineBlockFor(shell::ReportCode code, const QString& w2Tracking);

// Rounds a whole-dollar amount as "To Nearest Dollar" does: halves away from zero.
base::Currency roundedToDollar(base::Currency amount);

// Reads payroll.txt for the report chosen in the main window. Needs the working database open with
// shell::HoursWagesRs and shell::PayItemsRs. Resets the totals first unless shell::MergeFlag is
// "Y", and sets shell::ContinueFlag "Y". The wait cursor stays on after a normal end (the
// gathering restores it).
//
// Error exit, for any failure of the reading or of a report step that does not catch its own:
// "Unexpected Error has occured in GetPayrollDataTaxItemBWR. Error Number " with the error's
// number (a blank before a number that is not negative) and ". Try again." (title "Error"); a
// full employee list first says "Max # of employees has been exceeded" and then shows number 0.
// The file is closed and Form2 unloaded on every path; the default cursor comes back;
// ContinueFlag "N". Totals and rows keep what was added before the failure. A line dated outside
// the selected quarter of a Form 941 gathering is such a failure (kSubscript) and adds nothing.
void GetPayrollDataTaxItemBWR();

}  // namespace payroll
