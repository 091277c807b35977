/*
 * Tells the shared dispatch steps that the NYS-45's employees are edited in its own grid, followed
 * by a rebuild, and that its company-record builder reads the HoursWages table.
 */
#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "states/ny/nys45grid.h"

namespace states::ny {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;

}  // namespace

void registerSupport() {
  dispatch::registerEmployeeEditing(
      ReportCode::NyNys45, {.editor = Editor::OwnGrid, .layout = &nys45GridLayout, .after = After::Rebuild});
  dispatch::registerBuilderTables(ReportCode::NyNys45, {Table::HoursWages});
}

}  // namespace states::ny
