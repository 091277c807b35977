// The Pennsylvania UC-2A: the fields of each page of twenty employees; then the sample company's
// first quarter of 2025 through the main window: the count and wages after Get Payroll Data and the
// filled listing read back against the wage table, and the same quarter with every employee deleted
// in the View Details grid.

#include "base/format.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "dispatch/grids/grideditor.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/pa/uc2apdf.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using states::pa::Uc2aReturn;

// Builds a fourth-quarter 2024 return whose figures can be checked by hand. The blanks around the
// employer name and the lone blanks for preparer and middle name are deliberate: the page test
// expects the name trimmed and the lone blanks treated as nothing given.
Uc2aReturn listing(int employees) {
  Uc2aReturn r;
  r.employerName = QStringLiteral(" Keystone Tools ");
  r.account = QStringLiteral("1234567");
  r.year = 2024;
  r.quarter = QStringLiteral("4");
  r.preparerName = QStringLiteral(" ");
  r.preparerPhone = QStringLiteral("215-555-0100");
  for (int i = 1; i <= employees; ++i) {
    states::common::QuarterWageRow e;
    // The number is padded to four digits, so employee 1 is 100-10-0001 and employee 21 is
    // 100-10-0021.
    e.ssn = QStringLiteral("100-10-%1").arg(i, 4, 10, QChar(u'0'));
    e.firstName = QStringLiteral("ann");
    e.middle = QStringLiteral(" ");
    e.lastName = QStringLiteral("Lee%1").arg(i);
    // Employee i earns i dollars, so each total shows which rows went into it: 1 to 20 sum to
    // 210.00, and adding the 21st gives 231.00.
    e.totalWages = Currency::fromCents(100 * i);
    // Only the first employee has credit weeks: 12.6 must print rounded as 13, while the zero of
    // the others must print as an empty text rather than "0".
    e.totalHours = i == 1 ? 12.6 : 0;  // credit weeks
    r.employees.append(e);
  }
  return r;
}

TEST(Uc2aPages, TwentyEmployeesAPageWithTheFilesAndThePagesTotals) {
  // Twenty-one is the smallest count that needs a second page. It separates the page's own figures
  // (TotalEmpl 20, Wagetotal 210.00) from the whole file's (TotEmpl 21, GrossWageAll 231.00).
  const Uc2aReturn r = listing(21);
  const dispatch::FormFields first = states::pa::fieldsUc2aPage(r, 1);
  dispatchtest::expectFields(first, {{"EmpName", "Keystone Tools"},
                                     {"PaUcAcct", "1234567"},
                                     {"Qtr/Yr", "4/2024"},
                                     {"MMDDYYYY", "12/31/2024"},
                                     {"PrepTelNo", "215-555-0100"},
                                     {"TotPage", "2"},
                                     {"PageTotal", "2"},
                                     {"TotEmpl", "21"},
                                     {"GrossWageAll", "231.00"},
                                     {"Page", "1"},
                                     {"TotalEmpl", "20"},
                                     {"Wagetotal", "210.00"},
                                     {"SSN1", "100-10-0001"},
                                     {"FI1", "a"},
                                     {"MI1", nullptr},
                                     {"Last1", "Lee1"},
                                     {"Wage1", "1.00"},
                                     {"Credit1", "13"},
                                     {"Credit2", ""},
                                     {"Last20", "Lee20"}});
  EXPECT_FALSE(first.has(QStringLiteral("PrepName"))) << "a single blank is no preparer";
  // Row numbers start again at 1 on each page, so employee 21 is found in SSN1. The file's gross
  // wages are repeated here, while Wagetotal holds only this page's 21.00.
  const dispatch::FormFields second = states::pa::fieldsUc2aPage(r, 2);
  dispatchtest::expectFields(second, {{"Page", "2"},
                                      {"TotalEmpl", "1"},
                                      {"Wagetotal", "21.00"},
                                      {"GrossWageAll", "231.00"},
                                      {"SSN1", "100-10-0021"}});
  EXPECT_FALSE(second.has(QStringLiteral("SSN2")));

  // A return without employees still has one page, with zeros written out instead of blanks.
  dispatchtest::expectFields(states::pa::fieldsUc2aPage(listing(0), 1), {{"TotPage", "1"},
                                                                         {"TotEmpl", "0"},
                                                                         {"GrossWageAll", "0.00"},
                                                                         {"TotalEmpl", "0"},
                                                                         {"Wagetotal", "0.00"}});
}

