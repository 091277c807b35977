// frm941New through its real widgets: the fill after a gathering, the layout by year and quarter,
// edits that are refused or recalculated, the deposit schedule and OK.

#include "dialog_fixture.h"

#include "federal/f941/frm941new.h"
#include "support/case_name.h"

namespace {

using namespace f941test;
using federal::f941::frm941New;

class Frm941New : public DialogFixture {
 protected:
  frm941New& dialog() { return base::Form<frm941New>::get(); }
  QLineEdit* box(const char* name) { return dialog().box(name); }
  QString text(const char* name) { return box(name)->text(); }
  bool ticked(const char* name) { return dialog().check(name)->isChecked(); }
  bool monthlyShown() {
    bool all = !dialog().label("Label22")->isHidden();
    for (const char* name : {"Text15A", "Text15B", "Text15C", "Text15D"}) all = all && !box(name)->isHidden();
    return all;
  }

  void fill(base::Answer scheduleB) {
    port.expectMessage(QStringLiteral("Do you need a 941 Schedule B?"), scheduleB,
                       QStringLiteral("Quillmate for QuickBooks"));
    federal::f941::Calc941NewDetails();
    ASSERT_TRUE(port.allUsed());
    EXPECT_EQ(port.messages().back().buttons, base::Buttons::YesNo);
  }
};

TEST_F(Frm941New, FillWritesEveryLineFromTheTotals) {
  period(2025, "1");
  quarterTotals();
  payroll::AddlMedicareWages = amt("2000");
  payroll::TotalDeposits = amt("13668.37");
  federal::AdjSickPay = amt("5");  // typed in an earlier gathering's dialog
  federal::ResearchCredit = amt("7");
  payroll::QuarterLiability[95] = amt("4118");  // the months add to the quarter
  payroll::QuarterLiability[97] = amt("13668.37");
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::No));

  // 50,000 x 12.4% = 6,200.00; 50,000 x 2.9% = 1,450.00; 2,000 x 0.9% = 18.00; line 5 7,668.00;
  // line 6 = 6,000 + 7,668 = 13,668.00; the recorded 13,668.37 leaves .37 of fractions of cents.
  EXPECT_EQ(text("Text1"), u"12");
  EXPECT_EQ(text("Text2"), u"52,000.00");
  EXPECT_EQ(text("Text3"), u"6,000.00");
  EXPECT_EQ(text("Text5A"), u"50,000.00");
  EXPECT_EQ(text("Text5B"), u"6,200.00");
  EXPECT_EQ(text("Text5C"), u".00");
  EXPECT_EQ(text("Text5D"), u".00");
  EXPECT_EQ(text("Text5F"), u"1,450.00");
  EXPECT_EQ(text("Text20"), u"2,000.00");
  EXPECT_EQ(text("Text7E"), u"18.00");
  EXPECT_FALSE(box("Text7E")->isEnabled());
  EXPECT_EQ(text("Text5G"), u"7,668.00");
  EXPECT_EQ(text("Text6"), u"13,668.00");
  EXPECT_EQ(text("Text7A"), u".37");
  EXPECT_EQ(text("Text7H"), u".37");
  EXPECT_EQ(federal::AdjFractions, amt("0.37"));
  EXPECT_EQ(text("Text8"), u"13,668.37");
  EXPECT_EQ(text("Text21"), u".00");
  EXPECT_EQ(text("Text22"), u"13,668.37");
  EXPECT_EQ(text("Text10"), u"13,668.37");
  EXPECT_EQ(text("Text11"), u"13,668.37");
  EXPECT_EQ(text("Text7"), u"13,668.37");
  EXPECT_EQ(text("Text12"), u".00");
  EXPECT_EQ(text("Text13"), u".00");
  EXPECT_EQ(text("Text14"), u"IL");
  EXPECT_EQ(text("Text15A"), u"4,000.00");
  EXPECT_EQ(text("Text15C"), u"5,550.37");
  EXPECT_EQ(text("Text15D"), u"13,668.37");
  EXPECT_EQ(text("Text7B"), u".00");
  EXPECT_EQ(text("Text7D"), u"0");
  EXPECT_EQ(text("Text5"), u"0");
  // The typed values of an earlier gathering are gone.
  EXPECT_EQ(federal::AdjSickPay, Currency());
  EXPECT_EQ(federal::ResearchCredit, Currency());
  // No: the monthly depositor, with the monthly summary shown.
  EXPECT_TRUE(ticked("Check6"));
  EXPECT_FALSE(ticked("Check5"));
  EXPECT_TRUE(monthlyShown());
  EXPECT_FALSE(dialog().isVisible()) << "filled, not shown";
}

