/*
 * Turns the quarter's wage figures and a rate in percent into the dialog's texts. Both
 * contributions are rounded to cents before they are added, so the printed total agrees with the
 * two amounts above it. The dialog comes back to employerContribution and sumText after an edit,
 * which keeps edited and first-shown figures on the same arithmetic.
 */
#include "states/ak/contribution.h"

#include "base/format.h"
#include "base/rate.h"

namespace states::ak {

namespace {
const QString kAmountMask = QStringLiteral("###,###,###,###.00");
constexpr base::Rate kEmployeeShare = base::Rate::fromMillionths(5'000);

Currency centsAtRate(Currency amount, base::Rate rate) {
  return base::atRate(amount, rate, base::RoundTo::Cent);
}
}  // namespace

QString amountText(Currency amount) { return base::formatPattern(amount, kAmountMask); }

QString employerContribution(Currency taxableWages, Currency ratePercent) {
  return amountText(centsAtRate(taxableWages, base::Rate::percent(ratePercent)));
}

QString sumText(Currency a, Currency b) { return amountText(a + b); }

ContributionTexts contributionTexts(const common::QuarterUiFigures& f, Currency ratePercent) {
  ContributionTexts t;
  for (std::size_t m = 0; m < t.paidInMonth.size(); ++m) t.paidInMonth[m] = QString::number(f.paidInMonth[m]);
  t.totalWages = amountText(f.totalWages);
  t.excessWages = amountText(f.totalWages - f.taxableWages);
  t.taxableWages = amountText(f.taxableWages);
  t.rate = base::invariantNumberText(ratePercent);
  const Currency employer = centsAtRate(f.taxableWages, base::Rate::percent(ratePercent));
  const Currency employee = centsAtRate(f.taxableWages, kEmployeeShare);
  t.employer = amountText(employer);
  t.employee = amountText(employee);
  // Adds the rounded amounts: 1,001.10 taxable at 2.4 percent gives 24.0264, shown 24.03, and
  // 5.0055, shown 5.01, so 29.04. The unrounded sum, 29.0319, would show 29.03.
  t.total = sumText(employer, employee);
  t.priorBalance = QStringLiteral("0.00");
  // Equal to the total because the prior balance starts at zero.
  t.remitted = t.total;
  return t;
}

}  // namespace states::ak
