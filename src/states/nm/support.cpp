/*
 * Registers the gross and taxable wage editor and the agency wage list NMPay1.rpt, both under the
 * report code NmDol903b.
 */
#include "states/support.h"

#include "dispatch/editemployeedetails.h"
#include "dispatch/reports/printedreports.h"
#include "states/common/quarterwages.h"

namespace states::nm {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;

}  // namespace

void registerSupport() {
  // No `after` is named here, so its default applies.
  dispatch::registerEmployeeEditing(ReportCode::NmDol903b, {.editor = Editor::GrossTaxable});
  common::registerAgencyWageList(ReportCode::NmDol903b,
                                 {.file = dispatch::fixedReportFile(u"NMPay1.rpt"), .ships = true});
}

}  // namespace states::nm