TEST_F(Frm941New, ADifferenceOverADollarIsNoFractionsLineAndLeavesABalance) {
  period(2012, "3");
  quarterTotals();  // 2012: 50,000 x 10.4% = 5,200.00; line 6 = 6,000 + 5,200 + 1,450 = 12,650.00
  payroll::TotalDeposits = amt("12000");
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  EXPECT_EQ(text("Text5B"), u"5,200.00");
  EXPECT_EQ(text("Text6"), u"12,650.00");
  EXPECT_EQ(text("Text7A"), u".00");
  EXPECT_EQ(federal::AdjFractions, Currency());
  EXPECT_EQ(text("Text8"), u"12,650.00");
  EXPECT_EQ(text("Text12"), u"650.00");
  EXPECT_EQ(text("Text13"), u".00");
  EXPECT_EQ(text("Text7E"), u"0");
  EXPECT_TRUE(ticked("Check5"));
  EXPECT_FALSE(monthlyShown());
}

TEST_F(Frm941New, AShortOrMissingCityLineStillAsksForTheSchedule) {
  period(2025, "2");
  for (const char* line : {"IL", "", "60601"}) {
    base::Form<frm941New>::unload();
    main.setCityLines(QString(), QString::fromLatin1(line));
    ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
    EXPECT_EQ(text("Text14"), QString::fromLatin1(line).size() == 2 ? QStringLiteral("IL") : QString())
        << line;
    EXPECT_TRUE(ticked("Check5")) << line;
  }
}

// ---- Layout by year and quarter ----------------------------------------------------------------

struct LayoutCase {
  const char* text;
  int year;
  const char* quarter;
  std::vector<const char*> shown;
  std::vector<const char*> hidden;
  const char* label26;  // the F row's caption
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.text; }

