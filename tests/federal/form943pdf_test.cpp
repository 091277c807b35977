// The filled Form 943 with its Form 943-A: the template of each year, the return's fields worked out
// from the payroll totals, the "943 Details" frame and the COVID-era amounts, the record of liability
// day by day, and the whole road for a small farm: Get Payroll Data, a semiweekly depositor's View
// Form, then FilledIn943.pdf read back field by field and its first page rendered.

#include "federal/f943/form943pdf.h"
#include "dispatch/field_cases.h"
#include "dispatch/viewform.h"
#include "farm943_fixture.h"
#include "federal/common/liabilitycheck.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "published_rates.h"
#include "quickbooks/session_fixture.h"
#include "sample_variants.h"
#include "shell/settings.h"
#include "support/case_name.h"
#include "support/fake_reader_desktop.h"
#include "support/pdf_support.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <array>
#include <map>

namespace {

using namespace Qt::StringLiterals;
using base::Currency;
using federal::f943::Return943;
using federal::f943::Schedule;

const char* const kNot = nullptr;

Currency dollars(std::int64_t d) { return Currency::fromDollars(d); }

TEST(F943Pdf, TemplateByYear) {
  const std::pair<int, const char*> cases[] = {
      {2002, "Blank9432002.pdf"}, {2003, "Blank9432024.pdf"}, {2005, "Blank9432024.pdf"},
      {2006, "Blank9432006.pdf"}, {2010, "Blank9432010.pdf"}, {2024, "Blank9432024.pdf"},
      {2025, "Blank9432024.pdf"}, {2001, "Blank9432024.pdf"}, {2031, "Blank9432024.pdf"}};
  for (const auto& [year, file] : cases)
    EXPECT_EQ(federal::f943::template943(year), QString::fromLatin1(file)) << year;
}

// A 2025 return of a monthly depositor whose deposits pay the year's taxes exactly: 100,000.00 of
// social security and Medicare wages, 10,000.00 withheld, 25,300.00 of taxes.
Return943 aReturn() {
  Return943 r;
  r.year = 2025;
  r.company = {QStringLiteral("Sunfield Orchards LLC"),
               QStringLiteral("4100 River Road"),
               QStringLiteral("Modesto, CA 95358"),
               QStringLiteral("77-0412345"),
               {}};
  for (const auto& [box, text] : {std::pair{"Text70", "3"},
                                  {"Text71", "0.00"},
                                  {"Text74", "0.00"},
                                  {"Text33", ""},
                                  {"Text34", ""},
                                  {"Text48", "0"},
                                  {"Text49", "0"},
                                  {"Text79", "0"},
                                  {"Text80", "0"},
                                  {"Text81", "0"},
                                  {"Text82", "0"}}) {
    federal::f943::readDetailBox(r.details, QString::fromLatin1(box), QString::fromLatin1(text));
  }
  r.ssWages = dollars(100000);
  r.medicareWages = dollars(100000);
  r.incomeTaxWithheld = dollars(10000);
  r.totalDeposits = dollars(25300);
  return r;
}

void set(Return943& r, const char* box, const char* text) {
  federal::f943::readDetailBox(r.details, QString::fromLatin1(box), QString::fromLatin1(text));
}

// The 2010 exemption boxes have no entry check of their own: what is no amount there was once read
// as zero and the credit silently dropped.
TEST(F943Details, ABoxThatHoldsNoAmountIsRefusedNamingIt) {
  Return943 r = aReturn();
  try {
    set(r, "Text49", "1,2O0.00");
    ADD_FAILURE() << "not refused";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.description(),
              u"The 943 Details box \"Exempt Wages aft 3/31\" holds \"1,2O0.00\", which is no amount.");
  }
  set(r, "Text49", " 1,200.00 ");
  EXPECT_EQ(r.details.exemptWages, Currency::fromDollars(1200));
  set(r, "Text48", "  ");
  EXPECT_EQ(r.details.exemptCount, u"0");
}

using FieldCase = dispatchtest::FieldCase<Return943>;

class Fields943 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Fields943, WrittenAsTheFormWantsThem) {
  dispatchtest::expectCase(GetParam(), aReturn(), federal::f943::fields943);
}

