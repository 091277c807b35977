#pragma once
// The lines of Forms 940 and 940-EZ as pure functions over amounts: the FUTA tax of the tax year,
// the credit reduction of the states that have not repaid their federal unemployment loans, and the
// balance. The FUTA Details dialog (frmfutadetails.h) reads its boxes, calls these and writes the
// results back; nothing here knows a widget.

#include "base/currency.h"
#include "base/rate.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>

namespace federal::futa {

using base::Currency;

// The FUTA rate after the normal credit: 0.8 % to June 30, 2011 (with the surtax), 0.6 % after.
inline constexpr base::Rate kFutaRateTo2011 = base::Rate::fromMillionths(8'000);
inline constexpr base::Rate kFutaRate = base::Rate::fromMillionths(6'000);

// Line 6: the FUTA tax after the normal credit, rounded to cents as its box shows it. 0.8% of the
// taxable wages up to 2010; in 2011 0.8% of the wages paid before July 1 and 0.6% of those paid
// after June 30 (the surtax ended on June 30, 2011); 0.6% from 2012.
Currency futaTax(int year, Currency taxableWages, Currency wagesFirstHalf, Currency wagesSecondHalf);

// The credit-reduction rate of a state (two-letter code, compared exactly, case included) for a tax
// year, as a share of its FUTA taxable wages (9,000 millionths is 0.9%); nothing when the state's employers
// had the full credit that year, or for a year the table does not cover (2010 and earlier, whose
// reduction is typed in the dialog).
std::optional<base::Rate> creditReductionRate(int year, const QString& state);

// One state's credit reduction: its FUTA taxable wages times its rate, to four decimals (not to
// cents: the boxes that show it round it).
Currency creditReductionOn(Currency wages, base::Rate rate);

// The credit reduction as Schedule A (Form 940) works it: each credit-reduction state's own FUTA
// taxable wages times its rate, summed. Wages of states without a reduction, and wages whose state
// is not known (the empty key), add nothing.
Currency creditReduction(int year, const QMap<QString, Currency>& wagesByState);

// Lines 8 and 9 and the payment amount, as the dialog shows them: the total tax against the
// deposits, compared exactly. A balance due shows on line 8 and as the payment; equal amounts show
// ".00" on line 8 and as the payment; an overpayment shows on line 9 and the payment is ".00". The
// side that holds nothing is empty.
struct BalanceTexts {
  QString balanceDue;
  QString overpayment;
  QString payment;
};
BalanceTexts balanceTexts(Currency totalTax, Currency deposits);

// An amount as the dialog's boxes show it: "###,###,###,##0.00" (zero shows "0.00").
QString amountText(Currency amount);

}  // namespace federal::futa
