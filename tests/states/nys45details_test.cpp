// The NYS-45's line values: the fill from the tally, the recalculation after the user's entries, and
// the details dialog's checks and its keeping of the entries across the employee grid.

#include "base/forms.h"
#include "payroll/totals.h"
#include "quickbooks/getpayrolldata.h"
#include "states/ny/frmnys45.h"
#include "states/ny/nys45figures.h"
#include "states/ny/nys45tally.h"
#include "support/currency_print.h"
#include "support/scripted_port.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace ny = states::ny;

// These tests check the chain from quarterly figures to the text in the dialog's boxes. The
// Nys45Lines tests work without a window: fillNys45 writes formatted lines from a set of figures,
// and recalcNys45 then derives the sums again from those texts and a rate. The Nys45Dialog tests
// set the global payroll and payment totals, let CalcNYS45Details fill the form, and read back its
// boxes. Amounts are compared as text, so the grouping and the form of a zero matter as much as
// the value.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

ny::Nys45Figures figures(const char* taxable, const char* rate, const char* withheld, const char* payments) {
  ny::Nys45Figures f;
  // Total wages lie 1,000 above the taxable ones, which gives the excess line a known value:
  // 13,345.60 against 12,345.60 leaves 1,000.
  f.uiWages = amt(taxable) + amt("1000");
  f.uiTaxable = amt(taxable);
  f.stateWithheld = amt(withheld);
  f.cityWithheld = amt("0");
  f.yonkersWithheld = amt("0");
  f.paidInMonth = {3, 2, 0};
  f.ratePercent = amt(rate);
  f.payments = amt(payments);
  return f;
}

TEST(Nys45Lines, TheFillWorksOnWholeDollarsOfTaxableWages) {
  ny::Nys45Lines l;
  ny::fillNys45(l, figures("12345.60", "4.1", "800", "500"), false);
  EXPECT_EQ(l.totalWages, u"13,346");
  EXPECT_EQ(l.taxableWages, u"12,346");
  EXPECT_EQ(l.excessWages, u"1,000");
  EXPECT_EQ(l.rate, u"4.1");
  // On the unrounded 12,345.60 the tax would be 506.17, so this figure shows that the wages are
  // rounded to dollars before the rate is applied.
  EXPECT_EQ(l.tax, u"506.19");             // 4.1 % of 12,346
  EXPECT_EQ(l.reemploymentFund, u"9.26");  // 12,346 x 0.00075 = 9.2595
  EXPECT_EQ(l.uiTotal, u"515.45");
  EXPECT_EQ(l.uiDue, u"515.45");
  EXPECT_EQ(l.totalWithheld, u"800.00");
  EXPECT_EQ(l.payments, u"500.00");
  EXPECT_EQ(l.withholdingDue, u"300.00");
  EXPECT_TRUE(l.withholdingOverpaid.isEmpty());
  // The total joins both parts of the return: 515.45 for unemployment insurance and 800.00 -
  // 500.00 = 300.00 of withholding.
  EXPECT_EQ(l.totalDue, u"815.45");
  EXPECT_EQ(l.paidInMonth, (std::array<QString, 3>{u"3"_s, u"2"_s, u"0"_s}));
}

TEST(Nys45Lines, NothingTaxableShowsZeroesInTheirPatterns) {
  ny::Nys45Lines l;
  ny::Nys45Figures f = figures("0", "4.1", "0", "0");
  // The helper adds 1,000 to the taxable wages, so the total has to be cleared here for a quarter
  // without wages.
  f.uiWages = Currency();
  ny::fillNys45(l, f, false);
  EXPECT_EQ(l.totalWages, u"0");
  for (const QString& line : {l.tax, l.reemploymentFund, l.uiTotal, l.uiDue, l.totalDue})
    EXPECT_EQ(line, u".00");
  // Payments equal to the tax withheld: the fill calls it overpaid, the recalculation due.
  EXPECT_EQ(l.withholdingOverpaid, u"0.00");
  EXPECT_TRUE(l.withholdingDue.isEmpty());
  ny::recalcNys45(l, amt("4.1"));
  EXPECT_EQ(l.withholdingDue, u"0.00");
  EXPECT_TRUE(l.withholdingOverpaid.isEmpty());
}

TEST(Nys45Lines, RatesShowUpToThreeDecimals) {
  EXPECT_EQ(ny::rateText(amt("4.1")), u"4.1");
  EXPECT_EQ(ny::rateText(amt("0.525")), u"0.525");
  EXPECT_EQ(ny::rateText(amt("12")), u"12");
  EXPECT_EQ(ny::rateText(Currency()), u"0");
}

TEST(Nys45Lines, OverpaymentsMoveTheAmountToTheOtherLine) {
  ny::Nys45Lines l;
  ny::fillNys45(l, figures("10000", "4.1", "300", "100"), false);
  // 4.1 % of 10,000 is 410.00 and the fund's 0.00075 adds 7.50; the overpayments below are set
  // against this 417.50.
  ASSERT_EQ(l.uiTotal, u"417.50");
  l.uiOverpaidBefore = u"417.50"_s;
  ny::recalcNys45(l, amt("4.1"));
  // An earlier overpayment that just covers the total counts as nothing due, not as an overpayment
  // of zero; one cent more switches the lines and blanks the due one.
  EXPECT_EQ(l.uiDue, u".00");
  EXPECT_TRUE(l.uiOverpaid.isEmpty());
  l.uiOverpaidBefore = u"417.51"_s;
  ny::recalcNys45(l, amt("4.1"));
  EXPECT_EQ(l.uiOverpaid, u".01");
  EXPECT_TRUE(l.uiDue.isEmpty());

  l.creditFromPrevious = u"250.00"_s;  // with the 100.00 paid: 350.00 against 300.00 withheld
  ny::recalcNys45(l, amt("4.1"));
  EXPECT_EQ(l.totalPayments, u"350.00");
  EXPECT_EQ(l.withholdingOverpaid, u"50.00");
  // Both parts are overpaid now, by .01 and 50.00, and the total stays at zero instead of going
  // negative.
  EXPECT_EQ(l.totalDue, u".00") << "nothing due on either part";
}

