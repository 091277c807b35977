#include "federal/futa/lines.h"

#include "base/format.h"
#include "federal/common/returnlines.h"

#include <array>

namespace federal::futa {

namespace {

const QString kAmountPattern = QStringLiteral("###,###,###,##0.00");

// A tax year's credit-reduction states as the Department of Labor published them (the final lists
// of November 10) and Schedule A (Form 940) prints them. A rate includes any add-on the state owed
// that year (Connecticut's in 2014 and 2015, the Virgin Islands' in 2012 and 2013).
struct YearRates {
  int year;
  std::int64_t millionths;
  const char* states;  // two-letter codes separated by blanks
};

constexpr std::array kRates = {
    YearRates{2011, 3'000, "AR CA CT FL GA IL KY MN MO NC NJ NV NY OH PA RI VA WI VI"},
    YearRates{2011, 6'000, "IN"},
    YearRates{2011, 9'000, "MI"},
    YearRates{2012, 3'000, "AZ DE VT"},
    YearRates{2012, 6'000, "AR CA CT FL GA KY MO NC NJ NV NY OH RI WI"},
    YearRates{2012, 9'000, "IN"},
    YearRates{2012, 15'000, "VI"},
    YearRates{2013, 6'000, "DE"},
    YearRates{2013, 9'000, "AR CA CT GA KY MO NC NY OH RI WI"},
    YearRates{2013, 12'000, "IN VI"},
    YearRates{2014, 12'000, "CA KY NC NY OH VI"},
    YearRates{2014, 15'000, "IN"},
    YearRates{2014, 17'000, "CT"},
    YearRates{2015, 15'000, "CA OH VI"},
    YearRates{2015, 21'000, "CT"},
    YearRates{2016, 18'000, "CA VI"},
    YearRates{2017, 21'000, "CA VI"},
    YearRates{2018, 24'000, "VI"},
    YearRates{2019, 27'000, "VI"},
    YearRates{2020, 30'000, "VI"},
    YearRates{2021, 33'000, "VI"},
    YearRates{2022, 3'000, "CA CT IL NY"},
    YearRates{2022, 36'000, "VI"},
    YearRates{2023, 6'000, "CA NY"},
    YearRates{2023, 39'000, "VI"},
    YearRates{2024, 9'000, "CA NY"},
    YearRates{2024, 42'000, "VI"},
    YearRates{2025, 12'000, "CA"},
    YearRates{2025, 45'000, "VI"},
};

}  // namespace

Currency futaTax(int year, Currency taxableWages, Currency wagesFirstHalf, Currency wagesSecondHalf) {
  if (year == 2011) {
    // The rate fell on July 1: the first half at 0.8 % and the second at 0.6 %, the sum rounded once.
    // Both are whole multiples of 0.2 %, so the sum is one product, worked exactly.
    return base::atRate(wagesFirstHalf * 4 + wagesSecondHalf * 3, Rate::fromMillionths(2'000),
                        base::RoundTo::Cent);
  }
  return taxOn(taxableWages, year < 2011 ? kFutaRateTo2011 : kFutaRate);
}

std::optional<Rate> creditReductionRate(int year, const QString& state) {
  if (state.size() != 2) return std::nullopt;
  for (const YearRates& row : kRates) {
    if (row.year != year) continue;
    const QString states = QString::fromLatin1(row.states);
    for (qsizetype at = 0; at + 2 <= states.size(); at += 3) {
      if (QStringView(states).sliced(at, 2) == state) return Rate::fromMillionths(row.millionths);
    }
  }
  return std::nullopt;
}

Currency creditReductionOn(Currency wages, Rate rate) {
  return base::atRate(wages, rate, base::RoundTo::TenThousandth);
}

Currency creditReduction(int year, const QMap<QString, Currency>& wagesByState) {
  Currency total;
  for (auto it = wagesByState.cbegin(); it != wagesByState.cend(); ++it) {
    if (const std::optional<Rate> rate = creditReductionRate(year, it.key())) {
      total += creditReductionOn(it.value(), *rate);
    }
  }
  return total;
}

QString amountText(Currency amount) { return base::formatPattern(amount, kAmountPattern); }

BalanceTexts balanceTexts(Currency totalTax, Currency deposits) {
  if (totalTax > deposits) {
    const QString due = amountText(totalTax - deposits);
    return {due, QString(), due};
  }
  if (totalTax < deposits) return {QString(), amountText(deposits - totalTax), QStringLiteral(".00")};
  return {QStringLiteral(".00"), QString(), QStringLiteral(".00")};
}

}  // namespace federal::futa
