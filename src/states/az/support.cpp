#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/az/uc018pdf.h"
#include "states/az/uitotals.h"
#include "states/common/entrychecks.h"

namespace states::az {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;

// The job-training box is typed like the frame's other amounts; the return writes it in dollars and
// cents, so a text that is no amount is refused here, where the user can correct it.
constexpr dispatch::EntryCheck kJobTrainingChecks[] = {
    {.box = "Text50",
     .rule = dispatch::EntryRule::NumericOrBlank,
     .message = u"Job Training Not Numeric",
     .title = u"Invalid Job Training",
     .focus = "Text50"},
};

}  // namespace

void registerSupport() {
  for (const ReportCode code : {ReportCode::AzA1Wp, ReportCode::AzA1Qrt})
    dispatch::registerEntryChecks(code, {dispatch::kAccountChecks, dispatch::kCompanyBlockChecks});
  dispatch::registerEntryChecks(
      ReportCode::AzUc018, {common::kUct6FrameChecks, kJobTrainingChecks, dispatch::kCompanyBlockChecks});
  dispatch::registerEmployeeEditing(ReportCode::AzUc018,
                                    {.editor = Editor::GrossTaxable, .after = After::Rebuild});
  dispatch::registerBuilderTables(ReportCode::AzUc018, {Table::HoursWages});
  shell::registerReportHook(ReportCode::AzUc018, shell::ReportHook::ImportEnd, &CalcAZUC018);
  shell::registerReportBuild(ReportCode::AzUc018, shell::ReportHook::CompanyDataBuilder,
                             &CreateUC018ViaAcrobat);
  shell::registerReportHook(ReportCode::AzUc018, shell::ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInUC018.pdf")); });
}

}  // namespace states::az
