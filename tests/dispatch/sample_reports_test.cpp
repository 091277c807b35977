// The sample company gathered through the main window's "Get Payroll Data" for the general
// unemployment report, then printed by "View Form": the report's lines and totals must be what the
// company's own paychecks say.

#include "base/format.h"
#include "dispatch/report_fixture.h"
#include "dispatch/viewform.h"
#include "quickbooks/getpayrolldata.h"
#include "quickbooks/itemroads_fixture.h"
#include "support/workdb_peek.h"

#include <QtWidgets/QPushButton>

#include <QtCore/QSet>

#include <map>

namespace dispatchtest {
namespace {

namespace qb = platform::qbsdk;

class SampleReports : public qbtest::ItemRoads {
 protected:
  void SetUp() override {
    ItemRoads::SetUp();
    shell::CloseWorkDatabase();
    quickbooks::installGetPayrollData();
    dispatch::installViewCommands();
    dispatch::registerPrintedReports();
    platform::desktop::setReaderDesktop(&quiet);
    shell::AppFolder = test::programDir() + u'/';
  }
  void TearDown() override {
    platform::desktop::setReaderDesktop(nullptr);
    ItemRoads::TearDown();
  }

  QuietDesktop quiet;
};

TEST_F(SampleReports, TheFirstQuarterUnemploymentReportListsEveryEmployeeWithTheCompanysWages) {
  choose(14, 2025, 1);
  shell::ShowAccessNotice = QStringLiteral("N");
  port->expectMessage(
      QStringLiteral("The program has gathered all the data. Click the Edit Details button, or the "
                     "View button to verify Total Amounts."));
  w->Command3->click();
  ASSERT_EQ(shell::ContinueFlag, u"Y");

  // What the company's unemployment lines say, employee by employee.
  std::map<QString, std::pair<Currency, Currency>> wages;
  Currency total, taxable;
  const qb::Company& company = *qbtest::sampleCompany();
  for (const qb::Transaction& t : company.transactionsBetween(QDate(2025, 1, 1), QDate(2025, 3, 31))) {
    if (t.employee < 0) continue;
    for (const qb::TxnLine& line : company.linesOf(t)) {
      if (company.items[static_cast<std::size_t>(line.item)].tracking != u"Comp. SUI") continue;
      auto& [employeeTotal, employeeTaxable] =
          wages[company.employees[static_cast<std::size_t>(t.employee)].name];
      employeeTotal += line.subject;
      employeeTaxable += line.base;
      total += line.subject;
      taxable += line.base;
    }
  }
  ASSERT_GT(wages.size(), 20u);

  shell::EmployeeSortOrder = QStringLiteral("Name");
  ASSERT_TRUE(w->Command1->isEnabled());
  w->Command1->click();  // View Form: the entry checks, the company record, then the printed report
  ASSERT_EQ(shell::ContinueFlag, u"Y");
  ASSERT_EQ(quiet.starts.size(), 1u) << "the report was not shown";
  const QString text = pdfText(shell::WorkDir + u"USPay2.pdf");
  EXPECT_TRUE(text.contains(company.info.name)) << "no company block";
  const int rows = test::rowsIn(shell::WorkDbPath(), QStringLiteral("HoursWages"));
  EXPECT_EQ(lineWith(text, QStringLiteral("Grand total")),
            QStringLiteral("Grand total Employees: %1 %2 %3")
                .arg(rows)
                .arg(base::formatPattern(total, QStringLiteral("###,###,##0.00")),
                     base::formatPattern(taxable, QStringLiteral("###,###,##0.00"))));
  // Each employee's line carries that employee's wages.
  int checked = 0;
  for (const auto& [name, amounts] : wages) {
    const QString last = name.section(u' ', -1);
    for (const QString& line : text.split(u'\n')) {
      const QString simple = line.simplified();
      if (!simple.contains(last + u',') || !simple.contains(name.section(u' ', 0, 0))) continue;
      EXPECT_TRUE(simple.endsWith(base::formatPattern(amounts.first, QStringLiteral("###,###,##0.00")) +
                                  u' ' +
                                  base::formatPattern(amounts.second, QStringLiteral("###,###,##0.00"))))
          << simple.toStdString();
      ++checked;
      break;
    }
  }
  EXPECT_EQ(checked, static_cast<int>(wages.size()));
}

TEST_F(SampleReports, TheFirstQuarterJournalSummaryHasTheCompanysWithholdingAndOneLinePerEmployee) {
  // The federal withholding of every paycheck of the quarter, and who was paid.
  const qb::Company& company = *qbtest::sampleCompany();
  Currency federal;
  QSet<int> paid;
  for (const qb::Transaction& t : company.transactionsBetween(QDate(2025, 1, 1), QDate(2025, 3, 31))) {
    if (t.employee < 0 || t.kind == qb::TxnKind::Check) continue;
    paid.insert(t.employee);
    for (const qb::TxnLine& line : company.linesOf(t)) {
      if (company.items[static_cast<std::size_t>(line.item)].tracking == u"Federal") federal += line.amount;
    }
  }
  ASSERT_GT(paid.size(), 20);

  choose(19, 2025, 1);
  shell::ShowAccessNotice = QStringLiteral("N");
  port->expectMessage(
      QStringLiteral("The program has gathered all the data. Click the Edit Details button, or the "
                     "View button to verify Total Amounts."));
  w->Command3->click();
  ASSERT_EQ(shell::ContinueFlag, u"Y");
  w->Command1->click();  // View Form
  ASSERT_EQ(shell::ContinueFlag, u"Y");
  ASSERT_EQ(quiet.starts.size(), 1u) << "the journal was not shown";

  const QString text = pdfText(shell::WorkDir + u"PayJSN.pdf");
  EXPECT_TRUE(text.contains(company.info.name)) << "no company block";
  // "Grand total Employees: n" and the sums: Gross, Fed. W/H, ...
  const QString grand = lineWith(text, QStringLiteral("Grand total"));
  EXPECT_EQ(grand.section(u' ', 3, 3), QString::number(paid.size())) << grand.toStdString();
  EXPECT_EQ(grand.section(u' ', 5, 5), base::formatPattern(federal, QStringLiteral("###,###,##0.00")))
      << grand.toStdString();
  // One line per employee: each employee's last name once.
  for (int e : paid) {
    const QString last = company.employees[static_cast<std::size_t>(e)].lastName + u',';
    EXPECT_EQ(text.count(last), 1) << last.toStdString();
  }
}

}  // namespace
}  // namespace dispatchtest
