// The Florida UCT-6 return and its UCT-6A continuation pages: the fields of the return and of a
// continuation page from given figures and employees, and the sample company's first quarter of
// 2025 through the main window, read back page by page, its totals those of the upload file.

#include "states/fl/uct6pdf.h"

#include "base/forms.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "support/test_env.h"
#include "support/typing.h"
#include "wagefile_reader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace fl = states::fl;

// Takes the parsed value with no fallback, so a figure written here must be one that
// Currency::parse accepts.
Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// The characters of the boxes titled first..last (each followed by `suffix`), an unwritten box as
// "_", so a misplaced character shows.
QString boxesOf(const dispatch::FormFields& f, int first, int last, const QString& suffix = {}) {
  // Joins one text for each box, so the result is as long as the run of boxes only while each
  // holds a single character. Two characters in one box would shift the rest and fail the
  // comparison too.
  QString out;
  for (int b = first; b <= last; ++b) {
    const QString title = QString::number(b) + suffix;
    out += f.has(title) ? f.value(title) : u"_"_s;
  }
  return out;
}
QString lineOf(const dispatch::FormFields& f, int n) {
  QString out;
  for (int b = 1; b <= 11; ++b) {
    const QString title = QStringLiteral("%1-%2").arg(n).arg(b);
    out += f.has(title) ? f.value(title) : u"_"_s;
  }
  return out;
}

states::common::QuarterWageRow employee(int n, const char* wages) {
  states::common::QuarterWageRow e;
  // The number is padded to four digits, so employee 11 gets 899-10-0011 and the hyphens come out
  // to nine digits.
  e.ssn = u"899-10-%1"_s.arg(n, 4, 10, QChar(u'0'));
  e.lastName = u"Name%1"_s.arg(n);
  e.firstName = u"Ann"_s;
  // A single blank, not an empty text: the tests expect the box of the middle initial to stay
  // unwritten for it.
  e.middle = u" "_s;
  e.totalWages = money(wages);
  return e;
}

// The frame's texts in the mixed shapes a user may type: one decimal, a negative, thousands
// separators, and a penalty of "0" beside an interest of "0.00", which the return treats
// differently.
shell::UiDetails frameBoxes() {
  shell::UiDetails b;
  b.paidInMonth = {u"12"_s, u"0"_s, u"3"_s};
  b.grossWages = u"12345.6"_s;
  b.excessWages = u"-10"_s;
  b.taxableWages = u"12355.6"_s;
  b.taxDue = u"333.60"_s;
  b.penalty = u"0"_s;
  b.interest = u"0.00"_s;
  b.totalDue = u"1,333.60"_s;
  return b;
}

// Starts without employees; a test adds the rows it needs. The state number has seven digits for
// eight boxes, which leaves the last one unwritten.
fl::Uct6Return sample() {
  fl::Uct6Return r;
  r.year = 2024;
  r.quarter = u"1"_s;
  r.quarterEnded = u"03/31/2024"_s;
  r.stateId = u"2718436"_s;
  r.federalId = u"591234567"_s;
  r.name = u"Acme"_s;
  r.frame = states::common::readUiFrame(frameBoxes());
  return r;
}

