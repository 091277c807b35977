// The Alabama withholding returns: the lines and the A-3 balance worked out from the
// gathered figures, and the corrections made in their detail dialogs.

#include "base/forms.h"
#include "payroll/totals.h"
#include "shell/selection.h"
#include "states/al/frmala1.h"
#include "states/al/frmala3.h"
#include "states/al/withholding.h"
#include "support/currency_print.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"

#include <gtest/gtest.h>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace al = states::al;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

TEST(AlabamaQuarterFigures, TotalDueIsTheTaxLessThePaymentsAndMayBeNegative) {
  struct Case {
    const char* withheld;
    const char* paid;
    const char* due;
  };
  for (const Case& c : {Case{"1250.00", "1000.00", "250.00"}, Case{"980.40", "980.40", ".00"},
                        Case{"400.00", "500.00", "-100.00"}, Case{"0.50", "0", ".50"}}) {
    SCOPED_TRACE(c.withheld);
    const al::QuarterTexts t = al::a1Texts(1250, amt(c.withheld), amt(c.paid));
    EXPECT_EQ(t.employees, u"1,250");
    EXPECT_EQ(t.withheld, al::amountText(amt(c.withheld)));
    EXPECT_EQ(t.payments, al::amountText(amt(c.paid)));
    EXPECT_EQ(t.totalDue, QString::fromLatin1(c.due));
    EXPECT_EQ(t.remitted, QString::fromLatin1(c.due));
    // The lines the user fills in start at zero, shown as the amount pattern shows it.
    EXPECT_EQ(t.credit, u".00");
    EXPECT_EQ(t.penalty, u".00");
    EXPECT_EQ(t.interest, u".00");
  }
  EXPECT_EQ(al::amountText(amt("1250")), u"1,250.00");
  EXPECT_EQ(al::countText(0), u"0");
}

TEST(AlabamaQuarterFigures, TheMonthlyReturnHasNoPaymentsAndOwesItsTax) {
  const al::QuarterTexts t = al::a6Texts(3, amt("321.09"));
  EXPECT_EQ(t.employees, u"3");
  EXPECT_EQ(t.payments, std::nullopt);
  EXPECT_EQ(t.totalDue, u"321.09");
  EXPECT_EQ(t.remitted, u"321.09");

  const al::QuarterLines lines{amt("321.09"), Currency(), amt("21.09"), amt("10"), amt("12.5")};
  EXPECT_EQ(lines.totalDue(), amt("322.50")) << "less the credit, plus penalty and interest";
}

TEST(AlabamaBoxAmounts, SeparatorsAndSignsReadBlankIsZeroLettersAreNone) {
  EXPECT_EQ(al::boxAmount(u" 1,234.50 "_s), amt("1234.50"));
  EXPECT_EQ(al::boxAmount(u"-100.00"_s), amt("-100"));
  EXPECT_EQ(al::boxAmount(u".00"_s), Currency());
  EXPECT_EQ(al::boxAmount(u"  "_s), Currency());
  EXPECT_EQ(al::boxAmount(u"12abc"_s), std::nullopt);
  EXPECT_EQ(al::boxAmount(u"1.2.3"_s), std::nullopt);
}

TEST(AlabamaYearBalance, DueOrOverpaidNeverBoth) {
  std::array<Currency, 12> withheld, paid;
  withheld.fill(amt("100"));
  paid.fill(amt("90"));
  al::YearBalance b = al::yearBalance(withheld, paid);
  EXPECT_EQ(b.withheld, amt("1200"));
  EXPECT_EQ(b.payments, amt("1080"));
  EXPECT_EQ(b.due, amt("120"));
  EXPECT_EQ(b.overpaid, Currency());

  paid[11] = amt("210");
  b = al::yearBalance(withheld, paid);
  EXPECT_EQ(b.payments, amt("1200"));
  EXPECT_EQ(b.due, Currency());
  EXPECT_EQ(b.overpaid, Currency());

  paid[11] = amt("310");
  b = al::yearBalance(withheld, paid);
  EXPECT_EQ(b.due, Currency());
  EXPECT_EQ(b.overpaid, amt("100"));

  b = al::yearBalance({}, {});
  EXPECT_EQ(b.withheld, Currency());
  EXPECT_EQ(b.due, Currency());
  EXPECT_EQ(b.overpaid, Currency());
}

