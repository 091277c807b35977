#include "base/rate.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

#include <limits>
#include <stdexcept>

namespace {

using base::Currency;
using base::Rate;
using base::RoundTo;

struct RateCase {
  const char* text;
  const char* amount;
  const char* percent;
  RoundTo unit;
  const char* expected;
};

class AtRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(AtRate, RoundsTheExactProductOnceAHalfAwayFromZero) {
  const RateCase& c = GetParam();
  const Currency amount = *Currency::parse(QString::fromLatin1(c.amount));
  const Rate rate = Rate::percent(*Currency::parse(QString::fromLatin1(c.percent)));
  EXPECT_EQ(base::atRate(amount, rate, c.unit), *Currency::parse(QString::fromLatin1(c.expected))) << c.text;
}

const RateCase kRateCases[] = {
    {"a plain product", "12345.67", "2.7", RoundTo::Cent, "333.33"},
    {"a percent of four decimals", "10000", "2.4225", RoundTo::Cent, "242.25"},
    {"a half cent rounds up", "100.50", "1", RoundTo::Cent, "1.01"},
    {"a half cent of a refund rounds down", "-100.50", "1", RoundTo::Cent, "-1.01"},
    // 22.50495: rounded first to the ten-thousandth (22.5050) it would show 22.51.
    {"no rounding before the cent", "1000.22", "2.25", RoundTo::Cent, "22.50"},
    {"just under a half cent", "0.4999", "1", RoundTo::Cent, "0"},
    {"whole dollars", "80000", "0.075", RoundTo::Dollar, "60"},
    {"a half dollar rounds up", "50", "1", RoundTo::Dollar, "1"},
    {"a negative half dollar rounds down", "-50", "1", RoundTo::Dollar, "-1"},
    {"a share in whole dollars", "1470.58", "34", RoundTo::Dollar, "500"},
    {"just under a half dollar", "49.99", "1", RoundTo::Dollar, "0"},
    {"a zero rate", "1234.56", "0", RoundTo::Cent, "0"},
    // 1000.22 x 2.25 % = 22.50495: kept to the ten-thousandth it is 22.5050, a half rounded up.
    {"the program's own precision", "1000.22", "2.25", RoundTo::TenThousandth, "22.505"},
    {"a negative ten-thousandth half", "-0.02", "0.25", RoundTo::TenThousandth, "-0.0001"},
    // Beyond the fifteen digits a double carries.
    {"a large amount", "123456789012.3450", "1", RoundTo::Cent, "1234567890.12"},
    {"a large half cent", "123456789012.5000", "1", RoundTo::Cent, "1234567890.13"},
};

INSTANTIATE_TEST_SUITE_P(Products, AtRate, ::testing::ValuesIn(kRateCases), test::NameByFirstField());

TEST(Rate, SharesAndPercentsAreTheSameMillionthsAndAdd) {
  EXPECT_EQ(Rate::percent(*Currency::parse(QStringLiteral(".075"))), Rate::fromMillionths(750));
  EXPECT_EQ(Rate::percent(*Currency::parse(QStringLiteral("34"))), Rate::fromMillionths(340'000));
  // 10,000.05 at 2.7 % and 0.1 %: 270.00135 + 10.00005 rounds once to 280.00, as the shares' sum does.
  const Currency wages = *Currency::parse(QStringLiteral("10000.05"));
  const Rate both = Rate::percent(Currency::fromRaw(27'000)) + Rate::fromMillionths(1'000);
  EXPECT_EQ(base::atRate(wages, both, RoundTo::Cent), Currency::fromCents(28'000));
}

TEST(Rate, AResultOutOfRangeThrows) {
  const Currency most = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
  EXPECT_THROW(base::atRate(most, Rate::fromMillionths(2'000'000), RoundTo::Cent), std::overflow_error);
  EXPECT_THROW(base::atRate(-most, Rate::fromMillionths(1'000'000), RoundTo::Dollar), std::overflow_error)
      << "-922,337,203,685,477.58 rounds to a dollar past the range";
  EXPECT_EQ(base::atRate(most, Rate::fromMillionths(1'000'000), RoundTo::Cent),
            Currency::fromCents(92'233'720'368'547'758));
}

}  // namespace
