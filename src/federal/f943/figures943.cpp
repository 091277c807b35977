#include "federal/f943/figures943.h"

#include "dispatch/framevalues.h"

namespace federal::f943 {

namespace {

// The boxes of the frame, each with the caption the frame shows beside it, and where each goes: an
// amount is read by the frame's one rule, a count is kept as typed.
struct DetailBox {
  const char* name;
  const char* caption;
  Currency Details943::*amount;
  QString Details943::*count;
};
const DetailBox kDetailBoxes[] = {
    {"Text70", "Number of Employees", nullptr, &Details943::employees},
    {"Text71", "Line 8 Adjustments", &Details943::adjustments, nullptr},
    {"Text74", "Overpayment from Prior Year", &Details943::priorOverpayment, nullptr},
    {"Text33", "Cobra Amount", &Details943::cobraAmount, nullptr},
    {"Text34", "Cobra Count", nullptr, &Details943::cobraCount},
    {"Text48", "#  Exempt after 3/31", nullptr, &Details943::exemptCount},
    {"Text49", "Exempt Wages aft 3/31", &Details943::exemptWages, nullptr},
    {"Text79", "x .062", &Details943::exemptCut, nullptr},
    {"Text80", "Exempt 3/19 - 3/31", nullptr, &Details943::exemptCountMar19},
    {"Text81", "Ex Wages 3/19 - 3/31", &Details943::exemptWagesMar19, nullptr},
    {"Text82", "x .062", &Details943::exemptCreditMar19, nullptr},
};

}  // namespace

void readDetailBox(Details943& d, const QString& box, const QString& text) {
  static const dispatch::FrameReader frame(QStringLiteral("943 Details"));
  for (const DetailBox& b : kDetailBoxes) {
    if (box != QLatin1String(b.name)) continue;
    const QString trimmed = text.trimmed();
    if (b.amount) d.*b.amount = frame.amount(QString::fromLatin1(b.caption), trimmed);
    // The exemption counts print "0" when left empty.
    else if (trimmed.isEmpty() &&
             (b.count == &Details943::exemptCount || b.count == &Details943::exemptCountMar19))
      d.*b.count = QStringLiteral("0");
    else
      d.*b.count = trimmed;
  }
}

QStringList detailBoxes() {
  QStringList names;
  for (const DetailBox& b : kDetailBoxes) names << QString::fromLatin1(b.name);
  return names;
}

bool exemptionYear(int year) { return year == 2010; }

bool cobraBoxIsPayment(int year) { return year <= 2016; }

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
  // The current year's adjustments: the fractions of cents between the taxes worked out from the wages
  // and what the paychecks withheld and owed, so that a year deposited in full owes nothing, and what
  // the user typed in the frame (View Form writes 0.00 into an empty box) besides them.
  l.fractions = gatheredFractions(r.monthlyLiability[13], l.beforeAdjustments - r.advanceEic);
  l.adjustments = l.fractions.amount + d.adjustments;
  l.totalTax = l.beforeAdjustments + l.adjustments;
  l.nonrefundable = d.cobraAmount + nonrefundableCovidCredits(c);
  // The advance earned income credit was paid out of the taxes: the balance is worked from the net
  // taxes, as the return's own lines take it off.
  l.netTax = l.totalTax - r.advanceEic - l.nonrefundable;
  l.liabilityCredits = l.nonrefundable - (cobraBoxIsPayment(r.year) ? d.cobraAmount : Currency());
  l.liabilityTaxes = l.totalTax - r.advanceEic - l.liabilityCredits;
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

RecordedPeriod recordedPeriodOf(const Return943& r) {
  return {r.record.grid, r.monthlyLiability[13], r.kinds};
}

CreditedYear creditedRecord(const Return943& r, const Lines943& l) {
  ReturnAdjustments typed{.payrollAdjustmentsInFractions = l.fractions.holdPayrollAdjustments,
                          .recordOverTaxes = l.fractions.difference};
  typed.add(r.details.adjustments);
  const RecordedPeriod recorded = recordedPeriodOf(r);
  return creditedPeriod(recorded, l.liabilityCredits, withAdvice(typed, AdjustmentPlace::Frame943, recorded),
                        l.liabilityTaxes);
}

}  // namespace federal::f943
