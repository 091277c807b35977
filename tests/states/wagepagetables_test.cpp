// The Michigan, Colorado and Texas continuation page tables and the Texas C-3 page, built by the
// steps Get Payroll Data runs at the end of the import, from a working database holding the
// quarter's employees; the tables read back by column position and name.

#include "base/wait.h"
#include "dispatch/report_fixture.h"
#include "dispatch/reports/printedreports.h"
#include "payroll/totals.h"
#include "shell/reportregistry.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "states/registration.h"
#include "states/support.h"
#include "states/tx/c3page.h"
#include "support/currency_print.h"
#include "support/fake_reader_desktop.h"
#include "support/scripted_port.h"
#include "support/test_env.h"
#include "support/work_folder.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using shell::ReportCode;

struct Line {
  QString ss, first, si, last;
  Currency wages;
  bool operator==(const Line&) const = default;
};
void PrintTo(const Line& l, std::ostream* os) {
  *os << '[' << l.ss.toStdString() << '|' << l.first.toStdString() << '|' << l.si.toStdString() << '|'
      << l.last.toStdString() << '|' << l.wages.toDouble() << ']';
}

struct Page {
  int thisPage = 0, totalPages = 0, companyId = 0;
  Currency pageTotals, grandTotals;
  QList<Line> lines;  // the lines that hold an employee, from line 1
};

class PageTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(work.open());
    states::registerStateReportSupport();
    shell::MonthCountMode = QStringLiteral("4");
  }
  void TearDown() override {
    shell::CloseWorkDatabase();
    states::resetProgramState();
    shell::resetReportRegistry();
    payroll::resetPayrollTotalsState();
    shell::resetSettings();
  }

  // Employee i (from 1) earns i x 100.25, i x 100 of it taxable, and is paid in month 1 and, when i
  // is even, in month 2. Added in reverse order, so a listing in the table's own order shows.
  static QString lastName(int i) { return QStringLiteral("Last%1").arg(i, 3, 10, QLatin1Char('0')); }
  static QString ssn(int i) { return QStringLiteral("100-10-%1").arg(i, 4, 10, QLatin1Char('0')); }
  static Currency wages(int i) { return Currency::fromCents(10025) * i; }
  void addEmployees(int count) {
    for (int i = count; i >= 1; --i) {
      add(QStringLiteral("First%1").arg(i), QString(), lastName(i), ssn(i), wages(i), std::nullopt, true,
          i % 2 == 0);
    }
  }
  void add(const QString& first, const QString& middle, const QString& last, const QString& ss,
           Currency total, std::optional<Currency> taxable = std::nullopt, bool month1 = true,
           bool month2 = false, bool month3 = false) {
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    rs.addNew();
    rs["EmpName"] = first + u' ' + last;
    rs["EmpFirstName"] = first;
    rs["EmpMiddle"] = middle;
    rs["EmpLastName"] = last;
    rs["EmpSS"] = ss;
    rs["EmpTotalWages"] = total;
    rs["EmpTaxable"] = taxable.value_or(total);
    rs["Month1"] = month1;
    rs["Month2"] = month2;
    rs["Month3"] = month3;
    rs.update();
  }
  static Currency sumOfWages(int from, int to) {
    Currency sum;
    for (int i = from; i <= to; ++i) sum += wages(i);
    return sum;
  }

  // The builder Get Payroll Data runs for the report, over the open database.
  static void build(ReportCode code) {
    ASSERT_TRUE(shell::runReportHook(code, shell::ReportHook::ImportEnd));
  }

  // The rows of a page table in the order they were written, line i read at positions 5i-4 to 5i.
  static QList<Page> pages(const char* table, int linesPerRow) {
    QList<Page> out;
    platform::workdb::Recordset rs = shell::WorkDb.openQuery(
        QStringLiteral("SELECT * FROM \"%1\" ORDER BY ID").arg(QString::fromLatin1(table)));
    for (; !rs.eof(); rs.moveNext()) {
      Page p;
      p.thisPage = rs["ThisPage"].toInt();
      p.totalPages = rs["TotalPages"].toInt();
      p.companyId = rs["CompanyID"].toInt();
      if (QString::fromLatin1(table) == u"C4") p.pageTotals = rs["PageTotals"].toCurrency();
      p.grandTotals = rs["GrandTotals"].toCurrency();
      for (int i = 1; i <= linesPerRow; ++i) {
        if (rs[5 * i - 4].isNull()) continue;
        p.lines.append({rs[5 * i - 4].toString(), rs[5 * i - 3].toString(), rs[5 * i - 2].toString(),
                        rs[5 * i - 1].toString(), rs[5 * i].toCurrency()});
      }
      out.append(p);
    }
    return out;
  }

  test::WorkFolder work;
  test::ScriptedPort port;
};

