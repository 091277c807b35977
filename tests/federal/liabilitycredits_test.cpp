// The nonrefundable credits and the return's adjustments against the liability a period's payroll
// recorded: the credits taken from the first payroll payment of the period on, never below zero, the
// adjustments only for what the payroll's own liability adjustments do not hold, on the last payday;
// and what "Liability Differs" then tells of a difference.

#include "federal/common/liabilitycheck.h"
#include "payroll/totals.h"
#include "support/case_name.h"
#include "support/currency_print.h"
#include "support/scripted_port.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

namespace {

using base::Currency;
using namespace federal;

// Amounts reach the tests as texts and are parsed here, with value() called without a check first,
// so a table entry must be spelled in a form that Currency::parse takes. "70", "450.25", "-.02"
// and ".00" are all in use below; the thousands separators of the messages never appear in an
// amount handed to this helper.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// The days of one month as texts, with the credit offered to them. `after` needs one entry for
// each entry of `days`, the unchanged ones included, since the two lists are compared whole.
// `left` is the part of the credit that found no liability to be taken from, "0" where the month
// takes all of it.
struct MonthCase {
  const char* text;
  std::vector<const char*> days;
  const char* credit;
  std::vector<const char*> after;
  const char* left;
};
// GoogleTest finds this overload through the namespace of its argument and prints a failing case
// by its sentence; without it the struct would be shown as raw bytes. The case types further down
// each have the same overload, which has to stay in the namespace of its type to be found.
void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.text; }
class CreditInMonth : public ::testing::TestWithParam<MonthCase> {};

// Works on one month's list of days alone, without a year's grid. With days of 300, 500 and 400
// and a credit of 700, the first day gives 300, the second gives the other 400 and keeps 100, and
// the third is not reached, so nothing of the credit is left.
TEST_P(CreditInMonth, TakenFromTheFirstPaymentOnNeverBelowZero) {
  const MonthCase& c = GetParam();
  std::vector<Currency> days;
  // Starts at zero and is summed from the days themselves, negative ones included, so it is a true
  // total whatever the row holds: 300, -50 and 400 give 650.
  Currency total;
  for (const char* d : c.days) {
    days.push_back(amt(d));
    total += amt(d);
  }
  // Kept before the call, because takeCreditInMonth changes both `days` and `total` in place and
  // the old total could not be read afterwards.
  const Currency before = total;
  // The return value is what remains of the credit, which a caller walking a year can offer to the
  // next month.
  const Currency left = takeCreditInMonth(days, total, amt(c.credit));
  std::vector<Currency> expected;
  for (const char* d : c.after) expected.push_back(amt(d));
  // Comparing the whole list also shows a day that changed without need, such as a payday after
  // the one where the credit ran out.
  EXPECT_EQ(days, expected);
  EXPECT_EQ(left, amt(c.left));
  // Holds the total to the credit really taken, not to the credit offered. For a credit of 1000
  // against 300, -50 and 400, 300 is left, so 700 was taken and the total goes from 650 to -50:
  // the days stop at zero, but the total still carries the negative day.
  EXPECT_EQ(total, before - (amt(c.credit) - left)) << "the month's total lowered by what was taken";
}

// Each sentence is the first field of its case and also serves to name the test, so two cases of
// one suite must not share it. The first row begins with a day of zero, to show that the "first
// payment" is the first day that holds an amount and not the first entry of the list.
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

// A year of paydays: January 17 and 31, February 14, April 1 (March has none); and two liability
// adjustments of the payroll on days without wages: February 20 lowering the liability by 30.00 (the
// day below zero as recorded, which the record takes from April 1, the liability after it), April 30
// raising it by 10.00 (the year's last liability).
RecordedPeriod fourPaydays() {
  // Grids are indexed by the month and day themselves, counted from 1, and column 32 of a month
  // holds that month's total. The tests below compare against this one period, so a changed amount
  // here changes the expected values of nearly all the year's cases.
  RecordedPeriod year;
  year.kinds.year = 2025;
  year.kinds.firstMonth = 1;
  // Writes the day and the month's total together, so that column 32 cannot drift from its days.
  // It adds instead of assigning, so a second amount on the same day, or in the same month, joins
  // the first.
  const auto add = [&](YearLiabilities& grid, int month, int day, const char* amount) {
    grid[std::size_t(month)][std::size_t(day)] += amt(amount);
    grid[std::size_t(month)][32] += amt(amount);
  };
  // The wages of the year: 300.00 + 200.00 + 450.25 + 100.00 = 1,050.25. Marking the payday is a
  // separate step from adding the amount, as a day can hold a liability without being a payday.
  for (const auto& [month, day, amount] : {std::tuple{1, 17, "300.00"}, std::tuple{1, 31, "200.00"},
                                           std::tuple{2, 14, "450.25"}, std::tuple{4, 1, "100.00"}}) {
    add(year.days, month, day, amount);
    year.kinds.paydays[std::size_t(month)][std::size_t(day)] = true;
  }
  // An adjustment goes into the recorded days and again into the grid of adjustments, so that the
  // record can tell which part of the liability is not wages. Neither day is marked as a payday:
  // April 30 holds the latest amount of the year, yet April 1 remains the last payday.
  for (const auto& [month, day, amount] : {std::tuple{2, 20, "-30.00"}, std::tuple{4, 30, "10.00"}}) {
    add(year.days, month, day, amount);
    add(year.kinds.adjustments, month, day, amount);
  }
  // Typed by hand and not summed from the grid: 1,050.25 of wages less 30.00 plus 10.00. It has to
  // be changed together with the two lists above, or the year contradicts its own days.
  year.total = amt("1030.25");
  return year;
}

// By day (Schedule B, Form 943-A), February 20's decrease is taken from April 1, the liability after
// it; by month (the monthly summaries), February holds it, as it is dated in February. The credits go
// from the first payment, or month, on either way.
TEST(LiabilityCredits, AYearsCreditCrossesIntoTheNextMonthWithAPayment) {
  const RecordedPeriod year = fourPaydays();
  // No adjustment is typed, so only the credit and the payroll's own decrease work on the year.
  // The credit takes 300.00 and 200.00 in January and its last 200.00 from February 14, which
  // keeps 250.25 of its 450.25.
  const CreditedYear c = recordAfter(year, amt("700.00"), {});
  EXPECT_EQ(c.days[1][17], Currency());
  EXPECT_EQ(c.days[1][31], Currency());
  EXPECT_EQ(c.days[2][14], amt("250.25"));
  EXPECT_EQ(c.days[2][20], Currency());
  // 100.00 less the 30.00 that February 20 could not hold. The credit was used up before it
  // reached this day.
  EXPECT_EQ(c.days[4][1], amt("70"));
  EXPECT_EQ(c.days[1][32], Currency());
  // By day, February ends at 250.25, since its decrease has gone over to April; by month, the same
  // February ends at 220.25 further down. April differs by the same 30.00 the other way, 80
  // against 110, so both ways come to 330.25.
  EXPECT_EQ(c.days[2][32], amt("250.25"));
  EXPECT_EQ(c.days[4][32], amt("80"));
  EXPECT_EQ(c.liability.taken(), amt("700"));
  EXPECT_EQ(c.liability.afterAdjustmentsAndCredits(), amt("330.25"));
  // The credit taken in each month, 500 and then 200, with row 13 holding the sum for the whole
  // year. March is there to show that a month without paydays is passed over with nothing taken.
  EXPECT_EQ(c.byDay.creditsIn[1], amt("500"));
  EXPECT_EQ(c.byDay.creditsIn[2], amt("200"));
  EXPECT_EQ(c.byDay.creditsIn[3], Currency());
  EXPECT_EQ(c.byDay.creditsIn[13], amt("700"));
  // monthAfter works from the recorded total of the month, so the caller passes column 32 of the
  // untouched year and not of the changed record. For index 13 it is given the year's total in the
  // same way.
  EXPECT_EQ(c.monthAfter(1, year.days[1][32]), Currency());
  EXPECT_EQ(c.monthAfter(2, year.days[2][32]), amt("220.25")) << "February keeps its own correction";
  EXPECT_EQ(c.monthAfter(3, year.days[3][32]), Currency());
  EXPECT_EQ(c.monthAfter(4, year.days[4][32]), amt("110"));
  EXPECT_EQ(c.monthAfter(13, year.total), amt("330.25"));
  EXPECT_EQ(c.byMonth.creditsIn[2], amt("200"));
  // The expected list is in date order and keeps February 20 at its full -30, though by day that
  // amount was taken from April 1: the list tells what the payroll entered, not where it ended.
  const QList<DatedAmount> adjustments = {{QDate(2025, 2, 20), amt("-30")}, {QDate(2025, 4, 30), amt("10")}};
  EXPECT_EQ(c.payrollAdjustmentDays, adjustments) << "the payroll's own adjustments, each on its day";
}

