#include "federal/f943/form943pdf.h"

#include "federal/common/covidlines.h"
#include "federal/common/liabilitycheck.h"
#include "payroll/totals.h"
#include "shell/pdfshow.h"
#include "shell/programwindow.h"
#include "shell/selection.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace federal::f943 {

namespace {

using dispatch::FormFields;

using dispatch::latin;

// A box's amount; zero when it holds none.
Currency amountIn(const Return943& r, const char* box) {
  return Currency::parse(r.box(box)).value_or(Currency());
}

// The exemption of wages paid to qualified new hires applied in 2010 only; the frame shows its rows
// in that year alone, so what they hold from an earlier choice of year counts for nothing.
bool exemptionYear(int year) { return year == 2010; }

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
    {[](const Return943& r, const Lines943&) { return amountIn(r, "Text33"); }, "CobraDollars", "CobraCents"},
    {[](const Return943&, const Lines943& l) { return l.nonrefundable; }, "f11d-d", "f11d-c"},
    {[](const Return943&, const Lines943& l) { return l.netTax; }, "TotDollars", "TotCents"},
    {[](const Return943&, const Lines943& l) { return l.netPayments; }, "f14-h-d", "f14-h-c"},
    {[](const Return943&, const Lines943& l) { return l.deposits; }, "f1-27", "f1-28"},
    {[](const Return943&, const Lines943& l) { return l.paymentsAndCredits; }, "f14-f-d", "f14-f-c"},
};

// The 943's own COVID-era lines; those it writes as Form 944 does are shared (covidlines.h).
const CovidLine kCovidLines[] = {
    {&CovidBlock::line24, "f24-d", "f24-c"},
    {&CovidBlock::advances7200, "f13f-d", "f13f-c"},
    {&CovidBlock::nonrefSickFamilyAfterMar21, "f12d-d", "f12d-c", 2021},
    {&CovidBlock::nonrefCobra, "f12e-d", "f12e-c", 2021},
    {&CovidBlock::refSickFamilyAfterMar21, "f13-2f-d", "f13-2f-c", 2021},
    {&CovidBlock::refCobra, "f10g-d", "f10g-c", 2021},
};

void identification(FormFields& f, const Return943& r) {
  f.text(QStringLiteral("f1-1"), r.company.name);
  f.text(QStringLiteral("f1-2"), QStringLiteral("%1").arg(r.year, 4, 10, QLatin1Char('0')));
  f.text(QStringLiteral("f1-3"), dispatch::streetLines(r.company));
  f.text(QStringLiteral("f1-4"), dispatch::einText(r.company.ein));
  f.text(QStringLiteral("f1-5"), r.company.cityLine);
  f.text(QStringLiteral("f1-6"), r.box("Text70"));
}

void lines(FormFields& f, const Return943& r, const Lines943& l) {
  for (const LineRow& row : kLineRows) f.moneyWithZero(latin(row.dollars), latin(row.cents), row.value(r, l));
  if (r.year > 2012) {
    f.moneyWithZero(QStringLiteral("f1-175"), QStringLiteral("f1-176"), r.addlMedicareWages);
    f.moneyWithZero(QStringLiteral("f1-177"), QStringLiteral("f1-178"), l.addlMedicareTax);
  }
  f.text(QStringLiteral("CobraCount"), r.box("Text34"));
}

void exemptWages(FormFields& f, const Return943& r) {
  if (!exemptionYear(r.year)) return;
  f.text(QStringLiteral("f1-75"), r.box("Text48"));
  f.moneyWithZero(QStringLiteral("f1-76"), QStringLiteral("f1-77"), amountIn(r, "Text49"));
  f.moneyWithZero(QStringLiteral("f1-78"), QStringLiteral("f1-79"), amountIn(r, "Text79"));
  f.text(QStringLiteral("f1-80"), r.box("Text80"));
  f.moneyWithZero(QStringLiteral("f1-81"), QStringLiteral("f1-82"), amountIn(r, "Text81"));
  f.moneyWithZero(QStringLiteral("f1-83"), QStringLiteral("f1-84"), amountIn(r, "Text82"));
}

void balanceOrOverpayment(FormFields& f, const Return943& r, const Lines943& l) {
  f.moneyWithZero(QStringLiteral("f1-29"), QStringLiteral("f1-30"), l.balance.due);
  if (l.balance.overpayment > Currency()) {
    f.moneyWithZero(QStringLiteral("f16-d"), QStringLiteral("f16-c"), l.balance.overpayment);
    return;
  }
  if (!(l.balance.due > Currency())) return;
  // The payment voucher.
  const QString digits = dispatch::einDigits(r.company.ein);
  f.text(QStringLiteral("f1-68"), digits.left(2));
  f.text(QStringLiteral("f1-69"), digits.mid(2));
  f.moneyWithZero(QStringLiteral("f1-70"), QStringLiteral("f1-71"), l.balance.due);
  f.text(QStringLiteral("f1-72"), r.company.name);
  f.text(QStringLiteral("f1-73"), dispatch::streetLines(r.company));
  f.text(QStringLiteral("f1-74"), r.company.cityLine);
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
  if (r.schedule == Schedule::Semiweekly) {
    f.mark(QStringLiteral("c1-5"));
    return;
  }
  f.mark(QStringLiteral("c1-6"));
  // Each month has its two fields whether or not it is written: December is always f1-54/f1-55.
  for (int month = 1; month <= 12; ++month) {
    const Currency amount = r.monthlyLiability[std::size_t(month)];
    if (amount.isZero()) continue;
    f.moneyWithZero(QStringLiteral("f1-%1").arg(30 + 2 * month), QStringLiteral("f1-%1").arg(31 + 2 * month),
                    amount);
  }
  f.moneyWithZero(QStringLiteral("f1-56"), QStringLiteral("f1-57"), r.monthlyLiability[13]);
}

}  // namespace

