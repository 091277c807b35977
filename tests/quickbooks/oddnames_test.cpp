// Names the payroll file cannot hold as they stand, an item named like the file's end line, and two
// employees whose names differ only in case, gathered from the simulated QuickBooks as far as the
// import: no wages are lost or moved to another person.

#include "payroll/filenames.h"
#include "payroll/itemclass.h"
#include "payroll/taxitemfile.h"
#include "payroll/taxitemimport.h"
#include "payroll/totals.h"
#include "quickbooks/employees.h"
#include "quickbooks/itemroads_fixture.h"
#include "quickbooks/sample_figures.h"
#include "shell/gatheringwarnings.h"
#include "shell/reportflags.h"
#include "shell/reportregistry.h"

#include <map>

namespace {

namespace qb = platform::qbsdk;
using base::Currency;

class OddNames : public qbtest::ItemRoads {
 protected:
  // The sample company with some names changed; the transactions keep their employees and items.
  static std::shared_ptr<qb::Company> changedCompany(const std::map<int, QString>& employees,
                                                     const std::map<QString, QString>& items = {}) {
    auto c = std::make_shared<qb::Company>(*qbtest::sampleCompany());
    for (const auto& [index, name] : employees) c->employees[static_cast<std::size_t>(index)].name = name;
    for (qb::PayrollItem& item : c->items) {
      if (const auto it = items.find(item.name); it != items.end()) item.name = it->second;
    }
    c->finish();
    return c;
  }

  // Each employee's unemployment wages between the dates, by the employee's index in the company.
  static std::map<int, Currency> uiWages(const QDate& from, const QDate& to) {
    const qb::Company& company = *qbtest::sampleCompany();
    std::map<int, Currency> out;
    for (const qb::Transaction& t : company.transactionsBetween(from, to)) {
      if (t.employee < 0) continue;
      for (const qb::TxnLine& line : company.linesOf(t)) {
        if (company.items[static_cast<std::size_t>(line.item)].tracking == u"Comp. SUI")
          out[t.employee] += line.subject;
      }
    }
    return out;
  }

  // EmpTotalWages of every row, by the row's exact name.
  static std::map<QString, Currency> rowWages() {
    std::map<QString, Currency> out;
    platform::workdb::Recordset& rows = shell::HoursWagesRs;
    rows.setIndex(QStringLiteral("EmpName"));
    for (; !rows.eof(); rows.moveNext()) {
      const QString name = rows[QStringLiteral("EmpName")].toString();
      EXPECT_FALSE(out.contains(name)) << name.toStdString();
      out[name] = rows[QStringLiteral("EmpTotalWages")].toCurrency();
    }
    return out;
  }

