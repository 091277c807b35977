// View Form's entry checks as one table: for a report, one box given a content over entries that
// otherwise pass, the message, title and focused box that follow (or none when the entry passes).

#include "dispatch/entrychecks.h"
#include "support/case_name.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using dispatch::BoxPlace;
using dispatch::EntryBoxes;
using shell::ReportCode;

// Entries every report's checks pass: the company block, the accounts, the frames' counts, rates
// and amounts, and the detail dialogs' boxes.
EntryBoxes passingEntries() {
  // The main window and the detail dialog have separate maps from box name to text. Boxes not
  // listed, such as Text14, Text40 or Text46, are simply absent, and the checks must accept that.
  EntryBoxes b;
  // One set serves all reports, because a report's checks look at the boxes they name and pass
  // over the others. A new check that requires a box needs a passing text here.
  for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Text3", "Harbor & Pine Outfitters, Inc."},
           {"Text6", "120 Dock Street"},
           {"Text7", "Portland, OR 97209"},
           {"Text1", "123-4567-8"},
           {"Text11", "12-3456789"},
           {"Text2", "4"},
           {"Text4", "4"},
           {"Text5", "5"},  // DE-6 months
           {"Text15", "3.4"},
           {"Text16", "0.1"},  // DE-7 rates
           {"Text23", "2"},
           {"Text18", "2"},
           {"Text24", "3"},  // C-3 months
           {"Text27", "2.7"},
           {"Text22", "1,000.00"},
           {"Text28", "900.00"},
           {"Text25", "0.00"},
           {"Text62", "0.00"},
           {"Text26", "0.00"},
           {"Text30", "24.30"},
           {"Text29", "24.30"},
           {"Text43", "2"},
           {"Text47", "2"},
           {"Text42", "3"},  // UCT-6 months
           {"Text39", "2.7"},
           {"Text38", "1000"},
           {"Text37", "0"},
           {"Text35", "1000"},
           {"Text41", "27"},
           {"Text70", "3"},  // 943
       }) {
    b.mainWindow.insert(QString::fromLatin1(box), QString::fromLatin1(text));
  }
  // A tick box is held as text too, "1" for ticked and "0" for not. The cases that refuse a 941
  // turn this one to "0".
  b.detailDialog.insert(QStringLiteral("Check5"), QStringLiteral("1"));   // 941 deposit schedule
  // Needed for the fourth quarter from 2014, where an IL-941 without the count is refused.
  b.detailDialog.insert(QStringLiteral("Text10"), QStringLiteral("14"));  // IL-941 W-2s
  return b;
}

// One row changes a single box over the passing entries, so a refusal can be traced to that box.
// Where message is "", the title and focus are not compared.
struct Case {
  const char* text;  // case name
  // A plain number that the test turns into a ReportCode; 20 is Form 941 and 12 the Texas C-3, for
  // example.
  int code;
  // Part of the choice of checks and not just a label: an IL-941 for the fourth quarter lets an
  // empty W-2 count pass in 2012 and refuses it in 2015.
  int year;
  // Empty for the reports made for a whole year, such as the DE-7 and Form 943.
  const char* quarter;
  // Tells which of the two maps holds the box. The same name can occur in both, as MaskEdBox1 does
  // for the C-3 and for the IL-941 dialog.
  BoxPlace place;
  const char* box;
  // Replaces the passing text of the box, or adds the box when the passing entries do not have it.
  const char* content;
  const char* message;  // "" when the entries pass
  const char* title;    // "" for the application's title
  // In these rows a refused main-window box is named here, while a refusal over a detail dialog's
  // box leaves the field empty.
  const char* focus;    // "" when the focus stays
};

constexpr auto M = BoxPlace::MainWindow;
constexpr auto D = BoxPlace::DetailDialog;
// The messages are compared as whole texts, so a change of wording in the program has to be made
// here as well.
constexpr const char* kAccount = "Employer Account # not filled in";
constexpr const char* kAccountTitle = "Invalid Account Number";
constexpr const char* kDeposit =
    "941 Deposit schedule not checked. Please click the View Details and choose a deposit schedule";
