#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"

namespace states::nc {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;

}  // namespace

void registerSupport() {
  dispatch::registerEntryChecks(ReportCode::NcNcui101,
                                {dispatch::kAccountChecks, dispatch::kCompanyBlockChecks});
  dispatch::registerEmployeeEditing(ReportCode::NcNcui101,
                                    {.editor = Editor::GrossTaxable, .after = After::Rebuild});
  dispatch::registerBuilderTables(ReportCode::NcNcui101, {Table::HoursWages});
}

}  // namespace states::nc
