// The 944 Details dialogs of 2010 (frm9442010) and of the years up to 2008 (frm944) through their
// real widgets: the fills line by line, the exempt wages of 2010, the line-6 adjustments of the
// earlier years (and the last month of the summary that takes them), refused and accepted edits, OK,
// and the registration by tax year.

#include "details944_fixture.h"

#include "federal/f944/frm944.h"
#include "federal/f944/frm9442010.h"
#include "federal/f944/frm944new.h"
#include "shell/catalogue.h"

namespace {

using namespace f944test;
using federal::f944::frm944;
using federal::f944::frm9442010;

// Ties a dialog type to its tax year, the object name it is expected under when shown modally, and
// its fill function. The primary template has no body, so using Era with a dialog that has no
// specialization stops the build instead of testing the wrong year.
template <class Dialog>
struct Era;
template <>
struct Era<frm9442010> {
  static constexpr int year = 2010;
  static constexpr const char* name = "frm9442010";
  static void fill() { federal::f944::Calc944Details2010(); }
};
template <>
struct Era<frm944> {
  static constexpr int year = 2008;
  static constexpr const char* name = "frm944";
  static void fill() { federal::f944::Calc944Details2008(); }
};

template <class Dialog>
class Early944 : public Details944Fixture<Dialog> {
 protected:
  // The shared set-up runs first and the year is chosen after it, so every test body starts with
  // the era's year already selected. The "this->" is needed because the base class depends on the
  // template parameter.
  void SetUp() override {
    Details944Fixture<Dialog>::SetUp();
    this->year(Era<Dialog>::year);
  }
};

// From yearTotals(): 178,500.00 of wages and 1,500.00 of tips x 12.4% = 22,134.00 + 186.00 and 200,000.00
// x 2.9% = 5,800.00, and no Additional Medicare tax before 2013: line 4 28,120.00, line 5 52,120.00.

class Frm9442010 : public Early944<frm9442010> {};
// Starts at 2008, the last year this dialog serves. A test may call year() again before its fill
// to move to another year.
class Frm944 : public Early944<frm944> {};

// ---- 2010 ----------------------------------------------------------------------------------------

TEST_F(Frm9442010, FillWritesEveryLineAndStartsWithoutExemptWages) {
  yearTotals();
  payroll::MonthlyLiability[13] = amt("52000");  // .37 over line 5 less line 8
  payroll::AdvanceEic = amt("120.37");
  payroll::TotalDeposits = amt("51500");
  federal::CobraPremiums = amt("40");  // typed for an earlier return
  federal::AdjAddFit = amt("7");
  // Exempt wages typed in an earlier gathering's dialog of this run.
  box("Text15")->setText(QStringLiteral("5,000.00"));
  // Reaching a box before the fill loads the dialog, so the fill below works on a dialog that
  // already holds entries and has to clear them itself.
  box("Text17")->setText(QStringLiteral("310.00"));
  box("Text19")->setText(QStringLiteral("100.00"));
  box("Text20")->setText(QStringLiteral("6.20"));
  federal::f944::Calc944Details2010();

  EXPECT_EQ(text("Text2"), u"200,000.00");
  EXPECT_EQ(text("Text3"), u"24,000.00");
  EXPECT_EQ(text("Text5A"), u"178,500.00");
  EXPECT_EQ(text("Text5B"), u"22,134.00");
  EXPECT_EQ(text("Text5C"), u"1,500.00") << "the gathered tips";
  EXPECT_EQ(text("Text5D"), u"186.00");
  EXPECT_EQ(payroll::SsTips, amt("1500"));
  EXPECT_EQ(text("Text5E"), u"200,000.00");
  EXPECT_EQ(text("Text5F"), u"5,800.00");
  EXPECT_EQ(text("Text5G"), u"28,120.00") << "no Additional Medicare in 2010";
  // Counts and exempt wages start as a bare "0", while money boxes start as ".00". The two loops
  // keep the formats apart.
  for (const char* count : {"Text1", "Text15", "Text5", "Text18", "Text19"})
    EXPECT_EQ(text(count), u"0") << count;
  for (const char* zero : {"Text17", "Text20", "Text4", "Text7D", "Text7E", "Text7F", "Text7G"})
    EXPECT_EQ(text(zero), u".00") << zero;
  EXPECT_EQ(text("Text6"), u"52,120.00");
  EXPECT_EQ(text("Text7A"), u".37");
  EXPECT_EQ(text("Text7H"), u".37");
  EXPECT_EQ(federal::AdjFractions, amt("0.37"));
  EXPECT_EQ(text("Text8"), u"52,120.37");
  EXPECT_EQ(text("Text9"), u"120.37");
  EXPECT_EQ(text("Text10"), u"52,000.00");
  EXPECT_EQ(text("Text11"), u"51,500.00");
  EXPECT_EQ(text("Text7"), u"51,500.00");
  EXPECT_EQ(text("Text12"), u"500.00");
  EXPECT_EQ(text("Text13"), u".00");
  EXPECT_EQ(federal::CobraPremiums, Currency());
  EXPECT_EQ(federal::AdjAddFit, Currency());
  EXPECT_EQ(text("Text15A"), u"4,500.01");
  EXPECT_EQ(text("Text15L"), u"4,500.12");
  // Twelve months of 4,500.00 and cents running from .01 to .12 add up to 54,000.78. The box is
  // therefore built from the months and not from element 13, which was set to 52,000.00 above.
  EXPECT_EQ(text("Text15M"), u"54,000.78") << "the sum of the months";
  EXPECT_EQ(text("Text14"), u"IL");
  EXPECT_TRUE(ticked("Check6"));
  EXPECT_FALSE(ticked("Check7"));
  EXPECT_TRUE(monthlyShown());
  EXPECT_TRUE(box("Text15M")->isHidden());
  // The line-6 total is still written and checked although its box is hidden in this year's
  // layout.
  EXPECT_TRUE(box("Text7H")->isHidden());
  EXPECT_FALSE(dialog().isVisible()) << "filled, not shown";
}

// Each edit builds on the one before, so the figures below are running results. Moving or removing
// a step changes every balance that follows it.
TEST_F(Frm9442010, ExemptWagesLowerTheTaxesOrCountAsAPayment) {
  yearTotals();
  payroll::MonthlyLiability[13] = amt("52000");  // .37 over line 5 less line 8
  payroll::AdvanceEic = amt("120.37");
  payroll::TotalDeposits = amt("51500");
  federal::f944::Calc944Details2010();
  // A fatal failure inside a helper only returns from the helper. The wrapper ends the test here,
  // since the edits below rely on a shown dialog that can take and lose the focus.
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  ASSERT_EQ(text("Text12"), u"500.00");

  // 10,000.00 of wages exempt after March 31 spare 620.00: lines 5d, 7 and 9 fall by as much.
  typeAndLeave(box("Text15"), QStringLiteral("10000"));
  EXPECT_EQ(text("Text15"), u"10,000.00");
  EXPECT_EQ(text("Text17"), u"620.00");
  EXPECT_EQ(text("Text6"), u"51,500.00");
  EXPECT_EQ(text("Text8"), u"51,500.37");
  EXPECT_EQ(text("Text10"), u"51,380.00");
  EXPECT_EQ(text("Text12"), u".00");
  EXPECT_EQ(text("Text13"), u"120.00");

  // 1,500.00 exempt in March 19-31: 93.00 joins the payments.
  typeAndLeave(box("Text19"), QStringLiteral("1500"));
  EXPECT_EQ(text("Text19"), u"1,500.00");
  EXPECT_EQ(text("Text20"), u"93.00");
  EXPECT_EQ(text("Text7"), u"51,593.00");
  EXPECT_EQ(text("Text13"), u"213.00");

  // COBRA assistance counts with them.
  typeAndLeave(box("Text4"), QStringLiteral("300"));
  EXPECT_EQ(federal::CobraPremiums, amt("300"));
  EXPECT_EQ(text("Text7"), u"51,893.00");
  EXPECT_EQ(text("Text13"), u"513.00");

  // Tips typed in place of the gathered 1,500.00 enter line 4 at 12.4%: 186.00 less, 124.00 more.
  typeAndLeave(box("Text5C"), QStringLiteral("1000"));
  EXPECT_EQ(text("Text5D"), u"124.00");
  EXPECT_EQ(text("Text5G"), u"28,058.00");
  EXPECT_EQ(text("Text6"), u"51,438.00");
  EXPECT_EQ(text("Text7A"), u".37") << "line 6 stays as the fill found it";
  EXPECT_EQ(text("Text13"), u"575.00");

  // Refused: letters or nothing in an exempt-wage box change neither its share nor any total.
  for (const char* entry : {"ten", ""}) {
    // The message has to be expected before the edit, because it is raised while the box is being
    // left. The focus then goes back to the refused box.
    port.expectMessage(QStringLiteral("Must be numeric value"));
    typeAndLeave(box("Text15"), QString::fromLatin1(entry));
    EXPECT_EQ(text("Text15"), u"10,000.00") << entry;
    EXPECT_EQ(text("Text17"), u"620.00") << entry;
    EXPECT_EQ(text("Text13"), u"575.00") << entry;
    EXPECT_EQ(QApplication::focusWidget(), box("Text15")) << entry;
  }
  // The 5a count must be a number, kept as typed; the 11b and 11c counts keep anything.
  port.expectMessage(QStringLiteral("Must be numeric value"));
  typeAndLeave(box("Text1"), QStringLiteral("three"));
  // The refused word gives way to the "0" the fill wrote. The accepted 3.5 below keeps its typed
  // form, where a money box would have turned it into 3.50.
  EXPECT_EQ(text("Text1"), u"0");
  typeAndLeave(box("Text1"), QStringLiteral("3.5"));
  EXPECT_EQ(text("Text1"), u"3.5");
  typeAndLeave(box("Text18"), QStringLiteral("two"));
  EXPECT_EQ(text("Text18"), u"two");
  typeAndLeave(box("Text5"), QStringLiteral("a few"));
  EXPECT_EQ(text("Text5"), u"a few");
  EXPECT_EQ(text("Text13"), u"575.00");
  EXPECT_TRUE(port.allUsed());
}

TEST_F(Frm9442010, LineNineFromExactly2500IsTheMonthlySchedule) {
  for (const char* line2 : {"2500", "2499.99"}) {
    // The dialog is dropped before each pass so that the tick left by 2,500.00 cannot carry over
    // into the pass for 2,499.99.
    base::Form<frm9442010>::unload();
    payroll::IncomeTaxWithheld = amt(line2);  // nothing else: line 9 is the income tax
    federal::f944::Calc944Details2010();
    const bool monthly = amt(line2) >= amt("2500");
    EXPECT_EQ(ticked("Check6"), monthly) << line2;
    EXPECT_EQ(ticked("Check7"), !monthly) << line2;
    EXPECT_EQ(monthlyShown(), monthly) << line2;
  }
  // The last pass left Check7 ticked and the months hidden. Ticking Check6 brings them back, and
  // January reads .00 because the fill writes the months even when it does not show them.
  click("Check6");  // shown again with what the fill wrote
  EXPECT_TRUE(monthlyShown());
  EXPECT_EQ(text("Text15A"), u".00");
}

// ---- Up to 2008 ----------------------------------------------------------------------------------

TEST_F(Frm944, FillWritesEveryLineWithTheFiveAdjustments) {
  yearTotals();
  payroll::MonthlyLiability[13] = amt("52000");  // half a dollar under line 5 less line 8
  payroll::AdvanceEic = amt("119.50");
  payroll::TotalDeposits = amt("52000");
  federal::CobraPremiums = amt("40");  // no such line in these years; left as it is
  federal::AdjIncomeTax = amt("12");
  federal::AdjAddSsMc = amt("3");
  federal::f944::Calc944Details2008();

  EXPECT_EQ(text("Text2"), u"200,000.00");
  EXPECT_EQ(text("Text3"), u"24,000.00");
  EXPECT_EQ(text("Text5B"), u"22,134.00");
  EXPECT_EQ(text("Text5C"), u"1,500.00");
  EXPECT_EQ(text("Text5D"), u"186.00");
  EXPECT_EQ(payroll::SsTips, amt("1500"));
  EXPECT_EQ(text("Text5F"), u"5,800.00");
  EXPECT_EQ(text("Text5G"), u"28,120.00");
  EXPECT_EQ(text("Text6"), u"52,120.00");
  EXPECT_EQ(text("Text7A"), u"-.50");
  for (const char* zero : {"Text7D", "Text7E", "Text7F", "Text7G"}) EXPECT_EQ(text(zero), u".00") << zero;
  EXPECT_EQ(federal::AdjIncomeTax, Currency());
  EXPECT_EQ(federal::AdjAddSsMc, Currency());
  EXPECT_EQ(text("Text7H"), u"-.50");
  // 52,120.00 - .50 = 52,119.50, less the 119.50 advance credit is 52,000.00. The deposits match
  // it exactly, so both the balance due and the overpayment are .00.
  EXPECT_EQ(text("Text8"), u"52,119.50");
  EXPECT_EQ(text("Text10"), u"52,000.00");
  EXPECT_EQ(text("Text11"), u"52,000.00");
  EXPECT_EQ(text("Text12"), u".00");
  EXPECT_EQ(text("Text13"), u".00");
  EXPECT_EQ(federal::CobraPremiums, amt("40"));
  EXPECT_EQ(text("Text15C"), u"4,500.03");
  EXPECT_EQ(text("Text15M"), u"54,000.78") << "the sum of the months";
  EXPECT_EQ(text("Text14"), u"IL");
  EXPECT_TRUE(ticked("Check6"));
  EXPECT_TRUE(monthlyShown());
  // isHidden() reports whether the box itself was hidden. isVisible() would be false for all of
  // them here, because the dialog has been filled but not shown.
  for (const char* shown : {"Text7D", "Text7E", "Text7F", "Text7G", "Text7H"})
    EXPECT_FALSE(box(shown)->isHidden()) << shown;
}

TEST_F(Frm944, TypedAdjustmentsAndTipsCarryThroughTheTotals) {
  // Replaces the 2008 chosen in set-up. It has to come before the totals and the fill, and it must
  // agree with the year of the payday entered below.
  year(2006);
  yearTotals();
  payroll::MonthlyLiability[13] = amt("52000");
  payroll::AdvanceEic = amt("119.50");
  payroll::TotalDeposits = amt("52000");
  // December's liability recorded on its last payday, which takes the typed adjustments.
  payroll::LiabilityGrid(12, 20) = payroll::LiabilityGrid(12, 32) = payroll::MonthlyLiability[12];
  // Month 12's whole liability sits on day 20 and again in slot 32, past any calendar day. Marking
  // the 20th as a payday gives the typed adjustments a date in December to land on.
  payroll::LiabilityGridKinds.paydays.insert(QDate(2006, 12, 20));
  federal::f944::Calc944Details2008();
  ASSERT_NO_FATAL_FAILURE(showForEditing(&dialog()));
  EXPECT_EQ(text("Text15L"), u"4,500.12");

  typeAndLeave(box("Text7D"), QStringLiteral("25"));
  EXPECT_EQ(federal::AdjIncomeTax, amt("25"));
  EXPECT_EQ(text("Text7H"), u"24.50");
  EXPECT_EQ(text("Text8"), u"52,144.50");
  EXPECT_EQ(text("Text10"), u"52,025.00");
  EXPECT_EQ(text("Text12"), u"25.00");
  EXPECT_EQ(text("Text15L"), u"4,525.12") << "December with the adjustment";
  typeAndLeave(box("Text7G"), QStringLiteral("-40.126"));  // to cents
  EXPECT_EQ(text("Text7G"), u"-40.13");
  EXPECT_EQ(federal::AdjAddSsMc, amt("-40.13"));
  EXPECT_EQ(text("Text7H"), u"-15.63");
  EXPECT_EQ(text("Text10"), u"51,984.87");
  EXPECT_EQ(text("Text12"), u".00");
  EXPECT_EQ(text("Text13"), u"15.13");
  EXPECT_EQ(text("Text7A"), u"-.50");
  EXPECT_EQ(text("Text15L"), u"4,484.99") << "the adjustments beyond the fractions of cents";
  EXPECT_EQ(text("Text15A"), u"4,500.01") << "January as recorded";

  // Tips typed in place of the gathered 1,500.00.
  typeAndLeave(box("Text5C"), QStringLiteral("1000"));
  EXPECT_EQ(text("Text5D"), u"124.00");
  EXPECT_EQ(text("Text5G"), u"28,058.00");
  EXPECT_EQ(text("Text12"), u".00");
  // The tip tax drops by 62.00, from 186.00 to 124.00, and the overpayment grows by the same
  // amount: 15.13 + 62.00 = 77.13.
  EXPECT_EQ(text("Text13"), u"77.13");

  typeAndLeave(box("Text2"), QStringLiteral("1"));  // line 1 alone
  EXPECT_EQ(text("Text2"), u"1.00");
  EXPECT_EQ(text("Text13"), u"77.13");

  port.expectMessage(QStringLiteral("Must be numeric value"));
  typeAndLeave(box("Text7E"), QStringLiteral("x"));
  EXPECT_EQ(text("Text7E"), u".00");
  // A refused entry must not reach the stored adjustment either. Checking only the box would miss
  // a value saved before the text was put back.
  EXPECT_EQ(federal::AdjSsMcTaxes, Currency());
  EXPECT_TRUE(port.allUsed());
  EXPECT_TRUE(ticked("Check6")) << "the schedule stays as the fill chose it";
}

// ---- Shared by both ------------------------------------------------------------------------------

template <class Dialog>
class BothEras : public Early944<Dialog> {};
using Dialogs = ::testing::Types<frm9442010, frm944>;
// Each TYPED_TEST below is built and run once for each dialog in the list. Members of the fixture
// need "this->" in those bodies because their base depends on TypeParam.
TYPED_TEST_SUITE(BothEras, Dialogs);

// Walks through the checks OK makes: state code, schedule, month amounts, final date. Each fault
// is repaired before the next is made, so that every click on OK raises just the one message
// expected.
TYPED_TEST(BothEras, OkRefusesWhatTheReturnCannotBePrintedWithout) {
  this->yearTotals();
  Era<TypeParam>::fill();
  ASSERT_TRUE(this->ticked("Check6"));
  ASSERT_NO_FATAL_FAILURE(showForEditing(&this->dialog()));

  this->box("Text14")->clear();
  this->port.expectMessage(QStringLiteral("Please Enter 2 Character State Code where you made deposits"));
  this->ok();
  this->box("Text14")->setText(QStringLiteral("  "));  // any two characters
  // Check6 was ticked by the fill, so this click clears it and leaves no schedule chosen. The
  // click after the refusal ticks it again for the month checks.
  this->click("Check6");
  this->port.expectMessage(QStringLiteral("Please Select Deposit Schedule"));
  this->ok();
  this->click("Check6");

  // A month box with no amount while the monthly schedule is ticked.
  for (const char* entry : {"", "n/a"}) {
    this->box("Text15E")->setText(QString::fromLatin1(entry));
    this->port.expectMessage(
        QStringLiteral("Please Enter an Amount for each Month of the Monthly Summary of Liability"));
    this->ok();
    EXPECT_EQ(QApplication::focusWidget(), this->box("Text15E")) << entry;
  }
  this->box("Text15E")->setText(QStringLiteral("4500.05"));

  // The final return with no date of final wages.
  this->click("Check1");
  // Ticking the final return opens the date box. The test stops here if it stays disabled, because
  // the focus check and the typed date below both need it.
  ASSERT_TRUE(this->box("Text16")->isEnabled());
  this->port.expectMessage(QStringLiteral("Please Enter the Date final wages paid"));
  this->ok();
  EXPECT_EQ(QApplication::focusWidget(), this->box("Text16"));
  EXPECT_TRUE(this->dialog().isVisible());
  EXPECT_TRUE(this->port.allUsed());

  typeAndLeave(this->box("Text16"), QStringLiteral("12/31/%1").arg(Era<TypeParam>::year));
  this->ok();
  EXPECT_FALSE(this->dialog().isVisible());
  // OK hides the dialog and keeps it loaded, so the figures can still be read from its boxes.
  // Unloading it would lose them.
  EXPECT_TRUE((base::Form<TypeParam>::loaded()));
  EXPECT_EQ(this->text("Text5A"), u"178,500.00");

  // Under the monthly schedule's threshold the month boxes are not asked for.
  this->dialog().show();
  // Ticking Check7 clears Check6, so the empty May box no longer matters. Clicking Check1 again
  // clears the final return, and OK then closes the dialog without a message.
  this->click("Check7");
  this->box("Text15E")->clear();
  this->click("Check1");
  this->ok();
  EXPECT_FALSE(this->dialog().isVisible());
}

TYPED_TEST(BothEras, CheckBoxesExcludeEachOther) {
  this->yearTotals();
  Era<TypeParam>::fill();
  ASSERT_TRUE(this->ticked("Check6"));
  this->click("Check7");
  EXPECT_FALSE(this->ticked("Check6"));
  EXPECT_FALSE(this->monthlyShown());
  this->click("Check6");
  EXPECT_FALSE(this->ticked("Check7"));
  EXPECT_TRUE(this->monthlyShown());
  this->click("Check3");
  this->click("Check4");
  EXPECT_FALSE(this->ticked("Check3"));
  this->click("Check1");
  this->click("Check1");
  EXPECT_TRUE(this->box("Text16")->isEnabled()) << "clearing the final return leaves the date box";
}

// Two hooks are exercised in the order a user meets them. The one after gathering replaces the
// dialog and fills it, and the one for details then shows that same dialog modally.
TYPED_TEST(BothEras, EachGatheringStartsFromAFreshDialogAndViewDetailsShowsIt) {
  federal::registerFederalReports();
  this->yearTotals();
  Era<TypeParam>::fill();
  this->click("Check1");  // from the earlier gathering
  this->box("Text16")->setText(QStringLiteral("12/31/2008"));
  this->box("Text7A")->setText(QStringLiteral("9.99"));

  // The marks made above in Check1, Text16 and Text7A would show up here if the old dialog were
  // filled again instead of being replaced.
  ASSERT_TRUE(shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::FiguresAfterGathering));
  EXPECT_FALSE(this->ticked("Check1"));
  EXPECT_FALSE(this->box("Text16")->isEnabled());
  EXPECT_EQ(this->text("Text16"), QString());
  EXPECT_EQ(this->text("Text7A"), u".00");
  EXPECT_EQ(this->text("Text5A"), u"178,500.00");

