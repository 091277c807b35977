// The Illinois IL-941's figures and its two detail dialogs: the fill after a gathering, the
// recalculation after the user's entries, and what a new gathering keeps.

#include "states/il/il941.h"
#include "base/entrybox.h"
#include "base/forms.h"
#include "payroll/totals.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "states/il/frmil941.h"
#include "support/case_name.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"
#include "support/typing.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace il = states::il;

// value() takes the parse for granted, so pass only text that Currency::parse accepts.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// Tax withheld against payments: what the two fills write as due and overpaid.
struct BalanceCase {
  // Not read by the test body; it stays first because the instantiation names its cases by the
  // first field.
  const char* text;
  const char* withheld;
  const char* paid;
  const char* due;
  const char* overpaid;
  const char* newDue;  // the later dialog's fill writes zero ".00"
  const char* newOverpaid;
};

class Il941Balance : public ::testing::TestWithParam<BalanceCase> {};

// Both fills get the same amounts. The balance is withheld less paid and its sign picks the side:
// 974.50 less 1000 is -25.50, so overpaid shows 25.50 and due shows zero.
TEST_P(Il941Balance, AtMostOneSideIsAboveZero) {
  const BalanceCase& c = GetParam();
  const il::Il941Figures old = il::il941Figures(amt("5000"), amt(c.withheld), amt(c.paid));
  EXPECT_EQ(old.balance.due, QString::fromLatin1(c.due));
  EXPECT_EQ(old.balance.overpaid, QString::fromLatin1(c.overpaid));
  const il::Il941Figures later = il::il941NewFigures(amt("5000"), amt(c.withheld), amt(c.paid));
  EXPECT_EQ(later.balance.due, QString::fromLatin1(c.newDue));
  EXPECT_EQ(later.balance.overpaid, QString::fromLatin1(c.newOverpaid));
}

// In the older fill the two spellings of zero tell the branches apart: 0.0049 is above zero and
// goes through the amount pattern as ".00", while a balance of exactly zero gives "0.00".
INSTANTIATE_TEST_SUITE_P(
    Cases, Il941Balance,
    ::testing::Values(BalanceCase{"nothing withheld nor paid", "0", "0", "0.00", "0.00", ".00", ".00"},
                      BalanceCase{"paid in full", "1234.56", "1234.56", "0.00", "0.00", ".00", ".00"},
                      BalanceCase{"part paid", "1000", "400", "600.00", "0.00", "600.00", ".00"},
                      BalanceCase{"overpaid", "974.50", "1000", "0.00", "25.50", ".00", "25.50"},
                      BalanceCase{"under a dollar due", "10.25", "10", ".25", "0.00", ".25", ".00"},
                      BalanceCase{"large", "1234567.89", "0", "1,234,567.89", "0.00", "1,234,567.89", ".00"},
                      // Compared unrounded: a fraction of a cent is due, and shows as ".00".
                      BalanceCase{"under half a cent", "10.0049", "10", ".00", "0.00", ".00", ".00"}),
    test::NameByFirstField());

// The arguments are wages, tax withheld and payments. A negative payment raises the tax due:
// 1,234.50 less -20.00 is 1,254.50.
TEST(Il941Figures, TheFillsWriteTheLinesInTheirPatterns) {
  const il::Il941Figures old = il::il941Figures(Currency(), amt("1234.5"), amt("-20"));
  EXPECT_EQ(old.wages, u".00") << "no wages";
  EXPECT_EQ(old.withheld, u"1,234.50");
  EXPECT_EQ(old.payments, u"-20.00");
  EXPECT_EQ(old.total, u"-20.00");
  EXPECT_EQ(old.credits, u"0.00");
  EXPECT_EQ(old.balance.due, u"1,254.50");

  const il::Il941Figures later = il::il941NewFigures(amt("52000"), amt("100"), amt("100"));
  EXPECT_EQ(later.wages, u"52,000.00");
  EXPECT_EQ(later.credits, u".00");
  EXPECT_EQ(later.dceo, u".00");
  EXPECT_EQ(later.total, u"100.00");
}