INSTANTIATE_TEST_SUITE_P(
    F943Pdf, Fields943,
    ::testing::Values(
        FieldCase{"identification",
                  [](Return943&) {},
                  {{"f1-1", "Sunfield Orchards LLC"},
                   {"f1-2", "2025"},
                   {"f1-3", "4100 River Road"},
                   {"f1-4", "77-0412345"},
                   {"f1-5", "Modesto, CA 95358"},
                   {"f1-6", "3"}}},
        FieldCase{"the year's taxes paid in full",
                  [](Return943&) {},
                  {{"f1-7", "100,000"},     {"f1-8", "00"},           {"f1-9", "12,400"},    {"f1-10", "00"},
                   {"f1-11", "100,000"},    {"f1-13", "2,900"},       {"f1-15", "10,000"},   {"f1-17", "25,300"},
                   {"f1-19", "0"},          {"f1-20", "00"},          {"f1-21", "25,300"},   {"f1-23", "0"},
                   {"f1-25", "25,300"},     {"CobraDollars", "0"},    {"f11d-d", "0"},       {"TotDollars", "25,300"},
                   {"f1-27", "25,300"},     {"f14-f-d", "25,300"},    {"f14-h-d", "25,300"}, {"f1-29", "0"},
                   {"f1-30", "00"},         {"f16-d", kNot},          {"f1-68", kNot},       {"f1-70", kNot},
                   {"f1-175", "0"},         {"f1-177", "0"},          {"f1-75", kNot},       {"CobraCount", ""}}},
        FieldCase{"Additional Medicare tax from 2013, a balance due with its voucher",
                  [](Return943& r) { r.addlMedicareWages = dollars(250000); },
                  {{"f1-175", "250,000"},
                   {"f1-176", "00"},
                   {"f1-177", "2,250"},
                   {"f1-178", "00"},
                   {"f1-17", "27,550"},
                   {"f1-21", "27,550"},
                   {"f1-29", "2,250"},
                   {"f1-30", "00"},
                   {"f16-d", kNot},
                   {"f1-68", "77"},
                   {"f1-69", "0412345"},
                   {"f1-70", "2,250"},
                   {"f1-71", "00"},
                   {"f1-72", "Sunfield Orchards LLC"},
                   {"f1-73", "4100 River Road"},
                   {"f1-74", "Modesto, CA 95358"}}},
        FieldCase{"a second street line joined to the first, on the page and the voucher",
                  [](Return943& r) {
                    r.company.street2 = QStringLiteral("Suite 300");
                    r.addlMedicareWages = dollars(250000);
                  },
                  {{"f1-3", "4100 River Road, Suite 300"}, {"f1-73", "4100 River Road, Suite 300"}}},
        FieldCase{"left empty, line 8 takes up the fractions of cents of the recorded liability",
                  [](Return943& r) {
                    set(r, "Text71", "");
                    r.monthlyLiability[13] = dollars(25300) + Currency::fromCents(2);
                    r.totalDeposits = r.monthlyLiability[13];
                  },
                  {{"f1-17", "25,300"}, {"f1-19", "0"}, {"f1-20", "02"}, {"f1-21", "25,300"}, {"f1-22", "02"},
                   {"f1-29", "0"}, {"f1-30", "00"}, {"f1-70", kNot}}},
        FieldCase{"left empty, line 8 takes no difference of 1.01 or more",
                  [](Return943& r) {
                    set(r, "Text71", "");
                    r.monthlyLiability[13] = dollars(25300) + Currency::fromCents(101);
                  },
                  {{"f1-19", "0"}, {"f1-20", "00"}, {"f1-21", "25,300"}}},
        FieldCase{"2012: social security at 10.4% and no Additional Medicare, an overpayment",
                  [](Return943& r) {
                    r.year = 2012;
                    r.addlMedicareWages = dollars(250000);
                  },
                  {{"f1-9", "10,400"},
                   {"f1-175", kNot},
                   {"f1-177", kNot},
                   {"f1-21", "23,300"},
                   {"f1-29", "0"},
                   {"f1-30", "00"},
                   {"f16-d", "2,000"},
                   {"f16-c", "00"},
                   {"f1-68", kNot}}},
        FieldCase{"negative adjustments reduce the totals",
                  [](Return943& r) { set(r, "Text71", "-45.10"); },
                  {{"f1-19", "-45"},
                   {"f1-20", "10"},
                   {"f1-17", "25,300"},
                   {"f1-21", "25,254"},
                   {"f1-22", "90"},
                   {"f16-d", "45"},
                   {"f16-c", "10"}}},
        FieldCase{"a typed adjustment is added to the fractions of cents",
                  [](Return943& r) {
                    set(r, "Text71", "-45.10");
                    r.monthlyLiability[13] = dollars(25300) + Currency::fromCents(2);
                    r.totalDeposits = r.monthlyLiability[13];
                  },
                  {{"f1-19", "-45"}, {"f1-20", "08"}, {"f1-21", "25,254"}, {"f1-22", "92"}, {"f16-d", "45"},
                   {"f16-c", "10"}}},
        FieldCase{"net payments above the net tax by 10.00",
                  [](Return943& r) { r.totalDeposits = dollars(25310); },
                  {{"f1-29", "0"}, {"f1-30", "00"}, {"f16-d", "10"}, {"f16-c", "00"}, {"f1-70", kNot}}},
        FieldCase{"the advance earned income credit comes off the balance",
                  [](Return943& r) {
                    r.year = 2008;
                    r.advanceEic = dollars(500);
                    r.totalDeposits = dollars(24800);
                  },
                  {{"f1-23", "500"}, {"f1-25", "24,800"}, {"f1-29", "0"}, {"f1-30", "00"}, {"f16-d", kNot}}},
        FieldCase{"the prior year's overpayment and COBRA premium assistance",
                  [](Return943& r) {
                    set(r, "Text74", "300.00");
                    set(r, "Text33", "1,200.00");
                    set(r, "Text34", "4");
                    r.totalDeposits = dollars(23800);
                  },
                  {{"CobraDollars", "1,200"},
                   {"CobraCents", "00"},
                   {"CobraCount", "4"},
                   {"f11d-d", "1,200"},
                   {"TotDollars", "24,100"},
                   {"f1-27", "24,100"},
                   {"f1-29", "0"},
                   {"f16-d", kNot}}},
        FieldCase{"an empty COBRA box counts as zero",
                  [](Return943& r) { set(r, "Text33", "  "); },
                  {{"CobraDollars", "0"}, {"f11d-d", "0"}, {"TotDollars", "25,300"}}},
        FieldCase{"2010: the exempt wages and their credit",
                  [](Return943& r) {
                    r.year = 2010;
                    set(r, "Text48", "2");
                    set(r, "Text49", "10,000.00");
                    set(r, "Text79", "620.00");
                    set(r, "Text80", "1");
                    set(r, "Text81", "1,000.00");
                    set(r, "Text82", "62.00");
                  },
                  {{"f1-75", "2"},
                   {"f1-76", "10,000"},
                   {"f1-77", "00"},
                   {"f1-78", "620"},
                   {"f1-80", "1"},
                   {"f1-81", "1,000"},
                   {"f1-83", "62"},
                   {"f1-17", "24,680"},
                   {"f1-21", "24,680"},
                   {"f16-d", "620"}}},
        FieldCase{"exempt wages typed for 2010 count for nothing in 2011",
                  [](Return943& r) {
                    r.year = 2011;
                    set(r, "Text49", "10,000.00");
                    set(r, "Text79", "620.00");
                  },
                  {{"f1-75", kNot}, {"f1-78", kNot}, {"f1-17", "23,300"}}},
        FieldCase{"a monthly depositor's summary: a month without liability stays empty",
                  [](Return943& r) {
                    r.monthlyLiability[1] = dollars(2000);
                    r.monthlyLiability[3] = Currency::fromCents(-1250);
                    r.monthlyLiability[12] = dollars(3000);
                    r.monthlyLiability[13] = dollars(25300);
                  },
                  {{"c1-6", "Yes"},
                   {"c1-5", kNot},
                   {"f1-32", "2,000"},
                   {"f1-33", "00"},
                   {"f1-34", kNot},
                   {"f1-35", kNot},
                   {"f1-36", "-12"},
                   {"f1-37", "50"},
                   {"f1-54", "3,000"},
                   {"f1-55", "00"},
                   {"f1-56", "25,300"},
                   {"f1-57", "00"}}},
        FieldCase{"below 2,500.00 of taxes no schedule is written",
                  [](Return943& r) {
                    r.ssWages = r.medicareWages = Currency();
                    r.incomeTaxWithheld = Currency::fromCents(249999);
                    r.monthlyLiability[1] = r.monthlyLiability[13] = Currency::fromCents(249999);
                  },
                  {{"c1-6", kNot}, {"c1-5", kNot}, {"f1-32", kNot}, {"f1-56", kNot}}},
        FieldCase{"a semiweekly depositor's box at exactly 2,500.00",
                  [](Return943& r) {
                    r.ssWages = r.medicareWages = Currency();
                    r.incomeTaxWithheld = dollars(2500);
                    r.monthlyLiability[1] = r.monthlyLiability[13] = dollars(2500);
                    r.details.schedule = Schedule::Semiweekly;
                  },
                  {{"c1-5", "Yes"}, {"c1-6", kNot}, {"f1-32", kNot}, {"f1-56", kNot}}},
        FieldCase{"2021 with every COVID-era amount zero",
                  [](Return943& r) { r.year = 2021; },
                  {{"f19-d", kNot},    {"f23-d", kNot},    {"f25-d", kNot},      {"f019-d", kNot},
                   {"f026-d", kNot},   {"f24-d", kNot},    {"f24-c", kNot},      {"f13f-d", ""},
                   {"f13f-c", "00"},   {"f5a-1-w-c", "00"}, {"f5a-2-a-c", "00"}, {"f13b-c", "00"},
                   {"f13d-c", "00"},   {"f11b-c", "00"},   {"f11c-c", "00"},     {"f12d-c", "00"},
                   {"f12e-c", "00"},   {"f12f", ""},       {"f13-2f-c", "00"},   {"f10g-c", "00"}}},
        FieldCase{"2021 with COVID-era credits",
                  [](Return943& r) {
                    r.year = 2021;
                    r.covid.sickHealthExpenses = dollars(7);
                    r.covid.line23 = dollars(5);
                    r.covid.cobraCount = 12;
                    r.covid.nonrefCobra = dollars(2);
                    r.covid.refCobra = dollars(3);
                    r.covid.advances7200 = dollars(100);
                    r.covid.sickLeaveWages = dollars(1000);
                    r.covid.sickLeaveTax = dollars(62);
                  },
                  {{"f19-d", "7"},
                   {"f19-c", "00"},
                   {"f23-d", kNot},
                   {"f019-d", "5"},
                   {"f12f", "12"},
                   {"f12e-d", "2"},
                   {"f11d-d", "2"},
                   {"f10g-d", "3"},
                   {"f5a-1-w-d", "1,000"},
                   {"f5a-1-a-d", "62"},
                   {"f1-17", "25,362"},
                   {"TotDollars", "25,360"},
                   {"f14-f-d", "25,303"},
                   {"f14-h-d", "25,203"},
                   {"f1-29", "157"}}},
        FieldCase{"2020: the lines of leave after March 2021 wait for 2021",
                  [](Return943& r) {
                    r.year = 2020;
                    r.covid.line23 = dollars(5);
                    r.covid.line24 = dollars(10);
                    r.covid.nonrefCobra = dollars(2);
                    r.covid.cobraCount = 3;
                    r.covid.deferredEmployerSs = dollars(20);
                  },
                  {{"f23-d", "5"},
                   {"f019-d", kNot},
                   {"f020-d", kNot},
                   {"f24-d", "10"},
                   {"f12e-d", kNot},
                   {"f12f", kNot},
                   {"f13b-d", "20"},
                   {"f14-f-d", "25,330"}}}),
    test::NameByFirstField{});

