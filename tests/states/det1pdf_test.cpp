// The Massachusetts D.E.T. Form 1 PDF: the return page's fields by edition and quarter, the WR-1 and
// WR-2 wage listing pages, and a quarter with more employees than the WR-1 page holds gathered
// through the main window, its return and wage pages read back from the merged file.

#include "states/ma/det1pdf.h"
#include "base/format.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "samplecompany/generator.h"
#include "shell/form1bwr.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/ma/frmdet1.h"
#include "support/work_folder.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using base::Currency;
using dispatchtest::expectFields;
using namespace Qt::StringLiterals;
namespace ma = states::ma;

// The parse result is taken without a check, so callers must pass text that reads as an amount.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// Employee n: social security number 100-10-0nnn, wages of n dollars and n cents.
states::common::QuarterWageRow employee(int n) {
  // Padded to three digits so that every number has the printed shape: n = 7 gives "007" and so
  // 100-10-0007.
  const QString nnn = QStringLiteral("%1").arg(n, 3, 10, QChar(u'0'));
  states::common::QuarterWageRow e;
  e.ssn = u"100-10-0"_s + nnn;
  e.lastName = u"Last"_s + nnn;
  e.firstName = u"First"_s;
  e.middle = u"Q"_s;
  // 101 cents times n makes dollars and cents the same figure, 21.21 for n = 21, and different for
  // each employee, so an amount printed in another row shows up. It holds below n = 100, where the
  // cents would carry into the dollars.
  e.totalWages = Currency::fromCents(101 * n);
  return e;
}

// Builds the input of the wage page tests. The blanks around the employer's name are there on
// purpose: the pages are expected to print it trimmed.
ma::Det1Listing listing(int employees) {
  ma::Det1Listing l;
  l.employer.name = u" Harbor & Pine "_s;
  l.employer.address1 = u"1 Federal Street"_s;
  l.employer.address2 = u"Boston, MA 02110"_s;
  l.employer.federalId = u"94-3176582"_s;
  l.year = 2025;
  l.quarter = u"3"_s;
  // The count is a field of its own, not taken from the list, so a test can let the two differ.
  l.employeeCount = employees;
  for (int n = 1; n <= employees; ++n) {
    l.employees.push_back(employee(n));
    // The gross is the sum over all employees, printed once on the WR-1 page, while each page also
    // prints a total of its own rows.
    l.grossWages += employee(n).totalWages;
  }
  return l;
}

// Checks the split of the list into pages and the field numbers of each row. The expected values
// are worked out again from employee(n), so the order of the employees is checked along with the
// text.
TEST(Det1WagePages, TwentyOneOnTheWr1PageAndTwentyThreeOnEachWr2Page) {
  struct Case {
    int employees;
    // Empty for no employees: the builder then gives no page at all, and the loop over the pages,
    // with its check of the page count, does not run.
    std::vector<int> rowsPerPage;  // WR-1 first
    int pageCount;                 // printed on the WR-1 page
  };
  // The sizes sit on both sides of each page limit: 21 fills the WR-1 page, 22 opens the first
  // WR-2 page, 44 = 21 + 23 fills that one and 45 opens a second.
  for (const Case& c : {Case{0, {}, 1}, Case{1, {1}, 1}, Case{21, {21}, 1}, Case{22, {21, 1}, 2},
                        Case{44, {21, 23}, 2}, Case{45, {21, 23, 1}, 3}}) {
    SCOPED_TRACE(c.employees);
    const ma::Det1Listing l = listing(c.employees);
    const std::vector<ma::ListingPage> pages = ma::wagePages(l);
    ASSERT_EQ(pages.size(), c.rowsPerPage.size());
    // Runs on across the pages, so the second page must begin with employee 22; the check after
    // the loop shows that nobody was dropped or listed twice.
    int n = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const dispatch::FormFields& f = pages[p].fields;
      const bool wr1 = p == 0;
      EXPECT_EQ(pages[p].templateName, wr1 ? u"BlankWR1.pdf" : u"BlankWR2.pdf");
      // Page 1 of the finished document is the return itself, so the first listing page is page 2.
      EXPECT_EQ(pages[p].documentPage, int(p) + 2);
      const int rows = c.rowsPerPage[p];
      // The number of the first row's first field. A row takes six fields: three for the social
      // security number, then name, dollars and cents. The last WR-1 row starts at 7 + 6 * 20 =
      // 127 and ends at 132; the last WR-2 row starts at 4 + 6 * 22 = 136 and ends at 141.
      const int first = wr1 ? 7 : 4;
      Currency total;
      for (int r = 0; r < rows; ++r) {
        const states::common::QuarterWageRow e = employee(++n);
        const auto at = [&](int offset) { return f.value(QString::number(first + 6 * r + offset)); };
        EXPECT_EQ(at(0) + u'-' + at(1) + u'-' + at(2), e.ssn);
        EXPECT_EQ(at(3), e.lastName + u" First Q");
        EXPECT_EQ(at(4) + u'.' + at(5), base::formatPattern(e.totalWages, u"###,###,###,##0.00"_s));
        total += e.totalWages;
      }
      // Left out for a full page, where the next number is no row field but the page's own count:
      // 7 + 6 * 21 = 133 and 4 + 6 * 23 = 142.
      if (rows < (wr1 ? 21 : 23)) {
        EXPECT_FALSE(f.has(QString::number(first + 6 * rows))) << "nothing after the last row";
      }
      // The page's employee count follows directly on the last row, and the next two fields hold
      // the dollars and cents of the page total.
      const int count = wr1 ? 133 : 142;
      EXPECT_EQ(f.value(QString::number(count)), QString::number(rows));
      EXPECT_EQ(f.value(QString::number(count + 1)) + u'.' + f.value(QString::number(count + 2)),
                base::formatPattern(total, u"###,###,###,##0.00"_s))
          << "the page's own total";
      if (wr1) {
        // The name and address share one field, a line each. The unused address line keeps its
        // line break, hence the two at the end.
        expectFields(f, {{"2", "Harbor & Pine\r\n1 Federal Street\r\nBoston, MA 02110\r\n\r\n"},
                         {"3", "94-3176582"},
                         {"138", "3/2025"}});
        // Counts the listing pages without the return: 45 employees give 3.
        EXPECT_EQ(f.value(u"1"_s), QString::number(c.pageCount));
        EXPECT_EQ(f.value(u"4"_s), QString::number(c.employees));
        EXPECT_EQ(f.value(u"5"_s), base::formatPattern(l.grossWages, u"###,###,###,##0.00"_s));
      } else {
        expectFields(f, {{"1", "Harbor & Pine"}, {"2", "94-3176582"}});
        // WR-2 pages are numbered on from the WR-1 page, which is 1, so the first of them prints
        // 2.
        EXPECT_EQ(f.value(u"3"_s), QString::number(p + 1));
      }
    }
    EXPECT_EQ(n, c.employees);
  }
}

