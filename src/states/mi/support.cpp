#include "states/support.h"

#include "dispatch/editemployeedetails.h"
#include "dispatch/reports/printedreports.h"
#include "shell/reportregistry.h"
#include "shell/workdatabase.h"
#include "states/common/pagetables.h"
#include "states/common/quarterwages.h"

namespace states::mi {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;

// The UA 1017 wage detail: twenty employees a page by social security number, whole first names,
// the grand total on the last page. The report's other totals, the count of employees among them,
// are left as they are; a failure reaches the caller.
void CreateUA1017Pages() {
  common::buildPageTable(shell::MIUA1017Rs, {.linesPerPage = 20,
                                             .order = QStringLiteral("EmpSS"),
                                             .wholeFirstName = true,
                                             .grand = common::GrandTotals::ZeroThenLast});
}

}  // namespace

void registerSupport() {
  dispatch::registerEmployeeEditing(ReportCode::MiUa1017, {.editor = Editor::GrossTaxable,
                                                           .after = After::Rebuild,
                                                           .pageTable = u"MIUA1017",
                                                           .pageRs = &shell::MIUA1017Rs,
                                                           .deleteQuery = u"DeleteUA1017"});
  shell::registerReportHook(ReportCode::MiUa1017, shell::ReportHook::ImportEnd, &CreateUA1017Pages);
  common::registerAgencyWageList(
      ReportCode::MiUa1017, {.file = dispatch::fixedReportFile(u"MIPay1.rpt"), .ships = true, .note = [] {
                               common::notePageTableCuts(shell::MIUA1017Rs);
                             }});
}

}  // namespace states::mi
