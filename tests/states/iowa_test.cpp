// The Iowa continuation sheets: seventeen employees a sheet with each sheet's own wage sums, and the
// sample company's first quarter of 2025 through the main window, over two sheets and with no one
// left to list, read back.

#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "payroll/wagetotals.h"
#include "state_gathering.h"
#include "states/ia/continuationpdf.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <algorithm>
#include <memory>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace ia = states::ia;

// Row n carries its own number in its values: n = 5 gives 899-10-0005, Last5, wages of 1000.05 and
// taxable wages of 500.05. A row put on the wrong sheet or line therefore shows, and the cents of
// a sum tell which rows went into it.
states::common::QuarterWageRow line(int n) {
  return {u"899-10-%1"_s.arg(n, 4, 10, QChar(u'0')),
          u"Last%1"_s.arg(n),
          u"First"_s,
          u"Mae"_s,
          Currency::fromCents(100000 + n),
          Currency::fromCents(50000 + n)};
}

// Eighteen rows are one more than a sheet holds, so the second sheet has a single row and its sums
// must equal that row's own amounts. Rows 1 to 17 add up to 17 x 1000.00 plus 1.53 (the cents 1 to
// 17), hence 17001.53, and to 8501.53 taxable.
TEST(IowaSheets, EachSheetSumsItsOwnLines) {
  ia::IowaReturn r;
  r.companyBlock = u"Acme\r\n1 Main St\r\n\r\nDes Moines, IA 50309\r\n"_s;
  r.stateId = u"418273"_s;
  r.quarter = u"2"_s;
  r.year = 2025;
  for (int n = 1; n <= 18; ++n) r.lines.push_back(line(n));
  // The eighteenth row takes the edge cases: a middle name of one blank, an empty last name,
  // negative wages and taxable wages of zero.
  r.lines[17].middle = u" "_s;
  r.lines[17].lastName.clear();
  r.lines[17].totalWages = Currency::fromCents(-1250);
  r.lines[17].taxableWages = Currency();
  // The span only looks into r.lines, so no row may be added once it is taken: growing the list
  // could move the rows away from under it.
  const std::span<const states::common::QuarterWageRow> all(r.lines);
  const auto sheet = [&all](int n) { return states::common::rowsOfPage(ia::kIowaSheets, all, n); };

  // The two numbers are this sheet's and the count of sheets, which come back in fields 19 and 20.
  const dispatch::FormFields first = ia::iowaSheetFields(r, 1, 2, sheet(1));
  dispatchtest::expectFields(first, {{"1", "Acme\r\n1 Main St\r\n\r\nDes Moines, IA 50309\r\n"},
                                     {"2", "418273"},
                                     {"3", "2"},
                                     {"4", "2025"},
                                     {"1-1", "899-10-0001"},
                                     {"1-2", "Last1"},
                                     {"1-3", "First"},
                                     {"1-4", "M"},
                                     {"1-5", "1000.01"},
                                     {"1-6", "500.01"},
                                     {"17-1", "899-10-0017"},
                                     {"18-5", "17001.53"},
                                     {"18-6", "8501.53"},
                                     {"19", "1"},
                                     {"20", "2"}});

  dispatchtest::expectFields(ia::iowaSheetFields(r, 2, 2, sheet(2)), {{"1-1", "899-10-0018"},
                                                                      {"1-2", ""},
                                                                      {"1-4", nullptr},
                                                                      {"1-5", "-12.50"},
                                                                      {"1-6", "0.00"},
                                                                      {"2-1", nullptr},
                                                                      {"18-5", "-12.50"},
                                                                      {"18-6", "0.00"},
                                                                      {"19", "2"},
                                                                      {"20", "2"},
                                                                      {"2", "418273"}});
}