  // The answer is registered before the hook runs, because the modal dialog holds up the hook
  // until it is closed. Clicking OK inside the answer is what ends it.
  this->port.onModal(QString::fromLatin1(Era<TypeParam>::name),
                     [](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); });
  EXPECT_TRUE(shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::DetailDialog));
  EXPECT_TRUE(this->port.allUsed());
}

// ---- Registration by tax year -------------------------------------------------------------------

class Registration944 : public Early944<frm944> {};

TEST_F(Registration944, EachYearGetsItsOwnDialogAndYearsBeforeTheFormAreRefused) {
  federal::registerFederalReports();
  yearTotals();
  // Selects the year and runs the hook that fills the figures, in that order, since the hook picks
  // the dialog by the selected year. Its result is handed back for the caller to check.
  const auto gather = [](int y) {
    shell::SelectedYear = static_cast<std::int16_t>(y);
    return shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::FiguresAfterGathering);
  };
  for (const int y : {2006, 2007, 2008}) {
    ASSERT_TRUE(gather(y)) << y;
    EXPECT_TRUE(base::Form<frm944>::loaded()) << y;
    EXPECT_FALSE(base::Form<frm9442010>::loaded()) << y;
    EXPECT_EQ(box("Text5A")->text(), u"178,500.00") << y;
  }
  ASSERT_TRUE(gather(2010));
  // Gathering for 2010 must also drop the dialog left from 2008. Otherwise the figures of two
  // different years would be loaded side by side.
  EXPECT_FALSE(base::Form<frm944>::loaded());
  EXPECT_TRUE(base::Form<frm9442010>::loaded());
  // These are the years on either side of 2010. Both go to frm944New, so 2010 is an exception
  // inside that dialog's range and not the start of a new one.
  for (const int y : {2009, 2011}) {
    ASSERT_TRUE(gather(y)) << y;
    EXPECT_FALSE(base::Form<frm9442010>::loaded()) << y;
    EXPECT_TRUE(base::Form<federal::f944::frm944New>::loaded()) << y;
  }

  const QString refusal =
      QStringLiteral("Form 944 was first filed for tax year 2006. Please select tax year 2006 or later.");
  // The refusal is asked for directly first and then expected as a message from both hooks, so one
  // wording is held to in three places.
  EXPECT_EQ(shell::reportYearRefusal(shell::ReportCode::Federal944, 2005), refusal);
  port.expectMessage(refusal);
  gather(2005);
  EXPECT_FALSE(base::Form<frm944>::loaded()) << "no figures built on a later year's lines";
  EXPECT_FALSE(base::Form<federal::f944::frm944New>::loaded());
  // Asking for the details of a refused year has to raise the message again and must not load a
  // dialog on the way.
  port.expectMessage(refusal);
  shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::DetailDialog);
  EXPECT_FALSE(base::Form<frm944>::loaded());
  EXPECT_TRUE(port.allUsed());
}

}  // namespace
