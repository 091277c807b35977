#pragma once
// The lines of Form 944 (tax year 2009 and from 2011) as pure functions over amounts. The 944
// Details dialog (frm944new.h) reads its boxes and the line values, calls these and writes the
// results back; nothing here knows a widget. Rates, tax lines, balance, fractions of cents and the
// deposit state are those of every federal return (federal/common/returnlines.h).

#include "base/currency.h"
#include "federal/common/returnlines.h"

namespace federal::f944 {

using base::Currency;

// The COVID-era amounts typed in the credit worksheets that enter the 944 lines.
struct CovidAmounts {
  Currency sickLeaveTax, familyLeaveTax;  // lines 4a(i) and 4a(ii), part of the social security taxes
  // Nonrefundable credits, taken from the taxes after adjustments.
  Currency nonrefSickFamily, nonrefRetention, nonrefSickFamilyAfterMar21, nonrefCobra;
  // Counted with the deposits.
  Currency deferredEmployerSs;
  Currency deferredEmployeeSs;  // the 2020 return only
  Currency refSickFamily, refRetention;
  Currency refCobra, refSickFamilyAfterMar21;  // from 2021
  Currency advances7200;                       // advances received, taken from the deposits
};

// Form 944 has three generations by tax year, each with its own dialog, lines and template fields:
// the years up to 2008, 2010 (the hiring exemption), and 2009 with every year from 2011.
enum class Generation { UpTo2008, Of2010, Current };
Generation generationOf(int year);

struct Inputs {
  int year = 0;
  Currency incomeTax;  // line 2
  Currency ssWages, ssTips, medicareWages, addlMedicareWages;
  Currency totalAdjustments;  // line 6: the sum of the adjustment values (unrounded)
  Currency advanceEic;        // line 8: advance earned income credit, from 2017 the research credit
  Currency deposits;          // line 10
  Currency cobraPremiums;     // line 11a
  CovidAmounts covid;
  // 2010 only: the employer's social security share exempted on the wages of qualified new hires
  // (line 5c, taken off line 5d) and the credit for those of March 19 to 31 (line 11e, counted with
  // the deposits). Each is its wages at kExemptWageRate as the dialog shows it.
  Currency exemptWagesCut, exemptWagesCredit;
};

// The deposits and the credits counted with them: the deposits, COBRA assistance, the deferred
// social security taxes and the refundable credits of the year; and that less the Form 7200
// advances, which is what line 9 is balanced against.
struct DepositTotals {
  Currency depositsAndCredits;
  Currency lessAdvances;
};
// Up to 2020 the deferred employee share counts and the credits of 2021 do not; from 2021 the
// reverse. Not rounded.
DepositTotals depositTotals(int year, Currency deposits, Currency cobraPremiums, const CovidAmounts& covid);

struct Lines {
  Currency ssWagesTax, ssTipsTax, medicareTax, addlMedicareTax;  // line 4 column 2
  Currency line4;             // total social security and Medicare taxes (with the leave taxes)
  Currency line5;             // total taxes before adjustments (2010: line 5d, after the exemption)
  Currency totalAdjustments;  // line 6 as its (hidden) total box shows it
  Currency line7;             // total taxes after adjustments
  // The research credit (line 8 from 2017) and the nonrefundable COVID-era credits: what is taken
  // from the year's liability in the monthly summary.
  Currency nonrefundable;
  Currency line9;  // net taxes: line 7 less line 8 and the nonrefundable credits
  // Line 12: up to 2020 the deposits and credits before the advances, from 2021 after them.
  Currency totalPayments;
  // What line 9 is balanced against: the deposits and credits less the advances, with the 2010
  // credit for exempt wages.
  Currency payments;
  DepositTotals deposits;
  Currency balanceDue;   // line 13, against the payments
  Currency overpayment;  // line 14
};

// Line 8 is the advance earned income credit up to 2016, paid out of the taxes, and from 2017 the
// research credit, a nonrefundable credit.
bool line8IsResearchCredit(int year);
// The year's nonrefundable credits, which line 9 takes off and the monthly summary follows: line 8
// where it is the research credit, and the nonrefundable COVID-era credits.
Currency nonrefundableCredits(int year, Currency line8, Currency covidNonrefundable);

// Every computed line of every year from 2006. The Additional Medicare line counts in every year;
// where the payroll has no such wages its amount is zero, as are the COVID-era amounts, COBRA
// assistance and the exempt wages outside their years.
Lines computeLines(const Inputs& in);

// Line 9 from 2,500.00 on: a monthly schedule depositor, who reports the month's liabilities.
bool monthlyScheduleDepositor(Currency line9);

}  // namespace federal::f944
