#pragma once
// What the sample company's own transactions say a gathering must find: the Form 941 figures of a
// quarter from its paychecks, and the payments of the items a report keeps from its liability checks
// and adjustments. Worked out from the company model, never from the program's output.

#include "base/currency.h"
#include "payroll/itemclass.h"
#include "platform/qbsdk/company.h"
#include "session_fixture.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <array>
#include <functional>

namespace qbtest {

// The Form 941 figures of a quarter, line by line over the company's payroll transactions.
struct Quarter941Figures {
  base::Currency ssWages, ssTips, medicareWages, incomeTax, liability, liabilityMonth3;
  int paidInMonth3 = 0;  // employees with a federal tax line in the quarter's third month
  int paychecks = 0;
};

inline Quarter941Figures company941Quarter(const QDate& from, const QDate& to) {
  const qb::Company& company = *sampleCompany();
  Quarter941Figures out;
  QSet<int> paidInMonth3;
  for (const qb::Transaction& t : company.transactionsBetween(from, to)) {
    if (t.employee < 0) continue;  // liability checks are the deposits, not the liability
    if (t.kind == qb::TxnKind::Paycheck) ++out.paychecks;
    for (const qb::TxnLine& line : company.linesOf(t)) {
      const QString& tracking = company.items[static_cast<std::size_t>(line.item)].tracking;
      if (!payroll::isFederalTaxClass(tracking)) continue;
      out.liability -= line.amount;
      if (t.date.month() == to.month()) {
        out.liabilityMonth3 -= line.amount;
        paidInMonth3.insert(t.employee);
      }
      if (t.kind != qb::TxnKind::Paycheck) continue;
      if (tracking == u"SS Tax") {
        out.ssWages += line.base - line.tips;
        out.ssTips += line.tips;
      } else if (tracking == u"Medicare") {
        out.medicareWages += line.base;
      } else if (tracking == u"Federal") {
        out.incomeTax -= line.amount;
      }
    }
  }
  out.paidInMonth3 = static_cast<int>(paidInMonth3.size());
  return out;
}

// What the company's liability checks and adjustments say for the items a report keeps: every line of
// a check to an agency or of an adjustment dated within the queried days and paid through a day of the
// period, signed as QuickBooks' report shows it. Where the report's import counts the adjustments in
// the liability (the federal returns), they are kept apart in `adjustments` and are no payments.
enum class Adjustments { AsPayments, InLiability };
struct CompanyPayments {
  base::Currency total;
  std::array<base::Currency, 13> months{};
  base::Currency adjustments;
  int checksDatedAfterThePeriod = 0;  // paid after the period's end, for it
  int checksForAnEarlierPeriod = 0;   // made in the period, for the period before
};

inline CompanyPayments companyPayments(QDate from, QDate to, QDate queryEnd,
                                       const std::function<bool(const qb::PayrollItem&)>& kept,
                                       Adjustments adjustments = Adjustments::AsPayments) {
  const qb::Company& c = *sampleCompany();
  CompanyPayments out;
  for (const qb::Transaction& t : c.transactionsBetween(QDate(), QDate())) {
    const bool check = t.kind == qb::TxnKind::LiabilityCheck && t.vendor >= 0;
    if (!check && t.kind != qb::TxnKind::LiabilityAdjustment) continue;
    base::Currency sum;
    for (const qb::TxnLine& line : c.linesOf(t)) {
      if (kept(c.items[static_cast<std::size_t>(line.item)])) sum += line.amount;
    }
    if (sum.isZero()) continue;
    const bool queried = t.date >= from && t.date <= queryEnd;
    const bool forThePeriod = t.paidThrough >= from && t.paidThrough <= to;
    if (check && queried && t.paidThrough < from) ++out.checksForAnEarlierPeriod;
    if (check && forThePeriod && t.date > to && queried) ++out.checksDatedAfterThePeriod;
    if (!queried || !forThePeriod) continue;
    if (!check) out.adjustments += sum;
    if (!check && adjustments == Adjustments::InLiability) continue;
    out.total += sum;
    out.months[static_cast<std::size_t>(t.paidThrough.month())] += sum;
  }
  return out;
}

inline bool federalItem(const qb::PayrollItem& i) {
  return QStringList{QStringLiteral("Federal"),        QStringLiteral("SS Tax"),
                     QStringLiteral("Comp. SS Tax"),   QStringLiteral("Medicare"),
                     QStringLiteral("Comp. Medicare"), QStringLiteral("Medicare Addl Tax")}
      .contains(i.tracking);
}

// The payments of the federal returns: the checks for their items.
inline CompanyPayments federalPayments(QDate from, QDate to, QDate queryEnd) {
  return companyPayments(from, to, queryEnd, federalItem, Adjustments::InLiability);
}

}  // namespace qbtest