// The dialogs on the offscreen platform, filled from gathered totals set by hand.
class Il941Dialogs : public ::testing::Test {
 protected:
  // CalcIL941New and CalcIL941 take no arguments and work from these globals, so set them before
  // calling either. 1,000 withheld less 400 deposited is the 600.00 due that the tests start from.
  void SetUp() override {
    payroll::PeriodTotalWages = amt("52000");
    payroll::StateTaxWithheld = amt("1000");
    payroll::TotalDeposits = amt("400");
    shell::SelectedYear = 2025;
    shell::QuarterNumber = u"1"_s;
    shell::WholeYearPeriod = u"N"_s;
  }
  // The earlier dialog outlives a new gathering, so without the unload a test could meet the
  // entries of the one before it. The year needs no reset here, as SetUp writes it anew.
  void TearDown() override {
    base::unloadAllForms();
    payroll::PeriodTotalWages = payroll::StateTaxWithheld = payroll::TotalDeposits = Currency();
    shell::WholeYearPeriod.clear();
    shell::QuarterNumber.clear();
  }
  // Leaving a box is a focus change, which needs an active window. A failed ASSERT returns from
  // this helper only, hence the ASSERT_NO_FATAL_FAILURE around its calls.
  static void showForEditing(QWidget* dialog) {
    dialog->show();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  }
  static void typeAndLeave(QLineEdit* box, const QString& text) {
    test::typeAndLeave(box, text, box->window()->findChild<QPushButton*>(u"Command1"_s));
  }
  // Call this again after each CalcIL941New, which destroys the dialog and leaves earlier
  // references dangling. The earlier dialog is refilled in place, so a reference to it stays good.
  static il::frmIL941New& later() { return base::Form<il::frmIL941New>::get(); }
  static il::frmIL941& older() { return base::Form<il::frmIL941>::get(); }
  static QString text(const QWidget& f, const char* box) {
    return f.findChild<QLineEdit*>(QString::fromLatin1(box))->text();
  }
  test::ScriptedPort port;
};

// Leaving a box recomputes Text6 as Text3 + Text4 + Text5, then puts Text2 less Text6 into Text7
// when positive, or its size into Text9 when negative. The steps build on one another, so each
// expected number depends on the entries before it.
TEST_F(Il941Dialogs, TheLaterDialogKeepsTheTotalAndTheBalanceWithTheEntries) {
  il::CalcIL941New();
  il::frmIL941New& d = later();
  EXPECT_EQ(text(d, "Text1"), u"52,000.00");
  EXPECT_EQ(text(d, "Text6"), u"400.00");
  EXPECT_EQ(text(d, "Text7"), u"600.00");
  EXPECT_EQ(text(d, "Text9"), u".00");
  for (const char* computed : {"Text6", "Text7", "Text9"})
    EXPECT_FALSE(d.box(computed)->isEnabled()) << computed;
  ASSERT_NO_FATAL_FAILURE(showForEditing(&d));

  // 1,000.00 less 1,234.50 is -234.50, so the balance changes sides. The recalculation writes the
  // zero side as "0.00", where the fill wrote ".00".
  typeAndLeave(d.box("Text3"), u"1234.5"_s);
  EXPECT_EQ(text(d, "Text3"), u"1,234.50");
  EXPECT_EQ(text(d, "Text6"), u"1,234.50");
  EXPECT_EQ(text(d, "Text7"), u"0.00");
  EXPECT_EQ(text(d, "Text9"), u"234.50");

  // Lines 3, 4 and 5 add up; a negative entry takes part with its sign.
  typeAndLeave(d.box("Text4"), u"-5"_s);
  EXPECT_EQ(text(d, "Text4"), u"-5.00");
  // 1,234.50 - 5.00 + 10.00 = 1,239.50, which is 239.50 above the tax withheld.
  typeAndLeave(d.box("Text5"), u"10"_s);
  EXPECT_EQ(text(d, "Text6"), u"1,239.50");
  EXPECT_EQ(text(d, "Text9"), u"239.50");

  // Line 2 recomputes the balance only; an exact balance is "0.00" on both sides.
  typeAndLeave(d.box("Text2"), u"1,239.50"_s);
  EXPECT_EQ(text(d, "Text6"), u"1,239.50");
  EXPECT_EQ(text(d, "Text7"), u"0.00");
  EXPECT_EQ(text(d, "Text9"), u"0.00");

  // An emptied line is zero and the lines after it follow.
  typeAndLeave(d.box("Text3"), QString());
  // Without Text3 the total is -5.00 + 10.00 = 5.00, and 1,239.50 - 5.00 = 1,234.50 is due.
  EXPECT_EQ(text(d, "Text3"), u".00");
  EXPECT_EQ(text(d, "Text6"), u"5.00");
  EXPECT_EQ(text(d, "Text7"), u"1,234.50");
  EXPECT_EQ(text(d, "Text9"), u"0.00");

  // Line 1 takes part in nothing.
  typeAndLeave(d.box("Text1"), QString());
  EXPECT_EQ(text(d, "Text1"), u".00");
  EXPECT_EQ(text(d, "Text7"), u"1,234.50");
  EXPECT_TRUE(port.allUsed());
}

TEST_F(Il941Dialogs, ARefusedEntryStaysAndChangesNothing) {
  il::CalcIL941New();
  il::frmIL941New& d = later();
  ASSERT_NO_FATAL_FAILURE(showForEditing(&d));
  // Queued before the typing, since the message comes up while the box is being left.
  port.expectMessage(u"Invalid data"_s, base::Answer::Ok, u"Quillmate for QuickBooks"_s);
  typeAndLeave(d.box("Text4"), u"12abc"_s);
  ASSERT_TRUE(port.allUsed());
  EXPECT_EQ(text(d, "Text4"), u"12abc");
  EXPECT_EQ(QApplication::focusWidget(), d.box("Text4"));
  EXPECT_EQ(text(d, "Text6"), u"400.00");
  EXPECT_EQ(text(d, "Text7"), u"600.00");
}

