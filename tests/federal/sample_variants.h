#pragma once
// Companies made from the sample company by changing lines of some of its transactions: a restaurant
// whose first employee reports tips, a quarter whose liability adjustment is of dollars, not of
// rounding cents, and the whole company moved back into the years of the COVID-era forms. Everything
// else is the sample company's.

#include "platform/qbsdk/company.h"
#include "quickbooks/session_fixture.h"

#include <functional>
#include <memory>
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

// The sample company four years earlier: its 2024 and 2025 as 2020 and 2021, so that its returns are
// made on the forms of those years.
inline std::shared_ptr<const qb::Company> sampleCompanyIn2020And2021() {
  static const std::shared_ptr<const qb::Company> company = qbtest::movedBack(*qbtest::sampleCompany(), 4);
  return company;
}

}  // namespace federaltest
