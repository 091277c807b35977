// The Arizona UC-018 and its UC-020 wage lists: the pages a quarter takes, the return page's and the
// wage lists' fields from given figures and employees; then the sample company's first quarter of
// 2025 through the main window, with employees typed in Edit Employee Details so that the wage list
// runs onto a second page, read back against the wage table; and a job-training box that is no
// amount refused at View Form.

#include "base/format.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "platform/pdfkit/pdfkit.h"
#include "state_gathering.h"
#include "states/az/uc018pdf.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <QtCore/QFile>
#include <QtWidgets/QLineEdit>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
using states::az::Uc018Return;

shell::UiDetails frameBoxes() {
  shell::UiDetails b;
  b.paidInMonth[0] = u"3"_s;
  b.paidInMonth[1] = u"4 "_s;
  b.paidInMonth[2] = u"3"_s;
  b.grossWages = u"12345.6"_s;
  b.excessWages = u"3345.6"_s;
  b.taxableWages = u"9000"_s;
  b.jobTraining = u"9.00"_s;
  b.taxDue = u"180.00"_s;
  b.penalty = u"0"_s;
  b.interest = u"0"_s;
  b.totalDue = u"189.00"_s;
  b.title = u" Owner "_s;
  b.phone = u"602-555-0100"_s;
  return b;
}

// Employee i gets wages of i dollars and 5 cents and an SSN ending in i, so an expected field
// shows at once whose row it came from: employee 19 is 100-10-0019 with 19.05. The ids carry
// blanks on purpose, since the return page and the wage lists treat them differently.
Uc018Return quarter(int employees, const shell::UiDetails& boxes = frameBoxes()) {
  Uc018Return r;
  r.frame = states::common::readUiFrame(boxes);
  r.federalId = u" 86-1234567 "_s;
  r.stateId = u" 1234567 "_s;
  r.quarterEnded = u"06/30/2025"_s;
  // The last two lines, one empty and one a single blank, must both come out as empty text in add4
  // and add5.
  r.nameAndAddress = {u"Desert Tools"_s, u"1 Camelback Road"_s, u"Phoenix, AZ 85016"_s, u""_s, u" "_s};
  r.ratePercent = Currency::parse(u"2.7"_s).value();
  for (int i = 1; i <= employees; ++i) {
    states::common::QuarterWageRow e;
    e.ssn = u"100-10-%1"_s.arg(i, 4, 10, QChar(u'0'));
    e.lastName = u"Doe%1"_s.arg(i);
    e.firstName = u"Jane"_s;
    // Only the first employee has a middle initial; the others hold a blank, which must not leave
    // a trailing space after the first name.
    e.middle = i == 1 ? u"Q"_s : u" "_s;
    e.totalWages = Currency::fromCents(100 * i + 5);
    r.employees.append(e);
  }
  return r;
}

// Amounts are split into a grouped dollar box and a two-digit cents box, as 12345.6 into "12,345"
// and "60", while totwg takes the same amount whole. The quarter's year is cut to two digits, and
// 2.7 percent is written as the fraction .027. The penalty and interest boxes typed "0" are
// expected as nullptr, unlike the blank address lines, which are expected as empty text.
TEST(Uc018Fields, TheReturnPageFromTheFrame) {
  dispatchtest::expectFields(states::az::uc018ReturnPage(quarter(0)), {{"fedid", "86-1234567"},
                                                                       {"qtr", "06/30/25"},
                                                                       {"act", "1234567"},
                                                                       {"add1", "Desert Tools"},
                                                                       {"add2", "1 Camelback Road"},
                                                                       {"add3", "Phoenix, AZ 85016"},
                                                                       {"add4", ""},
                                                                       {"add5", ""},
                                                                       {"emp1", "3"},
                                                                       {"emp2", "4"},
                                                                       {"emp3", "3"},
                                                                       {"wg1", "12,345"},
                                                                       {"wg2", "60"},
                                                                       {"totwg", "12,345.60"},
                                                                       {"wg3", "3,345"},
                                                                       {"wg4", "60"},
                                                                       {"wg5", "9,000"},
                                                                       {"wg6", "00"},
                                                                       {"wg13", "9"},
                                                                       {"wg14", "00"},
                                                                       {"pct", ".027"},
                                                                       {"wg7", "180"},
                                                                       {"wg8", "00"},
                                                                       {"wg11", nullptr},
                                                                       {"wg12", nullptr},
                                                                       {"wg9", nullptr},
                                                                       {"wg10", nullptr},
                                                                       {"wg15", "189"},
                                                                       {"wg16", "00"},
                                                                       {"title", "Owner"},
                                                                       {"phone", "602"},
                                                                       {"phone2", "555-0100"}});
}

