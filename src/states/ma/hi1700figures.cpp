/*
 * Turns a year of monthly wages into one quarter's contribution figures. hi1700Figures first walks
 * the four quarters, counting paid employees and clearing small quarters in the caller's table,
 * then totals what is left per employee and prices it through hi1700Due. The year total that uses
 * up an employee's limit has to be summed after the clearing. A second run on the same table
 * counts the cleared quarters as zero.
 */
#include "states/ma/hi1700figures.h"

#include "base/format.h"

#include <cmath>

namespace states::ma {

namespace {

constexpr int kSmallEmployer = 6;
const Currency kAnnualLimit = Currency::fromDollars(14000);
const Currency kRate = Currency::fromRaw(12);  // 0.0012

// Entries 1 up to the first free one.
std::size_t filledEntries(payroll::EmployeeMonthTable& wages) {
  // Entry 0 is skipped, and the first blank name ends the list even if later entries hold wages.
  std::size_t n = 1;
  while (n < wages.size() && !wages[n].Name.isEmpty()) ++n;
  return n;
}

Currency wholeDollars(Currency amount) {
  return Currency::parse(base::formatPattern(amount, QStringLiteral("###,###,###,##0"))).value_or(Currency());
}

}  // namespace

// A sum of 17 gives 5.67 and so 6, which keeps the quarter; 16 gives 5.33 and so 5, which clears
// it.
int quarterAverage(double sum) { return int(std::lround(sum / 3)); }

Currency hi1700Due(Currency taxable, Currency rate) {
  // Exactly: the raw product has eight decimals, rounded once to whole dollars.
  const __int128 product = static_cast<__int128>(taxable.raw()) * rate.raw();
  const __int128 unit = static_cast<__int128>(Currency::kScale) * Currency::kScale;
  // Half a unit added to the magnitude rounds halves away from zero for both signs: 14,000 at
  // 0.0012 is 16.8, so 17.
  const __int128 magnitude = product < 0 ? -product : product;
  const auto dollars = static_cast<std::int64_t>((magnitude + unit / 2) / unit);
  return Currency::fromDollars(product < 0 ? -dollars : dollars);
}

Hi1700Figures hi1700Figures(payroll::EmployeeMonthTable& wages, int quarter) {
  Hi1700Figures f;
  const std::size_t end = filledEntries(wages);
  for (int k = 1; k <= 4; ++k) {
    std::array<int, 3> counts{};
    for (std::size_t e = 1; e < end; ++e) {
      for (int m = 0; m < 3; ++m)
        counts[std::size_t(m)] += wages[e].Wages[3 * k - 2 + m] != Currency() ? 1 : 0;
    }
    if (k == quarter) f.paidInMonth = counts;
    if (quarterAverage(counts[0] + counts[1] + counts[2]) >= kSmallEmployer) continue;
    for (std::size_t e = 1; e < end; ++e) {
      for (int m = 0; m < 3; ++m) wages[e].Wages[3 * k - 2 + m] = Currency();
    }
  }
  Currency gross, subject;
  for (std::size_t e = 1; e < end; ++e) {
    Currency year, inQuarter;
    for (int m = 1; m <= 12; ++m) year += wages[e].Wages[m];
    for (int m = 3 * quarter - 2; m <= 3 * quarter; ++m) inQuarter += wages[e].Wages[m];
    gross += inQuarter;
    const Currency prior = year - inQuarter;
    if (prior > kAnnualLimit) continue;
    // With 12,000 outside the quarter and 5,000 in it, 2,000 is subject.
    subject += year > kAnnualLimit ? kAnnualLimit - prior : inQuarter;
  }
  f.total = f.paidInMonth[0] + f.paidInMonth[1] + f.paidInMonth[2];
  f.average = quarterAverage(f.total);
  f.grossWages = wholeDollars(gross);
  f.subjectWages = wholeDollars(subject);
  // Taken from the rounded amounts, so that subject and excess add up exactly to gross.
  f.excessWages = f.grossWages - f.subjectWages;
  f.due = hi1700Due(f.subjectWages, kRate);
  return f;
}

}  // namespace states::ma
