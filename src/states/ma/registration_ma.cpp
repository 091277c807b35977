#include "states/ma/registration_ma.h"

#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/ma/det1pdf.h"
#include "states/ma/frmdet1.h"

namespace states::ma {

void registerMassachusettsReports() {
  using shell::ReportCode;
  using shell::ReportHook;
  shell::registerReportHook(ReportCode::MaForm1, ReportHook::ImportEnd, &CalcDETForm1);
  shell::registerReportHook(ReportCode::MaForm1, ReportHook::DetailDialog, &showDet1Details);
  shell::registerReportHook(ReportCode::MaForm1, ReportHook::CompanyDataBuilder, &CreateDET1ViaAcrobat);
  shell::registerReportHook(ReportCode::MaForm1, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInDET1.pdf")); });
}

}  // namespace states::ma
