#include "federal/f943/form943pdf.h"

#include "dispatch/buildstep.h"
#include "federal/common/covidlines.h"
#include "federal/common/formparts.h"
#include "federal/common/liabilitycheck.h"
#include "payroll/totals.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"

namespace federal::f943 {

namespace {

using dispatch::FormFields;

using dispatch::latin;

// An amount of the lines in its dollars and cents fields.
struct LineRow {
  Currency (*value)(const Return943&, const Lines943&);
  const char* dollars;
  const char* cents;
};

const LineRow kLineRows[] = {
    {[](const Return943& r, const Lines943&) { return r.ssWages; }, "f1-7", "f1-8"},
    {[](const Return943&, const Lines943& l) { return l.ssTax; }, "f1-9", "f1-10"},
    {[](const Return943& r, const Lines943&) { return r.medicareWages; }, "f1-11", "f1-12"},
    {[](const Return943&, const Lines943& l) { return l.medicareTax; }, "f1-13", "f1-14"},
    {[](const Return943& r, const Lines943&) { return r.incomeTaxWithheld; }, "f1-15", "f1-16"},
    {[](const Return943&, const Lines943& l) { return l.beforeAdjustments; }, "f1-17", "f1-18"},
    {[](const Return943&, const Lines943& l) { return l.adjustments; }, "f1-19", "f1-20"},
    {[](const Return943&, const Lines943& l) { return l.totalTax; }, "f1-21", "f1-22"},
    {[](const Return943& r, const Lines943&) { return r.advanceEic; }, "f1-23", "f1-24"},
    {[](const Return943& r, const Lines943& l) { return l.totalTax - r.advanceEic; }, "f1-25", "f1-26"},
    {[](const Return943& r, const Lines943&) { return r.details.cobraAmount; }, "CobraDollars", "CobraCents"},
    {[](const Return943&, const Lines943& l) { return l.nonrefundable; }, "f11d-d", "f11d-c"},
    {[](const Return943&, const Lines943& l) { return l.netTax; }, "TotDollars", "TotCents"},
    {[](const Return943&, const Lines943& l) { return l.netPayments; }, "f14-h-d", "f14-h-c"},
    {[](const Return943&, const Lines943& l) { return l.deposits; }, "f1-27", "f1-28"},
    {[](const Return943&, const Lines943& l) { return l.paymentsAndCredits; }, "f14-f-d", "f14-f-c"},
};

// The 943's own COVID-era lines; those it writes as Form 944 does are shared (covidlines.h).
const CovidLine kCovidLines[] = {
    {&CovidBlock::line24, "f24-d", "f24-c", 0, 0, kLastYearOfLines23To25},
    {&CovidBlock::advances7200, "f13f-d", "f13f-c"},
    {&CovidBlock::nonrefSickFamilyAfterMar21, "f12d-d", "f12d-c", 2021},
    {&CovidBlock::nonrefCobra, "f12e-d", "f12e-c", 2021},
    {&CovidBlock::refSickFamilyAfterMar21, "f13-2f-d", "f13-2f-c", 2021},
    {&CovidBlock::refCobra, "f10g-d", "f10g-c", 2021},
};

// The employer on page 1, and on the payment voucher when a balance is due.
const EmployerTitles kEmployer = {
    .einWhole = {"f1-4"}, .names = {"f1-1"}, .streets = {"f1-3"}, .cityLines = {"f1-5"}};
const EmployerTitles kVoucherEmployer = {.voucherEinHead = "f1-68",
                                         .voucherEinTail = "f1-69",
                                         .names = {"f1-72"},
                                         .streets = {"f1-73"},
                                         .cityLines = {"f1-74"}};

// The balance always has its line, zero beside an overpayment too; the overpayment has no choice of
// its use on this form.
const BalanceTitles kBalance = {.due = {{"f1-29", "f1-30"}, {"f1-70", "f1-71"}},
                                .over = {{"f16-d", "f16-c"}},
                                .zero = ZeroDollars::Zero,
                                .zeroDueWithOverpayment = true};

void identification(FormFields& f, const Return943& r) {
  writeEmployer(f, r.company, kEmployer);
  f.text(QStringLiteral("f1-2"), QStringLiteral("%1").arg(r.year, 4, 10, QLatin1Char('0')));
  f.text(QStringLiteral("f1-6"), r.details.employees);
}

void lines(FormFields& f, const Return943& r, const Lines943& l) {
  for (const LineRow& row : kLineRows) f.moneyWithZero(latin(row.dollars), latin(row.cents), row.value(r, l));
  if (r.year > 2012) {
    f.moneyWithZero(QStringLiteral("f1-175"), QStringLiteral("f1-176"), r.addlMedicareWages);
    f.moneyWithZero(QStringLiteral("f1-177"), QStringLiteral("f1-178"), l.addlMedicareTax);
  }
  f.text(QStringLiteral("CobraCount"), r.details.cobraCount);
}

void exemptWages(FormFields& f, const Return943& r) {
  if (!exemptionYear(r.year)) return;
  const Details943& d = r.details;
  f.text(QStringLiteral("f1-75"), d.exemptCount);
  f.moneyWithZero(QStringLiteral("f1-76"), QStringLiteral("f1-77"), d.exemptWages);
  f.moneyWithZero(QStringLiteral("f1-78"), QStringLiteral("f1-79"), d.exemptCut);
  f.text(QStringLiteral("f1-80"), d.exemptCountMar19);
  f.moneyWithZero(QStringLiteral("f1-81"), QStringLiteral("f1-82"), d.exemptWagesMar19);
  f.moneyWithZero(QStringLiteral("f1-83"), QStringLiteral("f1-84"), d.exemptCreditMar19);
}

void balanceOrOverpayment(FormFields& f, const Return943& r, const Lines943& l) {
  const bool due = l.balance.due > Currency();
  writeBalance(f, {.balanceDue = due, .due = l.balance.due, .over = l.balance.overpayment}, kBalance);
  if (due) writeEmployer(f, r.company, kVoucherEmployer);
}

void covidLines(FormFields& f, const Return943& r) {
  writeAnnualCovidLines(f, r.covid, r.year);
  if (r.year > 2020) {
    writeCovidLinesAfterMarch2021(f, r.covid);
    f.text(QStringLiteral("f12f"), cobraCountText(r.covid));
  }
  writeCovidLines(f, r.covid, r.year, kCovidLines);
}

void depositSchedule(FormFields& f, const Return943& r, const Lines943& l) {
  if (l.scheduleBase < kScheduleThreshold) return;
  if (r.details.schedule == Schedule::Semiweekly) {
    f.mark(QStringLiteral("c1-5"));
    return;
  }
  f.mark(QStringLiteral("c1-6"));
  // Each month with what the adjustment and the nonrefundable credits made of it. Each month has its
  // two fields whether or not it is written: December is always f1-54/f1-55.
  const CreditedYear record = creditedRecord(r, l);
  for (std::size_t month = 1; month <= 12; ++month) {
    const Currency amount = record.monthAfter(month, r.monthlyLiability[month]);
    if (amount.isZero()) continue;
    f.moneyWithZero(QStringLiteral("f1-%1").arg(30 + 2 * month), QStringLiteral("f1-%1").arg(31 + 2 * month),
                    amount);
  }
  f.moneyWithZero(QStringLiteral("f1-56"), QStringLiteral("f1-57"),
                  record.monthAfter(13, r.monthlyLiability[13]));
}

}  // namespace

QString template943(int year) {
  if (year == 2002 || (year >= 2006 && year <= 2024)) return QStringLiteral("Blank943%1.pdf").arg(year);
  return QStringLiteral("Blank9432024.pdf");
}

FormFields fields943(const Return943& r) {
  const Lines943 l = lines943(r);
  FormFields f;
  identification(f, r);
  lines(f, r, l);
  exemptWages(f, r);
  balanceOrOverpayment(f, r, l);
  covidLines(f, r);
  depositSchedule(f, r, l);
  return f;
}

Return943 currentReturn943() {
  Return943 r;
  r.year = shell::SelectedYear;
  r.company = dispatch::companyBlock();
  const shell::Form943Frame frame = shell::form943Frame();
  for (const QString& box : detailBoxes()) readDetailBox(r.details, box, frame.boxes.value(box));
  if (frame.semiweekly) r.details.schedule = Schedule::Semiweekly;
  // Form 943 has no line of its own for tips: they are social security wages there.
  r.ssWages = payroll::SsWages + payroll::SsTips;
  r.medicareWages = payroll::MedicareWages;
  r.addlMedicareWages = payroll::AddlMedicareWages;
  r.incomeTaxWithheld = payroll::IncomeTaxWithheld;
  r.advanceEic = payroll::AdvanceEic;
  r.totalDeposits = payroll::TotalDeposits;
  for (int month = 1; month <= 13; ++month)
    r.monthlyLiability[std::size_t(month)] = payroll::MonthlyLiability[month];
  r.covid = currentCovidBlock();
  r.record = currentLiability943A();
  r.kinds = currentYearRecord().kinds;
  return r;
}

namespace {

// The build after the reader check; a failing kit step raises, and Create943ViaAcrobat gives it as
// the result.
base::BuildResult build943() {
  const Return943 r = currentReturn943();
  const auto stop = [] { return base::BuildResult::stopped(); };
  // The builder's files go whatever stops the run, so an older return or record of liability is
  // never taken for this one.
  const QStringList pageFiles = {QStringLiteral("temp943.pdf"), QStringLiteral("FilledIn943a.pdf")};
  dispatch::FormBuild build(QStringLiteral("FilledIn943.pdf"), pageFiles, dispatch::BuildFailure::Raised);
  if (!dispatch::employerIdAccepted(r.company.ein)) return stop();
  const Lines943 l = lines943(r);
  const CreditedYear credited = creditedRecord(r, l);
  // The summary's total is the record with the adjustment and after the credits, made equal to the
  // taxes: the form prints each month of it.
  LiabilityCheck check =
      liabilityCheckOf(credited, recordedPeriodOf(r), l.liabilityTaxes, AdjustmentPlace::Frame943);
  check.adjustments = {{QStringLiteral("Line 8 Adjustments"), r.details.adjustments}};
  if (!liabilityAccepted(check)) return stop();
  if (!build.load(template943(r.year)) || !build.fill(fields943(r))) return stop();
  // The record of liability with the adjustment and after the credits, as the monthly summary shows it.
  Liability943A record = r.record;
  record.grid = credited.days;
  record.yearTotal += credited.total() - credited.liability.recorded;
  if (!needsForm943A(r, l)) {
    if (!build.save()) return stop();
  } else if (!build.savePage(pageFiles[0]) || !Create943AViaAcrobat(build, record) || !build.merge()) {
    return stop();
  }
  shell::OpenFilledPDF(QStringLiteral("FilledIn943.pdf"));
  return base::BuildResult::made();
}

}  // namespace

base::BuildResult Create943ViaAcrobat() { return dispatch::viewFormBuild(&build943); }

}  // namespace federal::f943
