#pragma once
// Get Payroll Data for the reports of the California and journal road (the report table's
// GatheringRoad::CaliforniaJournal): the California DE-6, DE 9/9C and DE-3 quarterly household
// report (the quarter's wage list), the DE-7 and DE-3 annual household report (the year's totals),
// and the three payroll journals.
//
// GetDataBWR, after the command's checks (ContinueFlag "Y", the dates checked):
//   - QuarterNumber becomes the quarter of the From date (for the annual reports too);
//   - the company-file notice (Form6, while ShowAccessNotice is "Y"); Cancel leaves the gathered data,
//     the stamp and the buttons as they were and opens no session;
//   - the gathered-data stamp is cleared and "View Form" and "Edit Employee Details" disabled, the
//     working database reset under "Initializing Database", "No Payroll" unticked (not for the
//     journals), the company block shown, and the QuickBooks session opened with the journal request set
//     (QueryQuickBooksForJournal);
//   - the report's creator, by its payroll layout: CreateDe6 (quarter), CreatDe7 (year) or
//     CreateJournal (journal);
//   - the database closed, the main window shown, the pointer back to the default and the session
//     ended, whatever happened; when everything was gathered (ContinueFlag "Y") the stamp recorded and
//     "View Form" enabled, with "Edit Employee Details" where the report allows it.
// A run-time error stops the gathering: its description is shown (title "Error GetDataBWR",
// exclamation icon), ContinueFlag is "N" and the program goes on; the session and the database are
// still closed.
//
// Each creator takes the short dates, the payroll-item list, the employees, then GetReportDataBWR:
//   - CreateDe6: then the rows without California wages and of employees subject to none of
//     California withholding, SDI and UI are removed (DeleteZeroWagesCA, DeleteNonCalifornia) and the
//     quarter is counted and paged (payroll/cawagelist.h, the report's wageListSlots a page), even
//     when the report could not be read; the "DE-6 Details" frame shows the month counts;
//   - CreatDe7: the California year totals start from 0 unless merging; De7ItemsChecked "Y"; after the
//     tally the same two deletions, the employees' GrossWages added to PeriodTotalWages, CaEttWages =
//     CaUiWages, the reminders (no ETT item: "No ETT Liability Payment Found. Check setup of your ETT
//     Item in QuickBooks"; always "Please verify that your SUI and ETT Rates are correct for the
//     Period", both titled "REMINDER") and the "DE-6 Details" frame enabled;
//   - CreateJournal: nothing more.
// A creator stops when a step leaves ContinueFlag "N". A run-time error in a creator is told as
// shell::stopOnFailure tells it (a failure the program knows as what to do, any other as "Unexpected
// Error has occured in CreateDe6. Try Again." - CreatDe7, CreateJournal; title "Error" - with the
// error's own text below it), and stops the gathering with ContinueFlag "N".
//
// GetReportDataBWR: the quarter's transaction file and its reader (payroll/transactionfile.h,
// payroll/caquarterwages.h), the annual tally (payroll/catally.h, whose SUI rate goes into "SUI Rate")
// or the transaction file and the journal import (payroll/journalimport.h); then, unless a step
// failed, the previous payments for the reports with payment items, the reminder "Please verify Total
// Previous Payments." for the annual reports, and, for the California reports, "No Payroll" and
// "Create XML for Electronic Filing" as PayrollFound says (the journals leave both alone).

namespace quickbooks {

void GetDataBWR();
void CreateDe6();
void CreatDe7();
void CreateJournal();
void GetReportDataBWR();

}  // namespace quickbooks
