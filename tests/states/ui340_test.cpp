// The Illinois UI-3/40: the pages a quarter takes, the front page's and the continuation pages'
// fields from given figures and employees; then the sample company's first quarter of 2025 through
// the main window: the details frame after Get Payroll Data, employees added in Edit Employee
// Details so that the return runs onto a continuation page, and the filled return read back
// against the wage table.

#include "base/cutnotes.h"
#include "base/format.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "dispatch/formfill.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/settings.h"
#include "state_gathering.h"
#include "states/il/ui340pdf.h"
#include "support/case_name.h"
#include "support/pdf_support.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
using states::il::Ui340Return;

// Takes the parsed value with no fallback, so the texts given in the tests must be valid amounts.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// Texts of a details frame with the unevenness of typing: "4 " and " Owner " carry blanks that the
// front page must drop, and 12345.6 must come out as 12,345.60. The wages agree with each other:
// 12,345.60 less 3,345.60 is 9,000.00.
shell::UiDetails frameBoxes() {
  shell::UiDetails b;
  b.paidInMonth[0] = u"3"_s;
  b.paidInMonth[1] = u"4 "_s;
  b.paidInMonth[2] = u"3"_s;
  b.grossWages = u"12345.6"_s;
  b.excessWages = u"3345.6"_s;
  b.taxableWages = u"9000"_s;
  b.taxDue = u"243.00"_s;
  b.penalty = u"0"_s;
  b.interest = u"0"_s;
  b.totalDue = u"243.00"_s;
  b.title = u" Owner "_s;
  b.phone = u"312-555-0100"_s;
  return b;
}

// A return for the first quarter of 2025 with as many numbered employees as asked for. The two
// account numbers carry blanks at their ends, which the front page is expected to drop.
Ui340Return quarter(int employees, const shell::UiDetails& boxes = frameBoxes()) {
  Ui340Return r;
  r.frame = states::common::readUiFrame(boxes);
  r.year = 2025;
  r.quarter = u"1"_s;
  r.federalId = u" 36-1234567 "_s;
  r.stateId = u" 1234567-8"_s;
  r.name = u"Prairie Tools"_s;
  r.street = u"1 Lake Street, Suite 2"_s;
  r.cityLine = u"Chicago IL 60601"_s;
  for (int i = 1; i <= employees; ++i) {
    states::common::QuarterWageRow e;
    e.ssn = u"100-10-%1"_s.arg(i, 4, 10, QChar(u'0'));
    e.lastName = u"Lee%1"_s.arg(i);
    e.firstName = u"Ann"_s;
    // Only the first employee has a middle initial; the others have a blank, so names are checked
    // with and without one.
    e.middle = i == 1 ? u"Q"_s : u" "_s;
    // Employee i earns i dollars and 5 cents, so 37 has 37.05. An amount on a page therefore tells
    // whose it is, and the sums are easy to work out.
    e.totalWages = Currency::fromCents(100 * i + 5);
    r.employees.append(e);
  }
  return r;
}

