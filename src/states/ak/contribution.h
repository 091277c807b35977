#pragma once
// The Alaska quarterly contribution report's figures: the quarter's employees with wages, their
// total and taxable wages, the employer's contribution at the state unemployment rate, the
// employee's contribution (half a percent of the taxable wages), and the employees paid in each
// month. The detail dialog holds them as texts, and what it holds is printed.

#include "base/currency.h"
#include "states/common/quarterwages.h"

#include <QtCore/QString>
#include <array>

namespace states::ak {

using base::Currency;

// The texts of the detail dialog's boxes. Amounts use "###,###,###,###.00" (no digit before the
// point below one: zero shows ".00").
struct ContributionTexts {
  std::array<QString, 3> paidInMonth;  // "0", "7"
  QString totalWages;
  QString excessWages;  // total minus taxable
  QString taxableWages;
  QString rate;      // the rate in percent as a plain number: "2.4", "1", ".5"
  QString employer;  // rate / 100 x taxable wages, rounded to cents by the display
  QString employee;  // taxable wages x 0.005
  QString total;     // the two contributions as shown, added
  QString priorBalance;
  QString remitted;  // total plus prior balance
};

ContributionTexts contributionTexts(const common::QuarterUiFigures& f, Currency ratePercent);

// "###,###,###,###.00".
QString amountText(Currency amount);
// The employer's contribution for the taxable wages and the rate in percent, as the dialog shows it.
QString employerContribution(Currency taxableWages, Currency ratePercent);
// Two amounts added, as the dialog shows the sum.
QString sumText(Currency a, Currency b);

}  // namespace states::ak
