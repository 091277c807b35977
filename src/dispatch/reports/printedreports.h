#pragma once
// The printed reports View Form runs: the report file each report code prints, chosen from the main
// window's print options, and the run of the report control over the working database.
//
// The general reports (unemployment, FUTA, payroll journals) are listed here; a state's printed
// reports are registered by its module (registerPrintedReport). registerPrintedReports() registers
// the View Form output of every printed report whose report file ships, each reached through the
// report registry by its code.

#include "platform/reports/reportcontrol.h"
#include "shell/catalogue.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

namespace dispatch {

// The report control, kept from one run to the next as View Form leaves it: its margins and data
// file are set on every run, its report file and sort field only by the runs that choose them.
extern platform::reports::ReportControl Report1;

// What a report module registers of a printed report.
struct PrintedReport {
  // The report file, a bare name ("GAPay1.rpt"), as the main window's print options choose it;
  // nothing when the options make the report a PDF.
  std::function<std::optional<QString>()> file;
  bool sortByEmployee = false;  // ordered by the employee sort setting
  bool ships = false;           // its report file ships: View Form's output is this printed report
  // What stops the report before anything is printed (the employees of a wage list an agency
  // receives that it cannot take): raises a base::Refusal with the message to show; returning, or
  // no check, lets it print.
  std::function<void()> check{};
  // Notes what the report shows otherwise than given (dispatch::noteShown: a name cut to the
  // report's fixed room), which is told before the report is shown; no notes, nothing told.
  std::function<void()> note{};
};
// A report file that does not depend on the print options.
std::function<std::optional<QString>()> fixedReportFile(const char16_t* name);
// Registers (or replaces) the printed report of the code; the report module calls it at start-up,
// before registerPrintedReports.
void registerPrintedReport(shell::ReportCode code, PrintedReport report);
// Whether the main window's print option of that name (a check box or an option button) is chosen;
// false while the window is not loaded.
bool printOptionChosen(const char* name);

// The report file (a bare name, "USPay2.rpt") the report prints, read from the main window's print
// options where the report has them (as its module registered); nothing for a report that ends in a
// PDF or has no output.
std::optional<QString> printedReportFile(shell::ReportCode code);
// True for the program's own general reports (the payroll journals, the unemployment and FUTA
// reports), which go to no agency and print no company address for one.
bool isGeneralReport(shell::ReportCode code);
// True for the reports sorted by the employee sort setting (the general unemployment and FUTA
// reports, and any a module registers so).
bool reportSortsByEmployee(shell::ReportCode code);
// "+{HoursWages.EmpSS}" when the sort setting is exactly "SS", else "+{HoursWages.EmpLastName}".
QString employeeSortField(const QString& sortOrder);
// A printer-alignment box in hundredths of an inch as the control's offset in 1/1200 inch: the
// leading number of the trimmed text / 100 * 1200, rounded down ("25" gives 300, "-25" -300, a
// text that does not begin with a number 0).
int marginFromBox(const QString& text);

// View Form's output for a printed report: sets the control's margins (from the Report Options
// boxes "Down" and "Right", loading that dialog hidden when needed), data file, sort field and
// report file, runs it into "<report file name>.pdf" in the work folder and shows that file. A
// refusal of the report's own check is shown (title "Error") and a failure of the run ("The report
// could not be printed. ..." with what went wrong); either leaves ContinueFlag "N", and nothing is
// printed or shown as made then.
void runPrintedReport(shell::ReportCode code);

void registerPrintedReports();

void resetPrintedReportState();

}  // namespace dispatch