// The return's adjustments beyond the gathered fractions go into the record only for what the
// payroll's own liability adjustments (-20.00 together, unless the gathered fractions hold them), with
// the fractions of cents beside them, do not hold, and those stay on their days; boxes within fractions
// of cents of that sum hold all of it, the fraction going with the rest. The rest goes on the period's
// last payday, not on a later day that holds only an adjustment. No day is left below zero: a day a
// decrease takes below zero is zero and the rest is taken from the liabilities after it in date order,
// then from those before it, latest first. The credits are then taken from the first day on. What
// the period could not take is kept apart.
struct AdjustCase {
  // `after` is read by position against the six days listed in the test body, so a row needs
  // exactly six entries in that order. The fields after `adjustmentLeft` have defaults and are
  // given by position too, so a row that needs a later one must spell out those before it.
  const char* text;
  std::vector<const char*> boxes;  // the adjustment boxes typed
  const char* credits;
  std::vector<const char*> after;  // January 17, January 31, February 14, February 20, April 1, April 30
  const char* adjustmentLeft;
  const char* creditsLeft = "0";
  // With true, the gathered fractions are taken to hold the payroll's own adjustments already, so
  // the typed boxes hold none of them and go on the last payday whole. With false, the boxes are
  // first matched against the payroll's -20.00.
  bool payrollAdjustmentsInFractions = true;
  // The part of the typed boxes counted as the payroll's own adjustments, which therefore moves
  // nothing in the record: of -50.00 typed, -20.00 is held and only -30.00 lowers April 1, from 70
  // to 40.
  const char* held = "0";
  const char* recordOverTaxes = nullptr;  // the recorded liability less the computed taxes, where known
};
void PrintTo(const AdjustCase& c, std::ostream* os) { *os << c.text; }
class AdjustmentInTheRecord : public ::testing::TestWithParam<AdjustCase> {};

// Checks one case three ways: the six days by name, the parts that were held or left over, and the
// sums by day and by month, which have to agree with each other. A mistake that moves an amount to
// an unlisted day passes the first check and is caught by the sums.
TEST_P(AdjustmentInTheRecord, OnlyWhatThePayrollsOwnDoNotHoldOnTheLastPaydayNoDayBelowZero) {
  const AdjustCase& c = GetParam();
  const RecordedPeriod year = fourPaydays();
  ReturnAdjustments typed{.payrollAdjustmentsInFractions = c.payrollAdjustmentsInFractions};
  // Set only where the case gives a value; the pointer is tested first because the text is null by
  // default and cannot be parsed. With -19.91 here, a typed -20.00 holds -19.91, fractions
  // included, and the other -0.09 takes April 1 from 70 to 69.91.
  if (c.recordOverTaxes) typed.recordOverTaxes = amt(c.recordOverTaxes);
  // Boxes are added one by one and not as one sum, because their signs are treated apart. For
  // 25.00 and -20.00 the second holds the payroll's decrease and the first raises April 1 to 95; a
  // single sum of 5.00 would hold nothing of it.
  for (const char* box : c.boxes) typed.add(amt(box));
  const CreditedYear r = recordAfter(year, amt(c.credits), typed);
  // In the order of the case's `after` entries. February 20 and April 30 are included although
  // they are no paydays, as the rest of a decrease may empty the one and must not be put back on
  // the other.
  const std::pair<int, int> days[] = {{1, 17}, {1, 31}, {2, 14}, {2, 20}, {4, 1}, {4, 30}};
  for (std::size_t i = 0; i < std::size(days); ++i) {
    const auto [m, d] = days[i];
    EXPECT_EQ(r.days[std::size_t(m)][std::size_t(d)], amt(c.after[i])) << m << "/" << d;
  }
  EXPECT_EQ(r.liability.held, amt(c.held));
  // What no liability could take. Of -1,100.00 typed against the year's 1,030.25, every day goes
  // to zero and -69.75 stays here, with its sign, instead of driving a day negative.
  EXPECT_EQ(r.liability.adjustmentLeft, amt(c.adjustmentLeft));
  // The credits come after the adjustment, so a raising adjustment gives them more to take:
  // 1,030.25 + 50.00 = 1,080.25, and of credits of 1,200.00 the remaining 119.75 is left.
  EXPECT_EQ(r.liability.left, amt(c.creditsLeft));
  EXPECT_EQ(r.liability.decreaseLeft, Currency()) << "the payroll's own decreases fit in the year";
  // Two sums of the same record, one over the days and one over the months. Single months may
  // differ between the two ways, as February and April do by 30.00, but the sums may not.
  Currency dayTotal, months;
  for (std::size_t m = 1; m <= 12; ++m) {
    Currency sum;
    // Stops at 31, because column 32 is the month's total and would count every amount twice. It
    // is compared with the sum right after the loop.
    for (std::size_t d = 1; d <= 31; ++d) {
      EXPECT_GE(r.days[m][d], Currency()) << m << "/" << d << " below zero";
      sum += r.days[m][d];
    }
    EXPECT_EQ(r.days[m][32], sum) << "month " << m << "'s total follows its days";
    dayTotal += sum;
    const Currency month = r.monthAfter(m, year.days[m][32]);
    EXPECT_GE(month, Currency()) << "month " << m << " below zero";
    months += month;
  }
  EXPECT_EQ(r.liability.afterAdjustmentsAndCredits(), dayTotal) << "the record's total is its days'";
  EXPECT_EQ(months, dayTotal) << "and its months'";
  // Row 13 covers the whole year. The two ways shift amounts between different months, yet both
  // must come to the adjustment that really went in: -600.00 typed against 1,030.25 leaves 430.25
  // either way. The last term is zero in these cases, as checked above.
  EXPECT_EQ(r.adjustedIn[13] + r.byDay.movedIn[13], r.liability.adjusted() - r.liability.decreaseLeft);
  EXPECT_EQ(r.adjustedIn[13] + r.byMonth.movedIn[13], r.liability.adjusted() - r.liability.decreaseLeft);
  EXPECT_EQ(r.byDay.creditsIn[13], r.liability.taken());
  EXPECT_EQ(r.byMonth.creditsIn[13], r.liability.taken());
}

