// The Arizona withholding returns: the A1-QRT's figures and the corrections made in its dialog, and
// the payment dialog of the A1-WP (which also serves the Illinois IL-501 coupon).

#include "base/forms.h"
#include "payroll/totals.h"
#include "quickbooks/company.h"
#include "shell/selection.h"
#include "states/az/frma1qrt.h"
#include "states/az/withholding.h"
#include "states/az/withholdingreports.h"
#include "states/common/paymentdialog.h"
#include "states/il/registration_ilwithholding.h"
#include "support/currency_print.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"
#include "support/typing.h"

#include <gtest/gtest.h>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace az = states::az;
namespace common = states::common;
namespace il = states::il;

// The parsed value is unwrapped at once, so this is for literals known to parse, not for testing
// bad input.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

TEST(ArizonaQuarterFigures, TaxDueIsWhatIsWithheldLessThePaymentsAnOverpaymentWithItsMinusSign) {
  struct Case {
    const char* withheld;
    const char* paid;
    const char* due;
  };
  // The pairs cover payments equal to, above and below the tax withheld, with and without cents.
  // 1200 less 1500 gives -300.00. An amount under one dollar has no zero before the point, as in
  // -.50, yet an exact zero is written 0.00.
  for (const Case& c :
       {Case{"1200", "1200", "0.00"}, Case{"1200", "1500", "-300.00"}, Case{"544.02", "700", "-155.98"},
        Case{"1200", "1200.50", "-.50"}, Case{"1500", "1200", "300.00"}, Case{"1200.50", "1200", ".50"},
        Case{"1234567.89", "0", "1,234,567.89"}, Case{"0", "0", "0.00"}}) {
    SCOPED_TRACE(c.withheld + std::string(" less ") + c.paid);
    const az::QuarterTexts t = az::quarterTexts(amt("18196.14"), amt(c.withheld), amt(c.paid));
    EXPECT_EQ(t.taxDue, QString::fromLatin1(c.due));
    EXPECT_EQ(t.payroll, u"18,196.14");
    // Withheld and payments are compared through amountText, so both must keep its pattern. The
    // tax due is compared with literal text because it writes zero differently.
    EXPECT_EQ(t.withheld, az::amountText(amt(c.withheld)));
    EXPECT_EQ(t.payments, az::amountText(amt(c.paid)));
  }
  // A quarter without payroll: the amount pattern shows zero as the point and two zeros.
  const az::QuarterTexts none = az::quarterTexts({}, {}, {});
  EXPECT_EQ(none.payroll, u".00");
  EXPECT_EQ(none.withheld, u".00");
  EXPECT_EQ(none.payments, u".00");
  // Only the tax due writes zero with a digit before the point; the three figures above it show
  // .00.
  EXPECT_EQ(none.taxDue, u"0.00");
}

// A dialog shown and active, edited through its boxes as typing and Tab would.
class ArizonaDialog : public ::testing::Test {
 protected:
  void SetUp() override { payroll::resetPayrollTotalsState(); }
  // Forms, payroll totals, the company record and the chosen report are all program-wide, so each
  // is put back here. Otherwise a dialog that OK only hid would still be loaded in the next test,
  // with its old values.
  void TearDown() override {
    base::unloadAllForms();
    payroll::resetPayrollTotalsState();
    quickbooks::resetCompanyRecord();
    shell::ChosenReport = shell::ReportCode::None;
  }
  // Leaving a box counts only in an active window, since focus does not move otherwise. The ASSERT
  // ends just this helper, so a caller wraps the call in ASSERT_NO_FATAL_FAILURE to stop its own
  // test too.
  static void activate(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }

  test::ScriptedPort port;
};