// Twenty employees make one Michigan page; the twenty-first starts a second, which alone carries
// the grand total. The employees stand by social security number, first names kept whole (to 20
// characters), and the report's other totals are left alone.
TEST_F(PageTables, MichiganListsTwentyAPageBySocialSecurityNumber) {
  addEmployees(20);
  payroll::EmployeeCount = 77;
  build(ReportCode::MiUa1017);
  QList<Page> p = pages("MIUA1017", 20);
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(p[0].totalPages, 1);
  EXPECT_EQ(p[0].grandTotals, sumOfWages(1, 20));
  EXPECT_EQ(payroll::EmployeeCount, 77);

  shell::WorkDb.execute(QStringLiteral("DeleteUA1017"));
  add(QStringLiteral("Maximiliana-Theodora Jr"), QStringLiteral("Lee"), QStringLiteral("Aaron"),
      QStringLiteral("999-99-9999"), wages(21));
  build(ReportCode::MiUa1017);
  p = pages("MIUA1017", 20);
  ASSERT_EQ(p.size(), 2);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(p[r].thisPage, r + 1);
    EXPECT_EQ(p[r].totalPages, 2);
    EXPECT_EQ(p[r].companyId, 1);
  }
  ASSERT_EQ(p[0].lines.size(), 20);
  EXPECT_EQ(p[0].lines[0],
            (Line{ssn(1), QStringLiteral("First1"), QStringLiteral(" "), lastName(1), wages(1)}));
  EXPECT_EQ(p[0].lines[19].ss, ssn(20));
  EXPECT_EQ(p[0].grandTotals, Currency());
  ASSERT_EQ(p[1].lines.size(), 1);
  EXPECT_EQ(p[1].lines[0], (Line{QStringLiteral("999-99-9999"), QStringLiteral("Maximiliana-Theodora"),
                                 QStringLiteral("L"), QStringLiteral("Aaron"), wages(21)}));
  EXPECT_EQ(p[1].grandTotals, sumOfWages(1, 21));
}

// Printed, each row is a page of its own; the grand total stands on the last page only.
TEST_F(PageTables, MichiganPrintsARowAPageAndTheGrandTotalOnTheLast) {
  addEmployees(21);
  build(ReportCode::MiUa1017);
  shell::AppFolder = test::programDir() + u'/';
  dispatch::registerPrintedReports();
  test::FakeReaderDesktop reader;
  reader.registeredReader = QStringLiteral("/usr/bin/evince");
  ASSERT_TRUE(shell::runReportHook(ReportCode::MiUa1017, shell::ReportHook::FormOutput));
  const QStringList printed = dispatchtest::pdfPages(shell::WorkDir + u"MIPay1.pdf");
  ASSERT_EQ(printed.size(), 2);
  EXPECT_EQ(dispatchtest::lineWith(printed[0], QStringLiteral("Page 1 of")), u"Page 1 of 2");
  EXPECT_EQ(dispatchtest::lineWith(printed[0], QStringLiteral("Grand total")), u"(no line \"Grand total\")");
  EXPECT_EQ(dispatchtest::lineWith(printed[0], ssn(20)), QString(ssn(20) + u" Last020, First20 2,005.00"));
  EXPECT_EQ(dispatchtest::lineWith(printed[1], QStringLiteral("Page 2 of")), u"Page 2 of 2");
  EXPECT_EQ(dispatchtest::lineWith(printed[1], ssn(21)), QString(ssn(21) + u" Last021, First21 2,105.25"));
  EXPECT_FALSE(printed[1].contains(ssn(20)));
  EXPECT_EQ(dispatchtest::lineWith(printed[1], QStringLiteral("Grand total")), u"Grand total 23,157.75")
      << "231 x 100.25";
}