// Changes single rows of a 30 employee listing, 21 on the first page and 9 on the second, and
// looks at the fields those rows must fall in.
TEST(Det1WagePages, EveryEmployeeCountedIsListedAndAmountsSplitAtTheCents) {
  ma::Det1Listing l = listing(30);
  // An employee without a last name still takes a row: the fifth row's name is field 7 + 6 * 4 + 3
  // = 34, and the sixth employee must follow at 40, not move up.
  l.employees[4].lastName.clear();
  // The same for the last employee, row nine of the second page, whose name is field 4 + 6 * 8 + 3
  // = 55.
  l.employees[29].lastName.clear();
  l.employees[0].totalWages = amt("1234.5");
  l.employees[1].totalWages = Currency();
  // The sign stays with the dollars: "-12" in one field and a plain "50" in the other. A zero
  // amount prints as "0" and "00", not as blanks.
  l.employees[2].totalWages = amt("-12.5");
  l.employeeCount = 31;  // the wage table changed after the figures
  const std::vector<ma::ListingPage> pages = ma::wagePages(l);
  ASSERT_EQ(pages.size(), 2u);
  expectFields(pages[0].fields, {{"1", "2"},  // from the figures' count, as printed in "4"
                                 {"4", "31"},
                                 {"11", "1,234"},
                                 {"12", "50"},
                                 {"17", "0"},
                                 {"18", "00"},
                                 {"23", "-12"},
                                 {"24", "50"},
                                 {"34", "First Q"},
                                 {"40", "Last006 First Q"},
                                 {"133", "21"}});
  expectFields(pages[1].fields, {{"4", "100"}, {"7", "Last022 First Q"}, {"55", "First Q"}, {"142", "9"}});
}

// The dialog's boxes after a gathering and some corrections.
ma::Det1Boxes sampleBoxes() {
  // The texts are written as a user might leave them, with thousands separators, a trailing blank
  // in the rate and a bare ".00", so that each test using them also goes through the reading of
  // the dialog.
  ma::Det1Boxes b;
  b.paidInMonth = {u"7"_s, u"125"_s, u"0"_s};
  b.totalWages = u"123,456.00"_s;
  // Ten digits, as many as the form has boxes for an amount, and nearly all different, so a box
  // that is skipped or swapped shows.
  b.excessWages = u"1,234,567,890.00"_s;
  b.taxableWages = u"500.00"_s;
  b.rate = u"2.42 "_s;
  b.tax = u"12,345.00"_s;
  b.deferredPrevious = u"1,500.00"_s;
  b.deferralThisQuarter = u"0.00"_s;
  // The 50 cents make the whole dollar rounding visible: the page prints 1235.
  b.workforceTraining = u"1,234.50"_s;
  b.totalDue = u"98,765.00"_s;
  b.finalPaymentDue = u".00"_s;
  return b;
}

// The second-quarter return of 2025 as the dialog leaves it after a gathering and some corrections.
ma::Det1Return returnOf(int year, const char* quarter) {
  // Year and quarter come from the arguments; the rest is the same for every edition, so the tests
  // can compare how one set of values falls into different field titles.
  ma::Det1Return r;
  r.employer.name = u"Harbor & Pine"_s;
  r.employer.address1 = u"1 Federal Street "_s;
  r.employer.address2 = u"Boston, MA 02110"_s;
  r.employer.federalId = u"94-3176582"_s;
  r.employer.stateId = u" 12345678"_s;
  r.year = year;
  r.quarter = QString::fromLatin1(quarter);
  // The boxes pass through the real reader, so the page is given typed amounts and counts instead
  // of text.
  r.values = ma::det1Values(sampleBoxes());
  r.title = u" Treasurer "_s;
  r.phone = u"617-555-0123"_s;
  // The second type of organization: it prints as "C" up to 2005 and as a ticked check box in the
  // later editions.
  r.organization = 2;
  return r;
}

// The template follows the year and the quarter. 2008 has its own edition, and 2009 and 2025 take
// the 2007 one: 2025's fourth quarter gives Blank074.pdf. 2001 and 2003 share one set named by
// quarter alone.
TEST(Det1ReturnPage, EachEditionAndQuarterHasItsTemplate) {
  const auto name = [](int year, const char* quarter) {
    // "(none)" stands for a missing template, so both outcomes can be compared as text.
    return ma::det1Template(year, QString::fromLatin1(quarter)).value_or(u"(none)"_s);
  };
  EXPECT_EQ(name(2006, "2"), u"Blank062.pdf");
  EXPECT_EQ(name(2007, "2"), u"Blank072.pdf");
  EXPECT_EQ(name(2008, "1"), u"Blank081.pdf");
  EXPECT_EQ(name(2009, "3"), u"Blank073.pdf");
  EXPECT_EQ(name(2025, "4"), u"Blank074.pdf");
  EXPECT_EQ(name(2005, "3"), u"Blank053.pdf");
  EXPECT_EQ(name(2004, "4"), u"Blank044.pdf");
  EXPECT_EQ(name(2003, "2"), u"BlankDET1Q2.pdf");
  EXPECT_EQ(name(2001, "1"), u"BlankDET1Q1.pdf");
  EXPECT_EQ(name(2005, "5"), u"(none)");
  EXPECT_EQ(name(2025, ""), u"(none)");
  // With no template there are no field titles either, so building the fields must raise an error
  // instead of returning an empty set.
  EXPECT_THROW((void)ma::fieldsDet1(returnOf(2005, "5")), platform::RunError);
}

