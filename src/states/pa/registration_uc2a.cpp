#include "states/pa/registration_uc2a.h"

#include "payroll/wagetotals.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/pa/uc2apdf.h"

namespace states::pa {

void CalcPAUC2A() { payroll::CalcWageTotals(); }

void registerUc2a() {
  using shell::ReportCode;
  using shell::ReportHook;
  // View Details' grid runs the same step again over the edited rows (dispatch::registerDetailGrid).
  shell::registerReportHook(ReportCode::PaUc2a, ReportHook::ImportEnd, &CalcPAUC2A);
  shell::registerReportBuild(ReportCode::PaUc2a, ReportHook::CompanyDataBuilder, &CreateUC2AViaAcrobat);
  shell::registerReportHook(ReportCode::PaUc2a, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInUC2A.pdf")); });
}

}  // namespace states::pa