INSTANTIATE_TEST_SUITE_P(
    LiabilityCredits, AdjustmentInTheRecord,
    ::testing::Values(
        AdjustCase{"above zero, all of it on the last payday, not on the adjustment after it",
                   {"25.00"},
                   "0",
                   {"300", "200", "450.25", "0", "95", "10"},
                   "0"},
        AdjustCase{"below zero within the last payday",
                   {"-40.00"},
                   "0",
                   {"300", "200", "450.25", "0", "30", "10"},
                   "0"},
        AdjustCase{"below zero beyond the last payday: the rest from the liability after it, then from those "
                   "before it, latest first, past a day at zero",
                   {"-600.00"},
                   "0",
                   {"300", "130.25", "0", "0", "0", "0"},
                   "0"},
        AdjustCase{"below zero beyond every liability: every day to zero, the rest left",
                   {"-1100.00"},
                   "0",
                   {"0", "0", "0", "0", "0", "0"},
                   "-69.75"},
        AdjustCase{"with credits: the adjustment on the last payday, the credits from the first on",
                   {"-150.00"},
                   "400.00",
                   {"0", "100", "380.25", "0", "0", "0"},
                   "0"},
        AdjustCase{"a positive adjustment that credits beyond the liabilities then take",
                   {"50.00"},
                   "1200.00",
                   {"0", "0", "0", "0", "0", "0"},
                   "0",
                   "119.75"},
        AdjustCase{"the payroll's own adjustments hold one of their sign whole: nothing moves",
                   {"-20.00"},
                   "0",
                   {"300", "200", "450.25", "0", "70", "10"},
                   "0",
                   "0",
                   false,
                   "-20.00"},
        AdjustCase{"the payroll's own adjustments hold up to their sum, the rest on the last payday",
                   {"-50.00"},
                   "0",
                   {"300", "200", "450.25", "0", "40", "10"},
                   "0",
                   "0",
                   false,
                   "-20.00"},
        AdjustCase{"boxes short of their sum by more than fractions are held as typed",
                   {"-5.00"},
                   "0",
                   {"300", "200", "450.25", "0", "70", "10"},
                   "0",
                   "0",
                   false,
                   "-5.00"},
        AdjustCase{
            "boxes within fractions of cents of their sum hold it all, the fraction on the last payday",
            {"-19.50"},
            "0",
            {"300", "200", "450.25", "0", "70.50", "10"},
            "0",
            "0",
            false,
            "-20.00"},
        AdjustCase{"the fractions of cents beside them held with them: the advised sum moves nothing",
                   {"-19.91"},
                   "0",
                   {"300", "200", "450.25", "0", "70", "10"},
                   "0",
                   "0",
                   false,
                   "-19.91",
                   "-19.91"},
        AdjustCase{"the fractions of cents beside them held with them: a round sum puts the rest on the last "
                   "payday",
                   {"-20.00"},
                   "0",
                   {"300", "200", "450.25", "0", "69.91", "10"},
                   "0",
                   "0",
                   false,
                   "-19.91",
                   "-19.91"},
        AdjustCase{"a difference from the taxes beyond fractions beside them: only their own sum held",
                   {"-45.00"},
                   "0",
                   {"300", "200", "450.25", "0", "45", "10"},
                   "0",
                   "0",
                   false,
                   "-20.00",
                   "-45.00"},
        AdjustCase{"the payroll's own adjustments hold nothing of the other sign",
                   {"25.00"},
                   "0",
                   {"300", "200", "450.25", "0", "95", "10"},
                   "0",
                   "0",
                   false},
        AdjustCase{"boxes of both signs: the payroll's own adjustments held by those of their sign",
                   {"25.00", "-20.00"},
                   "0",
                   {"300", "200", "450.25", "0", "95", "10"},
                   "0",
                   "0",
                   false,
                   "-20.00"}),
    test::NameByFirstField{});

// No day of the record is below zero, whatever lowers it: a decrease on a day it takes below zero is
// taken from the liabilities after it in the period, in date order, and where none is left from those
// before it, latest first; the day keeps what it can hold, and the total stays. No month of the record
// by month is below zero either, the same way by months: a month keeps each correction dated in it
// that it can hold. A quarter of paydays January 10 (100.00), January 24 (100.00), February 7 (100.00)
// and March 21 (100.00), with the payroll's own adjustments given on the days each case names.
struct BelowZeroCase {
  // Describes a quarter by what differs from its four paydays of 100. `after` gives the amount a
  // day ends with, not the change, and must list the emptied day of the adjustment itself, since
  // the adjustment is not in the expected grid beforehand.
  const char* text;
  std::vector<std::tuple<int, int, const char*>> adjustments;  // month, day, amount
  std::vector<std::tuple<int, int, const char*>> after;        // the days that differ from the paydays
  // Three entries, for January to March, after the adjustments but worked out by month, so they
  // need not equal the totals of the days in `after`: a correction of -25.00 on January 31 lowers
  // February 7 by day, but January by month.
  std::array<const char*, 3> months;                           // the record by month
  const char* decreaseLeft = "0";
};
void PrintTo(const BelowZeroCase& c, std::ostream* os) { *os << c.text; }
class NoDayBelowZero : public ::testing::TestWithParam<BelowZeroCase> {};

// Compares the whole quarter with an expected grid built beside it, so a decrease taken from the
// wrong day shows twice: on the day it should have lowered and on the one it did lower.
TEST_P(NoDayBelowZero, ADecreaseIsTakenFromTheLiabilitiesAfterItThenBefore) {
  const BelowZeroCase& c = GetParam();
  RecordedPeriod quarter;
  quarter.kinds.year = 2025;
  quarter.kinds.firstMonth = 1;
  // Takes a Currency and not a text, unlike the helper of the yearly fixture, because the expected
  // grid is corrected by computed differences as well as filled from literals.
  const auto add = [&](YearLiabilities& grid, int month, int day, Currency amount) {
    grid[std::size_t(month)][std::size_t(day)] += amount;
    grid[std::size_t(month)][32] += amount;
  };
  YearLiabilities expected{};
  for (const auto& [month, day] : {std::pair{1, 10}, std::pair{1, 24}, std::pair{2, 7}, std::pair{3, 21}}) {
    add(quarter.days, month, day, amt("100"));
    add(expected, month, day, amt("100"));
    // Only the recorded quarter carries payday marks; `expected` is a plain grid of amounts. The
    // adjustment days are not marked either.
    quarter.kinds.paydays[std::size_t(month)][std::size_t(day)] = true;
    quarter.total += amt("100");
  }
  // Raises or lowers the day, the month and the period's total together, and notes the amount as
  // the payroll's own. A day may stand below zero at this point, as January 14 does at -25.00;
  // that is the input the rule is tested on.
  for (const auto& [month, day, amount] : c.adjustments) {
    add(quarter.days, month, day, amt(amount));
    add(quarter.kinds.adjustments, month, day, amt(amount));
    quarter.total += amt(amount);
  }
  for (const auto& [month, day, amount] : c.after) {
    // Adds the difference to the wanted end amount instead of storing it, so that column 32
    // follows. For January 24 ending at 75, -25 is added to the day and to January, whose total
    // becomes 175.
    add(expected, month, day, amt(amount) - expected[std::size_t(month)][std::size_t(day)]);
  }
  // Without credits and without typed adjustments, so any change from the recorded days comes from
  // the payroll's own decreases alone.
  const CreditedYear r = recordAfter(quarter, Currency(), {});
  for (std::size_t m = 1; m <= 3; ++m) {
    // Runs to 32 on purpose, so that the month's total is checked along with its days.
    for (std::size_t d = 1; d <= 32; ++d) EXPECT_EQ(r.days[m][d], expected[m][d]) << m << "/" << d;
  }
  for (std::size_t m = 1; m <= 3; ++m)
    EXPECT_EQ(r.monthAfter(m, quarter.days[m][32]), amt(c.months[m - 1])) << "month " << m;
  EXPECT_EQ(r.liability.decreaseLeft, amt(c.decreaseLeft));
  // decreaseLeft is negative, so subtracting it raises the total back to zero: 400 - 450 = -50
  // recorded, less -50.00 left over, is 0.
  EXPECT_EQ(r.liability.afterAdjustmentsAndCredits(), quarter.total - amt(c.decreaseLeft));
}

