// The quarter's unemployment figures of the Florida UCT-6 and the Arizona UC-018: the frame's texts
// worked out from the employee rows, and the sample company's first quarter of 2025 gathered through
// the main window, then corrected in Edit Employee Details.

#include "states/common/uct6frame.h"
#include "base/currency.h"
#include "base/format.h"
#include "dispatch/editemployeedetails.h"
#include "payroll/totals.h"
#include "state_gathering.h"
#include "wage_rows.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace common = states::common;
using common::JobTraining;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

common::QuarterWageRow row(const char* total, const char* taxable, bool m1, bool m2, bool m3) {
  return statestest::paidRow(m1, m2, m3, total, taxable);
}

TEST(QuarterUiFigures, CountsEveryRowAndEachMonthItWasPaidIn) {
  const common::QuarterUiFigures f = common::quarterUiFigures({row("5000", "4000", true, true, false),
                                                               row("7345.60", "6000", false, false, false),
                                                               row("1", "0", true, false, true)});
  EXPECT_EQ(f.employees, 3) << "a row paid in no month still counts as an employee";
  EXPECT_EQ(f.paidInMonth, (std::array<int, 3>{2, 1, 1}));
  EXPECT_EQ(f.totalWages, amt("12346.60"));
  EXPECT_EQ(f.taxableWages, amt("10000"));
}

TEST(QuarterUiFigures, FrameTextsForFloridaAndArizona) {
  struct Case {
    const char* name;
    common::QuarterUiFigures figures;
    const char* rate;
    JobTraining jobTraining;
    bool eachMonth;
    shell::UiFigures expected;
  };
  const common::QuarterUiFigures typical{3, {2, 1, 1}, amt("12345.60"), amt("10000")};
  const Case cases[] = {
      {"Florida: total due is the tax due",
       typical,
       "2.7",
       JobTraining::None,
       true,
       {{u"2"_s, u"1"_s, u"1"_s}, u"12345.6"_s, u"2345.6"_s, u"10000"_s, u"270.00"_s, u"270.00"_s, {}}},
      {"Arizona: job training added to the tax due",
       typical,
       "2.7",
       JobTraining::Assessed,
       true,
       {{u"2"_s, u"1"_s, u"1"_s},
        u"12345.6"_s,
        u"2345.6"_s,
        u"10000"_s,
        u"270.00"_s,
        u"280.00"_s,
        u"10.00"_s}},
      {"no employees",
       {},
       "2.7",
       JobTraining::Assessed,
       true,
       {{u"0"_s, u"0"_s, u"0"_s}, u"0"_s, u"0"_s, u"0"_s, u".00"_s, u".00"_s, u".00"_s}},
      {"taxable above total: a negative excess; the employee count in every month box",
       {2, {2, 0, 1}, amt("1000"), amt("1234.56")},
       "1",
       JobTraining::None,
       false,
       {{u"2"_s, u"2"_s, u"2"_s}, u"1000"_s, u"-234.56"_s, u"1234.56"_s, u"12.35"_s, u"12.35"_s, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const shell::UiFigures t = common::uiFigureTexts(c.figures, amt(c.rate), c.jobTraining, c.eachMonth);
    EXPECT_EQ(t.paidInMonth, c.expected.paidInMonth);
    EXPECT_EQ(t.grossWages, c.expected.grossWages);
    EXPECT_EQ(t.excessWages, c.expected.excessWages);
    EXPECT_EQ(t.taxableWages, c.expected.taxableWages);
    EXPECT_EQ(t.taxDue, c.expected.taxDue);
    EXPECT_EQ(t.totalDue, c.expected.totalDue);
    EXPECT_EQ(t.jobTraining, c.expected.jobTraining);
  }
}

// Get Payroll Data for the Florida or Arizona return of the sample company's first quarter of 2025.
class SampleUct6Frame : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }
  // The gathered employees' wage and taxable sums and the employees paid in each month.
  static common::QuarterUiFigures gathered() {
    common::QuarterUiFigures f;
    for (const QVariantList& r :
         hoursWages(u"EmpTotalWages, EmpTaxable, Month1, Month2, Month3"_s, u"WHERE EmpTotalWages <> 0"_s)) {
      f.totalWages += Currency::fromRaw(r[0].toLongLong());
      f.taxableWages += Currency::fromRaw(r[1].toLongLong());
      for (int m = 0; m < 3; ++m) f.paidInMonth[m] += r[2 + m].toBool() ? 1 : 0;
      ++f.employees;
    }
    return f;
  }
  QString text(const char* name) { return box(name)->text(); }
};