TEST_F(ArizonaDialog, TheQuarterFiguresCorrectedInTheDialogAndRewrittenByANewGathering) {
  payroll::PeriodTotalWages = amt("18196.14");
  payroll::StateTaxWithheld = amt("1500");
  payroll::TotalDeposits = amt("1200");
  quickbooks::CompanyPhone = u"(602) 555-0100"_s;
  // The globals must be set before this call, which loads the form and fills its boxes without
  // showing it. The tax due becomes 1,500.00 - 1,200.00 = 300.00.
  az::CalcA1QRTTotals();
  az::frmA1QRT* f = base::Form<az::frmA1QRT>::peek();
  ASSERT_NE(f, nullptr) << "loaded by the figures";
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), u"A1-QRT");
  EXPECT_EQ(f->box("Text1")->text(), u"18,196.14");
  EXPECT_EQ(f->box("Text2")->text(), u"1,500.00");
  EXPECT_EQ(f->box("Text3")->text(), u"1,200.00");
  EXPECT_EQ(f->box("Text6")->text(), u"300.00");
  EXPECT_EQ(f->box("Text4")->text(), u"(602) 555-0100");
  EXPECT_TRUE(f->option("Option1")->isChecked());
  // The tax withheld and the tax due are locked, so the edits below go to the payroll, the
  // payments and the phone.
  EXPECT_FALSE(f->box("Text2")->isEnabled());
  EXPECT_FALSE(f->box("Text6")->isEnabled());
  ASSERT_NO_FATAL_FAILURE(activate(f));
  // The phone box serves as the place to go when leaving a figure; it is the leaving that formats
  // the entry and works out the tax due.
  QLineEdit* phone = f->box("Text4");

  // Payments emptied: zero, and all that was withheld is due.
  test::typeAndLeave(f->box("Text3"), QString(), phone);
  EXPECT_EQ(f->box("Text3")->text(), u".00");
  EXPECT_EQ(f->box("Text6")->text(), u"1,500.00");
  // 1,500.00 withheld less 1,600.00 paid leaves -100.00.
  test::typeAndLeave(f->box("Text3"), u"1,600"_s, phone);
  EXPECT_EQ(f->box("Text3")->text(), u"1,600.00");
  EXPECT_EQ(f->box("Text6")->text(), u"-100.00") << "the overpayment, with its minus sign";
  // Payroll has no part in the tax due: after both edits of this box Text6 still reads -100.00
  // further down.
  test::typeAndLeave(f->box("Text1"), u"1500"_s, phone);
  EXPECT_EQ(f->box("Text1")->text(), u"1,500.00");
  test::typeAndLeave(f->box("Text1"), QString(), phone);
  EXPECT_EQ(f->box("Text1")->text(), u".00");
  // An emptied box was taken as zero without a message, unlike the entry that follows.
  EXPECT_TRUE(port.messages().empty());

  // A text that is no number: refused, left as typed with the focus, the tax due unchanged.
  port.expectMessage(u"Invalid data"_s);
  test::typeAndLeave(f->box("Text3"), u"12a"_s, phone);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(f->box("Text3")->text(), u"12a");
  EXPECT_EQ(QApplication::focusWidget(), f->box("Text3"));
  EXPECT_EQ(f->box("Text6")->text(), u"-100.00");

  // OK hides the dialog with its values.
  f->check("Check3")->setChecked(true);
  f->option("Option3")->setChecked(true);
  phone->setText(u"602.555.0199"_s);
  f->Command1_Click();
  EXPECT_FALSE(f->isVisible());
  // The form is hidden but still loaded at the same address, so f and phone stay valid for the
  // checks after the new gathering.
  EXPECT_EQ(base::Form<az::frmA1QRT>::peek(), f);

  // A new gathering rewrites the figures, the phone and the schedule, never the check boxes.
  payroll::TotalDeposits = amt("1000");
  // Only the deposits changed, so the tax due is 1,500.00 - 1,000.00 = 500.00. Payroll returns to
  // 18,196.14 and the phone to the company record's, which shows that the dialog's corrections
  // never reached the globals.
  az::CalcA1QRTTotals();
  EXPECT_TRUE(f->check("Check3")->isChecked());
  EXPECT_FALSE(f->check("Check1")->isChecked());
  EXPECT_TRUE(f->option("Option1")->isChecked());
  EXPECT_FALSE(f->option("Option3")->isChecked());
  EXPECT_EQ(phone->text(), u"(602) 555-0100");
  EXPECT_EQ(f->box("Text1")->text(), u"18,196.14");
  EXPECT_EQ(f->box("Text3")->text(), u"1,000.00");
  EXPECT_EQ(f->box("Text6")->text(), u"500.00");
}

