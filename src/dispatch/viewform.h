#pragma once
// "View Form" and "View Details" of the main window.
//
// ViewForm: DataReady "N"; the date check (Form1BWR::EditFields), which stops it when it refuses;
// ContinueFlag "N" and the chosen report's entry checks (entrychecks.h), each refusal shown with its
// title and the focus on its box; for a report that shows a return (not a general report, not in
// EditMode, not made by "Create File"), the city line's ZIP code (cityLineZipRefusal), refused
// with the focus on its box; ContinueFlag "Y" and the company record (GetCompanyInfo), whose
// failure is shown and leaves ContinueFlag "N"; DataReady "Y". With EditMode "Y" (Edit Rates, Create
// XML, Edit Employee Details) it ends there. Otherwise it produces the report through the report
// registry (ReportHook::FormOutput) under the hourglass; a report whose file is made by its frame's
// "Create File" button has no output here, and a report whose module does not produce it yet says
// so and leaves ContinueFlag "N".
//
// ViewDetails: the chosen report's detail dialog (ReportHook::DetailDialog); the Alabama UC wage
// file first wants a State Employer ID of exactly 10 characters, blanks counted.

#include "shell/catalogue.h"

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace dispatch {

// "N" while View Form runs and after a refusal; "Y" once the company record is written.
extern QString DataReady;

void ViewForm();
void ViewDetails();

// The detail dialog of a report whose boxes View Form checks (Form 941's deposit schedule, the
// IL-941's W-2 count, the FUTA details), loaded without being shown, as the module that owns it
// chooses it for the tax year. Registered by that module at start-up; a report with no dialog
// registered skips the checks of its dialog (the report cannot be produced then anyway).
void registerCheckedDialog(shell::ReportCode code, std::function<QWidget*()> dialog);

// DataReady empty and no dialog registered, as at the start of the run.
void resetViewFormState();

// Puts ViewForm and ViewDetails behind the main window's "View Form" and "View Details".
void installViewCommands();

}  // namespace dispatch