// One return is altered step by step through three quarters of 2005. The month boxes change their
// prefix with the quarter, while the amounts keep the letters A to J.
TEST(Det1ReturnPage, EditionsUpTo2005NameTheirBoxesByLineAndMonth) {
  ma::Det1Return r = returnOf(2005, "1");
  r.employer.address3 = u" Suite 4 "_s;
  r.dueDate = u"04/30/2005"_s;
  const dispatch::FormFields q1 = ma::fieldsDet1(r);
  // Figures end in the last box and blanks go in front: 123,456 has six digits for ten boxes and
  // so starts in A5. A count of zero still prints "0" in Mar6, unlike the zero deferral and final
  // payment. An unused Addr5 is set to empty text, where nullptr marks a box left blank.
  expectFields(q1, {{"Addr1", "Harbor & Pine"},
                    {"Addr2", "1 Federal Street"},
                    {"Addr3", "Boston, MA 02110"},
                    {"Addr4", "Suite 4"},
                    {"Addr5", ""},
                    {"DET Acct#", "12345678"},
                    {"Fed ID#", "94-3176582"},
                    {"Due Date", "04/30/2005"},
                    // first month 7, second 125, third 0, right-aligned in six boxes
                    {"Jan5", nullptr},
                    {"Jan6", "7"},
                    {"Feb3", nullptr},
                    {"Feb4", "1"},
                    {"Feb5", "2"},
                    {"Feb6", "5"},
                    {"Mar6", "0"},
                    // total wages 123,456 in A5 to A10
                    {"A4", nullptr},
                    {"A5", "1"},
                    {"A10", "6"},
                    {"B1", "1"},
                    {"B10", "0"},
                    {"C8", "5"},
                    // workforce training 1,234.50 printed as 1235
                    {"D6", nullptr},
                    {"D7", "1"},
                    {"D10", "5"},
                    {"E6", "1"},
                    {"E10", "5"},
                    // the previous deferral in the first quarter too, in both of its fields
                    {"ItemF", "1500"},
                    {"Item F", "1500"},
                    // a zero deferral and final payment leave their boxes blank
                    {"G10", nullptr},
                    {"H6", "9"},
                    {"H10", "5"},
                    {"J10", nullptr},
                    {"Title", "Treasurer"},
                    {"Area Code", "617"},
                    {"Phone1", "555"},
                    {"Phone2", "0123"},
                    {"UI Rate", "2.42"},
                    {"OrgTyp", "C"}});
  EXPECT_FALSE(q1.has(u"Text3"_s)) << "none of the later editions' titles";

  r.quarter = u"3"_s;
  // With no previous deferral both of its fields are expected as empty text, where before they
  // held 1500.
  r.values.deferredPrevious = Currency();
  // 340 takes three boxes, G8 to G10, now that the deferral is no longer zero.
  r.values.deferralThisQuarter = Currency::fromDollars(340);
  r.values.paidInMonth[2] = 13;
  // Ten digits without dashes must split into the same 3, 3 and 4 as the dashed number.
  r.phone = u"6175550123"_s;
  r.organization = 5;
  const dispatch::FormFields q3 = ma::fieldsDet1(r);
  expectFields(q3, {{"July6", "7"},
                    {"Aug4", "1"},
                    {"Sep5", "1"},
                    {"Sep6", "3"},
                    {"ItemF", ""},
                    {"Item F", ""},
                    {"G8", "3"},
                    {"G10", "0"},
                    {"Area Code", "617"},
                    {"Phone1", "555"},
                    {"Phone2", "0123"},
                    {"OrgTyp", "T"}});
  // The first quarter's month boxes must not come back in the third, although both are built from
  // the same return.
  EXPECT_FALSE(q3.has(u"Jan6"_s));
  r.organization = 0;
  r.quarter = u"4"_s;
  const dispatch::FormFields q4 = ma::fieldsDet1(r);
  // The third month now prints under December, with the 13 set above for September.
  EXPECT_EQ(q4.value(u"Dec5"_s) + q4.value(u"Dec6"_s), u"13");
  EXPECT_FALSE(q4.has(u"OrgTyp"_s)) << "no type of organization chosen";
}