TEST_F(ArizonaDialog, ThePaymentDialogTakesTheAmountAndKeepsTheCompanyPhone) {
  payroll::StateTaxWithheld = amt("363.9");
  quickbooks::CompanyPhone = u"(602) 555-0100"_s;
  // One form class serves both returns, so it is laid out for the A1-WP before it is fetched and
  // read.
  common::layOutPaymentDialog(az::kA1WpDialog);
  common::frmA1WP* f = &base::Form<common::frmA1WP>::get();
  EXPECT_EQ(f->windowTitle(), u"A1-WP Details");
  EXPECT_EQ(f->box("Text1")->text(), u"363.90");
  EXPECT_TRUE(f->box("Text2")->isHidden());
  EXPECT_TRUE(f->findChild<QLabel*>(u"Label2"_s)->isHidden());

  // Nothing stored from an amount that is blank or no number; the dialog stays.
  for (const auto& [typed, refusal] :
       {std::pair{u"25OO"_s,
                  u"The A1-WP Details box \"Amount Withheld\" holds \"25OO\", which is no amount."_s},
        std::pair{u"  "_s, u"Invalid data"_s}}) {
    SCOPED_TRACE(typed.toStdString());
    // The letters O in 25OO make it no number, and that message names the dialog, the box and the
    // text. A blank entry gets the short message instead.
    port.expectMessage(refusal);
    f->box("Text1")->setText(typed);
    f->Command1_Click();
    EXPECT_TRUE(port.allUsed());
    // Checked after each refusal: the withheld amount must still be the one set at the start.
    EXPECT_EQ(payroll::StateTaxWithheld, amt("363.9"));
  }

  f->box("Text1")->setText(u"2500"_s);
  f->Command1_Click();
  EXPECT_EQ(payroll::StateTaxWithheld, amt("2500"));
  EXPECT_EQ(quickbooks::CompanyPhone, u"(602) 555-0100") << "the A1-WP shows no phone and keeps it";
  // The form is unloaded so that the coupon's layout starts from a fresh one; f must be fetched
  // again before its next use.
  base::Form<common::frmA1WP>::unload();

  // The IL-501 coupon: the amount confirmed before, the phone shown and taken.
  common::layOutPaymentDialog(il::kIl501Dialog);
  f = &base::Form<common::frmA1WP>::get();
  EXPECT_EQ(f->windowTitle(), u"AIL-501 Details");
  // The amount comes from StateTaxWithheld, which the A1-WP's OK set to 2500 above.
  EXPECT_EQ(f->box("Text1")->text(), u"2,500.00");
  EXPECT_FALSE(f->box("Text2")->isHidden());
  EXPECT_EQ(f->box("Text2")->text(), u"(602) 555-0100");
  f->box("Text2")->setText(u"(217) 555-0142"_s);
  f->Command1_Click();
  EXPECT_EQ(quickbooks::CompanyPhone, u"(217) 555-0142");
}

TEST_F(ArizonaDialog, ViewDetailsStartsThePaymentDialogAfreshEachTime) {
  payroll::StateTaxWithheld = amt("363.9");
  // The handler plays the user while the dialog is open, so it must be in place before
  // showPaymentDetails is called.
  port.onModal(u"frmA1WP"_s, [](QWidget* form) {
    auto* f = static_cast<common::frmA1WP*>(form);
    EXPECT_EQ(f->box("Text1")->text(), u"363.90");
    f->box("Text1")->setText(u"typed, then closed"_s);
    f->close();
  });
  common::showPaymentDetails(az::kA1WpDialog);
  // Closing unloads the form, so the text typed here cannot turn up in the second showing, which
  // reads 363.90 from the global again.
  EXPECT_FALSE(base::Form<common::frmA1WP>::loaded());
  EXPECT_EQ(payroll::StateTaxWithheld, amt("363.9")) << "closed by its close box: nothing stored";

  port.onModal(u"frmA1WP"_s, [](QWidget* form) {
    auto* f = static_cast<common::frmA1WP*>(form);
    EXPECT_EQ(f->box("Text1")->text(), u"363.90");
    f->box("Text1")->setText(u"1,000"_s);
    // This time OK is pressed, and the typed 1,000 replaces the stored 363.9.
    f->Command1_Click();
  });
  common::showPaymentDetails(az::kA1WpDialog);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(payroll::StateTaxWithheld, amt("1000"));
}

}  // namespace