// Shared by the C-3 and the UCT-6, which differ in the title, "UI Rate" or "Tax Rate". The DE-7
// has a longer message of its own, written out in its row.
constexpr const char* kUiRate = "Enter a valid Unemployment Insurance Rate for the appropriate period.";
// Expected when a fifth address line is filled on a form with room for three. The UC018 accepts
// the same five lines, and a fourth line passes because it is joined to the street.
constexpr const char* kThreeLines =
    "Only 3 lines of Name and Address fit on this form: the name, the street (a second street line is joined "
    "to it) and the city line. Please shorten the address in the Company Information box of the main window. "
    "This change will only affect this report. It will not affect your QuickBooks Company Data.";
constexpr const char* kName = "Invalid Name and Address";
// The refusal of a box that takes a phone, written out for the box's caption.
#define PHONE_REFUSAL(caption)                                                       \
  "The box \"" caption                                                               \
  "\" takes a telephone number of ten digits with its area code, as (602) 555-0100 " \
  "or 602-555-0100, and an extension after it if there is one, as x123."

// Many rows stand on either side of a limit. A month count of "0" passes, but "00" and "0.0" are
// refused. Empty gross wages pass for the C-3 and are refused for the UCT-6. An empty UCT-6
// penalty passes, while one of three blanks does not. A C-3 rate of "3.1%" passes and a lone "%"
// does not, and both -1 and -0.5 are refused. A phone may be blank or carry a country code or an
// extension, but seven, nine or eleven digits are refused.
const Case kCases[] = {
    // Form 941: the deposit schedule of the year's dialog.
    {"941 2010 nothing ticked", 20, 2010, "1", D, "Check5", "0", kDeposit, "", ""},
    {"941 2010 line 10 under 2500", 20, 2010, "1", D, "Check7", "1", "", "", ""},
    {"941 2004 monthly", 20, 2004, "1", D, "Check6", "1", "", "", ""},
    // (Check5 off and only Check7 on: before 2005 the dialog has no such box.)
    {"941 2004 nothing ticked", 20, 2004, "1", D, "Check5", "0", kDeposit, "", ""},
    // Accounts.
    {"DE-542 account blank", 45, 2025, "1", M, "Text1", "", kAccount, kAccountTitle, "Text1"},
    {"A-3 account blanks", 33, 2025, "1", M, "Text1", "   ", kAccount, kAccountTitle, "Text1"},
    {"NCUI 101 account blank", 42, 2025, "1", M, "Text1", "", kAccount, kAccountTitle, "Text1"},
    {"UC-2A needs no account", 29, 2025, "1", M, "Text1", "", "", "", ""},
    // IL-941 W-2 count in the fourth quarter from 2014.
    {"IL-941 2015 Q4 no W-2s", 27, 2015, "4", D, "Text10", "",
     "4th Quarter or Annual Filer requires total number of W-2's for the year. Click View Details Button and "
     "enter total w2's",
     "W-2's", ""},
    {"IL-941 2012 Q4 no W-2s", 27, 2012, "4", D, "Text10", "", "", "", ""},
    {"IL-941 2015 Q3 no W-2s", 27, 2015, "3", D, "Text10", "", "", "", ""},
    // DE-6, DE-3 quarterly, DE 9: account and month counts.
    {"DE-6 account blank", 1, 2010, "1", M, "Text1", "", kAccount, kAccountTitle, "Text1"},
    {"DE-6 month 1 empty", 1, 2010, "1", M, "Text2", "", "First Month Employees not valid",
     "Invalid First Month", "Text2"},
    {"DE-6 month 1 zero", 1, 2010, "1", M, "Text2", "0", "", "", ""},
    {"DE-6 month 1 double zero", 1, 2010, "1", M, "Text2", "00", "First Month Employees not valid",
     "Invalid First Month", "Text2"},
    {"DE-6 month 1 letters", 1, 2010, "1", M, "Text2", "abc", "First Month Employees not valid",
     "Invalid First Month", "Text2"},
    {"DE-6 month 1 negative", 1, 2010, "1", M, "Text2", "-3", "First Month Employees not valid",
     "Invalid First Month", "Text2"},
    {"DE-3 month 2 zero point zero", 43, 2025, "2", M, "Text4", "0.0", "Second Month Employees not valid",
     "Invalid Second Month", "Text4"},
    {"DE 9 month 3 empty", 52, 2025, "1", M, "Text5", "", "Third Month Employees not valid",
     "Invalid Third Month", "Text5"},
    {"DE 9 previous payments letters", 52, 2025, "1", M, "Text14", "abc", "Previous Payments Not Numeric",
     "Invalid Previous Payments", "Text14"},
    // Texas C-3.
    {"C-3 account blank", 12, 2025, "1", M, "Text1", "", kAccount, kAccountTitle, "Text1"},
    {"C-3 M1 empty", 12, 2025, "1", M, "Text23", "", "First Month Employees not valid", "Invalid First Month",
     "Text23"},
    {"C-3 M2 empty", 12, 2025, "1", M, "Text18", "", "Second Month Employees not valid",
     "Invalid Second Month", "Text18"},
    {"C-3 M3 letters", 12, 2025, "1", M, "Text24", "x", "Third Month Employees not valid",
     "Invalid Third Month", "Text24"},
    {"C-3 federal ID blank", 12, 2025, "1", M, "Text11", "", "Federal ID # not filled in",
     "Invalid Federal ID Number", "Text11"},
    {"C-3 rate empty", 12, 2025, "1", M, "Text27", "", "", "", ""},
    {"C-3 rate percent", 12, 2025, "1", M, "Text27", "3.1%", "", "", ""},
    {"C-3 rate lone percent", 12, 2025, "1", M, "Text27", "%", kUiRate, "UI Rate", "Text27"},
    {"C-3 rate minus one", 12, 2025, "1", M, "Text27", "-1", kUiRate, "UI Rate", "Text27"},
    {"C-3 rate minus a half", 12, 2025, "1", M, "Text27", "-0.5", kUiRate, "UI Rate", "Text27"},
    {"C-3 gross letters", 12, 2025, "1", M, "Text22", "abc", "Gross Wages Not Numeric", "Invalid Gross Wages",
     "Text22"},
    {"C-3 gross empty", 12, 2025, "1", M, "Text22", "", "", "", ""},
    {"C-3 taxable letters", 12, 2025, "1", M, "Text28", "x", "Taxable Wages Not Numeric",
     "Invalid Taxable Wages", "Text28"},
    {"C-3 penalty letters", 12, 2025, "1", M, "Text25", "x", "Penalty Not Numeric", "Invalid Penalty",
     "Text25"},
    {"C-3 interest letters", 12, 2025, "1", M, "Text62", "x", "Interest Not Numeric", "Invalid Interest",
     "Text62"},
    {"C-3 balance letters", 12, 2025, "1", M, "Text26", "x", "Balance Not Numeric", "Invalid Balance",
     "Text26"},
    {"C-3 tax due letters", 12, 2025, "1", M, "Text30", "x", "Tax Due Not Numeric", "Invalid Tax Due",
     "Text30"},
    {"C-3 total due letters", 12, 2025, "1", M, "Text29", "x", "Total Due Not Numeric", "Invalid Total Due",
     "Text29"},
    // IL-501 and IL-W-3.
    {"IL-501 federal ID blank", 47, 2025, "1", M, "Text11", "", "Federal ID not filled in", kAccountTitle,
     "Text11"},
    {"IL-W-3 federal ID blank", 48, 2025, "4", M, "Text11", "", "Federal ID not filled in", kAccountTitle,
     "Text11"},
    // UCT-6 family.
    {"UCT-6 month 1 empty", 4, 2025, "1", M, "Text43", "", "First Month Employees not valid",
     "Invalid First Month", "Text43"},
    {"UI-3/40 month 2 empty", 6, 2025, "1", M, "Text47", "", "Second Month Employees not valid",
     "Invalid Second Month", "Text47"},
    {"UC018 month 3 empty", 22, 2025, "1", M, "Text42", "", "Third Month Employees not valid",
     "Invalid Third Month", "Text42"},
    {"UCT-6 federal ID blank", 4, 2025, "1", M, "Text11", "", "Federal ID # not filled in",
     "Invalid Federal ID Number", "Text11"},
    {"UCT-6 rate minus one", 4, 2025, "1", M, "Text39", "-1", kUiRate, "Tax Rate", "Text39"},
    {"UCT-6 gross empty", 4, 2025, "1", M, "Text38", "", "Gross Wages Not Numeric", "Invalid Gross Wages",
     "Text38"},
    {"UCT-6 excess empty", 4, 2025, "1", M, "Text37", "", "Excess Wages", "Invalid Excess Wages", "Text37"},
    {"UCT-6 taxable letters", 4, 2025, "1", M, "Text35", "x", "Taxable Wages Not Numeric",
     "Invalid Taxable Wages", "Text35"},
    {"UCT-6 tax due empty", 4, 2025, "1", M, "Text41", "", "Tax Due Not Numeric", "Invalid Tax Due",
     "Text41"},
    {"UCT-6 penalty empty", 4, 2025, "1", M, "Text40", "", "", "", ""},
    {"UCT-6 penalty three blanks", 4, 2025, "1", M, "Text40", "   ", "Penalty Due Not Numeric",
     "Invalid Penalty Due", "Text40"},
    {"UCT-6 interest letters", 4, 2025, "1", M, "Text36", "x", "Interest Due Not Numeric",
     "Invalid Interest Due", "Text36"},
    {"UCT-6 total letters", 4, 2025, "1", M, "Text45", "x", "Total Due Not Numeric", "Invalid Total Due",
     "Text45"},
    // A block of four lines fits: the second street line joins the first.
    {"UCT-6 fourth address line", 4, 2025, "1", M, "Text8", "Suite 9", "", "", ""},
    {"UI-3/40 fifth address line", 6, 2025, "1", M, "Text9", "USA", kThreeLines, kName, "Text9"},
    {"UC018 five lines", 22, 2025, "1", M, "Text9", "USA", "", "", ""},
    // DE-7 and DE-3 annual household.
    {"DE-7 federal ID blank", 2, 2010, "", M, "Text11", "", "Federal ID # not filled in",
     "Invalid Federal ID Number", "Text11"},
    {"DE-3 annual federal ID blank", 44, 2025, "", M, "Text11", "", "", "", ""},
    {"DE-7 previous payments letters", 2, 2010, "", M, "Text14", "abc", "Previous Payments Not Numeric",
     "Invalid Previous Payments", "Text14"},
    {"DE-7 SUI rate minus one", 2, 2010, "", M, "Text15", "-1",
     "Enter a valid Unemployment Insurance Rate for the appropriate period. For your rate, see DE-7 form "
     "sent "
     "to you by the Employment Development Department",
     "UI Rate", "Text15"},
    {"DE-3 annual ETT rate letters", 44, 2025, "", M, "Text16", "x",
     "Enter a valid ETT Rate for the appropriate period.", "ETT Rate", "Text16"},
    // The company block, every report.
    {"941 name blank", 20, 2025, "1", M, "Text3", "", "Name and Address line 1 not filled in", kName,
     "Text3"},
    {"unemployment report line 2 blank", 14, 2025, "1", M, "Text6", " ",
     "Name and Address line 2 not filled in", kName, "Text6"},
    {"journal line 3 blank", 19, 2025, "1", M, "Text7", "", "Name and Address line 3 not filled in", kName,
     "Text7"},
    // Form 943 and the FUTA returns: boxes that are not blank hold amounts.
    {"943 employees letters", 21, 2025, "", M, "Text70", "abc", "Non Numeric Data", "", "Text70"},
    {"943 adjustments letters", 21, 2025, "", M, "Text71", "abc", "Non Numeric Data", "", "Text71"},
    {"943 COBRA amount letters", 21, 2025, "", M, "Text33", "12,5x", "Non Numeric Data", "", "Text33"},
    {"940 FUTA box letters", 51, 2025, "", D, "Text72", "x", "Non Numeric Data", "", ""},
    {"940-EZ FUTA box letters", 25, 2005, "", D, "Text69", "1.2.3", "Non Numeric Data", "", ""},
    // A phone typed in a frame, or in the IL-941 dialog left open: blank, or ten digits however typed.
    {"UCT-6 phone blank", 4, 2025, "1", M, "Text46", "  ", "", "", ""},
    {"UCT-6 phone with country code", 4, 2025, "1", M, "Text46", "1-312-555-0100", "", "", ""},
    {"UI-3/40 phone with extension", 6, 2025, "1", M, "Text46", "+1 312 555 0100 ext. 12", "", "", ""},
    {"UC018 phone of seven digits", 22, 2025, "1", M, "Text46", "555-0100", PHONE_REFUSAL("Phone"),
     "Invalid Phone", "Text46"},
    {"C-3 telephone of eleven digits", 12, 2025, "1", M, "MaskEdBox1", "512-555-01000",
     PHONE_REFUSAL("Telephone #"), "Invalid Phone", "MaskEdBox1"},
    {"DE-88 preparer phone with letters", 23, 2025, "1", M, "MaskEdBox6", "916-555-CALL",
     PHONE_REFUSAL("Preparers Phone Number"), "Invalid Phone", "MaskEdBox6"},
    {"DE-88 preparer phone dotted", 23, 2025, "1", M, "MaskEdBox6", "916.555.0100", "", "", ""},
    {"IL-941 2012 phone of nine digits", 27, 2012, "1", D, "MaskEdBox1", "312-555-010",
     PHONE_REFUSAL("Phone"), "Invalid Phone", ""},
};

