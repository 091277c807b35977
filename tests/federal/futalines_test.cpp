// The FUTA lines as pure functions: the tax of the year, the credit-reduction table over years and
// states, the credit reduction worked state by state, and the balance texts.

#include "federal/futa/frmfutadetails.h"
#include "federal/futa/lines.h"
#include "support/currency_print.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using base::Currency;
using namespace federal::futa;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

struct RateCase {
  int year;
  const char* state;
  std::optional<std::int64_t> millionths;
};

// Every year with a reduction, each of its rates, and the states beside them that had none; the
// rows follow the Department of Labor's final lists and Schedule A (Form 940).
const RateCase kRateCases[] = {
    {2009, "MI", std::nullopt},  // 2009 and 2010 are typed in the credit box
    {2010, "IN", std::nullopt},
    {2010, "CA", std::nullopt},
    {2011, "CA", 3'000},
    {2011, "VI", 3'000},
    {2011, "IN", 6'000},
    {2011, "MI", 9'000},
    {2011, "TX", std::nullopt},
    {2011, "SC", std::nullopt},
    {2012, "AZ", 3'000},
    {2012, "CA", 6'000},
    {2012, "IN", 9'000},
    {2012, "VI", 15'000},
    {2012, "IL", std::nullopt},
    {2013, "DE", 6'000},
    {2013, "NY", 9'000},
    {2013, "IN", 12'000},
    {2013, "VI", 12'000},
    {2013, "NJ", std::nullopt},
    {2014, "CA", 12'000},
    {2014, "IN", 15'000},
    {2014, "CT", 17'000},
    {2014, "VI", 12'000},
    {2014, "GA", std::nullopt},
    {2015, "CA", 15'000},
    {2015, "OH", 15'000},
    {2015, "VI", 15'000},
    {2015, "CT", 21'000},
    {2015, "NY", std::nullopt},
    {2016, "CA", 18'000},
    {2016, "VI", 18'000},
    {2016, "CT", std::nullopt},
    {2017, "CA", 21'000},
    {2017, "VI", 21'000},
    {2018, "VI", 24'000},
    {2018, "CA", std::nullopt},
    {2019, "VI", 27'000},
    {2020, "VI", 30'000},
    {2020, "CA", std::nullopt},
    {2021, "VI", 33'000},
    {2021, "NY", std::nullopt},
    {2022, "CA", 3'000},
    {2022, "CT", 3'000},
    {2022, "IL", 3'000},
    {2022, "NY", 3'000},
    {2022, "VI", 36'000},
    {2022, "NJ", std::nullopt},
    {2023, "CA", 6'000},
    {2023, "NY", 6'000},
    {2023, "VI", 39'000},
    {2023, "CT", std::nullopt},
    {2024, "CA", 9'000},
    {2024, "NY", 9'000},
    {2024, "VI", 42'000},
    {2024, "CT", std::nullopt},
    {2025, "CA", 12'000},
    {2025, "VI", 45'000},
    {2025, "NY", std::nullopt},
    {2025, "CT", std::nullopt},
    {2026, "CA", std::nullopt},
    // The state is compared as it stands.
    {2025, "ca", std::nullopt},
    {2025, " CA", std::nullopt},
    {2025, "CA ", std::nullopt},
    {2025, "", std::nullopt},
    {2025, "C", std::nullopt},
};

TEST(FutaLines, CreditReductionRateByYearAndState) {
  for (const RateCase& c : kRateCases) {
    const std::optional<base::Rate> rate = creditReductionRate(c.year, QString::fromLatin1(c.state));
    EXPECT_EQ(rate ? std::optional(rate->millionths()) : std::nullopt, c.millionths)
        << c.year << " " << c.state;
  }
}

TEST(FutaLines, FutaTaxByYear) {
  EXPECT_EQ(futaTax(2010, amt("7000"), amt("1"), amt("1")), amt("56"));
  EXPECT_EQ(futaTax(2012, amt("7000"), amt("1"), amt("1")), amt("42"));
  EXPECT_EQ(futaTax(2025, amt("70000"), Currency(), Currency()), amt("420"));
  // 2011 by the halves, whatever line 5 holds.
  EXPECT_EQ(futaTax(2011, amt("99999"), amt("10000"), amt("5000")), amt("110"));
  // To the cent, a half cent away from zero.
  EXPECT_EQ(futaTax(2025, amt("1234.25"), Currency(), Currency()), amt("7.41"));
}

TEST(FutaLines, CreditReductionIsEachStatesWagesTimesItsRate) {
  // 28,000 in California and 42,000 in states without a reduction: California's wages only.
  EXPECT_EQ(
      creditReduction(
          2025, {{"CA", amt("28000")}, {"NY", amt("14000")}, {"TX", amt("14000")}, {"FL", amt("14000")}}),
      amt("336"));
  EXPECT_EQ(creditReduction(2025, {{"CA", amt("7000")}, {"VI", amt("7000")}, {"", amt("7000")}}),
            amt("399"));  // 84 + 315; wages of no known state add nothing
  EXPECT_EQ(creditReduction(2024, {{"NY", amt("7000")}, {"CT", amt("7000")}}), amt("63"));
  // Four decimals, not cents; a negative wage gives a negative reduction.
  EXPECT_EQ(creditReduction(2011, {{"CA", amt("1234.56")}}), amt("3.7037"));
  EXPECT_EQ(creditReduction(2012, {{"IN", amt("-7000")}}), amt("-63"));
  EXPECT_EQ(creditReduction(2020, {{"CA", amt("7000")}}), Currency());
}

TEST(FutaLines, TheWagesTheReductionIsWorkedOn) {
  const QMap<QString, Currency> several{{"CA", amt("28000")}, {"TX", amt("42000")}};
  const QMap<QString, Currency> one{{"CA", amt("70000")}};
  const QMap<QString, Currency> unplaced{{"CA", amt("60000")}, {"", amt("10000")}};
  // The state the gathering filled in and wages of several states: as gathered, whatever line 5 says.
  EXPECT_EQ(creditReductionWages("", "", several, amt("1")), several);
  EXPECT_EQ(creditReductionWages("CA", "CA", unplaced, amt("1")), unplaced);
  // One state: line 5 in that state, so a correction of line 5 counts.
  const QMap<QString, Currency> line5InCa{{"CA", amt("65000")}};
  EXPECT_EQ(creditReductionWages("CA", "CA", one, amt("65000")), line5InCa);
  EXPECT_EQ(creditReductionWages("CA", "CA", {}, amt("65000")), line5InCa);
  // Another state typed: every wage of line 5 in it.
  const QMap<QString, Currency> allInTx{{"TX", amt("70000")}};
  EXPECT_EQ(creditReductionWages("TX", "", several, amt("70000")), allInTx);
  EXPECT_EQ(creditReductionWages("TX", "CA", one, amt("70000")), allInTx);
}

TEST(FutaLines, BalanceTexts) {
  struct Case {
    const char* tax;
    const char* deposits;
    const char* due;
    const char* over;
    const char* payment;
  };
  for (const Case& c : {Case{"84", "42", "42.00", "", "42.00"}, Case{"42", "42", ".00", "", ".00"},
                        Case{"42", "50.5", "", "8.50", ".00"}, Case{"42.0037", "42", "0.00", "", "0.00"},
                        Case{"1234567.1", "0", "1,234,567.10", "", "1,234,567.10"}}) {
    const BalanceTexts b = balanceTexts(amt(c.tax), amt(c.deposits));
    EXPECT_EQ(b.balanceDue, QString::fromLatin1(c.due)) << c.tax;
    EXPECT_EQ(b.overpayment, QString::fromLatin1(c.over)) << c.tax;
    EXPECT_EQ(b.payment, QString::fromLatin1(c.payment)) << c.tax;
  }
}

}  // namespace
