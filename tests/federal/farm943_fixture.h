#pragma once
// Form 943 gathered through the main window from the simulated QuickBooks with a small agricultural
// employer open, as a user does it: choose "Federal 943/943-A Agriculture Tax Return" and the year,
// "Get Payroll Data". The farm is the sample company's first four employees with their paychecks,
// under the farm's own name, each payday's federal taxes deposited with the United States Treasury
// two days later, except the year's last (biweekly) payday's, which the farm pays with its return.
// A second farm deposits every payday's taxes, December's on January 10 of the following year.

#include "platform/qbsdk/company.h"
#include "sample_gathering.h"
#include "shell/catalogue.h"

#include <map>

namespace federaltest {

namespace qb = platform::qbsdk;

inline constexpr int kFarmEmployees = 4;

// The payroll items whose lines are the employer's federal tax liability on a Form 943.
inline bool form943Item(const qb::PayrollItem& item) {
  for (const char* tracking :
       {"Federal", "SS Tax", "Comp. SS Tax", "Medicare", "Comp. Medicare", "Medicare Addl Tax"}) {
    if (item.tracking == QString::fromLatin1(tracking)) return true;
  }
  return false;
}

// When a payday's federal taxes are deposited, if they are.
enum class FarmDeposits {
  TwoDaysLaterButTheYearsLast,  // the year's last payday's taxes go with the return
  DecemberInJanuary,            // December's paydays' taxes on January 10 of the following year
};

// `from` gives the employees and their paychecks: the sample company, or one made from it.
inline std::shared_ptr<const qb::Company> makeFarm(FarmDeposits deposits,
                                                   const qb::Company& sample = *qbtest::sampleCompany()) {
  auto farm = std::make_shared<qb::Company>();
  farm->info = sample.info;
  farm->info.name = QStringLiteral("Sunfield Orchards LLC");
  farm->info.legalName = farm->info.name;
  farm->info.address = {QStringLiteral("4100 River Road"),
                        {},
                        {},
                        QStringLiteral("Modesto"),
                        QStringLiteral("CA"),
                        QStringLiteral("95358")};
  farm->info.legalAddress = farm->info.address;
  farm->accounts = sample.accounts;
  farm->items = sample.items;
  farm->vendors = sample.vendors;
  farm->employees.assign(sample.employees.begin(), sample.employees.begin() + kFarmEmployees);
  const int treasury = sample.vendorIndex(QStringLiteral("United States Treasury"));
  int number = 1;
  for (const qb::Transaction& t : sample.transactions()) {
    if (t.kind != qb::TxnKind::Paycheck || t.employee < 0 || t.employee >= kFarmEmployees) continue;
    const auto lines = sample.linesOf(t);
    qb::Transaction paycheck = t;
    paycheck.number = number++;
    farm->addTransaction(paycheck, lines);
    const bool december = t.date.month() == 12;
    if (deposits == FarmDeposits::TwoDaysLaterButTheYearsLast && december && t.date.day() > 17) continue;
    std::map<int, base::Currency> owed;
    for (const qb::TxnLine& line : lines) {
      if (form943Item(sample.items[std::size_t(line.item)])) owed[line.item] -= line.amount;
    }
    std::vector<qb::TxnLine> paid;
    qb::Transaction deposit;
    deposit.kind = qb::TxnKind::LiabilityCheck;
    deposit.number = number++;
    deposit.date = deposits == FarmDeposits::DecemberInJanuary && december ? QDate(t.date.year() + 1, 1, 10)
                                                                           : t.date.addDays(2);
    deposit.refNumber = QStringLiteral("EFT");
    deposit.vendor = treasury;
    deposit.paidThrough = t.date;
    for (const auto& [item, amount] : owed) {
      qb::TxnLine line;
      line.item = item;
      line.amount = amount;
      paid.push_back(line);
      deposit.amount += amount;
    }
    farm->addTransaction(deposit, paid);
  }
  farm->finish();
  return std::shared_ptr<const qb::Company>(std::move(farm));
}

inline std::shared_ptr<const qb::Company> farmCompany() {
  static const std::shared_ptr<const qb::Company> company =
      makeFarm(FarmDeposits::TwoDaysLaterButTheYearsLast);
  return company;
}

class Farm943Gathering : public SampleGathering {
 protected:
  void SetUp() override {
    SampleGathering::SetUp();
    useCompany(farmCompany());
  }

  // "Get Payroll Data" for Federal 943 and the year; a year after the newest form is warned of first.
  void gather943(int year) {
    choose(21, year, 0);
    if (const std::optional<QString> warning = shell::reportYearWarning(shell::ReportCode::Federal943, year))
      port->expectMessage(*warning);
    pressGetPayrollData();
  }
};

}  // namespace federaltest
