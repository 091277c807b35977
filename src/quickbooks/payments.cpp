#include "quickbooks/payments.h"

#include "base/format.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "base/wait.h"
#include "payroll/progress.h"
#include "payroll/runerror.h"
#include "payroll/totals.h"
#include "platform/qbsdk/enums.h"
#include "quickbooks/payitems.h"
#include "quickbooks/session.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

#include <algorithm>

namespace quickbooks {

namespace {

namespace qb = platform::qbsdk;
using base::Currency;

constexpr int kAmountColumn = 3;
constexpr int kDateColumn = 4;

bool equalsSome(const QString& value, std::initializer_list<QStringView> candidates) {
  return !value.isEmpty() && std::find(candidates.begin(), candidates.end(), value) != candidates.end();
}

bool withholdingOf(const PaymentItemFields& item, const QString& stateOrFilter, QStringView state) {
  return item.w2Tracking == u"SWH" && equalsSome(item.state, {stateOrFilter, state});
}

// The payment totals as they are when made; store() makes them the totals again.
struct PaymentTotals {
  Currency deposits = payroll::TotalDeposits;
  payroll::CurrencyTable<12> months = payroll::MonthlyPayments;

  void store() const {
    payroll::TotalDeposits = deposits;
    payroll::MonthlyPayments = months;
  }
};

void sendPaymentQuery(PaymentQuery which, const QDate& from, const QDate& to) {
  using namespace shell;
  if (!QBSessionManager || !QbRequestSet) {
    throw qb::Error(qb::kErrSessionNotBegun, QStringLiteral("A session with QuickBooks has not been begun."));
  }
  QbRequestSet->clearRequests();
  QbRequestSet->setOnError(qb::value::ContinueOnError);
  appendPaymentQuery(*QbRequestSet, which, from, to);
  QbResponseSet = QBSessionManager->doRequests(*QbRequestSet);
  if (SupportFileMode == u"Y") {
    writeSupportFile(
        which == PaymentQuery::Payments ? QStringLiteral("QBPayments.xml") : QStringLiteral("QBLiabAdj.xml"),
        *QbResponseSet);
  }
  QbResponseList = ResponseListHandle(QbResponseSet);
}

}  // namespace

QDate paymentQueryEnd(const shell::Report& report, int taxYear, const QString& delinquentDate) {
  if (report.has(shell::kPaymentsThroughJanuary)) return QDate(taxYear + 1, 1, 31);
  return payroll::dateOf(delinquentDate);
}

void appendPaymentQuery(qb::MsgSetRequest& set, PaymentQuery which, const QDate& from, const QDate& to) {
  namespace column = qb::column;
  auto& q = appendPayrollReport(set, {column::TxnType, column::Amount, column::PaidThroughDate});
  q.setFromDate(from);
  q.setToDate(to);
  q.setAccountType(qb::value::AccountLiability);
  if (which == PaymentQuery::Payments) {
    q.setEntityType(qb::value::EntityVendor);
  } else {
    q.addTxnType(qb::value::TxnLiabilityAdjustment);
  }
}

PaymentFitRules PaymentFitRules::current() {
  const shell::Report& report = shell::chosenReport();
  return {report.payments,
          report.stateText(),
          shell::SelectedReportState,
          shell::StateFilter,
          {CaWithholdingItem, CaSdiItem, CaSuiItem, CaEttItem}};
}

bool PaymentItemFit(const PaymentFitRules& rules, const QString& heading, const PaymentItemFields& item) {
  const auto& ca = rules.californiaItems;
  using shell::PaymentItems;
  switch (rules.items) {
    case PaymentItems::California:
      return equalsSome(heading, {ca[0], ca[1], ca[2], ca[3]});
    case PaymentItems::Federal:
      return equalsSome(item.w2Tracking,
                        {u"Federal", u"Comp. Medicare", u"Medicare", u"Medicare Addl Tax",
                         u"Medicare Additional Tax", u"Comp. SS Tax", u"SS Tax", u"Advance EIC Payment"});
    case PaymentItems::NewYork:
      return withholdingOf(item, rules.selectedReportState, u"NY") ||
             equalsSome(item.locality, {u"NY - City Nonresident", u"NY - City Resident",
                                        u"NY - Yonkers City Resident", u"NY - Yonkers City Nonresident"});
    case PaymentItems::StateWithholding:
      return withholdingOf(item, rules.stateFilter, rules.reportState);
    case PaymentItems::Futa:
      return item.w2Tracking == u"FUTA";
    case PaymentItems::None:
      return false;
  }
  return false;
}

PaymentSums sumPaymentReport(const qb::ReportRet& report,
                             const std::function<bool(const QString&)>& headingFits, const QDate& from,
                             const QDate& to) {
  PaymentSums sums;
  if (!report.hasReportData() || !report.hasRowList()) return sums;
  bool counting = false;  // the current heading's item belongs to the report
  for (int i = 0; i < report.rowCount(); ++i) {
    const qb::ReportRow row = report.rowAt(i);
    if (row.kind() == qb::kTextRow) {
      counting = headingFits(row.textValue().getValue());
      continue;
    }
    if (row.kind() != qb::kDataRow || !counting) continue;
    Currency amount;
    for (int k = 0; k < row.colDataCount(); ++k) {
      const qb::ColData datum = row.colDataAt(k);
      if (!datum.colId().isSet() || !datum.value().isSet()) continue;
      const QString value = datum.value().getValue();
      if (datum.colId().getValue() == kAmountColumn) {
        amount = value.isEmpty() ? Currency() : payroll::amountOf(value);
      } else if (datum.colId().getValue() == kDateColumn) {
        const QDate date = payroll::dateOf(value);
        if (date < from || date > to) continue;
        sums.total += amount;
        sums.months[static_cast<std::size_t>(date.month())] += amount;
      }
    }
  }
  return sums;
}

QString previousPaymentsText(Currency total) {
  return (total < Currency() ? QString() : QStringLiteral(" ")) + base::invariantNumberText(total);
}

bool adjustmentsArePayments(shell::PaymentItems items) { return items != shell::PaymentItems::Federal; }

bool GetPaymentDataBWR(PaymentQuery which) {
  try {
    const qb::ReportRet* report = shell::QbResponseList.getAt(0).reportRet();
    if (!report) throw qb::Error(qb::kErrBadResponse, QStringLiteral("The answer holds no report."));
    const PaymentFitRules rules = PaymentFitRules::current();
    platform::workdb::Recordset& items = shell::PayItemsRs;
    const auto headingFits = [&](const QString& heading) {
      items.setIndex(QStringLiteral("ItemName"));
      items.seek(heading);
      if (items.noMatch()) return false;
      return PaymentItemFit(
          rules, heading,
          {items[QStringLiteral("W2Tracking")].toString(), items[QStringLiteral("State")].toString(),
           items[QStringLiteral("Locality")].toString()});
    };
    const PaymentSums sums = sumPaymentReport(*report, headingFits, shell::FromDateShort, shell::ToDateShort);
    if (which == PaymentQuery::Payments || adjustmentsArePayments(rules.items)) {
      // Summed apart first, so an amount beyond the range of money leaves the totals as they were.
      PaymentTotals totals;
      totals.deposits += sums.total;
      for (int m = 1; m <= 12; ++m) totals.months[m] += sums.months[static_cast<std::size_t>(m)];
      totals.store();
    }
  } catch (const std::exception&) {
    base::msgBox(QStringLiteral("Error in GetPaymentDataBWR. Try Again."), base::Buttons::Ok,
                 QStringLiteral("Link Error"));
    shell::ContinueFlag = QStringLiteral("N");
    return false;
  }
  base::Form<payroll::Form2BWR>::unload();
  shell::releaseQbAnswer();
  return true;
}

void GetPayments() {
  base::setWaitCursor();
  // A gathering that does not merge starts its payments from nothing: the month totals too, or
  // a second gathering in the same run would add its payments to the first one's.
  if (shell::MergeFlag == u"N") {
    payroll::TotalDeposits = Currency();
    payroll::MonthlyPayments.clear();
  }
  const PaymentTotals before;
  // No partial total stays or shows as the period's payments.
  const auto discard = [&before] {
    before.store();
    shell::showPreviousPayments(QString());
  };
  try {
    if (!shell::FromDateShort.isValid()) {
      throw payroll::RunError(payroll::errnum::kTypeMismatch,
                              QStringLiteral("Type mismatch: the period has no first day"));
    }
    const QDate to =
        paymentQueryEnd(shell::chosenReport(), shell::SelectedYear, shell::QuarterDelinquentDate);
    bool complete = true;
    for (PaymentQuery which : {PaymentQuery::Payments, PaymentQuery::LiabilityAdjustments}) {
      sendPaymentQuery(which, shell::FromDateShort, to);
      complete = GetPaymentDataBWR(which) && complete;
    }
    if (complete) {
      shell::showPreviousPayments(previousPaymentsText(payroll::TotalDeposits));
    } else {
      discard();
    }
    base::setDefaultCursor();
  } catch (...) {
    const payroll::ErrorReport error = payroll::errorOf(std::current_exception());
    discard();
    base::msgBox(QStringLiteral("Error has Occurred in GetPayments. Try Again.\r\n%1 %2")
                     .arg(error.number)
                     .arg(error.description),
                 base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
    shell::ContinueFlag = QStringLiteral("N");
  }
}

}  // namespace quickbooks
