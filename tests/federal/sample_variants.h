#pragma once
// Companies made from the sample company by changing lines of some of its transactions: a restaurant
// whose first employee reports tips, a quarter whose liability adjustment is of dollars, not of
// rounding cents, or lowers the liability where the sample's raises it, a payroll with more liability
// adjustments, and the whole company moved back into the years of the COVID-era forms. Everything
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

// A correction a clerk records in the payroll as a liability adjustment: `change` to the liability of
// the payroll item named `item` on `date` (below zero lowering it), on a wage base of `base` (a wage
// correction; none for a correction of the tax alone).
struct PayrollCorrection {
  QDate date;
  const char* item;
  base::Currency change;
  base::Currency base = {};
};

// `from` with more liability adjustments in its payroll, one transaction a day holding that day's
// corrections, against Daniel Whitaker, who is paid on the sample's paydays.
inline std::shared_ptr<const qb::Company> withPayrollAdjustments(
    const qb::Company& from, const std::vector<PayrollCorrection>& corrections) {
  std::int32_t number = 0;
  for (const qb::Transaction& t : from.transactions()) number = std::max(number, t.number);
  std::map<QDate, std::vector<qb::TxnLine>> byDay;
  for (const PayrollCorrection& c : corrections) {
    qb::TxnLine line;
    line.item = from.itemIndex(QString::fromLatin1(c.item));
    line.flags = qb::TxnLine::kHasWages;
    line.subject = line.base = c.base;
    line.amount = -c.change;  // QuickBooks shows a liability below zero
    byDay[c.date].push_back(line);
  }
  bool added = false;
  return qbtest::editedCompany(from, [&](qb::Company& to, qb::Transaction&, std::vector<qb::TxnLine>&) {
    if (std::exchange(added, true)) return;
    for (const auto& [date, lines] : byDay) {
      qb::Transaction adjustment;
      adjustment.kind = qb::TxnKind::LiabilityAdjustment;
      adjustment.number = ++number;
      adjustment.date = adjustment.paidThrough = date;
      adjustment.employee = from.employeeIndex(QStringLiteral("Daniel Whitaker"));
      adjustment.memo = QStringLiteral("Payroll tax correction");
      to.addTransaction(adjustment, lines);
    }
  });
}

// The sample company with those liability adjustments. Everything else is the sample company's, its
// own rounding adjustment of March 31, 2025 among it.
inline std::shared_ptr<const qb::Company> companyWithPayrollAdjustments(
    const std::vector<PayrollCorrection>& corrections) {
  static std::map<QString, std::shared_ptr<const qb::Company>> made;
  QString key;
  for (const PayrollCorrection& c : corrections)
    key += c.date.toString(Qt::ISODate) + u' ' + QString::fromLatin1(c.item) + u' ' +
           c.change.toPlainString() + u' ' + c.base.toPlainString() + u';';
  std::shared_ptr<const qb::Company>& company = made[key];
  if (!company) company = withPayrollAdjustments(*qbtest::sampleCompany(), corrections);
  return company;
}

// The sample company whose paycheck of March 21, 2025 to Daniel Whitaker recorded his social security
// and Medicare wage bases 1,000.00 too low, its taxes right, mended in the payroll by an adjustment of
// the wage bases alone on that day; beside it, a correction of the company's social security of January
// 24 by -25.00.
inline std::shared_ptr<const qb::Company> companyWithAWageBaseMended() {
  static const std::shared_ptr<const qb::Company> company = [] {
    const int daniel = qbtest::sampleCompany()->employeeIndex(QStringLiteral("Daniel Whitaker"));
    const auto lowered = sampleCompanyEdited(
        [daniel](const qb::Company& c, const qb::Transaction& t, std::vector<qb::TxnLine>& lines) {
          if (t.kind != qb::TxnKind::Paycheck || t.employee != daniel || t.date != QDate(2025, 3, 21)) return;
          for (qb::TxnLine& line : lines) {
            const QString& tracking = c.items[std::size_t(line.item)].tracking;
            if (tracking == u"SS Tax" || tracking == u"Medicare")
              line.base -= base::Currency::fromDollars(1000);
          }
        });
    const base::Currency none, thousand = base::Currency::fromDollars(1000);
    return withPayrollAdjustments(
        *lowered, {{QDate(2025, 1, 24), "Social Security Company", base::Currency::fromDollars(-25)},
                   {QDate(2025, 3, 21), "Social Security Employee", none, thousand},
                   {QDate(2025, 3, 21), "Medicare Employee", none, thousand}});
  }();
  return company;
}

// The sample company with one more liability adjustment in its payroll: `change` to the company's
// social security liability on `date`.
inline std::shared_ptr<const qb::Company> companyWithPayrollAdjustment(const QDate& date,
                                                                       base::Currency change) {
  return companyWithPayrollAdjustments({{date, "Social Security Company", change}});
}

// The sample company whose rounding adjustment of March 31, 2025, a day without wages, lowers the
// company's social security and Medicare by .01 each where the sample's raises them, as a clerk's
// rounding often does.
inline std::shared_ptr<const qb::Company> companyWithALoweringRounding() {
  static const std::shared_ptr<const qb::Company> company =
      sampleCompanyEdited([](const qb::Company&, const qb::Transaction& t, std::vector<qb::TxnLine>& lines) {
        if (t.kind != qb::TxnKind::LiabilityAdjustment || t.date != QDate(2025, 3, 31)) return;
        for (qb::TxnLine& line : lines) line.amount = -line.amount;
      });
  return company;
}

