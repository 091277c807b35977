#include "federal/common/returnlines.h"

#include "base/address.h"
#include "base/format.h"
#include "base/text.h"

#include <algorithm>

namespace federal {

Rate socialSecurityRate(int year) {
  return year == 2011 || year == 2012 ? Rate::fromMillionths(104'000) : kSocialSecurityRate;
}

Currency taxOn(Currency amount, Rate rate) { return base::atRate(amount, rate, base::RoundTo::Cent); }

Currency asShown(Currency amount) {
  return Currency::parse(base::formatPattern(amount, QStringLiteral("0.00"))).value();
}

Balance balanceOf(Currency netTaxes, Currency payments) {
  if (netTaxes > payments) return {asShown(netTaxes - payments), Currency()};
  if (netTaxes < payments) return {Currency(), asShown(payments - netTaxes)};
  return {};
}

bool withinFractionsOfCents(Currency difference) {
  const Currency limit = Currency::fromCents(101);
  return difference < limit && difference > -limit;
}

std::optional<Currency> fractionsOfCents(Currency recordedLiability, Currency computedTaxes) {
  const Currency d = recordedLiability - computedTaxes;
  if (d.isZero() || !withinFractionsOfCents(d)) return std::nullopt;
  return asShown(d);
}

GatheredFractions gatheredFractions(Currency recordedLiability, Currency computedTaxes) {
  return {fractionsOfCents(recordedLiability, computedTaxes).value_or(Currency()),
          withinFractionsOfCents(recordedLiability - computedTaxes), recordedLiability - computedTaxes};
}

QString depositStateCode(const QString& cityLine4, const QString& cityLine3) {
  const QString line = base::trim(cityLine4);
  return base::splitCityLine(line.isEmpty() ? cityLine3 : line).state;
}

}  // namespace federal
