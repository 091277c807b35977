/*
 * Connects the NYS-1 report code to its calculation, its details dialog and its PDF builder, so
 * the shell can run them through the registry.
 */
#include "states/ny/registration_nys1.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "shell/reportregistry.h"
#include "states/ny/nys1details.h"
#include "states/ny/nys1pdf.h"

namespace states::ny {

void registerNys1() {
  using shell::ReportCode;
  using shell::ReportHook;
  shell::registerReportHook(ReportCode::NyNys1, ReportHook::ImportEnd, &CalcNYS1);
  // The dialog is fetched when the hook runs, not when it is registered.
  shell::registerReportHook(ReportCode::NyNys1, ReportHook::DetailDialog,
                            [] { base::port().showModal(&base::Form<frmNYS1>::get()); });
  shell::registerReportBuild(ReportCode::NyNys1, ReportHook::FormOutput, &CreateNYS1ViaAcrobat);
}

}  // namespace states::ny