TEST(F943Pdf, TheRecordOfLiabilityGoesWithASemiweeklyDepositorFrom2500) {
  const struct {
    const char* what;
    Schedule schedule;
    Currency withheld;
    const char* adjustments;
    Currency advanceEic;
    bool attached;
  } cases[] = {
      {"semiweekly at 2,500.00", Schedule::Semiweekly, dollars(2500), "0.00", {}, true},
      {"semiweekly at 2,499.99", Schedule::Semiweekly, Currency::fromCents(249999), "0.00", {}, false},
      {"monthly at 10,000.00", Schedule::Monthly, dollars(10000), "0.00", {}, false},
      {"adjustments count", Schedule::Semiweekly, dollars(2400), "100.00", {}, true},
      {"the advance EIC comes off", Schedule::Semiweekly, dollars(2600), "0.00", dollars(101), false},
  };
  for (const auto& c : cases) {
    Return943 r = aReturn();
    r.ssWages = r.medicareWages = Currency();
    r.incomeTaxWithheld = c.withheld;
    r.advanceEic = c.advanceEic;
    r.details.schedule = c.schedule;
    set(r, "Text71", c.adjustments);
    r.covid.sickLeaveTax = dollars(1000);  // COVID-era amounts play no part in the schedule
    EXPECT_EQ(federal::f943::needsForm943A(r, federal::f943::lines943(r)), c.attached) << c.what;
  }
}

// ---- Form 943-A ---------------------------------------------------------------------------------

TEST(F943APdf, EachDayHasItsField) {
  const struct {
    int month, day;
    const char* title;
  } cases[] = {{1, 1, "f1-3"},   {1, 31, "f1-33"},  {1, 0, "f1-34"},   {2, 1, "f1-35"},   {2, 29, "f1-63"},
               {2, 0, "f1-64"},  {3, 0, "f1-96"},   {4, 30, "f1-126"}, {4, 0, "f1-127"},  {5, 0, "f1-159"},
               {6, 1, "f1-160"}, {6, 0, "f1-190"},  {7, 1, "f2-1"},    {7, 0, "f2-32"},   {8, 0, "f2-64"},
               {9, 0, "f2-95"},  {10, 0, "f2-127"}, {11, 0, "f2-158"}, {12, 1, "f2-159"}, {12, 31, "f2-189"},
               {12, 0, "f2-190"}};
  for (const auto& c : cases) {
    EXPECT_EQ(federal::f943::liabilityField(c.month, c.day), QString::fromLatin1(c.title))
        << c.month << "/" << c.day;
  }
}

TEST(F943APdf, DaysWithALiabilityAndEveryMonthsTotal) {
  federal::f943::Liability943A record;
  record.year = 2023;
  record.name = QStringLiteral("Sunfield Orchards LLC");
  record.ein = QStringLiteral("77 0412345");
  record.grid[1][15] = Currency::fromCents(123456);
  record.grid[1][16] = Currency::fromCents(-1230);
  record.grid[1][32] = Currency::fromCents(122226);
  record.grid[2][29] = dollars(5);  // a day the year does not have is still the form's field
  record.grid[2][32] = dollars(5);
  record.grid[7][1] = dollars(100);
  record.grid[7][32] = dollars(100);
  record.yearTotal = Currency::fromCents(123456 - 1230 + 500 + 10000);
  dispatchtest::expectFields(federal::f943::fields943A(record), {{"f1-1", "Sunfield Orchards LLC"},
                                                                 {"f1-2", "77-0412345"},
                                                                 {"Y1", "2"},
                                                                 {"Y2", "0"},
                                                                 {"Y3", "2"},
                                                                 {"Y4", "3"},
                                                                 {"f1-3", kNot},
                                                                 {"f1-17", "1,234.56"},
                                                                 {"f1-18", "-12.30"},
                                                                 {"f1-34", "1,222.26"},
                                                                 {"f1-63", "5.00"},
                                                                 {"f1-64", "5.00"},
                                                                 {"f1-96", "0.00"},
                                                                 {"f1-190", "0.00"},
                                                                 {"f2-1", "100.00"},
                                                                 {"f2-2", kNot},
                                                                 {"f2-32", "100.00"},
                                                                 {"f2-190", "0.00"},
                                                                 {"f2-191", "1,327.26"}});
}

// ---- Every year's template ------------------------------------------------------------------------

TEST(F943Pdf, EveryYearsTemplateTakesItsFields) {
  QTemporaryDir work;
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  for (int year = 2002; year <= 2026; ++year) {
    Return943 r = aReturn();
    r.year = year;
    r.addlMedicareWages = dollars(250000);
    set(r, "Text33", "1,200.00");
    set(r, "Text49", "10,000.00");
    r.covid.refSickFamily = dollars(40);
    dispatch::FormBuild build(QStringLiteral("FilledIn943.pdf"));
    ASSERT_TRUE(build.load(federal::f943::template943(year))) << year;
    ASSERT_TRUE(build.fill(federal::f943::fields943(r))) << year;
    platform::pdfkit::PdfKit& kit = build.kit();
    const auto field = [&](const char* title) {
      return kit.GetFormFieldValueByTitle(QString::fromLatin1(title));
    };
    EXPECT_EQ(kit.PageCount(), 3) << year;
    EXPECT_EQ(field("f1-2"), QString::number(year));
    EXPECT_EQ(field("f1-4"), u"77-0412345") << year;
    // Additional Medicare from 2013 leaves 1,010.00 due; before, the deposits overpay.
    EXPECT_EQ(QString(field("f1-29") + u'.' + field("f1-30")), year <= 2012 ? u"0.00" : u"1,010.00") << year;
    EXPECT_EQ(field("f1-68"), year <= 2012 ? u"" : u"77") << year << ": the voucher";
    EXPECT_EQ(field("f1-175"), year >= 2013 ? u"250,000" : u"") << year;
    // The form of the year: 2003 to 2005 and from 2025 the 2024 form.
    const int form = year == 2002 || (year >= 2006 && year <= 2024) ? year : 2024;
    const bool cobra = form >= 2009 && form <= 2013;
    const bool research = form >= 2017;
    EXPECT_EQ(field("CobraDollars"), cobra || research ? u"1,200" : u"") << year;
    EXPECT_EQ(field("f1-76"), year == 2010 ? u"10,000" : u"") << year;
    EXPECT_EQ(field("f13c-d"), form >= 2020 ? u"40" : u"") << year;
  }
  EXPECT_TRUE(port.messages().empty());
  shell::resetSettings();
}

