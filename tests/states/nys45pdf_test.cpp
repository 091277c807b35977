// The NYS-45 return's fields: the formats of its amounts and rate, the heading, lines, signer and
// preparer of the return page, the employee lines of the return page, and the attachment pages; and
// the layout a build chooses for the employees listed.

#include "states/ny/nys45pdf.h"
#include "base/forms.h"
#include "dispatch/field_cases.h"
#include "platform/pdfkit/pdfkit.h"
#include "platform/runerror.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "support/work_folder.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace ny = states::ny;

// The tests follow the return from the dialog's text to a finished PDF. nys45Values turns the box
// texts into amounts once, and the functions for the return page, its employee lines and the
// attachment pages then map a Nys45Return to named form fields, with nullptr in the tables for a
// field that gets no value. The last part builds a real document from database rows through
// CreateNYS45ViaAcrobat and reads the fields back from the saved file. The employee list decides
// the layout there: five fit on the return page, and a longer list goes to attachment pages.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// An employee named "Last, First" (empty: no name).
ny::Nys45Employee employee(const char* name, const char* ui, const char* gross = "0", const char* tax = "0") {
  // "Abbott, Ann" splits into last and first name. An empty text leaves both empty, because
  // value() returns an empty string for a missing part.
  const QStringList parts = QString::fromLatin1(name).split(u", "_s);
  const dispatch::PersonName named{
      parts.value(1), {}, parts.value(0), dispatch::PersonName::Order::LastCommaFirstMiddle};
  return {u"123-45-6789"_s, named, amt(ui), amt(gross), amt(tax)};
}

// The dialog's lines as a return run finds them after some corrections.
ny::Nys45Lines someLines() {
  ny::Nys45Lines l;
  l.totalWages = u"12,346"_s;
  l.rate = u"12.5"_s;
  l.tax = u"1,543.25"_s;
  l.uiUnderpaid = QString();
  l.uiOverpaidBefore = u"  "_s;
  l.uiDue = u"1,543.25"_s;
  l.withholdingOverpaid = u"0.00"_s;
  l.totalDue = u".00"_s;
  // The blanks around the 2 must not keep it from being read as a count.
  l.paidInMonth = {u"3"_s, u" 2 "_s, u"0"_s};
  return l;
}

// A quarterly return with no employees and no preparer; the tests add what they need. The lines go
// through nys45Values first, because the field functions work on amounts and not on the dialog's
// text.
ny::Nys45Return aReturn() {
  ny::Nys45Return r;
  r.year = 2025;
  r.quarter = u"2"_s;
  // The form splits this number into its first seven digits and the last one, 4857301 and 5.
  r.stateId = u"48573015"_s;
  r.federalId = u"94-3176582"_s;
  r.employerName = u"Harbor Supply"_s;
  r.lines = ny::nys45Values(someLines());
  r.phone = u"--"_s;  // the masked box left empty
  r.today = QDate(2025, 4, 30);
  return r;
}

TEST(Nys45Fields, AmountsAndRatesAsTheFormSplitsThem) {
  struct Case {
    const char* amount;
    const char* dollars;
    const char* cents;
  };
  // Only the dollars carry the sign, so -12.34 gives -12 and 34. Rounding to the cent comes before
  // the split, which turns 500.005 into 500 and 01.
  for (const Case& c : {Case{"1234.5", "1234", "50"}, Case{"0", "0", "00"}, Case{"-12.34", "-12", "34"},
                        Case{"500.005", "500", "01"}}) {
    const dispatch::SplitAmount s = ny::dollarsAndCents(amt(c.amount));
    // Dollars may be absent, as on a blank line; the question mark makes that fail here with a
    // readable difference.
    EXPECT_EQ(s.dollars.value_or(u"?"_s), QString::fromLatin1(c.dollars)) << c.amount;
    EXPECT_EQ(s.cents, QString::fromLatin1(c.cents)) << c.amount;
  }
  using Rate = std::pair<QString, QString>;
  // The decimals always fill three places, so 4.1 becomes 4 and 100 and cannot be taken for 4.001.
  EXPECT_EQ(ny::rateFields(amt("4.1")), Rate(u"4"_s, u"100"_s));
  EXPECT_EQ(ny::rateFields(amt("0.525")), Rate(u"0"_s, u"525"_s));
  EXPECT_EQ(ny::rateFields(Currency()), Rate(u"0"_s, u"000"_s));
  EXPECT_EQ(ny::rateFields(amt("12.5")), Rate(u"12"_s, u"500"_s)) << "a rate of ten percent or more";
}

