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

// What is asked, and of what: the credits taken are named; an adjustment the user typed that explains
// the difference is named as already on the return, never advised again; only what nothing explains
// is advised as an adjustment, in the place where the return takes one; credits beyond every
// liability are no adjustment.
struct TellCase {
  const char* text;
  const char* taxes;
  CreditedLiability liability;
  AdjustmentPlace where;
  const char* told;  // nullptr: nothing asked
  QList<AdjustmentBox> typed = {};
};
void PrintTo(const TellCase& c, std::ostream* os) { *os << c.text; }
class LiabilityDiffers : public ::testing::TestWithParam<TellCase> {};

TEST_P(LiabilityDiffers, AsksOnlyOfWhatTheCreditsAndTypedAdjustmentsDoNotExplain) {
  const TellCase& c = GetParam();
  test::ScriptedPort port;
  if (c.told)
    port.expectMessage(QString::fromLatin1(c.told), base::Answer::No, QStringLiteral("Liability Differs"));
  const LiabilityCheck check{.taxes = amt(c.taxes),
                             .summaryTotal = c.liability.afterCredits(),
                             .credits = c.liability,
                             .adjustments = c.typed,
                             .where = c.where};
  EXPECT_EQ(liabilityAccepted(check), c.told == nullptr);
  EXPECT_TRUE(port.allUsed());
}

AdjustmentBox typedIn(const char* caption, const char* amount) {
  return {QString::fromLatin1(caption), amt(amount)};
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
        TellCase{"a difference nothing typed explains beside a credit: the credit named, the rest advised",
                 "131458.27",
                 {amt("132483.27"), amt("1000"), Currency()},
                 AdjustmentPlace::Details944,
                 "The total taxes of this return, 131,458.27, are not the liability recorded for the period, "
                 "131,483.27 (the total of the monthly summary, after the nonrefundable credits of 1,000.00 "
                 "taken from the period's first payroll payments on). The difference of 25.00 is more than "
                 "fractions of cents, so no line of the return takes it up. If it belongs on this return, "
                 "enter it in View Details as the current year's adjustment.\n\nMake the form as it "
                 "stands?",
                 {typedIn("6. Curr Year Adj", ".03")}},
        TellCase{"the 944's line 6 typed beside a credit is named, and the months sent to View Details",
                 "131458.27",
                 {amt("132483.27"), amt("1000"), Currency()},
                 AdjustmentPlace::Details944,
                 "The total taxes of this return, 131,458.27, are not the liability recorded for the period, "
                 "131,483.27 (the total of the monthly summary, after the nonrefundable credits of 1,000.00 "
                 "taken from the period's first payroll payments on). The difference of 25.00 is more than "
                 "fractions of cents, so no line of the return takes it up. It is the adjustment of -25.00 "
                 "typed in \"6. Curr Year Adj\" of View Details, which the return already has: do not "
                 "enter it again. The months of the monthly summary are corrected in View Details.\n\nMake "
                 "the form as it stands?",
                 {typedIn("6. Curr Year Adj", "-25.00")}},
        TellCase{
            "941 boxes that explain part: they are named, the fractions box is not, the other advised",
            "1000.00",
            {amt("1040.02"), Currency(), Currency()},
            AdjustmentPlace::Details941,
            "The total taxes of this return, 1,000.00, are not the liability recorded for the period, "
            "1,040.02 (the total of the monthly summary). The difference of 40.02 is more than fractions "
            "of cents, so no line of the return takes it up. Part of it is the adjustments of -25.00 "
            "typed in \"B. Sick Pay\" and \"C. Tips and Life Ins\" of View Details, which the return "
            "already has: do not enter them again. The months of the monthly summary are corrected in "
            "View Details. If the other 15.00 belongs on this return, enter it as an adjustment in View "
            "Details.\n\nMake the form as it stands?",
            {typedIn("A. Fractions", "-.02"), typedIn("B. Sick Pay", "-30.00"),
             typedIn("C. Tips and Life Ins", "5.00")}},
        TellCase{"an adjustment typed the other way explains nothing",
                 "1050.00",
                 {amt("1000.00"), Currency(), Currency()},
                 AdjustmentPlace::Details941,
                 "The total taxes of this return, 1,050.00, are not the liability recorded for the period, "
                 "1,000.00 (the total of the monthly summary). The difference of -50.00 is more than "
                 "fractions of cents, so no line of the return takes it up. If it belongs on this return, "
                 "enter it as an adjustment in View Details.\n\nMake the form as it stands?",
                 {typedIn("B. Sick Pay", "-25.00")}},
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
        TellCase{"Form 943 advises its frame for what nothing typed explains",
                 "259582.61",
                 {amt("259607.61"), Currency(), Currency()},
                 AdjustmentPlace::Frame943,
                 "The total taxes of this return, 259,582.61, are not the liability recorded for the period, "
                 "259,607.61 (the total of the monthly summary). The difference of 25.00 is more than "
                 "fractions of cents, so no line of the return takes it up. If it belongs on this return, "
                 "enter it in \"Line 8 Adjustments\" of the main window's 943 Details: the return adds it to "
                 "the fractions of cents as its current year's adjustments.\n\nMake the form as it stands?",
                 {typedIn("Line 8 Adjustments", ".00")}},
        TellCase{"Form 943's own typed adjustment is named where it is, never advised again",
                 "259582.61",
                 {amt("259607.61"), Currency(), Currency()},
                 AdjustmentPlace::Frame943,
                 "The total taxes of this return, 259,582.61, are not the liability recorded for the period, "
                 "259,607.61 (the total of the monthly summary). The difference of 25.00 is more than "
                 "fractions of cents, so no line of the return takes it up. It is the adjustment of -25.00 "
                 "typed in \"Line 8 Adjustments\" of the main window's 943 Details, which the return already "
                 "has: do not enter it again.\n\nMake the form as it stands?",
                 {typedIn("Line 8 Adjustments", "-25.00")}}),
    test::NameByFirstField{});

}  // namespace
