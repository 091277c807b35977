#include "federal/f943/figures943.h"

namespace federal::f943 {

namespace {

Currency amountOf(const QString& text) { return Currency::parse(text).value_or(Currency()); }

// The boxes of the frame and where each goes.
struct DetailBox {
  const char* name;
  void (*take)(Details943&, const QString& text);
};
const DetailBox kDetailBoxes[] = {
    {"Text70", [](Details943& d, const QString& t) { d.employees = t; }},
    {"Text71", [](Details943& d, const QString& t) { d.adjustments = amountOf(t); }},
    {"Text74", [](Details943& d, const QString& t) { d.priorOverpayment = amountOf(t); }},
    {"Text33", [](Details943& d, const QString& t) { d.cobraAmount = amountOf(t); }},
    {"Text34", [](Details943& d, const QString& t) { d.cobraCount = t; }},
    {"Text48",
     [](Details943& d, const QString& t) { d.exemptCount = t.isEmpty() ? QStringLiteral("0") : t; }},
    {"Text49", [](Details943& d, const QString& t) { d.exemptWages = amountOf(t); }},
    {"Text79", [](Details943& d, const QString& t) { d.exemptCut = amountOf(t); }},
    {"Text80",
     [](Details943& d, const QString& t) { d.exemptCountMar19 = t.isEmpty() ? QStringLiteral("0") : t; }},
    {"Text81", [](Details943& d, const QString& t) { d.exemptWagesMar19 = amountOf(t); }},
    {"Text82", [](Details943& d, const QString& t) { d.exemptCreditMar19 = amountOf(t); }},
};

}  // namespace

void readDetailBox(Details943& d, const QString& box, const QString& text) {
  for (const DetailBox& b : kDetailBoxes) {
    if (box == QLatin1String(b.name)) b.take(d, text.trimmed());
  }
}

QStringList detailBoxes() {
  QStringList names;
  for (const DetailBox& b : kDetailBoxes) names << QString::fromLatin1(b.name);
  return names;
}

bool exemptionYear(int year) { return year == 2010; }

Lines943 lines943(const Return943& r) {
  Lines943 l;
  const CovidBlock& c = r.covid;
  const Details943& d = r.details;
  l.ssTax = taxOn(r.ssWages, socialSecurityRate(r.year));
  l.medicareTax = taxOn(r.medicareWages, kMedicareRate);
  if (r.year > 2012) l.addlMedicareTax = taxOn(r.addlMedicareWages, kAdditionalMedicareRate);
  // The frame shows the exemption's rows in 2010 alone, so what they hold from an earlier choice of
  // year counts for nothing.
  if (exemptionYear(r.year)) l.exemptCredit = d.exemptCut;
  const Currency taxes = r.incomeTaxWithheld + l.ssTax + l.medicareTax + l.addlMedicareTax;
  l.beforeAdjustments = taxes + c.sickLeaveTax + c.familyLeaveTax - l.exemptCredit;
  // Line 8 as the user typed it; left at zero (View Form writes 0.00 into an empty box), the
  // fractions of cents between the taxes worked out from the wages and what the paychecks withheld
  // and owed, so that a year deposited in full owes nothing.
  l.adjustments =
      d.adjustments.isZero()
          ? fractionsOfCents(r.monthlyLiability[13], l.beforeAdjustments - r.advanceEic).value_or(Currency())
          : d.adjustments;
  l.totalTax = l.beforeAdjustments + l.adjustments;
  l.nonrefundable =
      d.cobraAmount + c.nonrefSickFamily + c.nonrefRetention + c.nonrefSickFamilyAfterMar21 + c.nonrefCobra;
  // The advance earned income credit was paid out of the taxes: the balance is worked from the net
  // taxes, as the return's own lines take it off.
  l.netTax = l.totalTax - r.advanceEic - l.nonrefundable;
  l.deposits = d.priorOverpayment + r.totalDeposits;
  l.paymentsAndCredits =
      r.year <= 2020 ? l.deposits + c.deferredEmployerSs + c.line24 + c.refSickFamily + c.refRetention
                     : l.deposits + c.refSickFamily + c.refRetention + c.refSickFamilyAfterMar21 + c.refCobra;
  l.netPayments = l.paymentsAndCredits - c.advances7200;
  l.balance = balanceOf(l.netTax, l.netPayments);
  l.scheduleBase = taxes + l.adjustments - r.advanceEic - l.exemptCredit;
  return l;
}

bool needsForm943A(const Return943& r, const Lines943& l) {
  return r.details.schedule == Schedule::Semiweekly && l.scheduleBase >= kScheduleThreshold;
}

}  // namespace federal::f943
