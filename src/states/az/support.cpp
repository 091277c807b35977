#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"
#include "shell/reportregistry.h"
#include "states/az/uitotals.h"
#include "states/common/entrychecks.h"

namespace states::az {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;

}  // namespace

void registerSupport() {
  for (const ReportCode code : {ReportCode::AzA1Wp, ReportCode::AzA1Qrt})
    dispatch::registerEntryChecks(code, {dispatch::kAccountChecks, dispatch::kCompanyBlockChecks});
  dispatch::registerEntryChecks(ReportCode::AzUc018,
                                {common::kUct6FrameChecks, dispatch::kCompanyBlockChecks});
  dispatch::registerEmployeeEditing(ReportCode::AzUc018,
                                    {.editor = Editor::GrossTaxable, .after = After::Rebuild});
  dispatch::registerBuilderTables(ReportCode::AzUc018, {Table::HoursWages});
  shell::registerReportHook(ReportCode::AzUc018, shell::ReportHook::ImportEnd, &CalcAZUC018);
}

}  // namespace states::az
