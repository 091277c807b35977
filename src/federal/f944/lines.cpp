#include "federal/f944/lines.h"

namespace federal::f944 {

Generation generationOf(int year) {
  // 2009 fails both tests and so falls to Current, along with 2011 and later.
  if (year <= 2008) return Generation::UpTo2008;
  if (year == 2010) return Generation::Of2010;
  return Generation::Current;
}

DepositTotals depositTotals(int year, Currency deposits, Currency cobraPremiums, const CovidAmounts& covid) {
  Currency total =
      deposits + cobraPremiums + covid.deferredEmployerSs + covid.refSickFamily + covid.refRetention;
  if (year <= 2020) {
    total += covid.deferredEmployeeSs;
  } else {
    total += covid.refCobra + covid.refSickFamilyAfterMar21;
  }
  return {total, total - covid.advances7200};
}

bool line8IsResearchCredit(int year) { return year > 2016; }

Currency nonrefundableCredits(int year, Currency line8, Currency covidNonrefundable) {
  return (line8IsResearchCredit(year) ? line8 : Currency()) + covidNonrefundable;
}

Lines computeLines(const Inputs& in) {
  Lines out;
  const Rate ss = socialSecurityRate(in.year);
  out.ssWagesTax = taxOn(in.ssWages, ss);
  out.ssTipsTax = taxOn(in.ssTips, ss);
  out.medicareTax = taxOn(in.medicareWages, kMedicareRate);
  out.addlMedicareTax = taxOn(in.addlMedicareWages, kAdditionalMedicareRate);
  // Each total is shown, so what follows adds its cent amount.
  out.line4 = asShown(out.ssWagesTax + out.ssTipsTax + out.medicareTax + out.addlMedicareTax +
                      in.covid.sickLeaveTax + in.covid.familyLeaveTax);
  out.line5 = asShown(in.incomeTax) + out.line4 - asShown(in.exemptWagesCut);
  out.totalAdjustments = asShown(in.totalAdjustments);
  out.line7 = out.line5 + out.totalAdjustments;
  const CovidAmounts& c = in.covid;
  out.nonrefundable = nonrefundableCredits(
      in.year, asShown(in.advanceEic),
      c.nonrefSickFamily + c.nonrefRetention + c.nonrefSickFamilyAfterMar21 + c.nonrefCobra);
  const Currency advanceEic = line8IsResearchCredit(in.year) ? Currency() : asShown(in.advanceEic);
  out.line9 = asShown(out.line7 - advanceEic - out.nonrefundable);
  out.deposits = depositTotals(in.year, in.deposits, in.cobraPremiums, in.covid);
  const Currency exemptCredit = asShown(in.exemptWagesCredit);
  out.totalPayments =
      asShown(in.year >= 2021 ? out.deposits.lessAdvances : out.deposits.depositsAndCredits) + exemptCredit;
  out.payments = out.deposits.lessAdvances + exemptCredit;
  const Balance balance = balanceOf(out.line9, out.payments);
  out.balanceDue = balance.due;
  out.overpayment = balance.overpayment;
  return out;
}

// Exactly 2,500.00 counts as monthly; 2,499.99 does not.
bool monthlyScheduleDepositor(Currency line9) { return line9 >= Currency::fromDollars(2500); }

}  // namespace federal::f944
