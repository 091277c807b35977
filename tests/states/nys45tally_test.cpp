// The New York quarterly combined return's totals: which employees count, what is summed, and the
// halving of the UI wages under the expense-account option, over the rows and in the working
// database as the gathering and the employee grid leave it.

#include "states/ny/nys45tally.h"
#include "payroll/runerror.h"
#include "payroll/totals.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "support/currency_print.h"
#include "support/work_folder.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace ny = states::ny;

// The first tests call the tally's calculations directly on rows in memory, with no database. The
// Nys45TallyRun tests store employees in HoursWages, run TallyforNYS45 as a gathering or after an
// edit, and then look at both the stored rows and the module totals. Settings, totals and the
// record set are global, so the fixture sets them before each test and puts back those it changed
// for the expense option. The order of runs matters: a gathering rewrites the wages in the
// database, and later runs start from what it left.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// State tax, withholding wages and tax withheld are the same in each row, so their sums tell how
// many rows were added: 40, 400 and 80 mean four.
ny::Nys45Row row(const char* ui, std::array<bool, 3> months = {}, const char* city = "0") {
  ny::Nys45Row r;
  r.uiWages = amt(ui);
  r.uiTaxable = amt(ui);
  r.cityWithheld = amt(city);
  r.stateWithheld = amt("10");
  r.withholdingWages = amt("100");
  r.taxWithheld = amt("20");
  r.paidInMonth = months;
  return r;
}

TEST(Nys45Tally, AQuarterCountsOnlyEmployeesWithUiWagesButSumsEveryRow) {
  const ny::Nys45Row rows[] = {
      row("1000", {true, false, true}), row("0", {true, true, true}, "12.00"),  // withholding only
      row("500"),                      // UI wages, paid in no month flagged
      row("-50", {true, true, true}),  // a correction below zero
  };
  const ny::Nys45Totals quarter = ny::tallyNys45(rows, false);
  // Only the rows with 1000 and 500 count; zero and the negative correction do not, and their
  // month flags are ignored as well.
  EXPECT_EQ(quarter.employees, 2);
  EXPECT_EQ(quarter.paidInMonth, (std::array<int, 3>{1, 0, 1}));
  // The correction is still part of the sum: 1000 + 0 + 500 - 50.
  EXPECT_EQ(quarter.uiWages, amt("1450"));
  // The 12 comes from the row without UI wages, which is summed although its employee is not
  // counted.
  EXPECT_EQ(quarter.cityWithheld, amt("12"));
  EXPECT_EQ(quarter.stateWithheld, amt("40"));
  EXPECT_EQ(quarter.withholdingWages, amt("400"));
  EXPECT_EQ(quarter.taxWithheld, amt("80"));

  const ny::Nys45Totals annual = ny::tallyNys45(rows, true);
  EXPECT_EQ(annual.employees, 4) << "every employee of the year is reported";
  EXPECT_EQ(annual.paidInMonth, quarter.paidInMonth) << "the months still count UI wages only";
}

TEST(Nys45Tally, AnAnnualReturnIsTheFourthQuarterOrTheLastReturnOfTheYear) {
  EXPECT_TRUE(ny::annualReturn(u"4"_s, u"N"_s));
  EXPECT_TRUE(ny::annualReturn(u"2"_s, u"Y"_s));
  EXPECT_FALSE(ny::annualReturn(u"3"_s, u""_s));
}

TEST(Nys45Tally, HalvingIsExactAndTakesOnlyWhatAMergeAdded) {
  EXPECT_EQ(ny::halvedAddition(amt("1000.01"), Currency()), amt("500.005"));
  EXPECT_EQ(ny::halvedAddition(amt("-80.02"), Currency()), amt("-40.01"));
  // 500.005 kept from the first company, 800 added by the second.
  EXPECT_EQ(ny::halvedAddition(amt("1300.005"), amt("500.005")), amt("900.005"));
  // Nothing was added since the last halving, so the amount must not shrink a second time.
  EXPECT_EQ(ny::halvedAddition(amt("500.005"), amt("500.005")), amt("500.005"));
  // Half is 0.00015, which four decimals cannot hold.
  EXPECT_EQ(ny::halvedAddition(amt("0.0003"), Currency()), amt("0.0002")) << "half to even";
}