// A detail dialog shown and active, edited through its boxes as typing and Tab would.
class AlabamaDialog : public ::testing::Test {
 protected:
  void SetUp() override { payroll::resetPayrollTotalsState(); }
  void TearDown() override {
    base::unloadAllForms();
    payroll::resetPayrollTotalsState();
    shell::ChosenReport = shell::ReportCode::None;
  }
  void activate(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  // Types into the box, then moves the focus to `next`.
  static void typeAndLeave(QLineEdit* box, const QString& text, QLineEdit* next) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    next->setFocus(Qt::TabFocusReason);
  }

  test::ScriptedPort port;
};

class AlabamaA1Dialog : public AlabamaDialog {
 protected:
  void gather(shell::ReportCode report, int employees, const char* withheld, const char* paid) {
    shell::ChosenReport = report;
    payroll::W2Count = std::int16_t(employees);
    payroll::StateTaxWithheld = amt(withheld);
    payroll::TotalDeposits = amt(paid);
    if (report == shell::ReportCode::AlA6) {
      al::CalcALA6();
    } else {
      al::CalcALA1();
    }
    f = &base::Form<al::frmALA1>::get();
    ASSERT_FALSE(f->isVisible()) << "loaded hidden";
  }
  void type(const char* name, const QString& text) { typeAndLeave(f->box(name), text, f->box("Text8")); }
  QString text(const char* name) const { return f->box(name)->text(); }

  al::frmALA1* f = nullptr;
};

TEST_F(AlabamaA1Dialog, LinesEnteredRecomputeTotalDueAndOverwriteTotalRemitted) {
  ASSERT_NO_FATAL_FAILURE(gather(shell::ReportCode::AlA1, 4, "1250", "1000"));
  EXPECT_EQ(f->windowTitle(), u"AL-A1 Details");
  EXPECT_EQ(text("Text1"), u"4");
  EXPECT_EQ(text("Text3"), u"1,000.00");
  EXPECT_EQ(text("Text7"), u"250.00");
  ASSERT_NO_FATAL_FAILURE(activate(f));

  type("Text6", u"12.5"_s);
  EXPECT_EQ(text("Text6"), u"12.50");
  EXPECT_EQ(text("Text7"), u"262.50");
  EXPECT_EQ(text("Text9"), u"262.50");

  type("Text9", u"300"_s);
  EXPECT_EQ(text("Text9"), u"300.00");
  EXPECT_EQ(text("Text7"), u"262.50") << "Total Remitted changes nothing else";
  type("Text4", u"2,000"_s);
  EXPECT_EQ(text("Text4"), u"2,000.00");
  EXPECT_EQ(text("Text7"), u"-1,737.50");
  EXPECT_EQ(text("Text9"), u"-1,737.50") << "a typed Total Remitted lasts until a line is entered";

  type("Text4", QString());
  EXPECT_EQ(text("Text4"), u".00") << "a cleared box is zero in the box's pattern";
  EXPECT_EQ(text("Text7"), u"262.50");
  type("Text1", QString());
  EXPECT_EQ(text("Text1"), u"0");
  type("Text1", u"1234"_s);
  EXPECT_EQ(text("Text1"), u"1,234");
  EXPECT_TRUE(port.messages().empty());
}

TEST_F(AlabamaA1Dialog, LettersAreRefusedAndStayWithTheFocus) {
  ASSERT_NO_FATAL_FAILURE(gather(shell::ReportCode::AlA1, 4, "1250", "1000"));
  ASSERT_NO_FATAL_FAILURE(activate(f));
  for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text9"}) {
    SCOPED_TRACE(name);
    const QString before = text(name);
    port.expectMessage(u"Invalid data"_s);
    type(name, u"12abc"_s);
    EXPECT_TRUE(port.allUsed());
    EXPECT_EQ(text(name), u"12abc");
    EXPECT_EQ(QApplication::focusWidget(), f->box(name));
    EXPECT_EQ(text("Text7"), u"250.00");
    f->box(name)->setText(before);
  }
}

TEST_F(AlabamaA1Dialog, TheMonthlyReturnHidesPaymentsAndItsTotalIsTheTax) {
  ASSERT_NO_FATAL_FAILURE(gather(shell::ReportCode::AlA6, 2, "321.09", "999"));
  EXPECT_EQ(f->windowTitle(), u"AL-A6 Details");
  EXPECT_TRUE(f->box("Text3")->isHidden());
  EXPECT_TRUE(f->findChild<QLabel*>(u"Label3"_s)->isHidden());
  EXPECT_EQ(text("Text3"), u"") << "the period's payments are not the A-6's";
  EXPECT_EQ(text("Text7"), u"321.09");
  ASSERT_NO_FATAL_FAILURE(activate(f));
  type("Text5", u"10"_s);
  EXPECT_EQ(text("Text7"), u"331.09");
  EXPECT_EQ(text("Text9"), u"331.09");
  EXPECT_TRUE(port.messages().empty());
}