// 2025 uses the 2007 edition, whose boxes are numbered and not named. The numbers run mostly in
// order, but not wholly, so the expected titles are spelled out around each place where they jump.
TEST(Det1ReturnPage, CountsAndWholeDollarsOneCharacterToABoxRightAligned) {
  const dispatch::FormFields q1 = ma::fieldsDet1(returnOf(2025, "1"));
  // In the first quarter the months take six boxes each, Text10 to Text27, and total wages the ten
  // from Text28 to Text37; 123,456 therefore starts at Text32.
  expectFields(q1, {// the employer
                    {"Text3", "Harbor & Pine"},
                    {"Text5", "1 Federal Street"},
                    {"Text6", "Boston, MA 02110"},
                    {"Text7", ""},
                    {"Text1", "12345678"},
                    {"Text2", "94-3176582"},
                    // first month 7, second 125, third 0
                    {"Text14", nullptr},
                    {"Text15", "7"},
                    {"Text18", nullptr},
                    {"Text19", "1"},
                    {"Text20", "2"},
                    {"Text21", "5"},
                    {"Text26", nullptr},
                    {"Text27", "0"},
                    // total wages 123,456
                    {"Text31", nullptr},
                    {"Text32", "1"},
                    {"Text37", "6"},
                    // excess wages fill all ten boxes, the second titled Text4
                    {"Text38", "1"},
                    {"Text4", "2"},
                    {"Text39", "3"},
                    {"Text46", "0"},
                    // tax 12,345 skips Text69
                    {"Text72", nullptr},
                    {"Text73", "1"},
                    {"Text77", "5"},
                    // workforce training 1,234.50 printed as 1235
                    {"Text63", "1"},
                    {"Text66", "5"},
                    // a zero deferral and final payment leave their boxes blank
                    {"Text88", nullptr},
                    {"Text109", nullptr},
                    // total due 98,765
                    {"Text94", "9"},
                    {"Text98", "5"},
                    {"Text79", "2.42"},
                    {"Text111", "Treasurer"},
                    {"Text112", "617"},
                    {"Text113", "555"},
                    {"Text114", "0123"},
                    {"Check Box118", "Yes"},
                    {"Check Box117", nullptr}});
  EXPECT_FALSE(q1.has(u"Text199"_s)) << "the first quarter prints no previous deferral";

  ma::Det1Return r = returnOf(2025, "2");
  r.phone = u"(617) 555 0123"_s;
  r.organization = 0;
  // The second quarter has a numbering of its own: the last digit of total wages, Text37 in the
  // first quarter, is Text158 here and Text394 in the fourth.
  expectFields(ma::fieldsDet1(r), {{"Text199", "1500"},
                                   {"Text158", "6"},
                                   {"Text233", "617"},
                                   {"Text234", "555"},
                                   {"Text235", "0123"},
                                   {"Check Box240", nullptr}});
  // An extension has no boxes on the form: the number keeps its four digits.
  r.phone = u"617-555-0123 ext. 45"_s;
  EXPECT_EQ(ma::fieldsDet1(r).value(u"Text235"_s), u"0123");
  // The older edition must drop the extension in the same way, though its phone fields have other
  // titles.
  r.year = 2005;
  EXPECT_EQ(ma::fieldsDet1(r).value(u"Phone2"_s), u"0123");
  r.year = 2025;
  r.quarter = u"4"_s;
  r.values.deferralThisQuarter = Currency::fromDollars(100);
  const dispatch::FormFields q4 = ma::fieldsDet1(r);
  EXPECT_FALSE(q4.has(u"Text199"_s));
  EXPECT_EQ(q4.value(u"Text394"_s), u"6") << "total wages";
  EXPECT_EQ(q4.value(u"Text456"_s), u"2.42");
}

// In the 2008 edition the rate field's number falls inside a run of amount boxes. Each digit after
// it must move on by one, or it would land in the rate.
TEST(Det1ReturnPage, The2008EditionStepsOverItsRateFields) {
  const dispatch::FormFields q1 = ma::fieldsDet1(returnOf(2008, "1"));
  expectFields(q1, {{"Text1", "Harbor & Pine"},
                    {"Text7", "12345678"},
                    {"Text8", "94-3176582"},
                    {"Text62", "2.42"},
                    {"Text63", nullptr},  // workforce training 1235 in 57-61, 63-67
                    {"Text64", "1"},
                    {"Text67", "5"},
                    {"Text108", "5"},  // total due in 99-108
                    {"Text98", nullptr},
                    {"Text111", "617"},
                    {"Check Box116", "Yes"}});
  ma::Det1Return r = returnOf(2008, "3");
  // The sixth type of organization has its own check box, Check Box356 in the third quarter.
  r.organization = 6;
  // The ten digits of 1,234,567,890 show the step: the seventh is in Text287, the rate in Text288,
  // the eighth digit in Text289.
  expectFields(ma::fieldsDet1(r), {{"Text281", "1"},  // excess wages in 281-287, 289-291
                                   {"Text287", "7"},
                                   {"Text288", "2.42"},
                                   {"Text289", "8"},
                                   {"Text291", "0"},
                                   {"Text322", "1500"},
                                   {"Check Box356", "Yes"}});
}

