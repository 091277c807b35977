#pragma once
// "Get Payroll Data": the main window's command and the gathering road of every report except the
// California reports that list employees or tally the year and the payroll journals.
//
// GetPayrollData is the Click of the main window's "Get Payroll Data" button (Command3):
//   - refuses a tax year after kLatestTaxYear (the version message, ContinueFlag "N");
//   - shows "COVID Info" (Command17) only for the tax years 2020 to 2023, and discards the COVID
//     credit dialog (frmCovid) and the FUTA details dialog (frmFUTADetails) so they load afresh;
//   - takes MergeFlag from "Merge Company" (Check9) and, when it is ticked, asks first (Cancel stops
//     with every value as it is);
//   - refuses a report its tax year does not allow and warns of a year whose form is not out yet
//     (reportYearRefusal, reportYearWarning; a refusal or Cancel clears EmployeeClassFilter);
//   - checks the dates (the main window's EditFields; a date error keeps EmployeeClassFilter);
//   - clears the employer IDs and runs the road: GetDataQM, or for the codes of
//     takesCaliforniaJournalRoad the California and journal road, which this version does not
//     have yet (it says so, and ContinueFlag is "N");
//   - whatever the road did: MergeFlag, SupportFileMode and UseSuiWagesForSwh "N"; for NYS-45 its
//     detail figures (report registry, DetailsAfterGathering) and its two frame buttons enabled;
//     the generic details frame and its button enabled for the reports reviewed through it; the
//     default pointer, EmployeeClassFilter cleared; and, when ContinueFlag is "Y", the message that
//     the data are gathered.
//
// GetDataQM gathers the period's payroll for the chosen report: the company-file notice (Form6,
// while ShowAccessNotice is "Y"), the working database reset under "Initializing Database", the
// report-group flags, the QuickBooks session with the company block, the employees (the 1099
// vendors for DE-542), the payroll-item list, ProcessReportData (not for the new-hire reports 24
// and 49 nor DE-542), the DE-542 vendor totals unless "All 1099 Vendors" is chosen, then the
// database closed, the main window shown and the session ended. It leaves ContinueFlag "Y" when
// everything was gathered; then it records the gathered-data stamp (GatheredReport, GatheredFrom,
// GatheredTo) and enables "View Form" and, where allowed, "Edit Employee Details".
//   - The notice comes before anything is touched: Cancel leaves the database, the stamp and the
//     buttons as they were, and no session is opened.
//   - Once the notice is passed the stamp is cleared and "View Form" and "Edit Employee Details"
//     disabled, because the reset empties the tables the stamp vouched for; only a gathering that
//     succeeds records it again.
//   - A failed session, a failed reader or a failed import ends the session and closes the
//     database; their messages are their own.
//   - Any other failure shows "Unexpected Error has occured in GetDataQM. Error Number  " with the
//     error's number (payroll::errorOf) and ". Try again." (title "Error"), and also ends the session
//     and closes the database.
//   - A DE-542 period whose dates are not dates is refused before anything is touched ("Invalid
//     From Date. Format is MM/DD/YYYY" ...), except with "All 1099 Vendors", which asks for no period.
//
// ProcessReportData (with the database and the session open, the answer in QbResponseList) writes
// and imports payroll.txt (payroll/taxitemfile.h, payroll/taxitemimport.h) and then, by report code:
// the tax payments (GetPayments) for 10, 20, 27, 32, 33, 37 and 50 (Nys1Payments for 10), "943
// Details" enabled for 21, and the report's figures through the report registry
// (FiguresAfterGathering) for 10 (unless the payments failed), 20, 25, 27, 32-34, 37, 41, 50 and 51.
// For 20 and 50 the 941 or 944 detail dialogs are discarded first, and a failure of those figures
// is ignored.

#include "base/currency.h"
#include "shell/catalogue.h"

#include <QtCore/QString>
#include <optional>

namespace quickbooks {

// The last tax year this version supports.
inline constexpr int kLatestTaxYear = 2025;

// The NYS-1 payments of the quarter: TotalDeposits as GetPayments left it for NYS-45.
extern base::Currency Nys1Payments;
// The 940 "allow a designee" answer; every gathering on the main road starts it at "N".
extern QString DesigneeFlag;

void GetPayrollData();
void GetDataQM();
void ProcessReportData();

// Codes 1, 2, 17, 18, 19, 43, 44 and 52: gathered on the California and journal road.
bool takesCaliforniaJournalRoad(shell::ReportCode code);
// The refusal of a report for a tax year (DE-6 and DE-7 after 2010, DE-9 before 2011, 940-EZ after
// 2005, 940 before 2006); nothing when the report may be made.
std::optional<QString> reportYearRefusal(shell::ReportCode code, int year);
// The warning for a report whose form of that tax year is not available yet (940, 943, 944 after
// 2024); nothing otherwise.
std::optional<QString> reportYearWarning(shell::ReportCode code, int year);

// Installs GetPayrollData as the main window's "Get Payroll Data" command.
void installGetPayrollData();

void resetGetPayrollDataState();

}  // namespace quickbooks
