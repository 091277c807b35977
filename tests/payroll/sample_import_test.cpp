// The sample company's first quarter of 2025 gathered for Form 941 through the simulated QuickBooks
// (employees, the payroll-item list by its spreadsheet road, the payroll detail report), written to
// payroll.txt and imported: the totals must say what the company's own transactions say.

#include "payroll/itemclass.h"
#include "payroll/taxitemfile.h"
#include "payroll/taxitemimport.h"
#include "payroll/totals.h"
#include "quickbooks/employees.h"
#include "quickbooks/itemroads_fixture.h"
#include "shell/reportflags.h"

#include <QtCore/QSet>

namespace {

namespace qb = platform::qbsdk;
using base::Currency;

class SampleImport : public qbtest::ItemRoads {
 protected:
  void TearDown() override {
    payroll::resetPayrollTotalsState();
    shell::resetReportFlags();
    ItemRoads::TearDown();
  }

  // Get Payroll Data as far as the import: the session's answers, the employees, the payroll items,
  // then the payroll file and its import.
  void gatherAndImport(int reportCode, int quarter) {
    choose(reportCode, 2025, quarter);
    shell::SetReportGroupFlags(reportCode);
    gather();
    quickbooks::GetEmployeeDataBWR();
    quickbooks::GetPayItemList();
    ASSERT_EQ(shell::ContinueFlag, u"Y");
    payroll::CreateQMPayrollFileBWR();
    ASSERT_EQ(shell::ContinueFlag, u"Y");
    payroll::GetPayrollDataTaxItemBWR();
    ASSERT_EQ(shell::ContinueFlag, u"Y");
  }
};

TEST_F(SampleImport, FirstQuarterOf2025MatchesTheCompanysPaychecks) {
  ASSERT_NO_FATAL_FAILURE(gatherAndImport(20, 1));
  const qb::Company& company = *qbtest::sampleCompany();

  // What the company's transactions of the quarter say, line by line.
  Currency ssWages, ssTips, medicareWages, incomeTax, liability, liabilityMarch;
  QSet<int> paidInMarch;
  int paychecks = 0;
  for (const qb::Transaction& t : company.transactionsBetween(QDate(2025, 1, 1), QDate(2025, 3, 31))) {
    if (t.employee < 0) continue;  // liability checks are the deposits, not the liability
    if (t.kind == qb::TxnKind::Paycheck) ++paychecks;
    for (const qb::TxnLine& line : company.linesOf(t)) {
      const QString& tracking = company.items[static_cast<std::size_t>(line.item)].tracking;
      if (!payroll::isFederalTaxClass(tracking)) continue;
      liability -= line.amount;
      if (t.date.month() == 3) {
        liabilityMarch -= line.amount;
        paidInMarch.insert(t.employee);
      }
      if (t.kind != qb::TxnKind::Paycheck) continue;
      if (tracking == u"SS Tax") {
        ssWages += line.base - line.tips;
        ssTips += line.tips;
      } else if (tracking == u"Medicare") {
        medicareWages += line.base;
      } else if (tracking == u"Federal") {
        incomeTax -= line.amount;
      }
    }
  }
  ASSERT_GT(paychecks, 100);
  ASSERT_GT(ssWages, Currency::fromDollars(100000));

  EXPECT_EQ(payroll::SsWages, ssWages);
  EXPECT_EQ(payroll::SsTips, ssTips);
  EXPECT_EQ(payroll::MedicareWages, medicareWages);
  EXPECT_EQ(payroll::IncomeTaxWithheld, incomeTax);
  EXPECT_EQ(payroll::QuarterLiability[97], liability);
  EXPECT_EQ(payroll::QuarterLiability[96], liabilityMarch);
  EXPECT_EQ(payroll::QuarterLiability[94] + payroll::QuarterLiability[95] + payroll::QuarterLiability[96],
            payroll::QuarterLiability[97]);
  EXPECT_EQ(payroll::EmployeeCount941, paidInMarch.size());
}

TEST_F(SampleImport, Year2025ForForm944PutsEveryLiabilityOnItsDayAndNoneAsADeposit) {
  ASSERT_NO_FATAL_FAILURE(gatherAndImport(50, 0));

  const qb::Company& company = *qbtest::sampleCompany();
  std::array<Currency, 13> byMonth{};
  Currency year;
  for (const qb::Transaction& t : company.transactionsBetween(QDate(2025, 1, 1), QDate(2025, 12, 31))) {
    if (t.employee < 0) continue;
    for (const qb::TxnLine& line : company.linesOf(t)) {
      if (!payroll::isFederalTaxClass(company.items[static_cast<std::size_t>(line.item)].tracking)) continue;
      byMonth[static_cast<std::size_t>(t.date.month())] -= line.amount;
      year -= line.amount;
    }
  }
  ASSERT_GT(year, Currency());
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(payroll::MonthlyLiability[m], byMonth[static_cast<std::size_t>(m)]) << m;
    EXPECT_EQ(payroll::LiabilityGrid(m, 32), byMonth[static_cast<std::size_t>(m)]) << m;
  }
  EXPECT_EQ(payroll::MonthlyLiability[13], year);
  EXPECT_EQ(payroll::YearLiabilityTotal, year);
  // Every line names an employee of the company, so none is taken for a deposit.
  EXPECT_EQ(payroll::TotalDeposits, Currency());
}

}  // namespace
