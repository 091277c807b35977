// The filled Form 941 of 2005 and 2006 and of the years before 2005: the fields of each revision from
// the figures, every template taking them, and returns built from the real 941 Details dialogs of
// those years through View Form's output, read back field by field.

#include "dialog_fixture.h"
#include "return_figures.h"

#include "dispatch/field_cases.h"

#include "base/maskeddatebox.h"
#include "federal/f941/form941pdf.h"
#include "federal/f941/frm941.h"
#include "federal/f941/frm941new.h"
#include "platform/pdfkit/blankform.h"
#include "platform/pdfkit/pdftext.h"
#include "shell/qbstate.h"
#include "shell/reportregistry.h"
#include "shell/settings.h"
#include "support/case_name.h"
#include "support/fake_reader_desktop.h"
#include "support/pdf_support.h"
#include "support/test_env.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <string_view>

namespace {

using base::Currency;
using f941test::amt;
using federal::f941::Return941;

// Marks a field the builder is expected to leave unwritten. It differs from "", which expects an
// empty value: with nothing overpaid f1-63 is kNot, but an overpayment of .45 gives "" for the
// dollars and "45" for the cents.
const char* const kNot = nullptr;

// Common ground of both base returns. The braces fill company by position: name, street, city line
// and EIN, then an empty last member, so a change in the order of those members would shift the
// values without an error from the compiler, as all of them take strings.
Return941 aSmallCompany(int year) {
  Return941 r;
  r.year = year;
  r.quarter = QStringLiteral("1");
  r.company = {QStringLiteral("Lakeside Bakery LLC"),
               QStringLiteral("12 Harbor Rd"),
               QStringLiteral("Duluth, MN 55802"),
               QStringLiteral("41-1234567"),
               {}};
  // A single blank, not an empty string. The case of the preparer left blank expects f2-38 and
  // f2-39 to stay unwritten with this value, so a phone of blanks has to count as no phone.
  r.preparer.phone = QStringLiteral(" ");
  return r;
}

// A 2006 first quarter of a monthly depositor with nothing due, the boxes as frm941New shows them.
Return941 a2006Return() {
  // The loop gives the zero boxes the text ".00", without a digit before the point. The form of
  // 2005 and 2006 keeps that shape: ".00" in Text3 becomes an empty f1-19 and "00" in f1-20.
  Return941 r = aSmallCompany(2006);
  for (const char* box : {"Text3", "Text5C", "Text5D", "Text7A", "Text7B", "Text7C", "Text7D", "Text7E",
                          "Text7F", "Text7G", "Text7H", "Text9", "Text12", "Text13"}) {
    r.boxes.insert(QString::fromLatin1(box), QStringLiteral(".00"));
  }
  r.boxes.insert(QStringLiteral("Text1"), QStringLiteral("4"));
  r.boxes.insert(QStringLiteral("Text2"), QStringLiteral("31,200.00"));
  r.boxes.insert(QStringLiteral("Text5A"), QStringLiteral("1,234.50"));
  r.boxes.insert(QStringLiteral("Text14"), QStringLiteral("MN"));
  for (const char* box : {"Text15A", "Text15B", "Text15C", "Text15D"})
    r.boxes.insert(QString::fromLatin1(box), QStringLiteral("1,000.00"));
  // Of the three schedule ticks, Check6 is expected as Yes1 in c2-1, Check5 as Yes2 and Check7 as
  // Yes. Cases that add other ticks keep this one unless they go through tick().
  r.ticked.insert(QStringLiteral("Check6"));
  return r;
}

// A 2004 first quarter of a monthly depositor with nothing due, the boxes as frm941 shows them.
Return941 a2004Return() {
  // The box names are not those of a2006Return: the balance due is Text15 here and Text12 there,
  // the overpayment Text16 here and Text13 there. A case copied from one suite to the other has to
  // change its names too.
  Return941 r = aSmallCompany(2004);
  for (const char* box : {"Text3", "Text4", "Text5", "Text6C", "Text6D", "Text9A", "Text9B", "Text9C",
                          "Text9D", "Text12", "Text15", "Text16"}) {
    r.boxes.insert(QString::fromLatin1(box), QStringLiteral(".00"));
  }
  r.boxes.insert(QStringLiteral("Text1"), QStringLiteral("4"));
  r.boxes.insert(QStringLiteral("Text2"), QStringLiteral("31,200.00"));
  r.boxes.insert(QStringLiteral("Text14"), QStringLiteral("4,773.60"));
  for (const char* box : {"Text17A", "Text17B", "Text17C", "Text17D"})
    r.boxes.insert(QString::fromLatin1(box), QStringLiteral("1,591.20"));
  r.ticked.insert(QStringLiteral("Check6"));
  // The end of the quarter is held twice, as a date here and as shown text below. The return
  // expects 03/31/04 in f1-2 while Schedule B expects 03/31/2004 in f1-date, so both should name
  // the same day.
  r.periodEnd = QDate(2004, 3, 31);
  r.quarterEnded = QStringLiteral("03/31/2004");
  return r;
}

using FieldCase = dispatchtest::FieldCase<Return941>;

// Replaces the text if the base return has the box and adds the box if not, as with Text16 of 2006
// or TextA of 2004, which the base returns leave out.
void setBox(Return941& r, const char* box, const char* text) {
  r.boxes[QString::fromLatin1(box)] = QString::fromLatin1(text);
}
// Clears the ticks first, so the base return's Check6 does not remain beside the new schedule.
// Cases that want an extra tick next to Check6 insert into r.ticked directly.
void tick(Return941& r, std::initializer_list<const char*> boxes) {
  r.ticked.clear();
  for (const char* box : boxes) r.ticked.insert(QString::fromLatin1(box));
}

// ---- 2005 and 2006 ------------------------------------------------------------------------------

class Fields2006 : public ::testing::TestWithParam<FieldCase> {};

// The case's edit is applied to a newly built a2006Return, so no case sees the changes of another.
// The builder goes in wrapped by readingFigures, because the cases change box texts while the
// builder works from figures; the test that calls the builder directly uses withFigures for the
// same purpose.
TEST_P(Fields2006, WrittenAsTheFormWantsThem) {
  dispatchtest::expectCase(GetParam(), a2006Return(),
                           federaltest::readingFigures(federal::f941::fields941Of2005));
}

// A case holds its name, an edit of the base return and the fields expected afterwards. The EIN is
// spread one digit to a field from f1-1 to f1-9, so 41-1234567 puts 4 in f1-1 and 7 in f1-9, and
// is repeated whole on page 2 and in two parts on the voucher. Amounts are split at the point:
// 31,200.00 gives 31,200 and 00, and a typed 1500 is formatted to 1,500 and 00 first.
INSTANTIATE_TEST_SUITE_P(
    F941Pdf2006, Fields2006,
    ::testing::Values(
        FieldCase{"identification",
                  [](Return941&) {},
                  {{"f1-1", "4"},
                   {"f1-3", "1"},
                   {"f1-9", "7"},
                   {"f3-1", "41"},
                   {"f3-2", "1234567"},
                   {"f2-2", "41-1234567"},
                   {"f1-10", "Lakeside Bakery LLC"},
                   {"f2-1", "Lakeside Bakery LLC"},
                   {"f3-5", "Lakeside Bakery LLC"},
                   {"f1-12", "12 Harbor Rd"},
                   {"f3-6", "12 Harbor Rd"},
                   {"f1-13", "Duluth"},
                   {"f1-14", "MN"},
                   {"f1-15", "55802"},
                   {"f3-7", "Duluth, MN 55802"},
                   {"f1-11", kNot}}},
        FieldCase{"EIN typed without its hyphen",
                  [](Return941& r) { r.company.ein = QStringLiteral("411234567"); },
                  {{"f1-2", "1"}, {"f1-3", "1"}, {"f2-2", "41-1234567"}, {"f3-2", "1234567"}}},
        FieldCase{"city line with ZIP+4",
                  [](Return941& r) { r.company.cityLine = QStringLiteral("St. Paul, MN 55101-1234"); },
                  {{"f1-13", "St. Paul"}, {"f1-14", "MN"}, {"f1-15", "55101-1234"}}},
        FieldCase{"city line with nine digits",
                  [](Return941& r) { r.company.cityLine = QStringLiteral("Duluth, MN 558021234"); },
                  {{"f1-13", "Duluth"}, {"f1-15", "558021234"}}},
        FieldCase{"city line without a ZIP code",
                  [](Return941& r) { r.company.cityLine = QStringLiteral("Duluth, MN"); },
                  {{"f1-13", "Duluth"}, {"f1-14", "MN"}, {"f1-15", kNot}}},
        FieldCase{"lines as the dialog shows them",
                  [](Return941&) {},
                  {{"f1-16", "4"},
                   {"f1-17", "31,200"},
                   {"f1-18", "00"},
                   {"f1-19", ""},
                   {"f1-20", "00"},
                   {"f1-21", "1,234"},
                   {"f1-22", "50"},
                   {"f1-55", ""},
                   {"f1-56", "00"}}},
        FieldCase{"first quarter", [](Return941&) {}, {{"c1-1", "Yes"}, {"c3-1", "Yes"}}},
        FieldCase{"fourth quarter on page 1 and the voucher",
                  [](Return941& r) { r.quarter = QStringLiteral("4"); },
                  {{"c1-1", "Yes3"}, {"c3-1", "Yes3"}}},
        FieldCase{"nothing due or over",
                  [](Return941&) {},
                  {{"f1-61", kNot}, {"f1-62", "00"}, {"f1-63", kNot}, {"f1-64", kNot}, {"c1-3", kNot}}},
        FieldCase{"balance due",
                  [](Return941& r) { setBox(r, "Text12", "250.00"); },
                  {{"f1-61", "250"}, {"f1-62", "00"}, {"f3-3", "250"}, {"f3-4", "00"}, {"f1-63", kNot}}},
        FieldCase{"overpayment with neither box ticked is refunded",
                  [](Return941& r) { setBox(r, "Text13", "1,234.56"); },
                  {{"f1-63", "1,234"}, {"f1-64", "56"}, {"c1-3", "Yes1"}, {"f1-61", kNot}, {"f1-62", kNot}}},
        FieldCase{"overpayment applied to the next return",
                  [](Return941& r) {
                    // An amount below one dollar: the dollars field is written empty and the cents
                    // field gets 45. A zero overpayment leaves both fields unwritten instead.
                    setBox(r, "Text13", ".45");
                    // Check3 moves c1-3 from Yes1, the refund that an overpayment gets by default,
                    // to Yes.
                    r.ticked.insert(QStringLiteral("Check3"));
                  },
                  {{"f1-63", ""}, {"f1-64", "45"}, {"c1-3", "Yes"}}},
        FieldCase{"deposit state", [](Return941&) {}, {{"f2-3", "M"}, {"f2-4", "N"}}},
        FieldCase{"final return with its date, seasonal",
                  [](Return941& r) {
                    // Check1 marks the final return (c2-2) and Check2 the seasonal employer
                    // (c2-3); the next case ticks Check1 alone and expects c2-3 to stay unwritten.
                    r.ticked.insert(QStringLiteral("Check1"));
                    r.ticked.insert(QStringLiteral("Check2"));
                    // In 2005 and 2006 Text16 is the final date, which the form takes in three
                    // fields: 02, 17 and 2006. On the dialog before 2005 the same name is the
                    // overpayment and the date stands in TextA.
                    setBox(r, "Text16", "02/17/2006");
                  },
                  {{"c2-2", "Yes"}, {"f2-13", "02"}, {"f2-14", "17"}, {"f2-15", "2006"}, {"c2-3", "Yes"}}},
        FieldCase{"final return without a date",
                  [](Return941& r) { r.ticked.insert(QStringLiteral("Check1")); },
                  {{"c2-2", "Yes"}, {"f2-13", kNot}, {"c2-3", kNot}}},
        FieldCase{"paid preparer with an address",
                  [](Return941& r) {
                    // Filled by position, like company. The address is given in parts and again as
                    // one line with two blanks before the ZIP code; the form wants "5 Lake Ave
                    // Duluth MN" in f2-33 and 55802 alone in f2-42. The phone is likewise cut into
                    // three fields, and the two cases after this one expect the same split from
                    // other ways of typing it.
                    r.preparer = {QStringLiteral("Ledger LLP"),
                                  QStringLiteral("Ann Lee"),
                                  QStringLiteral("218-555-0100"),
                                  QStringLiteral("Y"),
                                  QStringLiteral("41-0000001"),
                                  QStringLiteral("P01234567"),
                                  QStringLiteral("5 Lake Ave"),
                                  QStringLiteral("Duluth"),
                                  QStringLiteral("MN"),
                                  QStringLiteral("55802"),
                                  QStringLiteral("5 Lake Ave Duluth MN  55802")};
                  },
                  {{"f2-32", "Ledger LLP"},
                   {"f2-38", "218"},
                   {"f2-39", "555"},
                   {"f2-40", "0100"},
                   {"c2-5", "Yes"},
                   {"f2-41", "41-0000001"},
                   {"f2-43", "P01234567"},
                   {"f2-33", "5 Lake Ave Duluth MN"},
                   {"f2-42", "55802"},
                   {"f2-31", kNot}}},
        FieldCase{"paid preparer's phone in parentheses",
                  [](Return941& r) { r.preparer.phone = QStringLiteral("(602) 555-0100"); },
                  {{"f2-38", "602"}, {"f2-39", "555"}, {"f2-40", "0100"}}},
        FieldCase{"paid preparer's phone as ten digits",
                  [](Return941& r) { r.preparer.phone = QStringLiteral("6025550100"); },
                  {{"f2-38", "602"}, {"f2-39", "555"}, {"f2-40", "0100"}}},
        FieldCase{"paid preparer left blank",
                  [](Return941& r) { r.preparer.addressLine = QStringLiteral("    "); },
                  {{"f2-38", kNot}, {"f2-39", kNot}, {"f2-33", kNot}, {"f2-42", kNot}, {"c2-5", kNot}}},
        FieldCase{"monthly depositor, a summary box corrected by the user",
                  [](Return941& r) { setBox(r, "Text15B", "1500"); },
                  {{"c2-1", "Yes1"},
                   {"f2-5", "1,000"},
                   {"f2-6", "00"},
                   {"f2-7", "1,500"},
                   {"f2-8", "00"},
                   {"f2-11", "1,000"}}},
        FieldCase{"line 10 less than 2,500",
                  [](Return941& r) { tick(r, {"Check7"}); },
                  {{"c2-1", "Yes"}, {"f2-5", kNot}, {"f2-12", kNot}}},
        FieldCase{"semiweekly depositor",
                  [](Return941& r) { tick(r, {"Check5"}); },
                  {{"c2-1", "Yes2"}, {"f2-5", kNot}}}),
    test::NameByFirstField{});

// ---- Before 2005 --------------------------------------------------------------------------------

class FieldsBefore2005 : public ::testing::TestWithParam<FieldCase> {};

// Same scheme as for 2006, with a new a2004Return for each case and the earlier builder behind
// readingFigures.
TEST_P(FieldsBefore2005, WrittenAsTheFormWantsThem) {
  dispatchtest::expectCase(GetParam(), a2004Return(),
                           federaltest::readingFigures(federal::f941::fields941Before2005));
}

// The rules that differ from 2005 and 2006 show here. A zero amount prints 0 and 00 instead of an
// empty field and 00. The overpayment goes whole into f1-50, not split into dollars and cents. The
// voucher has a separate box for each quarter tested, c3-3 for the second and c3-2 for the third,
// where the later form has one group with several states. The employee count loses its comma,
// 1,000 becoming 1000, and a count of 0 is written empty.
INSTANTIATE_TEST_SUITE_P(
    F941PdfBefore2005, FieldsBefore2005,
    ::testing::Values(
        FieldCase{"identification",
                  [](Return941&) {},
                  {{"f1-1", "Lakeside Bakery LLC"},
                   {"f3-5", "Lakeside Bakery LLC"},
                   {"f1-2", "03/31/04"},
                   {"f1-4", "41-1234567"},
                   {"f3-1", "41"},
                   {"f3-2", "1234567"},
                   {"f1-5", "12 Harbor Rd"},
                   {"f3-6", "12 Harbor Rd"},
                   {"f1-6", "Duluth, MN 55802"},
                   {"f3-7", "Duluth, MN 55802"},
                   {"f1-3", kNot}}},
        FieldCase{"a second street line joined to the first",
                  [](Return941& r) { r.company.street2 = QStringLiteral("Suite 300"); },
                  {{"f1-5", "12 Harbor Rd, Suite 300"}, {"f3-6", "12 Harbor Rd, Suite 300"}}},
        FieldCase{"EIN typed with blanks",
                  [](Return941& r) { r.company.ein = QStringLiteral("41 1234567"); },
                  {{"f1-4", "41-1234567"}, {"f3-1", "41"}, {"f3-2", "1234567"}}},
        FieldCase{"amounts, zero printed as 0 and 00",
                  [](Return941&) {},
                  {{"f1-10", "4"},
                   {"f1-11", "31,200"},
                   {"f1-12", "00"},
                   {"f1-13", "0"},
                   {"f1-14", "00"},
                   {"f1-23", "0"},
                   {"f1-24", "00"},
                   {"f1-46", "4,773"},
                   {"f1-47", "60"}}},
        FieldCase{"a box shown without its cents is formatted first",
                  [](Return941& r) { setBox(r, "Text2", "1234.5"); },
                  {{"f1-11", "1,234"}, {"f1-12", "50"}}},
        FieldCase{"no employees", [](Return941& r) { setBox(r, "Text1", "0"); }, {{"f1-10", ""}}},
        FieldCase{"a thousand employees as digits only",
                  [](Return941& r) { setBox(r, "Text1", "1,000"); },
                  {{"f1-10", "1000"}}},
        FieldCase{"line 9 parts: blank ones stay empty, a zero one shows .00",
                  [](Return941& r) {
                    // An empty text and one of blanks both count as blank, so f1-33 and f1-35 stay
                    // unwritten, while .37 goes into f1-34 as it stands. Text9D keeps its .00 and
                    // is not added up again from the parts, hence 0 and 00 in f1-36 and f1-37.
                    setBox(r, "Text9A", "");
                    setBox(r, "Text9C", "  ");
                    setBox(r, "Text9B", ".37");
                  },
                  {{"f1-33", kNot}, {"f1-34", ".37"}, {"f1-35", kNot}, {"f1-36", "0"}, {"f1-37", "00"}}},
        FieldCase{"nothing due or over",
                  [](Return941&) {},
                  {{"f1-48", "0"}, {"f1-49", "00"}, {"f1-50", kNot}, {"c1-5", kNot}}},
        FieldCase{"balance due in the second quarter",
                  [](Return941& r) {
                    // The period's end stays at March 31 here, so the expected c3-3 shows that the
                    // voucher's box follows the quarter's number and not the date.
                    r.quarter = QStringLiteral("2");
                    setBox(r, "Text15", "650.37");
                  },
                  {{"f1-48", "650"},
                   {"f1-49", "37"},
                   {"f3-3", "650"},
                   {"f3-4", "37"},
                   {"c3-3", "Yes"},
                   {"c3-2", kNot},
                   {"f1-50", kNot}}},
        FieldCase{"third quarter",
                  [](Return941& r) { r.quarter = QStringLiteral("3"); },
                  {{"c3-2", "Yes"}, {"c3-3", kNot}}},
        FieldCase{"overpayment refunded whatever Refund shows",
                  [](Return941& r) {
                    // With an overpayment the balance due fields stay unwritten, although Text15
                    // still shows .00. With nothing due or over, the same .00 prints 0 and 00.
                    setBox(r, "Text16", "1,234.56");
                    // Check4 has no say in the result: c1-5 becomes Yes when Check3 is ticked, as
                    // in the next case, and No for this refund.
                    r.ticked.insert(QStringLiteral("Check4"));
                  },
                  {{"f1-50", "1,234.56"}, {"c1-5", "No"}, {"f1-48", kNot}, {"f1-49", kNot}}},
        FieldCase{"overpayment applied to the next return",
                  [](Return941& r) {
                    setBox(r, "Text16", "12.00");
                    r.ticked.insert(QStringLiteral("Check3"));
                  },
                  {{"f1-50", "12.00"}, {"c1-5", "Yes"}}},
        FieldCase{"final return with its date as typed, seasonal",
                  [](Return941& r) {
                    r.ticked.insert(QStringLiteral("Check1"));
                    r.ticked.insert(QStringLiteral("Check2"));
                    // The date goes as typed into the single field f1-9, with no split into month,
                    // day and year as on the later form.
                    setBox(r, "TextA", "02/17/2004");
                  },
                  {{"c1-2", "Yes"}, {"f1-9", "02/17/2004"}, {"c1-3", "Yes"}}},
        FieldCase{"monthly depositor: line 17 as the boxes show it",
                  [](Return941& r) { setBox(r, "Text17D", "4,773.60"); },
                  {{"f1-51", "1,591.20"}, {"f1-53", "1,591.20"}, {"f1-54", "4,773.60"}}},
        FieldCase{"semiweekly depositor: no line 17",
                  [](Return941& r) { tick(r, {"Check5"}); },
                  {{"f1-51", kNot}, {"f1-54", kNot}}}),
    test::NameByFirstField{});

// The builder is called directly because the test fills r.liability itself and no box text has to
// be read. A day without liability has no fields, but a month total of zero prints 0 and 00, and a
// negative amount carries its sign in the dollars: -12.50 gives -12 and 50.
TEST(F941PdfBefore2005, ScheduleBHoldsEveryDayWithALiabilityAndTheTotals) {
  Return941 r = a2004Return();
  const auto cents = [](std::int64_t c) { return Currency::fromCents(c); };
  // The days are numbered in blocks of 31 for each month, counted from 1, so the 5th of month 2 is
  // 31 + 5 = 36 and month 3 ends at 93, whatever the real length of the months.
  r.liability[31 + 5] = cents(31240);  // month 2, the 5th
  r.liability[10] = cents(-1250);      // month 1: a correction
  // After the 93 days come the totals: 94 to 96 for the months and 97 for the quarter. Slot 96 is
  // left alone and is expected as 0 and 00. The sum holds: -12.50 + 312.40 = 299.90.
  r.liability[94] = cents(-1250);
  r.liability[95] = cents(31240);
  r.liability[97] = cents(29990);
  dispatchtest::expectFields(federal::f941::scheduleBFieldsBefore2005(r), {{"f1-form", "Lakeside Bakery LLC"},
                                                                           {"f1-number", "41"},
                                                                           {"1", "1234567"},
                                                                           {"f1-date", "03/31/2004"},
                                                                           {"f1-b-5", "312"},
                                                                           {"f1-b-5a", "40"},
                                                                           {"f1-10", "-12"},
                                                                           {"f1-10a", "50"},
                                                                           {"f1-c-31", kNot},
                                                                           {"f1-c-31a", kNot},
                                                                           {"f1-5", kNot},
                                                                           {"f1-a", "-12"},
                                                                           {"f1-a1", "50"},
                                                                           {"f1-b-b", "312"},
                                                                           {"f1-b-b1", "40"},
                                                                           {"f1-c-c", "0"},
                                                                           {"f1-c-c1", "00"},
                                                                           {"f1-c-d", "299"},
                                                                           {"f1-c-d1", "90"}});
}

// Every template of these years carries the titles its fields need and takes every value written
// there (a state a radio group lacks would stop the build), in every quarter and deposit schedule;
// the voucher is the last page.
TEST(F941PdfEarly, EveryTemplateTakesItsFieldsInEveryQuarter) {
  QTemporaryDir work;
  // The folder settings need their closing slash, since file names are appended to them directly.
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  // Stands ready for messages during the builds; the check after the loops expects that none was
  // shown.
  test::ScriptedPort port;
  for (const int year : {2003, 2004, 2005, 2006}) {
    const bool before2005 = year < 2005;
    for (int quarter = 1; quarter <= 4; ++quarter) {
      for (const char* schedule : {"Check5", "Check6", "Check7"}) {
        // The earlier return has just the semiweekly and monthly schedules to test, so Check7 is
        // passed over. The string_view makes == compare the letters; on two plain char pointers it
        // would compare addresses.
        if (before2005 && std::string_view(schedule) == "Check7") continue;
        Return941 r = before2005 ? a2004Return() : a2006Return();
        r.year = year;
        r.quarter = QString::number(quarter);
        // Replaces the whole set, which drops the base return's Check6 and leaves one schedule at
        // a time. Check1 and Check2 are added so that the final and seasonal boxes of the template
        // are filled as well.
        r.ticked = {QString::fromLatin1(schedule), QStringLiteral("Check1"), QStringLiteral("Check2")};
        // A balance due of 10.00 brings the voucher's amount fields into play, so they too are
        // tried against the template.
        setBox(r, before2005 ? "Text15" : "Text12", "10.00");
        // The builders below are called without readingFigures, so the figures have to be taken
        // from the box texts here, after the last change to a box.
        r = federaltest::withFigures(r);
        const dispatch::FormFields fields =
            before2005 ? federal::f941::fields941Before2005(r) : federal::f941::fields941Of2005(r);
        dispatch::FormBuild build(QStringLiteral("FilledIn941.pdf"));
        ASSERT_TRUE(build.load(federal::f941::template941(year, quarter))) << year;
        ASSERT_TRUE(build.fill(fields)) << year << " q" << quarter << " " << schedule;
        platform::pdfkit::PdfKit& kit = build.kit();
        // The count includes the voucher: one page of return before 2005, two pages in 2005 and
        // 2006.
        EXPECT_EQ(kit.PageCount(), before2005 ? 2 : 3) << year;
        for (const auto& [title, value] : fields.values()) {
          EXPECT_EQ(kit.GetFormFieldValueByTitle(title), value)
              << year << " q" << quarter << " " << schedule << " " << title.toStdString();
        }
      }
    }
    Return941 r = before2005 ? a2004Return() : a2006Return();
    r.year = year;
    // The first day of month 1. Without some liability no day field would be written, and the
    // template's day titles would go untried.
    r.liability[1] = Currency::fromDollars(100);
    const dispatch::FormFields fields =
        before2005 ? federal::f941::scheduleBFieldsBefore2005(r) : federal::f941::scheduleBFields(r);
    dispatch::FormBuild scheduleB(QStringLiteral("FilledIn941.pdf"));
    ASSERT_TRUE(scheduleB.load(federal::f941::scheduleBTemplate(year)));
    ASSERT_TRUE(scheduleB.fill(fields)) << year;
    for (const auto& [title, value] : fields.values()) {
      EXPECT_EQ(scheduleB.kit().GetFormFieldValueByTitle(title), value) << year << " " << title.toStdString();
    }
  }
  // Placed after the loops, this covers the builds of all four years.
  EXPECT_TRUE(port.messages().empty());
  // AppFolder and WorkDir are global and WorkDir names a folder that is deleted with this test, so
  // they are put back for the tests that follow.
  shell::resetSettings();
}

// ---- Returns built from the real dialogs through View Form's output ------------------------------

class EarlyReturns : public f941test::DialogFixture {
 protected:
  void SetUp() override {
    // The base class goes first because it resets shared state; settings made before it would be
    // lost.
    DialogFixture::SetUp();
    ASSERT_TRUE(work.isValid());
    shell::AppFolder = test::programDir() + u'/';
    shell::WorkDir = work.path() + u'/';
    reader.registeredReader = QStringLiteral("/usr/bin/evince");
    platform::desktop::setReaderDesktop(&reader);  // the fixture's reset put the default one back
    // A small company with one street line.
    main.setBox("Text3", QStringLiteral("Lakeside Bakery LLC"));
    main.setBox("Text6", QStringLiteral("12 Harbor Rd"));
    main.setBox("Text11", QStringLiteral("41-1234567"));
    // The second city line is a blank, so the city stands on the third line and there is just one
    // street line. The return tests rely on this when they expect Duluth, MN and 55802 in the city
    // fields.
    main.setCityLines(QStringLiteral("Duluth, MN 55802"), QStringLiteral(" "));
    // The main form is the parent and deletes the box, so the member is a handle for setting the
    // date and must not be deleted by the fixture.
    quarterEnded = new base::MaskedDateBox(&main);
    quarterEnded->setObjectName(QStringLiteral("MaskEdBox3"));
    // The tests reach the federal code through runReportHook by report code, so the reports have
    // to be registered before gather() runs.
    federal::registerFederalReports();
  }
  void TearDown() override {
    DialogFixture::TearDown();
    shell::resetSettings();
  }

