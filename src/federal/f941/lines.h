#pragma once
// The lines of Form 941 as pure functions over amounts. The detail dialogs (frm941new.h, frm941.h)
// read their boxes and the line values, call these and write the results back; nothing here knows
// a widget. The rates, tax lines, balance, fractions of cents and deposit state that Form 944 shares
// are in federal/common/returnlines.h.
//
// Amounts are what the boxes show (returnlines.h). A percentage that enters a sum without being
// shown first (the 6.2% of the 2010 exempt wages) keeps four decimals.

#include "base/currency.h"
#include "federal/common/liabilitycheck.h"
#include "federal/common/returnlines.h"

#include <QtCore/QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace federal::f941 {

using base::Currency;

// ---- Tax years from 2005 ----------------------------------------------------------------------

// The adjustment values the user types (all zero after a gathering but the fractions of cents).
struct Adjustments {
  Currency fractions;    // A. fractions of cents
  Currency sickPay;      // B.
  Currency tipsLifeIns;  // C.
  Currency incomeTax;    // D. before 2010
  Currency ssMcTaxes;    // E. before 2010
  // F. special additions to income tax before 2009; the exempt wages of line 6C in 2010; the tax on
  // unreported tips from 2011
  Currency addFit;
  Currency addSsMc;  // G.
};

// The COVID-era amounts typed in the credit worksheets that enter the 941 lines.
struct CovidAmounts {
  Currency sickLeaveTax, familyLeaveTax;  // lines 5a(i) and 5a(ii), part of line 5
  // Nonrefundable credits, taken from the taxes after adjustments.
  Currency nonrefSickFamily, nonrefRetention, nonrefSickFamilyAfterMar21, nonrefCobra;
  // Counted with the payments.
  Currency deferredEmployerSs, refSickFamily, refRetention, refCobra, refSickFamilyAfterMar21;
  Currency advances7200;  // advances received, taken from the payments
  // Counted with the payments in the third and fourth quarters of 2020 only, in line 13b with the
  // employer's share (deferredEmployeeShareIn13b).
  Currency deferredEmployeeSs;
};

// The quarters whose line 13b, the deferred social security tax, holds the deferred employee share
// (the worksheet's line 24 of those quarters) as well as the employer's: the third and fourth of
// 2020.
bool deferredEmployeeShareIn13b(int year, int quarter);

struct Inputs {
  int year = 0;
  Currency incomeTax;  // line 3
  Currency ssWages, ssTips, medicareWages;
  Currency addlMedicareTax;  // line 5d column 2 as its box shows it (from 2013)
  Currency advanceEic;
  Currency deposits;
  Adjustments adjustments;
  Currency researchCredit;
  Currency cobraPremiums;
  Currency exemptWagesMar19To31;  // 2010
  CovidAmounts covid;
};

struct Lines {
  Currency ssWagesTax, ssTipsTax, medicareTax;  // line 5 column 2
  Currency line5;                               // total social security and Medicare taxes
  Currency line6;                               // total taxes before adjustments
  Currency exemptWagesTax;                      // 2010: 6.2% of the exempt wages of line 6C
  Currency exemptMar19To31Tax;                  // 2010: 6.2% of the March 19-31 exempt wages
  Currency totalAdjustments;
  Currency line8;  // total taxes after adjustments
  // The research credit and the nonrefundable COVID-era credits: what line 11 totals, and what is
  // taken from the quarter's liability in the monthly summary and Schedule B.
  Currency nonrefundable;
  Currency afterCredits;   // line 8 less the nonrefundable credits
  Currency netTaxes;       // after credits less the advance earned income credit
  Currency totalPayments;  // deposits and the credits counted as payments, as shown
  Currency balanceDue;
  Currency overpayment;
};

// Line 5 total: the three taxes, and from 2013 the Additional Medicare tax and the COVID-era leave
// taxes.
Currency line5Total(int year, Currency ssWagesTax, Currency ssTipsTax, Currency medicareTax,
                    Currency addlMedicareTax, Currency leaveTaxes);
// Line 6: line 3 + line 5; in 2010 less 6.2% of the exempt wages of line 6C (four decimals); from
// 2011 plus the tax on unreported tips.
Currency line6(int year, Currency incomeTax, Currency line5, Currency addFit);
// The adjustment boxes the year's total adds up; before 2010 the special additions to income tax
// among them, which from 2010 hold something else.
std::vector<Currency> adjustmentBoxes(int year, const Adjustments& a);
// The sum of the adjustment boxes.
Currency totalAdjustments(int year, const Adjustments& a);
// The return's adjustments as the record of liability takes them (federal::ReturnAdjustments): each
// adjustment box, the fractions of cents for what they hold beyond those the gathering worked out,
// and from 2011 the tax on unreported tips of line 5f (part of line 6, not of the adjustments); what
// they hold of the payroll's own liability adjustments as advised for `recorded` apart
// (federal::withAdvice).
ReturnAdjustments recordAdjustments(int year, Adjustments a, const GatheredFractions& gathered,
                                    const RecordedPeriod& recorded);
// Deposits + COBRA assistance + 6.2% of the March 19-31 exempt wages (four decimals) + the deferred
// social security tax and the refundable credits - the Form 7200 advances. Not rounded.
Currency totalPayments(Currency deposits, Currency cobraPremiums, Currency exemptWagesMar19To31,
                       const CovidAmounts& covid);

// The quarter's nonrefundable credits, which line 11 totals and the monthly summary and Schedule B
// follow: the research credit and the nonrefundable COVID-era credits, each as shown.
Currency nonrefundableCredits(Currency researchCredit, Currency covidNonrefundable);

// Every computed line from the line values.
Lines computeLines(const Inputs& in);

// ---- Tax years before 2005 --------------------------------------------------------------------

struct InputsBefore2005 {
  Currency incomeTax;     // line 3
  Currency adjIncomeTax;  // line 4
  Currency ssWages, ssTips, medicareWages;
  Currency sickPay, fractions, other;  // line 9
  Currency advanceEic;                 // line 12
  Currency deposits;                   // line 14
};

struct LinesBefore2005 {
  Currency line5;  // adjusted income tax withheld
  Currency ssWagesTax, ssTipsTax, medicareTax;
  Currency line8;   // total social security and Medicare taxes
  Currency line9;   // total adjustment
  Currency line10;  // adjusted total of social security and Medicare taxes
  Currency line11;  // total taxes
  Currency line13;  // net taxes
  Currency balanceDue;
  Currency overpayment;
};

// 12.4% and 2.9% in every year.
LinesBefore2005 computeLinesBefore2005(const InputsBefore2005& in);
// The adjustments of lines 4 and 9 as the record of liability takes them (federal::ReturnAdjustments),
// the fractions of cents for what they hold beyond those the gathering worked out; what they hold of
// the payroll's own liability adjustments as advised for `recorded` apart (federal::withAdvice).
ReturnAdjustments recordAdjustmentsBefore2005(const InputsBefore2005& in, const GatheredFractions& gathered,
                                              const RecordedPeriod& recorded);

// ---- Texts the dialogs read --------------------------------------------------------------------

// The number of employees typed in the count box: the whole text read as a number, thousands
// separators included ("1,000" is 1000), rounded to the nearest whole number with a half going to
// the even neighbour. Nothing for a text that is not a number, or a count below 0 or above 32,767.
std::optional<std::int16_t> employeeCountFrom(const QString& text);

}  // namespace federal::f941
