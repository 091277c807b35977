// Federal 941 for the first quarter of 2025 gathered through the main window from the simulated
// QuickBooks with the sample company open: "Get Payroll Data", the Schedule B question, then the 941
// Details dialog read line by line against what the company's own paychecks and liability checks say.

#include "base/forms.h"
#include "federal/f941/frm941new.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"
#include "published_rates.h"
#include "quickbooks/sample_figures.h"
#include "sample941_fixture.h"
#include "shell/reportregistry.h"
#include "support/currency_print.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

namespace {

using namespace qbtest;
using base::Currency;
using federal::f941::frm941New;
using federaltest::atRate;

using Sample941 = federaltest::Sample941Gathering;

TEST_F(Sample941, FirstQuarterOf2025MatchesTheCompanysPaychecks) {
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  frm941New& f = *dialog;
  EXPECT_FALSE(f.isVisible());

  // The company's own quarter: its paychecks' lines and its liability checks.
  const QDate from(2025, 1, 1), to(2025, 3, 31);
  const Quarter941Figures paid = company941Quarter(from, to);
  const CompanyPayments deposits = federalPayments(from, to, QDate(2025, 4, 30));
  const qb::Company& company = *sampleCompany();
  Currency line2, addlMedicareWages;
  for (const qb::Transaction& t : company.transactionsBetween(from, to)) {
    if (t.employee < 0) continue;
    for (const qb::TxnLine& line : company.linesOf(t)) {
      const QString& tracking = company.items[static_cast<std::size_t>(line.item)].tracking;
      if (tracking == u"Federal") line2 += line.subject;
      if (tracking == u"Medicare Addl Tax") addlMedicareWages += line.base;
    }
  }
  ASSERT_GT(line2, Currency::fromDollars(100000));

  EXPECT_EQ(f.box("Text1")->text(), QString::number(paid.paidInMonth3));
  EXPECT_EQ(amountIn(f, "Text2"), line2);
  EXPECT_EQ(amountIn(f, "Text3"), paid.incomeTax);
  // Lines 5a to 5d: the wages, and 12.4%, 2.9% and 0.9% of them.
  EXPECT_EQ(amountIn(f, "Text5A"), paid.ssWages);
  EXPECT_EQ(amountIn(f, "Text5B"), atRate(paid.ssWages, 124));
  EXPECT_EQ(amountIn(f, "Text5C"), paid.ssTips);
  EXPECT_EQ(amountIn(f, "Text5D"), atRate(paid.ssTips, 124));
  EXPECT_EQ(amountIn(f, "Text5E"), paid.medicareWages);
  EXPECT_EQ(amountIn(f, "Text5F"), atRate(paid.medicareWages, 29));
  EXPECT_EQ(amountIn(f, "Text20"), addlMedicareWages);
  EXPECT_EQ(amountIn(f, "Text7E"), atRate(addlMedicareWages, 9));
  const Currency line5 = atRate(paid.ssWages, 124) + atRate(paid.ssTips, 124) +
                         atRate(paid.medicareWages, 29) + atRate(addlMedicareWages, 9);
  EXPECT_EQ(amountIn(f, "Text5G"), line5);
  EXPECT_EQ(amountIn(f, "Text6"), paid.incomeTax + line5);

  // What was withheld and owed check by check (and the quarter's liability adjustment of .02) differs
  // from the rates on the totals by cents only, which the fractions line takes up: the taxes after
  // adjustments are the recorded liability.
  const Currency fractions = paid.liability - (paid.incomeTax + line5);
  ASSERT_LT(fractions, Currency::fromCents(101));
  ASSERT_GT(fractions, -Currency::fromCents(101));
  EXPECT_EQ(amountIn(f, "Text7A"), fractions);
  EXPECT_EQ(federal::AdjFractions, fractions);
  EXPECT_EQ(amountIn(f, "Text8"), paid.liability);
  EXPECT_EQ(amountIn(f, "Text10"), paid.liability);
  // The deposits are the liability checks; the quarter's liability adjustment is part of the
  // liability already, and the checks paid it: nothing is due.
  ASSERT_EQ(deposits.adjustments, -Currency::fromCents(2));
  EXPECT_EQ(amountIn(f, "Text11"), deposits.total);
  EXPECT_EQ(amountIn(f, "Text7"), deposits.total);
  EXPECT_EQ(f.box("Text12")->text(), u".00");
  EXPECT_EQ(f.box("Text13")->text(), u".00");

  EXPECT_EQ(f.box("Text14")->text(), u"CA");  // San Francisco, CA 94103
  EXPECT_TRUE(f.check("Check6")->isChecked());
  EXPECT_EQ(amountIn(f, "Text15C"), paid.liabilityMonth3);
  EXPECT_EQ(amountIn(f, "Text15D"), paid.liability);

  // View Details shows the dialog; OK keeps it loaded with its figures for the builders.
  port->onModal(QStringLiteral("frm941New"),
                [](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); });
  EXPECT_TRUE(shell::runReportHook(shell::ReportCode::Federal941, shell::ReportHook::DetailDialog));
  EXPECT_TRUE(port->allUsed());
  ASSERT_TRUE(base::Form<frm941New>::loaded());
  EXPECT_EQ(amountIn(*base::Form<frm941New>::peek(), "Text5A"), paid.ssWages);
}

TEST_F(Sample941, AQuarterDepositedInFullLeavesNothingDueOrOverpaid) {
  // The dialog of an earlier gathering, with the user's choices in it, is discarded.
  base::Form<frm941New>::get().check("Check2")->setChecked(true);
  federal::AdjSickPay = Currency::fromDollars(5);
  frm941New* dialog = gather941(2, base::Answer::Yes);
  ASSERT_NE(dialog, nullptr);
  frm941New& f = *dialog;
  const QDate from(2025, 4, 1), to(2025, 6, 30);
  const Quarter941Figures paid = company941Quarter(from, to);
  const CompanyPayments deposits = federalPayments(from, to, QDate(2025, 7, 31));
  ASSERT_EQ(deposits.adjustments, Currency()) << "a quarter without liability adjustments";
  ASSERT_EQ(deposits.total, paid.liability) << "the liability checks paid the quarter in full";

  EXPECT_EQ(amountIn(f, "Text10"), paid.liability);
  EXPECT_EQ(amountIn(f, "Text11"), paid.liability);
  EXPECT_EQ(f.box("Text12")->text(), u".00");
  EXPECT_EQ(f.box("Text13")->text(), u".00");
  EXPECT_TRUE(f.check("Check5")->isChecked());
  EXPECT_TRUE(f.box("Text15A")->isHidden());
  EXPECT_FALSE(f.check("Check2")->isChecked());
  EXPECT_EQ(federal::AdjSickPay, Currency());
}

}  // namespace