  QString result() const { return shell::WorkDir + u"FilledIn941.pdf"; }

  // The gathering's figures into the dialog of the year, answering the Schedule B question.
  void gather(base::Answer scheduleB) {
    // The answer is queued before the hook runs, because the question comes up while the hook is
    // working. The check of allUsed() afterwards shows that it was really asked. An ASSERT here
    // leaves this helper and not the test, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    port.expectMessage(QStringLiteral("Do you need a 941 Schedule B?"), scheduleB);
    ASSERT_TRUE(
        shell::runReportHook(shell::ReportCode::Federal941, shell::ReportHook::FiguresAfterGathering));
    ASSERT_TRUE(port.allUsed());
  }
  // View Form's output for the chosen report: the built return opened in the reader.
  void viewFormOutput() {
    // Puts an old file at the result's path, so a build that failed to replace it would be caught
    // when the result is loaded as a PDF.
    test::writeFile(result(), "an earlier quarter's return");
    // Set to Y beforehand so that a test can see whether the output changed it; a failed build
    // ends with N.
    shell::ContinueFlag = QStringLiteral("Y");
    ASSERT_TRUE(shell::runReportHook(shell::ReportCode::Federal941, shell::ReportHook::FormOutput));
    ASSERT_TRUE(port.allUsed());
    for (const char* pageFile : {"FilledIn9411.pdf", "FilledIn9412.pdf"}) {
      EXPECT_FALSE(QFile::exists(shell::WorkDir + QString::fromLatin1(pageFile)))
          << "shown, the page files go";
    }
    // From here on pdf holds the built return, and field() and amountIn() read from it, so they
    // are of use after viewFormOutput() and not before.
    ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  }
  QString field(const QString& title) { return pdf.GetFormFieldValueByTitle(title); }
  // The suffix is for merged files, where the return's titles end in "-1" and Schedule B's keep
  // their own names.
  QString field(const char* title, const char* suffix = "") {
    return field(QString::fromLatin1(title) + QString::fromLatin1(suffix));
  }
  // Joins the two fields the way a box shows an amount. Empty dollars with 00 give ".00", and two
  // blank fields give "." alone, which is how the tests tell a blank line from a zero one.
  QString amountIn(const char* dollars, const char* cents, const char* suffix = "") {
    return field(dollars, suffix) + u'.' + field(cents, suffix);
  }

