// The nonrefundable credits against the liability a period's payroll recorded: taken from the first
// payroll payment of the period on, never below zero, and what "Liability Differs" then tells of a
// difference the credits do not explain.

#include "federal/common/liabilitycheck.h"
#include "support/case_name.h"
#include "support/currency_print.h"
#include "support/scripted_port.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using base::Currency;
using namespace federal;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

struct MonthCase {
  const char* text;
  std::vector<const char*> days;
  const char* credit;
  std::vector<const char*> after;
  const char* left;
};
void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.text; }
class CreditInMonth : public ::testing::TestWithParam<MonthCase> {};

TEST_P(CreditInMonth, TakenFromTheFirstPaymentOnNeverBelowZero) {
  const MonthCase& c = GetParam();
  std::vector<Currency> days;
  Currency total;
  for (const char* d : c.days) {
    days.push_back(amt(d));
    total += amt(d);
  }
  const Currency before = total;
  const Currency left = takeCreditInMonth(days, total, amt(c.credit));
  std::vector<Currency> expected;
  for (const char* d : c.after) expected.push_back(amt(d));
  EXPECT_EQ(days, expected);
  EXPECT_EQ(left, amt(c.left));
  EXPECT_EQ(total, before - (amt(c.credit) - left)) << "the month's total lowered by what was taken";
}

INSTANTIATE_TEST_SUITE_P(
    LiabilityCredits, CreditInMonth,
    ::testing::Values(
        MonthCase{
            "all from the first payment", {"0", "900", "0", "500"}, "300", {"0", "600", "0", "500"}, "0"},
        MonthCase{"the first payment to zero, the rest from the next",
                  {"300", "500", "400"},
                  "700",
                  {"0", "100", "400"},
                  "0"},
        MonthCase{"a negative day gives nothing and keeps its amount",
                  {"300", "-50", "400"},
                  "500",
                  {"0", "-50", "200"},
                  "0"},
        MonthCase{"more credit than liability: every payment to zero, the rest left",
                  {"300", "-50", "400"},
                  "1000",
                  {"0", "-50", "0"},
                  "300"},
        MonthCase{"no credit changes nothing", {"300", "400"}, "0", {"300", "400"}, "0"}),
    test::NameByFirstField{});

TEST(LiabilityCredits, AYearsCreditCrossesIntoTheNextMonthWithAPayment) {
  YearLiabilities year{};
  const auto pay = [&](int month, int day, const char* amount) {
    year[std::size_t(month)][std::size_t(day)] += amt(amount);
    year[std::size_t(month)][32] += amt(amount);
  };
  pay(1, 17, "300.00");
  pay(1, 31, "200.00");
  pay(2, 14, "450.25");
  pay(4, 1, "100.00");  // March has no payment
  const CreditedYear c = yearAfterCredits(year, amt("1050.25"), amt("700.00"));
  EXPECT_EQ(c.days[1][17], Currency());
  EXPECT_EQ(c.days[1][31], Currency());
  EXPECT_EQ(c.days[2][14], amt("250.25"));
  EXPECT_EQ(c.days[4][1], amt("100"));
  EXPECT_EQ(c.days[1][32], Currency());
  EXPECT_EQ(c.days[2][32], amt("250.25"));
  EXPECT_EQ(c.liability.taken(), amt("700"));
  EXPECT_EQ(c.liability.afterCredits(), amt("350.25"));
  const std::array<Currency, 14> taken = takenByMonth(year, c.days);
  EXPECT_EQ(taken[1], amt("500"));
  EXPECT_EQ(taken[2], amt("200"));
  EXPECT_EQ(taken[3], Currency());
  EXPECT_EQ(taken[13], amt("700"));
}

// What is asked, and of what: the credits taken are named; only what they do not explain is advised
// as an adjustment, in the place where the return takes one; credits beyond every liability are no
// adjustment.
struct TellCase {
  const char* text;
  const char* taxes;
  CreditedLiability liability;
  AdjustmentPlace where;
  const char* told;  // nullptr: nothing asked
};
void PrintTo(const TellCase& c, std::ostream* os) { *os << c.text; }
class LiabilityDiffers : public ::testing::TestWithParam<TellCase> {};

TEST_P(LiabilityDiffers, AsksOnlyOfWhatTheCreditsDoNotExplain) {
  const TellCase& c = GetParam();
  test::ScriptedPort port;
  if (c.told)
    port.expectMessage(QString::fromLatin1(c.told), base::Answer::No, QStringLiteral("Liability Differs"));
  EXPECT_EQ(liabilityAccepted(amt(c.taxes), c.liability, c.where), c.told == nullptr);
  EXPECT_TRUE(port.allUsed());
}

INSTANTIATE_TEST_SUITE_P(
    LiabilityCredits, LiabilityDiffers,
    ::testing::Values(
        TellCase{"a credit taken in full explains the taxes' difference from the record",
                 "131483.27",
                 {amt("132483.27"), amt("1000"), Currency()},
                 AdjustmentPlace::Details941,
                 nullptr},
        TellCase{"within fractions of cents after the credits",
                 "131483.27",
                 {amt("132484.27"), amt("1000"), Currency()},
                 AdjustmentPlace::Details941,
                 nullptr},
        TellCase{"a typed adjustment beside a credit: the credit named, the rest advised",
                 "131458.27",
                 {amt("132483.27"), amt("1000"), Currency()},
                 AdjustmentPlace::Details944,
                 "The total taxes of this return, 131,458.27, are not the liability recorded for the period, "
                 "131,483.27 (the total of the monthly summary, after the nonrefundable credits of 1,000.00 "
                 "taken from the period's first payroll payments on). The difference of 25.00 is more than "
                 "fractions of cents, so no line of the return takes it up. If it belongs on this return, "
                 "enter it in View Details as the current year's adjustment.\n\nMake the form as it "
                 "stands?"},
        TellCase{"credits beyond every liability are not advised as an adjustment",
                 "-500.00",
                 {amt("1500"), amt("2000"), amt("500")},
                 AdjustmentPlace::Details941,
                 "The total taxes of this return, -500.00, are not the liability recorded for the period, "
                 "0.00 (the total of the monthly summary, after the nonrefundable credits of 1,500.00 taken "
                 "from the period's first payroll payments on). The difference of 500.00 is more than "
                 "fractions of cents, so no line of the return takes it up. Of it, 500.00 is nonrefundable "
                 "credits that found no liability of the period to be taken from; no adjustment corrects "
                 "that: see that the credits are right.\n\nMake the form as it stands?"},
        TellCase{"Form 943 takes its adjustment in the main window's frame",
                 "259582.61",
                 {amt("259607.61"), Currency(), Currency()},
                 AdjustmentPlace::Frame943,
                 "The total taxes of this return, 259,582.61, are not the liability recorded for the period, "
                 "259,607.61 (the total of the monthly summary). The difference of 25.00 is more than "
                 "fractions of cents, so no line of the return takes it up. If it belongs on this return, "
                 "enter it in \"Line 8 Adjustments\" of the main window's 943 Details: the return adds it to "
                 "the fractions of cents as its current year's adjustments.\n\nMake the form as it stands?"}),
    test::NameByFirstField{});

}  // namespace