// Fifteen Colorado employees: fourteen on the first page, one on the second, each page with its own
// total and only the last with the grand total; a social security number is printed with blanks
// for its hyphens however it was stored, names are an initial and 20 characters.
TEST_F(PageTables, ColoradoListsFourteenAPageByLastNameWithPageTotals) {
  addEmployees(14);
  add(QStringLiteral("Zed"), QStringLiteral("Lee"), QStringLiteral("Zimmermann-Oberhauser-Li"),
      QStringLiteral("123456789"), wages(15));
  add(QStringLiteral("Nobody"), QString(), QStringLiteral("Aardvark"), QStringLiteral("555-55-5555"),
      Currency());
  build(ReportCode::CoUitr1a);
  const QList<Page> p = pages("C4", 23);
  ASSERT_EQ(p.size(), 2);
  EXPECT_EQ(payroll::EmployeeCount, 15) << "the employee without wages is dropped";
  ASSERT_EQ(p[0].lines.size(), 14);
  EXPECT_EQ(p[0].lines[0], (Line{QStringLiteral("100 10 0001"), QStringLiteral("F"), QStringLiteral(" "),
                                 lastName(1), wages(1)}));
  EXPECT_EQ(p[0].pageTotals, sumOfWages(1, 14));
  EXPECT_EQ(p[0].grandTotals, Currency());
  ASSERT_EQ(p[1].lines.size(), 1);
  EXPECT_EQ(p[1].lines[0], (Line{QStringLiteral("123 45 6789"), QStringLiteral("Z"), QStringLiteral("L"),
                                 QStringLiteral("Zimmermann-Oberhause"), wages(15)}));
  EXPECT_EQ(p[1].lines[0].last.size(), 20);
  EXPECT_EQ(p[1].pageTotals, wages(15));
  EXPECT_EQ(p[1].grandTotals, sumOfWages(1, 15));
  EXPECT_EQ(p[1].totalPages, 2);
}

// Texas C-4: twenty-three to a page, page totals and never a grand total; nothing when no one was paid.
TEST_F(PageTables, TexasContinuationListsTwentyThreeAPageWithoutGrandTotals) {
  build(ReportCode::TxC4);
  EXPECT_TRUE(pages("C4", 23).isEmpty());
  EXPECT_EQ(payroll::EmployeeCount, 0);

  for (const int count : {23, 24}) {
    SCOPED_TRACE(count);
    shell::WorkDb.execute(QStringLiteral("DeleteAll"));
    shell::WorkDb.execute(QStringLiteral("DeleteC4"));
    addEmployees(count);
    build(ReportCode::TxC4);
    const QList<Page> p = pages("C4", 23);
    ASSERT_EQ(p.size(), count == 23 ? 1 : 2);
    EXPECT_EQ(p[0].lines.size(), 23);
    EXPECT_EQ(p[0].lines[0].ss, ssn(1)) << "as stored";
    EXPECT_EQ(p[0].pageTotals, sumOfWages(1, 23));
    for (const Page& page : p) EXPECT_EQ(page.grandTotals, Currency());
    EXPECT_EQ(payroll::EmployeeCount, count);
  }
}

// ---- The Texas C-3 page -----------------------------------------------------------------------

class TexasC3Page : public PageTables {
 protected:
  void SetUp() override {
    PageTables::SetUp();
    payroll::StateUiRate = *Currency::parse(QStringLiteral("2.7"));
  }
  // The C-3 page built as Get Payroll Data builds it, over an emptied CompanyInfo.
  void buildC3() {
    shell::WorkDb.execute(QStringLiteral("DeleteComp"));
    build(ReportCode::TxC3);
  }
  static platform::workdb::Recordset companyRow() {
    return shell::WorkDb.openQuery(QStringLiteral("SELECT * FROM CompanyInfo"));
  }
};

