#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/ia/continuationpdf.h"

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

  using shell::ReportHook;
  shell::registerReportBuild(ReportCode::IaContinuation, ReportHook::CompanyDataBuilder,
                             &CreateIowaViaAcrobat);
  shell::registerReportHook(ReportCode::IaContinuation, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInIowa.pdf")); });
}

}  // namespace states::ia
