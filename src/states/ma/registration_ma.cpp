/*
 * Ties the two Massachusetts returns to the report registry, each with a step for the import's
 * end, its details dialog, its PDF builder and the display of the finished PDF. Steps that hand
 * back a build result go through registerReportBuild, the others through registerReportHook.
 */
#include "states/ma/registration_ma.h"

#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/ma/det1pdf.h"
#include "states/ma/frm1700hi.h"
#include "states/ma/frmdet1.h"
#include "states/ma/hi1700pdf.h"

namespace states::ma {

void registerMassachusettsReports() {
  using shell::ReportCode;
  using shell::ReportHook;
  shell::registerReportHook(ReportCode::MaForm1, ReportHook::ImportEnd, &CalcDETForm1);
  shell::registerReportHook(ReportCode::MaForm1, ReportHook::DetailDialog, &showDet1Details);
  shell::registerReportBuild(ReportCode::MaForm1, ReportHook::CompanyDataBuilder, &CreateDET1ViaAcrobat);
  shell::registerReportHook(ReportCode::MaForm1, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInDET1.pdf")); });

  // Unlike CalcDETForm1 above, this import step is registered as a build, so its result goes to
  // the registry.
  shell::registerReportBuild(ReportCode::Ma1700Hi, ReportHook::ImportEnd, &Create1700HI);
  shell::registerReportHook(ReportCode::Ma1700Hi, ReportHook::DetailDialog, &show1700HiDetails);
  shell::registerReportBuild(ReportCode::Ma1700Hi, ReportHook::CompanyDataBuilder, &Create1700HIViaAcrobat);
  // The name has to stay the one Create1700HIViaAcrobat writes.
  shell::registerReportHook(ReportCode::Ma1700Hi, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledIn1700HI.pdf")); });
}

}  // namespace states::ma
