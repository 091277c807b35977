#include "states/common/uct6frame.h"

#include "base/format.h"
#include "base/rate.h"
#include "dispatch/framevalues.h"
#include "payroll/runerror.h"
#include "payroll/totals.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

#include <limits>

namespace states::common {

namespace {
const QString kMoney = QStringLiteral("###,###,###,###.00");
constexpr base::Rate kJobTrainingShare = base::Rate::fromMillionths(1'000);
}  // namespace

UiFrame readUiFrame(const shell::UiDetails& b) {
  const dispatch::FrameReader frame(QStringLiteral("UCT-6 Details"));
  const auto amount = [&frame](const char* box, const QString& text) {
    return frame.amount(QString::fromLatin1(box), text);
  };
  // The bare "0" View Form leaves in an empty box, or the empty box itself: no line.
  const auto shownAmount = [&amount](const char* box, const QString& text) -> std::optional<base::Currency> {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == u"0") return std::nullopt;
    return amount(box, trimmed);
  };
  UiFrame f;
  for (std::size_t m = 0; m < f.paidInMonth.size(); ++m)
    f.paidInMonth[m] = frame.count(QStringLiteral("%1 Month").arg(m + 1), b.paidInMonth[m]);
  f.sic = b.sic;
  f.rate = b.rate;
  f.grossWages = amount("Gross Wages", b.grossWages);
  f.excessWages = amount("Excess Wages", b.excessWages);
  f.taxableWages = amount("Taxable Wages", b.taxableWages);
  f.jobTraining = amount("Job Train", b.jobTraining);
  f.taxDue = amount("Tax Due", b.taxDue);
  f.penalty = shownAmount("Penalty", b.penalty);
  f.interest = shownAmount("Interest", b.interest);
  f.totalDue = amount("Total Due", b.totalDue);
  f.title = b.title;
  f.phone = b.phone;
  return f;
}

UiFrame currentUiFrame() { return readUiFrame(shell::uiDetails()); }

UiFrame uiFrameFigures(const QuarterUiFigures& f, base::Currency ratePercent, JobTraining jobTraining,
                       bool eachMonth) {
  UiFrame t;
  for (std::size_t m = 0; m < t.paidInMonth.size(); ++m)
    t.paidInMonth[m] = eachMonth ? f.paidInMonth[m] : f.employees;
  t.grossWages = f.totalWages;
  t.excessWages = f.totalWages - f.taxableWages;
  t.taxableWages = f.taxableWages;
  const base::Rate rate = base::Rate::percent(ratePercent);
  t.taxDue = base::atRate(f.taxableWages, rate, base::RoundTo::Cent);
  if (jobTraining == JobTraining::Assessed) {
    t.jobTraining = base::atRate(f.taxableWages, kJobTrainingShare, base::RoundTo::Cent);
    // The total is both shares of the same wages, rounded once.
    t.totalDue = base::atRate(f.taxableWages, rate + kJobTrainingShare, base::RoundTo::Cent);
  } else {
    t.totalDue = t.taxDue;
  }
  return t;
}

shell::UiFigures uiFrameTexts(const UiFrame& frame, JobTraining jobTraining) {
  shell::UiFigures t;
  for (std::size_t m = 0; m < t.paidInMonth.size(); ++m)
    t.paidInMonth[m] = QString::number(frame.paidInMonth[m]);
  t.grossWages = base::currencyText(frame.grossWages);
  t.excessWages = base::currencyText(frame.excessWages);
  t.taxableWages = base::currencyText(frame.taxableWages);
  t.taxDue = base::formatPattern(frame.taxDue, kMoney);
  t.totalDue = base::formatPattern(frame.totalDue, kMoney);
  if (jobTraining == JobTraining::Assessed) t.jobTraining = base::formatPattern(frame.jobTraining, kMoney);
  return t;
}

shell::UiFigures uiFigureTexts(const QuarterUiFigures& f, base::Currency ratePercent, JobTraining jobTraining,
                               bool eachMonth) {
  return uiFrameTexts(uiFrameFigures(f, ratePercent, jobTraining, eachMonth), jobTraining);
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