class Uc2a : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();  // View Details' grid, as at start-up
  }
  // The quarter's employees with wages as the working database holds them, "ssn|last|wages", in
  // social security number order, and their wages summed.
  struct WageRows {
    QStringList lines;
    Currency total;
  };
  // Reads the expected rows straight from the database, apart from the totals and the PDF they are
  // compared with. It must run after Get Payroll Data, which fills and prunes the rows.
  static WageRows wageRows() {
    WageRows rows;
    // A row stays if either its total or its taxable wages are nonzero. The order matters, as the
    // listing is compared line by line.
    for (const QVariantList& row : hoursWages(QStringLiteral("EmpSS, EmpLastName, EmpTotalWages"),
                                              QStringLiteral("WHERE EmpTotalWages <> 0 OR EmpTaxable <> 0 "
                                                             "ORDER BY EmpSS"))) {
      // The column holds the raw integer of a Currency, not cents or dollars, hence fromRaw.
      const Currency wages = Currency::fromRaw(row[2].toLongLong());
      // Wages take the same two-decimal pattern as the PDF's fields, so both sides compare as
      // plain text.
      rows.lines << row[0].toString() + u'|' + row[1].toString() + u'|' +
                        base::formatPattern(wages, QStringLiteral("0.00"));
      rows.total += wages;
    }
    return rows;
  }
  // The account typed, a listing of an earlier run left in the work folder, View Form: the listing
  // shown is this run's, one page.
  void viewListing() {
    box("Text1")->setText(QStringLiteral("1234567"));
    box("Text11")->setText(QStringLiteral("12-3456789"));
    // This text is no PDF, so the load below can succeed only if View Form has replaced the file.
    test::writeFile(shell::WorkDir + u"FilledInUC2A.pdf", "a listing of an earlier run");
    viewForm();
    // The ASSERT macros return from this function alone; callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that they stop too and don't read fields from a listing that was
    // never loaded.
    ASSERT_TRUE(port->allUsed());
    ASSERT_EQ(reader.starts.size(), 1u);
    ASSERT_TRUE(listing.LoadFromFile(shell::WorkDir + u"FilledInUC2A.pdf"));
    EXPECT_EQ(listing.PageCount(), 1);
  }
  // Inside the fixture this member hides the free function of the same name that builds a return.
  platform::pdfkit::PdfKit listing;
  // Titles in the filled file carry "-1" after the field name, so callers pass the bare name, such
  // as "SSN1" for "SSN1-1".
  QString field(const QString& title) { return listing.GetFormFieldValueByTitle(title + u"-1"); }
};

TEST_F(Uc2a, TheSampleCompanysQuarterIsCountedListedAndReadBack) {
  choose(29, 2025, 1);
  pressGetPayrollData();
  const WageRows rows = wageRows();
  ASSERT_FALSE(rows.lines.isEmpty()) << "the sample company's Pennsylvania employees";
  // The checks below depend on a single page: row numbers run straight through, and the page's
  // total equals the file's.
  ASSERT_LE(rows.lines.size(), 20) << "one page";
  EXPECT_EQ(payroll::EmployeeCount, rows.lines.size());
  EXPECT_EQ(payroll::ReportGrossWages, rows.total);
  EXPECT_EQ(payroll::ReportTotalWages, rows.total);
  EXPECT_EQ(
      hoursWages(QStringLiteral("COUNT(*)"), QStringLiteral("WHERE EmpTotalWages = 0 AND EmpTaxable = 0"))
          .at(0)
          .at(0)
          .toInt(),
      0)
      << "the rows without wages are gone";

  ASSERT_NO_FATAL_FAILURE(viewListing());
  QStringList listed;
  // Form rows count from 1. Each is joined as "ssn|last|wages", the form wageRows() gives, so one
  // comparison covers content, order and number.
  for (int n = 1; n <= rows.lines.size(); ++n) {
    const QString line = QString::number(n);
    listed << field(u"SSN" + line) + u'|' + field(u"Last" + line) + u'|' + field(u"Wage" + line);
  }
  EXPECT_EQ(listed, rows.lines);
  // The row after the last employee must be blank, which shows that nothing extra was listed.
  EXPECT_EQ(field(QStringLiteral("SSN") + QString::number(rows.lines.size() + 1)), QString());
  EXPECT_EQ(field(QStringLiteral("TotEmpl")), QString::number(payroll::EmployeeCount));
  EXPECT_EQ(field(QStringLiteral("GrossWageAll")),
            base::formatPattern(payroll::ReportGrossWages, QStringLiteral("0.00")));
  EXPECT_EQ(field(QStringLiteral("Wagetotal")), field(QStringLiteral("GrossWageAll")));
  // The date is the last day of the quarter, so the first quarter of 2025 gives 03/31/2025.
  EXPECT_EQ(field(QStringLiteral("Qtr/Yr")) + u'|' + field(QStringLiteral("MMDDYYYY")), u"1/2025|03/31/2025");
  EXPECT_EQ(field(QStringLiteral("PaUcAcct")), u"1234567");
}

TEST_F(Uc2a, EveryEmployeeDeletedInTheDetailGridLeavesAnEmptyReturnNotAnOlderOne) {
  choose(29, 2025, 1);
  pressGetPayrollData();
  // There must be employees to begin with, or the zeros checked later would prove nothing.
  ASSERT_GT(payroll::EmployeeCount, 0);
  // The handler is set up before the button is clicked, because it has to act while the modal form
  // is open.
  port->onModal(QStringLiteral("frmHoursWages"), [](QWidget* form) {
    // The cast relies on this form being a GridEditor. Removing row 0 moves the next row up, so
    // the loop empties the grid without an index; a failed removal leaves only the handler, before
    // Close is clicked.
    auto* model = static_cast<dispatch::grids::GridEditor*>(form)->model();
    while (model->rowCount() > 0) ASSERT_TRUE(model->removeRowAt(0));
    form->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
  });
  w->Command10->click();  // View Details
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(payroll::EmployeeCount, 0) << "the figures worked out again over the edited rows";
  EXPECT_EQ(payroll::ReportGrossWages, Currency());

  ASSERT_NO_FATAL_FAILURE(viewListing());
  // Even with nobody left, View Form must make a fresh one-page return: zero count, zero wages and
  // a blank first row.
  EXPECT_EQ(field(QStringLiteral("TotEmpl")) + u'|' + field(QStringLiteral("GrossWageAll")) + u'|' +
                field(QStringLiteral("SSN1")),
            u"0|0.00|");
}

}  // namespace
