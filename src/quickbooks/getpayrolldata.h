#pragma once
// "Get Payroll Data": the main window's command and the gathering road of every report except the
// California reports that list employees or tally the year and the payroll journals.
//
// GetPayrollData is the Click of the main window's "Get Payroll Data" button (Command3):
//   - refuses a tax year after kLatestTaxYear (the version message, ContinueFlag "N");
//   - shows "COVID Info" (Command17) only for the tax years 2020 to 2023, and discards the COVID
//     credit worksheets (all three) and the FUTA details dialog (frmFUTADetails) so they load afresh;
//   - takes MergeFlag from "Merge Company" (Check9) and, when it is ticked, asks first (Cancel stops
//     with every value as it is);
//   - refuses a report its tax year does not allow and warns of a year whose form is not out yet
//     (shell::reportYearRefusal, shell::reportYearWarning; a refusal or Cancel clears
//     EmployeeClassFilter);
//   - checks the dates (the main window's EditFields; a date error keeps EmployeeClassFilter);
//   - clears the employer IDs and runs the report's road: GetDataQM, or GetDataBWR for the California
//     and journal reports (californiaroad.h);
//   - whatever the road did: MergeFlag, SupportFileMode and UseSuiWagesForSwh "N"; the detail frame
//     readied for review (shell::enableDetailsAfterGathering); the default pointer,
//     EmployeeClassFilter cleared; when ContinueFlag is "Y", the message that the data are
//     gathered; and then, when any step had to leave something out, the warning that lists it
//     (shell/gatheringwarnings.h).
//
// GetDataQM gathers the period's payroll for the chosen report: the company-file notice (Form6,
// while ShowAccessNotice is "Y"), the working database reset under "Initializing Database", the
// report-group flags, the QuickBooks session with the company block, the employees (the 1099
// vendors on the vendor road), the payroll-item list, ProcessReportData (only on the payroll-detail
// road), the 1099 vendor totals unless "All 1099 Vendors" is chosen, then the
// database closed, the main window shown and the session ended. It leaves ContinueFlag "Y" when
// everything was gathered; then it records the gathered-data stamp (GatheredReport, GatheredFrom,
// GatheredTo) and enables "View Form" and, where allowed, "Edit Employee Details".
//   - The notice comes before anything is touched: Cancel leaves the database, the stamp and the
//     buttons as they were, and no session is opened.
//   - Once the notice is passed the stamp is cleared and "View Form" and "Edit Employee Details"
//     disabled, because the reset empties the tables the stamp vouched for; only a gathering that
//     succeeds records it again.
//   - A failed session, a failed reader (employees that cannot be read stop the gathering) or a
//     failed import ends the session and closes the database; their messages are their own.
//   - A failure the program knows (shell::knownFailureMessage: a work folder replaced or that cannot
//     be written to) is told as what to do; any other shows "Unexpected Error has occured in
//     GetDataQM. Error Number  " with the error's number (payroll::errorOf) and ". Try again."
//     (title "Error"). Either way it also ends the session and closes the database.
//   - A DE-542 period whose dates are not dates is refused before anything is touched ("Invalid
//     From Date. Format is MM/DD/YYYY" ...), except with "All 1099 Vendors", which asks for no period.
//
// ProcessReportData (with the database and the session open, the answer in QbResponseList) writes
// and imports payroll.txt (payroll/taxitemfile.h, payroll/taxitemimport.h), shows the rate the file
// carried in the main window's rate boxes, readies the frames that the import fills, and then, by
// the report's traits: the tax payments (GetPayments, also kept as Nys1Payments), and the report's
// figures through the report registry (FiguresAfterGathering) unless the payments failed. Figures
// that may fail alone (kFiguresKeepGoing: the 941 and 944, run even after failed payments) only end
// themselves on a failure, noted among the gathering's warnings.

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

// Installs GetPayrollData as the main window's "Get Payroll Data" command.
void installGetPayrollData();

void resetGetPayrollDataState();

}  // namespace quickbooks