TEST(Uct6Return, HeaderFiguresAndTheAmountRuns) {
  const dispatch::FormFields f = fl::uct6Fields(sample());
  EXPECT_EQ(boxesOf(f, 1, 8), u"03312024");
  EXPECT_EQ(boxesOf(f, 182, 189), u"03312024");
  // The quarter's digit followed by the last two digits of the year: quarter 1 of 2024 gives
  // "124".
  EXPECT_EQ(boxesOf(f, 179, 181), u"124");
  EXPECT_EQ(boxesOf(f, 9, 16), u"2718436_");
  EXPECT_EQ(boxesOf(f, 17, 25), u"591234567") << "nine digits also when typed without the hyphen";
  // Three groups of six boxes, one for each month's count, each set to the right: 12, 0 and 3. A
  // count of 0 is printed, unlike a penalty of "0".
  EXPECT_EQ(boxesOf(f, 45, 62), u"____12_____0_____3");
  EXPECT_EQ(lineOf(f, 2), u"____1234560");
  EXPECT_EQ(boxesOf(f, 140, 150), u"____1234560");
  EXPECT_EQ(lineOf(f, 3), u"______-1000") << "a minus before the first digit";
  EXPECT_EQ(lineOf(f, 6), u"___________") << "a penalty of \"0\" leaves its line blank";
  EXPECT_EQ(lineOf(f, 7), u"________000") << "an interest of 0.00 is printed";
  EXPECT_EQ(lineOf(f, 8), u"_____133360") << "thousands separators read";
  EXPECT_EQ(boxesOf(f, 168, 178), u"_____133360");
  EXPECT_EQ(boxesOf(f, 137, 139), u"000") << "the first block's total without employees";
  EXPECT_FALSE(f.has(u"462"_s)) << "the second block has no rows";

  // An amount with more digits than its eleven boxes is refused, never printed without its lead.
  fl::Uct6Return bad = sample();
  // 123,507,603,720 cents has twelve digits, one more than the line's eleven boxes.
  bad.frame.grossWages = Currency::fromCents(123'507'603'720);
  try {
    (void)fl::uct6Fields(bad);
    // Reached only when nothing was thrown; without it the test would pass although the amount had
    // been accepted.
    ADD_FAILURE() << "printed";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(
        e.description(),
        u"The UCT-6 box \"Gross Wages\" has 11 places; the amount 1,235,076,037.20 does not fit in them.");
  }
}

// Eleven rows for ten places. Rows 1 and 2 start at boxes 63 and 96, rows 3 to 10 at 198 and every
// 33 boxes after it, so row 4 starts at 231 and row 10 at 429. Each row takes 9 boxes for the
// number, 11 for the last name, 1 for each initial and 11 for the wages.
TEST(Uct6Return, TenEmployeesInTwoBlocksEveryOneListed) {
  fl::Uct6Return r = sample();
  for (int n = 1; n <= 11; ++n) r.employees.push_back(employee(n, "100.01"));
  r.employees[0].lastName = u"Vanderberg-Montgomery"_s;
  r.employees[0].middle = u"q"_s;
  r.employees[3].lastName.clear();  // listed all the same
  const dispatch::FormFields f = fl::uct6Fields(r);
  EXPECT_EQ(boxesOf(f, 63, 95), u"899100001Vanderberg-Aq______10001") << "the last name cut to eleven";
  EXPECT_EQ(boxesOf(f, 129, 139), u"______20002") << "rows 1 and 2";
  EXPECT_EQ(boxesOf(f, 231, 263), u"899100004___________A_______10001")
      << "the row without a last name in its own place";
  EXPECT_EQ(boxesOf(f, 429, 439), u"899100010Na");
  // Eight rows of 100.01 make 800.08. Had the eleventh row been counted here, the total would read
  // 90009.
  EXPECT_EQ(boxesOf(f, 462, 472), u"______80008") << "rows 3 to 10; the eleventh goes on";
}

// On a continuation page the box titles repeat for each row with the row's number after a point:
// "17.1" starts the first row and "17.2" the second. The rows are numbered up to 22, and ".23"
// holds the page total.
TEST(Uct6Continuation, PagesAndTheirFields) {
  const std::vector<states::common::QuarterWageRow> lines{employee(11, "0"), employee(12, "2500.50")};
  const dispatch::FormFields f = fl::uct6aFields(sample(), lines);
  EXPECT_EQ(boxesOf(f, 1, 8), u"03312024");
  EXPECT_EQ(f.value(u"Name"_s), u"Acme");
  EXPECT_EQ(boxesOf(f, 9, 16), u"2718436_");
  EXPECT_EQ(boxesOf(f, 17, 49, u".1"_s), u"899100011Name11_____A_________000") << "a wage of 0";
  EXPECT_EQ(boxesOf(f, 39, 49, u".2"_s), u"_____250050");
  EXPECT_EQ(boxesOf(f, 39, 49, u".23"_s), u"_____250050") << "the page total";
  // Box 17 starts a row, so its absence for row 3 shows that rows without an employee are not
  // written.
  EXPECT_FALSE(f.has(u"17.3"_s));
}

class SampleUct6 : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }
};