// Holds no state of its own; a case builds its boxes anew, so the order of the rows does not
// matter.
class EntryCheckTable : public ::testing::TestWithParam<Case> {};

// Takes one row through the same two calls each time: entryChecksOf chooses the checks for the
// report and period, and checkEntries runs them over the boxes and returns the outcome.
TEST_P(EntryCheckTable, RefusesWithItsMessageTitleAndFocus) {
  const Case& c = GetParam();
  EntryBoxes boxes = passingEntries();
  // The index operator creates the box when it is absent, which rows for Text8, Text9 or Text46
  // rely on.
  boxes.of(c.place)[QString::fromLatin1(c.box)] = QString::fromLatin1(c.content);
  // The year and the quarter matter as much as the report: the W-2 count is demanded for 2015 Q4,
  // but not for 2015 Q3 or 2012 Q4.
  const auto checks = dispatch::entryChecksOf(ReportCode{c.code}, c.year, QString::fromLatin1(c.quarter));
  // The boxes are passed as a variable that can be changed, because the checks write their
  // defaults into it.
  const dispatch::EntryOutcome outcome = dispatch::checkEntries(checks, boxes);
  if (*c.message == '\0') {
    // The text after the expectation is evaluated just when it fails, which is when a refusal
    // exists, so the dereference does not touch an empty optional.
    EXPECT_FALSE(outcome.refusal.has_value()) << outcome.refusal->message.toStdString();
    return;
  }
  // Has to be an assertion and not an expectation, because the lines below dereference the
  // refusal.
  ASSERT_TRUE(outcome.refusal.has_value());
  EXPECT_EQ(outcome.refusal->message, QString::fromLatin1(c.message));
  EXPECT_EQ(outcome.refusal->title, QString::fromLatin1(c.title));
  // The focus is the name of a box, not a widget, so the table can run without a window.
  EXPECT_EQ(outcome.refusal->focus, QString::fromLatin1(c.focus));
}

