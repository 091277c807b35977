/*
 * Connects the three withholding returns to the shell's report steps. For each report the figures
 * hook fills the dialog after gathering, the detail hook shows that dialog modally, and the form
 * output builds the PDF from what it holds. The steps share the single loaded form, so corrections
 * made in the dialog reach the PDF.
 */
#include "states/al/withholdingreports.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "shell/reportregistry.h"
#include "states/al/frmala1.h"
#include "states/al/frmala3.h"
#include "states/al/withholdingpdf.h"

namespace states::al {

void registerWithholdingReports() {
  using shell::ReportCode;
  using shell::ReportHook;
  // Serves both A-1 and A-6, which use one form class. The form is fetched when the hook runs, not
  // at registration, so it is laid out for the report chosen by then.
  const auto showA1 = [] { base::port().showModal(&base::Form<frmALA1>::get()); };
  shell::registerReportHook(ReportCode::AlA1, ReportHook::FiguresAfterGathering, &CalcALA1);
  shell::registerReportHook(ReportCode::AlA1, ReportHook::DetailDialog, showA1);
  shell::registerReportHook(ReportCode::AlA6, ReportHook::FiguresAfterGathering, &CalcALA6);
  shell::registerReportHook(ReportCode::AlA6, ReportHook::DetailDialog, showA1);
  shell::registerReportHook(ReportCode::AlA3, ReportHook::FiguresAfterGathering, &CalcALA3);
  shell::registerReportHook(ReportCode::AlA3, ReportHook::DetailDialog,
                            [] { base::port().showModal(&base::Form<frmALA3>::get()); });
  shell::registerReportBuild(ReportCode::AlA1, ReportHook::FormOutput, &CreateALA1ViaAcrobat);
  shell::registerReportBuild(ReportCode::AlA6, ReportHook::FormOutput, &CreateALA6ViaAcrobat);
  shell::registerReportBuild(ReportCode::AlA3, ReportHook::FormOutput, &CreateALA3ViaAcrobat);
  // The dialog's load step lays it out for the report chosen, so each choice starts it afresh.
  for (const ReportCode code : {ReportCode::AlA1, ReportCode::AlA6})
    shell::registerReportHook(code, ReportHook::ReportChosen, [] { base::Form<frmALA1>::unload(); });
}

}  // namespace states::al
