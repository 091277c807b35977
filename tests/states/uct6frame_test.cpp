// The quarter's unemployment figures of the Florida UCT-6 and the Arizona UC-018: the frame's texts
// worked out from the employee rows, and the sample company's first quarter of 2025 gathered through
// the main window, then corrected in Edit Employee Details.

#include "states/common/uct6frame.h"
#include "base/currency.h"
#include "base/format.h"
#include "dispatch/editemployeedetails.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "state_gathering.h"
#include "wage_rows.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace common = states::common;
using common::JobTraining;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// Takes the amounts first and the three month flags last, so the test rows read like a wage table;
// paidRow wants the flags first.
common::QuarterWageRow row(const char* total, const char* taxable, bool m1, bool m2, bool m3) {
  return statestest::paidRow(m1, m2, m3, total, taxable);
}

TEST(QuarterUiFigures, CountsEveryRowAndEachMonthItWasPaidIn) {
  // The months are tallied separately: the first has rows one and three, the second only row one,
  // the third only row three, giving 2, 1 and 1. The middle row, paid in no month, still adds its
  // 7345.60 to the total.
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
  // With these figures the excess is 12345.60 - 10000 = 2345.60, and 2.7 percent of the taxable
  // wages is 270.00. The Arizona case adds 0.1 percent of the same wages, 10.00, for a total due
  // of 280.00.
  const common::QuarterUiFigures typical{3, {2, 1, 1}, amt("12345.60"), amt("10000")};
  // Wage texts drop trailing zeros ("12345.6") while tax texts keep two decimals, and a zero tax
  // is ".00". Job training is empty when it doesn't apply, but ".00" when it is assessed on
  // nothing. In the last case 1 percent of 1234.56 is 12.3456, shown as 12.35, and the count 2
  // replaces the monthly 2, 0 and 1.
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
    // The rate is passed as a percentage, 2.7 rather than 0.027.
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

// The frame read once for the returns and the upload file: the texts the calculation and the user
// leave become values; penalty and interest only when one was given; what is no amount or count is
// refused naming its box.
TEST(UiFrame, ReadOnceAsValues) {
  // Job training and total due are never set here, so they stand for boxes left blank.
  shell::UiDetails boxes;
  // Counts may carry surrounding blanks or a thousands comma: " 12 " reads as 12 and "1,200" as
  // 1200.
  boxes.paidInMonth = {u" 12 "_s, u""_s, u"1,200"_s};
  boxes.rate = u" 2.7 "_s;
  boxes.grossWages = u"12345.6"_s;
  boxes.excessWages = u"-10"_s;
  // A dollar sign and commas are accepted in an amount.
  boxes.taxableWages = u"$12,355.60"_s;
  boxes.taxDue = u".00"_s;
  // Penalty and interest are both zero but typed differently: the bare "0" counts as not given,
  // "0.00" as given.
  boxes.penalty = u"0"_s;
  boxes.interest = u"0.00"_s;
  boxes.title = u" Owner "_s;
  const common::UiFrame f = common::readUiFrame(boxes);
  EXPECT_EQ(f.paidInMonth, (std::array<int, 3>{12, 0, 1200})) << "a blank count is zero";
  EXPECT_EQ(f.rate, u" 2.7 ") << "texts as typed";
  EXPECT_EQ(f.title, u" Owner ");
  EXPECT_EQ(f.grossWages, amt("12345.60"));
  EXPECT_EQ(f.excessWages, amt("-10"));
  EXPECT_EQ(f.taxableWages, amt("12355.60"));
  EXPECT_EQ(f.jobTraining, Currency()) << "a blank amount is zero";
  EXPECT_EQ(f.totalDue, Currency());
  EXPECT_EQ(f.penalty, std::nullopt) << "View Form's bare 0: no penalty line";
  EXPECT_EQ(f.interest, std::optional<Currency>(Currency())) << "a typed 0.00 is printed";
  // Blanks alone also mean no penalty, while a nonzero interest is kept as its value.
  boxes.penalty = u"  "_s;
  boxes.interest = u"12.5"_s;
  const common::UiFrame given = common::readUiFrame(boxes);
  EXPECT_EQ(given.penalty, std::nullopt);
  EXPECT_EQ(given.interest, std::optional<Currency>(amt("12.50")));

  // Each case spoils one box and gives the exact message expected. The lambdas capture nothing, so
  // they convert to plain function pointers.
  struct Refusal {
    void (*type)(shell::UiDetails&);
    const char* message;
  };
  // A count can be refused in two ways: "3.5" is a number but not a whole one, so it is "no
  // count", while "twelve" is no number at all, so it is "no amount". Month boxes are named from
  // 1, so index 1 is "2 Month". Text that merely begins with a number, such as "0 due" or "12abc",
  // is refused as well.
  const Refusal refusals[] = {
      {[](shell::UiDetails& b) { b.paidInMonth[1] = u"3.5"_s; },
       "The UCT-6 Details box \"2 Month\" holds \"3.5\", which is no count."},
      {[](shell::UiDetails& b) { b.paidInMonth[0] = u"twelve"_s; },
       "The UCT-6 Details box \"1 Month\" holds \"twelve\", which is no amount."},
      {[](shell::UiDetails& b) { b.taxDue = u"lots"_s; },
       "The UCT-6 Details box \"Tax Due\" holds \"lots\", which is no amount."},
      {[](shell::UiDetails& b) { b.jobTraining = u"9,00.1.2"_s; },
       "The UCT-6 Details box \"Job Train\" holds \"9,00.1.2\", which is no amount."},
      {[](shell::UiDetails& b) { b.penalty = u"0 due"_s; },
       "The UCT-6 Details box \"Penalty\" holds \"0 due\", which is no amount."},
      {[](shell::UiDetails& b) { b.totalDue = u"12abc"_s; },
       "The UCT-6 Details box \"Total Due\" holds \"12abc\", which is no amount."},
  };
  for (const Refusal& r : refusals) {
    // Every case starts from a fresh copy of the boxes read without error above, so the refusal
    // can come only from the one box changed.
    shell::UiDetails bad = boxes;
    r.type(bad);
    try {
      (void)common::readUiFrame(bad);
      // Reached only when nothing was thrown; without it, a bad text that was accepted would pass
      // unnoticed.
      ADD_FAILURE() << "read: " << r.message;
    } catch (const platform::RunError& e) {
      // The refusal must be a type mismatch run-time error as well as carry the right words.
      EXPECT_EQ(e.number(), platform::errnum::kTypeMismatch);
      EXPECT_EQ(e.description(), QString::fromLatin1(r.message));
    }
  }
}

// Get Payroll Data for the Florida or Arizona return of the sample company's first quarter of 2025.
class SampleUct6Frame : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    // The grid editor must be installed before a test edits employees through it.
    dispatch::installEditEmployeeDetails();
  }
  // The gathered employees' wage and taxable sums and the employees paid in each month.
  static common::QuarterUiFigures gathered() {
    // Works the figures out again from the stored rows, so the tests don't depend on the totals
    // they check. Call it after Get Payroll Data; the result is a snapshot and does not follow
    // later grid edits.
    common::QuarterUiFigures f;
    for (const QVariantList& r :
         hoursWages(u"EmpTotalWages, EmpTaxable, Month1, Month2, Month3"_s, u"WHERE EmpTotalWages <> 0"_s)) {
      f.totalWages += Currency::fromRaw(r[0].toLongLong());
      f.taxableWages += Currency::fromRaw(r[1].toLongLong());
      // The month flags are columns 2 to 4 of the query, after the two wage columns, so changing
      // the column list means changing this offset.
      for (int m = 0; m < 3; ++m) f.paidInMonth[m] += r[2 + m].toBool() ? 1 : 0;
      ++f.employees;
    }
    return f;
  }
  QString text(const char* name) { return box(name)->text(); }
};