TEST(F943APdf, TheTemplateTakesEveryFieldAndKeepsThemApart) {
  QTemporaryDir work;
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  federal::f943::Liability943A record;
  record.year = 2024;
  record.name = QStringLiteral("Sunfield Orchards LLC");
  record.ein = QStringLiteral("77-0412345");
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 32; ++day)
      record.grid[std::size_t(month)][std::size_t(day)] = dollars(month * 100 + day);
  }
  record.yearTotal = dollars(99);
  const dispatch::FormFields fields = federal::f943::fields943A(record);
  dispatch::FormBuild build(QStringLiteral("FilledIn943.pdf"), {QStringLiteral("FilledIn943a.pdf")});
  ASSERT_TRUE(build.load(QStringLiteral("Blank943A.pdf")));
  platform::pdfkit::PdfKit& kit = build.kit();
  EXPECT_EQ(kit.FormFieldCount(), int(fields.values().size()) + kit.PageCount())
      << "a field for every title written, and each page's number";
  ASSERT_TRUE(build.fill(fields));
  ASSERT_TRUE(build.retitleAll(QStringLiteral("-2")));
  for (int i = 1; i <= kit.FormFieldCount(); ++i) EXPECT_TRUE(kit.GetFormFieldTitle(i).endsWith(u"-2"));
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f1-3-2")), u"101.00");
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f1-63-2")), u"229.00");
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f2-190-2")), u"1,232.00");
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f2-191-2")), u"99.00");
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("Y4-2")), u"4");
  EXPECT_TRUE(port.messages().empty());
  shell::resetSettings();
}

// ---- The whole road for a small farm ----------------------------------------------------------------

// The farm's year from its own transactions: the wages, the tax withheld, the liability of each
// payday (the federal tax lines of its paychecks) and the deposits made in the year.
struct FarmYear {
  Currency ssWages, medicareWages, withheld, addlMedicareTax;
  std::map<QDate, Currency> daily;
  std::array<Currency, 13> monthly{};
  Currency liability, deposits;
};

FarmYear farmYear(int year) {
  const qbtest::qb::Company& farm = *federaltest::farmCompany();
  FarmYear out;
  for (const qbtest::qb::Transaction& t : farm.transactionsBetween(QDate(year, 1, 1), QDate(year, 12, 31))) {
    if (t.kind == qbtest::qb::TxnKind::LiabilityCheck) {
      out.deposits += t.amount;
      continue;
    }
    for (const qbtest::qb::TxnLine& line : farm.linesOf(t)) {
      const qbtest::qb::PayrollItem& item = farm.items[std::size_t(line.item)];
      if (!federaltest::form943Item(item)) continue;
      out.daily[t.date] -= line.amount;
      out.monthly[std::size_t(t.date.month())] -= line.amount;
      out.liability -= line.amount;
      if (item.tracking == u"Federal") out.withheld -= line.amount;
      if (item.tracking == u"SS Tax") out.ssWages += line.base;
      if (item.tracking == u"Medicare") out.medicareWages += line.base;
      if (item.tracking == u"Medicare Addl Tax") out.addlMedicareTax -= line.amount;
    }
  }
  return out;
}

class Farm943Form : public federaltest::Farm943Gathering {
 protected:
  void SetUp() override {
    Farm943Gathering::SetUp();
    readyToViewForm();
  }
  QString result() const { return shell::WorkDir + u"FilledIn943.pdf"; }
  QString record() const { return shell::WorkDir + u"FilledIn943a.pdf"; }
  QRadioButton* option(const char* name) const {
    return w->findChild<QRadioButton*>(QString::fromLatin1(name));
  }
  // View Form with nothing asked: the form it shows loaded into `pdf`.
  void viewFormAskingNothing(platform::pdfkit::PdfKit& pdf) {
    SampleGathering::viewFormAskingNothing(result(), pdf);
  }
};

TEST_F(Farm943Form, ASemiweeklyDepositorsReturnOf2025WithItsRecordOfLiability) {
  const FarmYear year = farmYear(2025);
  ASSERT_GT(year.liability, dollars(2500)) << "enough tax for the record of liability";
  ASSERT_GT(year.addlMedicareTax, Currency()) << "an employee above the Additional Medicare threshold";
  gather943(2025);
  EXPECT_EQ(box("Text3")->text(), u"Sunfield Orchards LLC");
  EXPECT_EQ(box("Text70")->text(), QString::number(federaltest::kFarmEmployees)) << "paid in March";
  option("Option11")->click();
  box("Text81")->clear();
  test::writeFile(record(), "last year's record of liability");
  viewForm();
  ASSERT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 1u);
  EXPECT_EQ(reader.starts[0].arguments, QStringList{QDir::toNativeSeparators(result())});
  EXPECT_EQ(box("Text81")->text(), u"") << "the frame is read, not written";

  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(result()));
  EXPECT_EQ(pdf.PageCount(), 5) << "the return's three pages and the record's two";
  const auto field = [&](const QString& title) -> QString { return pdf.GetFormFieldValueByTitle(title); };
  const auto amount = [&](const char* dollarsTitle, const char* centsTitle) -> QString {
    return field(QString::fromLatin1(dollarsTitle)) + u'.' + field(QString::fromLatin1(centsTitle));
  };
  const auto shown = [](Currency c) { return dispatch::moneyTextWithZero(c); };

  EXPECT_EQ(field(QStringLiteral("f1-1")), u"Sunfield Orchards LLC");
  EXPECT_EQ(field(QStringLiteral("f1-2")), u"2025");
  EXPECT_EQ(field(QStringLiteral("f1-3")), u"4100 River Road");
  EXPECT_EQ(field(QStringLiteral("f1-5")), u"Modesto, CA 95358");
  EXPECT_EQ(field(QStringLiteral("f1-4")), box("Text11")->text());
  EXPECT_EQ(field(QStringLiteral("f1-6")), QString::number(federaltest::kFarmEmployees));
  const Currency ssTax = federaltest::atRate(year.ssWages, 124);
  const Currency medicareTax = federaltest::atRate(year.medicareWages, 29);
  EXPECT_EQ(amount("f1-7", "f1-8"), shown(year.ssWages));
  EXPECT_EQ(amount("f1-9", "f1-10"), shown(ssTax));
  EXPECT_EQ(amount("f1-11", "f1-12"), shown(year.medicareWages));
  EXPECT_EQ(amount("f1-13", "f1-14"), shown(medicareTax));
  EXPECT_EQ(amount("f1-15", "f1-16"), shown(year.withheld));
  const Currency addlTax = federaltest::atRate(payroll::AddlMedicareWages, 9);
  EXPECT_EQ(amount("f1-177", "f1-178"), shown(addlTax));
  const Currency total = year.withheld + ssTax + medicareTax + addlTax;
  EXPECT_EQ(amount("f1-17", "f1-18"), shown(total));
  // The taxes worked out from the wages stay within cents of what the paychecks withheld and owed;
  // line 8, left empty in the frame, takes up those cents, so the total tax is the liability.
  ASSERT_LE((total - year.liability).toDouble(), 1.0);
  ASSERT_GE((total - year.liability).toDouble(), -1.0);
  EXPECT_EQ(amount("f1-19", "f1-20"), shown(year.liability - total));
  EXPECT_EQ(amount("f1-21", "f1-22"), shown(year.liability));
  EXPECT_EQ(amount("f1-27", "f1-28"), shown(year.deposits));
  const Currency due = year.liability - year.deposits;
  ASSERT_GT(due, Currency()) << "the last payday's taxes are paid with the return";
  EXPECT_EQ(amount("f1-29", "f1-30"), shown(due));
  EXPECT_EQ(amount("f1-70", "f1-71"), shown(due)) << "the voucher";
  EXPECT_EQ(field(QStringLiteral("c1-5")), u"Yes");
  EXPECT_EQ(field(QStringLiteral("c1-6")), u"Off");
  EXPECT_EQ(field(QStringLiteral("f1-32")), u"") << "no monthly summary";

  // The record of liability: every payday on its day, each month's total and the year's.
  EXPECT_EQ(field(QStringLiteral("f1-1-2")), u"Sunfield Orchards LLC");
  EXPECT_EQ(field(QStringLiteral("Y1-2")) + field(QStringLiteral("Y4-2")), u"25");
  ASSERT_GE(year.daily.size(), 26u);
  for (const auto& [date, liability] : year.daily) {
    EXPECT_EQ(field(federal::f943::liabilityField(date.month(), date.day()) + u"-2"), shown(liability))
        << date.toString(Qt::ISODate).toStdString();
  }
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(field(federal::f943::liabilityField(month, 0) + u"-2"), shown(year.monthly[std::size_t(month)]))
        << month;
  }
  EXPECT_EQ(field(QStringLiteral("f2-191-2")), shown(year.liability));
  EXPECT_EQ(field(federal::f943::liabilityField(1, 1) + u"-2"), u"") << "a day without a payday stays empty";

  const QString text = test::pdf::pageText(result(), 1);
  EXPECT_TRUE(text.contains(u"1 Number of agricultural employees"));
  EXPECT_TRUE(text.contains(field(QStringLiteral("f1-7"))));
  dispatchtest::keepRendering(result(), QStringLiteral("FilledIn943-2025-page1"));
}

