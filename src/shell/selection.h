#pragma once
// Process-wide state of the main window: the selection every other step reads (tax year,
// quarter, filing dates, the chosen report), the gathered-data stamp, and the run flags the window
// sets. Yes/no values are the texts "Y" and "N"; dates are texts "mm/dd/yyyy".
//
// resetSelectionState() puts every variable back to its start-of-run value; tests call it.

#include "shell/catalogue.h"

#include <QtCore/QString>
#include <cstdint>

namespace shell {

// Tax year; the current calendar year once the main window has loaded.
extern std::int16_t SelectedYear;
// "1" to "4" once a quarter or a From/To date has set it; empty at start.
extern QString QuarterNumber;
// The due date of the quarter last chosen.
extern QString QuarterDueDate;
// The delinquent date of the period, never moved off a weekend (the Delinquent box is).
extern QString QuarterDelinquentDate;
// "01/01/" and the year of the quarter last chosen.
extern QString YearStart;

// The year spinner's memory: its last value, and whether its first change (made by the window's
// load) has passed.
extern std::int16_t LastSpinnerValue;
extern QString SpinnerArmed;

// The chosen report, set by the report choice and read by every later step (never from the list
// itself); None until a report is chosen.
extern ReportCode ChosenReport;
// Its title exactly as listed, and its state (the payroll-file writer puts the Report Options
// state filter here when one is set).
extern QString SelectedReportText;
extern QString SelectedReportState;
// "N" for the reports whose employee details cannot be edited.
extern QString EmployeeDetailsAllowed;
// The row of the chosen report (a row of no traits when none is chosen).
const Report& chosenReport();

// The gathered-data stamp: trimmed From and To texts and the report title of the data now in the
// working database; empty until the first gathering.
extern QString GatheredFrom;
extern QString GatheredTo;
extern QString GatheredReport;
// "Y" when the gathered period held payroll; written by the gathering.
extern QString PayrollFound;
// Employees paid in each month of the gathered quarter; written by the gathering, shown by the
// DE-6 frame when its report is chosen again for the gathered period.
extern std::int16_t Month1Employees;
extern std::int16_t Month2Employees;
extern std::int16_t Month3Employees;

// Run flags the window sets.
extern QString ContinueFlag;   // "N": a step failed, was refused or cancelled
extern QString EditMode;       // "Y" around the View Form run of Edit Rates and Create XML
extern QString XmlMode;        // "Y" around the View Form run of Create XML
extern QString KeepMainRates;  // "N" for the whole run

void resetSelectionState();

}  // namespace shell
