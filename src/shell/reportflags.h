#pragma once
// The group of reports the current gathering serves, as Get Payroll Data sets it before its
// QuickBooks session. The payroll-file writer chooses the report's payroll items by these flags
// before it looks at the report code. Each is "Y" or "N".

#include "shell/catalogue.h"

#include <QtCore/QString>

namespace shell {

extern QString IsUIReport;       // unemployment-insurance reports: 3-9, 11-16, 22, 28-31, 35, 41, 42
extern QString IsStateWHReport;  // state income-tax withholding reports: 27, 32-34, 36, 37, 47, 48
extern QString IsFederalReport;  // Forms 941, 943 and 944: 20, 21, 50

// All three "N", then the one of the code's group "Y" (none for the other codes).
void SetReportGroupFlags(ReportCode code);

// Every flag "N", as at the start of the program.
void resetReportFlags();

}  // namespace shell