TEST_F(Farm943Form, AMonthlyDepositorsSummaryOf2024) {
  const FarmYear year = farmYear(2024);
  gather943(2024);
  ASSERT_TRUE(option("Option12")->isChecked()) << "monthly is the frame's default";
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(result()));
  EXPECT_EQ(pdf.PageCount(), 3) << "no record of liability";
  const auto field = [&](int number) {
    return pdf.GetFormFieldValueByTitle(QStringLiteral("f1-%1").arg(number));
  };
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("c1-6")), u"Yes");
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(QString(field(30 + 2 * month) + u'.' + field(31 + 2 * month)),
              dispatch::moneyTextWithZero(year.monthly[std::size_t(month)]))
        << month;
  }
  EXPECT_EQ(QString(field(56) + u'.' + field(57)), dispatch::moneyTextWithZero(year.liability));
}

// An adjustment typed in the frame's "Line 8 Adjustments" is added to the fractions of cents: the
// current year's adjustments are both, and the total taxes and the balance follow. It is part of the
// year's liability: it goes on the year's last payday, in December of the monthly summary and on its
// day of Form 943-A (one below zero larger than that payday's liability taken from the paydays before
// it), so the summary's total and the record's are line 11 and nothing is asked.
TEST_F(Farm943Form, AnAdjustmentTypedInTheFrameIsInTheSummaryAndTheRecordOfLiability) {
  const FarmYear year = farmYear(2024);
  const auto shown = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  const auto lastPayday = std::prev(year.daily.end());
  ASSERT_EQ(lastPayday->first.month(), 12);
  ASSERT_GT(lastPayday->second, dollars(25)) << "the last payday takes the whole adjustment";
  for (const char* entry : {"-25.00", "25.00"}) {
    for (const bool semiweekly : {false, true}) {
      SCOPED_TRACE(std::string(entry) + (semiweekly ? " semiweekly" : " monthly"));
      const Currency typed = Currency::parse(QString::fromLatin1(entry)).value();
      QApplication::setActiveWindow(w);  // back from the viewer, for the year box to take the year
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      gather943(2024);
      const Currency taxes = year.withheld + federaltest::atRate(year.ssWages, 124) +
                             federaltest::atRate(year.medicareWages, 29) +
                             federaltest::atRate(payroll::AddlMedicareWages, 9);
      const Currency fractions = year.liability - taxes;
      ASSERT_FALSE(fractions.isZero()) << "cents between the paychecks and the rates";
      option(semiweekly ? "Option11" : "Option12")->click();
      box("Text71")->setText(QString::fromLatin1(entry));
      platform::pdfkit::PdfKit pdf;
      ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
      const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
      const auto amount = dispatchtest::amountReader(pdf);
      EXPECT_EQ(amount("f1-19", "f1-20"), shown(typed + fractions))
          << "line 10: the typed amount and the fractions";
      const QString line11 = amount("f1-21", "f1-22");
      EXPECT_EQ(line11, shown(year.liability + typed)) << "line 11";
      EXPECT_EQ(amount("TotDollars", "TotCents"), line11) << "line 13";
      const Currency due = year.liability + typed - year.deposits;
      ASSERT_GT(due, Currency());
      EXPECT_EQ(amount("f1-29", "f1-30"), shown(due)) << "the balance due";
      EXPECT_EQ(amount("f1-70", "f1-71"), shown(due)) << "the voucher";
      if (!semiweekly) {
        EXPECT_EQ(field(u"c1-6"_s), u"Yes");
        EXPECT_EQ(amount("f1-32", "f1-33"), shown(year.monthly[1])) << "January as recorded";
        EXPECT_EQ(amount("f1-54", "f1-55"), shown(year.monthly[12] + typed))
            << "December with the adjustment";
        EXPECT_EQ(amount("f1-56", "f1-57"), line11) << "the summary's total is line 11";
        continue;
      }
      EXPECT_EQ(field(u"c1-5"_s), u"Yes");
      EXPECT_EQ(pdf.PageCount(), 5) << "the record of liability after the return";
      const auto record = [&](const QDate& d) {
        return field(federal::f943::liabilityField(d.month(), d.day()) + u"-2");
      };
      EXPECT_EQ(record(lastPayday->first), shown(lastPayday->second + typed)) << "the last payday";
      EXPECT_EQ(record(std::prev(lastPayday)->first), shown(std::prev(lastPayday)->second))
          << "the payday before it as recorded";
      EXPECT_EQ(field(federal::f943::liabilityField(12, 0) + u"-2"), shown(year.monthly[12] + typed));
      EXPECT_EQ(field(u"f2-191-2"_s), line11) << "the record's total is line 11";
    }
  }
}

// An adjustment below zero larger than the year's last payday is taken from the paydays before it,
// latest first, none below zero.
TEST_F(Farm943Form, AnAdjustmentLargerThanTheLastPaydayIsTakenFromThePaydaysBeforeIt) {
  const FarmYear year = farmYear(2024);
  const auto shown = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  const auto last = std::prev(year.daily.end()), before = std::prev(last), earlier = std::prev(before);
  ASSERT_EQ(before->first.month(), 12) << "two paydays in December";
  const Currency typed = -(last->second + dollars(100));
  ASSERT_GT(before->second, dollars(100));
  gather943(2024);
  option("Option11")->click();
  box("Text71")->setText(shown(typed));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
  const auto record = [&](const QDate& d) {
    return field(federal::f943::liabilityField(d.month(), d.day()) + u"-2");
  };
  EXPECT_EQ(record(last->first), u"") << "the last payday taken to nothing";
  EXPECT_EQ(record(before->first), shown(before->second - dollars(100)));
  EXPECT_EQ(record(earlier->first), shown(earlier->second));
  EXPECT_EQ(field(u"f2-191-2"_s), dispatchtest::amountReader(pdf)("f1-21", "f1-22")) << "line 11";
}

