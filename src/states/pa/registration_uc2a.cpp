#include "states/pa/registration_uc2a.h"

#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/pa/uc2apdf.h"

namespace states::pa {

void registerUc2a() {
  using shell::ReportCode;
  using shell::ReportHook;
  shell::registerReportHook(ReportCode::PaUc2a, ReportHook::CompanyDataBuilder, &CreateUC2AViaAcrobat);
  shell::registerReportHook(ReportCode::PaUc2a, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInUC2A.pdf")); });
}

}  // namespace states::pa
