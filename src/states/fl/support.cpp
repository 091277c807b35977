#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/common/entrychecks.h"
#include "states/fl/uct6.h"
#include "states/fl/uct6pdf.h"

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
  shell::registerReportHook(ReportCode::FlUct6, shell::ReportHook::ImportEnd, &CalcFLUCT6);
  shell::registerReportBuild(ReportCode::FlUct6, shell::ReportHook::CompanyDataBuilder,
                             &CreateUCT6ViaAcrobat);
  shell::registerReportHook(ReportCode::FlUct6, shell::ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInUCT6.pdf")); });
}

}  // namespace states::fl
