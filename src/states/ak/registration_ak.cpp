/*
 * Ties the Alaska report to the shell's steps. The import's end fills the dialog, the detail hook
 * shows that form modally, the builder makes the PDF and the output hook opens it.
 */
#include "states/ak/registration_ak.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/ak/ak1004pdf.h"
#include "states/ak/frm1004.h"

namespace states::ak {

void registerAlaskaReports() {
  using shell::ReportCode;
  using shell::ReportHook;
  shell::registerReportHook(ReportCode::AkContribution, ReportHook::ImportEnd, &CalcAlaska1004);
  // Uses the same form accessor as CalcAlaska1004, so the figures written there are the ones
  // shown.
  shell::registerReportHook(ReportCode::AkContribution, ReportHook::DetailDialog,
                            [] { base::port().showModal(&base::Form<frm1004>::get()); });
  shell::registerReportBuild(ReportCode::AkContribution, ReportHook::CompanyDataBuilder,
                             &Create1004ViaAcrobat);
  shell::registerReportHook(ReportCode::AkContribution, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledIn1004.pdf")); });
}

}  // namespace states::ak
