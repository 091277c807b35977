#pragma once
// Companies made from the sample company by changing lines of some of its transactions: a restaurant
// whose first employee reports tips, a quarter whose liability adjustment is of dollars, not of
// rounding cents, a payroll with one more liability adjustment, and the whole company moved back into
// the years of the COVID-era forms. Everything
// else is the sample company's.

#include "dispatch/formfill.h"
#include "platform/qbsdk/company.h"
#include "quickbooks/session_fixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace federaltest {

namespace qb = platform::qbsdk;

// The sample company with `edit` applied to the lines of each of its transactions.
inline std::shared_ptr<const qb::Company> sampleCompanyEdited(
    const std::function<void(const qb::Company&, const qb::Transaction&, std::vector<qb::TxnLine>&)>& edit) {
  const qb::Company& sample = *qbtest::sampleCompany();
  return qbtest::editedCompany(sample, [&](qb::Company&, qb::Transaction& t,
                                           std::vector<qb::TxnLine>& lines) { edit(sample, t, lines); });
}

// The first employee reports tips, a tenth of the social security wages of each paycheck (to the
// cent), as QuickBooks shows them on the social security line.
inline std::shared_ptr<const qb::Company> tippedCompany() {
  static const std::shared_ptr<const qb::Company> company = sampleCompanyEdited(
      [](const qb::Company& c, const qb::Transaction& t, std::vector<qb::TxnLine>& lines) {
        if (t.kind != qb::TxnKind::Paycheck || t.employee != 0) return;
        for (qb::TxnLine& line : lines) {
          if (c.items[std::size_t(line.item)].tracking != u"SS Tax" || !line.hasWages()) continue;
          line.tips = base::Currency::fromRaw(line.base.raw() / 1000 * 100);
          line.flags |= qb::TxnLine::kHasTips;
        }
      });
  return company;
}

// The tips of the tipped company's paychecks between two days.
inline base::Currency tipsBetween(const QDate& from, const QDate& to) {
  const qb::Company& c = *tippedCompany();
  base::Currency tips;
  for (const qb::Transaction& t : c.transactionsBetween(from, to)) {
    for (const qb::TxnLine& line : c.linesOf(t)) {
      if (line.hasTips()) tips += line.tips;
    }
  }
  return tips;
}

// The liability adjustment at the end of the first quarter of 2025 is 5.00 of social security and
// Medicare, where the sample company has two cents of rounding.
inline std::shared_ptr<const qb::Company> companyWithAnAdjustmentOf5() {
  static const std::shared_ptr<const qb::Company> company =
      sampleCompanyEdited([](const qb::Company&, const qb::Transaction& t, std::vector<qb::TxnLine>& lines) {
        if (t.kind != qb::TxnKind::LiabilityAdjustment || t.date != QDate(2025, 3, 31)) return;
        for (qb::TxnLine& line : lines) line.amount = -base::Currency::fromCents(250);
      });
  return company;
}

// The sample company with one more liability adjustment in its payroll, as a clerk records a
// correction: `change` to the company's social security liability on `date` (below zero lowering it),
// against Daniel Whitaker, who is paid on the sample's paydays. Everything else is the sample
// company's, its own rounding adjustment of March 31, 2025 among it.
inline std::shared_ptr<const qb::Company> companyWithPayrollAdjustment(const QDate& date,
                                                                       base::Currency change) {
  static std::map<std::pair<QDate, std::int64_t>, std::shared_ptr<const qb::Company>> made;
  std::shared_ptr<const qb::Company>& company = made[{date, change.raw()}];
  if (company) return company;
  const qb::Company& sample = *qbtest::sampleCompany();
  std::int32_t number = 0;
  for (const qb::Transaction& t : sample.transactions()) number = std::max(number, t.number);
  bool added = false;
  company = qbtest::editedCompany(sample, [&](qb::Company& to, qb::Transaction&, std::vector<qb::TxnLine>&) {
    if (std::exchange(added, true)) return;
    qb::Transaction adjustment;
    adjustment.kind = qb::TxnKind::LiabilityAdjustment;
    adjustment.number = number + 1;
    adjustment.date = adjustment.paidThrough = date;
    adjustment.employee = sample.employeeIndex(QStringLiteral("Daniel Whitaker"));
    adjustment.memo = QStringLiteral("Social security correction");
    qb::TxnLine line;
    line.item = sample.itemIndex(QStringLiteral("Social Security Company"));
    line.flags = qb::TxnLine::kHasWages;
    line.amount = -change;  // QuickBooks shows a liability below zero
    to.addTransaction(adjustment, std::vector<qb::TxnLine>{line});
  });
  return company;
}

// What "Liability Differs" asks of a return of such a company (moved to `year`) before the adjustment
// is typed: its taxes against the recorded liability, the correction and the payroll's own rounding
// of March 31 named on their days, and their sum advised as `advice` (with %1 for the amount) says the
// return takes it.
inline QString askedOfPayrollAdjustment(base::Currency taxes, base::Currency recorded, base::Currency change,
                                        int year, const QString& advice) {
  const auto money = [](base::Currency a) { return dispatch::moneyTextWithZero(a); };
  const QString advised = money(change + base::Currency::fromCents(2));
  return QStringLiteral(
             "The total taxes of this return, %1, are not the liability recorded for the period, %2 (the "
             "total "
             "of the monthly summary). The difference of %3 is more than fractions of cents, so no line of "
             "the "
             "return takes it up. Of it, %4 is the payroll's own liability adjustments (%5 on 03/21/%6 and "
             "0.02 on 03/31/%6), which the record of liability holds on their days and the return does not "
             "have. If they belong on this return, %7; the record keeps them on their days.\n\nMake the form "
             "as it stands?")
      .arg(money(taxes), money(recorded), money(recorded - taxes), advised, money(change),
           QString::number(year), advice.arg(advised));
}

// The sample company four years earlier: its 2024 and 2025 as 2020 and 2021, so that its returns are
// made on the forms of those years.
inline std::shared_ptr<const qb::Company> sampleCompanyIn2020And2021() {
  static const std::shared_ptr<const qb::Company> company = qbtest::movedBack(*qbtest::sampleCompany(), 4);
  return company;
}

}  // namespace federaltest
