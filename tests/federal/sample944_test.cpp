// Federal 944 for 2024 and 2025 gathered through the main window from the simulated QuickBooks with
// the sample company open: "Get Payroll Data", then the 944 Details dialog read line by line against
// the company's own paychecks and liability checks, with the social security wage base, the
// Additional Medicare threshold and the rates the IRS published for each year applied here.

#include "base/forms.h"
#include "dialog_fixture.h"
#include "federal/f944/frm944new.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"
#include "published_rates.h"
#include "quickbooks/sample_figures.h"
#include "sample944_fixture.h"
#include "shell/reportregistry.h"
#include "support/case_name.h"

#include <QtCore/QMap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

namespace {

using namespace qbtest;
using base::Currency;
using federal::f944::frm944New;
using federaltest::atRate;

// What the IRS published for the year: the social security wage base (the rates, 6.2% + 6.2%,
// Medicare 1.45% + 1.45% and Additional Medicare 0.9% on wages over 200,000.00, did not change).
struct Published {
  const char* text;
  int year;
  Currency ssWageBase;
};
const Currency kAddlMedicareThreshold = Currency::fromDollars(200000);

// The year as the company's own transactions tell it.
struct CompanyYear {
  Currency wages;                        // subject to federal income tax
  Currency incomeTax;                    // withheld on the paychecks
  Currency ssWages, ssTips;              // the paychecks' taxable social security wages and tips
  Currency medicareWages;                // their taxable Medicare wages
  Currency addlMedicareWages;            // their wages subject to Additional Medicare
  std::array<Currency, 13> liability{};  // by month 1-12; 0 the year
  // Worked out from each employee's wages with the published wage base and threshold.
  Currency ssWagesByRule, addlMedicareByRule;
  int atWageBase = 0;  // employees whose wages reached the wage base
};

CompanyYear companyYear(const Published& p) {
  const qb::Company& company = *sampleCompany();
  CompanyYear out;
  QMap<int, Currency> ssSubject, medicareSubject;
  for (const qb::Transaction& t : company.transactionsBetween(QDate(p.year, 1, 1), QDate(p.year, 12, 31))) {
    if (t.employee < 0) continue;  // liability checks are the deposits, not the liability
    for (const qb::TxnLine& line : company.linesOf(t)) {
      const QString& tracking = company.items[static_cast<std::size_t>(line.item)].tracking;
      if (payroll::isFederalTaxClass(tracking)) {
        out.liability[0] -= line.amount;
        out.liability[static_cast<std::size_t>(t.date.month())] -= line.amount;
      }
      if (t.kind != qb::TxnKind::Paycheck) continue;
      if (tracking == u"Federal") {
        out.wages += line.subject;
        out.incomeTax -= line.amount;
      } else if (tracking == u"SS Tax") {
        out.ssWages += line.base - line.tips;
        out.ssTips += line.tips;
        ssSubject[t.employee] += line.subject;
      } else if (tracking == u"Medicare") {
        out.medicareWages += line.base;
        medicareSubject[t.employee] += line.subject;
      } else if (tracking == u"Medicare Addl Tax") {
        out.addlMedicareWages += line.base;
      }
    }
  }
  for (const Currency subject : ssSubject) {
    out.ssWagesByRule += std::min(subject, p.ssWageBase);
    if (subject > p.ssWageBase) ++out.atWageBase;
  }
  for (const Currency subject : medicareSubject)
    out.addlMedicareByRule += std::max(subject - kAddlMedicareThreshold, Currency());
  return out;
}

class Sample944 : public federaltest::Sample944Gathering, public ::testing::WithParamInterface<Published> {};

TEST_P(Sample944, TheYearMatchesTheCompanysPaychecksAndThePublishedRates) {
  const Published& p = GetParam();
  frm944New* dialog = gather944(p.year);
  ASSERT_NE(dialog, nullptr);
  frm944New& f = *dialog;
  EXPECT_FALSE(f.isVisible());

  const CompanyYear paid = companyYear(p);
  const CompanyPayments deposits =
      federalPayments(QDate(p.year, 1, 1), QDate(p.year, 12, 31), QDate(p.year + 1, 1, 31));
  ASSERT_GT(paid.wages, Currency::fromDollars(1000000));
  // The paychecks kept to the year's wage base and threshold, and some employees reached them.
  ASSERT_EQ(paid.ssWages + paid.ssTips, paid.ssWagesByRule);
  ASSERT_EQ(paid.addlMedicareWages, paid.addlMedicareByRule);
  ASSERT_GT(paid.atWageBase, 0);
  ASSERT_GT(paid.addlMedicareWages, Currency());

  EXPECT_EQ(amountIn(f, "Text2"), paid.wages);
  EXPECT_EQ(amountIn(f, "Text3"), paid.incomeTax);
  // Line 4: the wages and the tips apart.
  const Currency ssWages = paid.ssWages;
  EXPECT_EQ(amountIn(f, "Text5A"), ssWages);
  EXPECT_EQ(amountIn(f, "Text5B"), atRate(ssWages, 124));
  EXPECT_EQ(amountIn(f, "Text5C"), paid.ssTips);
  EXPECT_EQ(amountIn(f, "Text5D"), atRate(paid.ssTips, 124));
  EXPECT_EQ(amountIn(f, "Text5E"), paid.medicareWages);
  EXPECT_EQ(amountIn(f, "Text5F"), atRate(paid.medicareWages, 29));
  EXPECT_EQ(amountIn(f, "Text15"), paid.addlMedicareWages);
  EXPECT_EQ(amountIn(f, "Text1"), atRate(paid.addlMedicareWages, 9));
  const Currency line4 = atRate(ssWages, 124) + atRate(paid.ssTips, 124) + atRate(paid.medicareWages, 29) +
                         atRate(paid.addlMedicareWages, 9);
  EXPECT_EQ(amountIn(f, "Text5G"), line4);
  const Currency line5 = paid.incomeTax + line4;
  EXPECT_EQ(amountIn(f, "Text6"), line5);

  // What was withheld and owed check by check differs from the rates on the year's totals by cents,
  // which line 6 takes up: line 7 is the recorded liability.
  const Currency cents = paid.liability[0] - line5;
  ASSERT_LT(cents, Currency::fromCents(101));
  ASSERT_GT(cents, -Currency::fromCents(101));
  ASSERT_FALSE(cents.isZero());
  EXPECT_EQ(amountIn(f, "Text7A"), cents);
  EXPECT_EQ(federal::AdjFractions, cents);
  EXPECT_EQ(amountIn(f, "Text8"), paid.liability[0]);
  const Currency line9 = amountIn(f, "Text8");
  EXPECT_EQ(amountIn(f, "Text9"), Currency());
  EXPECT_EQ(amountIn(f, "Text10"), line9);
  // The deposits are the liability checks paid for the year; a liability adjustment is part of
  // the liability already, and the checks paid it: the year is paid in full.
  const Currency checks = deposits.total;
  EXPECT_EQ(amountIn(f, "Text11"), checks);
  EXPECT_EQ(amountIn(f, "Text7"), checks);
  EXPECT_EQ(checks, line9);
  EXPECT_EQ(f.box("Text12")->text(), u".00");
  EXPECT_EQ(f.box("Text13")->text(), u".00");
  EXPECT_EQ(payroll::DepositsAndCredits944, checks);
  EXPECT_EQ(payroll::DepositsLessAdvances944, checks);

  const char* months[] = {"Text15A", "Text15B", "Text15C", "Text15D", "Text15E", "Text15F",
                          "Text15G", "Text15H", "Text15I", "Text15J", "Text15K", "Text15L"};
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(amountIn(f, months[m - 1]), paid.liability[static_cast<std::size_t>(m)]) << m;
  EXPECT_EQ(amountIn(f, "Text15M"), paid.liability[0]);
  EXPECT_EQ(f.box("Text14")->text(), u"CA");  // San Francisco, CA 94103
  EXPECT_TRUE(f.check("Check6")->isChecked());
  EXPECT_FALSE(f.check("Check7")->isChecked());

  // View Details: the user pays the balance in the deposits line, and OK keeps the dialog loaded
  // with its figures for the builder.
  port->onModal(QStringLiteral("frm944New"), [&](QWidget* d) {
    ASSERT_NO_FATAL_FAILURE(f941test::showForEditing(d));
    f941test::typeAndLeave(f.box("Text11"), line9.toPlainString());
    EXPECT_EQ(f.box("Text7")->text(), f.box("Text10")->text());
    EXPECT_EQ(f.box("Text12")->text(), u".00");
    EXPECT_EQ(f.box("Text13")->text(), u".00");
    d->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  EXPECT_TRUE(shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::DetailDialog));
  EXPECT_TRUE(port->allUsed());
  ASSERT_TRUE(base::Form<frm944New>::loaded());
  EXPECT_EQ(payroll::TotalDeposits, line9);
  EXPECT_EQ(payroll::DepositsLessAdvances944, line9);
}

void PrintTo(const Published& p, std::ostream* os) { *os << p.text; }

INSTANTIATE_TEST_SUITE_P(Years, Sample944,
                         ::testing::Values(Published{"2024", 2024, Currency::fromDollars(168600)},
                                           Published{"2025", 2025, Currency::fromDollars(176100)}),
                         test::NameByFirstField());

}  // namespace