TEST(Ui340Fields, TheFrontPageFromTheFrameAndItsEmployees) {
  Ui340Return r = quarter(20);
  // Employee 5 keeps the line and shows only the first name.
  r.employees[4].lastName.clear();
  r.employees[5].totalWages = amt("1234.05");
  // Less than a dollar: the dollars box is expected to show "0" and not stay empty.
  r.employees[6].totalWages = amt("0.50");
  r.employees[7].ssn = u"412083216"_s;  // kept by QuickBooks without its hyphens
  // Several values are split over boxes: the account number at its hyphen into 1234567 and 8, the
  // phone into 312 and 555-0100, each social security number into three parts, and an amount into
  // dollars and two-digit cents, so 1,234.05 gives "1,234" and "05". A nullptr marks a title
  // expected without a value.
  dispatchtest::expectFields(states::il::ui340FrontPage(r), {{"Qtr/Yr", "2025/1"},
                                                             {"Yr Ending", "03/31/25"},
                                                             {"FEIN", "36-1234567"},
                                                             {"Account #", "1234567"},
                                                             {"Check digit", "8"},
                                                             {"Employer Information", "Prairie Tools"},
                                                             {"Address", "1 Lake Street, Suite 2"},
                                                             {"City State Zip", "Chicago IL 60601"},
                                                             {"1st Qtr", "3"},
                                                             {"2nd Qtr", "4"},
                                                             {"3rd Qtr", "3"},
                                                             {"Wages", "12,345.60"},
                                                             {"dollar", "12,345"},
                                                             {"cent", "60"},
                                                             {"Less wages", "3,345.60"},
                                                             {"Taxable wages", "9,000.00"},
                                                             {"Total wages", "243.00"},
                                                             {"Contributions due", nullptr},
                                                             {"Penalty", nullptr},
                                                             {"Add interest", nullptr},
                                                             {"Total payment due", "243.00"},
                                                             {"Title", "Owner"},
                                                             {"Area code", "312"},
                                                             {"Phone", "555-0100"},
                                                             {"page", "2"},
                                                             {"SSN1-1", "100"},
                                                             {"SSN1-2", "10"},
                                                             {"SSN1-3", "0001"},
                                                             {"Name1", "Ann Q Lee1"},
                                                             {"Dollars1", "1"},
                                                             {"Cents1", "05"},
                                                             {"Name2", "Ann Lee2"},
                                                             {"Name5", "Ann"},
                                                             {"SSN5-3", "0005"},
                                                             {"Dollars6", "1,234"},
                                                             {"Cents6", "05"},
                                                             {"Dollars7", "0"},
                                                             {"Cents7", "50"},
                                                             {"SSN8-1", "412"},
                                                             {"SSN8-2", "08"},
                                                             {"SSN8-3", "3216"},
                                                             {"SSN19-3", "0019"},
                                                             {"SSN20-1", nullptr}});
}

