/*
 * Tells the shell, by report code, which functions to run for the two withholding forms. The
 * quarterly return has a figures step, a dialog and a PDF; the voucher has only a dialog and a
 * PDF.
 */
#include "states/az/withholdingreports.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "shell/reportregistry.h"
#include "states/az/frma1qrt.h"
#include "states/az/withholdingpdf.h"
#include "states/common/paymentdialog.h"

namespace states::az {

void registerWithholdingReports() {
  using shell::ReportCode;
  using shell::ReportHook;
  shell::registerReportHook(ReportCode::AzA1Qrt, ReportHook::FiguresAfterGathering, &CalcA1QRTTotals);
  // Shows the instance CalcA1QRTTotals fills and the PDF step reads, so corrections made here
  // reach the printed return.
  shell::registerReportHook(ReportCode::AzA1Qrt, ReportHook::DetailDialog,
                            [] { base::port().showModal(&base::Form<frmA1QRT>::get()); });
  shell::registerReportHook(ReportCode::AzA1Wp, ReportHook::DetailDialog,
                            [] { common::showPaymentDetails(kA1WpDialog); });
  shell::registerReportBuild(ReportCode::AzA1Qrt, ReportHook::FormOutput, &CreateA1QRTViaAcrobat);
  shell::registerReportBuild(ReportCode::AzA1Wp, ReportHook::FormOutput, &CreateA1WPViaAcrobat);
}

}  // namespace states::az