// The dialog is read once: a blank line has no amount (a blank count, wage line or rate is zero);
// any other text that is no amount, or no whole count in a month box, is refused naming the box.
TEST(Nys45Values, TheDialogsLinesReadOnceAndATextThatIsNoAmountRefused) {
  const ny::Nys45Values v = ny::nys45Values(someLines());
  EXPECT_EQ(v.paidInMonth, (std::array{3, 2, 0}));
  EXPECT_EQ(v.totalWages, Currency::fromDollars(12346));
  // This line was never set. Wage lines read a blank as zero, whereas the underpaid and overpaid
  // lines below remain without a value.
  EXPECT_EQ(v.excessWages, Currency());
  EXPECT_EQ(v.ratePercent, amt("12.5"));
  EXPECT_EQ(v.tax, amt("1543.25"));
  EXPECT_FALSE(v.uiUnderpaid.has_value());
  EXPECT_FALSE(v.uiOverpaidBefore.has_value());
  // A typed "0.00" is an amount of zero, which keeps it apart from a blank line.
  EXPECT_EQ(v.withholdingOverpaid, Currency());

  // The member pointer names the one line that a case spoils; the rest of the lines stay readable,
  // so the message can only come from that box.
  struct Case {
    QString ny::Nys45Lines::*line;
    const char *text, *message;
  };
  for (const Case& c :
       {Case{&ny::Nys45Lines::uiOverpaidBefore, "abc",
             R"(The NYS 45 Details box "UI Previously Overpayed" holds "abc", which is no amount.)"},
        Case{&ny::Nys45Lines::totalWages, "12,3.4.5",
             R"(The NYS 45 Details box "Total Wages" holds "12,3.4.5", which is no amount.)"},
        Case{&ny::Nys45Lines::rate, " four ",
             R"(The NYS 45 Details box "Tax %" holds "four", which is no amount.)"},
        Case{&ny::Nys45Lines::payments, "x1",
             R"(The NYS 45 Details box "NYS-1 Payments this QTR" holds "x1", which is no amount.)"}}) {
    // A fresh copy for each case, otherwise the bad text of an earlier case would be reported
    // again.
    ny::Nys45Lines l = someLines();
    l.*c.line = QString::fromLatin1(c.text);
    try {
      (void)ny::nys45Values(l);
      // Reached only when nys45Values accepts the text; without it a missing error would pass
      // unnoticed.
      ADD_FAILURE() << c.text << " read";
    } catch (const platform::RunError& e) {
      // The whole message is compared, since it has to lead the user to the box by its label. It
      // quotes the text without outer blanks: " four " appears as "four".
      EXPECT_EQ(e.description(), QString::fromLatin1(c.message));
    }
  }
  ny::Nys45Lines l = someLines();
  // 2.5 would do as an amount, but the month boxes take whole numbers only and have a message of
  // their own.
  l.paidInMonth[1] = u"2.5"_s;
  try {
    (void)ny::nys45Values(l);
    ADD_FAILURE() << "a count of 2.5 read";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.description(), uR"(The NYS 45 Details box "2nd Month" holds "2.5", which is no count.)"_s);
  }
}

