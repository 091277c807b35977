/*
 * Sets up the Colorado wage list: its page table is built when an import ends, can be edited, and
 * is output as a printed report. The steps share shell::C4Rs, which the page builder, the editor
 * registration and the note on cuts all use. The builder's result goes to payroll::EmployeeCount.
 */
#include "states/support.h"

#include "dispatch/editemployeedetails.h"
#include "dispatch/reports/printedreports.h"
#include "payroll/totals.h"
#include "shell/reportregistry.h"
#include "shell/workdatabase.h"
#include "states/common/pagetables.h"
#include "states/common/quarterwages.h"

namespace states::co {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;

// The UITR-1A wage list: fourteen employees a page by last name, the social security number with
// blanks for its hyphens, page totals and the grand total on the last page.
void CreateUITR1APages() {
  // Zeroed first so that a build that throws leaves no count from an earlier run.
  payroll::EmployeeCount = 0;
  // At fourteen lines a page, 15 employees take two pages, with the grand total on the second.
  payroll::EmployeeCount = common::buildPageTable(shell::C4Rs, {.linesPerPage = 14,
                                                                .order = QStringLiteral("EmpLastName"),
                                                                .blankSsnHyphens = true,
                                                                .pageTotals = true,
                                                                .grand = common::GrandTotals::LastRow});
}

}  // namespace

void registerSupport() {
  dispatch::registerEmployeeEditing(ReportCode::CoUitr1a, {.editor = Editor::GrossTaxable,
                                                           .after = After::Rebuild,
                                                           .pageTable = u"C4",
                                                           .pageRs = &shell::C4Rs,
                                                           .deleteQuery = u"DeleteC4"});
  shell::registerReportHook(ReportCode::CoUitr1a, shell::ReportHook::ImportEnd, &CreateUITR1APages);
  // The report file is fixed, where California's DE-6 asks a tick box. The note is a function, so
  // C4Rs is read when the note is asked for and not at registration.
  common::registerAgencyWageList(
      ReportCode::CoUitr1a, {.file = dispatch::fixedReportFile(u"COPay1.rpt"), .ships = true, .note = [] {
                               common::notePageTableCuts(shell::C4Rs);
                             }});
}

}  // namespace states::co