TEST_F(SampleUct6Frame, FloridaFiguresTheUploadButtonAndARunAfterTheGridKeepingWhatTheWagesDoNotDecide) {
  // Before any report is chosen, the upload button is disabled.
  EXPECT_FALSE(w->findChild<QPushButton*>(u"Command15"_s)->isEnabled());
  choose(4, 2025, 1);
  pressGetPayrollData();
  // Taken before the grid edit below; the later expectations add the new employee's amounts to it.
  const common::QuarterUiFigures f = gathered();
  ASSERT_GT(f.employees, 0) << "the sample company's Florida employees";
  EXPECT_EQ(payroll::EmployeeCount, f.employees);
  EXPECT_EQ(payroll::ReportTotalWages, f.totalWages);
  EXPECT_EQ(payroll::TotalTaxableWages, f.taxableWages);
  // The box names don't follow the months: Text43, Text47 and Text42 are the first, second and
  // third.
  EXPECT_EQ(text("Text43"), QString::number(f.paidInMonth[0]));
  EXPECT_EQ(text("Text47"), QString::number(f.paidInMonth[1]));
  EXPECT_EQ(text("Text42"), QString::number(f.paidInMonth[2]));
  EXPECT_EQ(amountIn(box("Text38")), f.totalWages);
  EXPECT_EQ(amountIn(box("Text35")), f.taxableWages);
  EXPECT_EQ(amountIn(box("Text37")), f.totalWages - f.taxableWages);
  // Florida's tax due is 2.7 percent of the taxable wages, not of the gross.
  EXPECT_EQ(text("Text41"), base::formatPattern(f.taxableWages.toDouble() * 0.027, u"###,###,###,###.00"_s));
  // With no penalty or interest entered yet, the total due is the tax due alone.
  EXPECT_EQ(text("Text45"), text("Text41"));
  EXPECT_TRUE(w->findChild<QPushButton*>(u"Command15"_s)->isEnabled());

  // The user corrects boxes; a grid edit runs the figures again over the boxes the wages decide and
  // keeps the SIC, penalty and interest typed, with Total Due following them.
  for (const char* edited : {"Text41", "Text40", "Text36", "Text44"}) box(edited)->setText(u"99"_s);
  // Adds one employee with 1000 in both total and taxable wages, so the count rises by one and the
  // tax base by 1000, while the excess wages stay as they were.
  typeEmployees(u"frmGrossTaxable"_s, 1, [](int) {
    return ColumnTexts{{"EmpSS", u"899-10-0001"_s}, {"EmpLastName", u"Added"_s},  {"EmpFirstName", u"Ann"_s},
                       {"EmpMiddle", u" "_s},       {"EmpTotalWages", u"1000"_s}, {"EmpTaxable", u"1000"_s}};
  });
  ASSERT_TRUE(port->allUsed()) << "no message after the grid";
  EXPECT_EQ(payroll::EmployeeCount, f.employees + 1);
  EXPECT_EQ(payroll::TotalTaxableWages, f.taxableWages + amt("1000"));
  // The 99 typed over the tax due is gone: the wages decide that box, so the new run replaces it.
  EXPECT_EQ(text("Text41"),
            base::formatPattern((f.taxableWages + amt("1000")).toDouble() * 0.027, u"###,###,###,###.00"_s));
  for (const char* kept : {"Text40", "Text36", "Text44"}) EXPECT_EQ(text(kept), u"99") << kept;
  // The 198 is the penalty of 99 plus the interest of 99. The 99 typed in Text44 is no amount due
  // and must stay out of the sum.
  EXPECT_EQ(amountIn(box("Text45")), amountIn(box("Text41")) + amt("198"));

  // A new gathering starts the quarter's entries afresh.
  pressGetPayrollData();
  // Unlike the run after a grid edit, pressing Get Payroll Data again empties these boxes, and the
  // total falls back to the tax due.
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
  // Arizona's tax is 2 percent of the taxable wages; the job training assessment of 0.1 percent
  // has its own box.
  EXPECT_EQ(text("Text41"), base::formatPattern(taxable * 0.02, u"###,###,###,###.00"_s));
  EXPECT_EQ(text("Text50"), base::formatPattern(taxable * 0.001, u"###,###,###,###.00"_s));
  // The expected total is rounded once, after adding the two unrounded products. Adding the
  // rounded boxes could differ by a cent: for taxable wages of 224.20, 4.484 + 0.2242 gives 4.71,
  // but 4.48 + 0.22 gives 4.70.
  EXPECT_EQ(text("Text45"), base::formatPattern(taxable * 0.02 + taxable * 0.001, u"###,###,###,###.00"_s));
  // Gathering Arizona fills the same frame as Florida but must not enable the upload button.
  EXPECT_FALSE(w->findChild<QPushButton*>(u"Command15"_s)->isEnabled());
}

}  // namespace
