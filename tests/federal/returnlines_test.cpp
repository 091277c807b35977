// What the lines of Forms 941 and 944 compute alike: tax lines as their boxes show them, the balance,
// the fractions-of-cents adjustment and the state where deposits were made.

#include "federal/common/returnlines.h"
#include "support/case_name.h"
#include "support/currency_print.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using namespace federal;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

TEST(ReturnLines, TaxLinesRoundToTheCentAsTheBoxShowsThem) {
  // 12,345.67 x 12.4% = 1,530.86308; 0.5 x 2.9% = 0.0145; 1,234.50 x 2.9% = 35.8005 (a half cent
  // away from zero in decimal, whatever binary makes of it).
  EXPECT_EQ(taxOn(amt("12345.67"), kSocialSecurityRate), amt("1530.86"));
  EXPECT_EQ(taxOn(amt("0.5"), kMedicareRate), amt("0.01"));
  EXPECT_EQ(taxOn(amt("-20"), kExemptWageRate), amt("-1.24"));
}

struct FractionCase {
  const char* text;
  const char* liability;
  const char* computed;
  std::optional<const char*> fractions;
};
void PrintTo(const FractionCase& c, std::ostream* os) { *os << c.text; }
class FractionsOfCents : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionsOfCents, OnlyASmallDifferenceIsAnAdjustment) {
  const FractionCase& c = GetParam();
  const std::optional<Currency> got = fractionsOfCents(amt(c.liability), amt(c.computed));
  if (c.fractions) {
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, amt(*c.fractions));
  } else {
    EXPECT_FALSE(got.has_value()) << got->toPlainString().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Differences, FractionsOfCents,
                         ::testing::Values(FractionCase{"37 cents", "9273.37", "9273", "0.37"},
                                           FractionCase{"minus 25 cents", "9272.75", "9273", "-0.25"},
                                           FractionCase{"one dollar", "101", "100", "1"},
                                           FractionCase{"just under the limit", "101.0099", "100", "1.01"},
                                           FractionCase{"exactly 1.01", "101.01", "100", std::nullopt},
                                           FractionCase{"exactly minus 1.01", "98.99", "100", std::nullopt},
                                           FractionCase{"none", "100", "100", std::nullopt},
                                           FractionCase{"a real shortfall", "50", "100", std::nullopt}),
                         test::NameByFirstField());

TEST(ReturnLines, BalanceIsDueOverpaidOrNeither) {
  EXPECT_EQ(balanceOf(amt("100"), amt("100")).due, Currency());
  EXPECT_EQ(balanceOf(amt("100"), amt("100")).overpayment, Currency());
  // Payments keep four decimals (the 6.2% of exempt wages); the difference is shown to the cent.
  EXPECT_EQ(balanceOf(amt("100"), amt("40.0031")).due, amt("60"));
  EXPECT_EQ(balanceOf(amt("100"), amt("40.0031")).overpayment, Currency());
  EXPECT_EQ(balanceOf(amt("40"), amt("100.005")).overpayment, amt("60.01"));
}

struct StateCase {
  const char* text;
  const char* line4;
  const char* line3;
  const char* state;
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.text; }
class DepositState : public ::testing::TestWithParam<StateCase> {};

TEST_P(DepositState, IsTheStateBeforeTheZip) {
  const StateCase& c = GetParam();
  EXPECT_EQ(depositStateCode(QString::fromLatin1(c.line4), QString::fromLatin1(c.line3)),
            QString::fromLatin1(c.state));
}

INSTANTIATE_TEST_SUITE_P(
    CityLines, DepositState,
    ::testing::Values(StateCase{"ZIP plus four", "Chicago, IL 60601-1234", "", "IL"},
                      StateCase{"nine digit ZIP", "Chicago, IL 606011234", "", "IL"},
                      StateCase{"five digit ZIP", "Chicago, IL 60601", "", "IL"},
                      StateCase{"no ZIP", "Chicago, IL", "", "IL"},
                      StateCase{"ZIP against the state", "Chicago IL60601", "", "IL"},
                      StateCase{"ZIP plus four against the state", "Chicago IL60601-1234", "", "IL"},
                      StateCase{"blank fourth line takes the third", "   ", "  Austin, TX 78701  ", "TX"},
                      StateCase{"lower case kept", "Boise, id 83702", "", "id"},
                      StateCase{"only a ZIP", "60601", "", ""}, StateCase{"short line", "IL", "", "IL"},
                      StateCase{"empty", "", "", ""}),
    test::NameByFirstField());

}  // namespace