  // The employees paid in the quarter, in company order.
  static std::vector<int> paidIn(const std::map<int, Currency>& wages, std::size_t count) {
    std::vector<int> out;
    for (const auto& [index, amount] : wages) {
      if (amount > Currency() && out.size() < count) out.push_back(index);
    }
    EXPECT_EQ(out.size(), count);
    return out;
  }
};

const QStringList kOddNames = {
    QStringLiteral("Łucja Kowalska"),        QStringLiteral("Lucja Kowalska"),  // taken: the other gets " #2"
    QStringLiteral("Jovanović, Ana"),        QStringLiteral("Mei 😀 Lin"),
    QStringLiteral("Zero\u200BWidth Jones"), QStringLiteral("Tab\tCarter"),
    QStringLiteral("Line\r\nBreak Diaz"),    QStringLiteral("Grace Whit\u00ADaker"),  // a soft hyphen
};

TEST_F(OddNames, NamesTheFileCannotHoldKeepTheirWagesInTheFederalTotalsAndTheirRows) {
  const std::map<int, Currency> q1 = uiWages(QDate(2025, 1, 1), QDate(2025, 3, 31));
  const std::vector<int> renamed = paidIn(q1, static_cast<std::size_t>(kOddNames.size()));
  std::map<int, QString> names;
  for (std::size_t i = 0; i < renamed.size(); ++i) names[renamed[i]] = kOddNames[static_cast<qsizetype>(i)];
  useCompany(changedCompany(names));

  ASSERT_NO_FATAL_FAILURE(gatherAndImport(20, 1));
  const qbtest::Quarter941Figures quarter = qbtest::company941Quarter(QDate(2025, 1, 1), QDate(2025, 3, 31));
  EXPECT_EQ(payroll::SsWages, quarter.ssWages);
  EXPECT_EQ(payroll::MedicareWages, quarter.medicareWages);
  EXPECT_EQ(payroll::IncomeTaxWithheld, quarter.incomeTax);
  EXPECT_EQ(payroll::QuarterLiability[97], quarter.liability);
  EXPECT_EQ(payroll::EmployeeCount941, quarter.paidInMonth3);
  // The user is told which names were written otherwise, and how.
  const QString warnings = shell::gatheringWarningsText();
  EXPECT_TRUE(warnings.contains(u"\"Łucja Kowalska\" as \"Lucja Kowalska #2\"")) << warnings.toStdString();
  EXPECT_TRUE(warnings.contains(u"\"Jovanović, Ana\" as \"Jovanovic, Ana\"")) << warnings.toStdString();
  EXPECT_FALSE(warnings.contains(u"\"Lucja Kowalska\" as")) << warnings.toStdString();
  // The marks that show nothing are left out, and quoted by their codes where they stood, as every
  // output quotes them: a soft hyphen the file's letters hold goes too.
  EXPECT_TRUE(warnings.contains(u"\"Zero<U+200B>Width Jones\" as \"ZeroWidth Jones\""))
      << warnings.toStdString();
  EXPECT_TRUE(warnings.contains(u"\"Grace Whit<U+00AD>aker\" as \"Grace Whitaker\""))
      << warnings.toStdString();
  // The file names the employees and their wages: its owner's alone.
  const auto others =
      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  EXPECT_EQ(QFileInfo(payroll::payrollFilePath()).permissions() & others, 0);

  // Form 944: the year's wages, none of them taken for a deposit.
  gatherAgain();
  payroll::resetPayrollTotalsState();
  ASSERT_NO_FATAL_FAILURE(gatherAndImport(50, 0));
  const qbtest::Quarter941Figures year = qbtest::company941Quarter(QDate(2025, 1, 1), QDate(2025, 12, 31));
  EXPECT_EQ(payroll::SsWages, year.ssWages + year.ssTips);
  EXPECT_EQ(payroll::MedicareWages, year.medicareWages);
  EXPECT_EQ(payroll::IncomeTaxWithheld, year.incomeTax);
  EXPECT_EQ(payroll::YearLiabilityTotal, year.liability);
  EXPECT_EQ(payroll::TotalDeposits, Currency());

  // The unemployment report: each renamed employee's own row has her wages.
  gatherAgain();
  payroll::resetPayrollTotalsState();
  ASSERT_NO_FATAL_FAILURE(gatherAndImport(14, 1));
  const std::map<QString, Currency> rows = rowWages();
  for (const auto& [index, name] : names) {
    ASSERT_TRUE(rows.contains(name)) << name.toStdString();
    EXPECT_EQ(rows.at(name), q1.at(index)) << name.toStdString();
  }
}

TEST_F(OddNames, AnItemNamedTotalDoesNotEndTheImport) {
  // The Medicare item comes first among the employee taxes, so everything after it would be lost.
  const qb::Company& sample = *qbtest::sampleCompany();
  const auto medicare = std::find_if(sample.items.begin(), sample.items.end(),
                                     [](const qb::PayrollItem& i) { return i.tracking == u"Medicare"; });
  ASSERT_NE(medicare, sample.items.end());
  useCompany(changedCompany({}, {{medicare->name, QStringLiteral("TOTAL")}}));

  ASSERT_NO_FATAL_FAILURE(gatherAndImport(20, 1));
  const qbtest::Quarter941Figures quarter = qbtest::company941Quarter(QDate(2025, 1, 1), QDate(2025, 3, 31));
  ASSERT_GT(quarter.medicareWages, Currency());
  EXPECT_EQ(payroll::MedicareWages, quarter.medicareWages);
  EXPECT_EQ(payroll::SsWages, quarter.ssWages);
  EXPECT_EQ(payroll::IncomeTaxWithheld, quarter.incomeTax);
  EXPECT_EQ(payroll::QuarterLiability[97], quarter.liability);
}

TEST_F(OddNames, TwoEmployeesWhoseNamesDifferOnlyInCaseKeepTheirOwnRows) {
  const std::map<int, Currency> q3 = uiWages(QDate(2025, 7, 1), QDate(2025, 9, 30));
  const std::vector<int> two = paidIn(q3, 2);
  ASSERT_NE(q3.at(two[0]), q3.at(two[1]));
  const QString name = QStringLiteral("Ann Lee");
  useCompany(changedCompany({{two[0], name}, {two[1], name.toUpper()}}));

  ASSERT_NO_FATAL_FAILURE(gatherAndImport(14, 3));
  const std::map<QString, Currency> rows = rowWages();
  ASSERT_TRUE(rows.contains(name));
  ASSERT_TRUE(rows.contains(name.toUpper()));
  EXPECT_EQ(rows.at(name), q3.at(two[0]));
  EXPECT_EQ(rows.at(name.toUpper()), q3.at(two[1]));
}

}  // namespace