// Two choices made from the frame. The tax goes to "Total wages" while gross wages are below
// 50,000 and to "Contributions due" from 50,000.00 on, never to both. Penalty and interest each
// have a box, left unwritten for a plain "0".
TEST(Ui340Fields, WhereTheContributionsPenaltyAndInterestGo) {
  struct Case {
    const char* name;
    const char* gross;
    const char* penalty;
    const char* interest;
    dispatchtest::ExpectedFields expected;
  };
  // The first two cases lie one cent apart on either side of the limit. The penalty drops trailing
  // zeros but keeps its point, so 25.50 prints "25.5" and a typed 0.00 prints "0."; interest keeps
  // two decimals, so 12.5 prints "12.50".
  const Case cases[] = {
      {"just below 50,000",
       "49999.99",
       "0",
       "0",
       {{"Total wages", "243.00"}, {"Contributions due", nullptr}}},
      {"50,000", "50,000.00", "0", "0", {{"Total wages", nullptr}, {"Contributions due", "243.00"}}},
      {"a penalty of 25.50", "1", "25.50", "0", {{"Penalty", "25.5"}, {"Add interest", nullptr}}},
      {"a penalty typed 0.00", "1", "0.00", "0", {{"Penalty", "0."}}},
      {"a penalty of 1250.75", "1", "1250.75", "0", {{"Penalty", "1,250.75"}}},
      {"interest", "1", "0", "12.5", {{"Penalty", nullptr}, {"Add interest", "12.50"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from fresh boxes and replaces only these three texts, so nothing carries
    // over from the case before.
    shell::UiDetails boxes = frameBoxes();
    boxes.grossWages = QString::fromLatin1(c.gross);
    boxes.penalty = QString::fromLatin1(c.penalty);
    boxes.interest = QString::fromLatin1(c.interest);
    const Ui340Return r = quarter(1, boxes);
    dispatchtest::expectFields(states::il::ui340FrontPage(r), c.expected);
  }
}

TEST(Ui340Fields, ContinuationPagesOfEighteenWithTheirOwnTotal) {
  // Thirty-eight employees take three pages: 19 in front, 18 on page 2 and the last one alone on
  // page 3.
  Ui340Return r = quarter(38);
  // Index 19 is employee 20, the first line of page 2, whose name there is expected to be only
  // "Ann".
  r.employees[19].lastName.clear();
  dispatchtest::expectFields(states::il::ui340ContinuationPage(r, 2), {{"1", " 1234567-8"},
                                                                       {"3", "03/31/25"},
                                                                       {"4", "2 of 3"},
                                                                       {"6", "100-10-0020"},
                                                                       {"7", "Ann"},
                                                                       {"8", "20.05"},
                                                                       {"57", "100-10-0037"},
                                                                       {"58", "Ann Lee37"},
                                                                       {"59", "37.05"},
                                                                       {"60", nullptr},
                                                                       {"222", "513.90"}});
  EXPECT_EQ(states::il::ui340ContinuationPage(r, 2).value(u"2"_s),
            u"Prairie Tools\n1 Lake Street, Suite 2\nChicago IL 60601");
  dispatchtest::expectFields(
      states::il::ui340ContinuationPage(r, 3),
      {{"4", "3 of 3"}, {"6", "100-10-0038"}, {"8", "38.05"}, {"9", nullptr}, {"222", "38.05"}});
}

// A name as long as the one that once filled a return's box: "Harbor " over and over.
QString endlessName() { return u"Harbor "_s.repeated(15'001) + u"Pine."_s; }

// What a name or address box of the front page takes of a value: the whole value when it fits; else
// its words that fit, or a word wider than the box cut where the box ends; each cut noted by the box's
// caption with what it kept in full. Any other box is never cut.
struct NameCut {
  // Kept as the first member because test::NameByFirstField names the cases by it; the texts must
  // differ, since test names in a suite may not repeat.
  const char* text;  // the case
  // The file name of the blank form, so one suite can check boxes of several states' forms.
  const char* form;
  // The title of the box in the blank form, without a page number, as the form is filled here
  // directly and not joined into a return.
  const char* title;
  QString value;
  // What the box must hold after filling. It equals the value when that fits, line breaks
  // included.
  QString shown;
  // The notes expected from the fill, empty when nothing was cut. A note gives the page, the box's
  // caption, what was kept and the start of what was left out.
  QStringList notes;
};

// Holds no state of its own; it only ties the suite to its parameter type.
class Ui340NameCut : public ::testing::TestWithParam<NameCut> {};

TEST_P(Ui340NameCut, TheBoxHoldsWhatShows) {
  // Declared before the build, so it is destroyed after it and the folder outlives whatever the
  // build still has open in it.
  QTemporaryDir work;
  // Both folders end in a slash, because file names are appended to them directly. They are
  // globals, so the test sets them itself instead of relying on an earlier one.
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  // Taking the notes also empties the list. Notes left by an earlier test would otherwise turn up
  // in the comparison at the end.
  dispatch::takeFormCuts();
  const NameCut& c = GetParam();
  dispatch::FormFields f;
  f.text(QString::fromLatin1(c.title), c.value);
  // Only some of the forms have this box. On the others the fill must still succeed with a title
  // it cannot place, which is why the check below first asks whether the field exists.
  f.text(u"Dollars1"_s, u"123,456,789,012"_s);  // an amount is never cut (the front page's)
  dispatch::FormBuild build(u"FilledInUI340.pdf"_s);
  ASSERT_TRUE(build.load(QString::fromLatin1(c.form)));
  ASSERT_TRUE(build.fill(f));
  // The second fill cuts the same value in the same box again, yet the notes must hold that cut
  // once.
  ASSERT_TRUE(build.fill(f)) << "the same name again, as on a second page";
  EXPECT_EQ(build.kit().GetFormFieldValueByTitle(QString::fromLatin1(c.title)), c.shown);
  if (build.kit().HasFormField(u"Dollars1"_s)) {
    EXPECT_EQ(build.kit().GetFormFieldValueByTitle(u"Dollars1"_s), u"123,456,789,012");
  }
  EXPECT_EQ(dispatch::takeFormCuts(), c.notes) << "each cut told once";
  // The build only collects notes; showing them is left to the caller. A message from the build
  // itself would appear here.
  EXPECT_TRUE(port.messages().empty()) << "told once the form is shown, not by the build";
}

// Thirteen words and twelve spaces, 90 characters: as much of the endless name as the employer's
// box shows in whole words.
const QString kThirteenHarbors = QStringList(13, u"Harbor"_s).join(u' ');

// A value too long ends at a word: "Whitaker-Montgomery, Alexandra" stays and "Josephine
// Elizabeth" is left out. A single word wider than the box is cut inside, here after 39 of 45
// letters. In a block of several lines each line is cut by itself, the note names the line, and
// the other lines stay whole. A long remainder is itself shortened in the note, to 37 characters
// and three dots. Counts and initials are written as given.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Ui340NameCut,
    ::testing::Values(
        NameCut{"fits",
                "BlankUI340.pdf",
                "Employer Information",
                u"Harbor & Pine Outfitters, Inc."_s,
                u"Harbor & Pine Outfitters, Inc."_s,
                {}},
        NameCut{"line breaks that fit",
                "BlankUI340.pdf",
                "Employer Information",
                u"Harbor & Pine\r\nOutfitters"_s,
                u"Harbor & Pine\r\nOutfitters"_s,
                {}},
        NameCut{"a long hyphenated last name fits an employee's name box",
                "BlankUI340.pdf",
                "Name1",
                u"Fitzwilliam-Papadopoulos, Ann R"_s,
                u"Fitzwilliam-Papadopoulos, Ann R"_s,
                {}},
        NameCut{"a 24-letter hyphenated last name on the PA UC-2A",
                "BlankUC2A.pdf",
                "Last1",
                u"Fitzwilliam-Papadopoulos"_s,
                u"Fitzwilliam-Papadopoulos"_s,
                {}},
        NameCut{"a 24-letter hyphenated last name on the Iowa continuation",
                "BlankIowa.pdf",
                "1-2",
                u"Fitzwilliam-Papadopoulos"_s,
                u"Fitzwilliam-Papadopoulos"_s,
                {}},
        NameCut{"a 24-letter hyphenated name on the NC NCUI 101",
                "BlankUI101.pdf",
                "19",
                u"Fitzwilliam-Papadopoulos, Ann R"_s,
                u"Fitzwilliam-Papadopoulos, Ann R"_s,
                {}},
        NameCut{"a whole name on the UI-3/40",
                "BlankUI340.pdf",
                "Name1",
                u"Daniel R Fitzwilliam-Papadopoulos"_s,
                u"Daniel R Fitzwilliam-Papadopoulos"_s,
                {}},
        NameCut{"a whole name on the UI-40A",
                "BlankUI40A.pdf",
                "7",
                u"Daniel R Fitzwilliam-Papadopoulos"_s,
                u"Daniel R Fitzwilliam-Papadopoulos"_s,
                {}},
        NameCut{"a whole name on the AZ UC-020",
                "BlankUC020.pdf",
                "ename1",
                u"Daniel R Fitzwilliam-Papadopoulos"_s,
                u"Daniel R Fitzwilliam-Papadopoulos"_s,
                {}},
        NameCut{"a signer's long title on the UI-3/40",
                "BlankUI340.pdf",
                "Title",
                u"Vice President of Finance and Administration"_s,
                u"Vice President of Finance and Administration"_s,
                {}},
        NameCut{"a signer's long title on the AZ UC-018",
                "BlankUC018.pdf",
                "title",
                u"Director of Finance and Human Resources"_s,
                u"Director of Finance and Human Resources"_s,
                {}},
        NameCut{"a signer's long title on the FL UCT-6",
                "BlankUCT6.pdf",
                "Title",
                u"Vice President of Finance and Administration"_s,
                u"Vice President of Finance and Administration"_s,
                {}},
        NameCut{"a new hire's two first names on the DE-34",
                "BlankDE34.pdf",
                "9",
                u"MARIA GUADALUPE"_s,
                u"MARIA GUADALUPE"_s,
                {}},
        NameCut{"a paid preparer on the UCT-6",
                "BlankUCT6.pdf",
                "PName",
                u"Jennifer Rodriguez"_s,
                u"Jennifer Rodriguez"_s,
                {}},
        NameCut{
            "at a word's end",
            "BlankUI340.pdf",
            "Name1",
            u"Whitaker-Montgomery, Alexandra Josephine Elizabeth"_s,
            u"Whitaker-Montgomery, Alexandra"_s,
            {u"Page 1, Line 1: employee's name: \"Whitaker-Montgomery, Alexandra\" (left out: \"Josephine "
             u"Elizabeth\")"_s}},
        NameCut{
            "one word wider than the box",
            "BlankUI340.pdf",
            "Name1",
            u"Pneumonoultramicroscopicsilicovolcanoconiosis"_s,
            u"Pneumonoultramicroscopicsilicovolcanoco"_s,
            {u"Page 1, Line 1: employee's name: \"Pneumonoultramicroscopicsilicovolcanoco\" (left out: \"niosis\")"_s}},
        NameCut{"105012 characters",
                "BlankUI340.pdf",
                "Employer Information",
                endlessName(),
                kThirteenHarbors,
                {u"Page 1, Employer's name: \""_s + kThirteenHarbors +
                 u"\" (left out: \"Harbor Harbor Harbor Harbor Harbor Ha...\")"_s}},
        NameCut{"a count is never cut", "BlankUI340.pdf", "1st Qtr", u"123456"_s, u"123456"_s, {}},
        NameCut{"an initial is never cut", "BlankUC2A.pdf", "FI1", u"W"_s, u"W"_s, {}},
        NameCut{"each line of a block",
                "BlankUI40A.pdf",
                "2",
                endlessName() + u"\r\n1 Lake Street, Suite 2\r\nChicago IL 60601"_s,
                kThirteenHarbors + u"\n1 Lake Street, Suite 2\nChicago IL 60601"_s,
                {u"Page 1, Employer's name and address, line 1: \""_s + kThirteenHarbors +
                 u"\" (left out: \"Harbor Harbor Harbor Harbor Harbor Ha...\")"_s}}),
    test::NameByFirstField{});

// A box that is not a name or an address takes a value longer than its room only when it shows it
// whole; one it could show only clipped is refused before the return is made, naming the box and
// its room, and nothing is cut.
TEST(Ui340Boxes, AValueLongerThanAnIdOrPhoneBoxIsRefusedNamingTheBox) {
  // The folders, the port and the emptied list of cuts are set up as for the name boxes, so the
  // last check sees only what this fill noted.
  QTemporaryDir work;
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  dispatch::takeFormCuts();
  dispatch::FormFields f;
  // The whole number with an extension, 15 characters, goes straight into the box that otherwise
  // takes only the part after the area code, such as 555-0100.
  f.text(u"Phone"_s, u"312-555-0100 x1"_s);
  // Queued before the fill, as the refusal is shown while filling. The text names the box by its
  // caption, "Telephone number", and not by its title, "Phone".
  port.expectMessage(
      u"FilledInUI340.pdf was not made. The box \"Telephone number\" of the form holds 8 "
      u"characters, and \"312-555-0100 x1\" has 15. Please shorten it where it is typed and "
      u"try again."_s,
      base::Answer::Ok, u"Error"_s);
  dispatch::FormBuild build(u"FilledInUI340.pdf"_s);
  ASSERT_TRUE(build.load(u"BlankUI340.pdf"_s));
  // The refusal comes back as false, so a caller must check the result before it goes on with the
  // return.
  EXPECT_FALSE(build.fill(f));
  EXPECT_TRUE(port.allUsed());
  // A refused value must not also be reported as cut.
  EXPECT_TRUE(dispatch::takeFormCuts().isEmpty()) << "nothing cut";
}

class SampleUi340 : public statestest::StateGathering {
 protected:
  // The base fixture is set up first; the window, the port and the reader that the tests use come
  // from it. Edit Employee Details is installed after that, for the test that types employees into
  // it.
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }
  struct Employee {
    QString ss, first, middle, last;
    Currency wages;
  };
  // The employees listed, in social security number order.
  static std::vector<Employee> listed() {
    // Queries the wage table at each call, so the result follows the employees typed in between.
    // The order matches the lines of the return, and row i here is compared with line i there.
    std::vector<Employee> out;
    for (const QVariantList& r :
         hoursWages(u"EmpSS, EmpFirstName, EmpMiddle, EmpLastName, EmpTotalWages"_s, u"ORDER BY EmpSS"_s))
      out.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                     Currency::fromRaw(r[4].toLongLong())});
    return out;
  }
  // An amount with separators and two decimals, as the return prints it. Below a dollar it keeps a
  // leading zero, so it also matches "0" and "50" joined by a point.
  static QString amount(Currency c) { return base::formatPattern(c, u"###,###,###,##0.00"_s).trimmed(); }
};

TEST_F(SampleUi340, TheFirstQuarterOf2025OnAContinuationPage) {
  choose(6, 2025, 1);
  pressGetPayrollData();
  // Counted before anything is typed, so the later check can tell gathered employees from the
  // twenty added.
  const std::size_t gathered = listed().size();
  ASSERT_GT(gathered, 0u) << "the sample company's Illinois employees";
  // The frame's gross wages must agree with the figure kept for the report, both now and again
  // after the grid has changed the rows.
  EXPECT_EQ(Currency::parse(box("Text38")->text()), payroll::ReportTotalWages);
  EXPECT_EQ(payroll::EmployeeCount, static_cast<int>(gathered));

  // Twenty more employees typed: the return runs onto a continuation page.
  typeEmployees(u"frmGrossTaxable"_s, 20, [](int n) {
    // The same two digits end the number, the name and the cents: 7 gives 899-10-0007, Typed07 and
    // 100.07. Different wages make a swapped line visible.
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    return ColumnTexts{{"EmpSS", u"899-10-00"_s + nn},    {"EmpLastName", u"Typed"_s + nn},
                       {"EmpFirstName", u"Tess"_s},       {"EmpMiddle", u"Q"_s},
                       {"EmpTotalWages", u"100."_s + nn}, {"EmpTaxable", u"100."_s + nn}};
  });
  ASSERT_TRUE(port->allUsed()) << "no message after the grid";
  const std::vector<Employee> employees = listed();
  // Twenty more than gathered; fewer would mean that a typed row was dropped or replaced one
  // already there.
  ASSERT_EQ(employees.size(), gathered + 20);
  Currency total;
  for (const Employee& e : employees) total += e.wages;
  EXPECT_EQ(payroll::ReportTotalWages, total) << "the grid's rows are in the figures";
  // The frame is still open behind the grid, so its box must have been reworked and not only the
  // stored total.
  EXPECT_EQ(Currency::parse(box("Text38")->text()), total);

  // The company's block stays as QuickBooks gave it (four lines): the return's street line takes the
  // suite. Illinois takes no upload file from this frame, so it offers none.
  EXPECT_FALSE(w->findChild<QPushButton*>(u"Command15"_s)->isVisibleTo(w));
  box("Text1")->setText(u"1234567-8"_s);
  box("Text11")->setText(u"36-1234567"_s);
  box("Text39")->setText(u"2.7"_s);
  box("Text46")->setText(u"(312) 555-0100"_s);
  // A file of the same name already lies there and is no PDF. If View Form left it in place,
  // loading the return below would fail.
  test::writeFile(shell::WorkDir + u"FilledInUI340.pdf"_s, "a return of an earlier run");
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  const QString built = shell::WorkDir + u"FilledInUI340.pdf"_s;
  // Stops the test when the return was not shown or not loaded, before any field is read from it.
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  // The expected number comes from the same paging rule the return uses; the loop over the
  // employees below checks the 19 and 18 lines on its own.
  const int pages = states::common::pageCount(states::il::kUi340Pages, qsizetype(employees.size()));
  ASSERT_EQ(pdf.PageCount(), pages);
  // The twenty typed employees alone exceed the nineteen lines of the front page.
  ASSERT_GE(pages, 2);
  for (int p = 1; p <= pages; ++p) {
    // Looks at the text drawn on the page, not at a field, so it also shows that the pages were
    // joined in order.
    EXPECT_TRUE(test::pdf::pageText(built, p).contains(QStringLiteral("Page %1 of %2").arg(p).arg(pages)))
        << "page " << p << " says its number in the return";
  }
  // In the joined return each title ends with its page, as in "Wages-1", which keeps equal titles
  // of several continuation pages apart.
  const auto field = [&pdf](const QString& title, int page) {
    return pdf.GetFormFieldValueByTitle(title + u'-' + QString::number(page));
  };
  EXPECT_EQ(field(u"Qtr/Yr"_s, 1), u"2025/1");
  EXPECT_EQ(field(u"Yr Ending"_s, 1), u"03/31/25");
  // Two boxes are joined by a bar and compared at once, so a character that landed on the wrong
  // side of the split shows.
  EXPECT_EQ(field(u"Account #"_s, 1) + u'|' + field(u"Check digit"_s, 1), u"1234567|8");
  EXPECT_EQ(field(u"FEIN"_s, 1), u"36-1234567");
  EXPECT_EQ(field(u"Address"_s, 1) + u'|' + field(u"City State Zip"_s, 1),
            u"1450 Mission Street, Suite 300|San Francisco, CA 94103");
  EXPECT_EQ(field(u"Wages"_s, 1), amount(total));
  EXPECT_EQ(field(u"page"_s, 1), QString::number(pages));
  // Typed with brackets and a blank, the phone is still split into the same two parts as one typed
  // with hyphens.
  EXPECT_EQ(field(u"Area code"_s, 1) + u'|' + field(u"Phone"_s, 1), u"312|555-0100") << "by its ten digits";

  // A number as the return prints it: its nine digits with their two hyphens.
  const auto printed = [](QString ss) -> QString {
    // Hyphens are removed first, so a number stored with or without them gives the same text:
    // 412083216 becomes 412-08-3216.
    ss.remove(u'-');
    return ss.left(3) + u'-' + ss.mid(3, 2) + u'-' + ss.mid(5);
  };
  Currency listedSum;
  for (std::size_t i = 0; i < employees.size(); ++i) {
    const Employee& e = employees[i];
    SCOPED_TRACE(e.ss.toStdString());
    const Currency wages = e.wages;
    listedSum += wages;
    // The nineteen front lines have titles ending in the line's number, with the social security
    // number in three boxes and the wages in two. They are joined again here and compared as whole
    // values.
    if (i < 19) {
      const QString n = QString::number(i + 1);
      EXPECT_EQ(field(u"SSN"_s + n + u"-1"_s, 1) + u'-' + field(u"SSN"_s + n + u"-2"_s, 1) + u'-' +
                    field(u"SSN"_s + n + u"-3"_s, 1),
                printed(e.ss));
      // Only the start is compared, since what follows the first name depends on the employee's
      // middle initial and last name.
      EXPECT_TRUE(field(u"Name"_s + n, 1).startsWith(e.first.trimmed()));
      EXPECT_EQ(field(u"Dollars"_s + n, 1) + u'.' + field(u"Cents"_s + n, 1), amount(wages));
    } else {
      const int page = 2 + int(i - 19) / 18;
      const int k = 1 + int(i - 19) % 18;
      EXPECT_EQ(field(QString::number(3 * k + 3), page), printed(e.ss));
      EXPECT_EQ(field(QString::number(3 * k + 5), page), amount(wages));
    }
  }
  EXPECT_EQ(listedSum, total);
  Currency pageSums;
  for (int p = 2; p <= pages; ++p) {
    EXPECT_EQ(field(u"4"_s, p), QString::number(p) + u" of " + QString::number(pages));
    // A sum that cannot be read counts as zero and so shows as a difference in the total below.
    pageSums += Currency::parse(field(u"222"_s, p)).value_or(Currency());
  }
  Currency frontSum;
  // The front page's share is added up from the table, its nineteen lines having been compared
  // with the table above. There are always that many, since twenty were typed.
  for (std::size_t i = 0; i < 19; ++i) frontSum += employees[i].wages;
  EXPECT_EQ(frontSum + pageSums, total) << "the front page's lines and the pages' sums add up to the wages";
  dispatchtest::keepRendering(built, u"SampleUI340-2025Q1-page1"_s);
}

// A company name far longer than the box, typed over the one QuickBooks gave: the return shows the
// words that fit and holds just those, and View Form says so once the return is shown.
TEST_F(SampleUi340, AnEndlessCompanyNameIsCutToItsBoxAndTold) {
  // No employees are typed here; only the company name matters. The other boxes get the same
  // entries as in the test before, so that the cut is the one thing to report.
  choose(6, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(u"1234567-8"_s);
  box("Text11")->setText(u"36-1234567"_s);
  box("Text39")->setText(u"2.7"_s);
  box("Text46")->setText(u"(312) 555-0100"_s);
  // Set after the payroll data was fetched, as fetching it fills the company's block and would
  // replace a name typed earlier.
  box("Text3")->setText(endlessName());
  // Asks for more than 30,000 of the 105,012 characters and not for all, so a limit on the length
  // of the box itself does not fail the test.
  ASSERT_GT(box("Text3")->text().size(), 30'000) << "the box holds a name of many pages";
  // The whole notice is compared, and just one is queued, so a second message or a second line for
  // the same cut would fail. The name kept is the same thirteen words as in the test of the box
  // alone.
  port->expectMessage(
      u"These values are shown on the form otherwise than they were typed: cut at a word's end or shortened "
      u"to fit their boxes, or spelt in the form's letters.\n\n"
      u"Page 1, Employer's name: \""_s +
          kThirteenHarbors + u"\" (left out: \"Harbor Harbor Harbor Harbor Harbor Ha...\")"_s,
      base::Answer::Ok, u"Cut to fit the form"_s);
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "one notice";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(
      dispatchtest::expectShownAndLoad(reader, shell::WorkDir + u"FilledInUI340.pdf"_s, pdf));
  // The title may stand with or without a page number, so whichever the file has is read.
  const QString title =
      pdf.HasFormField(u"Employer Information-1"_s) ? u"Employer Information-1"_s : u"Employer Information"_s;
  // The field itself must hold only the words shown, not the full name clipped on display.
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(title), kThirteenHarbors);
}

}  // namespace
