#include "states/support.h"

#include "dispatch/editemployeedetails.h"
#include "dispatch/reports/printedreports.h"
#include "states/common/quarterwages.h"

namespace states::va {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;

}  // namespace

void registerSupport() {
  dispatch::registerEmployeeEditing(ReportCode::VaVec21,
                                    {.editor = Editor::GrossTaxable, .after = After::CompleteNames});
  common::registerAgencyWageList(ReportCode::VaVec21,
                                 {.file = dispatch::fixedReportFile(u"VAPay1.rpt"), .ships = true});
}

}  // namespace states::va
