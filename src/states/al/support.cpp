/*
 * Registers the entry checks that the three withholding returns share and the employee editor of
 * the wage file.
 */
#include "states/support.h"

#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"

namespace states::al {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;

}  // namespace

void registerSupport() {
  for (const ReportCode code : {ReportCode::AlA1, ReportCode::AlA3, ReportCode::AlA6})
    dispatch::registerEntryChecks(code, {dispatch::kAccountChecks, dispatch::kCompanyBlockChecks});
  // The wage file gets no entry checks here, and the returns get no employee editor.
  dispatch::registerEmployeeEditing(ReportCode::AlUcWageFile,
                                    {.editor = Editor::GrossTaxable, .after = After::CompleteNames});
}

}  // namespace states::al
