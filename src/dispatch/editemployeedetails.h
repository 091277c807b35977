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
// went wrong (shell::stopOnFailure: a work folder that cannot be used as what to do, anything else as
// "Unexpected Error has occured in EditEmployeeDetails. ...") and ContinueFlag is "N";
// the database is closed again either way.

#include "shell/catalogue.h"

namespace platform::workdb {
class Recordset;
}

namespace dispatch::grids {
struct EditorLayout;
}

namespace dispatch {

// The grid editor (or dialog) Edit Employee Details shows for a report.
enum class EmployeeEditor {
  GrossTaxable,  // frmGrossTaxable
  Employees,     // frmEmployees
  Vendors,       // frmEmployees1
  HoursWages,    // frmHoursWages
  OwnGrid,       // the report's own layout (EmployeeEditing::layout), registered from its folder
  TotalsDialog,  // the company record first (View Form in data mode), then the report's detail dialog
};

// What follows the editor.
enum class AfterEditing {
  Nothing,         // the edited rows are read as they are when the report is made
  CompleteNames,   // the added rows' names completed (CheckTable1), nothing rebuilt
  Rebuild,         // names completed, then the report's builder over the reopened database
  RebuildNoCheck,  // the builder without completing names (the California wage list)
};

struct EmployeeEditing {
  EmployeeEditor editor = EmployeeEditor::HoursWages;
  grids::EditorLayout (*layout)() = nullptr;  // OwnGrid: its layout, read afresh at each showing
  AfterEditing after = AfterEditing::Nothing;
  const char16_t* pageTable = nullptr;            // the page table the builder writes, opened beside
  platform::workdb::Recordset* pageRs = nullptr;  // HoursWages into this recordset
  const char16_t* deleteQuery = nullptr;          // the saved query that empties it first
};

// Registers (or replaces) what Edit Employee Details does for the report; the report's module calls
// it at start-up. A report nobody registers shows nothing and rebuilds nothing.
void registerEmployeeEditing(shell::ReportCode code, const EmployeeEditing& editing);
// Registers a report whose View Details is its employee grid (showEmployeeDetailGrid), its figures
// worked out again after it; installEditEmployeeDetails registers that detail dialog.
void registerDetailGrid(shell::ReportCode code);

void EditEmployeeDetails();

// Puts EditEmployeeDetails behind the main window's button, and registers the View Details of each
// report registered by registerDetailGrid: its wage grid (showEmployeeDetailGrid), then its figures
// worked out again over the reopened database, as Get Payroll Data works them out.
void installEditEmployeeDetails();

// The grid of such a View Details: frmHoursWages, then the names and month flags of the rows added
// there completed as Edit Employee Details completes them (CheckTable1). False when the completion
// failed (it said so).
bool showEmployeeDetailGrid();

}  // namespace dispatch