TEST_F(AlabamaA1Dialog, ANewGatheringKeepsTheTicksAndTitleUntilTheDialogIsDiscarded) {
  ASSERT_NO_FATAL_FAILURE(gather(shell::ReportCode::AlA1, 4, "1250", "1000"));
  f->check("Check1")->setChecked(true);
  f->box("Text8")->setText(u"Owner"_s);
  f->box("Text5")->setText(u"5.00"_s);
  ASSERT_NO_FATAL_FAILURE(gather(shell::ReportCode::AlA1, 5, "600", "600"));
  EXPECT_TRUE(f->check("Check1")->isChecked());
  EXPECT_EQ(text("Text8"), u"Owner");
  EXPECT_EQ(text("Text5"), u".00");
  EXPECT_EQ(text("Text7"), u".00");

  base::Form<al::frmALA1>::unload();
  ASSERT_NO_FATAL_FAILURE(gather(shell::ReportCode::AlA1, 5, "600", "600"));
  EXPECT_FALSE(f->check("Check1")->isChecked());
  EXPECT_FALSE(f->check("Check2")->isChecked());
  EXPECT_EQ(text("Text8"), u"");
}

class AlabamaA3Dialog : public AlabamaDialog {
 protected:
  void gather() {
    payroll::W2Count = 7;
    for (int m = 1; m <= 12; ++m) {
      payroll::LiabilityGrid(m, 1) = amt("100");
      payroll::MonthlyPayments[m] = amt("90");
    }
    al::CalcALA3();
    f = &base::Form<al::frmALA3>::get();
  }
  void type(int index, const QString& text) { typeAndLeave(f->monthBox(index), text, f->box("Text1")); }
  QString text(int index) const { return f->monthBox(index)->text(); }

  al::frmALA3* f = nullptr;
};

TEST_F(AlabamaA3Dialog, AMonthCorrectedIsStoredInTheYearsFiguresAndRebalanced) {
  gather();
  EXPECT_EQ(f->windowTitle(), u"A3 Details");
  EXPECT_EQ(f->box("Text1")->text(), u"7");
  EXPECT_EQ(text(0), u"100.00");
  EXPECT_EQ(text(23), u"90.00");
  EXPECT_EQ(text(25), u"1,200.00");
  EXPECT_EQ(text(24), u"1,080.00");
  EXPECT_EQ(text(26), u"120.00");
  EXPECT_EQ(text(27), u".00");
  ASSERT_NO_FATAL_FAILURE(activate(f));

  type(23, u"210"_s);
  EXPECT_EQ(payroll::MonthlyPayments[12], amt("210"));
  EXPECT_EQ(text(24), u"1,200.00");
  EXPECT_EQ(text(26), u".00");
  EXPECT_EQ(text(27), u".00");
  type(23, u"310"_s);
  EXPECT_EQ(text(26), u".00");
  EXPECT_EQ(text(27), u"100.00");

  type(0, QString());
  EXPECT_EQ(text(0), u".00");
  EXPECT_EQ(payroll::LiabilityGrid(1, 1), Currency()) << "January's tax withheld";
  EXPECT_EQ(text(25), u"1,100.00");
  EXPECT_EQ(text(27), u"200.00");

  port.expectMessage(u"Invalid data"_s);
  type(11, u"ten"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text(11), u"ten");
  EXPECT_EQ(QApplication::focusWidget(), f->monthBox(11));
  EXPECT_EQ(payroll::LiabilityGrid(12, 1), amt("100")) << "nothing stored";
  EXPECT_EQ(text(25), u"1,100.00");
}

TEST_F(AlabamaA3Dialog, AYearWithoutWithholdingShowsZeroEverywhere) {
  al::CalcALA3();
  f = &base::Form<al::frmALA3>::get();
  EXPECT_EQ(f->box("Text1")->text(), u"0");
  for (int i = 0; i <= 27; ++i) EXPECT_EQ(text(i), u".00") << i;
  for (int i = 24; i <= 27; ++i) EXPECT_FALSE(f->monthBox(i)->isEnabled()) << i;
}

}  // namespace
