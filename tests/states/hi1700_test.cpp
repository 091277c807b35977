// The Massachusetts Form 1700-HI: its figures from the year's wages by month, the details dialog's
// corrections, the fields of its PDF, and the sample company's first quarter of 2025 gathered,
// viewed and read back through the main window.

#include "base/forms.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "platform/runerror.h"
#include "shell/selection.h"
#include "state_gathering.h"
#include "states/ma/frm1700hi.h"
#include "states/ma/hi1700figures.h"
#include "states/ma/hi1700pdf.h"
#include "support/scripted_port.h"
#include "support/typing.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using dispatchtest::expectFields;
using namespace Qt::StringLiterals;
namespace ma = states::ma;

Currency dollars(std::int64_t d) { return Currency::fromDollars(d); }

// Employees "E1".."En" paid `amount` in each of the months given.
void pay(payroll::EmployeeMonthTable& t, int employees, std::initializer_list<int> months, Currency amount,
         int first = 1) {
  // Row e belongs to "E" + e and Wages is indexed by calendar month, so t[1].Wages[4] is E1's
  // April. Amounts are assigned, not added: a second call replaces only the months it names.
  for (int e = first; e < first + employees; ++e) {
    t[std::size_t(e)].Name = u"E"_s + QString::number(e);
    for (int m : months) t[std::size_t(e)].Wages[m] = amount;
  }
}

TEST(Hi1700Figures, AQuarterAveragingFewerThanSixEmployeesIsTakenOutOfTheYear) {
  payroll::EmployeeMonthTable t;
  pay(t, 6, {1, 2, 3, 4, 5}, dollars(1000));
  pay(t, 1, {6}, dollars(1000));  // the second quarter: 6, 6 and 1 employees, 13 / 3 rounds to 4
  // Quarter 2 takes months 4 to 6. The call works on the caller's own table: an average under six
  // sets the quarter's wages there to zero, and the gross wages and amount due of zero go with
  // that. The checks on `t` below depend on it.
  ma::Hi1700Figures f = ma::hi1700Figures(t, 2);
  EXPECT_EQ(f.paidInMonth, (std::array<int, 3>{6, 6, 1})) << "the counts are shown all the same";
  EXPECT_EQ(f.total, 13);
  EXPECT_EQ(f.average, 4);
  EXPECT_EQ(f.grossWages, Currency());
  EXPECT_EQ(f.due, Currency());
  EXPECT_EQ(t[1].Wages[4], Currency()) << "zeroed in the table itself";
  EXPECT_EQ(t[1].Wages[1], dollars(1000)) << "the first quarter averaged six";

  // A negative amount is a month paid too: 5, 5 and 6 average 5; one more in month 2 makes 17 / 3, 6.
  const auto firstQuarter = [](bool sixthInMonth2) {
    // A fresh table for each call, because a quarter averaging too few is zeroed in the table and
    // a second count of it would start from those zeros.
    payroll::EmployeeMonthTable counted;
    pay(counted, 5, {1, 2}, dollars(1));
    pay(counted, 6, {3}, dollars(-100));
    if (sixthInMonth2) counted[6].Wages[2] = dollars(1);
    return ma::hi1700Figures(counted, 1);
  };
  EXPECT_EQ(firstQuarter(false).average, 5);
  EXPECT_EQ(firstQuarter(false).grossWages, Currency());
  const ma::Hi1700Figures kept = firstQuarter(true);
  EXPECT_EQ(kept.average, 6);
  EXPECT_EQ(kept.grossWages, dollars(5 * 2 + 1 - 6 * 100));
}

