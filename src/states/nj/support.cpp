/*
 * Ties the New Jersey WR-30 to the hours and wages editor and asks for a rebuild once the editing
 * is done.
 */
#include "states/support.h"

#include "dispatch/editemployeedetails.h"

namespace states::nj {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;

}  // namespace

void registerSupport() {
  dispatch::registerEmployeeEditing(ReportCode::NjWr30,
                                    {.editor = Editor::HoursWages, .after = After::Rebuild});
}

}  // namespace states::nj
