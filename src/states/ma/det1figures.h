#pragma once
// The Massachusetts D.E.T. Form 1 figures: the quarter's employees with wages counted by month, the
// total and taxable wages in whole dollars, the contribution at the unemployment rate, the
// deferrals and the workforce training contribution. The details dialog (frmdet1.h) holds them as
// texts; the user corrects some, and the boxes that depend on them are worked out again from what
// the boxes then hold. The return is printed from those texts.
//
// Amounts are whole dollars shown "###,###,###,###.00" (zero shows ".00"); "0.00" stands in the
// deferral and credit boxes until the user changes them. Box texts that are no amount count as zero.

#include "base/currency.h"
#include "base/rate.h"
#include "states/common/quarterwages.h"

#include <QtCore/QString>
#include <array>

namespace states::ma {

using base::Currency;

// The workforce training contribution per dollar of taxable wages: 0.06 % in 2004 to 2008, 0.075 %
// in every other year.
base::Rate workforceTrainingFactor(int year);

// An amount rounded to whole dollars, a half away from zero.
Currency wholeDollars(Currency amount);
// "###,###,###,###.00", and the amount a box holds (zero for a text that is no amount).
QString amountText(Currency amount);
Currency amountOf(const QString& boxText);

// The texts of the details dialog's boxes, by what they hold.
struct Det1Boxes {
  std::array<QString, 3> paidInMonth;  // Text21 to Text23
  QString totalWages;                  // Text1
  QString excessWages;                 // Text2
  QString taxableWages;                // Text3
  QString rate;                        // Text24: the rate in percent, "2.42", ".75"
  QString tax;                         // Text4
  QString deferredPrevious;            // Text5
  QString total;                       // Text6
  QString deferralThisQuarter;         // Text7
  QString netDue;                      // Text8
  QString workforceTraining;           // Text9
  QString totalDue;                    // Text10
  QString credit;                      // Text11
  QString finalPaymentDue;             // Text12
};

// What the return page prints of the dialog, read once: the month counts as whole numbers (a count
// the dialog took with decimals rounds a half away from zero), the amounts as money, the rate as
// the dialog shows it.
struct Det1Values {
  std::array<int, 3> paidInMonth{};
  Currency totalWages, excessWages, taxableWages, tax, deferredPrevious, deferralThisQuarter;
  Currency workforceTraining, totalDue, finalPaymentDue;
  QString rate;  // trimmed
};

// The boxes read by the frame's one rule: a blank box is zero; any other text that is no number
// throws platform::RunError naming the box ("The D.E.T. Form 1 Details box "Total Wages" holds ...").
Det1Values det1Values(const Det1Boxes& boxes);

// The boxes after a gathering: the month counts (each the number of employees unless
// `countEachMonth`), the wages and the figures worked out from them at the rate, the deferrals and
// credit "0.00". The workforce training is shown in whole dollars without cents ("60") until the
// boxes are worked out again.
Det1Boxes det1Boxes(const common::QuarterUiFigures& totals, bool countEachMonth, Currency ratePercent,
                    int year);

// The boxes that depend on what the user may correct, worked out again from the texts in order:
// taxable = total - excess, tax at the rate, total = tax + deferred previous, net due = total -
// deferral this quarter, workforce training, total due = net due + training, final payment due =
// total due - credit. The month counts, wages, rate, deferrals and credit are left as they stand.
void recalcDet1(Det1Boxes& boxes, int year);

// The largest deferral of the quarter, 34 % of the total in whole dollars, "###,###,###,##0.00"
// (zero shows "0.00").
QString maxDeferral(const QString& totalText);

}  // namespace states::ma
