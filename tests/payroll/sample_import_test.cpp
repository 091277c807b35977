// The sample company's first quarter of 2025 gathered for Form 941 through the simulated QuickBooks,
// written to payroll.txt and imported: the totals must say what the company's own transactions say.

#include "base/format.h"
#include "payroll/itemclass.h"
#include "payroll/taxitemfile.h"
#include "payroll/taxitemimport.h"
#include "payroll/totals.h"
#include "quickbooks/payitems.h"
#include "quickbooks/session_fixture.h"
#include "shell/reportflags.h"

#include <QtCore/QSet>

namespace {

namespace qb = platform::qbsdk;
using base::Currency;

class SampleImport : public qbtest::Gathering {
 protected:
  void TearDown() override {
    payroll::resetPayrollTotalsState();
    shell::resetReportFlags();
    quickbooks::resetPayItemState();
    Gathering::TearDown();
  }

  // The company's payroll items as its Payroll Item Listing shows them.
  static void loadPayItems(const qb::Company& company) {
    quickbooks::BeginPayItemLoad();
    for (const qb::PayrollItem& item : company.items) {
      quickbooks::PayItemRecord r;
      r.name = item.name;
      r.type = item.type;
      r.amount = item.hasRate ? base::currencyText(item.rate) + u'%' : QString();
      r.limit = item.hasLimit ? base::currencyText(item.limit) : QString();
      r.jurisdiction = item.state;
      r.locality = item.locality;
      r.tracking = item.tracking;
      r.accountId = item.agencyId;
      quickbooks::StorePayItem(r, quickbooks::PayItemSource::Listing);
    }
  }
};

TEST_F(SampleImport, FirstQuarterOf2025MatchesTheCompanysPaychecks) {
  choose(20, 2025, 1);
  shell::SetReportGroupFlags(20);
  gather();
  ASSERT_EQ(shell::ContinueFlag, u"Y");
  const qb::Company& company = *qbtest::sampleCompany();
  loadPayItems(company);

  payroll::CreateQMPayrollFileBWR();
  ASSERT_EQ(shell::ContinueFlag, u"Y");
  payroll::GetPayrollDataTaxItemBWR();
  ASSERT_EQ(shell::ContinueFlag, u"Y");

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

}  // namespace