// Up to 2016 the frame's "Cobra Amount" is COBRA premium assistance, which the form counts as a deposit
// made on the first day of the period: it never lowers the record of liability. The monthly summary
// keeps January as the payroll recorded it and totals the taxes after adjustments (line 11), and
// nothing is asked.
TEST_F(Farm943Form, The943Of2013KeepsItsCobraAssistanceOutOfTheMonthlySummary) {
  static const std::shared_ptr<const qbtest::qb::Company> farm =
      federaltest::makeFarm(federaltest::FarmDeposits::TwoDaysLaterButTheYearsLast,
                            *qbtest::movedBack(*qbtest::sampleCompany(), 12));
  useCompany(farm);
  gather943(2013);
  ASSERT_TRUE(option("Option12")->isChecked()) << "monthly is the frame's default";
  const Currency january = payroll::MonthlyLiability[1];
  ASSERT_GT(january, dollars(1000));
  box("Text33")->setText(QStringLiteral("1,000.00"));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  const auto shown = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  EXPECT_EQ(amount("CobraDollars", "CobraCents"), u"1,000.00");
  const QString line11 = amount("f1-21", "f1-22");
  EXPECT_EQ(amount("f1-32", "f1-33"), shown(january)) << "January as the payroll recorded it";
  EXPECT_EQ(amount("f1-56", "f1-57"), line11) << "the year's total is the taxes after adjustments";
  EXPECT_EQ(amount("f1-56", "f1-57"), shown(payroll::MonthlyLiability[13]));
}

// The research credit ("Cobra Amount" from 2017) is taken from the year's first payroll payment on:
// a monthly depositor's summary totals the taxes after the credit, January lower by it; a semiweekly
// depositor's Form 943-A takes the first payday to nothing and the rest from the next. Nothing is
// asked.
TEST_F(Farm943Form, TheResearchCreditIsTakenFromTheFirstPaydayOnInTheSummaryAndTheRecord) {
  const auto shown = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  for (const int y : {2024, 2025}) {
    SCOPED_TRACE(y);
    const FarmYear year = farmYear(y);
    const bool semiweekly = y == 2025;
    ASSERT_GE(year.daily.size(), 2u);
    const auto first = year.daily.begin(), second = std::next(first);
    ASSERT_EQ(first->first.month(), second->first.month()) << "two paydays in January";
    const Currency credit = semiweekly ? first->second + dollars(100) : dollars(1000);
    ASSERT_GT(year.monthly[1], credit);

    QApplication::setActiveWindow(w);  // back from the viewer, for the year box to take the year
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    gather943(y);
    option(semiweekly ? "Option11" : "Option12")->click();
    box("Text33")->setText(shown(credit));
    viewForm();
    ASSERT_TRUE(port->allUsed()) << "nothing asked";
    platform::pdfkit::PdfKit pdf;
    ASSERT_TRUE(pdf.LoadFromFile(result()));
    const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
    const auto amount = dispatchtest::amountReader(pdf);
    const QString netTaxes = amount("TotDollars", "TotCents");
    ASSERT_EQ(netTaxes, shown(year.liability - credit)) << "line 13, after the credit";
    if (!semiweekly) {
      EXPECT_EQ(amount("f1-32", "f1-33"), shown(year.monthly[1] - credit)) << "January";
      EXPECT_EQ(amount("f1-34", "f1-35"), shown(year.monthly[2])) << "February";
      EXPECT_EQ(amount("f1-56", "f1-57"), netTaxes) << "the year's total";
      continue;
    }
    const auto record = [&](const QDate& d) {
      return field(federal::f943::liabilityField(d.month(), d.day()) + u"-2");
    };
    EXPECT_EQ(record(first->first), u"") << "the first payday taken to nothing";
    EXPECT_EQ(record(second->first), shown(second->second - dollars(100)));
    EXPECT_EQ(record(std::next(second)->first), shown(std::next(second)->second));
    EXPECT_EQ(field(federal::f943::liabilityField(1, 0) + u"-2"), shown(year.monthly[1] - credit));
    EXPECT_EQ(field(u"f2-191-2"_s), netTaxes) << "the year's total";
  }
}

// The sample company a year earlier as an agricultural employer, with a correction the clerk
// recorded in its payroll: March 21, 2024's social security lowered, or raised, by 25.00, beside the
// payroll's own rounding of March 31. The record of liability holds it on its day and the taxes
// worked out from the wages do not: "Liability Differs" names both with their days, and the fractions
// of cents beside them that the line no longer carries, and advises adding the whole to "Line 8
// Adjustments", which closes the difference. Typed as advised, nothing is asked again: the monthly
// summary or Form 943-A is as the payroll recorded it (the correction once, on its day; nothing of it
// on the year's last payday) and its total is line 11 to the cent.
struct PayrollAdjustment943 {
  const char* text;
  const char* change;
  bool semiweekly;
  const char* taxes;   // line 11 as gathered
  const char* record;  // and line 11 with the advised adjustment
};
void PrintTo(const PayrollAdjustment943& c, std::ostream* os) { *os << c.text; }
class Sample943PayrollAdjustment : public Farm943Form,
                                   public ::testing::WithParamInterface<PayrollAdjustment943> {};

TEST_P(Sample943PayrollAdjustment, AskedOnceThenTypedAsAdvisedTheCorrectionIsInTheRecordOnceOnItsDay) {
  const PayrollAdjustment943& c = GetParam();
  const Currency change = Currency::parse(QString::fromLatin1(c.change)).value();
  useCompany(qbtest::movedBack(*federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), change), 1));
  gather943(2024);
  option(c.semiweekly ? "Option11" : "Option12")->click();
  const auto money = [](Currency a) { return dispatch::moneyTextWithZero(a); };
  const federal::YearLiabilities recorded = federal::currentYearLiabilities();
  ASSERT_EQ(recorded[3][31], Currency::fromCents(2)) << "the payroll's own rounding";
  ASSERT_EQ(money(payroll::MonthlyLiability[13]), QString::fromLatin1(c.record));
  std::size_t lastPayday = 31;  // December's last day with a liability: the year's last payday
  while (lastPayday > 1 && recorded[12][lastPayday].isZero()) --lastPayday;
  ASSERT_GT(recorded[12][lastPayday], Currency());
  const auto parsed = [](const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); };
  const Currency advised = parsed(c.record) - parsed(c.taxes);  // with the rounding and the fractions
  port->expectMessage(
      federaltest::askedOfPayrollAdjustment(
          parsed(c.taxes), parsed(c.record), change, 2024,
          u"add %1 to \"Line 8 Adjustments\" of the main window's 943 Details: the return adds it "
          "to the fractions of cents as its current year's adjustments"_s,
          federaltest::kLastPayday2024),
      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";

  box("Text71")->setText(money(advised));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
  const auto amount = dispatchtest::amountReader(pdf);
  const QString line11 = amount("f1-21", "f1-22");
  EXPECT_EQ(line11, QString::fromLatin1(c.record));
  QString total;
  if (c.semiweekly) {
    EXPECT_EQ(pdf.PageCount(), 5) << "the record of liability after the return";
    const auto day = [&](int month, int d) { return field(federal::f943::liabilityField(month, d) + u"-2"); };
    EXPECT_EQ(day(3, 21), money(recorded[3][21])) << "March 21 with the correction";
    EXPECT_EQ(day(3, 31), money(recorded[3][31])) << "March 31, the rounding";
    EXPECT_EQ(day(3, 0), money(recorded[3][32])) << "March";
    EXPECT_EQ(day(12, int(lastPayday)), money(recorded[12][lastPayday])) << "the last payday as recorded";
    total = field(u"f2-191-2"_s);
  } else {
    EXPECT_EQ(field(u"c1-6"_s), u"Yes");
    EXPECT_EQ(amount("f1-36", "f1-37"), money(recorded[3][32])) << "March, the correction once";
    EXPECT_EQ(amount("f1-54", "f1-55"), money(recorded[12][32])) << "December as recorded";
    total = amount("f1-56", "f1-57");
  }
  EXPECT_EQ(total, line11) << "the record is line 11 to the cent";
}

