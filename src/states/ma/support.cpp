/*
 * Registers what the shared dispatch code needs for the Massachusetts reports: the same entry
 * checks for both, and for the D.E.T. Form 1 alone the gross and taxable wage editor, with a
 * rebuild after editing, and the HoursWages table.
 */
#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"

namespace states::ma {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;

}  // namespace

void registerSupport() {
  for (const ReportCode code : {ReportCode::MaForm1, ReportCode::Ma1700Hi})
    dispatch::registerEntryChecks(code, {dispatch::kAccountChecks, dispatch::kCompanyBlockChecks});
  dispatch::registerEmployeeEditing(ReportCode::MaForm1,
                                    {.editor = Editor::GrossTaxable, .after = After::Rebuild});
  dispatch::registerBuilderTables(ReportCode::MaForm1, {Table::HoursWages});
}

}  // namespace states::ma
