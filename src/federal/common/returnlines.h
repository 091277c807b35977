#pragma once
// What the lines of Forms 941 and 944 compute alike, as pure functions over amounts: the tax rates
// by year, a tax line as its box shows it, the balance against the payments, the fractions-of-cents
// adjustment and the state where deposits were made. Each return's own lines (f941/lines.h,
// f944/lines.h) are built on these; nothing here knows a widget.
//
// Amounts are what the boxes show: a tax line is the amount at the rate worked exactly (base::atRate),
// rounded to cents as the amount box shows it (a half cent away from zero), and every sum is made of
// such cent amounts.

#include "base/currency.h"
#include "base/rate.h"

#include <QtCore/QString>
#include <optional>

namespace federal {

using base::Currency;
using base::Rate;

// Social security (employee and employer together): 12.4%, but 10.4% in 2011 and 2012, when the
// employee's share was 4.2%.
Rate socialSecurityRate(int year);
inline constexpr Rate kSocialSecurityRate = Rate::fromMillionths(124'000);
inline constexpr Rate kMedicareRate = Rate::fromMillionths(29'000);
inline constexpr Rate kAdditionalMedicareRate =
    Rate::fromMillionths(9'000);  // employee only, over the threshold
// The employer's share of social security: what the 2010 hiring exemption spared on the wages of
// qualified new hires; also the rate of the COVID-era leave wages.
inline constexpr Rate kExemptWageRate = Rate::fromMillionths(62'000);

// amount x rate, rounded to cents as an amount box shows it.
Currency taxOn(Currency amount, Rate rate);
// An amount rounded to cents as an amount box shows it (a half cent away from zero).
Currency asShown(Currency amount);

struct Balance {
  Currency due;
  Currency overpayment;
};
// Net taxes against payments: the difference, as shown, goes to whichever side is short; both zero
// when equal.
Balance balanceOf(Currency netTaxes, Currency payments);

// Whether a difference lies strictly between -1.01 and 1.01: fractions of cents, not a shortfall or
// an excess.
bool withinFractionsOfCents(Currency difference);
// The fractions-of-cents adjustment: the period's recorded liability less the computed taxes, as
// shown to the cent, when it is not zero and lies strictly between -1.01 and 1.01; nothing otherwise
// (a larger difference is a real shortfall or excess, not rounding).
std::optional<Currency> fractionsOfCents(Currency recordedLiability, Currency computedTaxes);
// The fractions of cents a gathering puts on a return (fractionsOfCents, zero where there are none),
// and whether they take up the whole difference between the recorded liability and the computed
// taxes (it lies strictly between -1.01 and 1.01, zero included): the payroll's own liability
// adjustments, which the recorded liability holds, are then on the return with them. And that
// difference itself, the recorded liability less the computed taxes, once a gathering worked it out.
struct GatheredFractions {
  Currency amount{};
  bool holdPayrollAdjustments = false;
  std::optional<Currency> difference{};
};
GatheredFractions gatheredFractions(Currency recordedLiability, Currency computedTaxes);

// The two-letter code of the state where deposits were made, from the company's city line (the
// fourth address line, or the third when the fourth is blank): "City, ST 12345", "City, ST
// 12345-6789", "City, ST 123456789" and "City, ST" give "ST". The ZIP code is cut off wherever it
// stands, then the blanks and commas before it, and the last two characters remain ("City IL60601"
// gives "IL"). A line with fewer than two characters left gives what is left (possibly empty); the
// dialogs' OK then asks for the code.
QString depositStateCode(const QString& cityLine4, const QString& cityLine3);

}  // namespace federal