// What Yes does where "Liability Differs" asks of a return whose record of liability, `recorded`, is
// not its taxes: the record made equal to them, what it lacks of them on the period's last payday.
inline QString yesMakesTheRecordTheTaxes(base::Currency taxes, base::Currency recorded,
                                         const QString& lastPayday) {
  const auto money = [](base::Currency a) { return dispatch::moneyTextWithZero(a); };
  return QStringLiteral(
             "Yes makes the form with its record of liability equal to its total taxes, %1: %2 goes on %3, "
             "the "
             "period's last payday, as an adjustment does. Make the form?")
      .arg(money(taxes), money(taxes - recorded), lastPayday);
}

// What "Liability Differs" asks of a return whose payroll holds liability adjustments the return does
// not have: its taxes against the recorded liability (`summary` saying what the record holds besides,
// ", with the adjustments of -100.00 on the period's last paydays"), those adjustments named on their
// days (`days`, "-25.00 on 03/21/2025 and 0.02 on 03/31/2025") with their sum and the fractions of
// cents beside them (the rest of the difference), and the whole difference advised as `advice` (with %1
// for the amount) says the return takes it; Yes puts the difference on `lastPayday`. Beside a box the
// clerk typed (`typed`, "the adjustment of -100.00 typed in \"B. Sick Pay\" of View Details"), the words
// leave open whether it holds them already.
inline QString askedOfPayrollAdjustments(base::Currency taxes, base::Currency recorded, const QString& days,
                                         base::Currency payroll, const QString& advice,
                                         const QString& lastPayday, const QString& summary = {},
                                         const QString& typed = {}) {
  const auto money = [](base::Currency a) { return dispatch::moneyTextWithZero(a); };
  const base::Currency difference = recorded - taxes, fractions = difference - payroll;
  const QString named = fractions.isZero()
                            ? QStringLiteral("the payroll's own liability adjustments (%1)").arg(days)
                            : QStringLiteral(
                                  "the payroll's own liability adjustments of %1 (%2) and the "
                                  "fractions of cents of %3 beside them")
                                  .arg(money(payroll), days, money(fractions));
  const QString held =
      typed.isEmpty()
          ? QStringLiteral(
                "which the record of liability holds on their days and the return does not have. If "
                "they belong on this return, ")
          : QStringLiteral(
                "which the record of liability holds on their days; the return has them only if %1 "
                "already holds them. If they belong on this return and the adjustment typed does not "
                "hold them yet, ")
                .arg(typed);
  return QStringLiteral(
             "The total taxes of this return, %1, are not the liability recorded for the period, %2 (as the "
             "payroll recorded it%6). The difference of %3 is more than fractions of cents, so no line of "
             "the "
             "return takes it up. Of it, %3 is %4, %7%5; the record keeps them on their days.\n\n")
             .arg(money(taxes), money(recorded), money(difference), named, advice.arg(money(difference)),
                  summary, held) +
         yesMakesTheRecordTheTaxes(taxes, recorded, lastPayday);
}

// What "Liability Differs" asks of a return whose taxes stand apart from its record of liability by
// what no adjustment typed on the return closes (a wage correction of the payroll that records less,
// or more, than the taxes on its wages): the difference alone, and the payroll to be corrected in
// QuickBooks; where the form prints View Details' months (`monthsInDetails`), those too. Yes puts the
// difference on `lastPayday`.
inline QString askedOfNothingToType(base::Currency taxes, base::Currency recorded, bool monthsInDetails,
                                    const QString& lastPayday) {
  const auto money = [](base::Currency a) { return dispatch::moneyTextWithZero(a); };
  return QStringLiteral(
             "The total taxes of this return, %1, are not the liability recorded for the period, %2 (as the "
             "payroll recorded it). The difference of %3 is more than fractions of cents, so no line of the "
             "return takes it up. No adjustment typed on the return closes it, as the record of liability "
             "takes the adjustment too.%4\n\n")
             .arg(money(taxes), money(recorded), money(recorded - taxes),
                  monthsInDetails
                      ? QStringLiteral(" If the record is wrong, type its months in View Details; if the "
                                       "payroll is, correct it in QuickBooks and Get Payroll Data again.")
                      : QStringLiteral(" If the payroll is wrong, correct it in QuickBooks and Get "
                                       "Payroll Data again.")) +
         yesMakesTheRecordTheTaxes(taxes, recorded, lastPayday);
}

// The same for the sample company with one more correction of its social security (moved to `year`):
// the correction and the payroll's own rounding of March 31 named on their days.
inline QString askedOfPayrollAdjustment(base::Currency taxes, base::Currency recorded, base::Currency change,
                                        int year, const QString& advice, const QString& lastPayday) {
  const QString days = QStringLiteral("%1 on 03/21/%2 and 0.02 on 03/31/%2")
                           .arg(dispatch::moneyTextWithZero(change), QString::number(year));
  return askedOfPayrollAdjustments(taxes, recorded, days, change + base::Currency::fromCents(2), advice,
                                   lastPayday);
}

// The sample company's last paydays: of the first quarter of 2025, of the year 2025, and of that year
// moved back into 2024.
inline const QString kLastPaydayQ1 = QStringLiteral("03/21/2025");
inline const QString kLastPayday2025 = QStringLiteral("12/26/2025");
inline const QString kLastPayday2024 = QStringLiteral("12/26/2024");

// The sample company four years earlier: its 2024 and 2025 as 2020 and 2021, so that its returns are
// made on the forms of those years.
inline std::shared_ptr<const qb::Company> sampleCompanyIn2020And2021() {
  static const std::shared_ptr<const qb::Company> company = qbtest::movedBack(*qbtest::sampleCompany(), 4);
  return company;
}

}  // namespace federaltest