// Two rows show the order best. With -250.00 on January 24, the day's own 100 goes first, then
// February 7 gives 100 and March 21 gives 50; by month, January's 200 goes and February gives the
// other 50. With -150.00 on March 25 and -100.00 on March 31, nothing positive follows either day,
// so the first takes March 21 whole and 50 of February 7, and the second takes the other 50 of
// February 7 and 50 of January 24.
INSTANTIATE_TEST_SUITE_P(
    LiabilityCredits, NoDayBelowZero,
    ::testing::Values(
        BelowZeroCase{"a rounding on the quarter's last day, after every payday: from the last payday",
                      {{3, 31, "-0.02"}},
                      {{3, 21, "99.98"}, {3, 31, "0"}},
                      {"200", "100", "99.98"}},
        BelowZeroCase{"a correction between paydays: from the payday after it",
                      {{1, 14, "-25.00"}},
                      {{1, 14, "0"}, {1, 24, "75"}},
                      {"175", "100", "100"}},
        BelowZeroCase{"a correction after its month's last payday: from the next month's payday by day, in "
                      "its own month by month",
                      {{1, 31, "-25.00"}},
                      {{1, 31, "0"}, {2, 7, "75"}},
                      {"175", "100", "100"}},
        BelowZeroCase{"a correction on a payday that holds it stays on its day",
                      {{1, 24, "-25.00"}},
                      {{1, 24, "75"}},
                      {"175", "100", "100"}},
        BelowZeroCase{
            "a correction beyond its payday: the rest from the liabilities after it, across months; "
            "by month, its month keeps what it can",
            {{1, 24, "-250.00"}},
            {{1, 24, "0"}, {2, 7, "0"}, {3, 21, "50"}},
            {"0", "50", "100"}},
        BelowZeroCase{"a raising after a lowering: taken from it first, in date order",
                      {{1, 14, "-25.00"}, {1, 20, "10.00"}},
                      {{1, 14, "0"}, {1, 20, "0"}, {1, 24, "85"}},
                      {"185", "100", "100"}},
        BelowZeroCase{"two decreases: the later one takes what the earlier one left",
                      {{3, 25, "-150.00"}, {3, 31, "-100.00"}},
                      {{3, 21, "0"}, {3, 25, "0"}, {3, 31, "0"}, {2, 7, "0"}, {1, 24, "50"}},
                      {"150", "0", "0"}},
        BelowZeroCase{"more than the whole quarter: every day zero, the rest kept apart",
                      {{2, 10, "-450.00"}},
                      {{1, 10, "0"}, {1, 24, "0"}, {2, 7, "0"}, {2, 10, "0"}, {3, 21, "0"}},
                      {"0", "0", "0"},
                      "-50.00"}),
    test::NameByFirstField{});

// Of the payroll's own liability adjustments, the record lists as lacking only what the return's lines
// do not hold (the import notes which those are): a withholding adjustment is on line 3 whole, a
// social security or Medicare adjustment that carries a wage base is in the wages the return reports,
// and a tax correction without a wage base beside it is still lacking.
TEST(LiabilityCredits, WhatTheReturnsLinesHoldOfAnAdjustmentIsNotLacking) {
  // Amounts are given here in whole cents, so -2500 is -25.00.
  const auto cents = [](std::int64_t c) { return Currency::fromCents(c); };
  // The kinds of liability live in state shared by the whole test program, so it is reset before
  // use: an adjustment left by another test would otherwise join these four.
  payroll::resetPayrollTotalsState();
  // `onLines` is the part of `amount` that a line of the return holds, and the record should keep
  // the difference: -25.00 with nothing on a line, zero for February 14 and March 21, and 21.40 -
  // 12.40 = 9.00 for March 31.
  payroll::QuarterLiabilityKinds.adjustments = {
      {QDate(2025, 1, 24), {.amount = cents(-2500)}},
      {QDate(2025, 2, 14), {.amount = cents(1450), .onLines = cents(1450)}},
      {QDate(2025, 3, 21), {.amount = cents(-4000), .onLines = cents(-4000)}},
      {QDate(2025, 3, 31), {.amount = cents(1240 + 900), .onLines = cents(1240)}}};
  // Reads the shared state set just above, so it has to come after the assignment and before the
  // second reset. The record it returns is a value of its own, which the checks go on reading once
  // the state is cleared.
  const RecordedPeriod quarter = currentQuarterRecord();
  payroll::resetPayrollTotalsState();
  EXPECT_EQ(quarter.kinds.adjustments[1][24], cents(-2500)) << "no line holds it";
  EXPECT_EQ(quarter.kinds.adjustments[2][14], Currency()) << "a Medicare adjustment on its wage base";
  EXPECT_EQ(quarter.kinds.adjustments[3][21], Currency()) << "withholding, on line 3";
  EXPECT_EQ(quarter.kinds.adjustments[3][31], cents(900)) << "the correction without a wage base";
  // The month's total counts the same lacking part as its days: nothing from March 21 and 9.00
  // from March 31, not the 21.40 that was entered.
  EXPECT_EQ(quarter.kinds.adjustments[3][32], cents(900));
  const CreditedYear r = recordAfter(quarter, Currency(), {});
  // Days whose adjustment is wholly on a line do not appear, not even with a zero amount. The sum
  // of the two that do is -25.00 + 9.00 = -16.00.
  const QList<DatedAmount> lacking = {{QDate(2025, 1, 24), cents(-2500)}, {QDate(2025, 3, 31), cents(900)}};
  EXPECT_EQ(r.payrollAdjustmentDays, lacking);
  EXPECT_EQ(r.liability.payrollAdjustments, cents(-1600));
}

// Both parts matter to the messages: the caption is quoted in them word for word, beside the
// amount typed in that box, so a caption changed in a case must be changed in its expected text
// too.
TypedBox typedIn(const char* caption, const char* amount) {
  return {QString::fromLatin1(caption), amt(amount)};
}