// The tally over HoursWages in a fresh working database.
class Nys45TallyRun : public ::testing::Test {
 protected:
  // The expense option is on for the whole fixture, and tests that want the rows left alone switch
  // it off themselves. No merge is under way at the start, so the first gathering halves the full
  // amounts.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(work.open());
    shell::QuarterNumber = u"1"_s;
    shell::LastReturnOfYear = u"N"_s;
    shell::MergeFlag = u"N"_s;
    shell::Nys45ExpenseAcctForSui = u"Y"_s;
  }
  void TearDown() override {
    shell::CloseWorkDatabase();
    // The tally keeps state of its own outside the database, which would otherwise reach into the
    // next test.
    ny::resetNys45TallyState();
    shell::Nys45ExpenseAcctForSui = u"N"_s;
    shell::MergeFlag = u"N"_s;
  }
  static void add(const char* last, const char* ui, const char* taxable, const char* yonkers = "0") {
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    rs.addNew();
    rs[u"EmpName"_s] = QString::fromLatin1(last);
    rs[u"EmpLastName"_s] = QString::fromLatin1(last);
    rs[u"EmpFirstName"_s] = u"Ann"_s;
    rs[u"EmpTotalWages"_s] = amt(ui);
    rs[u"EmpTaxable"_s] = amt(taxable);
    // The Yonkers tax travels as text in the Date field, which is why a test can store a word
    // there.
    rs[u"Date"_s] = QString::fromLatin1(yonkers);
    rs[u"Month1"_s] = true;
    rs.update();
  }
  // EmpTotalWages and EmpTaxable of the employee as stored.
  static std::pair<Currency, Currency> stored(const char* last) {
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    rs.setIndex(u"EmpLastName"_s);
    rs.seek(QString::fromLatin1(last));
    EXPECT_FALSE(rs.noMatch()) << last;
    return {rs[u"EmpTotalWages"_s].toCurrency(), rs[u"EmpTaxable"_s].toCurrency()};
  }
  // Stands for a second company's payroll that raises the UI wages of an employee already present.
  // The taxable wages are left as they were, and the employee must have been added before.
  static void addTo(const char* last, const char* ui) {
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    rs.setIndex(u"EmpLastName"_s);
    rs.seek(QString::fromLatin1(last));
    rs.edit();
    rs[u"EmpTotalWages"_s] = rs[u"EmpTotalWages"_s].toCurrency() + amt(ui);
    rs.update();
  }

  test::WorkFolder work;
};

TEST_F(Nys45TallyRun, TheGatheringHalvesOnceAndTheGridsRunSumsWhatItLeft) {
  add("Adams", "1000.01", "700.00", "2.50");
  add("Empty", "0", "0");  // nothing for New York: removed
  ny::TallyforNYS45(ny::TallyRun::Gathering);
  // Both wage amounts are halved, and 500.005 keeps its half cent because the stored value is not
  // rounded. The Yonkers tax of 2.50 is not touched.
  EXPECT_EQ(stored("Adams"), std::make_pair(amt("500.005"), amt("350")));
  EXPECT_EQ(payroll::PeriodTotalWages, amt("500.005"));
  EXPECT_EQ(payroll::NyUiTaxableWages, amt("350"));
  EXPECT_EQ(payroll::YonkersWithheld, amt("2.5"));
  // Two employees were added; the one without any amounts is gone before the count.
  EXPECT_EQ(payroll::EmployeeCount, 1);
  EXPECT_EQ(ny::NyMonth1Employees, 1);

  ny::TallyforNYS45(ny::TallyRun::Edited);
  EXPECT_EQ(stored("Adams"), std::make_pair(amt("500.005"), amt("350"))) << "the grid's run does not halve";
  EXPECT_EQ(payroll::PeriodTotalWages, amt("500.005"));
}

TEST_F(Nys45TallyRun, AMergedGatheringHalvesOnlyWhatItAdded) {
  add("Adams", "1000", "1000");
  // This first run leaves 500 for both of Adams's amounts, and that is the base from which the
  // merged run measures the additions.
  ny::TallyforNYS45(ny::TallyRun::Gathering);
  // The second company's payroll adds 800 to Adams and brings Baker.
  shell::MergeFlag = u"Y"_s;
  addTo("Adams", "800");
  add("Baker", "600", "600");
  ny::TallyforNYS45(ny::TallyRun::Gathering);
  // 500 kept and 800 added make 1300, of which only the 800 is halved: 500 + 400 = 900. Baker is
  // new, so the full 600 is halved.
  EXPECT_EQ(stored("Adams").first, amt("900"));
  EXPECT_EQ(stored("Adams").second, amt("500")) << "nothing was added to the taxable wages";
  EXPECT_EQ(stored("Baker").first, amt("300"));
  EXPECT_EQ(payroll::PeriodTotalWages, amt("1200"));
}

TEST_F(Nys45TallyRun, WithoutTheOptionTheRowsStayAsGathered) {
  shell::Nys45ExpenseAcctForSui = u"N"_s;
  add("Adams", "1000.01", "700");
  ny::TallyforNYS45(ny::TallyRun::Gathering);
  EXPECT_EQ(stored("Adams"), std::make_pair(amt("1000.01"), amt("700")));
}

TEST_F(Nys45TallyRun, AYonkersAmountThatIsNoNumberNamesTheEmployee) {
  shell::Nys45ExpenseAcctForSui = u"N"_s;
  add("Adams", "100", "100", "ten");
  try {
    // The stored text is read as a number only during the tally, so the mistake surfaces here and
    // not in add(). The error has to name the employee, or the user could not find the row.
    ny::TallyforNYS45(ny::TallyRun::Edited);
    FAIL() << "no error";
  } catch (const payroll::RunError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"Adams, Ann"_s)) << e.what();
  }
}

}  // namespace