TEST(Nys45Fields, TheReturnPageCarriesTheDialogsLines) {
  ny::Nys45Return r = aReturn();
  dispatchtest::expectFields(ny::nys45ReturnFields(r),
                             {{"ui emp reg number 1", "4857301"},
                              {"ui emp reg number 2", "5"},
                              {"period", "Apr"},
                              {"year", "25"},
                              {"withholding id number 1", "94-3176582"},
                              {"employer legal name", "Harbor Supply"},
                              {"no of emp b", "2"},
                              {"line 1", "12346"},
                              {"line 3", "0"},
                              {"line 4 pct 1", "12"},
                              {"line 4 pct 2", "500"},
                              {"line 4", "1543"},
                              {"ling 4c", "25"},
                              {"line 6", nullptr},  // blank: the user's entry left out
                              {"line 8", nullptr},  // blank
                              {"line 9", "1543"},
                              {"line 10", nullptr},
                              {"line 19", nullptr},
                              {"line 20", "0"},
                              {"ling 20c", "00"},
                              {"line 21", "0"},
                              {"ling 21c", "00"},
                              {"line 11", nullptr},
                              {"20a", nullptr},
                              {"telephone number 1", nullptr},
                              {"SigDte", "04-30-2025"},
                              {"preparers firm name", nullptr},
                              {"payroll service name", nullptr}});

  // A number not made of the expected digits leaves both boxes empty instead of filling in a part
  // of it.
  r.stateId = u"AB"_s;
  r.applyUiOverpayment = true;
  r.overpaymentDisposition = u"20b"_s;
  // The employer's number is split into three fields, the preparer's into area code and the
  // remaining 555-0100. The "--" of the first table counts as no number at all.
  r.phone = u"518-555-0123"_s;
  r.preparer.name = u"Ledger & Co"_s;
  r.preparer.phone = u"(518) 555-0100"_s;
  r.preparer.serviceName = u"Payroll Pros"_s;
  dispatchtest::expectFields(ny::nys45ReturnFields(r), {{"ui emp reg number 1", nullptr},
                                                        {"ui emp reg number 2", nullptr},
                                                        {"line 11", "Yes"},
                                                        {"20a", "20b"},
                                                        {"telephone number 1", "518"},
                                                        {"telephone number 2", "555"},
                                                        {"telephone number 3", "0123"},
                                                        {"preparers firm name", "Ledger & Co"},
                                                        {"payroll service name", "Payroll Pros"},
                                                        {"area code", "518"},
                                                        {"telephone number", "555-0100"},
                                                        {"Mark and X if self-employed", nullptr},
                                                        {"date2", "04/30/25"},
                                                        {"preparers ssn or ptin", nullptr}});
}

TEST(Nys45Fields, UpToFiveEmployeesOnTheReturnPage) {
  ny::Nys45Return r = aReturn();
  r.employees = {employee("Abbott, Ann", "1000.10", "3000", "150"), employee("", "200"),
                 employee("Cole, Dee", "-50")};
  dispatchtest::expectFields(ny::nys45ReturnLines(r),
                             {{"ssn1", "123-45-6789"},
                              {"name1", "Abbott, Ann"},
                              {"c1", "1000"},
                              {"c1c", "10"},
                              {"D1", nullptr},
                              {"name2", nullptr},  // no last name: the line stays empty
                              {"c2", nullptr},
                              {"c3", "-50"},
                              {"name4", nullptr},
                              {"totals", "1150"},
                              {"c6c", "10"},
                              {"D6", nullptr}});
  // The D and E columns belong to the annual return; with the flag off they stay empty although
  // the employees carry gross wages and tax.
  r.annual = true;
  dispatchtest::expectFields(
      ny::nys45ReturnLines(r),
      {{"D1", "3000"}, {"d1c", "00"}, {"E1", "150"}, {"e1c", "00"}, {"D6", "3000"}, {"E6", "150"}});
}

