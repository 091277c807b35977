/*
 * Ties two annual returns and a rates dialog to the report registry, so that later user actions
 * reach them through hooks instead of direct calls. For both annual codes a builder runs while the
 * company record is being written, and the output hook then shows the result. The three dialogs
 * are one function, showDE7Details, told apart by title.
 */
#include "states/ca/registration_totals.h"

#include "dispatch/reports/printedreports.h"
#include "dispatch/viewform.h"
#include "shell/catalogue.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "states/ca/catotals.h"
#include "states/ca/de3hwpdf.h"
#include "states/ca/de7pdf.h"

namespace states::ca {

namespace {

using shell::ReportCode;
using shell::ReportHook;

}  // namespace

void registerTotalsReports() {
  shell::registerReportBuild(ReportCode::CaDe7, ReportHook::CompanyDataBuilder, &CreateDE7ForYear);
  shell::registerReportHook(ReportCode::CaDe7, ReportHook::FormOutput, [] {
    // The question is asked at output time, because de7ReportFile answers by the tick box as it
    // stands then; no file name means the filled PDF is shown.
    if (dispatch::printedReportFile(ReportCode::CaDe7)) return dispatch::runPrintedReport(ReportCode::CaDe7);
    shell::OpenFilledPDF(resultDE7(shell::SelectedYear));
  });
  shell::registerReportHook(ReportCode::CaDe7, ReportHook::DetailDialog, [] { showDE7Details(); });

  shell::registerReportBuild(ReportCode::CaDe3Annual, ReportHook::CompanyDataBuilder, &CreateDE3HWViaAcrobat);
  shell::registerReportHook(ReportCode::CaDe3Annual, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInDE3HW.pdf")); });
  shell::registerReportHook(ReportCode::CaDe3Annual, ReportHook::DetailDialog,
                            [] { showDE7Details(QStringLiteral("DE-3 Details")); });

  // Edit Rates runs View Form in data mode first; a refusal there, or a company record that could
  // not be written, leaves no record to edit.
  const auto editRates = [] {
    if (dispatch::DataReady != u"Y") return;
    showDE7Details(QStringLiteral("DE-9 Totals"));
  };
  // Going by group instead of a list of codes gives each catalogue report of either DE-6 group the
  // same dialog.
  for (const shell::Report& report : shell::reportCatalogue()) {
    if (shell::inGroup(report.code, shell::ReportGroup::De6Quarterly) ||
        shell::inGroup(report.code, shell::ReportGroup::De6Annual))
      shell::registerReportHook(report.code, ReportHook::RatesDialog, editRates);
  }
}

}  // namespace states::ca