// The box shows for quarter 4, or for any quarter tried here once the whole-year flag is "Y". It
// holds a count without decimals, and a zero is shown as an empty box.
TEST_F(Il941Dialogs, TheW2TotalIsAWholeNumberShownAtTheYearsEndOnly) {
  for (const auto& [quarter, whole, shown] :
       {std::tuple{"2", "N", false}, std::tuple{"4", "N", true}, std::tuple{"2", "Y", true}}) {
    shell::QuarterNumber = QString::fromLatin1(quarter);
    shell::WholeYearPeriod = QString::fromLatin1(whole);
    il::CalcIL941New();
    // The dialog is not on screen yet, so isVisible() would be false for its children;
    // isVisibleTo() tells whether the box would appear along with it.
    EXPECT_EQ(later().box("Text10")->isVisibleTo(&later()), shown) << quarter << whole;
    EXPECT_EQ(later().findChild<QLabel*>(u"Label11"_s)->isVisibleTo(&later()), shown) << quarter << whole;
  }
  il::frmIL941New& d = later();
  ASSERT_NO_FATAL_FAILURE(showForEditing(&d));
  typeAndLeave(d.box("Text10"), u"12"_s);
  EXPECT_EQ(text(d, "Text10"), u"12");
  typeAndLeave(d.box("Text10"), u"0"_s);
  EXPECT_EQ(text(d, "Text10"), u"");
  typeAndLeave(d.box("Text10"), QString());
  EXPECT_EQ(text(d, "Text10"), u"");
  port.expectMessage(u"Invalid data"_s);
  typeAndLeave(d.box("Text10"), u"twelve"_s);
  EXPECT_EQ(text(d, "Text10"), u"twelve");
  EXPECT_TRUE(port.allUsed());

  // A new gathering discards the dialog, open or not: line 2A is empty again.
  const QPointer<il::frmIL941New> shown(&d);
  // QPointer turns null when its object is destroyed, so the check need not touch d, which must
  // not be used after this call.
  il::CalcIL941New();
  EXPECT_TRUE(shown.isNull()) << "the open dialog is closed";
  EXPECT_FALSE(later().isVisible());
  EXPECT_EQ(text(later(), "Text10"), u"");
}

TEST_F(Il941Dialogs, TheEarlierDialogRecomputesLineThreeAndKeepsTheSignerAcrossGatherings) {
  shell::SelectedYear = 2012;
  il::CalcIL941();
  il::frmIL941& d = older();
  EXPECT_EQ(text(d, "Text3"), u"400.00");
  EXPECT_EQ(text(d, "Text4"), u"0.00");
  EXPECT_EQ(text(d, "Text5"), u"400.00");
  EXPECT_EQ(text(d, "Text6"), u"600.00");
  EXPECT_EQ(text(d, "Text7"), u"0.00");
  ASSERT_NO_FATAL_FAILURE(showForEditing(&d));

  // An earlier overpayment lifts the payments above the tax withheld.
  typeAndLeave(d.box("Text4"), u"650"_s);
  // 400.00 + 650.00 = 1,050.00, which is 50.00 more than the 1,000.00 withheld.
  EXPECT_EQ(text(d, "Text5"), u"1,050.00");
  EXPECT_EQ(text(d, "Text6"), u"0.00");
  EXPECT_EQ(text(d, "Text7"), u"50.00");
  typeAndLeave(d.box("Text3"), QString());
  EXPECT_EQ(text(d, "Text3"), u".00");
  EXPECT_EQ(text(d, "Text5"), u"650.00");
  EXPECT_EQ(text(d, "Text6"), u"350.00");

  d.box("Text8")->setText(u"Owner"_s);
  d.box("MaskEdBox1")->setText(u"312-555-0100"_s);
  d.check("Check1")->setChecked(true);
  // The second gathering rewrites the amounts: the typed credit falls back to "0.00", the payments
  // return to 400.00, and 300.00 less 400.00 gives 100.00 overpaid. The signer's boxes and the
  // tick are left alone.
  payroll::StateTaxWithheld = amt("300");
  il::CalcIL941();
  EXPECT_EQ(&older(), &d) << "changed in place";
  EXPECT_EQ(text(d, "Text2"), u"300.00");
  EXPECT_EQ(text(d, "Text4"), u"0.00");
  EXPECT_EQ(text(d, "Text5"), u"400.00");
  EXPECT_EQ(text(d, "Text7"), u"100.00");
  EXPECT_EQ(text(d, "Text8"), u"Owner");
  EXPECT_EQ(text(d, "MaskEdBox1"), u"312-555-0100");
  EXPECT_TRUE(d.check("Check1")->isChecked());
}

}  // namespace