INSTANTIATE_TEST_SUITE_P(
    F943Pdf, Sample943PayrollAdjustment,
    ::testing::Values(PayrollAdjustment943{"lowering, monthly", "-25.00", false, "575,520.56", "575,495.65"},
                      PayrollAdjustment943{"lowering, semiweekly", "-25.00", true, "575,520.56",
                                           "575,495.65"},
                      PayrollAdjustment943{"raising, semiweekly", "25.00", true, "575,520.56", "575,545.65"}),
    test::NameByFirstField{});

// The record of liability a 2024 Form 943 prints, as every form is read back: Form 943-A's days for a
// semiweekly depositor (each day blank or at zero or above, a month's total its days', the days summing
// to its total), the monthly summary's months otherwise (none below zero, summing to its total); that
// total.
Currency recordOf943(const platform::pdfkit::PdfKit& pdf, bool semiweekly) {
  const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
  const auto parsed = [](const QString& text) {
    return text.isEmpty() || text == u"." ? Currency()
                                          : Currency::parse(text).value_or(Currency::fromDollars(-1));
  };
  Currency sum;
  if (semiweekly) {
    for (int month = 1; month <= 12; ++month) {
      Currency days;
      for (int day = 1; day <= 31; ++day) {
        if (!QDate::isValid(2024, month, day)) continue;
        const Currency amount = parsed(field(federal::f943::liabilityField(month, day) + u"-2"));
        EXPECT_GE(amount, Currency()) << month << "/" << day << " printed below zero";
        days += amount;
      }
      EXPECT_EQ(parsed(field(federal::f943::liabilityField(month, 0) + u"-2")), days) << "month " << month;
      sum += days;
    }
    const Currency total = parsed(field(u"f2-191-2"_s));
    EXPECT_EQ(sum, total) << "Form 943-A's days";
    return total;
  }
  const auto amount = dispatchtest::amountReader(pdf);
  for (int month = 1; month <= 12; ++month) {
    const QByteArray dollars = "f1-" + QByteArray::number(30 + 2 * month),
                     cents = "f1-" + QByteArray::number(31 + 2 * month);
    const Currency m = parsed(amount(dollars.constData(), cents.constData()));
    EXPECT_GE(m, Currency()) << "month " << month << " printed below zero";
    sum += m;
  }
  const Currency total = parsed(amount("f1-56", "f1-57"));
  EXPECT_EQ(sum, total) << "the monthly summary's months";
  return total;
}

// The same correction on a day without wages (March 14, 2024, between paydays) for a semiweekly
// depositor with Form 943-A: asked once, advising the whole the line needs; with that advice typed, or
// the round -25.00 a clerk types, nothing is asked again, no day of Form 943-A is below zero (March 14
// is blank, its decrease taken from March 21, the liability after it), and its total is line 11.
class Sample943OffPaydayCorrection : public Farm943Form, public ::testing::WithParamInterface<const char*> {};

TEST_P(Sample943OffPaydayCorrection, NoDayOfForm943AIsBelowZeroAndItsTotalIsLine11) {
  const Currency change = Currency::fromDollars(-25);
  useCompany(qbtest::movedBack(*federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 14), change), 1));
  gather943(2024);
  option("Option11")->click();
  const auto money = [](Currency a) { return dispatch::moneyTextWithZero(a); };
  const federal::YearLiabilities recorded = federal::currentYearLiabilities();
  ASSERT_EQ(recorded[3][14], change) << "the correction alone on its day";
  const Currency record = payroll::MonthlyLiability[13], taxes = Currency::parse(u"575,520.56"_s).value();
  const Currency advised = record - taxes;
  port->expectMessage(
      federaltest::askedOfPayrollAdjustments(
          taxes, record, u"-25.00 on 03/14/2024 and 0.02 on 03/31/2024"_s, change + Currency::fromCents(2),
          u"add %1 to \"Line 8 Adjustments\" of the main window's 943 Details: the return adds "
          "it to the fractions of cents as its current year's adjustments"_s,
          federaltest::kLastPayday2024),
      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());

  const Currency typed = GetParam() ? Currency::parse(QString::fromLatin1(GetParam())).value() : advised;
  box("Text71")->setText(money(typed));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  ASSERT_EQ(pdf.PageCount(), 5) << "the record of liability after the return";
  const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
  const auto onRecord = [&](int month, int day) {
    const QString text = field(federal::f943::liabilityField(month, day) + u"-2");
    return text.isEmpty() ? Currency() : Currency::parse(text).value();
  };
  // What the typed adjustment holds beyond the correction and the fractions beside it goes on the
  // year's last payday.
  const Currency beyond = typed - advised;
  std::size_t lastPayday = 31;
  while (lastPayday > 1 && recorded[12][lastPayday].isZero()) --lastPayday;
  const Currency days = recordOf943(pdf, true);
  EXPECT_EQ(onRecord(3, 14), Currency()) << "March 14 blank";
  EXPECT_EQ(onRecord(3, 21), recorded[3][21] + change) << "March 21 with the correction";
  EXPECT_EQ(onRecord(12, int(lastPayday)), recorded[12][lastPayday] + beyond) << "the last payday";
  const QString line11 = dispatchtest::amountReader(pdf)("f1-21", "f1-22");
  EXPECT_EQ(line11, money(record + beyond));
  EXPECT_EQ(field(u"f2-191-2"_s), line11) << "Form 943-A's total is line 11";
  EXPECT_EQ(money(days), line11) << "and the sum of its days";
}

INSTANTIATE_TEST_SUITE_P(F943Pdf, Sample943OffPaydayCorrection, ::testing::Values(nullptr, "-25.00"),
                         [](const ::testing::TestParamInfo<const char*>& typed) {
                           return typed.param ? "typed_25" : "as_advised";
                         });

// A monthly depositor's summary keeps a correction of the payroll in its month where the month holds
// it: the -25.00 of social security on March 31, 2024 (a day without wages, after March's last payday)
// stays in March, nothing of it in April. With the amount "Liability Differs" advises typed in "Line 8
// Adjustments", nothing is asked again and the summary's total is line 11.
TEST_F(Farm943Form, AMonthlySummaryKeepsACorrectionInItsMonth) {
  useCompany(qbtest::movedBack(
      *federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 31), Currency::fromDollars(-25)), 1));
  gather943(2024);
  option("Option12")->click();
  const Currency taxes = Currency::parse(u"575,520.56"_s).value();
  box("Text71")->setText(dispatch::moneyTextWithZero(payroll::MonthlyLiability[13] - taxes));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f1-36", "f1-37"), u"44,176.43") << "March with its correction";
  EXPECT_EQ(amount("f1-38", "f1-39"), u"45,060.29") << "April as recorded";
  EXPECT_EQ(amount("f1-56", "f1-57"), amount("f1-21", "f1-22")) << "the summary's total is line 11";
}

// What "Liability Differs" asks of the 2024 return (the sample moved back a year) whose payroll lowered
// social security by 25.00 on March 21, with `typed` in "Line 8 Adjustments": whether the box holds the
// correction already is left open; Yes puts the difference on the year's last payday.
QString askedBesideTheCorrectionOfMarch21(Currency typed) {
  const Currency recorded = payroll::MonthlyLiability[13];
  const Currency taxesOnWages = Currency::parse(u"575,520.56"_s).value();
  const QString box = dispatch::moneyTextWithZero(typed);
  return federaltest::askedOfPayrollAdjustments(
      taxesOnWages + typed, recorded + typed, u"-25.00 on 03/21/2024 and 0.02 on 03/31/2024"_s,
      Currency::fromCents(-2498),
      u"add %1 to \"Line 8 Adjustments\" of the main window's 943 Details: the return adds it to the "
      "fractions of cents as its current year's adjustments"_s,
      federaltest::kLastPayday2024, u", with the adjustments of %1 on the period's last paydays"_s.arg(box),
      u"the adjustment of %1 typed in \"Line 8 Adjustments\" of the main window's 943 Details"_s.arg(box));
}

