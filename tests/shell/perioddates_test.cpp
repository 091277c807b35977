// The period-date rules as tables: quarter and whole-year dates with the weekend move, the year
// box's test, the date check before a gathering, and the short-date rewriting.

#include "shell/perioddates.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using shell::FieldRefusal;
using shell::PeriodFields;

struct DatesCase {
  const char* text;
  int quarter;  // 0: the whole year
  int year;
  const char16_t* from;
  const char16_t* to;
  const char16_t* due;
  const char16_t* delinquent;       // unmoved: QuarterDelinquentDate
  const char16_t* delinquentShown;  // the Delinquent box
};

void PrintTo(const DatesCase& c, std::ostream* os) { *os << c.text; }

class PeriodDates : public ::testing::TestWithParam<DatesCase> {};

TEST_P(PeriodDates, FromToDueAndDelinquent) {
  const DatesCase& c = GetParam();
  const shell::PeriodDates d =
      c.quarter == 0 ? shell::wholeYearDates(c.year) : *shell::quarterDates(c.quarter, c.year);
  EXPECT_EQ(d.from, QString::fromUtf16(c.from));
  EXPECT_EQ(d.to, QString::fromUtf16(c.to));
  EXPECT_EQ(d.due, QString::fromUtf16(c.due));
  EXPECT_EQ(d.delinquent, QString::fromUtf16(c.delinquent));
  EXPECT_EQ(d.delinquentShown, QString::fromUtf16(c.delinquentShown));
}

// 2022 has a Saturday (04/30) and a Sunday (07/31) delinquent date; 2025's fourth quarter ends
// on Saturday 01/31/2026; the whole year 2020 ends on Sunday 01/31/2021.
INSTANTIATE_TEST_SUITE_P(
    TwoYears, PeriodDates,
    ::testing::Values(DatesCase{"Q1 2022 Saturday", 1, 2022, u"01/01/2022", u"03/31/2022", u"04/01/2022",
                                u"04/30/2022", u"05/02/2022"},
                      DatesCase{"Q2 2022 Sunday", 2, 2022, u"04/01/2022", u"06/30/2022", u"07/01/2022",
                                u"07/31/2022", u"08/01/2022"},
                      DatesCase{"Q3 2022 Monday", 3, 2022, u"07/01/2022", u"09/30/2022", u"10/01/2022",
                                u"10/31/2022", u"10/31/2022"},
                      DatesCase{"Q4 2022 Tuesday", 4, 2022, u"10/01/2022", u"12/31/2022", u"01/01/2023",
                                u"01/31/2023", u"01/31/2023"},
                      DatesCase{"Q1 2025 Wednesday", 1, 2025, u"01/01/2025", u"03/31/2025", u"04/01/2025",
                                u"04/30/2025", u"04/30/2025"},
                      DatesCase{"Q2 2025 Thursday", 2, 2025, u"04/01/2025", u"06/30/2025", u"07/01/2025",
                                u"07/31/2025", u"07/31/2025"},
                      DatesCase{"Q3 2025 Friday", 3, 2025, u"07/01/2025", u"09/30/2025", u"10/01/2025",
                                u"10/31/2025", u"10/31/2025"},
                      DatesCase{"Q4 2025 Saturday", 4, 2025, u"10/01/2025", u"12/31/2025", u"01/01/2026",
                                u"01/31/2026", u"02/02/2026"},
                      DatesCase{"Q1 2024 Tuesday", 1, 2024, u"01/01/2024", u"03/31/2024", u"04/01/2024",
                                u"04/30/2024", u"04/30/2024"},
                      DatesCase{"Q2 2023 Monday", 2, 2023, u"04/01/2023", u"06/30/2023", u"07/01/2023",
                                u"07/31/2023", u"07/31/2023"},
                      DatesCase{"Year 2025 Saturday", 0, 2025, u"01/01/2025", u"12/31/2025", u"01/01/2026",
                                u"01/31/2026", u"02/02/2026"},
                      DatesCase{"Year 2020 Sunday", 0, 2020, u"01/01/2020", u"12/31/2020", u"01/01/2021",
                                u"01/31/2021", u"02/01/2021"},
                      DatesCase{"Year 2023 Wednesday", 0, 2023, u"01/01/2023", u"12/31/2023", u"01/01/2024",
                                u"01/31/2024", u"01/31/2024"},
                      DatesCase{"Year 999 four digits", 0, 999, u"01/01/0999", u"12/31/0999", u"01/01/1000",
                                u"01/31/1000", u"01/31/1000"}),
    test::NameByFirstField{});

