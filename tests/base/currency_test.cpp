#include "base/currency.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

#include <stdexcept>

namespace {

using base::Currency;

struct ParseCase {
  const char* text;
  bool valid;
  std::int64_t raw;  // ten-thousandths
};

class CurrencyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CurrencyParse, ConvertsExactlyAndRoundsHalvesToEven) {
  const ParseCase& c = GetParam();
  const auto got = Currency::parse(QString::fromLatin1(c.text));
  ASSERT_EQ(got.has_value(), c.valid) << c.text;
  if (c.valid) {
    EXPECT_EQ(got->raw(), c.raw) << c.text;
  }
  // The readings of UTF-8 bytes and of a part of a text agree, whichever of their ways the text takes.
  const QString within = u'\t' + QString::fromLatin1(c.text) + u'\t';
  for (const auto& other : {Currency::parse(QByteArrayView(c.text)),
                            Currency::parse(QStringView(within).sliced(1, within.size() - 2))}) {
    ASSERT_EQ(other.has_value(), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(other->raw(), c.raw) << c.text;
    }
  }
}

const ParseCase kParseCases[] = {
    {"1234.56", true, 12345600},
    {"1,234.56", true, 12345600},
    {" -5 ", true, -50000},
    {"$12", true, 120000},
    {"-$12.5", true, -125000},
    {"1e3", true, 10000000},
    {"1.5E-2", true, 150},
    {"1.00005", true, 10000},   // half, even neighbour below
    {"1.00015", true, 10002},   // half, even neighbour above
    {"1.000051", true, 10001},  // just above a half
    {"-1.00005", true, -10000},
    {"-1.00015", true, -10002},
    {"0.00005", true, 0},
    {"10.005", true, 100050},
    {"922337203685477.5807", true, 9223372036854775807LL},
    {"922337203685477.5808", false, 0},
    {"1e30", false, 0},
    {"12abc", false, 0},
    {"", false, 0},
    {"1,000", true, 10000000},
    // The plain form and its edges: sign, no decimals, one to four decimals, a fifth decimal, many
    // digits, a point without digits.
    {"-0.00", true, 0},
    {"0", true, 0},
    {"-7", true, -70000},
    {"3.4", true, 34000},
    {"-1234.5678", true, -12345678},
    {"99999999999999.9999", true, 999999999999999999LL},
    {"123456789012345.67", true, 1234567890123456700LL},
    {"5.", true, 50000},
    {".5", true, 5000},
    {"-", false, 0},
    {"1.2.3", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, CurrencyParse, ::testing::ValuesIn(kParseCases), test::NameByFirstField());

TEST(Currency, DoubleConversionRoundsHalvesToEven) {
  EXPECT_EQ(Currency::fromDouble(0.5).raw(), 5000);
  EXPECT_EQ(Currency::fromDouble(1.25).raw(), 12500);
  // These scale to exact halves of a ten-thousandth.
  EXPECT_EQ(Currency::fromDouble(0.00025).raw(), 2);
  EXPECT_EQ(Currency::fromDouble(0.00035).raw(), 4);
  EXPECT_EQ(Currency::fromDouble(-0.00025).raw(), -2);
  EXPECT_THROW(Currency::fromDouble(1e300), std::overflow_error);
}

TEST(Currency, ArithmeticIsExactAndChecksItsRange) {
  const Currency a = Currency::parse(QStringLiteral("0.1")).value();
  Currency sum;
  for (int i = 0; i < 10; ++i) sum += a;
  EXPECT_EQ(sum, Currency::fromDollars(1));
  EXPECT_EQ((Currency::fromCents(250) * 3).raw(), 75000);
  EXPECT_EQ(Currency::fromCents(1000).times(0.062), Currency::fromCents(62));
  EXPECT_THROW(Currency::fromRaw(INT64_MAX) + Currency::fromRaw(1), std::overflow_error);
  EXPECT_THROW(-Currency::fromRaw(INT64_MIN), std::overflow_error);
  EXPECT_LT(Currency::fromCents(-1), Currency());
}

TEST(Currency, WholeDollarsRoundHalvesToEven) {
  EXPECT_EQ(Currency::fromCents(250).roundToEvenDollars(), 2);
  EXPECT_EQ(Currency::fromCents(350).roundToEvenDollars(), 4);
  EXPECT_EQ(Currency::fromCents(-250).roundToEvenDollars(), -2);
  EXPECT_EQ(Currency::fromCents(-351).roundToEvenDollars(), -4);
  EXPECT_EQ(Currency::fromCents(149).roundToEvenDollars(), 1);
}

TEST(Currency, PlainTextKeepsFourDecimals) {
  EXPECT_EQ(Currency::fromRaw(-12345600).toPlainString().toStdString(), "-1234.5600");
  EXPECT_EQ(Currency::fromRaw(INT64_MIN).toPlainString().toStdString(), "-922337203685477.5808");
}

}  // namespace
