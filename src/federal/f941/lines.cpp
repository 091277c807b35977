#include "federal/f941/lines.h"

#include "base/numeric.h"

#include <cmath>

namespace federal::f941 {

Currency line5Total(int year, Currency ssWagesTax, Currency ssTipsTax, Currency medicareTax,
                    Currency addlMedicareTax, Currency leaveTaxes) {
  Currency total = ssWagesTax + ssTipsTax + medicareTax;
  if (year >= 2013) total += addlMedicareTax + leaveTaxes;
  return total;
}

Currency line6(int year, Currency incomeTax, Currency line5, Currency addFit) {
  if (year == 2010)
    return incomeTax + line5 - base::atRate(addFit, kExemptWageRate, base::RoundTo::TenThousandth);
  if (year < 2010) return incomeTax + line5;
  return incomeTax + line5 + addFit;
}

std::vector<Currency> adjustmentBoxes(int year, const Adjustments& a) {
  std::vector<Currency> boxes = {a.fractions, a.sickPay, a.tipsLifeIns, a.incomeTax, a.ssMcTaxes, a.addSsMc};
  if (year < 2010) boxes.push_back(a.addFit);
  return boxes;
}

Currency totalAdjustments(int year, const Adjustments& a) {
  Currency total;
  for (const Currency box : adjustmentBoxes(year, a)) total += box;
  return total;
}

ReturnAdjustments recordAdjustments(int year, Adjustments a, const GatheredFractions& gathered,
                                    const RecordedPeriod& recorded) {
  a.fractions -= gathered.amount;
  ReturnAdjustments record{.payrollAdjustmentsInFractions = gathered.holdPayrollAdjustments,
                           .recordOverTaxes = gathered.difference};
  for (const Currency box : adjustmentBoxes(year, a)) record.add(box);
  if (year >= 2011) record.add(a.addFit);
  return withAdvice(record, AdjustmentPlace::Details941, recorded);
}

Currency nonrefundableCredits(Currency researchCredit, Currency covidNonrefundable) {
  return asShown(researchCredit) + asShown(covidNonrefundable);
}

bool deferredEmployeeShareIn13b(int year, int quarter) { return year == 2020 && quarter >= 3; }

Currency totalPayments(Currency deposits, Currency cobraPremiums, Currency exemptWagesMar19To31,
                       const CovidAmounts& covid) {
  return deposits + cobraPremiums +
         base::atRate(exemptWagesMar19To31, kExemptWageRate, base::RoundTo::TenThousandth) +
         covid.deferredEmployerSs + covid.deferredEmployeeSs + covid.refSickFamily + covid.refRetention +
         covid.refCobra + covid.refSickFamilyAfterMar21 - covid.advances7200;
}

Lines computeLines(const Inputs& in) {
  Lines out;
  const Rate ss = socialSecurityRate(in.year);
  out.ssWagesTax = taxOn(in.ssWages, ss);
  out.ssTipsTax = taxOn(in.ssTips, ss);
  out.medicareTax = taxOn(in.medicareWages, kMedicareRate);
  if (in.year == 2010) {
    out.exemptWagesTax = taxOn(in.adjustments.addFit, kExemptWageRate);
    out.exemptMar19To31Tax = taxOn(in.exemptWagesMar19To31, kExemptWageRate);
  }
  out.line5 = line5Total(in.year, out.ssWagesTax, out.ssTipsTax, out.medicareTax, in.addlMedicareTax,
                         in.covid.sickLeaveTax + in.covid.familyLeaveTax);
  // Line 6 is shown, so what follows adds its cent amount.
  out.line6 = asShown(line6(in.year, in.incomeTax, out.line5, in.adjustments.addFit));
  out.totalAdjustments = asShown(totalAdjustments(in.year, in.adjustments));
  out.line8 = out.line6 + out.totalAdjustments;
  const CovidAmounts& c = in.covid;
  out.nonrefundable =
      nonrefundableCredits(in.researchCredit, c.nonrefSickFamily + c.nonrefRetention +
                                                  c.nonrefSickFamilyAfterMar21 + c.nonrefCobra);
  out.afterCredits = out.line8 - out.nonrefundable;
  out.netTaxes = out.afterCredits - asShown(in.advanceEic);
  const Currency payments = totalPayments(in.deposits, in.cobraPremiums, in.exemptWagesMar19To31, in.covid);
  out.totalPayments = asShown(payments);
  const Balance balance = balanceOf(out.netTaxes, payments);
  out.balanceDue = balance.due;
  out.overpayment = balance.overpayment;
  return out;
}

LinesBefore2005 computeLinesBefore2005(const InputsBefore2005& in) {
  LinesBefore2005 out;
  out.line5 = in.incomeTax + in.adjIncomeTax;
  out.ssWagesTax = taxOn(in.ssWages, kSocialSecurityRate);
  out.ssTipsTax = taxOn(in.ssTips, kSocialSecurityRate);
  out.medicareTax = taxOn(in.medicareWages, kMedicareRate);
  out.line8 = out.ssWagesTax + out.ssTipsTax + out.medicareTax;
  out.line9 = asShown(in.sickPay + in.fractions + in.other);
  out.line10 = out.line8 + out.line9;
  out.line11 = asShown(out.line5) + out.line10;
  out.line13 = out.line11 - asShown(in.advanceEic);
  const Balance balance = balanceOf(out.line13, in.deposits);
  out.balanceDue = balance.due;
  out.overpayment = balance.overpayment;
  return out;
}

ReturnAdjustments recordAdjustmentsBefore2005(const InputsBefore2005& in, const GatheredFractions& gathered,
                                              const RecordedPeriod& recorded) {
  ReturnAdjustments record{.payrollAdjustmentsInFractions = gathered.holdPayrollAdjustments,
                           .recordOverTaxes = gathered.difference};
  for (const Currency box : {in.adjIncomeTax, in.sickPay, in.fractions - gathered.amount, in.other})
    record.add(box);
  return withAdvice(record, AdjustmentPlace::Details941, recorded);
}

std::optional<std::int16_t> employeeCountFrom(const QString& text) {
  if (!base::isNumeric(text)) return std::nullopt;
  const double value = std::nearbyint(base::numericValue(text));  // a half to the even neighbour
  if (!(value >= 0 && value <= 32767)) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

}  // namespace federal::f941