  QTemporaryDir work;
  test::FakeReaderDesktop reader;
  base::MaskedDateBox* quarterEnded = nullptr;
  platform::pdfkit::PdfKit pdf;
};

// Box of the dialog -> dollars and cents of the form.
struct LineFields {
  const char* box;
  const char* dollars;
  const char* cents;
};

TEST_F(EarlyReturns, A2006FourthQuarterOfAMonthlyDepositorReadsBackFieldByField) {
  period(2006, "4");
  quarterTotals();
  // Has to stand before gather(), which carries the payroll figures into the dialog: 13,650.37
  // less 13,000.00 leaves the 650.37 that keeps the voucher in the file.
  payroll::TotalDeposits = amt("13000");
  ASSERT_NO_FATAL_FAILURE(gather(base::Answer::No));
  // Picks up the dialog that gathering filled. Its boxes are read again after the output, so the
  // reference counts on the dialog still existing then.
  federal::f941::frm941New& d = *base::Form<federal::f941::frm941New>::peek();
  ASSERT_EQ(d.box("Text12")->text(), u"650.37") << "13,650.37 owed, 13,000.00 deposited";
  // Ticked between gathering and output, so c2-3 shows that View Form reads the dialog as the user
  // left it.
  d.check("Check2")->setChecked(true);  // a seasonal employer
  ASSERT_NO_FATAL_FAILURE(viewFormOutput());

  EXPECT_EQ(pdf.PageCount(), 3) << "the voucher stays with a balance due";
  QString digits;
  for (int i = 1; i <= 9; ++i) digits += field(QStringLiteral("f1-%1").arg(i));
  EXPECT_EQ(digits, u"411234567");
  EXPECT_EQ(field("f2-2"), u"41-1234567");
  EXPECT_EQ(field("f1-10"), u"Lakeside Bakery LLC");
  EXPECT_EQ(field("f2-1"), u"Lakeside Bakery LLC");
  EXPECT_EQ(field("f1-12"), u"12 Harbor Rd");
  EXPECT_EQ(field("f1-13") + u'|' + field("f1-14") + u'|' + field("f1-15"), u"Duluth|MN|55802")
      << "one street line: the city line is the third";
  EXPECT_EQ(field("c1-1"), u"Yes3");
  EXPECT_EQ(field("c3-1"), u"Yes3");
  EXPECT_EQ(field("f1-16"), d.box("Text1")->text());
  const LineFields lines[] = {
      {"Text2", "f1-17", "f1-18"},   {"Text3", "f1-19", "f1-20"},  {"Text5A", "f1-21", "f1-22"},
      {"Text5B", "f1-23", "f1-24"},  {"Text5C", "f1-25", "f1-26"}, {"Text5D", "f1-27", "f1-28"},
      {"Text5E", "f1-29", "f1-30"},  {"Text5F", "f1-31", "f1-32"}, {"Text5G", "f1-33", "f1-34"},
      {"Text6", "f1-35", "f1-36"},   {"Text7A", "f1-37", "f1-38"}, {"Text7H", "f1-51", "f1-52"},
      {"Text8", "f1-53", "f1-54"},   {"Text9", "f1-55", "f1-56"},  {"Text10", "f1-57", "f1-58"},
      {"Text11", "f1-59", "f1-60"},  {"Text12", "f1-61", "f1-62"}, {"Text15A", "f2-5", "f2-6"},
      {"Text15D", "f2-11", "f2-12"},
  };
  // Compared with the boxes and not with fixed amounts, which works because this form keeps the
  // boxes' shape, .00 included. Text13 is not in the table: with no overpayment its two fields are
  // blank and read "." instead of ".00".
  for (const LineFields& line : lines) {
    EXPECT_EQ(amountIn(line.dollars, line.cents), d.box(line.box)->text()) << line.box;
  }
  EXPECT_EQ(amountIn("f3-3", "f3-4"), u"650.37");
  EXPECT_EQ(amountIn("f1-63", "f1-64"), u".") << "no overpayment";
  EXPECT_EQ(field("f2-3") + field("f2-4"), u"MN");
  EXPECT_EQ(field("c2-1"), u"Yes1") << "monthly schedule depositor";
  EXPECT_EQ(field("c2-3"), u"Yes");
  // An unticked check box reads back from the file as Off, where the field cases above expect no
  // value at all.
  EXPECT_EQ(field("c2-2"), u"Off");
  EXPECT_EQ(shell::ContinueFlag, u"Y") << "a build that succeeds leaves ContinueFlag alone";
  // Looks at the text drawn on page 1, since a value stored in a field does not by itself prove
  // that it can be seen.
  EXPECT_TRUE(test::pdf::pageText(result(), 1).contains(u"650"));
  dispatchtest::keepRendering(result(), QStringLiteral("FilledIn941-2006Q4-page1"));
}

TEST_F(EarlyReturns, A2006SemiweeklyDepositorGetsItsScheduleBMergedAfterTheReturn) {
  period(2006, "2");
  quarterTotals();
  // Deposits equal to the liability leave nothing due, so the voucher page is dropped and the
  // return has two pages.
  payroll::TotalDeposits = amt("13650.37");
  // Numbered as in r.liability: 14 is the 14th of month 1, and 31 + 12 = 43 the 12th of month 2.
  payroll::QuarterLiability[14] = amt("4000");
  payroll::QuarterLiability[31 + 12] = amt("4100");
  ASSERT_NO_FATAL_FAILURE(gather(base::Answer::Yes));
  ASSERT_NO_FATAL_FAILURE(viewFormOutput());

  EXPECT_EQ(pdf.PageCount(), 2 + 1) << "the return without its voucher, then Schedule B";
  // Both forms have titles such as c1-1 and f1-10. In the merged file the return's carry "-1", so
  // the plain c1-1 below belongs to Schedule B.
  EXPECT_EQ(field("c2-1", "-1"), u"Yes2");
  EXPECT_EQ(field("c1-1", "-1"), u"Yes1");
  EXPECT_EQ(amountIn("f1-61", "f1-62", "-1"), u".00");
  EXPECT_EQ(field("f1-10", "-1"), u"Lakeside Bakery LLC");
  // Schedule B with its own titles: the year, the name, the EIN, the quarter and the days.
  EXPECT_EQ(field("f1-10a") + field("f1-10b") + field("f1-10c") + field("f1-10d"), u"2006");
  EXPECT_EQ(field("f1-10"), u"Lakeside Bakery LLC");
  EXPECT_EQ(field("f1-1") + field("f1-9"), u"47");
  EXPECT_EQ(field("c1-1"), u"Yes1");
  EXPECT_EQ(amountIn("f1-37", "f1-38"), u"4,000.00") << "month 1, the 14th";
  // Each day takes two titles, starting at f1-11, and each month's days are followed by two for
  // its total. The 14th of month 1 is 11 + 2 × 13 = 37; month 2 starts at 75, so its 12th is 75 +
  // 2 × 11 = 97. The quarter's total comes last, at f1-203.
  EXPECT_EQ(amountIn("f1-97", "f1-98"), u"4,100.00") << "month 2, the 12th";
  EXPECT_EQ(amountIn("f1-11", "f1-12"), u".") << "a day without liability stays blank";
  EXPECT_EQ(amountIn("f1-203", "f1-204"), u"13,650.37");
  // Field numbers start at 1. The loop catches a title of the return that missed its suffix, for
  // instance a plain c2-1, and allows besides Schedule B's own titles just the page number field.
  for (int i = 1; i <= pdf.FormFieldCount(); ++i) {
    const QString title = pdf.GetFormFieldTitle(i);
    EXPECT_TRUE(title.endsWith(u"-1") || title.startsWith(u"f1-") || title == u"c1-1" ||
                title == platform::pdfkit::pageNumberTitle(1))
        << title.toStdString();
  }
}

TEST_F(EarlyReturns, A2004SecondQuarterOfAMonthlyDepositorReadsBackFieldByField) {
  period(2004, "2");
  quarterTotals();
  payroll::TotalDeposits = amt("13000");
  // The period's end is set in the setting and in the main form's date box, both to the same day;
  // f1-2 is expected to print it with a two-digit year.
  shell::ToDateShort = QDate(2004, 6, 30);
  quarterEnded->setText(QStringLiteral("06/30/2004"));
  ASSERT_NO_FATAL_FAILURE(gather(base::Answer::No));
  federal::f941::frm941& d = *base::Form<federal::f941::frm941>::peek();
  ASSERT_EQ(d.box("Text15")->text(), u"650.37");
  d.check("Check1")->setChecked(true);
  // Filled after gathering, like a user's own entry, and expected in f1-9 exactly as typed.
  d.box("TextA")->setText(QStringLiteral("06/15/2004"));
  ASSERT_NO_FATAL_FAILURE(viewFormOutput());

  EXPECT_EQ(pdf.PageCount(), 2) << "the return and its voucher";
  EXPECT_EQ(field("f1-1"), u"Lakeside Bakery LLC");
  EXPECT_EQ(field("f1-2"), u"06/30/04");
  EXPECT_EQ(field("f1-4"), u"41-1234567");
  EXPECT_EQ(field("f1-5"), u"12 Harbor Rd");
  EXPECT_EQ(field("f1-6"), u"Duluth, MN 55802");
  EXPECT_EQ(field("f3-1") + u'-' + field("f3-2"), u"41-1234567");
  EXPECT_EQ(field("f3-7"), u"Duluth, MN 55802");
  EXPECT_EQ(field("c1-2"), u"Yes");
  EXPECT_EQ(field("f1-9"), u"06/15/2004");
  EXPECT_EQ(field("f1-10"), u"12");
  const LineFields lines[] = {
      {"Text2", "f1-11", "f1-12"},  {"Text3", "f1-13", "f1-14"},  {"Text5", "f1-17", "f1-18"},
      {"Text6A", "f1-19", "f1-20"}, {"Text6B", "f1-21", "f1-22"}, {"Text7A", "f1-27", "f1-28"},
      {"Text7B", "f1-29", "f1-30"}, {"Text8", "f1-31", "f1-32"},  {"Text9D", "f1-36", "f1-37"},
      {"Text10", "f1-38", "f1-39"}, {"Text11", "f1-40", "f1-41"}, {"Text13", "f1-44", "f1-45"},
      {"Text14", "f1-46", "f1-47"}, {"Text15", "f1-48", "f1-49"},
  };
  for (const LineFields& line : lines) {
    const QString shown = d.box(line.box)->text();
    // The form before 2005 prints a zero in the dollars where the box starts with the point, so
    // .37 in Text9D is compared as 0.37.
    EXPECT_EQ(amountIn(line.dollars, line.cents), shown.startsWith(u'.') ? u'0' + shown : shown) << line.box;
  }
  EXPECT_EQ(amountIn("f1-36", "f1-37"), u"0.37") << "the fractions of cents, with their zero dollars";
  // A zero line prints its zero; line 9's parts stand as the boxes show them.
  EXPECT_EQ(amountIn("f1-23", "f1-24"), u"0.00") << "no social security tips";
  EXPECT_EQ(amountIn("f1-42", "f1-43"), u"0.00") << "no advance earned income credit";
  EXPECT_EQ(field("f1-34"), d.box("Text9B")->text());
  EXPECT_EQ(field("f1-33"), u".00");
  EXPECT_EQ(amountIn("f3-3", "f3-4"), u"650.37");
  EXPECT_EQ(field("c3-3"), u"Yes") << "the second quarter's box";
  EXPECT_EQ(field("c3-2"), u"Off");
  for (const auto& [box, title] : {std::pair{"Text17A", "f1-51"}, std::pair{"Text17D", "f1-54"}}) {
    EXPECT_EQ(field(title), d.box(box)->text()) << box;
  }
  // The quarter's whole liability, not the 650.37 still due.
  EXPECT_EQ(field("f1-54"), u"13,650.37");
  dispatchtest::keepRendering(result(), QStringLiteral("FilledIn941-2004Q2-page1"));
}

// A restaurant of 2004: of the 50,000.00 subject to social security, 1,000.00 are tips, which the
// return shows on line 6c with their tax, the wages of line 6a without them.
TEST_F(EarlyReturns, A2004TippedEmployersTipsReachLineSixC) {
  period(2004, "3");
  quarterTotals();
  payroll::SsWages = amt("49000");
  payroll::SsTips = amt("1000");
  payroll::TotalDeposits = amt("13650.37");
  shell::ToDateShort = QDate(2004, 9, 30);
  quarterEnded->setText(QStringLiteral("09/30/2004"));
  ASSERT_NO_FATAL_FAILURE(gather(base::Answer::No));
  ASSERT_NO_FATAL_FAILURE(viewFormOutput());

  EXPECT_EQ(amountIn("f1-19", "f1-20"), u"49,000.00");
  EXPECT_EQ(amountIn("f1-21", "f1-22"), u"6,076.00");
  EXPECT_EQ(amountIn("f1-23", "f1-24"), u"1,000.00") << "line 6c, the tips";
  EXPECT_EQ(amountIn("f1-25", "f1-26"), u"124.00");
  EXPECT_EQ(amountIn("f1-31", "f1-32"), u"7,650.00") << "line 8 with the tips' tax";
  EXPECT_EQ(amountIn("f1-48", "f1-49"), u"0.00") << "deposited in full";
  EXPECT_EQ(pdf.PageCount(), 1) << "no voucher";
}

// A day the payroll recorded below zero (a lowering adjustment on March 31, the quarter's last day) is
// printed as none: its decrease is taken from the liability before it, the month totals follow, and
// the quarter's total stays.
TEST_F(EarlyReturns, A2004SemiweeklyDepositorWithNothingDueGetsItsOwnScheduleB) {
  period(2004, "1");
  quarterTotals();
  payroll::TotalDeposits = amt("13650.37");
  payroll::QuarterLiability[5] = amt("312.40");
  // Slot 62 + 31 = 93 is the last day slot of the quarter. The 12.50 comes off January 5, turning
  // 312.40 into 299.90. January's total ends at 3,987.50 and March's, freed of the decrease, at
  // 5,562.87; with 4,100.00 for February they still make 13,650.37.
  payroll::QuarterLiability[62 + 31] = amt("-12.50");
  quarterEnded->setText(QStringLiteral("03/31/2004"));
  ASSERT_NO_FATAL_FAILURE(gather(base::Answer::Yes));
  ASSERT_NO_FATAL_FAILURE(viewFormOutput());

  // With nothing due the earlier return is a single page, so the merged file has two.
  EXPECT_EQ(pdf.PageCount(), 1 + 1) << "the return without its voucher, then Schedule B";
  EXPECT_EQ(amountIn("f1-48", "f1-49", "-1"), u"0.00");
  EXPECT_EQ(field("f1-50", "-1"), QString());
  EXPECT_EQ(field("f1-51", "-1"), QString()) << "no line 17 for a semiweekly depositor";
  EXPECT_EQ(field("f1-form"), u"Lakeside Bakery LLC");
  EXPECT_EQ(field("f1-number") + u'-' + field("1"), u"41-1234567");
  EXPECT_EQ(field("f1-date"), u"03/31/2004");
  EXPECT_EQ(amountIn("f1-5", "f1-5a"), u"299.90") << "with March 31's -12.50";
  EXPECT_EQ(amountIn("f1-c-31", "f1-c-31a"), u".") << "no day below zero";
  EXPECT_EQ(amountIn("f1-6", "f1-6a"), u".") << "a day without liability stays blank";
  EXPECT_EQ(amountIn("f1-a", "f1-a1"), u"3,987.50");
  EXPECT_EQ(amountIn("f1-c-c", "f1-c-c1"), u"5,562.87");
  EXPECT_EQ(amountIn("f1-c-d", "f1-c-d1"), u"13,650.37");
  // The return's titles took "-1", so its name and Schedule B's first day keep apart.
  EXPECT_EQ(field("f1-1", "-1"), u"Lakeside Bakery LLC");
  EXPECT_EQ(field("f1-10", "-1"), u"12");
  // Without the suffix f1-1 is Schedule B's first day, which had no liability; with "-1" it is the
  // company's name, as checked above.
  EXPECT_EQ(amountIn("f1-1", "f1-1a"), u".");
}

// What differs from the builder of later years when a build fails: the template of these years is
// named, and the return of an earlier run is not left to be taken for this one.
TEST_F(EarlyReturns, AMissingTemplateOfTheseYearsIsNamedAndNothingIsShown) {
  period(2003, "3");
  quarterTotals();
  ASSERT_NO_FATAL_FAILURE(gather(base::Answer::No));
  // The old file is put there after gathering, so the check that it is gone at the end concerns
  // the failed output alone.
  test::writeFile(result(), "an earlier quarter's return");
  QTemporaryDir emptyProgramFolder;
  // Changed after gather(), so the empty folder affects the output step: the template cannot be
  // found, and the message has to name both the file and this folder.
  shell::AppFolder = emptyProgramFolder.path() + u'/';
  port.expectMessage(
      QStringLiteral("FilledIn941.pdf was not made. The blank form \"Blank94104.pdf\" is missing "
                     "from the program folder (%1).")
          .arg(QDir::toNativeSeparators(shell::AppFolder)),
      base::Answer::Ok, QStringLiteral("Error"));
  EXPECT_FALSE(shell::runReportHook(shell::ReportCode::Federal941, shell::ReportHook::FormOutput))
      << "the failed build counts as not run";
  EXPECT_TRUE(port.allUsed());
  EXPECT_FALSE(QFile::exists(result()));
  EXPECT_TRUE(reader.starts.empty());
  // The opposite of a successful build, which leaves the flag at Y.
  EXPECT_EQ(shell::ContinueFlag, u"N");
}

}  // namespace
