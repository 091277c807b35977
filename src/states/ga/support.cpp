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
  common::registerAgencyWageList(ReportCode::GaDol4,
                                 {.file = dispatch::fixedReportFile(u"GAPay1.rpt"), .ships = true});
}

}  // namespace states::ga
