#include "states/support.h"

#include "dispatch/editemployeedetails.h"
#include "dispatch/reports/printedreports.h"
#include "shell/workdatabase.h"

namespace states::mi {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;

}  // namespace

void registerSupport() {
  dispatch::registerEmployeeEditing(ReportCode::MiUa1017, {.editor = Editor::GrossTaxable,
                                                           .after = After::Rebuild,
                                                           .pageTable = u"MIUA1017",
                                                           .pageRs = &shell::MIUA1017Rs,
                                                           .deleteQuery = u"DeleteUA1017"});
  // Its report prints from a page table whose builder comes with the report.
  dispatch::registerPrintedReport(ReportCode::MiUa1017, {.file = dispatch::fixedReportFile(u"MIPay1.rpt")});
}

}  // namespace states::mi