// Where the clerk's own adjustment of the other sign stands in a box (100.00 of his beside the
// payroll's own -20.00 of the year of four paydays), "Liability Differs" advises adding the payroll's
// correction. Added to the letter to his box (80.00 left in it) or to another box beside it (-20.00), or
// the round amount within fractions of cents of it, it is held as the payroll's beside his own: the
// record then equals the taxes. His own alone, a box moved the other way or by more than the advice
// (cleared), another recorded period, or an advice forgotten hold nothing of the payroll's.
TEST(LiabilityCredits, TheAdviceAddedBesideTheClerksOwnAdjustmentIsHeldWhicheverBoxTakesIt) {
  // An advice outlives the call that gave it, so the test starts by dropping one that another test
  // may have left; otherwise the first record below could already hold -20.00.
  forgetAdvice();
  const RecordedPeriod year = fourPaydays();
  // The year's four paydays without the payroll's own adjustments. The recorded total is 1,030.25,
  // so the record stands 20.00 below these taxes.
  const Currency taxesOnWages = amt("1050.25");
  // Builds the adjustments anew for each set of boxes, so that nothing carries over between calls
  // except the remembered advice, which withAdvice brings in before the record is worked out. The
  // difference from the taxes stays 1,030.25 - 1,050.25 = -20.00 even when another period is
  // passed as `recorded`.
  const auto recordWith = [&](const RecordedPeriod& recorded, std::initializer_list<const char*> boxes) {
    ReturnAdjustments a{.payrollAdjustmentsInFractions = false, .recordOverTaxes = year.total - taxesOnWages};
    for (const char* box : boxes) a.add(amt(box));
    return recordAfter(recorded, Currency(), withAdvice(a, AdjustmentPlace::Details941, recorded));
  };
  // Before there is an advice, a box of 100.00 holds nothing of a decrease of -20.00, as the signs
  // differ. The record becomes 1,030.25 + 100.00 = 1,130.25.
  const CreditedYear before = recordWith(year, {"100.00", "0.00"});
  EXPECT_EQ(before.liability.held, Currency());
  {
    // The port lives only in this block, and the message is announced to it before the question is
    // asked. The differences are the record less the taxes, 1,130.25 - 1,150.25 = -20.00, while
    // the amount put on April 1 has the opposite sign.
    test::ScriptedPort port;
    port.expectMessage(
        QStringLiteral(
            "The total taxes of this return, 1,150.25, are not the liability recorded for the period, "
            "1,130.25 (as the payroll recorded it, with the adjustments of 100.00 on the period's last "
            "paydays). The difference of -20.00 is more than fractions of cents, so no line of the return "
            "takes it up. Of it, -20.00 is the payroll's own liability adjustments (-30.00 on 02/20/2025 and "
            "10.00 on 04/30/2025), which the record of liability holds on their days; the return has them "
            "only if the adjustment of 100.00 typed in \"B. Sick Pay\" of View Details already holds them. "
            "If they belong on this return and the adjustment typed does not hold them yet, add -20.00 to "
            "\"A. Fractions\" of View Details; the record keeps them on their days.\n\nYes makes the form "
            "with its record of liability equal to its total taxes, 1,150.25: 20.00 goes on 04/01/2025, "
            "the period's last payday, as an adjustment does. Make the form?"),
        base::Answer::No, QStringLiteral("Liability Differs"));
    // The record is first balanced to the same taxes that the check is given, 1,150.25. The two
    // amounts must agree, as the message tells both the difference and what Yes puts on the last
    // payday to close it.
    LiabilityCheck check = liabilityCheckOf(balancedTo(before, year, taxesOnWages + amt("100")), year,
                                            taxesOnWages + amt("100"), AdjustmentPlace::Details941);
    // The check needs the boxes as typed, with captions, because the record holds only their sum;
    // the message names the box with an amount and passes over the one at zero.
    check.adjustments = {typedIn("A. Fractions", ".00"), typedIn("B. Sick Pay", "100.00")};
    check.adviceBox = QStringLiteral("A. Fractions");
    // No is answered, so the form is not made, yet the advice given in this block stays known: the
    // calls after it count on that.
    EXPECT_FALSE(liabilityAccepted(check));
    EXPECT_TRUE(port.allUsed());
  }
  // Both sets come to 80.00 together, the clerk's 100.00 with the advised -20.00. In the first the
  // advice was worked into his own box, in the second it was typed in the other one.
  for (const auto& boxes : {std::initializer_list<const char*>{"80.00", "0.00"}, {"100.00", "-20.00"}}) {
    const CreditedYear advised = recordWith(year, boxes);
    EXPECT_EQ(advised.liability.held, amt("-20.00"));
    // With -20.00 held, 100.00 is what really raises the record: 1,030.25 + 100.00 = 1,130.25, the
    // same as 1,050.25 + 80.00.
    EXPECT_EQ(advised.liability.afterAdjustmentsAndCredits(), taxesOnWages + amt("80"))
        << "the record is the taxes";
  }
  // These four measure how far the boxes moved from the 100.00 they held when the advice was
  // given. No move holds nothing; a move of -19.50 is within fractions of cents of the advice and
  // holds all of it; a move of +20.00 has the wrong sign; a move of -100.00 goes well beyond it.
  EXPECT_EQ(recordWith(year, {"100.00", "0.00"}).liability.held, Currency()) << "his own alone";
  EXPECT_EQ(recordWith(year, {"80.50", "0.00"}).liability.held, amt("-20.00")) << "within fractions of cents";
  EXPECT_EQ(recordWith(year, {"120.00", "0.00"}).liability.held, Currency()) << "moved the other way";
  EXPECT_EQ(recordWith(year, {"0.00", "0.00"}).liability.held, Currency()) << "cleared";
  // Raises the day, its month and the period's total by the same 1, so the copy is still a
  // consistent period and is refused only because it is not the one the advice was given for.
  RecordedPeriod other = year;
  other.days[1][17] += amt("1");
  other.days[1][32] += amt("1");
  other.total += amt("1");
  EXPECT_EQ(recordWith(other, {"80.00", "0.00"}).liability.held, Currency()) << "another recorded period";
  // The same boxes held -20.00 above, so the zero that follows can only come from the dropped
  // advice. It also leaves none behind for the tests that run later.
  forgetAdvice();
  EXPECT_EQ(recordWith(year, {"80.00", "0.00"}).liability.held, Currency()) << "forgotten";
}

// What the record does not explain of the tax line goes on the period's last payday (April 1 in the
// year of four paydays), by day and by month as an adjustment does: a decrease beyond April 1 taken
// from April 30 after it, then from the days before it, latest first (by month from March's none, then
// February); what no liability can take, or a period without a payday, left out. The total is then the
// taxes to the cent, and each month the record by month; `liability` stays the record before it.
struct BalanceCase {
  // `taxes` is the tax line that the year of four paydays is balanced to. `left` is the part of
  // the difference that no liability takes, with its sign, so a decrease that finds too little
  // ends with a negative amount here.
  const char* text;
  const char* taxes;
  std::vector<std::tuple<int, int, const char*>> days;  // the days that change, as they end
  std::array<const char*, 4> months;                    // January to April by month
  const char* left;
};
void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.text; }
class RecordBalanced : public ::testing::TestWithParam<BalanceCase> {};

// Balances a finished record, not the recorded year, so February 20 is already at zero and April 1
// at 70 when the difference is placed.
TEST_P(RecordBalanced, ToTheTaxLineOnTheLastPayday) {
  const BalanceCase& c = GetParam();
  const RecordedPeriod year = fourPaydays();
  const CreditedYear before = recordAfter(year, Currency(), {});
  const CreditedYear after = balancedTo(before, year, amt(c.taxes));
  // The liability still tells 1,030.25 after balancing; only total(), the days and the months move
  // to the taxes. Code that needs the difference can therefore still work it out.
  EXPECT_EQ(after.liability.afterAdjustmentsAndCredits(), before.liability.afterAdjustmentsAndCredits());
  EXPECT_EQ(after.balance.amount, amt(c.taxes) - before.liability.afterAdjustmentsAndCredits());
  EXPECT_EQ(after.balance.left, amt(c.left));
  EXPECT_EQ(after.total(), amt(c.taxes) - amt(c.left));
  // The day is the last payday whenever there is a difference, even when part of it was taken from
  // other days or none of it fitted. With no difference it is an invalid date, so a reader must
  // check it before use.
  EXPECT_EQ(after.balance.day, after.balance.amount.isZero() ? QDate() : QDate(2025, 4, 1));
  // Starts from the days before balancing and changes only those the case lists, so the comparison
  // of the whole grid also fails on a change to a day that is not listed.
  YearLiabilities expected = before.days;
  for (const auto& [month, day, amount] : c.days) {
    const Currency was = expected[std::size_t(month)][std::size_t(day)];
    expected[std::size_t(month)][std::size_t(day)] = amt(amount);
    // Moves the month's total by the change of the day, since the case gives end amounts: February
    // 14 going from 450.25 to 380.25 lowers February by 70.
    expected[std::size_t(month)][32] += amt(amount) - was;
  }
  EXPECT_EQ(after.days, expected);
  Currency months;
  for (std::size_t m = 1; m <= 4; ++m) {
    EXPECT_EQ(after.monthAfter(m, year.days[m][32]), amt(c.months[m - 1])) << "month " << m;
    months += after.monthAfter(m, year.days[m][32]);
  }
  // January to April are enough for the sum, as the year has no amounts after April. Index 13 has
  // to give the same total from the recorded one.
  EXPECT_EQ(months, after.total());
  EXPECT_EQ(after.monthAfter(13, year.total), after.total());
}