TEST(PeriodDateRules, OnlyQuartersOneToFourHaveDates) {
  EXPECT_FALSE(shell::quarterDates(0, 2025).has_value());
  EXPECT_FALSE(shell::quarterDates(5, 2025).has_value());
  // The weekend move leaves what is not a date alone.
  EXPECT_EQ(shell::movedOffWeekend(QStringLiteral("__/__/____")), QStringLiteral("__/__/____"));
  EXPECT_EQ(shell::yearStart(2025), QStringLiteral("01/01/2025"));
  EXPECT_EQ(shell::annualDelinquentDate(2024), QStringLiteral("01/31/2025"));
  EXPECT_EQ(shell::quarterOf(QDate(2025, 2, 15)), 1);
  EXPECT_EQ(shell::quarterOf(QDate(2025, 4, 1)), 2);
  EXPECT_EQ(shell::quarterOf(QDate(2025, 12, 31)), 4);
}

TEST(PeriodDateRules, TheYearBoxTakesExactlyFourDigits) {
  EXPECT_EQ(shell::yearFromBox(QStringLiteral("2025")), 2025);
  EXPECT_EQ(shell::yearFromBox(QStringLiteral("0999")), 999);
  // Numeric texts that are no year: a two-digit year, a letter, an exponent (which would overflow
  // the 16-bit year), a sign, a decimal point, a blank.
  for (const char* text : {"25", "20x5", "1e10", "1e03", "-123", "1.50", " 202", "", "20255"}) {
    EXPECT_FALSE(shell::yearFromBox(QString::fromLatin1(text)).has_value()) << text;
  }
}

struct CheckCase {
  const char* text;
  PeriodFields fields;
  const char16_t* message;  // nullptr: passes
  const char16_t* box;
};

PeriodFields fields(int code, const char* from, const char* to, int quarter = 0,
                    const char* ended = "03/31/2025", const char* due = "04/01/2025",
                    const char* delinquent = "04/30/2025") {
  return {shell::ReportCode{code},    QString::fromLatin1(from), QString::fromLatin1(to),         quarter,
          QString::fromLatin1(ended), QString::fromLatin1(due),  QString::fromLatin1(delinquent), 2025};
}

constexpr const char* kEmpty = "__/__/____";

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.text; }

class PeriodCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PeriodCheck, RefusesWithTheMessageAndTheBox) {
  const CheckCase& c = GetParam();
  const std::optional<FieldRefusal> r = shell::checkPeriodFields(c.fields);
  if (!c.message) {
    EXPECT_FALSE(r.has_value()) << r->message.toStdString();
    return;
  }
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->message, QString::fromUtf16(c.message));
  EXPECT_EQ(r->box, QString::fromUtf16(c.box));
  EXPECT_EQ(r->title, QStringLiteral("Invalid Date"));
}

