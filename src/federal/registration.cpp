#include "federal/registration.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/reset.h"
#include "dispatch/viewform.h"
#include "federal/common/liabilitycheck.h"
#include "federal/f941/form941pdf.h"
#include "federal/f941/frm941.h"
#include "federal/f941/frm941new.h"
#include "federal/f943/form943pdf.h"
#include "federal/f944/form944pdf.h"
#include "federal/f944/frm944.h"
#include "federal/f944/frm9442010.h"
#include "federal/f944/frm944new.h"
#include "federal/futa/form940pdf.h"
#include "federal/futa/frmfutadetails.h"
#include "federal/futa/futavalues.h"
#include "federal/linevalues.h"
#include "shell/catalogue.h"
#include "shell/commands.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"

namespace federal {

namespace {
// The detail dialogs of Form 941 changed in tax year 2005.
bool newDialogYear() { return shell::SelectedYear >= 2005; }

// The dialog and lines of Form 944 by the tax year chosen.
f944::Generation form944Generation() { return f944::generationOf(shell::SelectedYear); }

// The years before the first Form 944 are refused; the gathering refuses them too.
bool form944YearRefused() {
  const std::optional<QString> refusal =
      shell::reportYearRefusal(shell::ReportCode::Federal944, shell::SelectedYear);
  if (refusal) base::msgBox(*refusal);
  return refusal.has_value();
}

void registerForm944() {
  const shell::ReportCode federal944 = shell::ReportCode::Federal944;
  shell::registerReportHook(federal944, shell::ReportHook::FiguresAfterGathering, [] {
    // Each gathering starts from the computed figures: nothing typed in an earlier dialog survives.
    base::Form<f944::frm944New>::unload();
    base::Form<f944::frm9442010>::unload();
    base::Form<f944::frm944>::unload();
    if (form944YearRefused()) return;
    switch (form944Generation()) {
      case f944::Generation::UpTo2008:
        return f944::Calc944Details2008();
      case f944::Generation::Of2010:
        return f944::Calc944Details2010();
      case f944::Generation::Current:
        return f944::Calc944NewDetails();
    }
  });
  shell::registerReportHook(federal944, shell::ReportHook::DetailDialog, [] {
    if (form944YearRefused()) return;
    switch (form944Generation()) {
      case f944::Generation::UpTo2008:
        return base::port().showModal(&base::Form<f944::frm944>::get());
      case f944::Generation::Of2010:
        return base::port().showModal(&base::Form<f944::frm9442010>::get());
      case f944::Generation::Current:
        return base::port().showModal(&base::Form<f944::frm944New>::get());
    }
  });
  shell::registerReportBuild(federal944, shell::ReportHook::FormOutput, [] {
    if (form944YearRefused()) return base::BuildResult::stopped();
    return f944::Create944ViaAcrobat();
  });
}

// Forms 940 and 940-EZ share the FUTA Details dialog: the import's end writes the contributions paid
// to the state into it, the figures fill the rest.
void registerFutaReturns() {
  for (const shell::ReportCode code : {shell::ReportCode::Federal940, shell::ReportCode::Federal940EZ}) {
    shell::registerReportHook(code, shell::ReportHook::ImportEnd, [] { futa::ShowAmountPaidToState(); });
    shell::registerReportHook(code, shell::ReportHook::FiguresAfterGathering,
                              [] { futa::CalcFUTADetails(); });
    shell::registerReportHook(code, shell::ReportHook::DetailDialog,
                              [] { base::port().showModal(&base::Form<futa::frmFUTADetails>::get()); });
    dispatch::registerCheckedDialog(code,
                                    []() -> QWidget* { return &base::Form<futa::frmFUTADetails>::get(); });
  }
  shell::registerReportBuild(shell::ReportCode::Federal940, shell::ReportHook::FormOutput,
                             &futa::Create940ViaAcrobat);
  shell::registerReportBuild(shell::ReportCode::Federal940EZ, shell::ReportHook::FormOutput,
                             &futa::Create940EZViaAcrobat);
}

}  // namespace

void registerFederalReports() {
  registerFederalReportSupport();
  const shell::ReportCode federal941 = shell::ReportCode::Federal941;
  shell::registerReportHook(federal941, shell::ReportHook::FiguresAfterGathering, [] {
    // Each gathering starts from the computed figures: nothing typed in an earlier dialog survives.
    base::Form<f941::frm941New>::unload();
    base::Form<f941::frm941>::unload();
    if (newDialogYear()) {
      f941::Calc941NewDetails();
    } else {
      f941::Calc941Details();
    }
  });
  shell::registerReportHook(federal941, shell::ReportHook::DetailDialog, [] {
    if (newDialogYear()) {
      base::port().showModal(&base::Form<f941::frm941New>::get());
    } else {
      base::port().showModal(&base::Form<f941::frm941>::get());
    }
  });
  // The form's three generations: from 2007, 2005 and 2006, and before 2005.
  shell::registerReportBuild(federal941, shell::ReportHook::FormOutput, [] {
    if (shell::SelectedYear >= 2007) return f941::Create941BViaAcrobat();
    if (newDialogYear()) return f941::Create941ViaAcrobat2006();
    return f941::Create941ViaAcrobat2004();
  });
  // View Form checks the deposit schedule ticked in the dialog of the year, loaded when it is not.
  dispatch::registerCheckedDialog(federal941, []() -> QWidget* {
    if (newDialogYear()) return &base::Form<f941::frm941New>::get();
    return &base::Form<f941::frm941>::get();
  });
  shell::registerReportBuild(shell::ReportCode::Federal943, shell::ReportHook::FormOutput,
                             &f943::Create943ViaAcrobat);
  registerForm944();
  registerFutaReturns();
}

void resetProgramState() {
  resetLineValues();
  forgetAdvice();
  futa::resetFutaValues();
  dispatch::resetProgramState();
}

}  // namespace federal