// For taxes of 880.25 the difference is -150.00: by day, April 1 gives 70, April 30 gives 10 and
// February 14 the other 70; by month, April gives its 110 and February the other 40, and both ways
// February ends at 380.25. For taxes of -50.00 the difference is -1,080.25, of which the year can
// take 1,030.25, so -50.00 is left and the total is zero.
INSTANTIATE_TEST_SUITE_P(
    LiabilityCredits, RecordBalanced,
    ::testing::Values(
        BalanceCase{"the record explains the taxes", "1030.25", {}, {"500", "420.25", "0", "110"}, "0"},
        BalanceCase{"a raising difference on the last payday",
                    "1055.25",
                    {{4, 1, "95"}},
                    {"500", "420.25", "0", "135"},
                    "0"},
        BalanceCase{"a decrease beyond the last payday taken after it, then before it",
                    "880.25",
                    {{4, 1, "0"}, {4, 30, "0"}, {2, 14, "380.25"}},
                    {"500", "380.25", "0", "0"},
                    "0"},
        BalanceCase{"a decrease beyond every liability left out",
                    "-50.00",
                    {{1, 17, "0"}, {1, 31, "0"}, {2, 14, "0"}, {4, 1, "0"}, {4, 30, "0"}},
                    {"0", "0", "0", "0"},
                    "-50.00"}),
    test::NameByFirstField{});

// A raising difference would fit on any day, but it needs a payday to go on. Here March 31 holds
// an amount and no day is marked as a payday, so all of 25.02 - 0.02 = 25.00 is left.
TEST(LiabilityCredits, APeriodWithoutAPaydayTakesNoBalance) {
  RecordedPeriod adjustmentsOnly;
  // Sets the day, the month's total and the period's total to one amount, which keeps the period
  // consistent. The payday marks are left untouched.
  adjustmentsOnly.days[3][31] = adjustmentsOnly.days[3][32] = adjustmentsOnly.total = amt("0.02");
  const CreditedYear r =
      balancedTo(recordAfter(adjustmentsOnly, Currency(), {}), adjustmentsOnly, amt("25.02"));
  EXPECT_EQ(r.balance.left, amt("25.00"));
  EXPECT_FALSE(r.balance.day.isValid());
  EXPECT_EQ(r.days[3][31], amt("0.02"));
  EXPECT_EQ(r.total(), amt("0.02"));
}

// The same rule for a typed adjustment, which is placed by recordAfter and not by balancedTo: it
// is left over whole, and the record keeps the 0.02 it had.
TEST(LiabilityCredits, APeriodWithoutAPaydayTakesNoAdjustment) {
  RecordedPeriod adjustmentsOnly;
  adjustmentsOnly.days[3][31] = adjustmentsOnly.days[3][32] = adjustmentsOnly.total = amt("0.02");
  const CreditedYear r = recordAfter(adjustmentsOnly, Currency(), {.raising = amt("25.00")});
  EXPECT_EQ(r.liability.adjustmentLeft, amt("25.00"));
  EXPECT_EQ(r.days[3][31], amt("0.02")) << "a day without wages takes none of it";
  EXPECT_EQ(r.liability.afterAdjustmentsAndCredits(), amt("0.02"));
}

// What is asked, and of what: nothing while the record holds the taxes; otherwise what makes the
// difference is named with its amount (credits or an adjustment beyond every liability, months typed
// apart from the record, the payroll's own liability adjustments the return does not have), an
// adjustment is advised only where entering it closes the difference, and what nothing typed closes
// is told as such, with what the user can do.
struct TellCase {
  // One question, or the absence of one. `record` and `months` are given ready made instead of
  // being worked out from a period, so a row must keep its own amounts consistent: the message
  // repeats them, along with their sums and differences.
  const char* text;
  const char* taxes;
  CreditedLiability record;
  AdjustmentPlace where;
  // Compared with the whole message, its blank line before "Yes makes the form" included. A change
  // of wording in the check has to be carried into each of these texts.
  const char* told;  // nullptr: nothing asked
  QList<TypedBox> adjustments = {};
  TypedMonths months = {};
  QList<DatedAmount> payrollAdjustments = {};
  const char* balanceLeft = "0";  // of what makes the record equal to the taxes, what no liability takes
};
void PrintTo(const TellCase& c, std::ostream* os) { *os << c.text; }
class LiabilityDiffers : public ::testing::TestWithParam<TellCase> {};

// Asks the real question through the scripted port and answers No, so a case passes only if the
// message is right word for word and the answer is obeyed.
TEST_P(LiabilityDiffers, NamesWhatMakesTheDifferenceAndAdvisesOnlyWhatClosesIt) {
  const TellCase& c = GetParam();
  test::ScriptedPort port;
  // With no text expected, nothing is announced to the port, and the check has to accept the form
  // by itself.
  if (c.told)
    port.expectMessage(QString::fromLatin1(c.told), base::Answer::No, QStringLiteral("Liability Differs"));
  // The record made equal to the taxes on the quarter's last payday, as far as its liabilities take it.
  const RecordBalance balance{.amount = amt(c.taxes) - c.record.afterAdjustmentsAndCredits(),
                              .left = amt(c.balanceLeft),
                              .day = QDate(2025, 3, 28)};
  // The summary's total is put together from the record, the part of the balance that was placed
  // and the distance of the typed months. For credits of 2,000 against 1,500, the record is 0, the
  // balance of -500.00 finds no liability and the typed months stand 100 apart, so the message
  // tells 100.00 against taxes of -500.00. Only Form 943 is set to have no months in View Details,
  // which is why its messages do not send the user there.
  const LiabilityCheck check{
      .taxes = amt(c.taxes),
      .summaryTotal = c.record.afterAdjustmentsAndCredits() + balance.placed() + c.months.off,
      .credits = c.record,
      .balance = balance,
      .typedMonths = c.months,
      .adjustments = c.adjustments,
      .payrollAdjustments = c.payrollAdjustments,
      .where = c.where,
      .monthsInDetails = c.where != AdjustmentPlace::Frame943,
      .adviceBox = QStringLiteral("A. Fractions")};
  // One line covers both outcomes: accepted where nothing was to be told, and refused where the
  // message was answered No.
  EXPECT_EQ(liabilityAccepted(check), c.told == nullptr);
  // Catches a question that was expected and never asked, which the acceptance alone might not
  // show.
  EXPECT_TRUE(port.allUsed());
}

// The sample company's first quarter of 2025: 132,483.27 recorded.
CreditedLiability quarter(const char* credits, const char* adjustment = "0", const char* left = "0") {
  // Filled by position: the recorded liability, the credits, what is left of them, the adjustment
  // and what is left of it. A field put between these in the struct would shift the amounts
  // without an error, as they share one type. With "1000" and "-50.00" the record comes to
  // 131,433.27.
  return {amt("132483.27"), amt(credits), amt(left), amt(adjustment), Currency()};
}