INSTANTIATE_TEST_SUITE_P(
    EditFields, PeriodCheck,
    ::testing::Values(
        CheckCase{"941 quarter ready", fields(20, "01/01/2025", "03/31/2025"), nullptr, nullptr},
        CheckCase{"DE-542 empty boxes", fields(45, kEmpty, kEmpty), nullptr, nullptr},
        CheckCase{"DE-7 no quarter all dates", fields(2, "01/01/2025", "12/31/2025", -1), nullptr, nullptr},
        CheckCase{"Journal ignores filing boxes",
                  fields(17, "01/01/2025", "01/31/2025", -1, kEmpty, kEmpty, kEmpty), nullptr, nullptr},
        CheckCase{"From empty", fields(20, kEmpty, "03/31/2025"), u"Invalid From Date. Format is MM/DD/YYYY",
                  u"MaskedEdit1"},
        CheckCase{"From half typed", fields(17, "02/1_/2025", "03/31/2025"),
                  u"Invalid From Date. Format is MM/DD/YYYY", u"MaskedEdit1"},
        CheckCase{"To no such day", fields(17, "01/01/2025", "02/30/2025"),
                  u"Invalid To Date. 02/30/2025 does not exist", u"MaskedEdit2"},
        CheckCase{"From no such month", fields(17, "13/01/2025", "02/28/2025"),
                  u"Invalid From Date. 13/01/2025 does not exist", u"MaskedEdit1"},
        CheckCase{"From after To", fields(17, "05/01/2025", "04/01/2025"),
                  u"To Date Can Not Be Earlier Than The From Date", u"MaskedEdit2"},
        CheckCase{"DE-542 typed reversed", fields(45, "05/01/2025", "04/01/2025"),
                  u"To Date Can Not Be Earlier Than The From Date", u"MaskedEdit2"},
        CheckCase{"DE-6 Quarter Ended", fields(1, "01/01/2025", "03/31/2025", 0, kEmpty),
                  u"Invalid Quarter Ended Date. Format is MM/DD/YYYY", u"MaskEdBox3"},
        CheckCase{"DE-3 Due", fields(43, "01/01/2025", "03/31/2025", 0, "03/31/2025", "13/01/2025"),
                  u"Invalid Due Date. Format is MM/DD/YYYY", u"MaskEdBox4"},
        CheckCase{"DE-3 annual Delinquent",
                  fields(44, "01/01/2025", "12/31/2025", -1, "12/31/2025", "01/01/2026", kEmpty),
                  u"Invalid Delinquent Date. Format is MM/DD/YYYY", u"MaskEdBox5"},
        // One quarter: typed as its first and last day with none chosen, or chosen in the list.
        CheckCase{"941 quarter typed", fields(20, "01/01/2025", "03/31/2025", -1), nullptr, nullptr},
        CheckCase{"C-3 second quarter typed",
                  fields(12, "04/01/2025", "06/30/2025", -1, kEmpty, kEmpty, kEmpty), nullptr, nullptr},
        CheckCase{"NYS-45 fourth quarter typed", fields(10, "10/01/2025", "12/31/2025", -1), nullptr,
                  nullptr},
        CheckCase{
            "C-3 two quarters", fields(12, "01/01/2025", "06/30/2025", -1),
            u"The Texas C-3 is made for one quarter: choose the quarter, or type its first and last day.",
            u"MaskedEdit1"},
        CheckCase{"UI-3/40 two quarters with a quarter chosen", fields(6, "01/01/2025", "06/30/2025", 0),
                  u"The Illinois UI-3/40 is made for one quarter: choose the quarter, or type its first and "
                  u"last day.",
                  u"MaskedEdit1"},
        CheckCase{
            "C-3 From a month late", fields(12, "02/01/2025", "03/31/2025", -1),
            u"The Texas C-3 is made for one quarter: choose the quarter, or type its first and last day.",
            u"MaskedEdit1"},
        CheckCase{"NJ WR-30 across two years", fields(41, "10/01/2024", "03/31/2025", -1),
                  u"The New Jersey WR-30 is made for one quarter: choose the quarter, or type its first and "
                  u"last day.",
                  u"MaskedEdit1"},
        CheckCase{"DE-9 whole year",
                  fields(52, "01/01/2025", "12/31/2025", 1, "06/30/2025", "07/01/2025", "07/31/2025"),
                  u"The California DE-9 is made for one quarter: choose the quarter, or type its first and "
                  u"last day.",
                  u"MaskedEdit1"},
        CheckCase{"C-3 quarter of another year typed", fields(12, "10/01/2024", "12/31/2024", -1),
                  u"The Texas C-3 is made for one quarter of the tax year 2025: choose the quarter, or type "
                  u"its first and last day.",
                  u"MaskedEdit1"},
        CheckCase{"941 dates of another quarter than the list's", fields(20, "04/01/2025", "06/30/2025"),
                  u"The Form 941 is made for one quarter: From must be 01/01/2025 and To 03/31/2025 for the "
                  u"First Quarter of 2025. Correct the dates, or choose the quarter again.",
                  u"MaskedEdit1"},
        CheckCase{"DE-9 Quarter Ended of another quarter",
                  fields(52, "01/01/2025", "03/31/2025", 0, "06/30/2025"),
                  u"The Quarter Ended date must be 03/31/2025, the last day of the First Quarter of 2025.",
                  u"MaskEdBox3"},
        CheckCase{"DE-9 typed quarter's Quarter Ended",
                  fields(52, "04/01/2025", "06/30/2025", -1, "03/31/2025"),
                  u"The Quarter Ended date must be 06/30/2025, the last day of the Second Quarter of 2025.",
                  u"MaskEdBox3"},
        // One year.
        CheckCase{"944 whole year", fields(50, "01/01/2025", "12/31/2025", -1), nullptr, nullptr},
        CheckCase{"944 half a year", fields(50, "01/01/2025", "06/30/2025", -1),
                  u"The Form 944 is made for one year: From must be 01/01/2025 and To 12/31/2025, the tax "
                  u"year's first and last day.",
                  u"MaskedEdit1"},
        // One month.
        CheckCase{"A-6 one month", fields(34, "02/01/2025", "02/28/2025"), nullptr, nullptr},
        CheckCase{"A-6 a quarter", fields(34, "01/01/2025", "03/31/2025"),
                  u"The Alabama A-6 is made for one month, not a quarter: type the first and last day of the "
                  u"month into From and To (as 01/01/2025 and 01/31/2025).",
                  u"MaskedEdit1"},
        CheckCase{
            "A-6 month not ended", fields(34, "02/01/2025", "02/27/2025"),
            u"The Alabama A-6 is made for one month: type the first and last day of the month into From "
            u"and To (as 02/01/2025 and 02/28/2025).",
            u"MaskedEdit1"},
        CheckCase{
            "A-6 month of another year", fields(34, "02/01/2024", "02/29/2024"),
            u"The Alabama A-6 is made for one month: type the first and last day of the month into From "
            u"and To (as 02/01/2025 and 02/28/2025).",
            u"MaskedEdit1"},
        // Within one quarter; any period.
        CheckCase{"A1-WP half a month", fields(36, "02/01/2025", "02/15/2025", -1), nullptr, nullptr},
        CheckCase{"IL-501 across a quarter's end", fields(47, "03/15/2025", "04/15/2025", -1),
                  u"The Illinois IL-501 is made for a period within one quarter: From and To must lie in the "
                  u"same quarter of 2025.",
                  u"MaskedEdit1"},
        CheckCase{"journal half a year", fields(17, "01/01/2025", "06/30/2025", -1), nullptr, nullptr},
        CheckCase{"unemployment report across two years", fields(14, "10/01/2024", "03/31/2025", -1), nullptr,
                  nullptr}),
    test::NameByFirstField{});

