// The Alaska quarterly contribution report: its figures, the detail dialog's corrections, the page
// layout of its PDF, and the sample company's first quarter of 2025 gathered, its employees' codes
// typed in the grid and its PDF read back, through the main window.

#include "base/entrybox.h"
#include "base/format.h"
#include "base/forms.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "dispatch/grids/grideditor.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "state_gathering.h"
#include "states/ak/contribution.h"
#include "states/ak/frm1004.h"
#include "support/scripted_port.h"
#include "support/work_folder.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace ak = states::ak;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

TEST(AlaskaFigures, ContributionsAtTheRateAndHalfAPercentOfTaxableWages) {
  // Paid in months 1 and 3, in month 2, and in all three.
  const ak::QuarterEmployee employees[] = {
      {{true, false, true}, amt("9000.00"), amt("6000.00")},
      {{false, true, false}, amt("4000.00"), amt("2502.50")},
      {{true, true, true}, amt("2000.00"), amt("1500.00")},
  };
  const ak::ContributionFigures f = ak::contributionFigures(employees);
  EXPECT_EQ(f.employees, 3);
  const ak::ContributionTexts t = ak::contributionTexts(f, amt("2.4"));
  EXPECT_EQ(t.paidInMonth, (std::array<QString, 3>{u"2"_s, u"2"_s, u"2"_s}));
  EXPECT_EQ(t.totalWages, u"15,000.00");
  EXPECT_EQ(t.excessWages, u"4,997.50");
  EXPECT_EQ(t.taxableWages, u"10,002.50");
  EXPECT_EQ(t.rate, u"2.4");
  EXPECT_EQ(t.employer, u"240.06");
  EXPECT_EQ(t.employee, u"50.01");
  EXPECT_EQ(t.total, u"290.07") << "the sum of the two contributions as shown";
  EXPECT_EQ(t.priorBalance, u"0.00");
  EXPECT_EQ(t.remitted, u"290.07");
}

TEST(AlaskaFigures, AQuarterWithoutEmployeesShowsZeroesAndTheRate) {
  const ak::ContributionTexts t = ak::contributionTexts(ak::contributionFigures({}), amt("0.5"));
  EXPECT_EQ(t.paidInMonth, (std::array<QString, 3>{u"0"_s, u"0"_s, u"0"_s}));
  for (const QString& amount :
       {t.totalWages, t.excessWages, t.taxableWages, t.employer, t.employee, t.total, t.remitted})
    EXPECT_EQ(amount, u".00");
  EXPECT_EQ(t.rate, u".5");
  EXPECT_EQ(t.priorBalance, u"0.00");
}

// The dialog as the figures of the first test leave it; edits go through the boxes as typing and
// Tab would.
class AlaskaDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    f = &base::Form<ak::frm1004>::get();
    const auto set = [this](const char* name, const char* text) {
      f->box(name)->setText(QString::fromLatin1(text));
    };
    set("Text3", "10,002.50");
    set("Text24", "2.4");
    set("Text4", "240.06");
    set("Text5", "50.01");
    set("Text6", "290.07");
    set("Text7", "0.00");
    set("Text8", "290.07");
    f->show();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  void TearDown() override { base::unloadAllForms(); }
  void typeAndLeave(const char* name, const QString& text) {
    QLineEdit* box = f->box(name);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    f->box("Text13")->setFocus(Qt::TabFocusReason);
  }
  QString text(const char* name) const { return f->box(name)->text(); }

  test::ScriptedPort port;
  ak::frm1004* f = nullptr;
};

TEST_F(AlaskaDialog, ARateTypedRecalculatesTheContributionsButNotTheGatheredRate) {
  payroll::StateUiRate = amt("2.4");
  typeAndLeave("Text24", u"3.1"_s);
  EXPECT_EQ(text("Text24"), u"3.10");
  EXPECT_EQ(text("Text4"), u"310.08");
  EXPECT_EQ(text("Text5"), u"50.01");
  EXPECT_EQ(text("Text6"), u"360.09");
  EXPECT_EQ(text("Text8"), u"360.09");
  EXPECT_EQ(payroll::StateUiRate, amt("2.4"));

  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text24", u"x"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text24"), u"x") << "a refused rate stays as typed";
  EXPECT_EQ(text("Text4"), u"310.08") << "and nothing is recalculated";
}

TEST_F(AlaskaDialog, APriorBalanceIsAddedToTheAmountRemitted) {
  typeAndLeave("Text7", u"100"_s);
  EXPECT_EQ(text("Text7"), u"100.00");
  EXPECT_EQ(text("Text8"), u"390.07");

  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text7", u"abc"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text7"), u"0.00");
  EXPECT_EQ(text("Text8"), u"390.07") << "kept until the next accepted balance";
}

TEST_F(AlaskaDialog, AMonthCountMustBeANumberAndStaysAsTyped) {
  typeAndLeave("Text22", u"7"_s);
  EXPECT_EQ(text("Text22"), u"7");
  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text21", u"seven"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text21"), u"seven");
}

}  // namespace