// The dialog filled from the module totals, edited as typing and Tab would.
class Nys45Dialog : public ::testing::Test {
 protected:
  // The totals must be in place before CalcNYS45Details runs, since the boxes are filled from
  // them. They give 417.50 for unemployment insurance and 300 - 100 = 200.00 of withholding,
  // 617.50 together. The window has to be active before a test moves the focus, or leaving a box
  // would not be noticed.
  void SetUp() override {
    payroll::PeriodTotalWages = amt("12000");
    payroll::NyUiTaxableWages = amt("10000");
    payroll::StateTaxWithheld = amt("300");
    payroll::NycWithheld = amt("0");
    payroll::YonkersWithheld = amt("0");
    payroll::StateUiRate = amt("4.1");
    quickbooks::Nys1Payments = amt("100");
    ny::CalcNYS45Details();
    f = &base::Form<ny::frmNYS45>::get();
    f->show();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  // The totals and the form are global and would carry over into the next test. Nys1Payments
  // belongs to another module and is cleared by itself.
  void TearDown() override {
    base::unloadAllForms();
    payroll::resetPayrollTotalsState();
    quickbooks::Nys1Payments = Currency();
  }
  // Deletes the old content before typing, so an empty text leaves the box blank. Moving the focus
  // to Text25 is the leaving of the box after which the tests expect its check and the
  // recalculation.
  void typeAndLeave(const char* name, const QString& text) {
    QLineEdit* box = f->box(name);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    f->box("Text25")->setFocus(Qt::TabFocusReason);
  }
  QString text(const char* name) const { return f->box(name)->text(); }

  // A message must be announced here before the step that raises it; allUsed() then tells whether
  // it came.
  test::ScriptedPort port;
  ny::frmNYS45* f = nullptr;
};

TEST_F(Nys45Dialog, ARateTypedIsKeptAndTaxedAtOnce) {
  ASSERT_EQ(text("Text4"), u"410.00");
  typeAndLeave("Text24", u"3"_s);
  EXPECT_EQ(payroll::StateUiRate, amt("3"));
  EXPECT_EQ(text("Text4"), u"300.00");
  EXPECT_EQ(text("Text7"), u"307.50");
  EXPECT_EQ(text("Text20"), u"507.50");  // with 200.00 of withholding due

  port.expectMessage(u"Invalid Tax Rate"_s);
  // A blank rate is refused with the message, and the 3 accepted before stays in the module total.
  typeAndLeave("Text24", QString());
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(payroll::StateUiRate, amt("3"));
}

TEST_F(Nys45Dialog, AnEntryThatIsNoAmountChangesNothing) {
  port.expectMessage(u"Invalid data"_s);
  typeAndLeave("Text8", u"abc"_s);
  EXPECT_TRUE(port.allUsed());
  // The refused text stays in its box for the user to correct, while the sums keep the values they
  // had before the entry.
  EXPECT_EQ(text("Text8"), u"abc");
  EXPECT_EQ(text("Text9"), u"417.50");
  EXPECT_EQ(text("Text20"), u"617.50");
}

TEST_F(Nys45Dialog, TheGridsRunKeepsTheEntriesAndTheCloseBoxKeepsTheFigures) {
  typeAndLeave("Text6", u"20.00"_s);
  typeAndLeave("Text15", u"50"_s);
  // The 20.00 typed in Text6 is added to the 417.50; the 50 in Text15 joins the 100.00 already
  // paid.
  EXPECT_EQ(text("Text7"), u"437.50");
  EXPECT_EQ(text("Text17"), u"150.00");

  // The grid raised the wages; its run keeps what was typed.
  payroll::NyUiTaxableWages = amt("20000");
  // With true the typed boxes survive the new fill, and the sums are built from the new wages and
  // the kept entries together.
  ny::CalcNYS45Details(true);
  EXPECT_EQ(text("Text3"), u"20,000");
  EXPECT_EQ(text("Text6"), u"20.00");
  EXPECT_EQ(text("Text7"), u"855.00");  // 820.00 + 15.00 + 20.00
  EXPECT_EQ(text("Text15"), u"50");
  EXPECT_EQ(text("Text17"), u"150.00");

  f->close();
  // Closing only hides the form. This is asked before get(), which could otherwise hand out a
  // freshly loaded form and hide the loss.
  EXPECT_TRUE(base::Form<ny::frmNYS45>::loaded());
  EXPECT_EQ(base::Form<ny::frmNYS45>::get().box("Text7")->text(), u"855.00");

  // A new gathering clears the entries.
  ny::CalcNYS45Details();
  EXPECT_EQ(text("Text6"), u"");
  EXPECT_EQ(text("Text15"), u"");
  // 820.00 + 15.00, now without the 20.00 typed earlier.
  EXPECT_EQ(text("Text7"), u"835.00");
}

}  // namespace