TEST(Nys45Fields, AttachmentPagesLabelTheirLinesAsTheFormDoes) {
  ny::Nys45Return r = aReturn();
  // One more than a page holds. The labels run from 1 to 15 with an extra 8a, which makes 16
  // employee lines; the labels 16 and 17 are the page total and the grand total.
  for (int i = 1; i <= 17; ++i) r.employees.push_back(employee("Last, First", "100", "1000", "10"));
  r.original = false;
  // This is a view into r.employees, so the list must not grow or be replaced while the span is in
  // use. The flags changed below do not affect it.
  const std::span<const ny::Nys45Employee> all(r.employees);
  dispatchtest::expectFields(ny::nys45AttachmentFields(r, 1, 2, all.first(16)),
                             {{"months", "Apr"},
                              {"tax year", "25"},
                              {"check applicable box", "Amended Return"},
                              {"page no1", "1"},
                              {"page no 2", "2"},
                              {"UI dollars 7", "100"},
                              {"ssn 8a", "123-45-6789"},
                              {"UI dollars 8a", "100"},
                              {"UI dollars 15", "100"},
                              {"gross wages dollars 15", nullptr},  // a quarter: no annual columns
                              {"UI dollars 16", "1600"},
                              {"UI cents 16", "00"},
                              {"UI dollars 17", "1700"}});
  // The second page has a single employee and its own total of 100; the grand total is not
  // repeated after the first page.
  dispatchtest::expectFields(ny::nys45AttachmentFields(r, 2, 2, all.subspan(16)),
                             {{"page no1", "2"},
                              {"UI dollars 1", "100"},
                              {"UI dollars 2", nullptr},
                              {"UI dollars 16", "100"},
                              {"UI dollars 17", nullptr}});
  r.annual = true;
  r.original = true;
  // On an annual return the added columns are totalled in the same way: 16 times 10 of tax for the
  // page, 17 times 1000 of gross wages for the whole list.
  dispatchtest::expectFields(ny::nys45AttachmentFields(r, 1, 2, all.first(16)),
                             {{"check applicable box", "Original"},
                              {"gross wages dollars 1", "1000"},
                              {"total tax dollars 16", "160"},
                              {"gross wages dollars 17", "17000"}});
}

// The return built from the rows of a fresh working database, as View Form builds it.
class Nys45Build : public ::testing::Test {
 protected:
  // The working database has to be open before anything else, because add() writes to its record
  // set; a failure there ends the setup. First quarter and "N" together make this a quarterly
  // return, so employees without UI wages are left out.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(work.open());
    shell::AppFolder = test::programDir() + u'/';
    shell::SelectedYear = 2025;
    shell::QuarterNumber = u"1"_s;
    shell::LastReturnOfYear = u"N"_s;
  }
  // Forms and the database are global and must be gone before the next test opens its own folder.
  void TearDown() override {
    base::unloadAllForms();
    shell::CloseWorkDatabase();
  }
  static void add(const QString& last, const char* ui) {
    // The counter runs on through the whole program, so each employee added gets a different
    // number: 123-45-6701, 123-45-6702 and so on.
    static int next = 0;
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    rs.addNew();
    rs[u"EmpName"_s] = last;
    rs[u"EmpSS"_s] = u"123-45-%1"_s.arg(6700 + ++next);
    rs[u"EmpLastName"_s] = last;
    rs[u"EmpFirstName"_s] = u"Ann"_s;
    rs[u"EmpTotalWages"_s] = amt(ui);
    rs.update();
  }

  test::WorkFolder work;
};

// Five employees with wages and one whose wages were corrected below zero: six are listed, so all six
// go onto an attachment page and none is lost.
TEST_F(Nys45Build, EveryEmployeeListedIsLaidOutANegativeWageIncluded) {
  // Five rows alone would still fit on the return page; Fox makes the sixth and moves the whole
  // list to the attachment.
  for (const char* last : {"Adams", "Baker", "Cole", "Drew", "Eads"}) add(QString::fromLatin1(last), "100");
  add(u"Fox"_s, "-25");
  add(u"Gray"_s, "0");  // withholding only: not listed in a quarter
  ASSERT_TRUE(ny::CreateNYS45ViaAcrobat().isMade());
  platform::pdfkit::PdfKit pdf;
  // The saved file is opened again, so the checks see what was really written and not the field
  // lists in memory.
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledInNYS45.pdf"_s));
  ASSERT_EQ(pdf.PageCount(), 2) << "the return page and one attachment page";
  // Titles in the finished document end in the page's number, so "name1" of the return page is
  // "name1-1" and the attachment's "name 6" is "name 6-2".
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"name1-1"_s), u"") << "no employee on the return page";
  // The attachment pages are counted by themselves: one in all, though the document has two pages.
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"page no 2-2"_s), u"1");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"name 6-2"_s), u"Fox, Ann");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"UI dollars 6-2"_s), u"-25");
  // The line after Fox is empty because Gray, with no UI wages, was not listed.
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"name 7-2"_s), u"");
  // 5 x 100 - 25 = 475. With a single attachment page the page total and the grand total are
  // equal.
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"UI dollars 16-2"_s), u"475");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"UI dollars 17-2"_s), u"475");
}

}  // namespace
