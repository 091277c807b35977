/*
 * Works out the returns' figures and their texts without touching a dialog or the payroll totals.
 * The quarterly and monthly returns share one routine, differing in whether a payments text is
 * made; the annual balance stays in amounts.
 */
#include "states/al/withholding.h"

#include "base/format.h"
#include "dispatch/formfill.h"

namespace states::al {

QString countText(int count) { return base::formatPattern(double(count), QStringLiteral("###,##0")); }

QString amountText(Currency amount) { return dispatch::moneyText(amount); }

namespace {

QuarterTexts quarterTexts(int employees, const QuarterLines& lines, bool withPayments) {
  QuarterTexts t;
  t.employees = countText(employees);
  t.withheld = amountText(lines.withheld);
  // Left unset for the A-6, which tells the dialog code to skip that box.
  if (withPayments) t.payments = amountText(lines.payments);
  t.credit = t.penalty = t.interest = amountText(Currency());
  t.totalDue = t.remitted = amountText(lines.totalDue());
  return t;
}

}  // namespace

QuarterTexts a1Texts(int employees, Currency withheld, Currency payments) {
  QuarterLines lines;
  lines.withheld = withheld;
  lines.payments = payments;
  return quarterTexts(employees, lines, true);
}

QuarterTexts a6Texts(int employees, Currency withheld) {
  QuarterLines lines;
  lines.withheld = withheld;
  return quarterTexts(employees, lines, false);
}

YearBalance yearBalance(const std::array<Currency, 12>& withheld, const std::array<Currency, 12>& payments) {
  YearBalance b;
  for (std::size_t m = 0; m < 12; ++m) {
    b.withheld += withheld[m];
    b.payments += payments[m];
  }
  // Both comparisons are strict, so equal totals leave both results zero. 1200 withheld against
  // 1000 paid gives 200 due; the reverse gives 200 overpaid.
  if (b.withheld > b.payments) b.due = b.withheld - b.payments;
  if (b.payments > b.withheld) b.overpaid = b.payments - b.withheld;
  return b;
}

}  // namespace states::al
