#include "states/nj/registration_nj.h"

#include "payroll/wagetotals.h"
#include "shell/reportregistry.h"
#include "states/nj/frmnjwr30.h"

namespace states::nj {

void registerNewJerseyReports() {
  using shell::ReportCode;
  using shell::ReportHook;
  // The WR-30's figures are the quarter's count and wages, the same walk as every wage total.
  shell::registerReportHook(ReportCode::NjWr30, ReportHook::FiguresAfterGathering, &payroll::CalcWageTotals);
  shell::registerReportHook(ReportCode::NjWr30, ReportHook::DetailDialog, &showWr30Dialog);
}

}  // namespace states::nj
