#include "states/ca/registration_de9.h"

#include "dispatch/reports/printedreports.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "states/ca/de3bhwpdf.h"
#include "states/ca/de6pdf.h"
#include "states/ca/de9pdf.h"

namespace states::ca {

namespace {

using shell::ReportCode;
using shell::ReportHook;

// View Form shows what the data-time builder made; a build that failed stopped it before.
void showBuilt(const QString& fileName) { shell::OpenFilledPDF(fileName); }

}  // namespace

void registerDe9Reports() {
  shell::registerReportBuild(ReportCode::CaDe9, ReportHook::CompanyDataBuilder, &CreateDE9ViaAcrobat);
  shell::registerReportHook(ReportCode::CaDe9, ReportHook::FormOutput,
                            [] { showBuilt(QStringLiteral("FilledInDE9.pdf")); });

  shell::registerReportBuild(ReportCode::CaDe6, ReportHook::CompanyDataBuilder, &CreateDE6ViaAcrobat);
  shell::registerReportHook(ReportCode::CaDe6, ReportHook::FormOutput, [] {
    // "Use Acrobat Reader" unticked prints the report file instead; the PDF is built either way.
    if (dispatch::printedReportFile(ReportCode::CaDe6)) return dispatch::runPrintedReport(ReportCode::CaDe6);
    showBuilt(QStringLiteral("FilledInDE6.pdf"));
  });

  shell::registerReportBuild(ReportCode::CaDe3Quarterly, ReportHook::CompanyDataBuilder,
                             &CreateDE3BHWViaAcrobat);
  shell::registerReportHook(ReportCode::CaDe3Quarterly, ReportHook::FormOutput,
                            [] { showBuilt(QStringLiteral("FilledInDE3BHW.pdf")); });
}

}  // namespace states::ca