TEST_F(SampleUct6, TheFirstQuarterOf2025WithContinuationPagesAndItsUploadFile) {
  choose(4, 2025, 1);
  pressGetPayrollData();
  // A penalty typed in the frame adds to Total Due, and stays when the wages are reworked.
  const Currency figured = amountIn(box("Text45"));
  // Leaving a box depends on keyboard focus, which a widget gets only in the active window.
  // Without this wait the typed penalty might never be taken over.
  QApplication::setActiveWindow(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  test::typeAndLeave(box("Text40"), u"10.00"_s, box("Text36"));
  EXPECT_EQ(amountIn(box("Text45")), figured + Currency::fromCents(1000));
  // Enough employees for two continuation pages.
  typeEmployees(u"frmGrossTaxable"_s, 33, [](int n) {
    // The same two digits end the number, the name and the cents: 7 gives 899-10-0007, Typed07 and
    // 1000.07. Each typed employee so has a wage of its own, and swapped rows show.
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    return ColumnTexts{{"EmpSS", u"899-10-00"_s + nn},     {"EmpLastName", u"Typed"_s + nn},
                       {"EmpFirstName", u"Tess"_s},        {"EmpMiddle", u"Q"_s},
                       {"EmpTotalWages", u"1000."_s + nn}, {"EmpTaxable", u"700"_s}};
  });
  ASSERT_TRUE(port->allUsed()) << "no message after the grid";
  // The rows the return should list, in its order: employees with wages only, by last name without
  // regard to case, then by ID.
  const auto rows = hoursWages(u"EmpSS, EmpLastName, EmpTotalWages"_s,
                               u"WHERE EmpTotalWages <> 0 ORDER BY EmpLastName COLLATE NOCASE, ID"_s);
  // Ten rows fit the return and 22 the first continuation page, so the 33rd row is the one that
  // opens a second continuation page.
  ASSERT_GT(rows.size(), 32u);
  box("Text1")->setText(u"2718436"_s);
  box("Text11")->setText(u"94-3176582"_s);
  box("Text39")->setText(u"2.7"_s);
  EXPECT_EQ(box("Text40")->text(), u"10.00") << "the penalty outlives Edit Employee Details";
  // Compared with the tax box as it stands now, because the employees typed since have changed the
  // tax the earlier total was built on.
  EXPECT_EQ(amountIn(box("Text45")), amountIn(box("Text41")) + Currency::fromCents(1000));
  // The company's block as QuickBooks gave it, four lines: the return's three take the suite onto
  // the street line. The return lists every SSN: only its owner reads it, whatever the umask.
  const mode_t umaskBefore = ::umask(0);
  // The process-wide mask is cleared only while the return is made and put back right after, so
  // later tests do not inherit it.
  viewForm();
  ::umask(umaskBefore);
  ASSERT_TRUE(port->allUsed()) << "no message";

  const QString built = shell::WorkDir + u"FilledInUCT6.pdf"_s;
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(built).constData(), &st), 0);
  // With the mask at 0, a file created with the usual 0666 would show just that, so 0600 must have
  // been asked for.
  EXPECT_EQ(st.st_mode & 0777, 0600U);
  platform::pdfkit::PdfKit pdf;
  // A fatal failure inside a helper ends only the helper; the wrapper ends the test too, before an
  // unloaded PDF is read.
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  const int continuation = states::common::pageCount(fl::kUct6Pages, qsizetype(rows.size())) - 1;
  ASSERT_EQ(pdf.PageCount(), 1 + continuation);
  // In the filled return each title ends with its page, as in "17-1". Unlike boxesOf, this puts
  // nothing in place of an empty box, so the text can be read as a number.
  const auto digits = [&pdf](int first, int last, const QString& suffix) {
    QString out;
    for (int b = first; b <= last; ++b) out += pdf.GetFormFieldValueByTitle(QString::number(b) + suffix);
    return out;
  };
  // The digits of an amount are its cents: "133360" is 1,333.60. A text that is no number counts
  // as 0.
  const auto cents = [](const QString& text) { return Currency::fromCents(text.toLongLong()); };
  EXPECT_EQ(digits(1, 8, u"-1"_s), u"03312025");
  EXPECT_EQ(digits(17, 25, u"-1"_s), u"943176582");
  EXPECT_EQ(digits(180, 181, u"-1"_s), u"25");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"NameAddress-1"_s),
            u"Harbor & Pine Outfitters, Inc.\r\n1450 Mission Street, Suite 300\r\nSan Francisco, CA 94103");
  // Total Due on the return and the coupon: the tax and the penalty.
  const Currency due = amountIn(box("Text41")) + Currency::fromCents(1000);
  QString line8;
  for (int b = 1; b <= 11; ++b) line8 += pdf.GetFormFieldValueByTitle(u"8-%1-1"_s.arg(b));
  EXPECT_EQ(cents(line8), due);
  EXPECT_EQ(cents(digits(168, 178, u"-1"_s)), due);

  // Every employee listed in last-name order: ten on the return, 22 on each further page.
  Currency listed;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i][0].toString().toStdString());
    QString ss, wages;
    if (i < 10) {
      // Row 0 starts at box 63, row 1 at 96, row 2 at 198 and row 9 at 429. The wages begin 22
      // boxes further, after the number, the last name and the two initials.
      const int first = i < 2 ? 63 + 33 * int(i) : 198 + 33 * int(i - 2);
      ss = digits(first, first + 8, u"-1"_s);
      wages = digits(first + 22, first + 32, u"-1"_s);
    } else {
      // Row 10 gives ".1-2", row 31 ".22-2" and row 32 ".1-3": the row on its page, then the page
      // of the return.
      const QString suffix = u".%1-%2"_s.arg((i - 10) % 22 + 1).arg((i - 10) / 22 + 2);
      ss = digits(17, 25, suffix);
      wages = digits(39, 49, suffix);
    }
    EXPECT_EQ(ss, rows[i][0].toString().remove(u'-'));
    // The table's column holds Currency's raw value, not cents, so the two sides are built
    // differently before they are compared.
    EXPECT_EQ(cents(wages), Currency::fromRaw(rows[i][2].toLongLong()));
    listed += cents(wages);
  }
  // The return has a total for each of its two blocks and none for both together, so they are
  // added here before the further pages' totals.
  Currency pageTotals = cents(digits(129, 139, u"-1"_s)) + cents(digits(462, 472, u"-1"_s));
  for (int page = 2; page <= 1 + continuation; ++page) {
    EXPECT_EQ(digits(1, 8, u"-%1"_s.arg(page)), u"03312025");
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"Name-%1"_s.arg(page)), box("Text3")->text().trimmed());
    pageTotals += cents(digits(39, 49, u".23-%1"_s.arg(page)));
  }
  EXPECT_EQ(pageTotals, listed) << "the blocks' and pages' totals cover every employee once";
  EXPECT_EQ(cents(digits(140, 150, u"-1"_s)), payroll::ReportTotalWages);
  dispatchtest::keepRendering(built, u"SampleUCT6-2025Q1-page1"_s);

  // The upload file of the same quarter: its totals are the return's.
  QTemporaryDir out;
  const QString file = out.filePath(u"UCT62501.txt"_s);
  w->findChild<QPushButton*>(u"Command15"_s)->click();
  auto* d = base::Form<states::common::frmALMag>::peek();
  // The dialog exists only if the button opened it, so the pointer is checked before its boxes are
  // filled.
  ASSERT_NE(d, nullptr);
  d->findChild<QCheckBox*>(u"Check1"_s)->setChecked(true);
  d->box("Text13")->setText(u"98-7654321"_s);
  d->box("Text10")->setText(u"7654321"_s);
  d->box("Text9")->setText(u"Dana Lee"_s);
  d->box("Text14")->setText(u"850-555-0172"_s);
  d->box("Text2")->setText(u"1450 Mission Street"_s);
  // Both answers are queued before the click, because the file name is asked for and the message
  // shown while the click is handled.
  port->expectSaveFile(file);
  port->expectMessage(u"File Successfully Created.\n\n"_s + file);
  d->findChild<QPushButton*>(u"Command1"_s)->click();
  ASSERT_TRUE(port->allUsed());
  d->findChild<QPushButton*>(u"Command3"_s)->click();
  const statestest::StateFile f = statestest::readFlorida(test::readFile(file));
  EXPECT_EQ(f.faults, QStringList());
  EXPECT_EQ(f.employees.size(), qsizetype(rows.size()));
  const statestest::StateRecord e = f.first(u"01"_s);
  // Both sides come from different outputs: the total in the file's "01" record and the wages read
  // row by row from the PDF.
  EXPECT_EQ(cents(e.at(137, 151)), listed) << "the file's gross wages are the return's";
  EXPECT_EQ(cents(e.at(178, 188)), amountIn(box("Text41")));
  QString taxLine;
  for (int b = 1; b <= 11; ++b) taxLine += pdf.GetFormFieldValueByTitle(u"5-%1-1"_s.arg(b));
  EXPECT_EQ(cents(e.at(178, 188)), cents(taxLine)) << "the file's tax due is the return's";
}

}  // namespace
