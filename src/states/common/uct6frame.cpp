#include "states/common/uct6frame.h"

#include "base/format.h"
#include "base/rate.h"
#include "payroll/runerror.h"
#include "payroll/totals.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

#include <limits>

namespace states::common {

namespace {
const QString kMoney = QStringLiteral("###,###,###,###.00");
constexpr base::Rate kJobTrainingShare = base::Rate::fromMillionths(1'000);

QString moneyAtRate(base::Currency amount, base::Rate rate) {
  return base::formatPattern(base::atRate(amount, rate, base::RoundTo::Cent), kMoney);
}
}  // namespace

shell::UiFigures uiFigureTexts(const QuarterUiFigures& f, base::Currency ratePercent, JobTraining jobTraining,
                               bool eachMonth) {
  shell::UiFigures t;
  for (std::size_t m = 0; m < t.paidInMonth.size(); ++m)
    t.paidInMonth[m] = QString::number(eachMonth ? f.paidInMonth[m] : f.employees);
  t.grossWages = base::currencyText(f.totalWages);
  t.excessWages = base::currencyText(f.totalWages - f.taxableWages);
  t.taxableWages = base::currencyText(f.taxableWages);
  const base::Rate rate = base::Rate::percent(ratePercent);
  t.taxDue = moneyAtRate(f.taxableWages, rate);
  if (jobTraining == JobTraining::Assessed) {
    t.jobTraining = moneyAtRate(f.taxableWages, kJobTrainingShare);
    // The total is both shares of the same wages, rounded once.
    t.totalDue = moneyAtRate(f.taxableWages, rate + kJobTrainingShare);
  } else {
    t.totalDue = t.taxDue;
  }
  return t;
}

QuarterUiFigures calcQuarterUiFigures(JobTraining jobTraining) {
  payroll::EmployeeCount = 0;
  payroll::ReportTotalWages = base::Currency();
  payroll::ReportGrossWages = base::Currency();
  payroll::TotalTaxableWages = base::Currency();
  const QuarterUiFigures f = quarterUiFigures(readQuarterWages(shell::WorkDb));
  if (f.employees > std::numeric_limits<std::int16_t>::max()) {
    throw payroll::RunError(payroll::errnum::kOverflow,
                            QStringLiteral("Overflow: more than %1 employees with wages")
                                .arg(std::numeric_limits<std::int16_t>::max()));
  }
  payroll::EmployeeCount = static_cast<std::int16_t>(f.employees);
  payroll::ReportTotalWages = f.totalWages;
  payroll::ReportGrossWages = f.totalWages;
  payroll::TotalTaxableWages = f.taxableWages;
  shell::showUiFigures(uiFigureTexts(f, payroll::StateUiRate, jobTraining, shell::MonthCountMode == u"4"));
  return f;
}

}  // namespace states::common