TEST_F(SampleUct6Frame, FloridaFiguresTheUploadButtonAndARunAfterTheGridKeepingWhatTheWagesDoNotDecide) {
  EXPECT_FALSE(w->findChild<QPushButton*>(u"Command15"_s)->isEnabled());
  choose(4, 2025, 1);
  pressGetPayrollData();
  const common::QuarterUiFigures f = gathered();
  ASSERT_GT(f.employees, 0) << "the sample company's Florida employees";
  EXPECT_EQ(payroll::EmployeeCount, f.employees);
  EXPECT_EQ(payroll::ReportTotalWages, f.totalWages);
  EXPECT_EQ(payroll::TotalTaxableWages, f.taxableWages);
  EXPECT_EQ(text("Text43"), QString::number(f.paidInMonth[0]));
  EXPECT_EQ(text("Text47"), QString::number(f.paidInMonth[1]));
  EXPECT_EQ(text("Text42"), QString::number(f.paidInMonth[2]));
  EXPECT_EQ(amountIn(box("Text38")), f.totalWages);
  EXPECT_EQ(amountIn(box("Text35")), f.taxableWages);
  EXPECT_EQ(amountIn(box("Text37")), f.totalWages - f.taxableWages);
  EXPECT_EQ(text("Text41"), base::formatPattern(f.taxableWages.toDouble() * 0.027, u"###,###,###,###.00"_s));
  EXPECT_EQ(text("Text45"), text("Text41"));
  EXPECT_TRUE(w->findChild<QPushButton*>(u"Command15"_s)->isEnabled());

  // The user corrects boxes; a grid edit runs the figures again over the boxes the wages decide and
  // keeps the SIC, penalty and interest typed, with Total Due following them.
  for (const char* edited : {"Text41", "Text40", "Text36", "Text44"}) box(edited)->setText(u"99"_s);
  typeEmployees(u"frmGrossTaxable"_s, 1, [](int) {
    return ColumnTexts{{"EmpSS", u"900-00-0001"_s}, {"EmpLastName", u"Added"_s},  {"EmpFirstName", u"Ann"_s},
                       {"EmpMiddle", u" "_s},       {"EmpTotalWages", u"1000"_s}, {"EmpTaxable", u"1000"_s}};
  });
  ASSERT_TRUE(port->allUsed()) << "no message after the grid";
  EXPECT_EQ(payroll::EmployeeCount, f.employees + 1);
  EXPECT_EQ(payroll::TotalTaxableWages, f.taxableWages + amt("1000"));
  EXPECT_EQ(text("Text41"),
            base::formatPattern((f.taxableWages + amt("1000")).toDouble() * 0.027, u"###,###,###,###.00"_s));
  for (const char* kept : {"Text40", "Text36", "Text44"}) EXPECT_EQ(text(kept), u"99") << kept;
  EXPECT_EQ(amountIn(box("Text45")), amountIn(box("Text41")) + amt("198"));

  // A new gathering starts the quarter's entries afresh.
  pressGetPayrollData();
  for (const char* cleared : {"Text40", "Text36", "Text44"}) EXPECT_EQ(text(cleared), u"") << cleared;
  EXPECT_EQ(text("Text45"), text("Text41"));
}

TEST_F(SampleUct6Frame, ArizonaAddsTheJobTrainingAssessmentAndLeavesTheUploadButton) {
  choose(22, 2025, 1);
  pressGetPayrollData();
  const common::QuarterUiFigures f = gathered();
  ASSERT_GT(f.employees, 0) << "the sample company's Arizona employees";
  EXPECT_EQ(payroll::EmployeeCount, f.employees);
  EXPECT_EQ(amountIn(box("Text35")), f.taxableWages);
  const double taxable = f.taxableWages.toDouble();
  EXPECT_EQ(text("Text41"), base::formatPattern(taxable * 0.02, u"###,###,###,###.00"_s));
  EXPECT_EQ(text("Text50"), base::formatPattern(taxable * 0.001, u"###,###,###,###.00"_s));
  EXPECT_EQ(text("Text45"), base::formatPattern(taxable * 0.02 + taxable * 0.001, u"###,###,###,###.00"_s));
  EXPECT_FALSE(w->findChild<QPushButton*>(u"Command15"_s)->isEnabled());
}

}  // namespace