Lines943 lines943(const Return943& r) {
  Lines943 l;
  const CovidBlock& c = r.covid;
  l.ssTax = taxOn(r.ssWages, socialSecurityRate(r.year));
  l.medicareTax = taxOn(r.medicareWages, kMedicareRate);
  if (r.year > 2012) l.addlMedicareTax = taxOn(r.addlMedicareWages, kAdditionalMedicareRate);
  if (exemptionYear(r.year)) l.exemptCredit = amountIn(r, "Text79");
  const Currency taxes = r.incomeTaxWithheld + l.ssTax + l.medicareTax + l.addlMedicareTax;
  l.beforeAdjustments = taxes + c.sickLeaveTax + c.familyLeaveTax - l.exemptCredit;
  // Line 8 as the user typed it; left at zero (View Form writes 0.00 into an empty box), the
  // fractions of cents between the taxes worked out from the wages and what the paychecks withheld
  // and owed, so that a year deposited in full owes nothing.
  const Currency typed = amountIn(r, "Text71");
  l.adjustments =
      typed.isZero()
          ? fractionsOfCents(r.monthlyLiability[13], l.beforeAdjustments - r.advanceEic).value_or(Currency())
          : typed;
  l.totalTax = l.beforeAdjustments + l.adjustments;
  l.nonrefundable = amountIn(r, "Text33") + c.nonrefSickFamily + c.nonrefRetention +
                    c.nonrefSickFamilyAfterMar21 + c.nonrefCobra;
  // The advance earned income credit was paid out of the taxes: the balance is worked from the net
  // taxes, as the return's own lines take it off.
  l.netTax = l.totalTax - r.advanceEic - l.nonrefundable;
  l.deposits = amountIn(r, "Text74") + r.totalDeposits;
  l.paymentsAndCredits =
      r.year <= 2020 ? l.deposits + c.deferredEmployerSs + c.line24 + c.refSickFamily + c.refRetention
                     : l.deposits + c.refSickFamily + c.refRetention + c.refSickFamilyAfterMar21 + c.refCobra;
  l.netPayments = l.paymentsAndCredits - c.advances7200;
  l.balance = balanceOf(l.netTax, l.netPayments);
  l.scheduleBase = taxes + l.adjustments - r.advanceEic - l.exemptCredit;
  return l;
}

bool needsForm943A(const Return943& r, const Lines943& l) {
  return r.schedule == Schedule::Semiweekly && l.scheduleBase >= kScheduleThreshold;
}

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
  if (const QWidget* window = shell::programMainWindow()) {
    if (const auto* frame = window->findChild<QGroupBox*>(QStringLiteral("Frame13"))) {
      for (const QLineEdit* box : frame->findChildren<QLineEdit*>())
        r.boxes.insert(box->objectName(), box->text().trimmed());
    }
    const auto* semiweekly = window->findChild<QRadioButton*>(QStringLiteral("Option11"));
    if (semiweekly && semiweekly->isChecked()) r.schedule = Schedule::Semiweekly;
  }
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
  return r;
}

void Create943ViaAcrobat() {
  if (!dispatch::readerClosed()) return;

  // Exempt-wage boxes left empty read "0", in the window too.
  for (const char* box : {"Text79", "Text48", "Text49", "Text80", "Text81", "Text82"}) {
    if (shell::mainWindowBoxText(latin(box)).trimmed().isEmpty())
      shell::setMainWindowBoxText(latin(box), QStringLiteral("0"));
  }
  const Return943 r = currentReturn943();
  const auto stop = [] { shell::ContinueFlag = QStringLiteral("N"); };
  // The builder's files go whatever stops the run, so an older return or record of liability is
  // never taken for this one.
  const QStringList pageFiles = {QStringLiteral("temp943.pdf"), QStringLiteral("FilledIn943a.pdf")};
  dispatch::FormBuild build(QStringLiteral("FilledIn943.pdf"), pageFiles);
  if (!dispatch::employerIdAccepted(r.company.ein)) return stop();
  const Lines943 l = lines943(r);
  if (!liabilityAccepted(l.netTax, r.monthlyLiability[13])) return stop();
  if (!build.load(template943(r.year)) || !build.fill(fields943(r))) return stop();
  if (!needsForm943A(r, l)) {
    if (!build.save()) return stop();
  } else if (!build.savePage(pageFiles[0]) || !Create943AViaAcrobat(build, r.record) || !build.merge()) {
    return stop();
  }
  shell::OpenFilledPDF(QStringLiteral("FilledIn943.pdf"));
}

}  // namespace federal::f943
