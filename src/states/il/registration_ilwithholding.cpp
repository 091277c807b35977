/*
 * Ties the three Illinois withholding reports to the report registry, so their figures, detail
 * dialogs and PDF builders are reached by report code and hook. One function does it and keeps no
 * state of its own; a hook can run only after it has been called.
 */
#include "states/il/registration_ilwithholding.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/viewform.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "states/common/paymentdialog.h"
#include "states/il/frmil941.h"
#include "states/il/il501.h"
#include "states/il/il941.h"
#include "states/il/il941pdf.h"
#include "states/il/ilw3.h"

namespace states::il {

void registerIllinoisWithholding() {
  using shell::ReportCode;
  using shell::ReportHook;
  // The year is read when the hook runs, not at registration, so a later change of the selected
  // year still picks the right figures. The year kIl941NewFromYear itself already takes the new
  // ones.
  shell::registerReportHook(ReportCode::IlIl941, ReportHook::FiguresAfterGathering, [] {
    if (shell::SelectedYear >= kIl941NewFromYear) {
      CalcIL941New();
    } else {
      CalcIL941();
    }
  });
  shell::registerReportHook(ReportCode::IlIl941, ReportHook::DetailDialog, &showIl941Details);
  dispatch::registerCheckedDialog(ReportCode::IlIl941, &il941Details);
  shell::registerReportBuild(ReportCode::IlIl941, ReportHook::FormOutput, &CreateIL941ViaAcrobat);

  shell::registerReportHook(ReportCode::IlW3, ReportHook::ImportEnd, &CalcILW3Details);
  shell::registerReportHook(ReportCode::IlW3, ReportHook::DetailDialog,
                            [] { base::port().showModal(&base::Form<frmILW3>::get()); });
  shell::registerReportBuild(ReportCode::IlW3, ReportHook::FormOutput, &CreateILW3ViaAcrobat);

  shell::registerReportHook(ReportCode::IlIl501, ReportHook::DetailDialog,
                            [] { common::showPaymentDetails(kIl501Dialog); });
  shell::registerReportBuild(ReportCode::IlIl501, ReportHook::FormOutput, &CreateIL501ViaAcrobat);
}

}  // namespace states::il