class SampleIowa : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
    payroll::registerWageTotalsStep();
  }
  struct Employee {
    QString ss, last, first, middle;
    Currency total, taxable;
  };
  // The employees listed, in order of social security number.
  static std::vector<Employee> listed() {
    // The columns are read by position, so the r[0] to r[5] below must follow the order of this
    // column list. ID settles the order of rows that share a social security number. The amounts
    // arrive as whole numbers in Currency's raw unit and go through fromRaw, not fromCents.
    std::vector<Employee> out;
    for (const QVariantList& r :
         hoursWages(u"EmpSS, EmpLastName, EmpFirstName, EmpMiddle, EmpTotalWages, EmpTaxable"_s,
                    u"ORDER BY EmpSS, ID"_s))
      out.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                     Currency::fromRaw(r[4].toLongLong()), Currency::fromRaw(r[5].toLongLong())});
    return out;
  }
  // The name is joined on directly, so WorkDir has to end with its separator.
  QString built() const { return shell::WorkDir + u"FilledInIowa.pdf"_s; }
};

TEST_F(SampleIowa, TheFirstQuarterOf2025OnTwoSheets) {
  choose(7, 2025, 1);
  pressGetPayrollData();
  // Later counts are taken relative to this one, so the test doesn't depend on how many Iowa
  // employees the sample company has.
  const std::size_t gathered = listed().size();
  ASSERT_GT(gathered, 0u) << "the sample company's Iowa employees";
  // Enough typed in the grid for a second sheet.
  typeEmployees(u"frmGrossTaxable"_s, 18, [](int n) {
    // Two digits are needed for the amounts as well as the numbers: for n = 5 the wages are typed
    // as 1000.05, where an unpadded 5 would make 1000.5, fifty cents.
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    return ColumnTexts{{"EmpSS", u"899-10-00"_s + nn},     {"EmpLastName", u"Typed"_s + nn},
                       {"EmpFirstName", u"Tess"_s},        {"EmpMiddle", u"Quinn"_s},
                       {"EmpTotalWages", u"1000."_s + nn}, {"EmpTaxable", u"900."_s + nn}};
  });
  ASSERT_TRUE(port->allUsed()) << "no message after the grid";
  const std::vector<Employee> employees = listed();
  ASSERT_EQ(employees.size(), gathered + 18);
  ASSERT_GT(employees.size(), 17u);

  // The blanks around the number must be gone on every sheet, where field 2 is compared with the
  // bare digits.
  box("Text1")->setText(u"  418273 "_s);
  // This text is no PDF, so if the earlier file were left in place, loading the result below would
  // fail.
  test::writeFile(built(), "a listing of an earlier run");
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built(), pdf));
  // Rounds up to whole sheets of seventeen: 34 employees give 50 / 17 = 2, and 35 give 51 / 17 =
  // 3.
  const int sheets = int(employees.size() + 16) / 17;
  ASSERT_EQ(pdf.PageCount(), sheets);
  // In the finished listing each title ends with its sheet's number, so the wage sum 18-5 of the
  // second sheet is found as 18-5-2.
  const auto field = [&pdf](const QString& title, int sheet) {
    return pdf.GetFormFieldValueByTitle(title + u'-' + QString::number(sheet));
  };
  Currency grandTotal;
  for (int s = 1; s <= sheets; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(field(u"2"_s, s), u"418273");
    EXPECT_EQ(field(u"3"_s, s), u"1");
    EXPECT_EQ(field(u"4"_s, s), u"2025");
    EXPECT_EQ(field(u"19"_s, s), QString::number(s));
    EXPECT_EQ(field(u"20"_s, s), QString::number(sheets));
    EXPECT_TRUE(field(u"1"_s, s).startsWith(box("Text3")->text().trimmed() + u"\r\n")) << "the company block";
    Currency total, taxable;
    // Sheet s holds the employees from (s - 1) x 17 up to, but not including, s x 17: sheet 2 has
    // indexes 17 to 33. The check against size() ends the last sheet early when it is not full.
    for (std::size_t i = std::size_t(s - 1) * 17; i < employees.size() && i < std::size_t(s) * 17; ++i) {
      const Employee& e = employees[i];
      SCOPED_TRACE(e.ss.toStdString());
      const QString n = QString::number(i % 17 + 1) + u'-';
      EXPECT_EQ(field(n + u'1', s), e.ss);
      EXPECT_EQ(field(n + u'2', s), e.last);
      EXPECT_EQ(field(n + u'3', s), e.first);
      EXPECT_EQ(field(n + u'4', s), e.middle.trimmed().left(1)) << "the middle initial; none for a blank";
      // Amounts are compared as values, not as text, so the way the sheet writes them plays no
      // part here.
      EXPECT_EQ(Currency::parse(field(n + u'5', s)), e.total);
      EXPECT_EQ(Currency::parse(field(n + u'6', s)), e.taxable);
      total += e.total;
      taxable += e.taxable;
    }
    EXPECT_EQ(Currency::parse(field(u"18-5"_s, s)), total);
    EXPECT_EQ(Currency::parse(field(u"18-6"_s, s)), taxable);
    // Only the wages are carried across sheets; the sum is held against the program's own total
    // after the loop, which would reveal an employee missing from listed() as well as from the
    // sheets.
    grandTotal += total;
  }
  EXPECT_EQ(grandTotal, payroll::ReportTotalWages) << "the sheets list every employee of the totals";
  dispatchtest::keepRendering(built(), u"SampleIowa-2025Q1-sheet1"_s);
}