class Layout941 : public Frm941New, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout941, ShowsTheLinesOfThePeriod) {
  const LayoutCase& c = GetParam();
  period(c.year, c.quarter);
  frm941New& f = dialog();
  for (const char* name : c.shown)
    EXPECT_FALSE(f.findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) << name << " hidden";
  for (const char* name : c.hidden)
    EXPECT_TRUE(f.findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) << name << " shown";
  if (c.label26) {
    EXPECT_EQ(f.label("Label26")->text(), QString::fromLatin1(c.label26));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Periods, Layout941,
    ::testing::Values(
        LayoutCase{"2008",
                   2008,
                   "4",
                   {"Text7D", "Text7E", "Text7F", "Text7G", "Text9"},
                   {"Text4", "Text7", "Text20", "Text21", "Command2"},
                   "F. Additions to FIT"},
        LayoutCase{"2009",
                   2009,
                   "1",
                   {"Text4", "Text5", "Text7", "Text9"},
                   {"Text7D", "Text7F", "Text7G", "Text15"},
                   nullptr},
        LayoutCase{
            "2010 Q1", 2010, "1", {"Text4", "Text7"}, {"Text7D", "Text7E", "Text7F", "Text17"}, nullptr},
        LayoutCase{"2010 Q2",
                   2010,
                   "2",
                   {"Text7D", "Text7E", "Text7F", "Text15", "Text17", "Text18", "Text19"},
                   {"Text20"},
                   "6C. Exempt Wages"},
        LayoutCase{
            "2010 Q3", 2010, "3", {"Text7D", "Text7F", "Text15"}, {"Text17", "Text18", "Text19"}, nullptr},
        LayoutCase{"2012",
                   2012,
                   "1",
                   {"Text7F", "Text4"},
                   {"Text9", "Text20", "Text7E", "Text15"},
                   "5E. Tax on Tips"},
        LayoutCase{"2013",
                   2013,
                   "1",
                   {"Text20", "Text7E", "Text7F", "Text4"},
                   {"Text9", "Text21"},
                   "5F. Tax on Tips"},
        LayoutCase{"2016", 2016, "4", {"Text20", "Text7"}, {"Text4", "Text5", "Text21"}, nullptr},
        LayoutCase{"2020 Q1", 2020, "1", {"Text21", "Text22"}, {"Command2"}, nullptr},
        LayoutCase{"2020 Q2", 2020, "2", {"Text21", "Command2"}, {"Text4"}, nullptr},
        LayoutCase{"2023 Q4", 2023, "4", {"Command2"}, {}, nullptr},
        LayoutCase{"2024",
                   2024,
                   "1",
                   {"Text20", "Text21", "Text22", "Text7"},
                   {"Command2", "Text9", "Text4"},
                   "5F. Tax on Tips"}),
    test::NameByFirstField());

TEST_F(Frm941New, CaptionsFrom2009CarryTheNewLineNumbers) {
  period(2009, "1");
  EXPECT_EQ(dialog().label("Label28")->text(), u"D. TOTAL ADJUSTMENTS");
  EXPECT_EQ(dialog().label("Label20")->text(), u"14. Balance Due");
  EXPECT_EQ(dialog().label("Label22")->text(), u"17. Monthly Summary of Liability");
  EXPECT_EQ(dialog().check("Check1")->text(), u"18. Do not have to file in the future");
  EXPECT_EQ(dialog().windowTitle(), u"941 Details");
}

// ---- Edits ----------------------------------------------------------------------------------------

TEST_F(Frm941New, ARefusedEditPutsTheTextBackAndAnAcceptedOneCarriesThroughTheTotals) {
  period(2012, "1");
  quarterTotals();
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));

  port.expectMessage(QStringLiteral("Must be numeric value"), base::Answer::Ok,
                     QStringLiteral("Quillmate for QuickBooks"));
  typeAndLeave(box("Text5C"), QStringLiteral("12x"));
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text5C"), u".00");
  EXPECT_EQ(QApplication::focusWidget(), box("Text5C"));
  EXPECT_EQ(payroll::SsTips, Currency());
  port.expectMessage(QStringLiteral("Must be numeric value"));
  typeAndLeave(box("Text5C"), QString());  // emptied
  EXPECT_EQ(text("Text5C"), u".00");

  // 2012: 1,000.00 of tips x 10.4% = 104.00, counted once in line 5: 5,200 + 104 + 1,450 = 6,754.00.
  typeAndLeave(box("Text5C"), QStringLiteral("1,000"));
  EXPECT_EQ(text("Text5C"), u"1,000.00");
  EXPECT_EQ(payroll::SsTips, amt("1000"));
  EXPECT_EQ(text("Text5D"), u"104.00");
  EXPECT_EQ(text("Text5G"), u"6,754.00");
  EXPECT_EQ(text("Text6"), u"12,754.00");
  EXPECT_EQ(text("Text8"), u"12,754.00");
  EXPECT_EQ(text("Text10"), u"12,754.00");
  EXPECT_EQ(text("Text12"), u"12,754.00");

  // Tax on unreported tips is added to line 6 and everything after it.
  typeAndLeave(box("Text7F"), QStringLiteral("50"));
  EXPECT_EQ(text("Text6"), u"12,804.00");
  EXPECT_EQ(text("Text7H"), u".00");
  EXPECT_EQ(text("Text10"), u"12,804.00");

  // Deposits: the balance follows; equal amounts leave nothing on either side.
  typeAndLeave(box("Text11"), QStringLiteral("12804"));
  EXPECT_EQ(text("Text7"), u"12,804.00");
  EXPECT_EQ(text("Text12"), u".00");
  EXPECT_EQ(text("Text13"), u".00");
  typeAndLeave(box("Text11"), QStringLiteral("13000.5"));
  EXPECT_EQ(text("Text13"), u"196.50");
}