TEST(Hi1700Figures, EachEmployeesFirstFourteenThousandOfTheYearIsPriced) {
  payroll::EmployeeMonthTable t;
  pay(t, 8, {1, 2, 3, 4, 5, 6}, dollars(1));  // eight employees in every month of both quarters
  t[1].Wages[1] = dollars(10000);             // prior 10,002 and 6,002 in the quarter: 3,998 subject
  t[1].Wages[4] = dollars(6000);
  t[2].Wages[2] = dollars(15000);  // prior 15,002, over the limit: none of its 6,002
  t[2].Wages[5] = dollars(6000);
  t[3].Wages[3] = dollars(7998);  // a year of exactly 14,000: the whole quarter's 6,000
  t[3].Wages[6] = dollars(5998);
  const ma::Hi1700Figures f = ma::hi1700Figures(t, 2);
  EXPECT_EQ(f.paidInMonth, (std::array<int, 3>{8, 8, 8}));
  EXPECT_EQ(f.average, 8);
  EXPECT_EQ(f.grossWages, dollars(6002 + 6002 + 6000 + 5 * 3));
  EXPECT_EQ(f.subjectWages, dollars(3998 + 0 + 6000 + 5 * 3));
  // The limit leaves out 2,004 of employee 1 and all 6,002 of employee 2, together 8,006. Gross
  // wages of 18,019 less that are the 10,013 subject to the contribution.
  EXPECT_EQ(f.excessWages, dollars(6002 - 3998 + 6002));
  EXPECT_EQ(f.due, dollars(12)) << "0.12 % of 10,013 is 12.02";

  // Raw 12 is the rate .0012, as Currency counts in ten-thousandths. 1,250 at that rate is exactly
  // 1.5; 14,000 gives 16.8 and so 17.
  EXPECT_EQ(ma::hi1700Due(dollars(1250), Currency::fromRaw(12)), dollars(2)) << "1.5, the half rounded up";
  EXPECT_EQ(ma::hi1700Due(dollars(14000), Currency::fromRaw(12)), dollars(17));

  payroll::EmployeeMonthTable empty;
  const ma::Hi1700Figures none = ma::hi1700Figures(empty, 3);
  EXPECT_EQ(none.total, 0);
  EXPECT_EQ(none.average, 0);
  EXPECT_EQ(none.due, Currency());
}

// The dialog as a gathering leaves it; edits go through the boxes as typing and Tab would.
class Hi1700Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form is the shared one that base::Form hands out, and ma::currentHi1700Return() reads
    // its boxes without being given it. The texts agree with one another: 3 x 7 = 21, 20,000 -
    // 6,000 = 14,000, and .0012 of that, 16.80, is 17.
    f = &base::Form<ma::frm1700HI>::get();
    const std::pair<const char*, const char*> texts[] = {
        {"Text1", "7"},      {"Text2", "7"},         {"Text3", "7"},        {"Text4", "21"},
        {"Text5", "7"},      {"Text6", "20,000.00"}, {"Text7", "6,000.00"}, {"Text8", "14,000.00"},
        {"Text10", ".0012"}, {"Text9", "17.00"}};
    for (const auto& [name, text] : texts) f->box(name)->setText(QString::fromLatin1(text));
    f->show();
    // Boxes gain and lose the focus only in an active window, and the dialog's corrections hang on
    // leaving a box, so nothing is tested unless the window becomes active.
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  void TearDown() override { base::unloadAllForms(); }
  void typeAndLeave(const char* name, const QString& text) {
    // The last argument must be another box than the one typed in, or that box would not be left:
    // Text1 goes to Text2, the others to Text1.
    test::typeAndLeave(f->box(name), text, f->box(qstrcmp(name, "Text1") == 0 ? "Text2" : "Text1"));
  }
  QString text(const char* name) const { return f->box(name)->text(); }
  bool asked() const { return f->findChild<QCheckBox*>(u"Check1"_s)->isVisible(); }

  test::ScriptedPort port;
  ma::frm1700HI* f = nullptr;
};

TEST_F(Hi1700Dialog, CountsGiveTheTotalAndAverageAndAskTheQuestionBelowSix) {
  struct Case {
    const char *first, *second, *third, *total, *average;
    bool asked;
  };
  // 17 / 3 is 5.67 and rounds to 6; 16 / 3 is 5.33 and rounds to 5, which brings up the question.
  // Three zeros leave the average blank and still ask. "1,234" adds only 1 to the total, as 1 + 2
  // + 3 = 6 shows.
  for (const Case& c : {Case{"5", "5", "7", "17", "6", false}, Case{"5", "5", "6", "16", "5", true},
                        Case{"0", "0", "0", "0", "", true}, Case{"1,234", "2", "3", "6", "2", true}}) {
    SCOPED_TRACE(c.total);
    typeAndLeave("Text1", QString::fromLatin1(c.first));
    typeAndLeave("Text2", QString::fromLatin1(c.second));
    typeAndLeave("Text3", QString::fromLatin1(c.third));
    EXPECT_EQ(text("Text4"), QString::fromLatin1(c.total));
    EXPECT_EQ(text("Text5"), QString::fromLatin1(c.average));
    EXPECT_EQ(asked(), c.asked);
  }
  typeAndLeave("Text1", u"9"_s);
  typeAndLeave("Text2", u"9"_s);
  typeAndLeave("Text3", u"9"_s);
  // The message is announced to the port before the typing, since it comes up while the box is
  // being left. allUsed() then confirms that it was shown.
  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text2", u"many"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text2"), u"0");
  EXPECT_EQ(text("Text4"), u"18") << "the total follows the zero";
  EXPECT_EQ(text("Text5"), u"6");
}

