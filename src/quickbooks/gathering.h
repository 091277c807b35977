#pragma once
// The steps both Get Payroll Data roads take around their own: the working database reset under
// "Initializing Database", the gathered-data stamp, and the end of a gathering that stops.

#include <QtCore/QString>

namespace quickbooks {

// Resets the working database (shell::ResetWorkDatabase) while "Initializing Database" is shown;
// the window goes however the reset ends. A database that cannot be used (a read-only work folder,
// a damaged file) is said with the file and why (shell::workDatabaseProblem, title "Error"), not as
// an unexpected error: ContinueFlag "N", false.
[[nodiscard]] bool resetWorkDatabaseShowingProgress();

// The reset empties the tables the stamp vouches for: the stamp is cleared and "View Form" and "Edit
// Employee Details" are disabled until a gathering succeeds.
void clearGatheredStamp();
// A gathering that succeeded: the stamp names its report and period, "View Form" is enabled and,
// where the report allows it, "Edit Employee Details".
void recordGatheredStamp(const QString& report, const QString& from, const QString& to);

// Ends the session and closes the working database, ignoring the errors of either.
void endGathering();

}  // namespace quickbooks
