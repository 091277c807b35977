// frm944New through its real widgets: the fill after a gathering, the layout by year, edits that are
// refused or recalculated, the COVID-era amounts, the deposit schedule, OK and the registration.

#include "details944_fixture.h"

#include "federal/f944/frm9442010.h"
#include "federal/f944/frm944new.h"
#include "support/case_name.h"

namespace {

using namespace f944test;
using federal::f944::frm944New;

class Frm944New : public Details944Fixture<frm944New> {
 protected:
  // 2025: 178,500 + 1,500 of tips x 12.4% = 22,320.00; 200,000 x 2.9% = 5,800.00; 10,000 x 0.9% = 90.00: line
  // 4 28,210.00, line 5 52,210.00.
  static Currency line5of2025() { return amt("52210"); }
};

TEST_F(Frm944New, FillWritesEveryLineFromTheTotals) {
  year(2025);
  yearTotals();
  payroll::MonthlyLiability[13] = line5of2025() + amt("0.37");
  payroll::TotalDeposits = amt("52000");
  // Typed for an earlier return: the 941's research credit, adjustments, COBRA assistance.
  federal::ResearchCredit = amt("700");
  // These amounts are shared with other returns, so the fill has to clear them as well as their
  // boxes. The checks further down look at both the text and the stored values.
  federal::AdjSickPay = amt("5");
  federal::AdjAddSsMc = amt("3");
  federal::CobraPremiums = amt("40");
  // Worksheet amounts surviving a merging gathering reach only the two deposit totals.
  payroll::CovidRefRetention = amt("100");
  payroll::CovidAdvances7200 = amt("30");
  federal::f944::Calc944NewDetails();

  EXPECT_EQ(text("Text2"), u"200,000.00");
  EXPECT_EQ(text("Text3"), u"24,000.00");
  EXPECT_EQ(text("Text5A"), u"178,500.00");
  EXPECT_EQ(text("Text5B"), u"22,134.00");
  EXPECT_EQ(text("Text5C"), u"1,500.00") << "the gathered tips";
  EXPECT_EQ(text("Text5D"), u"186.00");
  EXPECT_EQ(payroll::SsTips, amt("1500"));
  EXPECT_EQ(text("Text5E"), u"200,000.00");
  EXPECT_EQ(text("Text5F"), u"5,800.00");
  EXPECT_EQ(text("Text15"), u"10,000.00");
  EXPECT_EQ(text("Text1"), u"90.00");
  EXPECT_EQ(text("Text5G"), u"28,210.00");
  EXPECT_EQ(text("Text6"), u"52,210.00");
  EXPECT_EQ(text("Text7A"), u".37");
  EXPECT_EQ(text("Text7H"), u".37");
  EXPECT_EQ(federal::AdjFractions, amt("0.37"));
  EXPECT_EQ(text("Text8"), u"52,210.37");
  EXPECT_EQ(text("Text9"), u".00");
  EXPECT_EQ(federal::ResearchCredit, Currency()) << "line 8's amount, not the 941's";
  EXPECT_EQ(text("Text10"), u"52,210.37");
  EXPECT_EQ(text("Text11"), u"52,000.00");
  EXPECT_EQ(text("Text7"), u"52,000.00");
  EXPECT_EQ(text("Text12"), u"210.37");
  EXPECT_EQ(text("Text13"), u".00");
  for (const char* name : {"Text7D", "Text7E", "Text7F", "Text7G", "Text4"})
    EXPECT_EQ(text(name), u".00") << name;
  // The COBRA count starts empty, unlike the money boxes, which start at .00.
  EXPECT_EQ(text("Text5"), QString());
  EXPECT_EQ(text("Text15A"), u"4,500.01");
  EXPECT_EQ(text("Text15D"), u"4,500.04");
  EXPECT_EQ(text("Text15L"), u"4,500.12");
  // The months add up to 54,000.78, which differs from the recorded year in element 13. The box
  // follows the months.
  EXPECT_EQ(text("Text15M"), u"54,000.78") << "the sum of the months";
  EXPECT_EQ(text("Text14"), u"IL");
  for (Currency* typed : {&federal::AdjSickPay, &federal::AdjAddSsMc, &federal::CobraPremiums})
    EXPECT_EQ(*typed, Currency());
  EXPECT_EQ(payroll::DepositsAndCredits944, amt("52100"));
  EXPECT_EQ(payroll::DepositsLessAdvances944, amt("52070"));
  // Line 9 of 2,500.00 or more: the monthly schedule, with the months shown but not the year's box.
  EXPECT_TRUE(ticked("Check6"));
  EXPECT_FALSE(ticked("Check7"));
  EXPECT_TRUE(monthlyShown());
  EXPECT_FALSE(shown("Text15M"));
  EXPECT_FALSE(dialog().isVisible()) << "filled, not shown";
}

struct FractionCase {
  const char* text;
  const char* difference;  // recorded liability less line 5
  const char* line6;
  const char* line7;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails,
// instead of the raw bytes of the struct.
void PrintTo(const FractionCase& c, std::ostream* os) { *os << c.text; }
class FractionsLine : public Frm944New, public ::testing::WithParamInterface<FractionCase> {};

TEST_P(FractionsLine, OnlyADifferenceUnderADollarAndACentIsLineSix) {
  const FractionCase& c = GetParam();
  year(2025);
  yearTotals();
  payroll::MonthlyLiability[13] = line5of2025() + amt(c.difference);
  federal::f944::Calc944NewDetails();
  EXPECT_EQ(text("Text7A"), QString::fromLatin1(c.line6));
  EXPECT_EQ(text("Text7H"), QString::fromLatin1(c.line6));
  EXPECT_EQ(amount("Text8"), amt(c.line7));
  EXPECT_EQ(federal::AdjFractions, amount("Text7A"));
}

INSTANTIATE_TEST_SUITE_P(Differences, FractionsLine,
                         ::testing::Values(FractionCase{"one dollar", "1", "1.00", "52211"},
                                           FractionCase{"a dollar and a cent", "1.01", ".00", "52210"},
                                           FractionCase{"minus a dollar and a cent", "-1.01", ".00", "52210"},
                                           FractionCase{"minus half a dollar", "-0.5", "-.50", "52209.50"},
                                           FractionCase{"none", "0", ".00", "52210"}),
                         test::NameByFirstField());

TEST_F(Frm944New, TheScheduleIsChosenByLineNineFromExactly2500) {
  year(2025);
  for (const char* line2 : {"2500", "2499.99"}) {
    // A fresh dialog for each pass, so that the tick set for 2,500.00 cannot be mistaken for a
    // choice made at 2,499.99.
    base::Form<frm944New>::unload();
    payroll::IncomeTaxWithheld = amt(line2);  // nothing else: line 9 is the income tax
    federal::f944::Calc944NewDetails();
    const bool monthly = amt(line2) >= amt("2500");
    EXPECT_EQ(ticked("Check6"), monthly) << line2;
    EXPECT_EQ(ticked("Check7"), !monthly) << line2;
    EXPECT_EQ(monthlyShown(), monthly) << line2;
  }
}

TEST_F(Frm944New, AShortOrMissingCityLineStillFinishesTheFill) {
  year(2024);
  yearTotals();
  // Serves as a marker. The total is reset to zero in each pass and must come back as 100.00,
  // which shows that the fill went on past the state code to its last totals.
  payroll::CovidRefRetention = amt("100");
  // Four characters or fewer, or nothing but a ZIP code (a run of digits ends the line): what is left,
  // and the fill goes on.
  for (const auto& [line, state] : {std::pair{"IL", "IL"}, std::pair{"", ""}, std::pair{"60601", ""},
                                    std::pair{"60601-1234", ""}, std::pair{"1234", ""}}) {
    base::Form<frm944New>::unload();
    payroll::DepositsAndCredits944 = Currency();
    // The state is taken from the second line, so the line has to be in place before the fill
    // reads it.
    main.setCityLines(QString(), QString::fromLatin1(line));
    federal::f944::Calc944NewDetails();
    EXPECT_EQ(text("Text14"), QString::fromLatin1(state)) << line;
    EXPECT_TRUE(ticked("Check6")) << line;
    EXPECT_TRUE(monthlyShown()) << line;
    EXPECT_EQ(payroll::DepositsAndCredits944, amt("100")) << line;
  }
}

// ---- Layout by year ------------------------------------------------------------------------------

struct LayoutCase {
  const char* text;
  int year;
  // Widget names that must be shown and that must be hidden in this year. A name left out of both
  // lists is not checked for that year.
  std::vector<const char*> shown;
  std::vector<const char*> hidden;
  // The caption of Label17, checked for every case, including the years in which the label itself
  // is hidden.
  const char* line8;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.text; }
class Layout944 : public Frm944New, public ::testing::WithParamInterface<LayoutCase> {};

// No fill is run, so the layout depends on the year alone. The year is selected before the dialog
// is first reached, because the dialog is loaded at that point.
TEST_P(Layout944, ShowsTheLinesOfTheYear) {
  const LayoutCase& c = GetParam();
  year(c.year);
  for (const char* name : c.shown) EXPECT_TRUE(shown(name)) << name << " hidden";
  for (const char* name : c.hidden) EXPECT_FALSE(shown(name)) << name << " shown";
  // In every year: line 12, the Additional Medicare row; never the hidden adjustment boxes.
  for (const char* name : {"Text7", "Label16", "Text15", "Text1", "Text7A"}) EXPECT_TRUE(shown(name)) << name;
  for (const char* name : {"Text7D", "Text7E", "Text7F", "Text7G", "Text7H", "Text15M"})
    EXPECT_FALSE(shown(name)) << name;
  EXPECT_EQ(dialog().label("Label17")->text(), QString::fromLatin1(c.line8));
  EXPECT_EQ(dialog().windowTitle(), u"944 Details");
}

const std::vector<const char*> kLines89 = {"Label17", "Text9", "Label18", "Text10"};
const std::vector<const char*> kCobra = {"Label14", "Label15", "Text4", "Text5"};
// Takes the first list by value, so the shared constants stay as they are and each case gets its
// own longer copy.
std::vector<const char*> plus(std::vector<const char*> a, std::initializer_list<const char*> b) {
  a.insert(a.end(), b);
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Years, Layout944,
    ::testing::Values(
        LayoutCase{"2009",
                   2009,
                   plus(kLines89, {"Label14", "Label15", "Text4", "Text5"}),
                   {"Command2"},
                   "8. Advance Earned Income Credit"},
        LayoutCase{"2011", 2011, kCobra, plus(kLines89, {"Command2"}), "8. Advance Earned Income Credit"},
        LayoutCase{"2013", 2013, kCobra, plus(kLines89, {"Command2"}), "8. Advance Earned Income Credit"},
        LayoutCase{"2014",
                   2014,
                   {},
                   plus(plus(kLines89, {"Command2"}), {"Label14", "Label15", "Text4", "Text5"}),
                   "8. Advance Earned Income Credit"},
        LayoutCase{
            "2016", 2016, {}, plus(kLines89, {"Text4", "Command2"}), "8. Advance Earned Income Credit"},
        LayoutCase{"2017", 2017, kLines89, plus(kCobra, {"Command2"}), "Research Credit"},
        LayoutCase{"2020", 2020, plus(kLines89, {"Command2"}), kCobra, "Research Credit"},
        LayoutCase{"2023", 2023, plus(kLines89, {"Command2"}), kCobra, "Research Credit"},
        LayoutCase{"2024", 2024, kLines89, plus(kCobra, {"Command2"}), "Research Credit"},
        LayoutCase{"2025", 2025, kLines89, plus(kCobra, {"Command2"}), "Research Credit"}),
    test::NameByFirstField());

// ---- Edits ------------------------------------------------------------------------------------

TEST_F(Frm944New, ARefusedEditPutsTheTextBackAndAnAcceptedOneCarriesThroughTheTotals) {
  year(2012);
  yearTotals();
  payroll::TotalDeposits = amt("40000");
  payroll::MonthlyLiability[13] = amt("1");  // far from line 5: no fractions line
  federal::f944::Calc944NewDetails();
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  // 2012: 178,500 + 1,500 of tips x 10.4% = 18,720.00; Medicare 5,800.00; Additional Medicare 90.00: line 4
  // 24,610.00; line 5 48,610.00; line 9 the same, hidden this year but still deciding the balance.
  ASSERT_EQ(text("Text5G"), u"24,610.00");
  // 48,610.00 less deposits of 40,000.00 is 8,610.00.
  ASSERT_EQ(text("Text12"), u"8,610.00");

  port.expectMessage(QStringLiteral("Must be numeric value"), base::Answer::Ok,
                     QStringLiteral("Quillmate for QuickBooks"));
  typeAndLeave(box("Text11"), QStringLiteral("abc"));
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text11"), u"40,000.00");
  EXPECT_EQ(QApplication::focusWidget(), box("Text11"));
  port.expectMessage(QStringLiteral("Must be numeric value"));
  typeAndLeave(box("Text11"), QString());  // emptied
  EXPECT_EQ(text("Text11"), u"40,000.00");
  // Neither refusal may touch the stored deposits. A later recalculation would otherwise use a
  // value the box no longer shows.
  EXPECT_EQ(payroll::TotalDeposits, amt("40000"));

  typeAndLeave(box("Text11"), QStringLiteral("1234.5"));
  EXPECT_EQ(text("Text11"), u"1,234.50");
  EXPECT_EQ(payroll::TotalDeposits, amt("1234.50"));
  EXPECT_EQ(text("Text7"), u"1,234.50");
  EXPECT_EQ(text("Text12"), u"47,375.50");
  EXPECT_EQ(text("Text13"), u".00");

  // Tips typed in place of the gathered 1,500.00 enter line 4 at the year's rate: 1,000.00 x 10.4%
  // = 104.00 where there was 156.00.
  typeAndLeave(box("Text5C"), QStringLiteral("1,000"));
  EXPECT_EQ(payroll::SsTips, amt("1000"));
  EXPECT_EQ(text("Text5D"), u"104.00");
  EXPECT_EQ(text("Text5G"), u"24,558.00");
  EXPECT_EQ(text("Text6"), u"48,558.00");
  EXPECT_EQ(text("Text10"), u"48,558.00");

  // Line 6 typed: stored, and the hidden total and line 7 follow.
  typeAndLeave(box("Text7A"), QStringLiteral("-.5"));
  EXPECT_EQ(text("Text7A"), u"-.50");
  EXPECT_EQ(federal::AdjFractions, amt("-0.5"));
  EXPECT_EQ(text("Text7H"), u"-.50");
  EXPECT_EQ(text("Text8"), u"48,557.50");
  // A later edit of the wages leaves line 6 as it was.
  typeAndLeave(box("Text5A"), QStringLiteral("100000"));  // x 10.4% = 10,400.00
  EXPECT_EQ(text("Text5B"), u"10,400.00");
  EXPECT_EQ(text("Text7A"), u"-.50");
  EXPECT_EQ(text("Text8"), u"40,393.50");

  // COBRA assistance of 2012 counts with the deposits.
  typeAndLeave(box("Text4"), QStringLiteral("100"));
  EXPECT_EQ(federal::CobraPremiums, amt("100"));
  // 1,234.50 + 100.00 = 1,334.50, in the box and in the stored total alike.
  EXPECT_EQ(text("Text7"), u"1,334.50");
  EXPECT_EQ(payroll::DepositsAndCredits944, amt("1334.50"));
  // The count of individuals given COBRA assistance is kept whole, as typed, for the form.
  typeAndLeave(box("Text5"), QStringLiteral("1,000"));
  EXPECT_EQ(text("Text5"), u"1,000");
  EXPECT_EQ(text("Text7"), u"1,334.50");

  // Deposits of more than line 9: the overpayment side.
  typeAndLeave(box("Text11"), QStringLiteral("40393.5"));
  EXPECT_EQ(text("Text12"), u".00");
  EXPECT_EQ(text("Text13"), u"100.00");
  EXPECT_TRUE(port.allUsed());
}

TEST_F(Frm944New, TheResearchCreditReducesLineNineAndTheScheduleStaysAsTheFillChoseIt) {
  year(2025);
  yearTotals();
  federal::f944::Calc944NewDetails();
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  ASSERT_TRUE(ticked("Check6"));
  const Currency line9 = amount("Text10");

  typeAndLeave(box("Text9"), QStringLiteral("100"));
  EXPECT_EQ(federal::ResearchCredit, amt("100"));
  // The credit is stored in two places, and both have to follow the box.
  EXPECT_EQ(payroll::AdvanceEic, amt("100"));
  EXPECT_EQ(amount("Text10"), line9 - amt("100"));

  // Line 9 under 2,500.00 after an edit: the schedule is the one the fill chose.
  typeAndLeave(box("Text9"), QStringLiteral("52000"));
  // 52,210.00 - 52,000.00 = 210.00, well under the threshold. Only the fill chooses the schedule,
  // so a choice made by the user is not overturned by a later edit.
  EXPECT_EQ(text("Text10"), u"210.00");
  EXPECT_TRUE(ticked("Check6"));
  EXPECT_TRUE(monthlyShown());

  // Wages and Additional Medicare wages typed: 0.9% of 1,000.00 = 9.00.
  typeAndLeave(box("Text15"), QStringLiteral("1000"));
  EXPECT_EQ(payroll::AddlMedicareWages, amt("1000"));
  EXPECT_EQ(text("Text1"), u"9.00");
  EXPECT_EQ(text("Text5G"), u"28,129.00");
  typeAndLeave(box("Text3"), QStringLiteral("1000"));
  EXPECT_EQ(payroll::IncomeTaxWithheld, amt("1000"));
  EXPECT_EQ(text("Text6"), u"29,129.00");
  typeAndLeave(box("Text5E"), QStringLiteral("0"));
  EXPECT_EQ(text("Text5F"), u".00");
  // Without Medicare wages the 5,800.00 drops out: 22,320.00 + 9.00 = 22,329.00.
  EXPECT_EQ(text("Text5G"), u"22,329.00");
  // Line 1 is only formatted: nothing follows it.
  typeAndLeave(box("Text2"), QStringLiteral("5"));
  EXPECT_EQ(text("Text2"), u"5.00");
  EXPECT_EQ(payroll::FedTotalWages, amt("200000"));
}

TEST_F(Frm944New, WorksheetAmountsEnterTheLinesAtTheNextRecalculation) {
  // 2020: leave taxes 434.00 in line 4, nonrefundable credits 1,434.00 off line 9; the deposits with
  // the deferred taxes and the refundable credit, line 12 before the Form 7200 advances, the balance
  // after them.
  year(2020);
  yearTotals();
  payroll::TotalDeposits = amt("40000");
  // The fill runs before the worksheet amounts are set, which is how they arrive when the
  // worksheet is used from an open dialog. They count only after the explicit recalculation below.
  federal::f944::Calc944NewDetails();
  payroll::CovidSickLeaveTax = amt("310");
  payroll::CovidFamilyLeaveTax = amt("124");
  payroll::CovidNonrefSickFamily = amt("434");
  payroll::CovidNonrefRetention = amt("1000");
  payroll::CovidDeferredEmployerSs = amt("5000");
  payroll::CovidLine24 = amt("1000");
  payroll::CovidRefRetention = amt("500");
  payroll::CovidAdvances7200 = amt("300");
  ASSERT_EQ(text("Text5G"), u"28,210.00") << "the fill leaves them out";
  federal::f944::Recalc944NewDetails();
  EXPECT_EQ(text("Text5G"), u"28,644.00");
  EXPECT_EQ(text("Text6"), u"52,644.00");
  EXPECT_EQ(text("Text10"), u"51,210.00");
  EXPECT_EQ(text("Text11"), u"40,000.00");
  // 40,000.00 + 5,000.00 + 1,000.00 + 500.00 = 46,500.00. The advances of 300.00 are taken off
  // only for the balance: 46,500.00 - 300.00 = 46,200.00, and 51,210.00 - 46,200.00 = 5,010.00
  // due.
  EXPECT_EQ(text("Text7"), u"46,500.00");
  EXPECT_EQ(payroll::DepositsAndCredits944, amt("46500"));
  EXPECT_EQ(payroll::DepositsLessAdvances944, amt("46200"));
  EXPECT_EQ(text("Text12"), u"5,010.00");
}

// ---- Check boxes, OK, COVID Info, close box ------------------------------------------------------

TEST_F(Frm944New, OneScheduleAtMostAndOneUseOfAnOverpaymentAtMost) {
  year(2025);
  yearTotals();
  federal::f944::Calc944NewDetails();
  ASSERT_TRUE(monthlyShown());
  dialog().check("Check7")->click();
  EXPECT_FALSE(ticked("Check6"));
  EXPECT_FALSE(monthlyShown());
  dialog().check("Check6")->click();
  EXPECT_FALSE(ticked("Check7"));
  EXPECT_TRUE(monthlyShown());
  dialog().check("Check6")->click();  // cleared: none ticked
  EXPECT_FALSE(monthlyShown());

  port.expectMessage(QStringLiteral("Please Select Deposit Schedule"));
  dialog().findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_TRUE(port.allUsed());

  dialog().check("Check3")->click();
  dialog().check("Check4")->click();
  EXPECT_FALSE(ticked("Check3"));
  dialog().check("Check3")->click();
  EXPECT_FALSE(ticked("Check4"));
}

TEST_F(Frm944New, OkWantsAStateCodeAndAScheduleThenHidesAndKeepsTheFigures) {
  year(2025);
  yearTotals();
  // Emptied before the fill, so that the dialog starts without a state code and OK has something
  // to refuse.
  main.setCityLines(QString(), QString());
  federal::f944::Calc944NewDetails();
  ASSERT_EQ(text("Text14"), QString());
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  QPushButton* ok = dialog().findChild<QPushButton*>(QStringLiteral("Command1"));

  port.expectMessage(QStringLiteral("Please Enter 2 Character State Code where you made deposits"));
  ok->click();
  EXPECT_TRUE(dialog().isVisible());
  port.expectMessage(QStringLiteral("State must be 2 characters"));
  typeAndLeave(box("Text14"), QStringLiteral("ILL"));
  EXPECT_EQ(text("Text14"), QString());
  // Two letters are accepted as typed, and lower case is not changed to capitals.
  typeAndLeave(box("Text14"), QStringLiteral("wi"));
  EXPECT_EQ(text("Text14"), u"wi");
  ok->click();
  EXPECT_TRUE(port.allUsed());
  EXPECT_FALSE(dialog().isVisible());
  // Stops the test if the dialog was unloaded, because reaching for its boxes afterwards could
  // load an empty one and hide the loss.
  ASSERT_TRUE(base::Form<frm944New>::loaded());
  EXPECT_EQ(text("Text5A"), u"178,500.00");
}

TEST_F(Frm944New, TheFinalWagesDateOpensWithTheFinalReturnAndTakesADateOrNothing) {
  year(2025);
  federal::f944::Calc944NewDetails();
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  EXPECT_FALSE(box("Text16")->isEnabled());
  dialog().check("Check1")->click();
  ASSERT_TRUE(box("Text16")->isEnabled());
  // Entered and left empty (the final return ticked by mistake): the user is not held in the box.
  typeAndLeave(box("Text16"), QString());
  // The date is required by OK and not by the box itself, so leaving it empty moves the focus on
  // without a message.
  EXPECT_NE(QApplication::focusWidget(), box("Text16"));
  dialog().check("Check1")->click();
  EXPECT_TRUE(box("Text16")->isEnabled()) << "clearing the final return leaves the date box";
  port.expectMessage(QStringLiteral("Invalid Date"));
  // A day that does not exist is refused, the earlier empty text comes back and the focus returns
  // to the box.
  typeAndLeave(box("Text16"), QStringLiteral("12/32/2025"));
  EXPECT_EQ(text("Text16"), QString());
  EXPECT_EQ(QApplication::focusWidget(), box("Text16"));
  EXPECT_TRUE(port.allUsed());
}

TEST_F(Frm944New, CovidInfoOpensTheWorksheetOfTheYearOnlyWhileTheCreditsExist) {
  for (const auto& [y, worksheet] : {std::pair{2020, "frmCovid"}, {2023, "frmCovid2021944"}}) {
    // The button is set up when the dialog loads, so the dialog is dropped before the year
    // changes. The pointer to the button is fetched again for the same reason.
    base::Form<frm944New>::unload();
    year(y);
    QPushButton* covid = dialog().findChild<QPushButton*>(QStringLiteral("Command2"));
    EXPECT_FALSE(covid->isHidden()) << y;
    // Names the worksheet expected for the year. If the button opened the other one, this
    // expectation would stay unused and allUsed() would fail.
    port.onModal(QString::fromLatin1(worksheet));
    covid->click();
    EXPECT_TRUE(port.allUsed()) << y;
  }
  // 2019 and 2024 lie just outside the years with the credits. isHidden() is asked because the
  // dialog itself is not shown here.
  for (const int y : {2019, 2024, 2025}) {
    base::Form<frm944New>::unload();
    year(y);
    EXPECT_TRUE(dialog().findChild<QPushButton*>(QStringLiteral("Command2"))->isHidden()) << y;
  }
}

// The close box hides the dialog as OK does: the figures and the schedule stay for View Form.
TEST_F(Frm944New, TheCloseBoxKeepsTheDialogAndItsFigures) {
  year(2025);
  yearTotals();
  federal::f944::Calc944NewDetails();
  const QString line5a = text("Text5A");
  const bool monthly = ticked("Check6");
  ASSERT_FALSE(line5a.isEmpty());
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  dialog().close();
  // Deletion asked for with deleteLater() waits for the event loop. Running those events now makes
  // sure that a dialog which deletes itself on closing is really gone before the check below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(base::Form<frm944New>::loaded());
  EXPECT_FALSE(dialog().isVisible());
  EXPECT_EQ(text("Text5A"), line5a);
  EXPECT_EQ(ticked("Check6"), monthly);
}

TEST_F(Frm944New, EachGatheringStartsFromAFreshDialogAndViewDetailsShowsIt) {
  federal::registerFederalReports();
  year(2025);
  yearTotals();
  federal::f944::Calc944NewDetails();
  // These two marks belong to the earlier gathering. They disappear only if the hook replaces the
  // dialog, since they are set directly and no stored total would bring them back.
  dialog().check("Check2")->setChecked(true);  // ticked in the earlier gathering's dialog
  box("Text5")->setText(QStringLiteral("3"));

  ASSERT_TRUE(shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::FiguresAfterGathering));
  EXPECT_FALSE(ticked("Check2"));
  EXPECT_EQ(text("Text5"), QString());
  EXPECT_EQ(text("Text5A"), u"178,500.00");

  // The answer is in place before the dialog opens modally, and its click on OK lets the hook
  // return. The dialog must still be loaded afterwards, because OK only hides it.
  port.onModal(QStringLiteral("frm944New"),
               [](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); });
  EXPECT_TRUE(shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::DetailDialog));
  EXPECT_TRUE(port.allUsed());
  EXPECT_TRUE(base::Form<frm944New>::loaded());

  // 2010 has a dialog of its own, not this one.
  year(2010);
  // The hook chooses by year and also unloads the dialog of the year before, so just one set of
  // 944 figures remains loaded.
  ASSERT_TRUE(shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::FiguresAfterGathering));
  EXPECT_FALSE(base::Form<frm944New>::loaded());
  EXPECT_TRUE(base::Form<federal::f944::frm9442010>::loaded());
}

}  // namespace