TEST_F(Hi1700Dialog, WagesAndTheRateRepriceTheAmountDue) {
  typeAndLeave("Text6", u"1234.5"_s);
  EXPECT_EQ(text("Text6"), u"1,235.00");
  typeAndLeave("Text7", u"0"_s);
  EXPECT_EQ(text("Text7"), u"0.00");
  // Taxable wages are gross less excess, 1,235 - 0, and .0012 of them is 1.48, shown as 1.00.
  // Leaving the excess box refreshes both.
  EXPECT_EQ(text("Text8"), u"1,235.00");
  EXPECT_EQ(text("Text9"), u"1.00");

  // 1,235 - 2,000 is -765 and is not held at zero; .0012 of it is -0.918, which rounds to -1.
  typeAndLeave("Text7", u"2000"_s);
  EXPECT_EQ(text("Text8"), u"-765.00") << "an excess over the gross wages";
  EXPECT_EQ(text("Text9"), u"-1.00");

  port.expectMessage(u"Invalid Rate"_s);
  typeAndLeave("Text10", u"x"_s);
  EXPECT_EQ(text("Text10"), u"0.00");
  EXPECT_EQ(text("Text9"), u"0.00") << "the amount due follows the zero rate";
  port.expectMessage(u"Invalid Wages"_s);
  typeAndLeave("Text7", u"lots"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text7"), u"0.00");
  EXPECT_EQ(text("Text8"), u"1,235.00") << "the taxable wages follow the zero";

  auto* yes = f->findChild<QCheckBox*>(u"Check1"_s);
  auto* no = f->findChild<QCheckBox*>(u"Check2"_s);
  // SetUp put the counts in from code, not by typing, so recount() is called before looking: 7, 7
  // and 7 average 7 and hide the question.
  f->recount();
  ASSERT_FALSE(yes->isVisible());
  for (const char* name : {"Text1", "Text2", "Text3"}) typeAndLeave(name, u"1"_s);
  ASSERT_TRUE(yes->isVisible());
  yes->click();
  // Qt's check boxes do not exclude one another by default, so clearing Yes when No is clicked is
  // the form's own work.
  no->click();
  EXPECT_FALSE(yes->isChecked());
  EXPECT_TRUE(no->isChecked());
  EXPECT_FALSE(f->answeredYes());
}

// The counts 7 + 7 + 4 = 18 average 6, just enough to be spared the question. The name, state ID
// and rate carry blanks around them, so a field that passes them on untrimmed shows.
ma::Hi1700Return hiReturn() {
  ma::Hi1700Return r;
  r.employer.name = u" Harbor & Pine "_s;
  r.employer.address1 = u"1 Federal Street"_s;
  r.employer.stateId = u" 12345678 "_s;
  r.employer.federalId = u"94-3176582"_s;
  r.year = 2009;
  r.quarter = u"4"_s;
  r.quarterEnded = u"12/31/2009"_s;
  r.dueDate = u"01/31/2010"_s;
  r.counts[0] = u"7"_s;
  r.counts[1] = u"7"_s;
  r.counts[2] = u"4"_s;
  r.counts[3] = u"18"_s;
  r.counts[4] = u"6"_s;
  r.grossWages = dollars(21234);
  r.excessWages = Currency();
  r.subjectWages = dollars(21234);
  r.due = dollars(25);
  r.rate = u".0012 "_s;
  r.today = QDate(2010, 1, 5);
  return r;
}

TEST(Hi1700Fields, TheReturnFromTheDialogAndTheQuestionOnlyForASmallEmployer) {
  // Address lines without text keep their line breaks. QTR joins the last two digits of the year
  // and the quarter, 09 and 4. An amount of zero leaves its field blank, and at an average of 6
  // neither answer is marked.
  expectFields(ma::fields1700Hi(hiReturn()),
               {{"NameAddress", "Harbor & Pine\r\n1 Federal Street\r\n\r\n\r\n"},
                {"Det#", "12345678"},
                {"FEDID", "94-3176582"},
                {"QtrEnding", "12/31/2009"},
                {"QTR", "094"},
                {"DueDate", "01/31/2010"},
                {"M3", "4"},
                {"Avg", "6"},
                {"GrossWages", "21,234"},
                {"ExcessWages", ""},
                {"Due", "25"},
                {"Rate", ".0012"},
                {"Date", "01-05-2010"},
                {"Check1", nullptr},
                {"Check2", nullptr}});
  // A blank average, which the dialog shows when the counts are all zero, is treated like one
  // under six. An answer other than Yes goes out as No, so an unanswered question marks Check2.
  for (const auto& [average, yes, check] :
       {std::tuple{"5", true, "Check1"}, {"5", false, "Check2"}, {"", false, "Check2"}}) {
    ma::Hi1700Return r = hiReturn();
    r.counts[4] = QString::fromLatin1(average);
    r.answeredYes = yes;
    const dispatch::FormFields f = ma::fields1700Hi(r);
    EXPECT_EQ(f.value(QString::fromLatin1(check)), u"Yes") << average << yes;
    EXPECT_FALSE(f.has(QString::fromLatin1(qstrcmp(check, "Check1") == 0 ? "Check2" : "Check1")));
  }
}

// The return reads the dialog's amounts once: a blank box is zero, any other text that is no amount
// stops the run naming the box (a box can hold such text only when set from outside its entry rule).
TEST_F(Hi1700Dialog, TheReturnReadsTheAmountsAndRefusesOneThatIsNone) {
  const ma::Hi1700Return r = ma::currentHi1700Return();
  EXPECT_EQ(r.grossWages, dollars(20000));
  EXPECT_EQ(r.excessWages, dollars(6000));
  EXPECT_EQ(r.subjectWages, dollars(14000));
  EXPECT_EQ(r.due, dollars(17));
  EXPECT_EQ(r.counts[3], u"21");
  f->box("Text9")->setText(u" "_s);
  EXPECT_EQ(ma::currentHi1700Return().due, Currency()) << "a blank box";

  for (const auto& [name, text, message] :
       {std::tuple{"Text6", "abc",
                   R"(The 1700-HI Details box "Gross Wages" holds "abc", which is no amount.)"},
        {"Text7", "1.2.3", R"(The 1700-HI Details box "Excess Wages" holds "1.2.3", which is no amount.)"},
        {"Text8", "12a", R"(The 1700-HI Details box "Taxable Wages" holds "12a", which is no amount.)"},
        {"Text9", " x ", R"(The 1700-HI Details box "Amount Due" holds "x", which is no amount.)"}}) {
    // The old text goes back after each case, so only one box at a time is wrong and the message
    // can name no other.
    const QString was = f->box(name)->text();
    f->box(name)->setText(QString::fromLatin1(text));
    try {
      (void)ma::currentHi1700Return();
      ADD_FAILURE() << name << " read";
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.description(), QString::fromLatin1(message));
    }
    f->box(name)->setText(was);
  }
}