// Makes one test of each row and names it by the row's first field. Test names within a suite must
// differ in googletest, so a new row needs a text of its own.
INSTANTIATE_TEST_SUITE_P(ViewForm, EntryCheckTable, ::testing::ValuesIn(kCases), test::NameByFirstField());

// Goes through the whole catalogue, so a report added there is covered without a change here. If
// its checks need a box that passingEntries lacks, this test fails and names the report.
TEST(EntryChecks, EveryReportPassesTheEntriesOfItsForm) {
  for (const shell::Report& r : shell::reportCatalogue()) {
    // Built anew for each report, since a run can write defaults into the boxes and they would
    // otherwise reach the next report.
    EntryBoxes boxes = passingEntries();
    // The fourth quarter is the stricter choice: it brings in the IL-941 W-2 count, which the
    // passing entries answer with 14.
    const auto checks = dispatch::entryChecksOf(r.code, 2025, QStringLiteral("4"));
    const dispatch::EntryOutcome outcome = dispatch::checkEntries(checks, boxes);
    EXPECT_FALSE(outcome.refusal.has_value())
        << r.titleText().toStdString() << ": " << outcome.refusal->message.toStdString();
  }
}

// Shows that the outcome is built up as the checks run: a refusal does not throw away the defaults
// and the rate that earlier checks have given.
TEST(EntryChecks, PassingChecksGiveTheirDefaultsAndRatesEvenWhenALaterOneRefuses) {
  EntryBoxes boxes = passingEntries();
  // Penalty, interest and balance of the C-3, each left empty so that each has to produce a
  // default.
  for (const char* box : {"Text25", "Text62", "Text26"})
    boxes.mainWindow[QString::fromLatin1(box)] = QString();
  // Blanks on both sides and a percent sign, all of which have to be dropped before the rate is
  // read.
  boxes.mainWindow[QStringLiteral("Text27")] = QStringLiteral(" 3.1% ");
  // The total due is refused here, and it must be checked after the rate and the three empty boxes
  // for their results to be in the outcome.
  boxes.mainWindow[QStringLiteral("Text29")] = QStringLiteral("x");
  const auto outcome =
      dispatch::checkEntries(dispatch::entryChecksOf(ReportCode::TxC3, 2025, QStringLiteral("1")), boxes);
  ASSERT_TRUE(outcome.refusal.has_value());
  EXPECT_EQ(outcome.refusal->message, QStringLiteral("Total Due Not Numeric"));
  // The raw value counts ten-thousandths, so a rate of 3.1 is 31000.
  EXPECT_EQ(outcome.stateUiRate, Currency::fromRaw(31000));
  // Asserts the number first, because the loop below would pass without comparing anything if no
  // default had been recorded.
  ASSERT_EQ(outcome.defaults.size(), 3u);
  for (const dispatch::BoxDefault& d : outcome.defaults)
    EXPECT_EQ(d.text, QStringLiteral("0.00")) << d.box.toStdString();

  // An empty C-3 rate stores 0; the UCT-6 penalty and interest become "0"; the 943 count "0" and
  // its amounts "0.00"; the FUTA boxes "0.00".
  boxes = passingEntries();
  // Leaving the rate out is allowed, unlike a lone percent sign, and the rate stored is then zero.
  boxes.mainWindow[QStringLiteral("Text27")] = QString();
  EXPECT_EQ(
      dispatch::checkEntries(dispatch::entryChecksOf(ReportCode::TxC3, 2025, QStringLiteral("1")), boxes)
          .stateUiRate,
      Currency());
  // Names for one box at a time the text it must hold after the checks. The FUTA box is in the
  // detail dialog and the others are in the main window.
  const struct {
    ReportCode code;
    BoxPlace place;
    const char* box;
    const char* given;
  } defaults[] = {
      {ReportCode::FlUct6, M, "Text40", "0"},        {ReportCode::FlUct6, M, "Text36", "0"},
      {ReportCode::Federal943, M, "Text70", "0"},    {ReportCode::Federal943, M, "Text74", "0.00"},
      {ReportCode::Federal943, M, "Text33", "0.00"}, {ReportCode::Federal940, D, "Text75", "0.00"},
  };
  for (const auto& d : defaults) {
    // Starts again from the passing entries, so that a default written for the box before does not
    // stay in the set.
    boxes = passingEntries();
    // The box is taken out altogether and not just emptied, so an absent box has to get its
    // default as an empty one does. Removing a box that was not there changes nothing.
    boxes.of(d.place).remove(QString::fromLatin1(d.box));
    const auto out =
        dispatch::checkEntries(dispatch::entryChecksOf(d.code, 2025, QStringLiteral("1")), boxes);
    EXPECT_FALSE(out.refusal.has_value()) << d.box;
    // Reads the boxes and not the outcome's list of defaults: the text must have been written into
    // the set that was passed in.
    EXPECT_EQ(boxes.of(d.place).value(QString::fromLatin1(d.box)), QString::fromLatin1(d.given)) << d.box;
  }
}

// The DE-7 rates go into two fields of the outcome, caUiRate and caEttRate, apart from the
// stateUiRate that the C-3 fills.
TEST(EntryChecks, CaliforniaRatesAreStoredWithoutTheirPercentSign) {
  EntryBoxes boxes = passingEntries();
  boxes.mainWindow[QStringLiteral("Text15")] = QStringLiteral("2.5%");
  // An empty ETT rate is no refusal and is stored as zero, whereas letters in this box are
  // refused, as the table's row for the annual DE-3 shows.
  boxes.mainWindow[QStringLiteral("Text16")] = QString();
  const auto outcome =
      dispatch::checkEntries(dispatch::entryChecksOf(ReportCode::CaDe7, 2010, QString()), boxes);
  // Checked first, because a refusal could leave the rates at zero and make the comparisons below
  // harder to read.
  EXPECT_FALSE(outcome.refusal.has_value());
  // 2.5 in ten-thousandths, with the percent sign dropped and no division by one hundred.
  EXPECT_EQ(outcome.caUiRate, Currency::fromRaw(25000));
  EXPECT_EQ(outcome.caEttRate, Currency());
}

}  // namespace