// The same quarter with a liability adjustment of the payroll lowering March 21 by 25.00 beside its
// own rounding of .02 on March 31, and the fractions of cents of .01 beside them, of which the return's
// adjustments hold `held`.
CreditedLiability quarterWithPayrollAdjustment(const char* adjustment = "0", const char* held = "0") {
  // The liability is 132,483.27 less the 25.00, and the payroll's own sum is -25.00 + 0.02 =
  // -24.98. With the 0.01 beside it the return lacks -24.97, which is the amount the messages
  // advise; with -10.00 of it held, -14.97 remains.
  return {amt("132458.27"), Currency(),    Currency(), amt(adjustment),
          Currency(),       amt("-24.98"), amt(held),  amt("0.01")};
}
// These dated amounts must add up to the -24.98 given above, because one message quotes the sum
// and the days side by side.
const QList<DatedAmount> kPayrollAdjustments = {{QDate(2025, 3, 21), amt("-25.00")},
                                                {QDate(2025, 3, 31), amt("0.02")}};

// Differences are the record less the taxes, so 131,433.27 against 131,408.27 is 25.00, and the
// amount placed on the last payday is its opposite, -25.00. Where several causes meet, each is
// told with its share: for 75.00, the payroll's -25.00 and "the other 100.00". Equal totals do not
// always mean silence: with -25.00 recorded and the same -25.00 left over, record and taxes are
// both 0.00, and the question still comes because a decrease was left out.
INSTANTIATE_TEST_SUITE_P(
    LiabilityCredits, LiabilityDiffers,
    ::testing::Values(
        TellCase{"a credit taken in full explains the taxes' difference from the recorded liability",
                 "131483.27", quarter("1000"), AdjustmentPlace::Details941, nullptr},
        TellCase{"within fractions of cents after the credits", "131483.28", quarter("1000"),
                 AdjustmentPlace::Details941, nullptr},
        TellCase{"a typed adjustment in the record beside a credit: nothing asked",
                 "131433.27",
                 quarter("1000", "-50.00"),
                 AdjustmentPlace::Details941,
                 nullptr,
                 {typedIn("B. Sick Pay", "-50.00")}},
        TellCase{
            "a difference nothing explains beside a credit and an adjustment: no adjustment advised, the "
            "months and the payroll named",
            "131408.27",
            quarter("1000", "-50.00"),
            AdjustmentPlace::Details944,
            "The total taxes of this return, 131,408.27, are not the liability recorded for the period, "
            "131,433.27 (as the payroll recorded it, with the adjustments of -50.00 on the period's last "
            "paydays and after the nonrefundable credits of 1,000.00 taken from the period's first payroll "
            "payments on). The difference of 25.00 is more than fractions of cents, so no line of the return "
            "takes it up. No adjustment typed on the return closes it, as the record of liability takes the "
            "adjustment too. If the record is wrong, type its months in View Details; if the payroll is, "
            "correct it in QuickBooks and Get Payroll Data again.\n\nYes makes the form with its record of "
            "liability equal to its total taxes, 131,408.27: -25.00 goes on 03/28/2025, the period's last "
            "payday, as an adjustment does. Make the form?",
            {typedIn("6. Curr Year Adj", "-50.03")}},
        TellCase{"typed months that leave out the credits name them and advise no adjustment",
                 "112483.27",
                 quarter("20000"),
                 AdjustmentPlace::Details941,
                 "The total taxes of this return, 112,483.27, are not the liability recorded for the period, "
                 "132,483.27 (the total of the monthly summary as its months were typed in View Details). "
                 "The difference of 20,000.00 is more than fractions of cents, so no line of the return "
                 "takes it up. Of it, 20,000.00 is the nonrefundable credits, which the months typed in View "
                 "Details leave out: View Details already shows the months after them, and keeps a month "
                 "typed there as it was typed, so the typed months are to be corrected by them.\n\nYes makes "
                 "the form with its record of liability at 132,483.27, not its total taxes, 112,483.27: the "
                 "months typed in View Details stay as they were typed. Make the form?",
                 {},
                 {amt("20000"), amt("20000"), Currency()}},
        TellCase{"typed months that leave out the credits and a typed adjustment name both",
                 "112433.27",
                 quarter("20000", "-50.00"),
                 AdjustmentPlace::Details941,
                 "The total taxes of this return, 112,433.27, are not the liability recorded for the period, "
                 "132,483.27 (the total of the monthly summary as its months were typed in View Details). "
                 "The difference of 20,050.00 is more than fractions of cents, so no line of the return "
                 "takes it up. Of it, 20,050.00 is the nonrefundable credits of 20,000.00 and the adjustment "
                 "of -50.00 typed in \"B. Sick Pay\" of View Details, which the months typed in View Details "
                 "leave out: View Details already shows the months after them, and keeps a month typed there "
                 "as it was typed, so the typed months are to be corrected by them.\n\nYes makes the form "
                 "with its record of liability at 132,483.27, not its total taxes, 112,433.27: the months "
                 "typed in View Details stay as they were typed. Make the form?",
                 {typedIn("A. Fractions", "-.02"), typedIn("B. Sick Pay", "-50.00")},
                 {amt("20050"), amt("20000"), amt("-50")}},
        TellCase{"a typed month lowered by the credit a second time is told so, not advised as an adjustment",
                 "131483.27",
                 quarter("1000"),
                 AdjustmentPlace::Details941,
                 "The total taxes of this return, 131,483.27, are not the liability recorded for the period, "
                 "130,483.27 (the total of the monthly summary as its months were typed in View Details). "
                 "The difference of -1,000.00 is more than fractions of cents, so no line of the return "
                 "takes it up. Of it, -1,000.00 is the nonrefundable credits taken from the months typed in "
                 "View Details a second time: View Details already shows the months after them, so a typed "
                 "month is not to be corrected by them again.\n\nYes makes the form with its record of "
                 "liability at 130,483.27, not its total taxes, 131,483.27: the months typed in View Details "
                 "stay as they were typed. Make the form?",
                 {},
                 {amt("-1000"), amt("1000"), Currency()}},
        TellCase{"typed months apart from the record otherwise are told, and the months sent to View Details",
                 "574520.65",
                 {amt("575520.65"), amt("1000"), Currency(), Currency(), Currency()},
                 AdjustmentPlace::Details944,
                 "The total taxes of this return, 574,520.65, are not the liability recorded for the period, "
                 "574,203.37 (the total of the monthly summary as its months were typed in View Details). "
                 "The difference of -317.28 is more than fractions of cents, so no line of the return takes "
                 "it up. Of it, -317.28 is the months typed in View Details, which stand apart by that from "
                 "the months of the record after the adjustments and credits that View Details works out. "
                 "The months of the monthly summary are corrected in View Details.\n\nYes makes the form "
                 "with its record of liability at 574,203.37, not its total taxes, 574,520.65: the months "
                 "typed in View Details stay as they were typed. Make the form?",
                 {},
                 {amt("-317.28"), amt("1000"), Currency()}},
        TellCase{
            "credits beyond every liability are told beside typed months",
            "-500.00",
            {amt("1500"), amt("2000"), amt("500"), Currency(), Currency()},
            AdjustmentPlace::Details941,
            "The total taxes of this return, -500.00, are not the liability recorded for the period, 100.00 "
            "(the total of the monthly summary as its months were typed in View Details). The difference of "
            "600.00 is more than fractions of cents, so no line of the return takes it up. Of it, 500.00 is "
            "nonrefundable credits that found no liability of the period to be taken from; no adjustment "
            "corrects that: see that the credits are right. Of it, 100.00 is the months typed in View "
            "Details, which stand apart by that from the months of the record after the adjustments and "
            "credits that View Details works out. The months of the monthly summary are corrected in View "
            "Details.\n\nYes makes the form with its record of liability at 100.00, not its total taxes, "
            "-500.00: the months typed in View Details stay as they were typed, and the period's liabilities "
            "cannot take -500.00 of the difference, as no day of the record goes below zero. Make the form?",
            {},
            {amt("100"), amt("1500"), Currency()},
            {},
            "-500.00"},
        TellCase{"the payroll's own liability adjustments the return does not have are named on their "
                 "days and advised, as they close the difference",
                 "132483.24",
                 quarterWithPayrollAdjustment(),
                 AdjustmentPlace::Details941,
                 "The total taxes of this return, 132,483.24, are not the liability recorded for the period, "
                 "132,458.27 (as the payroll recorded it). The difference of -24.97 is more than fractions "
                 "of cents, so no line of the return takes it up. Of it, -24.97 is the payroll's own "
                 "liability adjustments of -24.98 (-25.00 on 03/21/2025 and 0.02 on 03/31/2025) and the "
                 "fractions of cents of 0.01 beside them, which the record of liability holds on their days "
                 "and the return does not have. If they belong on this return, add -24.97 to \"A. "
                 "Fractions\" of View Details; the record keeps them on their days.\n\nYes makes the form "
                 "with its record of liability equal to its total taxes, 132,483.24: 24.97 goes on "
                 "03/28/2025, the period's last payday, as an adjustment does. Make the form?",
                 {},
                 {},
                 kPayrollAdjustments},
        TellCase{"the payroll's own liability adjustments held in full by a typed adjustment: nothing asked",
                 "132458.24",
                 quarterWithPayrollAdjustment("-25.00", "-24.97"),
                 AdjustmentPlace::Details941,
                 nullptr,
                 {typedIn("B. Sick Pay", "-25.00")},
                 {},
                 kPayrollAdjustments},
        TellCase{
            "held in part: what the return does not have yet is advised",
            "132473.24",
            quarterWithPayrollAdjustment("-10.00", "-10.00"),
            AdjustmentPlace::Details941,
            "The total taxes of this return, 132,473.24, are not the liability recorded for the period, "
            "132,458.27 (as the payroll recorded it). The difference of -14.97 is more than fractions of "
            "cents, so no line of the return takes it up. Of it, -14.97 is what is left of the payroll's own "
            "liability adjustments of -24.98 (-25.00 on 03/21/2025 and 0.02 on 03/31/2025) and the fractions "
            "of cents of 0.01 beside them, which the record of liability holds on their days, beyond the "
            "-10.00 of them counted in the adjustment of -10.00 typed in \"B. Sick Pay\" of View Details; "
            "the return has all of them only if that box already holds them. If they belong on this return "
            "and the adjustment typed does not hold them yet, add -14.97 to \"A. Fractions\" of View "
            "Details; the record keeps them on their days.\n\nYes makes the form with its record of "
            "liability equal to its total taxes, 132,473.24: 14.97 goes on 03/28/2025, the period's last "
            "payday, as an adjustment does. Make the form?",
            {typedIn("B. Sick Pay", "-10.00")},
            {},
            kPayrollAdjustments},
        TellCase{
            "the payroll's own liability adjustment beside a difference it does not close: named, not "
            "advised, the rest told as nothing an adjustment closes",
            "259582.61",
            {amt("259657.61"), Currency(), Currency(), Currency(), Currency(), amt("-25.00"), Currency()},
            AdjustmentPlace::Frame943,
            "The total taxes of this return, 259,582.61, are not the liability recorded for the period, "
            "259,657.61 (as the payroll recorded it). The difference of 75.00 is more than fractions of "
            "cents, so no line of the return takes it up. Of it, -25.00 is the payroll's own liability "
            "adjustments (-25.00 on 03/21/2024), which the record of liability holds on their days and the "
            "return does not have. No adjustment typed on the return closes the other 100.00, as the record "
            "of liability takes the adjustment too. If the payroll is wrong, correct it in QuickBooks and "
            "Get Payroll Data again.\n\nYes makes the form with its record of liability equal to its total "
            "taxes, 259,582.61: -75.00 goes on 03/28/2025, the period's last payday, as an adjustment does. "
            "Make the form?",
            {typedIn("Line 8 Adjustments", ".00")},
            {},
            {{QDate(2024, 3, 21), amt("-25.00")}}},
        TellCase{
            "an adjustment beyond every liability is told, quoted as typed, not advised again",
            "-99.67",
            {amt("400"), Currency(), Currency(), amt("-499.67"), amt("-99.67")},
            AdjustmentPlace::Details944,
            "The total taxes of this return, -99.67, are not the liability recorded for the period, 0.00 (as "
            "the payroll recorded it, with the adjustments of -400.00 on the period's last paydays). The "
            "difference of 99.67 is more than fractions of cents, so no line of the return takes it up. Of "
            "it, 99.67 is the part of the adjustment of -500.00 typed in \"6. Curr Year Adj\" of View "
            "Details that the period's liabilities cannot take, as no day of the record of liability goes "
            "below zero: see that it is right.\n\nYes makes the form with its record of liability at 0.00, "
            "not its total taxes, -99.67: the period's liabilities cannot take -99.67 of the difference, as "
            "no day of the record goes below zero. Make the form?",
            {typedIn("6. Curr Year Adj", "-500.00")},
            {},
            {},
            "-99.67"},
        TellCase{
            "the payroll's own decreases beyond every liability are told, not advised",
            "-50.00",
            {amt("-50"), Currency(), Currency(), amt("-150"), Currency(), amt("-150"), amt("-150"),
             Currency(), amt("-50")},
            AdjustmentPlace::Details941,
            "The total taxes of this return, -50.00, are not the liability recorded for the period, 0.00 (as "
            "the payroll recorded it). The difference of 50.00 is more than fractions of cents, so no line "
            "of the return takes it up. Of it, 50.00 is the part of the payroll's own liability adjustments "
            "below zero that the period's liabilities cannot take, as no day of the record of liability goes "
            "below zero: see that they are right.\n\nYes makes the form with its record of liability at "
            "0.00, not its total taxes, -50.00: the period's liabilities cannot take -50.00 of the "
            "difference, as no day of the record goes below zero. Make the form?",
            {typedIn("B. Sick Pay", "-150.00")},
            {},
            {{QDate(2025, 2, 10), amt("-150.00")}},
            "-50.00"},
        TellCase{"the payroll's own decrease the period cannot take is told where the totals agree",
                 "0.00",
                 {amt("-25"), Currency(), Currency(), Currency(), Currency(), amt("-25"), Currency(),
                  Currency(), amt("-25")},
                 AdjustmentPlace::Details941,
                 "The total taxes of this return, 0.00, are the liability recorded for the period (as the "
                 "payroll recorded it), but the record of liability leaves out -25.00 of the payroll's own "
                 "liability adjustments below zero, which the period's liabilities cannot take, as no day of "
                 "the record of liability goes below zero: see that they are right. If the payroll is wrong, "
                 "correct it in QuickBooks and Get Payroll Data again.\n\nYes makes the form with its record "
                 "of liability equal to its total taxes, 0.00. Make the form?",
                 {},
                 {},
                 {{QDate(2023, 11, 15), amt("-25.00")}}},
        TellCase{"Form 943: a difference nothing explains is told as nothing an adjustment closes",
                 "259582.61",
                 {amt("259607.61"), Currency(), Currency(), Currency(), Currency()},
                 AdjustmentPlace::Frame943,
                 "The total taxes of this return, 259,582.61, are not the liability recorded for the period, "
                 "259,607.61 (as the payroll recorded it). The difference of 25.00 is more than fractions of "
                 "cents, so no line of the return takes it up. No adjustment typed on the return closes it, "
                 "as the record of liability takes the adjustment too. If the payroll is wrong, correct it "
                 "in QuickBooks and Get Payroll Data again.\n\nYes makes the form with its record of "
                 "liability equal to its total taxes, 259,582.61: -25.00 goes on 03/28/2025, the period's "
                 "last payday, as an adjustment does. Make the form?",
                 {typedIn("Line 8 Adjustments", ".00")}}),
    test::NameByFirstField{});

}  // namespace
