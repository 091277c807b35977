#include "states/ak/contribution.h"

#include "base/format.h"
#include "base/rate.h"
#include "base/text.h"

namespace states::ak {

namespace {
const QString kAmountMask = QStringLiteral("###,###,###,###.00");
constexpr base::Rate kEmployeeShare = base::Rate::fromMillionths(5'000);

QString centsAtRate(Currency amount, base::Rate rate) {
  return base::formatPattern(base::atRate(amount, rate, base::RoundTo::Cent), kAmountMask);
}
}  // namespace

Currency amountOf(const QString& boxText) {
  return Currency::parse(base::trim(boxText)).value_or(Currency());
}

QString amountText(Currency amount) { return base::formatPattern(amount, kAmountMask); }

QString employerContribution(Currency taxableWages, Currency ratePercent) {
  return centsAtRate(taxableWages, base::Rate::percent(ratePercent));
}

QString sumText(const QString& a, const QString& b) { return amountText(amountOf(a) + amountOf(b)); }

ContributionTexts contributionTexts(const common::QuarterUiFigures& f, Currency ratePercent) {
  ContributionTexts t;
  for (std::size_t m = 0; m < t.paidInMonth.size(); ++m) t.paidInMonth[m] = QString::number(f.paidInMonth[m]);
  t.totalWages = amountText(f.totalWages);
  t.excessWages = amountText(f.totalWages - f.taxableWages);
  t.taxableWages = amountText(f.taxableWages);
  t.rate = base::invariantNumberText(ratePercent);
  t.employer = employerContribution(f.taxableWages, ratePercent);
  t.employee = centsAtRate(f.taxableWages, kEmployeeShare);
  t.total = sumText(t.employer, t.employee);
  t.priorBalance = QStringLiteral("0.00");
  t.remitted = t.total;
  return t;
}

}  // namespace states::ak