struct FixingCase {
  const char* text;  // the probe: January 31, 1999 in the system's short date format
  const char16_t* date;
  const char16_t* fixed;
};

void PrintTo(const FixingCase& c, std::ostream* os) { *os << c.text; }

class FixingDate : public ::testing::TestWithParam<FixingCase> {};

TEST_P(FixingDate, RewritesIntoTheProbesOrder) {
  const FixingCase& c = GetParam();
  EXPECT_EQ(shell::FixingDate(QString::fromUtf16(c.date), QString::fromLatin1(c.text)),
            QString::fromUtf16(c.fixed));
}

INSTANTIATE_TEST_SUITE_P(ShortDateOrders, FixingDate,
                         ::testing::Values(FixingCase{"01/31/1999", u"01/31/25", u"01/31/25"},
                                           FixingCase{"31/01/1999", u"01/31/25", u"31/01/25"},
                                           FixingCase{"1999-01-31", u"01/31/25", u"25/01/31"},
                                           FixingCase{"31.01.99", u"12/05/24", u"05/12/24"},
                                           FixingCase{"1/31/1999", u"01/31/25", u"01/31/25"},
                                           FixingCase{"31-Jan-99", u"03/15/25", u"15/03/25"}),
                         test::NameByFirstField{});

}  // namespace