// A figure longer than its boxes must stop the return, since cutting it off would print a wrong
// amount.
TEST(Det1ReturnPage, AValueTheBoxesCannotHoldIsRefused) {
  ma::Det1Return r = returnOf(2025, "1");
  // Eleven digits for ten boxes.
  r.values.totalWages = Currency::fromDollars(12'345'678'901);
  EXPECT_THROW((void)ma::fieldsDet1(r), platform::RunError);
  // Starts from a fresh return, so only the month count can be the cause of the second error.
  r = returnOf(2025, "1");
  // Seven digits for the six boxes of a month.
  r.values.paidInMonth[1] = 1'234'567;
  EXPECT_THROW((void)ma::fieldsDet1(r), platform::RunError);
}

TEST(Det1Values, TheDialogReadOnceAndATextThatIsNoNumberRefusedNamingTheBox) {
  const ma::Det1Values v = ma::det1Values(sampleBoxes());
  EXPECT_EQ(v.paidInMonth, (std::array{7, 125, 0}));
  EXPECT_EQ(v.excessWages, Currency::fromDollars(1'234'567'890));
  // The reader keeps the cents; the rounding to 1235 comes later, when the page's fields are made.
  EXPECT_EQ(v.workforceTraining, *Currency::parse(u"1234.5"_s));
  EXPECT_EQ(v.finalPaymentDue, Currency());
  // The rate stays text and is only trimmed, so it prints as it was typed.
  EXPECT_EQ(v.rate, u"2.42");

  ma::Det1Boxes b = sampleBoxes();
  b.paidInMonth = {u"12.5"_s, u" "_s, u"-12.5"_s};
  // A null text counts as blank and reads as zero.
  b.deferredPrevious = QString();
  const ma::Det1Values rounded = ma::det1Values(b);
  EXPECT_EQ(rounded.paidInMonth, (std::array{13, 0, -13})) << "a half away from zero; blank is none";
  EXPECT_EQ(rounded.deferredPrevious, Currency());

  // Spoils one box of a good set and returns the error text. If the reader accepts the box,
  // "(read)" comes back and the comparison fails with a readable message.
  const auto refusal = [](void (*change)(ma::Det1Boxes&)) -> QString {
    ma::Det1Boxes bad = sampleBoxes();
    change(bad);
    try {
      (void)ma::det1Values(bad);
    } catch (const platform::RunError& e) {
      return e.description();
    }
    return u"(read)"_s;
  };
  EXPECT_EQ(refusal([](ma::Det1Boxes& bad) { bad.paidInMonth[1] = u"x"_s; }),
            uR"(The D.E.T. Form 1 Details box "2nd Month" holds "x", which is no amount.)"_s);
  // This text is a valid amount but too large for an int, which ends at 2,147,483,647, so the
  // message says "no count" and not "no amount".
  EXPECT_EQ(refusal([](ma::Det1Boxes& bad) { bad.paidInMonth[2] = u"99999999999"_s; }),
            uR"(The D.E.T. Form 1 Details box "3rd Month" holds "99999999999", which is no count.)"_s);
  EXPECT_EQ(refusal([](ma::Det1Boxes& bad) { bad.totalWages = u"1.2.3"_s; }),
            uR"(The D.E.T. Form 1 Details box "Total Wages" holds "1.2.3", which is no amount.)"_s);
  // The message quotes the text without the blanks around it.
  EXPECT_EQ(refusal([](ma::Det1Boxes& bad) { bad.deferralThisQuarter = u" abc "_s; }),
            uR"(The D.E.T. Form 1 Details box "Deferral This QTR" holds "abc", which is no amount.)"_s);
  EXPECT_EQ(refusal([](ma::Det1Boxes& bad) { bad.finalPaymentDue = u"12a"_s; }),
            uR"(The D.E.T. Form 1 Details box "Final Payment Due" holds "12a", which is no amount.)"_s);
}

// The second quarter of 2008 built from a working database of 24 employees, as the figures step
// and View Form's company step run the builder: the 2008 edition, then WR-1 and one WR-2 page.
class Det1Build : public ::testing::Test {
 protected:
  // The order matters: the work folder is opened first, then the main window is created, and only
  // then are the year and quarter set, so the window's load cannot replace them.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(work.open());
    // The main window, whose boxes hold the employer, before the period it would choose at its load.
    (void)base::Form<shell::Form1BWR>::get();
    // File names are added straight to the folder, so it must end with a slash.
    shell::AppFolder = test::programDir() + u'/';
    shell::SelectedYear = 2008;
    shell::QuarterNumber = u"2"_s;
    shell::MonthCountMode = u"4"_s;
    payroll::StateUiRate = amt("2.5");
    shell::EmployerBlock block;
    block.name = u"Harbor & Pine"_s;
    block.address1 = u"1 Federal Street"_s;
    block.address2 = u"Boston, MA 02110"_s;
    shell::showEmployerAddress(block);
    shell::showFederalEmployerId(u"94-3176582"_s);
    shell::showStateEmployerId(u"12345678"_s);
  }
  // The forms go first and the database after them; the work folder member lives until the fixture
  // is destroyed, which is later than this.
  void TearDown() override {
    base::unloadAllForms();
    shell::CloseWorkDatabase();
  }
  // Employee n: social security number 200-10-0nnn, n hundred dollars, paid in month 2.
  static void addEmployee(int n, const QString& last) {
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    const QString nnn = QStringLiteral("%1").arg(n, 3, 10, QChar(u'0'));
    rs.addNew();
    rs[u"EmpName"_s] = u"Name "_s + nnn;
    rs[u"EmpSS"_s] = u"200-10-0"_s + nnn;
    rs[u"EmpLastName"_s] = last;
    rs[u"EmpFirstName"_s] = u"First"_s;
    // A middle name of one blank must leave nothing behind: the listing is expected to print
    // "Last5 First" with no blank at the end.
    rs[u"EmpMiddle"_s] = u" "_s;
    rs[u"Month2"_s] = true;
    rs[u"EmpTotalWages"_s] = Currency::fromDollars(100 * n);
    rs[u"EmpTaxable"_s] = Currency::fromDollars(100 * n);
    rs.update();
  }

  test::WorkFolder work;
};

TEST_F(Det1Build, The2008EditionWithItsWageListing) {
  // n = 0 makes an employee with zero wages, which the figures step takes out. The 23 left fill
  // the 21 rows of the WR-1 page and two of a WR-2 page.
  for (int n = 0; n <= 23; ++n) addEmployee(n, u"Last"_s + QString::number(n));
  ma::CalcDETForm1();
  ASSERT_EQ(payroll::EmployeeCount, 23) << "the employee without wages is removed";
  auto& dialog = base::Form<ma::frmDET1>::get();
  // Typed after the figures step, as a user would; the builder must take the box as it now stands.
  dialog.box("Text5")->setText(u"1,500.00"_s);
  dialog.box("Text14")->setText(u"617-555-0123"_s);

  ASSERT_TRUE(ma::CreateDET1ViaAcrobat().isMade());

  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledInDET1.pdf"_s));
  ASSERT_EQ(pdf.PageCount(), 3);
  // In the merged file each title carries its page number: "Text123-1" is on the return, "4-2" on
  // the WR-1 page, "7-3" on the first WR-2 page.
  const auto field = [&](const char* title) {
    return pdf.GetFormFieldValueByTitle(QString::fromLatin1(title));
  };
  EXPECT_EQ(field("Text123-1"), u"Harbor & Pine");
  EXPECT_EQ(field("Text129-1"), u"12345678");
  EXPECT_EQ(field("Text136-1"), u"0") << "nobody paid in the first month";
  EXPECT_EQ(field("Text140-1") + field("Text141-1") + field("Text142-1"), u"23") << "23 in the second";
  EXPECT_EQ(field("Text148-1"), u"0");
  EXPECT_EQ(field("Text179-1"), u"2.5");
  EXPECT_EQ(field("Text200-1"), u"1500") << "the deferred amount of the previous quarter, whole";
  EXPECT_EQ(field("Text237-1"), u"0123");
  QString total;
  // Blank boxes add nothing, so joining all ten gives the plain figure. The text behind qPrintable
  // lives until the end of the full expression, long enough for the call to field.
  for (int c = 149; c <= 158; ++c) total += field(qPrintable(u"Text"_s + QString::number(c) + u"-1"_s));
  EXPECT_EQ(total, u"27600") << "100 + 200 + ... + 2300 dollars";

  EXPECT_EQ(field("1-2"), u"2");
  EXPECT_EQ(field("4-2"), u"23");
  EXPECT_EQ(field("5-2"), u"27,600.00");
  EXPECT_EQ(field("138-2"), u"2/2008");
  // The three parts of 200-10-0001 joined without dashes.
  EXPECT_EQ(field("7-2") + field("8-2") + field("9-2"), u"200100001");
  EXPECT_EQ(field("34-2"), u"Last5 First");
  EXPECT_EQ(field("40-2"), u"Last6 First");
  EXPECT_EQ(field("133-2"), u"21");
  EXPECT_EQ(field("3-3"), u"2");
  EXPECT_EQ(field("7-3"), u"Last22 First");
  EXPECT_EQ(field("142-3"), u"2");
  // Employees 22 and 23 alone: 2,200 + 2,300 dollars.
  EXPECT_EQ(field("143-3") + u'.' + field("144-3"), u"4,500.00");
}

// The editions up to 2005, one of each: the return page by its own titles and the wage listing after
// it, read back from the merged file.
TEST_F(Det1Build, TheEditionsUpTo2005WithTheirWageListing) {
  // Three employees with 100, 200 and 300 dollars: 600 in all, and few enough for the WR-1 page
  // alone.
  for (int n = 1; n <= 3; ++n) addEmployee(n, u"Last"_s + QString::number(n));
  struct Case {
    int year;
    const char* quarter;
    const char* secondMonth;  // the prefix of the quarter's second month boxes
  };
  // One case for each way these templates are named, each in another quarter, so the second
  // month's prefix differs every time.
  for (const Case& c : {Case{2005, "3", "Aug"}, Case{2004, "4", "Nov"}, Case{2001, "1", "Feb"}}) {
    SCOPED_TRACE(c.year);
    shell::SelectedYear = c.year;
    shell::QuarterNumber = QString::fromLatin1(c.quarter);
    // The same day is used for all three quarters: the test only needs to find the text again in
    // the Due Date field.
    shell::QuarterDelinquentDate = u"10/31/"_s + QString::number(c.year);
    ma::CalcDETForm1();
    auto& dialog = base::Form<ma::frmDET1>::get();
    dialog.box("Text5")->setText(u"1,500.00"_s);
    // Setting the box by itself is not relied on to renew the total: after this call total due is
    // 15 + 1,500 = 1,515, which the H boxes must show.
    dialog.RecalcDETForm1();
    dialog.box("Text13")->setText(u"Owner"_s);
    dialog.box("Text14")->setText(u"617-555-0123"_s);
    dialog.findChild<QRadioButton*>(u"Option4"_s)->setChecked(true);

    ASSERT_TRUE(ma::CreateDET1ViaAcrobat().isMade());

    platform::pdfkit::PdfKit pdf;
    ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledInDET1.pdf"_s));
    ASSERT_EQ(pdf.PageCount(), 2);
    const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
    // Joins the boxes prefix1 to prefix(count) of the return page; leading blanks vanish, so "600"
    // is compared as one text.
    const auto boxes = [&](const QString& prefix, int count) {
      QString text;
      for (int b = 1; b <= count; ++b) text += field(prefix + QString::number(b) + u"-1"_s);
      return text;
    };
    EXPECT_EQ(field(u"Addr1-1"_s), u"Harbor & Pine");
    EXPECT_EQ(field(u"Addr3-1"_s), u"Boston, MA 02110");
    EXPECT_EQ(field(u"DET Acct#-1"_s), u"12345678");
    EXPECT_EQ(field(u"Fed ID#-1"_s), u"94-3176582");
    EXPECT_EQ(field(u"Due Date-1"_s), shell::QuarterDelinquentDate);
    EXPECT_EQ(boxes(QString::fromLatin1(c.secondMonth), 6), u"3") << "three paid in the second month";
    EXPECT_EQ(boxes(u"A"_s, 10), u"600");
    EXPECT_EQ(boxes(u"C"_s, 10), u"600");
    EXPECT_EQ(boxes(u"E"_s, 10), u"15") << "2.5 % of 600";
    EXPECT_EQ(field(u"ItemF-1"_s), u"1500");
    EXPECT_EQ(field(u"Item F-1"_s), u"1500");
    EXPECT_EQ(boxes(u"H"_s, 10), u"1515") << "no workforce training on 600 dollars";
    EXPECT_EQ(field(u"Title-1"_s), u"Owner");
    EXPECT_EQ(field(u"Area Code-1"_s) + field(u"Phone1-1"_s) + field(u"Phone2-1"_s), u"6175550123");
    EXPECT_EQ(field(u"UI Rate-1"_s), u"2.5");
    EXPECT_EQ(field(u"OrgTyp-1"_s), u"P") << "a partnership";
    EXPECT_EQ(field(u"138-2"_s), QString::fromLatin1(c.quarter) + u'/' + QString::number(c.year));
    EXPECT_EQ(field(u"4-2"_s), u"3");
    EXPECT_EQ(field(u"10-2"_s), u"Last1 First");
  }
}

// A failed build must report its error and must also not leave an earlier return behind that could
// be taken for the new one.
TEST_F(Det1Build, AMissingTemplateLeavesNoReturn) {
  addEmployee(1, u"Last1"_s);
  ma::CalcDETForm1();
  // Changed only after the figures step, so it is the building of the PDF that fails to find its
  // template.
  shell::AppFolder = work.root() + u"/no program/"_s;
  test::writeFile(shell::WorkDir + u"FilledInDET1.pdf"_s, "last quarter's return");
  const base::BuildResult built = ma::CreateDET1ViaAcrobat();
  ASSERT_TRUE(built.isFailure());
  EXPECT_EQ(built.number(), platform::errnum::kPathAccess);
  EXPECT_TRUE(built.sentence().startsWith(u"FilledInDET1.pdf was not made."_s))
      << built.sentence().toStdString();
  EXPECT_FALSE(QFile::exists(shell::WorkDir + u"FilledInDET1.pdf"_s));
}

}  // namespace

namespace {

// A generated company gathered through the main window: Get Payroll Data, View Details (a title,
// phone and type of organization), View Form, and the merged file read back.
class Det1Gathering : public statestest::StateGathering {
 protected:
  // HoursWages in order of social security numbers, read once View Form has let go of it.
  std::vector<states::common::QuarterWageRow> employees() const {
    // Opens the working database for itself and closes it again, so it is called after View Form.
    // The rows are copied into a vector, and the columns are read by their place in the SELECT,
    // whose order must match.
    shell::OpenWorkDb();
    platform::workdb::Recordset rs = shell::WorkDb.openQuery(
        u"SELECT EmpSS, EmpLastName, EmpFirstName, EmpMiddle, EmpTotalWages FROM HoursWages ORDER BY EmpSS"_s);
    std::vector<states::common::QuarterWageRow> out;
    for (; !rs.eof(); rs.moveNext()) {
      states::common::QuarterWageRow e;
      e.ssn = rs[0].toString();
      e.lastName = rs[1].toString();
      e.firstName = rs[2].toString();
      e.middle = rs[3].toString();
      e.totalWages = rs[4].toCurrency();
      out.push_back(e);
    }
    shell::WorkDb.close();
    return out;
  }
  // The quarter gathered with the employer IDs typed, and the details answered in the dialog.
  void gatherAndAnswer(int year, int quarter, const QString& phone) {
    // Makes the choices in the main window and answers the details dialog. Its assertion only
    // leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    choose(28, year, quarter);
    pressGetPayrollData();
    box("Text1")->setText(u"12345678"_s);
    box("Text11")->setText(u"94-3176582"_s);
    // The answer must be registered before Command10 is clicked, because the modal dialog holds
    // that click until it is closed, here by the handler's own click on Command1. The phone is
    // captured by value.
    port->onModal(u"frmDET1"_s, [phone](QWidget* form) {
      auto* d = static_cast<ma::frmDET1*>(form);
      d->box("Text13")->setText(u"Treasurer"_s);
      d->box("Text14")->setText(phone);
      d->findChild<QRadioButton*>(u"Option2"_s)->setChecked(true);
      d->findChild<QPushButton*>(u"Command1"_s)->click();
    });
    w->Command10->click();
    // Fails if the dialog never came up, since its answer would then be left over.
    ASSERT_TRUE(port->allUsed());
  }
};

// Several hundred employees, some thirty of them in Massachusetts: more than the WR-1 page holds.
class LargeDet1 : public Det1Gathering {
 protected:
  void SetUp() override {
    Det1Gathering::SetUp();
    // Static, so the company is generated once, at the first SetUp, and shared as const by later
    // tests of this fixture.
    static const auto company =
        std::make_shared<const platform::qbsdk::Company>(samplecompany::makeLargeCompany(600, 2025));
    useCompany(company);
  }
};

// A company that paid its employees through 2008, about a dozen of them in Massachusetts.
class Det1Of2008 : public Det1Gathering {
 protected:
  void SetUp() override {
    Det1Gathering::SetUp();
    static const auto company =
        std::make_shared<const platform::qbsdk::Company>(samplecompany::makeLargeCompany(200, 2008));
    useCompany(company);
  }
};

// Follows the whole path from gathering to merged file and compares it with two sources: the
// dialog's boxes for the return page, and the HoursWages table for the listing.
TEST_F(LargeDet1, TheReturnAndEveryEmployeeOnTheWageListingPages) {
  ASSERT_NO_FATAL_FAILURE(gatherAndAnswer(2025, 1, u"617-555-0123"_s));
  // Taken before View Form, so the printed page is compared with what the dialog held when it was
  // answered.
  const ma::Det1Boxes boxes = base::Form<ma::frmDET1>::get().boxes();

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  const QString built = shell::WorkDir + u"FilledInDET1.pdf"_s;
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  const std::vector<states::common::QuarterWageRow> list = employees();
  // Also needed for the arithmetic below: size() is unsigned, and taking 21 from a smaller number
  // would wrap round.
  ASSERT_GT(list.size(), 21u) << "more than the WR-1 page holds";
  // Division rounded up: 44 employees leave 23, and (23 + 22) / 23 = 1 page; 45 leave 24, and (24
  // + 22) / 23 = 2 pages.
  const int wr2Pages = int(list.size() - 21 + 22) / 23;
  ASSERT_EQ(pdf.PageCount(), 2 + wr2Pages);
  const auto field = [&](const QString& title, int page) {
    return pdf.GetFormFieldValueByTitle(title + u'-' + QString::number(page));
  };

  // The return page of 2025's first quarter.
  EXPECT_EQ(field(u"Text3"_s, 1), box("Text3")->text().trimmed());
  EXPECT_EQ(field(u"Text1"_s, 1), u"12345678");
  EXPECT_EQ(field(u"Text79"_s, 1), boxes.rate);
  EXPECT_EQ(field(u"Text111"_s, 1), u"Treasurer");
  EXPECT_EQ(field(u"Text114"_s, 1), u"0123");
  EXPECT_EQ(field(u"Check Box118"_s, 1), u"Yes");
  QString totalWages;
  for (int c = 28; c <= 37; ++c) totalWages += field(u"Text"_s + QString::number(c), 1);
  // The pattern gives whole dollars without separators, the same form as the digits joined from
  // the boxes.
  EXPECT_EQ(totalWages, base::formatPattern(ma::amountOf(boxes.totalWages), u"############"_s));
  QString firstMonth;
  for (int c = 10; c <= 15; ++c) firstMonth += field(u"Text"_s + QString::number(c), 1);
  EXPECT_EQ(firstMonth, boxes.paidInMonth[0]);

  // The WR-1 page, then the WR-2 pages, every employee in order of social security number.
  EXPECT_EQ(field(u"1"_s, 2), QString::number(1 + wr2Pages));
  EXPECT_EQ(field(u"4"_s, 2), QString::number(list.size()));
  EXPECT_EQ(field(u"5"_s, 2), base::formatPattern(payroll::ReportGrossWages, u"###,###,###,##0.00"_s));
  EXPECT_EQ(field(u"138"_s, 2), u"1/2025");
  Currency listed;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const states::common::QuarterWageRow& e = list[i];
    SCOPED_TRACE(e.ssn.toStdString());
    const bool wr1 = i < 21;
    // For example i = 20 is the last row of page 2, from field 127; i = 21 starts page 3 at field
    // 4; i = 44 starts page 4, again at field 4.
    const int page = wr1 ? 2 : 3 + int(i - 21) / 23;
    const int first = wr1 ? 7 + 6 * int(i) : 4 + 6 * int((i - 21) % 23);
    const auto at = [&](int offset) { return field(QString::number(first + offset), page); };
    EXPECT_EQ(at(0) + u'-' + at(1) + u'-' + at(2), e.ssn);
    EXPECT_EQ(at(3), e.lastName + u' ' + e.firstName + u' ' + e.middle);
    EXPECT_EQ(at(4) + u'.' + at(5), base::formatPattern(e.totalWages, u"###,###,###,##0.00"_s));
    listed += e.totalWages;
  }
  // The rows add up to the gross of the figures step, so no employee was lost between the two.
  EXPECT_EQ(listed, payroll::ReportGrossWages);
  EXPECT_EQ(field(u"133"_s, 2), u"21");
  // Rows on the last page. Taking one off before the remainder and adding it after keeps a full
  // page at 23: 44 employees give 22 % 23 + 1 = 23, and 45 give 0 + 1 = 1.
  EXPECT_EQ(field(u"142"_s, 2 + wr2Pages), QString::number((list.size() - 21 - 1) % 23 + 1));
  EXPECT_EQ(field(u"3"_s, 3), u"2");
  dispatchtest::keepRendering(built, u"LargeDET1-2025Q1-page1"_s);
}

// The second quarter of 2008: the 2008 edition's return page, with the phone typed without dashes
// taken by its digits, and the WR-1 page after it.
TEST_F(Det1Of2008, TheSecondQuarterOnThe2008Edition) {
  ASSERT_NO_FATAL_FAILURE(gatherAndAnswer(2008, 2, u"(617) 555 0123"_s));
  const ma::Det1Boxes boxes = base::Form<ma::frmDET1>::get().boxes();

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  const QString built = shell::WorkDir + u"FilledInDET1.pdf"_s;
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  const std::vector<states::common::QuarterWageRow> list = employees();
  ASSERT_GT(list.size(), 0u);
  // Keeps the listing to one page, so the page count of 2 and the fixed page number in the loop
  // below hold.
  ASSERT_LE(list.size(), 21u) << "one WR-1 page";
  ASSERT_EQ(pdf.PageCount(), 2);
  const auto field = [&](const QString& title, int page) {
    return pdf.GetFormFieldValueByTitle(title + u'-' + QString::number(page));
  };
  // Joins the return page's boxes from first to last, both included. Blank boxes add nothing, so
  // the result can be compared with the dialog's text.
  const auto cells = [&](int first, int last) {
    QString text;
    for (int c = first; c <= last; ++c) text += field(u"Text"_s + QString::number(c), 1);
    return text;
  };

  EXPECT_EQ(field(u"Text123"_s, 1), box("Text3")->text().trimmed());
  EXPECT_EQ(field(u"Text129"_s, 1), u"12345678");
  EXPECT_EQ(field(u"Text130"_s, 1), u"94-3176582");
  EXPECT_EQ(cells(131, 136), boxes.paidInMonth[0]);
  EXPECT_EQ(cells(137, 142), boxes.paidInMonth[1]);
  EXPECT_EQ(cells(143, 148), boxes.paidInMonth[2]);
  const auto whole = [](const QString& box) {
    return base::formatPattern(ma::amountOf(box), u"############"_s);
  };
  EXPECT_EQ(cells(149, 158), whole(boxes.totalWages));
  // Two empty texts would also compare equal, so this makes sure the check before it had a figure
  // to compare.
  EXPECT_FALSE(cells(149, 158).isEmpty()) << "the quarter has wages";
  // Taxable wages end at Text178 and workforce training starts at Text180; Text179 between them is
  // the rate.
  EXPECT_EQ(cells(169, 178), whole(boxes.taxableWages));
  EXPECT_EQ(cells(180, 189), whole(boxes.workforceTraining));
  EXPECT_EQ(cells(190, 199), whole(boxes.tax));
  EXPECT_EQ(field(u"Text179"_s, 1), boxes.rate);
  EXPECT_EQ(cells(211, 220), whole(boxes.totalDue));
  EXPECT_EQ(field(u"Text234"_s, 1), u"Treasurer");
  // The bars keep the three parts apart, so digits that slipped from one field to the next would
  // not pass.
  EXPECT_EQ(field(u"Text235"_s, 1) + u'|' + field(u"Text236"_s, 1) + u'|' + field(u"Text237"_s, 1),
            u"617|555|0123");
  EXPECT_EQ(field(u"Check Box240"_s, 1), u"Yes");

  EXPECT_EQ(field(u"1"_s, 2), u"1");
  EXPECT_EQ(field(u"4"_s, 2), QString::number(list.size()));
  EXPECT_EQ(field(u"138"_s, 2), u"2/2008");
  Currency listed;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const states::common::QuarterWageRow& e = list[i];
    const auto at = [&](int offset) { return field(QString::number(7 + 6 * int(i) + offset), 2); };
    EXPECT_EQ(at(0) + u'-' + at(1) + u'-' + at(2), e.ssn);
    EXPECT_EQ(at(4) + u'.' + at(5), base::formatPattern(e.totalWages, u"###,###,###,##0.00"_s));
    listed += e.totalWages;
  }
  EXPECT_EQ(listed, payroll::ReportGrossWages);
  // With a single listing page its own count equals the count of all employees.
  EXPECT_EQ(field(u"133"_s, 2), QString::number(list.size()));
  dispatchtest::keepRendering(built, u"DET1-2008Q2-page1"_s);
}

}  // namespace