TEST_F(Frm941New, TheCountOfEmployeesIsReadWhole) {
  period(2025, "1");
  quarterTotals();
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));

  typeAndLeave(box("Text1"), QStringLiteral("1,000"));
  EXPECT_EQ(payroll::EmployeeCount941, 1000);
  EXPECT_EQ(text("Text1"), u"1,000") << "kept as typed until a recalculation";
  port.expectMessage(QStringLiteral("Number of employees must be from 0 to 32,767"));
  typeAndLeave(box("Text1"), QStringLiteral("40000"));
  EXPECT_EQ(text("Text1"), u"1,000");
  EXPECT_EQ(payroll::EmployeeCount941, 1000);
  port.expectMessage(QStringLiteral("Must be numeric value"));
  typeAndLeave(box("Text1"), QStringLiteral("ten"));
  EXPECT_EQ(text("Text1"), u"1,000");

  typeAndLeave(box("Text3"), QStringLiteral("6000"));  // any recalculation rewrites the count
  EXPECT_EQ(text("Text1"), u"1000");
  EXPECT_TRUE(port.allUsed());
}

TEST_F(Frm941New, AdditionalMedicareWagesAndTheResearchCreditFollowThroughTheTotals) {
  period(2024, "2");
  quarterTotals();
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  const Currency line5 = amt("7650");  // 6,200 + 1,450

  typeAndLeave(box("Text20"), QStringLiteral("1000"));  // x 0.9% = 9.00
  EXPECT_EQ(payroll::AddlMedicareWages, amt("1000"));
  EXPECT_EQ(text("Text7E"), u"9.00");
  EXPECT_EQ(Currency::parse(text("Text5G")), line5 + amt("9"));

  const Currency before = *Currency::parse(text("Text10"));
  typeAndLeave(box("Text21"), QStringLiteral("100"));
  EXPECT_EQ(federal::ResearchCredit, amt("100"));
  EXPECT_EQ(Currency::parse(text("Text22")), *Currency::parse(text("Text8")) - amt("100"));
  EXPECT_EQ(Currency::parse(text("Text10")), before - amt("100"));
}

TEST_F(Frm941New, In2010TheExemptWagesComeOffLineSixAndCountAsPayments) {
  period(2010, "2");
  quarterTotals();
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  const Currency line6 = *Currency::parse(text("Text6"));
  const Currency adjustments = *Currency::parse(text("Text7H"));

  typeAndLeave(box("Text7F"), QStringLiteral("10000"));  // 6C exempt wages x 6.2% = 620.00
  EXPECT_EQ(text("Text15"), u"620.00");
  EXPECT_EQ(Currency::parse(text("Text6")), line6 - amt("620"));
  EXPECT_EQ(Currency::parse(text("Text7H")), adjustments);

  typeAndLeave(box("Text18"), QStringLiteral("10000"));  // March 19-31 x 6.2% = 620.00, a payment
  EXPECT_EQ(text("Text19"), u"620.00");
  EXPECT_EQ(text("Text7"), u"620.00");

  // From 2010 the D box holds a count: shown whole, stored nowhere, nothing recalculated.
  typeAndLeave(box("Text7D"), QStringLiteral("7"));
  EXPECT_EQ(text("Text7D"), u"7");
  EXPECT_EQ(federal::AdjIncomeTax, Currency());
}

TEST_F(Frm941New, WhileForm943IsChosenTheRecalculationLeavesTheDialogAlone) {
  period(2025, "1");
  quarterTotals();
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  shell::ChosenReport = shell::ReportCode::Federal943;
  payroll::SsWages = amt("1");
  federal::f941::Recalc941NewDetails();
  EXPECT_EQ(text("Text5A"), u"50,000.00");
  shell::ChosenReport = shell::ReportCode::Federal941;
  federal::f941::Recalc941NewDetails();
  EXPECT_EQ(text("Text5A"), u"1.00");
}

