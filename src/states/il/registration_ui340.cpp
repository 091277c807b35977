/*
 * Registers the Illinois quarterly unemployment report in two halves: the PDF is built with the
 * company data, and the output hook merely opens it by name, so the build has to come first.
 */
#include "states/il/registration_ui340.h"

#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/common/uct6frame.h"
#include "states/il/ui340pdf.h"

namespace states::il {

// The shared quarter calculation does the work, here without a job training part.
void CalcILUI340() { common::calcQuarterUiFigures(common::JobTraining::None); }

void registerUi340() {
  using shell::ReportCode;
  using shell::ReportHook;
  // Edit Employee Details runs the same step again over the edited rows.
  shell::registerReportHook(ReportCode::IlUi340, ReportHook::ImportEnd, &CalcILUI340);
  shell::registerReportBuild(ReportCode::IlUi340, ReportHook::CompanyDataBuilder, &CreateUI340ViaAcrobat);
  shell::registerReportHook(ReportCode::IlUi340, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInUI340.pdf")); });
}

}  // namespace states::il
