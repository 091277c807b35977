// frm941, the 941 Details of tax years before 2005, through its real widgets.

#include "dialog_fixture.h"

#include "federal/f941/frm941.h"

namespace {

using namespace f941test;
using federal::f941::frm941;

class Frm941 : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    period(2004, "1");
    quarterTotals();
    payroll::SsWages = amt("49500");
    payroll::SsTips = amt("500");  // of the 50,000.00 subject to social security
    payroll::TotalDeposits = amt("13650.37");
  }
  frm941& dialog() { return base::Form<frm941>::get(); }
  QLineEdit* box(const char* name) { return dialog().box(name); }
  QString text(const char* name) { return box(name)->text(); }
  bool monthlyShown() { return !box("Text17A")->isHidden() && !box("Text17D")->isHidden(); }

  void fill(base::Answer scheduleB) {
    port.expectMessage(QStringLiteral("Do you need a 941 Schedule B?"), scheduleB);
    federal::f941::Calc941Details();
    ASSERT_TRUE(port.allUsed());
  }
};

TEST_F(Frm941, FillUsesTheFixedRatesAndKeepsTheTips) {
  // 49,500 + 500 of tips x 12.4% = 6,138.00 + 62.00; 50,000 x 2.9% = 1,450.00; line 8 7,650.00; line 3
  // 6,000.00: computed 13,650.00 against the recorded 13,650.37, so .37 of fractions; line 11 13,650.37, all
  // deposited.
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::No));
  EXPECT_EQ(text("Text1"), u"12");
  EXPECT_EQ(text("Text2"), u"52,000.00");
  EXPECT_EQ(text("Text5"), u"6,000.00");
  EXPECT_EQ(text("Text6A"), u"49,500.00");
  EXPECT_EQ(text("Text6B"), u"6,138.00");
  EXPECT_EQ(text("Text6C"), u"500.00") << "the gathered tips";
  EXPECT_EQ(text("Text6D"), u"62.00");
  EXPECT_EQ(payroll::SsTips, amt("500"));
  EXPECT_EQ(text("Text7B"), u"1,450.00");
  EXPECT_EQ(text("Text8"), u"7,650.00");
  EXPECT_EQ(text("Text9B"), u".37");
  EXPECT_EQ(text("Text9D"), u".37");
  EXPECT_EQ(federal::AdjFractions, amt("0.37"));
  EXPECT_EQ(text("Text10"), u"7,650.37");
  EXPECT_EQ(text("Text11"), u"13,650.37");
  EXPECT_EQ(text("Text13"), u"13,650.37");
  EXPECT_EQ(text("Text15"), u".00");
  EXPECT_EQ(text("Text16"), u".00");
  EXPECT_EQ(text("Text17D"), u"13,650.37");
  EXPECT_TRUE(dialog().check("Check6")->isChecked());
  EXPECT_TRUE(monthlyShown());
  dialog().check("Check5")->click();
  EXPECT_FALSE(dialog().check("Check6")->isChecked());
  EXPECT_FALSE(monthlyShown());
}

TEST_F(Frm941, EditsFlowThroughLinesNineToSixteen) {
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));

  typeAndLeave(box("Text9A"), QStringLiteral("-25"));  // sick pay
  EXPECT_EQ(text("Text9A"), u"-25.00");
  EXPECT_EQ(text("Text9D"), u"-24.63");
  EXPECT_EQ(text("Text10"), u"7,625.37");
  EXPECT_EQ(text("Text11"), u"13,625.37");
  EXPECT_EQ(text("Text13"), u"13,625.37");
  EXPECT_EQ(text("Text16"), u"25.00");

  typeAndLeave(box("Text3"), QStringLiteral("1,250.5"));
  EXPECT_EQ(text("Text3"), u"1,250.50");
  EXPECT_EQ(payroll::IncomeTaxWithheld, amt("1250.50"));
  EXPECT_EQ(text("Text5"), u"1,250.50");
  EXPECT_EQ(text("Text15"), u".00");
  EXPECT_EQ(text("Text16"), u"4,774.50");  // 13,650.37 - (1,250.50 + 7,625.37)

  port.expectMessage(QStringLiteral("Must be numeric value"));
  typeAndLeave(box("Text14"), QString());
  EXPECT_EQ(text("Text14"), u"13,650.37");

  typeAndLeave(box("Text1"), QStringLiteral("1,000"));
  EXPECT_EQ(payroll::EmployeeCount941, 1000);

  typeAndLeave(box("TextA"), QString());  // the final-wages date may stay empty
  port.expectMessage(QStringLiteral("Invalid Date"));
  typeAndLeave(box("TextA"), QStringLiteral("13/01/2004"));
  EXPECT_EQ(text("TextA"), QString());
  EXPECT_TRUE(port.allUsed());

  dialog().findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_FALSE(dialog().isVisible());
  EXPECT_TRUE(base::Form<frm941>::loaded());
}

}  // namespace