using SampleHi1700 = statestest::StateGathering;

TEST_F(SampleHi1700, TheFirstQuarterOf2025IsViewedAndReadBack) {
  choose(30, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(u"12345678"_s);
  QString gross, average;
  // The handler is set before Command10 is clicked, because the modal dialog comes up within that
  // click. It copies the two texts out for the comparison with the PDF.
  port->onModal(u"frm1700HI"_s, [&](QWidget* form) {
    auto* d = static_cast<ma::frm1700HI*>(form);
    gross = d->box("Text6")->text();
    average = d->box("Text5")->text();
    EXPECT_EQ(d->box("Text10")->text(), u".0012");
    d->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());
  // What follows rests on the small average: wages of .00, a blank GrossWages and a marked Check2.
  // So a larger one stops the test here.
  ASSERT_LT(average.toInt(), 6) << "the sample company has few Massachusetts employees";
  EXPECT_EQ(gross, u".00") << "a quarter averaging fewer than six is not priced";

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  const QString built = shell::WorkDir + u"FilledIn1700HI.pdf"_s;
  platform::pdfkit::PdfKit pdf;
  // A fatal failure in a helper returns only from the helper. The macro ends the test as well,
  // before fields are read from a PDF that did not load.
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  const auto field = dispatchtest::fieldReader(pdf);
  EXPECT_EQ(field("Det#"), u"12345678");
  EXPECT_EQ(field("QTR"), u"251");
  EXPECT_EQ(field("QtrEnding"), u"03/31/2025");
  EXPECT_EQ(field("Avg"), average);
  EXPECT_EQ(field("GrossWages"), u"");
  EXPECT_EQ(field("Check2"), u"Yes") << "an unanswered question";
  EXPECT_TRUE(field("NameAddress").startsWith(box("Text3")->text().trimmed() + u"\r\n"));
}

}  // namespace