// ---- Schedule, state code, date and OK ---------------------------------------------------------

TEST_F(Frm941New, OneScheduleAtMostAndTheMonthlySummaryOnlyForTheMonthlyDepositor) {
  period(2025, "1");
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::No));
  ASSERT_TRUE(monthlyShown());
  dialog().check("Check7")->click();
  EXPECT_FALSE(ticked("Check5"));
  EXPECT_FALSE(ticked("Check6"));
  EXPECT_FALSE(monthlyShown());
  dialog().check("Check5")->click();
  EXPECT_FALSE(ticked("Check7"));
  dialog().check("Check5")->click();  // cleared: none ticked

  port.expectMessage(QStringLiteral("Please Select Deposit Schedule"));
  dialog().findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_TRUE(port.allUsed());

  dialog().check("Check3")->click();
  dialog().check("Check4")->click();
  EXPECT_FALSE(ticked("Check3"));
}

TEST_F(Frm941New, OkWantsAStateCodeAndAScheduleThenHidesAndKeepsTheFigures) {
  period(2025, "1");
  quarterTotals();
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  QPushButton* ok = dialog().findChild<QPushButton*>(QStringLiteral("Command1"));

  port.expectMessage(QStringLiteral("State must be 2 characters"));
  typeAndLeave(box("Text14"), QStringLiteral("ILL"));
  EXPECT_EQ(text("Text14"), u"IL");
  typeAndLeave(box("Text14"), QStringLiteral("wi"));
  EXPECT_EQ(text("Text14"), u"wi");
  box("Text14")->clear();
  port.expectMessage(QStringLiteral("Please Enter 2 Character State Code where you made deposits"));
  ok->click();
  EXPECT_TRUE(dialog().isVisible());
  box("Text14")->setText(QStringLiteral("WI"));
  ok->click();
  EXPECT_TRUE(port.allUsed());
  EXPECT_FALSE(dialog().isVisible());
  ASSERT_TRUE(base::Form<frm941New>::loaded());
  EXPECT_EQ(text("Text5A"), u"50,000.00");
}

TEST_F(Frm941New, TheFinalWagesDateMayStayEmptyButMustOtherwiseBeADate) {
  period(2025, "1");
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  EXPECT_FALSE(box("Text16")->isEnabled());
  dialog().check("Check1")->click();
  ASSERT_TRUE(box("Text16")->isEnabled());
  typeAndLeave(box("Text16"), QString());
  EXPECT_NE(QApplication::focusWidget(), box("Text16"));
  port.expectMessage(QStringLiteral("Invalid Date"));
  typeAndLeave(box("Text16"), QStringLiteral("02/30/2025"));
  EXPECT_EQ(text("Text16"), QString());
  typeAndLeave(box("Text16"), QStringLiteral("03/28/2025"));
  EXPECT_EQ(text("Text16"), u"03/28/2025");
  dialog().check("Check1")->click();
  EXPECT_TRUE(box("Text16")->isEnabled()) << "clearing the final return leaves the date box";
  EXPECT_TRUE(port.allUsed());
}

// The close box hides the dialog as OK does: the figures and the schedule stay for View Form.
TEST_F(Frm941New, TheCloseBoxKeepsTheDialogAndItsFigures) {
  period(2025, "1");
  quarterTotals();
  ASSERT_NO_FATAL_FAILURE(fill(base::Answer::Yes));
  const QString line5a = text("Text5A");
  ASSERT_FALSE(line5a.isEmpty());
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  dialog().close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(base::Form<frm941New>::loaded());
  EXPECT_FALSE(dialog().isVisible());
  EXPECT_EQ(text("Text5A"), line5a);
  EXPECT_TRUE(ticked("Check5"));
}

}  // namespace
