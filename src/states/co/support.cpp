#include "states/support.h"

#include "dispatch/editemployeedetails.h"
#include "dispatch/reports/printedreports.h"
#include "shell/workdatabase.h"

namespace states::co {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;

}  // namespace

void registerSupport() {
  dispatch::registerEmployeeEditing(ReportCode::CoUitr1a, {.editor = Editor::GrossTaxable,
                                                           .after = After::Rebuild,
                                                           .pageTable = u"C4",
                                                           .pageRs = &shell::C4Rs,
                                                           .deleteQuery = u"DeleteC4"});
  // Its report prints from a page table whose builder comes with the report.
  dispatch::registerPrintedReport(ReportCode::CoUitr1a, {.file = dispatch::fixedReportFile(u"COPay1.rpt")});
}

}  // namespace states::co
