// The fields of the California wage reports from a company row and wage-list pages: the DE 9 page,
// a DE 9C (and DE-6) page and a DE-3BHW page, each a table of title -> value; and every template
// carries each title its builder writes.

#include "dispatch/field_cases.h"
#include "dispatch/formfill.h"
#include "platform/pdfkit/blankform.h"
#include "platform/pdfkit/pdftext.h"
#include "shell/settings.h"
#include "states/ca/de3bhwpdf.h"
#include "states/ca/de6pdf.h"
#include "states/ca/de9pdf.h"
#include "support/case_name.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <functional>

namespace {

using base::Currency;
using states::ca::De9Return;
using states::common::CompanyRecord;
using states::common::WagePage;
using states::common::WageSlot;

// As an expected value, null stands for a title the builder must not write at all. An empty string
// instead means the title is written with an empty value.
const char* const kNot = nullptr;

// A company row returned by value, so a case can change its copy freely. The figures are picked
// for their formatting and do not add up as a tax return: 3.40% of 7000.00 is not 12,345.60. The
// builders are expected to print what the row holds without computing it again.
CompanyRecord aCompany() {
  CompanyRecord c;
  c.quarterEnded = QStringLiteral("03/31/25");
  c.dueDate = QStringLiteral("04/01/25");
  c.delinquent = QStringLiteral("04/30/25");
  c.year = QStringLiteral("25");
  c.quarter = QStringLiteral("1");
  c.empAcctNo = QStringLiteral("123-4567-8");
  c.companyName = QStringLiteral("Harbor & Pine Outfitters, Inc.");
  c.address1 = QStringLiteral("100 Pier Way");
  c.address2 = QStringLiteral("San Francisco, CA 94103");
  c.fedId1 = QStringLiteral("94-3176582");
  // An unused text is one blank, not an empty string, and reaches the form as that blank. In the
  // two tick fields below, a blank means not ticked.
  c.fedId2 = QStringLiteral(" ");
  c.fedId3 = QStringLiteral(" ");
  c.noPayroll = QStringLiteral(" ");
  c.finalReport = QStringLiteral(" ");
  // One digit, zero and two digits. The zero matters most: the DE 9C shows it as empty, the
  // DE-3BHW as 0.
  c.firstMonth = 3;
  c.secondMonth = 0;
  c.thirdMonth = 12;
  c.totalWages = Currency::fromCents(1234550);
  // Rates are held as currency amounts in percent, so 340 cents prints as 3.40% and the 10 cents
  // of the ETT rate as .10%, with no zero before the point.
  c.uiRate = Currency::fromCents(340);
  c.uiWages = Currency::fromDollars(7000);
  c.uiAmount = Currency::fromCents(1234560);
  c.ettRate = Currency::fromCents(10);
  c.ettAmount = Currency::fromDollars(7);
  c.diRate = Currency::fromCents(120);
  c.diWages = Currency::fromCents(10);
  // An explicit zero, expected on the form as .00.
  c.diAmount = Currency();
  c.pitWithheld = Currency::fromCents(5125);
  c.subtotal = Currency::fromCents(44439);
  c.previousPayments = Currency::fromDollars(500);
  // 444.39 less the 500.00 already paid is -55.61, which brings a minus sign into the formatted
  // values.
  c.due = -Currency::fromCents(5561);
  return c;
}

WageSlot employee(const char* ss, const char* first, const char* middle, const char* last,
                  std::int64_t grossCents) {
  WageSlot s;
  // This name leaves out the middle initial. The DE-3BHW cases expect "ANA Q ORTIZ", so that form
  // has to put its name together from the separate parts.
  s.name = QStringLiteral("%1 %2").arg(QString::fromLatin1(first), QString::fromLatin1(last));
  s.ss = QString::fromLatin1(ss);
  s.first = QString::fromLatin1(first);
  s.middle = QString::fromLatin1(middle);
  s.last = QString::fromLatin1(last);
  s.gross = Currency::fromCents(grossCents);
  // Always 100.00 below the gross, so the two wage columns cannot be mixed up unnoticed: 1234.56
  // goes with 1134.56.
  s.adjGross = Currency::fromCents(grossCents - 10000);
  s.pit = Currency::fromCents(1025);
  return s;
}

// Page 1 of 2 with `filled` employees in its first slots, the rest empty as the wage-list step
// leaves them (no name, no social security number).
WagePage aPage(int count, int filled, int pageNumber = 1) {
  // `count` is the number of slots on the form, seven for the DE 9C and four for the DE-3BHW;
  // `filled` may be anything from zero to that count.
  WagePage p;
  p.pageNumber = pageNumber;
  p.totalPages = 2;
  for (int i = 0; i < count; ++i) {
    // The gross rises by one cent per slot, 1234.56 and then 1234.57, so a value taken from the
    // wrong slot shows.
    p.entries.push_back(i < filled ? employee("555-12-3456", "ANA", "Q", "ORTIZ", 123456 + i) : WageSlot());
  }
  // The page totals are fixed and do not follow `filled`. The gross happens to be the sum of two
  // employees, but a page with one employee still expects 2469.13, so the builder must take the
  // total from the page and not add up the slots.
  p.pageGross = Currency::fromCents(246913);
  p.pageAdjGross = Currency::fromDollars(2000);
  p.pagePit = Currency::fromCents(2050);
  // The quarter's totals are set on page 1 alone; on a later page they stay as a new WagePage has
  // them.
  if (pageNumber == 1) {
    p.grandGross = Currency::fromCents(1234550);
    p.grandAdjGross = Currency::fromDollars(9000);
    p.grandPit = Currency::fromCents(5125);
  }
  return p;
}

// ---- DE 9 ---------------------------------------------------------------------------------------

using De9Case = dispatchtest::FieldCase<De9Return>;
// A case holds a description, a change to the input and the titles with their expected values.
class De9Fields : public ::testing::TestWithParam<De9Case> {};

TEST_P(De9Fields, WrittenAsTheReturnWantsThem) {
  De9Return r;
  // The return has its own four-digit year and quarter beside the row's two-digit "25", and the
  // cases below show which of the two is printed.
  r.year = 2025;
  r.quarter = QStringLiteral("1");
  r.company = aCompany();
  dispatchtest::expectCase(GetParam(), r, states::ca::fieldsDe9);
}

// A case lists the titles it is about and says nothing of the others. The employer block always
// has five lines joined by carriage returns; the row fills three, so the text ends in two returns.
// Dates gain their century here, 03/31/25 becoming 03/31/2025, but a blank date has nothing to
// expand and stays blank.
INSTANTIATE_TEST_SUITE_P(
    De9Pdf, De9Fields,
    ::testing::Values(
        De9Case{"the period with four-digit years, the employer block with carriage returns",
                [](De9Return&) {},
                {{"1", "03/31/2025"},
                 {"2", "04/01/2025"},
                 {"3", "04/30/2025"},
                 {"25", "25"},
                 {"26", "1"},
                 {"4", "123-4567-8"},
                 {"5", "Harbor & Pine Outfitters, Inc.\r100 Pier Way\rSan Francisco, CA 94103\r\r"},
                 {"6", "94-3176582"},
                 {"7", " "},
                 {"8", " "},
                 {"Check Box A", kNot},
                 {"Check Box B", kNot}}},
        De9Case{"rates in percent, amounts plain or grouped, zero as .00, a negative balance",
                [](De9Return&) {},
                {{"9", "12345.50"},
                 {"10", "3.40%"},
                 {"11", "7000.00"},
                 {"12", "12,345.60"},
                 {"13", ".10%"},
                 {"14", "7.00"},
                 {"F1", "1.20%"},
                 {"15", ".10"},
                 {"16", ".00"},
                 {"17", "51.25"},
                 {"18", "444.39"},
                 {"19", "500.00"},
                 {"20", "-55.61"}}},
        De9Case{"the year and quarter of the main window, not of the row",
                [](De9Return& r) {
                  // Both values differ from the row's "25" and "1", so a builder reading the row
                  // would fail. Field 25 gets the last two digits, 31.
                  r.year = 2031;
                  r.quarter = QStringLiteral("4");
                },
                {{"25", "31"}, {"26", "4"}}},
        De9Case{"No Payroll and Final Report ticked",
                [](De9Return& r) { r.company.noPayroll = r.company.finalReport = QStringLiteral("X"); },
                {{"Check Box A", "Yes"}, {"Check Box B", "Yes"}}},
        De9Case{"blank date boxes stay blank",
                [](De9Return& r) { r.company.dueDate = QStringLiteral(" "); },
                {{"2", " "}, {"1", "03/31/2025"}}}),
    test::NameByFirstField{});

// ---- DE 9C and DE-6 -----------------------------------------------------------------------------

// A wage-list page with the company record it is written with, and its number in the report.
struct PageInput {
  CompanyRecord company;
  WagePage page;
  // Used by the DE-3BHW builder, which takes the number as an argument of its own. The DE 9C
  // builder reads page.pageNumber, so changing this one has no effect on its cases.
  int pageNumber = 1;
};
using PageCase = dispatchtest::FieldCase<PageInput>;
class De9cFields : public ::testing::TestWithParam<PageCase> {};

TEST_P(De9cFields, WrittenAsTheWageReportWantsThem) {
  // The starting input is page 1 of 2 with two of seven slots filled, so one page shows both
  // filled and empty slots. The lambda fits a builder with two arguments to a table that passes
  // one input.
  dispatchtest::expectCase(GetParam(), PageInput{aCompany(), aPage(7, 2)},
                           [](const PageInput& in) { return states::ca::fieldsDe9c(in.company, in.page); });
}

// Slot s starts at field 18 + 7(s - 1): 25 is the number in slot 2, 32 in slot 3 and 60 in slot 7,
// whose last amount is 66. The number is written for a slot whatever its state, without dashes.
// The name decides about the other six fields, so a blank name leaves them out even when the slot
// still has a number and amounts.
INSTANTIATE_TEST_SUITE_P(
    De9Pdf, De9cFields,
    ::testing::Values(
        PageCase{"the header with two-digit years, a month without employees empty",
                 [](PageInput&) {},
                 {{"1", "1"},
                  {"2", "2"},
                  {"3", "03/31/25"},
                  {"4", "04/01/25"},
                  {"4-a", "04/30/25"},
                  {"5", "25"},
                  {"6", "1"},
                  {"7", "123-4567-8"},
                  {"8", "Harbor & Pine Outfitters, Inc."},
                  {"9", "100 Pier Way"},
                  {"10", "San Francisco, CA 94103"},
                  {"10-a", ""},
                  {"10-b", ""},
                  {"11", "3"},
                  {"12", ""},
                  {"13", "12"},
                  {"15", kNot},
                  {"16", kNot}}},
        PageCase{"filled slots: the number's nine digits, the names and the amounts",
                 [](PageInput&) {},
                 {{"18", "555123456"},
                  {"19", "ANA"},
                  {"20", "Q"},
                  {"21", "ORTIZ"},
                  {"22", "1234.56"},
                  {"23", "1134.56"},
                  {"24", "10.25"},
                  {"25", "555123456"},
                  {"29", "1234.57"}}},
        PageCase{
            "empty slots: the number written empty, nothing else",
            [](PageInput&) {},
            {{"32", ""}, {"33", kNot}, {"36", kNot}, {"38", kNot}, {"60", ""}, {"61", kNot}, {"66", kNot}}},
        PageCase{"a slot whose name is one blank counts as empty",
                 [](PageInput& in) { in.page.entries[1].name = QStringLiteral(" "); },
                 {{"25", "555123456"}, {"26", kNot}, {"29", kNot}}},
        PageCase{"the page's totals and, on page 1, the quarter's",
                 [](PageInput&) {},
                 {{"67", "2469.13"},
                  {"68", "2000.00"},
                  {"69", "20.50"},
                  {"70", "12345.50"},
                  {"71", "9000.00"},
                  {"72", "51.25"}}},
        PageCase{"a later page has no grand totals",
                 [](PageInput& in) { in.page = aPage(7, 1, 2); },
                 {{"1", "2"}, {"67", "2469.13"}, {"70", kNot}, {"71", kNot}, {"72", kNot}}},
        PageCase{"a page without employees: zero totals as .00",
                 [](PageInput& in) {
                   in.page = aPage(7, 0);
                   in.page.totalPages = 1;
                   // aPage gives the same totals whatever number of slots is filled, so a page
                   // without employees needs them cleared by hand. Zero must come out as .00,
                   // which differs from the unwritten totals of a later page.
                   in.page.pageGross = in.page.pageAdjGross = in.page.pagePit = Currency();
                   in.page.grandGross = in.page.grandAdjGross = in.page.grandPit = Currency();
                 },
                 {{"2", "1"}, {"18", ""}, {"19", kNot}, {"67", ".00"}, {"70", ".00"}, {"72", ".00"}}},
        PageCase{"No Payroll and Final Report ticked",
                 [](PageInput& in) { in.company.noPayroll = in.company.finalReport = QStringLiteral("X"); },
                 {{"15", "On"}, {"16", "On"}}}),
    test::NameByFirstField{});

// ---- DE-3BHW ------------------------------------------------------------------------------------

using BhwCase = dispatchtest::FieldCase<PageInput>;
class De3bhwFields : public ::testing::TestWithParam<BhwCase> {};

TEST_P(De3bhwFields, WrittenAsTheHouseholdReportWantsThem) {
  // The household form has four slots, two of them filled here as on the DE 9C input.
  dispatchtest::expectCase(GetParam(), PageInput{aCompany(), aPage(4, 2)}, [](const PageInput& in) {
    // The page number is passed beside the page, and this argument decides whether the quarter's
    // totals are written.
    return states::ca::fieldsDe3bhw(in.company, in.page, in.pageNumber);
  });
}

// Slot s starts at Text13 + 5(s - 1), so the four numbers are Text13, 18, 23 and 28, and the
// totals follow at Text33. Numbers keep their dashes here. A blank middle initial is dropped
// together with its space, giving "ANA ORTIZ". In the later-page case the page still holds its
// totals and just the number passed is 2, yet they must not be written.
INSTANTIATE_TEST_SUITE_P(
    De3bhwPdf, De3bhwFields,
    ::testing::Values(
        BhwCase{"the header, a month without employees as 0",
                [](PageInput&) {},
                {{"Text1", "03/31/25"},
                 {"Text2", "04/01/25"},
                 {"Text3", "04/30/25"},
                 {"Text4", "25"},
                 {"Text5", "1"},
                 {"Text6", "123-4567-8"},
                 {"Text7", "Harbor & Pine Outfitters, Inc.\r100 Pier Way\rSan Francisco, CA 94103\r\r"},
                 {"Text10", "3"},
                 {"Text11", "0"},
                 {"Text12", "12"},
                 {"Check Box9", kNot}}},
        BhwCase{"filled slots: the number as stored, the whole name, the amounts",
                [](PageInput& in) { in.page.entries[1].middle = QStringLiteral(" "); },
                {{"Text13", "555-12-3456"},
                 {"Text14", "ANA Q ORTIZ"},
                 {"Text15", "1234.56"},
                 {"Text16", "1134.56"},
                 {"Text17", "10.25"},
                 {"Text18", "555-12-3456"},
                 {"Text19", "ANA ORTIZ"}}},
        BhwCase{"empty slots: the number as stored (empty), nothing else",
                [](PageInput&) {},
                {{"Text23", ""}, {"Text24", kNot}, {"Text27", kNot}, {"Text28", ""}, {"Text32", kNot}}},
        BhwCase{"the grand totals on page 1",
                [](PageInput&) {},
                {{"Text33", "12345.50"}, {"Text34", "9000.00"}, {"Text35", "51.25"}}},
        BhwCase{"no grand totals on a later page",
                [](PageInput& in) { in.pageNumber = 2; },
                {{"Text33", kNot}, {"Text35", kNot}, {"Text13", "555-12-3456"}}},
        BhwCase{"No Payroll ticked; Final Report has no box here",
                [](PageInput& in) { in.company.noPayroll = in.company.finalReport = QStringLiteral("X"); },
                {{"Check Box9", "Yes"}}},
        BhwCase{"tax year 2024, quarter 3",
                [](PageInput& in) {
                  // This form takes its year and quarter from the company row, whereas the DE 9
                  // takes them from the return.
                  in.company.year = QStringLiteral("24");
                  in.company.quarter = QStringLiteral("3");
                },
                {{"Text4", "24"}, {"Text5", "3"}}}),
    test::NameByFirstField{});

// ---- The templates ------------------------------------------------------------------------------

// Each form's one template, in the program folder, has every title its builder writes, so no value
// is silently passed over.
TEST(CaWageReportTemplates, CarryEveryTitleTheBuildersWrite) {
  QTemporaryDir work;
  // FormBuild finds templates and places its work through these global folders, so they are set
  // before the first build.
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  CompanyRecord c = aCompany();
  // Unticked boxes are not written at all, so both are ticked here to bring their titles into the
  // comparison.
  c.noPayroll = c.finalReport = QStringLiteral("X");
  De9Return r;
  r.year = 2025;
  r.quarter = QStringLiteral("1");
  r.company = c;
  // Every slot is filled and the page is page 1, because empty slots and later pages leave titles
  // out and the count below would then fall short. The DE-6 template is checked against the DE 9C
  // builder, which serves both forms.
  const struct {
    QString file;
    dispatch::FormFields fields;
  } cases[] = {
      {states::ca::kDe9Template, states::ca::fieldsDe9(r)},
      {states::ca::kDe9cTemplate, states::ca::fieldsDe9c(c, aPage(7, 7))},
      {states::ca::kDe6Template, states::ca::fieldsDe9c(c, aPage(7, 7))},
      {states::ca::kDe3bhwTemplate, states::ca::fieldsDe3bhw(c, aPage(4, 4), 1)},
  };
  for (const auto& form : cases) {
    dispatch::FormBuild build(QStringLiteral("FilledInCheck.pdf"));
    ASSERT_TRUE(build.load(form.file)) << form.file.toStdString();
    platform::pdfkit::PdfKit& kit = build.kit();
    QSet<QString> titles;
    // Fields are numbered from 1. The titles are those of the blank template, still without a page
    // suffix.
    for (int i = 1; i <= kit.FormFieldCount(); ++i) titles.insert(kit.GetFormFieldTitle(i));
    for (const auto& [title, value] : form.fields.values()) {
      EXPECT_TRUE(titles.contains(title)) << form.file.toStdString() << " lacks " << title.toStdString();
    }
    // remove() gives false when the title is absent, so this line checks for the page-number field
    // and also takes it out of the set, since no builder writes it and the count below would be
    // one too high.
    EXPECT_TRUE(titles.remove(platform::pdfkit::pageNumberTitle(1)))
        << form.file.toStdString() << ": the page's number, which the return's page assembly writes";
    // The loop above showed that the written titles are all in the template. With equal counts the
    // reverse holds too: the template has no field that its builder forgets.
    EXPECT_EQ(titles.size(), form.fields.values().size())
        << form.file.toStdString() << ": no field unwritten";
    EXPECT_EQ(kit.PageCount(), 1) << form.file.toStdString();
    // Filling comes last, after the titles have been read from the untouched template.
    ASSERT_TRUE(build.fill(form.fields)) << form.file.toStdString();
  }
  EXPECT_TRUE(port.messages().empty());
  // The folders set above are globals pointing into a temporary directory that is deleted when
  // this test ends, so later tests must not inherit them.
  shell::resetSettings();
}

}  // namespace
