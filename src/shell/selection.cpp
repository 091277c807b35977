#include "shell/selection.h"

namespace shell {

std::int16_t SelectedYear = 0;
QString QuarterNumber;
QString QuarterDueDate;
QString QuarterDelinquentDate;
QString YearStart;
std::int16_t LastSpinnerValue = 0;
QString SpinnerArmed;
ReportCode ChosenReport = ReportCode::None;
QString SelectedReportText;
QString SelectedReportState;
QString EmployeeDetailsAllowed;
QString GatheredFrom;
QString GatheredTo;
QString GatheredReport;
QString PayrollFound;
std::int16_t Month1Employees = 0;
std::int16_t Month2Employees = 0;
std::int16_t Month3Employees = 0;
QString ContinueFlag;
QString EditMode;
QString XmlMode;
QString KeepMainRates;

const Report& chosenReport() { return reportOf(ChosenReport); }

void resetSelectionState() {
  SelectedYear = 0;
  QuarterNumber.clear();
  QuarterDueDate.clear();
  QuarterDelinquentDate.clear();
  YearStart.clear();
  LastSpinnerValue = 0;
  SpinnerArmed.clear();
  ChosenReport = ReportCode::None;
  SelectedReportText.clear();
  SelectedReportState.clear();
  EmployeeDetailsAllowed.clear();
  GatheredFrom.clear();
  GatheredTo.clear();
  GatheredReport.clear();
  PayrollFound.clear();
  Month1Employees = 0;
  Month2Employees = 0;
  Month3Employees = 0;
  ContinueFlag.clear();
  EditMode.clear();
  XmlMode.clear();
  KeepMainRates.clear();
}

}  // namespace shell