TEST_F(SampleIowa, NoOneLeftToListStillGivesTheQuarterItsSheet) {
  choose(7, 2025, 1);
  pressGetPayrollData();
  const std::size_t gathered = listed().size();
  ASSERT_GT(gathered, 0u);
  // Every gathered employee deleted in the grid.
  port->onModal(u"frmGrossTaxable"_s, [&](QWidget* form) {
    auto* editor = static_cast<dispatch::grids::GridEditor*>(form);
    // The first row is deleted until none is left, so the loop ends only because each confirmed
    // deletion shortens the model.
    while (editor->model()->rowCount() > 0) {
      editor->grid()->setCurrentIndex(editor->model()->index(0, 0));
      // The answer has to be waiting before the click, since the question is asked while the click
      // is still being handled.
      port->expectMessage(u"Delete this row?"_s, base::Answer::Yes);
      editor->findChild<QPushButton*>(u"cmdDelete"_s)->click();
    }
    editor->findChild<QPushButton*>(u"cmdClose"_s)->click();
  });
  // The handler above must be in place first: this click opens the editor and returns once
  // cmdClose has ended it.
  w->Command13->click();
  ASSERT_TRUE(port->allUsed());
  ASSERT_TRUE(listed().empty());

  test::writeFile(built(), "a listing of an earlier run");
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built(), pdf));
  // Rounding up as in the test before would give (0 + 16) / 17 = 0 sheets; an empty quarter still
  // has one, with blank lines and sums written as 0.00.
  EXPECT_EQ(pdf.PageCount(), 1);
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"1-1-1"_s), u"");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"18-5-1"_s), u"0.00");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"18-6-1"_s), u"0.00");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"19-1"_s), u"1");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"20-1"_s), u"1");
}

}  // namespace

namespace {

// An employee kept in QuickBooks without a last name is listed in the grid to be seen, but the sheet,
// whose last-name column the agency files by, is refused naming him as QuickBooks lists him.
TEST_F(SampleIowa, AnEmployeeWithoutALastNameIsListedAndTheSheetRefused) {
  // A copy of the company is changed, so the sample that other tests share keeps its last name.
  auto company = std::make_shared<platform::qbsdk::Company>(*qbtest::sampleCompany());
  auto peterson = std::find_if(company->employees.begin(), company->employees.end(),
                               [](const platform::qbsdk::Employee& e) { return e.lastName == u"Peterson"; });
  ASSERT_NE(peterson, company->employees.end()) << "the sample company's Iowa employee";
  // Only the last name is cleared. The message below still says Dale Peterson, so it must take the
  // name from elsewhere in the employee's record.
  peterson->lastName.clear();
  // The changed company must be in use before the data are gathered, as the listing is made from
  // it.
  useCompany(company);
  choose(7, 2025, 1);
  pressGetPayrollData();
  const std::vector<Employee> employees = listed();
  ASSERT_EQ(employees.size(), 1u);
  ASSERT_EQ(employees[0].last, u"");

  port->expectMessage(
      u"The employee listed in QuickBooks as \"Dale Peterson\" has no last name. Please "
      u"correct it in QuickBooks and gather the data again."_s);
  viewForm();
  EXPECT_TRUE(port->allUsed());
  // A refusal leaves neither a started reader nor a file behind.
  EXPECT_TRUE(reader.starts.empty()) << "nothing shown";
  EXPECT_FALSE(QFile::exists(built()));
}

}  // namespace
