#include "states/support.h"

#include "dispatch/editemployeedetails.h"
#include "dispatch/reports/printedreports.h"
#include "states/common/quarterwages.h"

namespace states::ga {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;

}  // namespace

void registerSupport() {
  dispatch::registerEmployeeEditing(ReportCode::GaDol4,
                                    {.editor = Editor::GrossTaxable, .after = After::CompleteNames});
  dispatch::registerPrintedReport(ReportCode::GaDol4, {.file = dispatch::fixedReportFile(u"GAPay1.rpt"),
                                                       .ships = true,
                                                       // The list prints every row, wages or none.
                                                       .refusal = &common::printedEveryRowRefusal});
}

}  // namespace states::ga