// Each case replaces three boxes of the standard frame and lists only the fields it is about. The
// first one pins that the typed text decides and not the amount: "0" gives nullptr for the
// penalty, but "0.00" gives 0 and 00.
TEST(Uc018Fields, PenaltyInterestAndAShortPhone) {
  struct Case {
    const char* name;
    const char* penalty;
    const char* interest;
    const char* phone;
    dispatchtest::ExpectedFields expected;
  };
  const Case cases[] = {
      {"a penalty typed 0.00",
       "0.00",
       "0",
       "602-555-0100",
       {{"wg11", "0"}, {"wg12", "00"}, {"wg9", nullptr}}},
      {"interest", "0", "12.5", "602-555-0100", {{"wg11", nullptr}, {"wg9", "12"}, {"wg10", "50"}}},
      // Seven digits are no number with an area code: never cut into the area code box; the fill
      // refuses them, naming the box.
      {"a short phone", "0", "0", " 5550100 ", {{"phone", nullptr}, {"phone2", nullptr}}},
      {"ten digits typed together", "0", "0", "4155550142", {{"phone", "415"}, {"phone2", "555-0142"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Boxes are built anew for each case, so one case's penalty or phone cannot carry over into
    // the next.
    shell::UiDetails boxes = frameBoxes();
    boxes.penalty = QString::fromLatin1(c.penalty);
    boxes.interest = QString::fromLatin1(c.interest);
    boxes.phone = QString::fromLatin1(c.phone);
    const Uc018Return r = quarter(0, boxes);
    dispatchtest::expectFields(states::az::uc018ReturnPage(r), c.expected);
  }
}

// Page 1 is the return, so twenty employees make three pages: nineteen on page 2 and the last one
// on page 3. Row j of a list uses ssn(3j-2) to ssn(3j) and wg(19+2j) with wg(20+2j), so row 19
// ends at ssn57 and wg58, and wg59 and wg60 hold the page's sum.
TEST(Uc018Fields, WageListsOfNineteenWithTheirOwnTotal) {
  Uc018Return r = quarter(20);
  // Index 1 is the second row: without a last name, ename2 must be the first name alone, with no
  // leading comma.
  r.employees[1].lastName.clear();
  // The account number keeps its blanks here and the quarter its four-digit year, unlike on the
  // return page. The sum is 1.05 through 19.05, that is 190 dollars and 19 times 5 cents: 190.95.
  dispatchtest::expectFields(states::az::uc020WagePage(r, 2), {{"act", " 1234567 "},
                                                               {"qtr", "06/30/2025"},
                                                               {"pg", "2"},
                                                               {"pg2", "3"},
                                                               {"ssn1", "100"},
                                                               {"ssn2", "10"},
                                                               {"ssn3", "0001"},
                                                               {"ename1", "Doe1, Jane Q"},
                                                               {"wg21", "1"},
                                                               {"wg22", "05"},
                                                               {"ename2", "Jane"},
                                                               {"ename3", "Doe3, Jane"},
                                                               {"ssn57", "0019"},
                                                               {"wg57", "19"},
                                                               {"wg58", "05"},
                                                               {"wg59", "190"},
                                                               {"wg60", "95"}});
  // The sum starts over on each page: 20.05 here, not the running 211.00. The unused second row is
  // expected as nullptr.
  dispatchtest::expectFields(states::az::uc020WagePage(r, 3), {{"pg", "3"},
                                                               {"pg2", "3"},
                                                               {"ssn3", "0020"},
                                                               {"ename1", "Doe20, Jane"},
                                                               {"ssn4", nullptr},
                                                               {"wg59", "20"},
                                                               {"wg60", "05"}});
}

// Runs the UC-018 through the main window. The wage table, read back through listed(), is the
// reference for both the window's figures and the fields of the finished PDF.
class SampleUc018 : public statestest::StateGathering {
 protected:
  // The base set-up comes first because it prepares the main window and the registrations; the
  // employee editor has to be installed before typeEmployees opens it.
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }
  struct Employee {
    QString ss;
    Currency wages;
  };
  // The employees listed, in last-name order.
  static std::vector<Employee> listed() {
    std::vector<Employee> out;
    // The order must match that of the wage lists, as the test finds an employee's page and row
    // from the index alone; the SSN settles equal last names. Wages are stored as Currency's raw
    // integer, hence fromRaw and not fromCents.
    for (const QVariantList& r : hoursWages(u"EmpSS, EmpTotalWages"_s, u"ORDER BY EmpLastName, EmpSS"_s))
      out.push_back({r[0].toString(), Currency::fromRaw(r[1].toLongLong())});
    return out;
  }
  static QString amount(Currency c) { return base::formatPattern(c, u"###,###,###,##0.00"_s).trimmed(); }
};

TEST_F(SampleUc018, TheFirstQuarterOf2025WithTwoWageLists) {
  choose(22, 2025, 1);
  pressGetPayrollData();
  // Counted before typing, so the later check proves that exactly nineteen rows were added. One
  // gathered employee plus nineteen is already enough for a second wage list.
  const std::size_t gathered = listed().size();
  ASSERT_GT(gathered, 0u) << "the sample company's Arizona employees";
  // Each typed employee differs in the cents, 100.01 for 899-10-0001 up to 100.19 for 899-10-0019,
  // so swapped rows would show. Together they add 1,901.90 to the gathered wages.
  typeEmployees(u"frmGrossTaxable"_s, 19, [](int n) {
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    return ColumnTexts{{"EmpSS", u"899-10-00"_s + nn},    {"EmpLastName", u"Typed"_s + nn},
                       {"EmpFirstName", u"Tess"_s},       {"EmpMiddle", u"Q"_s},
                       {"EmpTotalWages", u"100."_s + nn}, {"EmpTaxable", u"100."_s + nn}};
  });
  ASSERT_TRUE(port->allUsed()) << "no message after the grid";
  const std::vector<Employee> employees = listed();
  ASSERT_EQ(employees.size(), gathered + 19);
  ASSERT_GT(employees.size(), 19u);
  Currency total;
  for (const Employee& e : employees) total += e.wages;
  EXPECT_EQ(Currency::parse(box("Text38")->text()), total) << "the grid's rows are in the figures";

  box("Text1")->setText(u"1234567"_s);
  box("Text11")->setText(u"86-1234567"_s);
  box("Text39")->setText(u"2.7"_s);
  box("Text46")->setText(u"(415) 555-0142"_s);
  // A file that is no PDF waits under the output's name: the test passes only if View Form
  // replaces it.
  test::writeFile(shell::WorkDir + u"FilledInUC018.pdf"_s, "a return of an earlier run");
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  const QString built = shell::WorkDir + u"FilledInUC018.pdf"_s;
  // A fatal failure inside the helper only leaves the helper; this wrapper stops the test too,
  // before fields are read from a PDF that was not loaded.
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  const int pages = states::common::pageCount(states::az::kUc018Pages, qsizetype(employees.size()));
  ASSERT_EQ(pdf.PageCount(), pages);
  // Field titles end in their page number, as in "ssn1-2", because every wage list repeats the
  // same names.
  const auto field = [&pdf](const QString& title, int page) {
    return pdf.GetFormFieldValueByTitle(title + u'-' + QString::number(page));
  };
  EXPECT_EQ(field(u"fedid"_s, 1), u"86-1234567");
  EXPECT_EQ(field(u"act"_s, 1), u"1234567");
  EXPECT_EQ(field(u"qtr"_s, 1), u"03/31/25");
  EXPECT_EQ(field(u"add1"_s, 1), box("Text3")->text().trimmed());
  EXPECT_EQ(field(u"totwg"_s, 1), amount(total));
  EXPECT_EQ(field(u"pct"_s, 1), u".027");
  EXPECT_EQ(field(u"wg13"_s, 1) + u'.' + field(u"wg14"_s, 1),
            amount(Currency::parse(box("Text50")->text()).value()));
  EXPECT_EQ(field(u"phone"_s, 1) + u'|' + field(u"phone2"_s, 1), u"415|555-0142") << "by its ten digits";

  Currency pageSums;
  for (std::size_t i = 0; i < employees.size(); ++i) {
    const Employee& e = employees[i];
    SCOPED_TRACE(e.ss.toStdString());
    // Nineteen rows a page, starting at page 2: index 18 is page 2 row 19, and index 19 is page 3
    // row 1.
    const int page = 2 + int(i) / 19;
    const int j = 1 + int(i) % 19;
    EXPECT_EQ(field(u"ssn"_s + QString::number(3 * j - 2), page) + u'-' +
                  field(u"ssn"_s + QString::number(3 * j - 1), page) + u'-' +
                  field(u"ssn"_s + QString::number(3 * j), page),
              e.ss);
    EXPECT_EQ(field(u"wg"_s + QString::number(19 + 2 * j), page) + u'.' +
                  field(u"wg"_s + QString::number(20 + 2 * j), page),
              amount(e.wages));
  }
  for (int p = 2; p <= pages; ++p) {
    EXPECT_EQ(field(u"pg"_s, p) + u'/' + field(u"pg2"_s, p),
              QString::number(p) + u'/' + QString::number(pages));
    EXPECT_EQ(field(u"qtr"_s, p), u"03/31/2025");
    // A sum that cannot be read counts as zero, so it shows up as a difference in the comparison
    // after the loop.
    pageSums += Currency::parse(field(u"wg59"_s, p) + u'.' + field(u"wg60"_s, p)).value_or(Currency());
  }
  EXPECT_EQ(pageSums, total) << "the wage lists' sums add up to the gross wages";
  dispatchtest::keepRendering(built, u"SampleUC018-2025Q1-page1"_s);
}

// Every other box typed here is valid, so the refusal can only come from the job-training text.
// The message is announced before the click because the click itself brings it up. No earlier
// output is planted in this test, so an existing file would mean that the form was filled in spite
// of the refusal.
TEST_F(SampleUc018, AJobTrainingBoxThatIsNoAmountIsRefusedAtViewForm) {
  choose(22, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(u"1234567"_s);
  box("Text11")->setText(u"86-1234567"_s);
  box("Text39")->setText(u"2.7"_s);
  box("Text50")->setText(u"nine"_s);
  port->expectMessage(u"Job Training Not Numeric"_s);
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(shell::WorkDir + u"FilledInUC018.pdf"_s));
  EXPECT_TRUE(reader.starts.empty());
}

}  // namespace
