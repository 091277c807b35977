#pragma once
// Edit Employee Details: the main window's "Edit Employee Details" ("Edit Vendor Details" for the
// DE-542). For the chosen report it shows the grid editor of its employee rows modally, while the
// program holds no connection to the working database, and then rebuilds what the report derives
// from those rows: the missing names completed (CheckTable1), the report's page table emptied by
// its saved delete query, and the report's page builder or figures run again (the same step Get
// Payroll Data runs) with the database and the recordsets it reads open: for a report with a
// California wage list (the report table's wageListSlots) the list's counts, totals and pages
// (payroll/cawagelist.h) and the month counts shown, so that every return, page and file of the
// quarter agrees with the rows; for any other the step registered in the report registry. EditMode
// is "Y" for the whole action and "N" again on every way out.
//
// A failed CheckTable1 (its own message) stops the action before anything is rebuilt. When the
// database cannot be opened again after the editor, or the rebuild fails, the user is told what
// went wrong ("Unexpected Error has occured in EditEmployeeDetails. ...") and ContinueFlag is "N";
// the database is closed again either way.

namespace dispatch {

void EditEmployeeDetails();

// Puts EditEmployeeDetails behind the main window's button, and registers the View Details of the
// PA UC-2A: its wage grid (showEmployeeDetailGrid), then its figures worked out again over the
// reopened database, as Get Payroll Data works them out.
void installEditEmployeeDetails();

// The grid of the PA UC-2A's View Details: frmHoursWages, then the names and month flags of the
// rows added there completed as Edit Employee Details completes them for the NJ WR-30. False when
// the completion failed (it said so).
bool showEmployeeDetailGrid();

}  // namespace dispatch
