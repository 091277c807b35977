/*
 * Declares what the Illinois reports need around their own code: the checks made on the user's
 * entries, the editor offered for employee rows and the working tables their builders read. The
 * check tables are constants, and registerSupport ties them to the report codes. The new-hire
 * report is registered here in full, with its builder and its display.
 */
#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/common/entrychecks.h"
#include "states/il/newhirepdf.h"

namespace states::il {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;
using dispatch::BoxPlace;
using dispatch::EntryCheck;

// The federal employer ID of the Illinois IL-501 and IL-W-3.
constexpr EntryCheck kIllinoisFederalId[] = {
    {.box = "Text11",
     .message = u"Federal ID not filled in",
     .title = dispatch::kAccountTitle,
     .focus = "Text11"},
};

// IL-941: a fourth-quarter return from 2014 on carries the year's number of W-2s.
constexpr EntryCheck kIl941W2s[] = {
    {.place = BoxPlace::DetailDialog,
     .box = "Text10",
     .message =
         u"4th Quarter or Annual Filer requires total number of W-2's for the year. Click View Details "
         u"Button and enter total w2's",
     .title = u"W-2's",
     .fromYear = 2014,
     .quarter = u"4"},
    // The dialog is modeless: View Form may be pressed with the signer's phone as typed.
    dispatch::phoneCheck(BoxPlace::DetailDialog, "MaskEdBox1", u"Phone"),
};

}  // namespace

void registerSupport() {
  dispatch::registerEntryChecks(ReportCode::IlIl941, {kIl941W2s, dispatch::kCompanyBlockChecks});
  // The two reports share one federal ID check, so a change to kIllinoisFederalId changes both.
  for (const ReportCode code : {ReportCode::IlIl501, ReportCode::IlW3})
    dispatch::registerEntryChecks(code, {kIllinoisFederalId, dispatch::kCompanyBlockChecks});
  dispatch::registerEntryChecks(ReportCode::IlUi340, {common::kUct6FrameChecks, dispatch::kCompanyBlockChecks,
                                                      dispatch::kThreeLineChecks});
  // The figures of this report are worked out from the rows being edited, so it asks for a rebuild
  // after editing. The new-hire report below keeps the default, having no figures to renew.
  dispatch::registerEmployeeEditing(ReportCode::IlUi340,
                                    {.editor = Editor::GrossTaxable, .after = After::Rebuild});
  dispatch::registerEmployeeEditing(ReportCode::IlNewHire, {.editor = Editor::Employees});
  dispatch::registerBuilderTables(ReportCode::IlUi340, {Table::HoursWages});
  dispatch::registerBuilderTables(ReportCode::IlNewHire, {Table::Employees});
  shell::registerReportBuild(ReportCode::IlNewHire, shell::ReportHook::CompanyDataBuilder,
                             &CreateILNewHireReport);
  // The name comes from the same constant the builder works with, so the file shown is the file
  // built.
  shell::registerReportHook(ReportCode::IlNewHire, shell::ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(kNewHireForm.resultName); });
}

}  // namespace states::il
