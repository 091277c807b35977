/*
 * Ties the NCUI 101 report code to its entry checks, employee editor, builder table and hooks, so
 * that the general dispatch and shell code can run the report. The hooks meet in one shared frmUI:
 * the import end fills it, the detail dialog shows it, and the builder prints from it.
 */
#include "states/support.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/nc/frmui.h"
#include "states/nc/ui101figures.h"
#include "states/nc/ui101pdf.h"

namespace states::nc {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;

}  // namespace

void registerSupport() {
  dispatch::registerEntryChecks(ReportCode::NcNcui101,
                                {dispatch::kAccountChecks, dispatch::kCompanyBlockChecks});
  dispatch::registerEmployeeEditing(ReportCode::NcNcui101,
                                    {.editor = Editor::GrossTaxable, .after = After::Rebuild});
  dispatch::registerBuilderTables(ReportCode::NcNcui101, {Table::HoursWages});

  using shell::ReportHook;
  shell::registerReportHook(ReportCode::NcNcui101, ReportHook::ImportEnd, &CalcUI101Totals);
  // get() has to yield the instance that CalcUI101Totals() filled, or the user's edits would not
  // reach the return.
  shell::registerReportHook(ReportCode::NcNcui101, ReportHook::DetailDialog,
                            [] { base::port().showModal(&base::Form<frmUI>::get()); });
  shell::registerReportBuild(ReportCode::NcNcui101, ReportHook::CompanyDataBuilder, &CreateUI101ViaAcrobat);
  // The name must match the one CreateUI101ViaAcrobat() passes to buildRecordReturn().
  shell::registerReportHook(ReportCode::NcNcui101, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInUI101.pdf")); });
}

}  // namespace states::nc
