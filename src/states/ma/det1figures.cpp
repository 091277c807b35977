/*
 * Works out the Massachusetts D.E.T. Form 1 figures as the texts of the dialog's boxes. det1Boxes
 * fills them from the gathered totals, recalcDet1 works the dependent ones out again after a
 * correction, and det1Values turns the final texts into numbers for printing. In a recalculation
 * the texts are the working state: each step writes its box and later steps read it back, so the
 * figures follow from what the user sees. Arithmetic treats an unreadable text as zero, while
 * det1Values raises an error for it.
 */
#include "states/ma/det1figures.h"

#include "base/format.h"
#include "base/rate.h"
#include "base/text.h"
#include "dispatch/framevalues.h"

#include <limits>

namespace states::ma {

namespace {

const QString kAmountMask = QStringLiteral("###,###,###,###.00");
const QString kWholeDollarMask = QStringLiteral("###,###,###,##0");
const QString kZeroAmount = QStringLiteral("0.00");
constexpr base::Rate kMaxDeferralShare = base::Rate::fromMillionths(340'000);

// The whole-dollar text read back: the display rounds, the figures go on with what it shows.
Currency wholeDollarsOf(const QString& wholeDollarText) {
  return Currency::parse(wholeDollarText).value_or(Currency());
}

// The return works its products in whole dollars.
Currency wholeDollarProduct(Currency amount, base::Rate rate) {
  // A taxable amount of 10,040.00 at 2.42 percent is 242.968 and becomes 243.00.
  return base::atRate(amount, rate, base::RoundTo::Dollar);
}

// The rate comes as a Currency holding a percentage, such as 2.42, and is turned into a share
// before the product.
QString tax(Currency taxable, Currency ratePercent) {
  return amountText(wholeDollarProduct(taxable, base::Rate::percent(ratePercent)));
}

QString sum(const QString& a, const QString& b) { return amountText(amountOf(a) + amountOf(b)); }
QString difference(const QString& a, const QString& b) { return amountText(amountOf(a) - amountOf(b)); }

}  // namespace

base::Rate workforceTrainingFactor(int year) {
  // Both end years are included. On 100,000.00 of taxable wages, 600 millionths give 60.00 and 750
  // give 75.00.
  return base::Rate::fromMillionths(year >= 2004 && year <= 2008 ? 600 : 750);
}

// The rounding is done by the format: 1,234.50 is written as "1,235" and read back as 1,235.00.
Currency wholeDollars(Currency amount) {
  return wholeDollarsOf(base::formatPattern(amount, kWholeDollarMask));
}

QString amountText(Currency amount) { return base::formatPattern(amount, kAmountMask); }

Currency amountOf(const QString& boxText) {
  return Currency::parse(base::trim(boxText)).value_or(Currency());
}

Det1Boxes det1Boxes(const common::QuarterUiFigures& totals, bool countEachMonth, Currency ratePercent,
                    int year) {
  Det1Boxes b;
  for (std::size_t m = 0; m < b.paidInMonth.size(); ++m)
    b.paidInMonth[m] = QString::number(countEachMonth ? totals.paidInMonth[m] : totals.employees);
  const Currency total = wholeDollars(totals.totalWages);
  const Currency taxable = wholeDollars(totals.taxableWages);
  b.totalWages = amountText(total);
  // Excess is taken from the two rounded amounts, so the three boxes add up. Wages of 1,000.50
  // with 600.40 taxable show 1,001, 401 and 600; rounding the excess of 400.10 by itself would
  // give 400 and break the sum.
  b.excessWages = amountText(total - taxable);
  b.taxableWages = amountText(taxable);
  b.rate = base::invariantNumberText(ratePercent);
  b.tax = tax(taxable, ratePercent);
  b.deferredPrevious = kZeroAmount;
  b.total = b.tax;
  b.deferralThisQuarter = kZeroAmount;
  b.netDue = b.tax;
  b.workforceTraining =
      base::formatPattern(wholeDollarProduct(taxable, workforceTrainingFactor(year)), kWholeDollarMask);
  // The sum reads the texts back, so a training amount shown without cents adds in as well as one
  // with them.
  b.totalDue = sum(b.netDue, b.workforceTraining);
  b.credit = kZeroAmount;
  b.finalPaymentDue = b.totalDue;
  return b;
}

// The order matters, as each step reads boxes written by the steps before it. Total wages 10,000
// less excess 2,000 give taxable 8,000; at 2.5 percent the tax is 200, and training at 750
// millionths is 6. With deferrals and credit at zero, 206 is due.
void recalcDet1(Det1Boxes& b, int year) {
  b.taxableWages = difference(b.totalWages, b.excessWages);
  b.tax = tax(amountOf(b.taxableWages), amountOf(b.rate));
  b.total = sum(b.tax, b.deferredPrevious);
  b.netDue = difference(b.total, b.deferralThisQuarter);
  b.workforceTraining =
      amountText(wholeDollarProduct(amountOf(b.taxableWages), workforceTrainingFactor(year)));
  b.totalDue = sum(b.netDue, b.workforceTraining);
  b.finalPaymentDue = difference(b.totalDue, b.credit);
}

Det1Values det1Values(const Det1Boxes& b) {
  const dispatch::FrameReader frame(QStringLiteral("D.E.T. Form 1 Details"));
  const auto amount = [&frame](const char* box, const QString& text) {
    return frame.amount(QString::fromLatin1(box), text);
  };
  Det1Values v;
  const char* const months[] = {"First Month", "2nd Month", "3rd Month"};
  for (std::size_t m = 0; m < v.paidInMonth.size(); ++m) {
    // A count is rounded by the whole-dollar rule, so "12.5" becomes 13.
    const Currency count = wholeDollars(amount(months[m], b.paidInMonth[m]));
    // Both ends of the range are tested before the cast, so a value that int cannot hold never
    // reaches it.
    const Currency most = Currency::fromDollars(std::numeric_limits<int>::max());
    // A number too large for a count is refused as one by the reader.
    v.paidInMonth[m] = count > most || count < -most
                           ? frame.count(QString::fromLatin1(months[m]), b.paidInMonth[m])
                           : static_cast<int>(count.raw() / Currency::kScale);
  }
  v.totalWages = amount("Total Wages", b.totalWages);
  v.excessWages = amount("Excess Wages", b.excessWages);
  v.taxableWages = amount("Taxable Wages", b.taxableWages);
  v.tax = amount("Tax", b.tax);
  v.deferredPrevious = amount("Deferred Amount Prev", b.deferredPrevious);
  v.deferralThisQuarter = amount("Deferral This QTR", b.deferralThisQuarter);
  v.workforceTraining = amount("Workforce Training", b.workforceTraining);
  v.totalDue = amount("Total Due", b.totalDue);
  v.finalPaymentDue = amount("Final Payment Due", b.finalPaymentDue);
  v.rate = b.rate.trimmed();
  return v;
}

QString maxDeferral(const QString& totalText) {
  // A total of 1,234.00 gives 419.56, shown as "420.00".
  return base::formatPattern(wholeDollarProduct(amountOf(totalText), kMaxDeferralShare),
                             QStringLiteral("###,###,###,##0.00"));
}

}  // namespace states::ma