// "Line 8 Adjustments" is the one box of the year's adjustment. Where it holds the clerk's own
// adjustment of the other sign (+100.00 beside the payroll's -25.00 on March 21, 2024), "Liability
// Differs" advises adding the payroll's correction to it; added to the letter, nothing is asked again
// and the summary's total is line 11 to the cent. His own adjustment alone is asked about.
TEST_F(Farm943Form, TheAdviceAddedToTheClerksOwnAdjustmentEndsTheQuestion) {
  useCompany(qbtest::movedBack(
      *federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), Currency::fromDollars(-25)), 1));
  gather943(2024);
  option("Option12")->click();
  const auto money = [](Currency a) { return dispatch::moneyTextWithZero(a); };
  const Currency hundred = Currency::fromDollars(100);
  const Currency recorded = payroll::MonthlyLiability[13];
  const Currency taxesOnWages = Currency::parse(u"575,520.56"_s).value();
  const Currency advised = recorded - taxesOnWages;  // the correction, the rounding and the fractions
  box("Text71")->setText(u"100.00"_s);
  port->expectMessage(askedBesideTheCorrectionOfMarch21(hundred), base::Answer::No,
                      QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";

  box("Text71")->setText(money(hundred + advised));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  const QString line11 = amount("f1-21", "f1-22");
  EXPECT_EQ(line11, money(recorded + hundred));
  EXPECT_EQ(amount("f1-56", "f1-57"), line11) << "the summary's total is line 11 to the cent";
}

// "Line 8 Adjustments" typed beside the payroll's -25.00 of March 21, 2024 in a run that was never
// asked: the clerk's +100.00 with the payroll's correction in it (75.09). No figure tells his part from
// the payroll's, so "Liability Differs" leaves open whether the box holds the correction already, and Yes
// makes the form with its record of liability (the monthly summary, or Form 943-A) line 11 to the cent.
class Sample943BoxNeverAsked : public Farm943Form, public ::testing::WithParamInterface<bool> {};

TEST_P(Sample943BoxNeverAsked, YesMakesTheRecordLine11ToTheCent) {
  const bool semiweekly = GetParam();
  useCompany(qbtest::movedBack(
      *federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), Currency::fromDollars(-25)), 1));
  gather943(2024);
  option(semiweekly ? "Option11" : "Option12")->click();
  const Currency recorded = payroll::MonthlyLiability[13];
  const Currency taxesOnWages = Currency::parse(u"575,520.56"_s).value();
  ASSERT_EQ(dispatch::moneyTextWithZero(recorded - taxesOnWages), u"-24.91");
  const Currency typed = Currency::parse(u"75.09"_s).value();
  box("Text71")->setText(u"75.09"_s);
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAnsweringYes(result(), askedBesideTheCorrectionOfMarch21(typed), pdf));
  EXPECT_EQ(pdf.PageCount(), semiweekly ? 5 : 3);
  const QString line11 = dispatchtest::amountReader(pdf)("f1-21", "f1-22");
  EXPECT_EQ(line11, u"575,595.65");
  EXPECT_EQ(dispatch::moneyTextWithZero(recordOf943(pdf, semiweekly)), line11) << "the record is line 11";
}

INSTANTIATE_TEST_SUITE_P(F943Pdf, Sample943BoxNeverAsked, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& semiweekly) {
                           return semiweekly.param ? "with_Form_943A" : "monthly";
                         });

// A wage correction with the employee's share of its tax alone is in the return through its wages:
// asked, no adjustment advised, the payroll to be corrected in QuickBooks.
TEST_F(Farm943Form, AWageCorrectionWithOneShareIsNeverAdvisedAsAnAdjustment) {
  const Currency thousand = Currency::fromDollars(1000);
  useCompany(qbtest::movedBack(
      *federaltest::companyWithPayrollAdjustments(
          {{QDate(2025, 3, 21), "Social Security Employee", Currency::fromCents(6200), thousand},
           {QDate(2025, 3, 21), "Medicare Employee", Currency::fromCents(1450), thousand}}),
      1));
  gather943(2024);
  option("Option12")->click();
  const Currency taxes = Currency::parse(u"575,520.56"_s).value() + Currency::fromDollars(153);
  port->expectMessage(federaltest::askedOfNothingToType(taxes, payroll::MonthlyLiability[13], false,
                                                        federaltest::kLastPayday2024),
                      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";
}

// A farm that deposits December's taxes in January: each year's return counts the deposits that paid
// its own year's liabilities, whenever they were made, so neither year owes nor is overpaid.
class Farm943PayingDecemberInJanuary : public Farm943Form {
 protected:
  void SetUp() override {
    Farm943Form::SetUp();
    useCompany(farm);
  }
  const std::shared_ptr<const qbtest::qb::Company> farm =
      federaltest::makeFarm(federaltest::FarmDeposits::DecemberInJanuary);
};

TEST_F(Farm943PayingDecemberInJanuary, EachYearCountsTheDepositsThatPaidItsLiabilities) {
  for (const int year : {2024, 2025}) {
    SCOPED_TRACE(year);
    // The deposits made in the January after the year, and those that paid the year before.
    Currency paidNextJanuary, paidForTheYearBefore;
    for (const qbtest::qb::Transaction& t :
         farm->transactionsBetween(QDate(year, 1, 1), QDate(year + 1, 1, 31))) {
      if (t.kind != qbtest::qb::TxnKind::LiabilityCheck) continue;
      if (t.date.year() > year) paidNextJanuary += t.amount;
      if (t.paidThrough.year() < year) paidForTheYearBefore += t.amount;
    }
    ASSERT_GT(paidNextJanuary, Currency()) << "December's taxes are paid in January";
    if (year == 2025) {
      ASSERT_GT(paidForTheYearBefore, Currency()) << "2024's December was paid in 2025";
    }

    QApplication::setActiveWindow(w);  // back from the viewer, for the year box to take the year
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    gather943(year);
    viewForm();
    ASSERT_TRUE(port->allUsed());
    platform::pdfkit::PdfKit pdf;
    ASSERT_TRUE(pdf.LoadFromFile(result()));
    const auto field = [&](const char* title) {
      return pdf.GetFormFieldValueByTitle(QString::fromLatin1(title));
    };
    const auto amount = [&](const char* dollars, const char* cents) {
      return QString(field(dollars) + u'.' + field(cents));
    };
    const QString liability = amount("f1-21", "f1-22");
    EXPECT_EQ(liability, dispatch::moneyTextWithZero(farmYear(year).liability));
    EXPECT_EQ(amount("f1-27", "f1-28"), liability) << "deposits: every payday of the year paid";
    EXPECT_EQ(amount("f1-29", "f1-30"), QStringLiteral("0.00")) << "nothing due";
    EXPECT_EQ(QString(field("f16-d") + field("f16-c")), QString()) << "no overpayment";
  }
}

TEST_F(Farm943Form, AFailedRecordOfLiabilityStopsTheReturn) {
  gather943(2025);
  option("Option11")->click();
  QTemporaryDir programFolder;
  ASSERT_TRUE(QFile::copy(test::programDir() + u"/Blank9432024.pdf",
                          programFolder.filePath(QStringLiteral("Blank9432024.pdf"))));
  shell::AppFolder = programFolder.path() + u'/';
  test::writeFile(result(), "last year's return");
  test::writeFile(record(), "last year's record of liability");
  viewFormMissing("Blank943A.pdf", result());
  EXPECT_FALSE(QFile::exists(record())) << "no older record of liability is left to be merged";
}

}  // namespace
