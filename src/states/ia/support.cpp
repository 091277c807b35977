#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"

namespace states::ia {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;

}  // namespace

void registerSupport() {
  dispatch::registerEmployeeEditing(ReportCode::IaContinuation,
                                    {.editor = Editor::GrossTaxable, .after = After::Rebuild});
  dispatch::registerBuilderTables(ReportCode::IaContinuation, {Table::HoursWages});
}

}  // namespace states::ia
