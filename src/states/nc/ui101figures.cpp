#include "states/nc/ui101figures.h"

#include "base/format.h"
#include "base/forms.h"
#include "base/rate.h"
#include "payroll/runerror.h"
#include "payroll/totals.h"
#include "shell/workdatabase.h"
#include "states/common/quarterwages.h"
#include "states/nc/frmui.h"

#include <limits>
#include <vector>

namespace states::nc {
namespace {

const QString kAmountMask = QStringLiteral("###,###,###,###.00");

Currency boxValue(const QString& text) { return Currency::parse(text.trimmed()).value_or(Currency()); }

QString contributionsText(Currency taxableWages, Currency ratePercent) {
  return base::formatPattern(
      base::atRate(taxableWages, base::Rate::percent(ratePercent), base::RoundTo::Cent), kAmountMask);
}

}  // namespace

Ui101Totals tallyUi101(std::span<const Ui101Row> rows) {
  Ui101Totals t;
  for (const Ui101Row& r : rows) {
    for (std::size_t m = 0; m < t.paidInMonth.size(); ++m) t.paidInMonth[m] += r.paidInMonth[m] ? 1 : 0;
    t.totalWages += r.totalWages;
    t.taxableWages += r.taxableWages;
    ++t.employees;
  }
  return t;
}

Ui101Boxes ui101Boxes(const Ui101Totals& totals, Currency ratePercent) {
  Ui101Boxes b;
  for (std::size_t m = 0; m < b.paidInMonth.size(); ++m)
    b.paidInMonth[m] = QString::number(totals.paidInMonth[m]);
  b.totalWages = base::formatPattern(totals.totalWages, kAmountMask);
  b.taxableWages = base::formatPattern(totals.taxableWages, kAmountMask);
  b.excessWages = base::formatPattern(totals.totalWages - totals.taxableWages, kAmountMask);
  b.rate = base::invariantNumberText(ratePercent);
  b.contributions = contributionsText(totals.taxableWages, ratePercent);
  b.interest = b.lateFilingPenalty = b.latePaymentPenalty = QStringLiteral("0.00");
  b.remitted = b.contributions;
  return b;
}

QString ui101Contributions(const QString& taxableWages, const QString& ratePercent) {
  return contributionsText(boxValue(taxableWages), boxValue(ratePercent));
}

QString ui101Remitted(const Ui101Boxes& b) {
  return base::formatPattern(boxValue(b.contributions) + boxValue(b.interest) +
                                 boxValue(b.lateFilingPenalty) + boxValue(b.latePaymentPenalty),
                             kAmountMask);
}

void CalcUI101Totals() {
  using namespace payroll;
  std::vector<Ui101Row> rows;
  for (const common::QuarterWageRow& r : common::readQuarterWages(shell::WorkDb))
    rows.push_back({r.totalWages, r.taxableWages, {r.month1, r.month2, r.month3}});
  if (rows.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    throw RunError(errnum::kOverflow, QStringLiteral("Overflow: more than %1 employees with wages")
                                          .arg(std::numeric_limits<std::int16_t>::max()));
  }
  const Ui101Totals t = tallyUi101(rows);
  EmployeeCount = static_cast<std::int16_t>(t.employees);
  ReportTotalWages = t.totalWages;
  TotalTaxableWages = t.taxableWages;

  frmUI& dialog = base::Form<frmUI>::get();
  Ui101Boxes b = ui101Boxes(t, StateUiRate);
  const Ui101Boxes typed = dialog.boxes();
  b.title = typed.title;
  b.phone = typed.phone;
  dialog.setBoxes(b);
}

}  // namespace states::nc
