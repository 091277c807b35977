#pragma once
// The tax-item payroll import: payroll.txt, as CreateQMPayrollFileBWR (taxitemfile.h) has just
// written it, read line by line into the payroll totals (totals.h), then the chosen report's page
// builder or figure step.
//
// Names written in another spelling (PayrollFileNames, filenames.h) are taken back to the real
// employee and item names first. Each heading line names a payroll item; it is looked up in PayItems and
// classified (classifyHeading, itemclass.h), which decides whether the data lines under it count and whether
// their amounts are negated (the report shows withheld and employer taxes as negative amounts). A
// data line that counts goes to the first block of the report's kind (lineBlockFor).
//
// A is a line's withheld or employer tax, its Amount negated (the report shows taxes as negative).
// The blocks, by the report's kind:
//  - NYS-1 (26): a New York withholding line ("SWH" of New York or of the report's state) adds A to
//    NysWithheld and StateTaxWithheld, and, when the employee has a HoursWages row, its Income
//    Subject To Tax to the row's GrossWages and A to its PITWithheld; city lines add A to
//    NycWithheld, Yonkers lines to YonkersWithheld.
//  - State withholding returns (27, 32-34, 36, 37, 47, 48): A to StateTaxWithheld and to the month
//    in LiabilityGrid column 1, the Income Subject To Tax to PeriodTotalWages and to the employee's
//    month in EmployeeMonthWages (W2Count counts the new names); the quarterly returns also put A on
//    the day of the quarter in QuarterLiability (a line outside the quarter is a failure, kSubscript).
//  - Form 1700-HI (30): the Income Subject To Tax into the employee's month of EmployeeMonthWages.
//  - NYS-45 (10): the employee's row, found by name. Lines of the selected quarter: UI wages into
//    EmpTotalWages, taxable wages into EmpTaxable, the month flag; state tax withheld into EmpYTDWages,
//    city tax into AdjGrossWages, Yonkers tax into the number held as text in Date ("#########.00").
//    Lines of the whole file: the withholding wages into GrossWages (the UI lines' wages when "Use SUI
//    Wages for SWH" is on, the state withholding lines' otherwise) and every state, city and Yonkers
//    tax into PITWithheld.
//  - FUTA (25, 51; the "FUTA" items): paycheck and year-to-date adjustment lines into
//    FutaTotalPayments, FutaTaxableWages, the calendar quarter's FutaLiabilityQ1-Q4 (A) and the
//    half year's FutaWagesFirstHalf/SecondHalf (Wage Base). Lines of every name count.
//  - Per-employee rows (every other report but 20, 21, 23 and 50): the employee's row gets the
//    Income Subject To Tax in EmpYTDWages and EmpTotalWages, the Wage Base in EmpTaxable, the
//    period "mm/dd/yy-mm/dd/yy" in Date and the flag of the line's month of the quarter (Month3 for
//    any month beyond the second); AmountPaidToState gets A. California employer unemployment lines
//    also set SUI and SWH, add the Wage Base to CaUiWages and the wages to GrossWages. A line whose
//    name has no row adds nothing at all.
//  - The federal block (Forms 941, 943, 944), with L the line's amount after the sign rule:
//    - Form 941: L on the day of the quarter in QuarterLiability, on its month's total and on the
//      quarter's; "Federal" lines add L to IncomeTaxWithheld and their Income Subject To Tax to
//      FedTotalWages; "SS Tax" their Wage Base less tips to SsWages and the tips to SsTips;
//      "Medicare" their Wage Base to MedicareWages; "Advance EIC Payment" -L to AdvanceEic. A line
//      in the quarter's third month counts its employee once into EmployeeCount941.
//    - Forms 943 and 944: a line whose name is no employee in HoursWages (a payment to the agency)
//      adds nothing: the payments step counts the year's deposits by the liability each paid
//      (quickbooks/payments.h). Otherwise L by calendar month into
//      MonthlyLiability and by day into LiabilityGrid with YearLiabilityTotal, the same wage totals,
//      and March lines count their employee.
//    - Both note the kind of a line that reaches the record: a liability adjustment's L on its day
//      in the adjustments of QuarterLiabilityKinds or LiabilityGridKinds (with what of it the return's
//      lines take too: L of a "Federal" or "Advance EIC Payment" line, the Wage Base of an "SS Tax",
//      "Medicare" or Additional Medicare line), a paycheck's or year-to-date adjustment's day among
//      their paydays.
//  - DE-88 (23): L of California "SWH" lines to De88PitWithheld, of "SDI" lines to De88SdiWithheld, of
//    "Comp. SUI" lines to De88UiAmount (their Wage Base to De88UiWages), of the training-tax
//    localities (any state) to De88EttAmount.
//
// After the end line ("TOTAL" and one TAB, exactly): the employees' wage columns rounded to whole dollars
// when "To Nearest Dollar" is on (RoundToDollar "Y", then "N"), then, for the reports the table gives an end
// step, the ImportEnd routine registered for the report. Progress is shown in Form2 meanwhile.

#include "base/currency.h"
#include "payroll/taxitemfile.h"
#include "shell/catalogue.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

namespace payroll {

// One line of payroll.txt as the import takes it. On a heading line itemName is the item; on a
// data line it is empty. Empty amount cells read as 0. The line is split as the file's bytes: a
// year's import reads millions of lines, and converting each whole into a string cost more than
// all it does with them. So the type and the date stay views of the line's bytes in the code page
// (base/ansi.h), holding only while the line does; the item and the name are converted.
struct TaxItemLine {
  QString itemName;
  QByteArrayView type;
  QByteArrayView date;
  QString name;  // "Name"; "Source Name" in the 943 layout
  base::Currency subjectWages;
  base::Currency wageBase;
  base::Currency tips;
  base::Currency amount;
};
// Every cell up to the Amount must be followed by a TAB (RunError kInvalidCall otherwise); an
// amount that is not a number raises kTypeMismatch.
TaxItemLine splitTaxItemLine(QByteArrayView line, TaxItemLayout layout);

// Where a data line of a counted item goes: the report's import block; for the FUTA returns only the
// "FUTA" items' lines go to the FUTA block, the others to the employees' rows.
enum class LineBlock { Nys1, StateWithholding, MonthlyWages, Nys45, Futa, EmployeeRow, Federal, De88 };
LineBlock lineBlockFor(const shell::Report& report, const QString& w2Tracking);

// Rounds a whole-dollar amount as "To Nearest Dollar" does: halves away from zero.
base::Currency roundedToDollar(base::Currency amount);

// Reads payroll.txt for the report chosen in the main window. Needs the working database open with
// shell::HoursWagesRs and shell::PayItemsRs. Resets the totals first unless shell::MergeFlag is
// "Y", and sets shell::ContinueFlag "Y". The wait cursor stays on after a normal end (the
// gathering restores it).
//
// Error exit, for any failure of the reading or of a report step that does not catch its own: a
// failure the program knows as shell::knownFailureMessage says it (title "Error"), any other as
// "Unexpected Error has occured in GetPayrollDataTaxItemBWR. Error Number " with the error's
// number (a blank before a number that is not negative) and ". Try again." (title "Error"); a
// full employee list first says "Max # of employees has been exceeded" and then shows number 0.
// The file is closed and Form2 unloaded on every path; the default cursor comes back;
// ContinueFlag "N". Totals and rows keep what was added before the failure. A line dated outside
// the selected quarter of a Form 941 gathering is such a failure (kSubscript) and adds nothing.
void GetPayrollDataTaxItemBWR();

}  // namespace payroll