// Five employees are listed on the C-3 in last-name order, the month counts are each month's own,
// and the row carries the quarter's totals and the tax at the rate, to the cent.
TEST_F(TexasC3Page, FiveEmployeesAreListedWithTheQuarterFigures) {
  const Currency taxable = *Currency::parse(QStringLiteral("200.10"));  // 5 x 200.10 = 1,000.50
  // Paid in all three months: three; in month 2 only: one; in none: one. The months show 3, 4, 3.
  add(QStringLiteral("Eve"), QString(), QStringLiteral("Navarro"), ssn(5), wages(5), taxable, false, false,
      false);
  add(QStringLiteral("Dan"), QStringLiteral("Lee"), QStringLiteral("Moreno-Vanderbilt-Smythe"), ssn(4),
      wages(4), taxable, false, true, false);
  for (int i = 3; i >= 1; --i)
    add(QStringLiteral("Ann"), QString(), lastName(i), ssn(i), wages(i), taxable, true, true, true);
  buildC3();

  platform::workdb::Recordset row = companyRow();
  ASSERT_FALSE(row.eof());
  EXPECT_EQ(row["CompanyID"].toInt(), 1);
  EXPECT_EQ(row["SS1"].toString(), ssn(1));
  EXPECT_EQ(row["LastName3"].toString(), lastName(3));
  EXPECT_EQ(row["SS4"].toString(), ssn(4)) << "Moreno after Last001..003, before Navarro";
  EXPECT_EQ(row["LastName4"].toString(), u"Moreno-Vanderbilt-Smythe") << "whole";
  EXPECT_EQ(row["FI4"].toString(), u"D");
  EXPECT_EQ(row["SI4"].toString(), u"L");
  EXPECT_EQ(row["SI5"].toString(), u"") << "no middle name: empty, not a blank";
  EXPECT_EQ(row["Wages5"].toCurrency(), wages(5));
  EXPECT_EQ(row["TotalWages"].toCurrency(), sumOfWages(1, 5));
  EXPECT_EQ(row["TaxableWages"].toCurrency(), *Currency::parse(QStringLiteral("1000.50")));
  EXPECT_EQ(row["TaxRate"].toCurrency(), *Currency::parse(QStringLiteral("2.7")));
  EXPECT_EQ(row["TaxDue"].toCurrency(), *Currency::parse(QStringLiteral("27.01"))) << "27.0135 to the cent";
  EXPECT_EQ(row["TotalDue"].toCurrency(), *Currency::parse(QStringLiteral("27.01")));
  EXPECT_EQ(row["FirstMonth"].toInt(), 3);
  EXPECT_EQ(row["SecondMonth"].toInt(), 4);
  EXPECT_EQ(row["ThirdMonth"].toInt(), 3);
  EXPECT_EQ(payroll::EmployeeCount, 5);
  EXPECT_EQ(payroll::ReportTotalWages, sumOfWages(1, 5));
}

// More than five: the user is told once, no employee line is written, and the figures still cover
// everyone. The row carries the total wages as the company record does: up to ten employees, not
// for eleven. Running again after a correction rebuilds the row from nothing.
TEST_F(TexasC3Page, MoreThanFiveEmployeesAreLeftToTheContinuationSheets) {
  for (const int count : {6, 11}) {
    SCOPED_TRACE(count);
    shell::WorkDb.execute(QStringLiteral("DeleteAll"));
    addEmployees(count);
    port.expectMessage(QStringLiteral("You have more than 5 employees. Run C-4 after this."),
                       base::Answer::Ok, QStringLiteral("Greater than 5 employees"));
    buildC3();
    EXPECT_TRUE(port.allUsed());
    platform::workdb::Recordset row = companyRow();
    EXPECT_TRUE(row["SS1"].isNull());
    EXPECT_EQ(row["TotalWages"].toCurrency(), count <= 10 ? sumOfWages(1, count) : Currency());
    EXPECT_EQ(row["TaxableWages"].toCurrency(), sumOfWages(1, count));
    EXPECT_EQ(row["FirstMonth"].toInt(), count);
    EXPECT_EQ(row["SecondMonth"].toInt(), count / 2);
    row.moveNext();
    EXPECT_TRUE(row.eof()) << "one row";
  }
}

// The tax as shown and stored, and the month counts when the settings ask for the employee count in
// every month.
TEST(C3Figures, TaxToTheCentAndMonthCountsByTheSetting) {
  const auto employee = [](const char* taxable, bool m2) {
    return states::common::QuarterWageRow{QStringLiteral("1"),
                                          QStringLiteral("L"),
                                          QStringLiteral("F"),
                                          QString(),
                                          *Currency::parse(QString::fromLatin1(taxable)),
                                          *Currency::parse(QString::fromLatin1(taxable)),
                                          true,
                                          m2,
                                          false};
  };
  states::tx::C3Page page = states::tx::c3Page({employee("40000", true), employee("0", false)},
                                               *Currency::parse(QStringLiteral("6.25")), true);
  EXPECT_EQ(page.taxText, u"2,500.00");
  EXPECT_EQ(page.taxDue, Currency::fromDollars(2500));
  EXPECT_EQ(page.month2, 1);
  page = states::tx::c3Page({employee("40000", true), employee("0", false)},
                            *Currency::parse(QStringLiteral("6.25")), false);
  EXPECT_EQ(page.month1, 2);
  EXPECT_EQ(page.month2, 2);
  EXPECT_EQ(page.month3, 2);
  page = states::tx::c3Page({}, Currency(), true);
  EXPECT_EQ(page.taxText, u".00");
  EXPECT_EQ(page.taxDue, Currency());
  EXPECT_TRUE(page.lines.isEmpty());
}

}  // namespace
