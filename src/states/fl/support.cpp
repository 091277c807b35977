#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"
#include "states/common/entrychecks.h"

namespace states::fl {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;

}  // namespace

void registerSupport() {
  dispatch::registerEntryChecks(ReportCode::FlUct6, {common::kUct6FrameChecks, dispatch::kCompanyBlockChecks,
                                                     dispatch::kThreeLineChecks});
  dispatch::registerEmployeeEditing(ReportCode::FlUct6,
                                    {.editor = Editor::GrossTaxable, .after = After::Rebuild});
  dispatch::registerBuilderTables(ReportCode::FlUct6, {Table::HoursWages});
}

}  // namespace states::fl
