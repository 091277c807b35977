// The filled Form 944 of 2009 and from 2011: the template and voucher page of each year, the fields
// of the return from the figures, and the whole road for the sample company: Get Payroll Data, View
// Form, then the produced FilledIn944.pdf read back field by field and its first page rendered.

#include "federal/f944/form944pdf.h"
#include "dispatch/field_cases.h"
#include "dispatch/viewform.h"
#include "federal/common/liabilitycheck.h"
#include "federal/common/returnlines.h"
#include "federal/f944/details.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "return_figures.h"
#include "sample944_fixture.h"
#include "sample_variants.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/settings.h"
#include "support/case_name.h"
#include "support/fake_reader_desktop.h"
#include "support/pdf_support.h"
#include "support/scripted_port.h"
#include "support/typing.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <functional>

namespace {

using namespace Qt::StringLiterals;
using base::Currency;
using federal::f944::frm944New;
using federal::f944::Return944;

// The edges of the year ranges are what this table pins down: 2005 has no template and gets an
// empty name, the voucher sits on page 5 in 2020 and 2023 but on page 3 again from 2024, and any
// year after 2024 listed here, up to 2031, falls back on the template of 2024.
TEST(F944Pdf, TemplateAndVoucherPageByYear) {
  const struct {
    int year;
    const char* file;
    int voucher;
  } cases[] = {{2005, "", 3},
               {2006, "Blank94406.pdf", 3},
               {2007, "Blank94407.pdf", 3},
               {2008, "Blank94408.pdf", 3},
               {2009, "Blank94409.pdf", 3},
               {2010, "Blank94410.pdf", 3},
               {2011, "Blank94411.pdf", 3},
               {2019, "Blank94419.pdf", 3},
               {2020, "Blank94420.pdf", 5},
               {2023, "Blank94423.pdf", 5},
               {2024, "Blank94424.pdf", 3},
               {2025, "Blank94424.pdf", 3},
               {2031, "Blank94424.pdf", 3}};
  for (const auto& c : cases) {
    // The year is streamed into both checks because a failing row of the table could not be told
    // apart by the file name or page number alone.
    EXPECT_EQ(federal::f944::template944(c.year), QString::fromLatin1(c.file)) << c.year;
    EXPECT_EQ(federal::f944::voucherPage(c.year), c.voucher) << c.year;
  }
}

// A 2025 return of a monthly depositor with nothing due.
Return944 aReturn() {
  // The baseline that the field cases start from. It is built anew on each call, so a case can
  // change its copy freely, and a case lists only what differs from a monthly depositor of 2025
  // whose amounts are all zero.
  Return944 r;
  r.year = 2025;
  // The company is filled by position, so the order here has to follow the members of the type:
  // name, street, city line and employer ID are all strings, and two of them swapped would still
  // compile.
  r.company = {QStringLiteral("Harbor & Pine Outfitters, Inc."),
               QStringLiteral("100 Pier Way"),
               QStringLiteral("San Francisco, CA 94103"),
               QStringLiteral("94-3176582"),
               {}};
  // These boxes hold a written zero, which is not the same as a box that is absent from the hash.
  // Boxes left out here, such as Text7A or the months from Text15B to Text15L, are absent until a
  // case sets them.
  for (const char* box : {"Text2", "Text3", "Text5A", "Text5B", "Text6", "Text8", "Text9", "Text10", "Text11",
                          "Text12", "Text13", "Text15A", "Text15M"}) {
    r.boxes.insert(QString::fromLatin1(box), QStringLiteral(".00"));
  }
  // The two letters of the deposit state end up in separate fields, "C" in f2_29(0) and "A" in
  // f2_30(0), as the case with the paid preparer checks.
  r.boxes.insert(QStringLiteral("Text14"), QStringLiteral("CA"));
  // The tick of the monthly schedule is what lets the months be written. Cases for a small
  // liability therefore replace the whole set with Check7 instead of adding to it.
  r.ticked.insert(QStringLiteral("Check6"));
  // A single blank, not an empty string: the case of the blank preparer phone relies on it to show
  // that a phone made of blanks alone writes none of the phone fields.
  r.preparer.phone = QStringLiteral(" ");
  return r;
}

// A box the return works with that holds no amount stops the run, the dialog's caption of the tax
// year naming it; a blank net taxes box is no figure to compare, a blank balance nothing due.
TEST(F944Pdf, FiguresThatAreNoAmountAreRefusedNamingTheBox) {
  const struct {
    int year;
    const char* box;
    const char* caption;
  } cases[] = {{2025, "Text10", "9. Net Taxes"},
               {2008, "Text12", "11. Balance Due"},
               {2010, "Text12", "13. Balance Due"},
               {2007, "Text13", "12. Overpayment"},
               {2025, "Text13", "14. Overpayment"},
               {2025, "Text15C", "Monthly Summary of Liability, March"},
               {2010, "Text6", "5d. Total Taxes before adjustment"},
               {2007, "Text7A", "A. Curr Year Adj"},
               {2020, "Text9", "Research Credit"}};
  for (const auto& c : cases) {
    // A copy with one spoiled box: the other boxes keep their zeros, so the refusal can only come
    // from the box under test.
    QHash<QString, QString> boxes = aReturn().boxes;
    // The third character of the figure is a capital letter O in place of a zero. It looks like an
    // amount to the eye, yet it must be refused instead of being read up to the letter or taken as
    // zero.
    boxes[QString::fromLatin1(c.box)] = QStringLiteral("1,2O0.00");
    try {
      federal::f944::figures944(c.year, boxes);
      // Reached only when no exception was thrown. Without this line, a box that is silently
      // accepted would pass the test, since the checks of the message are all in the handler.
      ADD_FAILURE() << c.box << " not refused in " << c.year;
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.number(), 13);
      // The text is compared whole, so the message has to quote the caption and the refused figure
      // exactly as typed; the caption is the one thing that varies between the rows.
      EXPECT_EQ(e.description(),
                QStringLiteral("The 944 Details box \"%1\" holds \"1,2O0.00\", which is no amount.")
                    .arg(QString::fromLatin1(c.caption)));
    }
  }
  // With no boxes at all nothing is thrown. Net taxes and balance due come back as "no value",
  // which a caller can tell from a zero, while the overpayment is a plain amount and comes back as
  // zero. A box that was never there is also absent from the printed amounts.
  const federal::f944::Figures944 blank = federal::f944::figures944(2025, {});
  EXPECT_FALSE(blank.netTaxes);
  EXPECT_FALSE(blank.balanceDue);
  EXPECT_TRUE(blank.over.isZero());
  EXPECT_FALSE(blank.printed.of("Text2"));
}

using FieldCase = dispatchtest::FieldCase<Return944>;

// The suite is instantiated twice, once for the form of 2009 and from 2011 and once for the
// earlier forms. A case carries a name, a change to the baseline return and the titles it expects
// with their values.
class Fields944 : public ::testing::TestWithParam<FieldCase> {};

// The baseline is made for each case, so no change can leak into the next one. The builder is
// passed through readingFigures, because fields944 takes the return together with the figures read
// from its boxes, as withFigures supplies them in the template tests.
TEST_P(Fields944, WrittenAsTheFormWantsThem) {
  dispatchtest::expectCase(GetParam(), aReturn(), federaltest::readingFigures(federal::f944::fields944));
}

// Stands for "this title is not written at all". It differs from an empty string, which means that
// the title is written with a blank value: a zero amount gives "" for the dollars, whereas a line
// left out gives kNot.
const char* const kNot = nullptr;

// Inserting into the hash replaces an existing entry, so a case can overwrite one of the
// baseline's zeros as well as add a box the baseline does not have.
void set(Return944& r, const char* box, const char* text) {
  r.boxes.insert(QString::fromLatin1(box), QString::fromLatin1(text));
}

// Identification comes first because it shows the three shapes of the employer ID: single digits
// on page 1, "94" and "3176582" apart on the voucher, and "94-3176582" whole on page 2. Choices a
// case does not tick, such as c1_1(0) here, are expected to stay unwritten.
INSTANTIATE_TEST_SUITE_P(F944Pdf, Fields944,
                         ::testing::Values(FieldCase{"identification",
                                                     [](Return944&) {},
                                                     {{"f1_01(0)", "9"},
                                                      {"f1_02(0)", "4"},
                                                      {"f1_03(0)", "3"},
                                                      {"f1_09(0)", "2"},
                                                      {"f3_1(0)", "94"},
                                                      {"f3_2(0)", "3176582"},
                                                      {"f2_02(0)", "94-3176582"},
                                                      {"f1_11(0)", "Harbor & Pine Outfitters, Inc."},
                                                      {"f3_5(0)", "Harbor & Pine Outfitters, Inc."},
                                                      {"f2_01(0)", "Harbor & Pine Outfitters, Inc."},
                                                      {"f1_13(0)", "100 Pier Way"},
                                                      {"f3_7(0)", "San Francisco, CA 94103"},
                                                      {"f1_14(0)", "San Francisco"},
                                                      {"f1_15(0)", "CA"},
                                                      {"f1_16(0)", "94103"},
                                                      {"c1_1(0)", kNot}}},
                                           FieldCase{
                                               "an employer ID typed with blanks is still its nine digits",
                                               [](Return944& r) {
                                                 // The blank stands where the hyphen belongs. The ID
                                                 // has to be reduced to its digits and put together
                                                 // again, for page 2 still shows "94-3176582"; taking
                                                 // fixed positions of the typed text would work here
                                                 // but not for blanks elsewhere.
                                                 r.company.ein = QStringLiteral("94 3176582");
                                               },
                                               {{"f1_03(0)", "3"},
                                                {"f3_1(0)", "94"},
                                                {"f2_02(0)", "94-3176582"}}},
                                           FieldCase{"a second street line joined to the first",
                                                     [](Return944& r) {
                                                       // Page 1 and the voucher each have one field for the
                                                       // street, so the second line is joined to the first
                                                       // with a comma and a blank. Without a second line no
                                                       // comma may be left behind, which the identification
                                                       // case shows with "100 Pier Way".
                                                       r.company.street2 = QStringLiteral("Suite 300");
                                                     },
                                                     {{"f1_13(0)", "100 Pier Way, Suite 300"},
                                                      {"f3_6(0)", "100 Pier Way, Suite 300"}}},
                                           FieldCase{"a city line without ZIP code",
                                                     [](Return944& r) {
                                                       // The city line is taken apart into city, state and
                                                       // ZIP code. Where the ZIP code is missing, its field
                                                       // is left unwritten, and the state must still be
                                                       // found as the last word.
                                                       r.company.cityLine = QStringLiteral("Paris, TX");
                                                     },
                                                     {{"f1_14(0)", "Paris"},
                                                      {"f1_15(0)", "TX"},
                                                      {"f1_16(0)", kNot}}},
                                           FieldCase{"the lines split into dollars and cents",
                                                     [](Return944& r) {
                                                       set(r, "Text2", "1,234,567.89");
                                                       set(r, "Text7A", "-.37");
                                                       // The split happens at the point and the sign stays
                                                       // with the dollars: "1,234,567.89" gives "1,234,567"
                                                       // and "89", while "-.37" gives "-" and "37". The
                                                       // minus would be lost if the dollars were dropped
                                                       // for being zero. Text3 shows the plain zero, a
                                                       // blank and "00".
                                                       r.ticked.insert(QStringLiteral("Check2"));
                                                     },
                                                     {{"f1_17(0)", "1,234,567"},
                                                      {"f1_18(0)", "89"},
                                                      {"f1_19(0)", ""},
                                                      {"f1_20(0)", "00"},
                                                      {"f1_37(0)", "-"},
                                                      {"f1_38(0)", "37"},
                                                      {"c1_1(0)", "Yes"}}},
                                           FieldCase{
                                               "a corrected month is read as an amount before it is split",
                                               [](Return944& r) { set(r, "Text15B", "1500"); },
                                               {{"f2_11(0)", "1,500"},
                                                {"f2_12(0)", "00"},
                                                {"c2_1a(0)", "Yes"},
                                                {"c2_1(0)", kNot}}},
                                           FieldCase{"a small liability writes no month",
                                                     [](Return944& r) {
                                                       // The assignment drops the baseline's Check6, which
                                                       // leaves the small liability as the only schedule.
                                                       // The 3,000.00 typed for January is there to be
                                                       // ignored: neither the month nor the total of the
                                                       // year may be written.
                                                       r.ticked = {QStringLiteral("Check7")};
                                                       set(r, "Text15A", "3,000.00");
                                                     },
                                                     {{"c2_1(0)", "Yes"},
                                                      {"c2_1a(0)", kNot},
                                                      {"f2_03(0)", kNot},
                                                      {"f2_27(0)", kNot}}},
                                           FieldCase{"Additional Medicare from the wages, zero as 0 and 00",
                                                     [](Return944&) {},
                                                     {{"f1_529(0)", "0"},
                                                      {"f1_530(0)", "00"},
                                                      {"f1_531(0)", "0"},
                                                      {"f1_532(0)", "00"}}},
                                           FieldCase{"Additional Medicare wages and their tax",
                                                     [](Return944& r) {
                                                       // The tax is 0.9 percent of the wages, rounded to
                                                       // the cent: 12,345.67 x 0.009 is 111.11103, which is
                                                       // written as "111" and "11". The wages themselves
                                                       // are split as they stand. Unlike the other lines, a
                                                       // zero here is "0" and "00", as the case before this
                                                       // one expects.
                                                       r.addlMedicareWages = Currency::fromCents(1234567);
                                                     },
                                                     {{"f1_529(0)", "12,345"},
                                                      {"f1_530(0)", "67"},
                                                      {"f1_531(0)", "111"},
                                                      {"f1_532(0)", "11"}}},
                                           FieldCase{"Additional Medicare tax of half a cent rounds up",
                                                     [](Return944& r) {
                                                       // Chosen to fall exactly on half a cent: 1,055.00 x
                                                       // 0.009 is 9.495, which has to become 9.50 and not
                                                       // 9.49. Rounding half to even would also give 9.50,
                                                       // so this row settles only that the half cent is not
                                                       // cut off.
                                                       r.addlMedicareWages = Currency::fromDollars(1055);
                                                     },
                                                     {{"f1_531(0)", "9"}, {"f1_532(0)", "50"}}},
                                           FieldCase{"nothing due",
                                                     [](Return944&) {},
                                                     {{"f1_57(0)", kNot},
                                                      {"f1_58(0)", "00"},
                                                      {"f1_59(0)", kNot},
                                                      {"f3_3(0)", kNot}}},
                                           FieldCase{"a balance due on the return and the voucher",
                                                     [](Return944& r) { set(r, "Text12", "1,500.00"); },
                                                     {{"f1_57(0)", "1,500"},
                                                      {"f1_58(0)", "00"},
                                                      {"f1_62(0)", "1,500"},
                                                      {"f3_3(0)", "1,500"},
                                                      {"f3_4(0)", "00"}}},
                                           FieldCase{"a negative overpayment, refunded",
                                                     [](Return944& r) { set(r, "Text13", "-20.00"); },
                                                     {{"f1_59(0)", "-20"},
                                                      {"f1_60(0)", "00"},
                                                      {"f1_64(0)", "-20"},
                                                      {"c1_2a(0)", "Yes"},
                                                      {"c1_2(0)", kNot},
                                                      {"f1_58(0)", kNot}}},
                                           FieldCase{"an overpayment applied to the next return",
                                                     [](Return944& r) {
                                                       set(r, "Text13", "12.50");
                                                       // With Check3 the overpayment goes to the next
                                                       // return, and c1_2(0) is ticked. Without it the
                                                       // refund, c1_2a(0), is ticked, as the case of the
                                                       // negative overpayment shows. Exactly one of the two
                                                       // titles is written in both cases.
                                                       r.ticked.insert(QStringLiteral("Check3"));
                                                     },
                                                     {{"f1_59(0)", "12"},
                                                      {"f1_60(0)", "50"},
                                                      {"c1_2(0)", "Yes"},
                                                      {"c1_2a(0)", kNot}}},
                                           FieldCase{"line 8 is the advance earned income credit to 2016",
                                                     [](Return944& r) {
                                                       // The last year of the old meaning of Text9.
                                                       // Together with the case of 2017 it fixes the border
                                                       // on both sides: the same 5.00 goes to f1_51(0) here
                                                       // and to creditdollars one year later.
                                                       r.year = 2016;
                                                       set(r, "Text9", "5.00");
                                                     },
                                                     {{"f1_51(0)", "5"},
                                                      {"f1_52(0)", "00"},
                                                      {"creditdollars", kNot}}},
                                           FieldCase{"line 8 is the research credit from 2017",
                                                     [](Return944& r) {
                                                       // One year on, the same box has to reach only the
                                                       // new titles. f1_51(0) is expected to be unwritten,
                                                       // so that the amount cannot turn up on two lines.
                                                       r.year = 2017;
                                                       set(r, "Text9", "5.00");
                                                     },
                                                     {{"creditdollars", "5"},
                                                      {"creditcents", "00"},
                                                      {"f1_51(0)", kNot}}},
                                           FieldCase{"the final return with its date",
                                                     [](Return944& r) {
                                                       // The date is written only beside the tick of the
                                                       // final return; the next case types the same date
                                                       // without Check1 and expects neither. It is split at
                                                       // the slashes: 12, 19 and 2025.
                                                       r.ticked.insert(QStringLiteral("Check1"));
                                                       set(r, "Text16", "12/19/2025");
                                                     },
                                                     {{"c2_5(0)", "Yes"},
                                                      {"f2_31(0)", "12"},
                                                      {"f2_32(0)", "19"},
                                                      {"f2_33(0)", "2025"}}},
                                           FieldCase{"a date without the final return is not written",
                                                     [](Return944& r) { set(r, "Text16", "12/19/2025"); },
                                                     {{"c2_5(0)", kNot}, {"f2_31(0)", kNot}}},
                                           FieldCase{"the deposit state and the paid preparer",
                                                     [](Return944& r) {
                                                       // Filled by position, in the same order as
                                                       // aPreparer() further down. The "Y" is expected to
                                                       // tick both c2_6(0) and c2_08(0) on this form,
                                                       // whereas the form of 2008 gets c2_6(0) alone. The
                                                       // phone is cut into groups of three, three and four
                                                       // digits.
                                                       r.preparer = {QStringLiteral("Bay Books"),
                                                                     QStringLiteral("Ann Lee"),
                                                                     QStringLiteral("212-555-1234"),
                                                                     QStringLiteral("Y"),
                                                                     QStringLiteral("11-2233445"),
                                                                     QStringLiteral("P01234567"),
                                                                     QStringLiteral("1 Main St"),
                                                                     QStringLiteral("Oakland"),
                                                                     QStringLiteral("CA"),
                                                                     QStringLiteral("94607")};
                                                     },
                                                     {{"f2_29(0)", "C"},
                                                      {"f2_30(0)", "A"},
                                                      {"f2_051(0)", "Ann Lee"},
                                                      {"f2_54(0)", "Bay Books"},
                                                      {"f2_55(0)", "11-2233445"},
                                                      {"f2_53(0)", "P01234567"},
                                                      {"f2_65(0)", "94607"},
                                                      {"c2_6(0)", "Yes"},
                                                      {"c2_08(0)", "Yes"},
                                                      {"f2_35(0)", "212"},
                                                      {"f2_36(0)", "555"},
                                                      {"f2_37(0)", "1234"}}},
                                           FieldCase{"the preparer's phone in parentheses",
                                                     [](Return944& r) {
                                                       // Parentheses, blank and hyphen all have to be
                                                       // dropped before the number is cut, or "(60" would
                                                       // land in the area code. The last group keeps its
                                                       // leading zero, so it has to be handled as text and
                                                       // not as a number.
                                                       r.preparer.phone = QStringLiteral("(602) 555-0100");
                                                     },
                                                     {{"f2_35(0)", "602"}, {"f2_36(0)", "555"}, {"f2_37(0)", "0100"}}},
                                           FieldCase{"the preparer's phone as ten digits",
                                                     [](Return944& r) {
                                                       // No separators at all. The groups can therefore not
                                                       // be found by splitting at hyphens; the ten digits
                                                       // are counted off three, three and four, with the
                                                       // same result as the number in parentheses.
                                                       r.preparer.phone = QStringLiteral("6025550100");
                                                     },
                                                     {{"f2_35(0)", "602"}, {"f2_36(0)", "555"}, {"f2_37(0)", "0100"}}},
                                           FieldCase{
                                               "a blank preparer phone writes no phone field",
                                               [](Return944&) {},
                                               {{"f2_35(0)", kNot}, {"f2_37(0)", kNot}, {"c2_6(0)", kNot}}},
                                           FieldCase{
                                               "2024 writes no COVID-era line",
                                               [](Return944& r) { r.year = 2024; },
                                               {{"f13e-d", kNot}, {"f13f-c", kNot}, {"f8f", kNot}}},
                                           FieldCase{"2020: advances only when positive, the totals always",
                                                     [](Return944& r) {
                                                       // In 2020 an advance is written only when it is
                                                       // positive. The total of deposits and credits and
                                                       // the line after the advances are written in any
                                                       // case, the first with its 40.00, the second as a
                                                       // blank and "00".
                                                       r.year = 2020;
                                                       r.depositsAndCredits = Currency::fromDollars(40);
                                                       // A negative amount is used and not zero, to show
                                                       // that the test is for "greater than zero" and not
                                                       // for "different from zero". Neither the title of
                                                       // 2020 nor the one of 2021 may carry it.
                                                       r.covid.line23 = -Currency::fromDollars(1);
                                                     },
                                                     {{"f13f-d", kNot},
                                                      {"f13e-d", "40"},
                                                      {"f13g-d", ""},
                                                      {"f13g-c", "00"},
                                                      {"f23-d", kNot},
                                                      {"f019-c", kNot},
                                                      {"f8f", ""}}},
                                           FieldCase{"2021: advances written even when zero, a positive line "
                                                     "once under its title of 2021",
                                                     [](Return944& r) {
                                                       // From 2021 the rules turn round for the advances:
                                                       // they are written even when zero, hence "00" in
                                                       // f13f-c.
                                                       r.year = 2021;
                                                       r.covid.line23 = Currency::fromDollars(7);
                                                       r.covid.cobraCount = 12;
                                                       // f11d-d is a sum: the research credit of 3.00 and
                                                       // the 2.00 of the nonrefundable COBRA credit make 5.
                                                       // The COBRA part is also shown alone in f8ed-d, so
                                                       // changing one of the two amounts changes two
                                                       // expectations.
                                                       r.researchCredit = Currency::fromDollars(3);
                                                       r.covid.nonrefCobra = Currency::fromDollars(2);
                                                     },
                                                     {{"f13f-c", "00"},
                                                      {"f23-d", kNot},
                                                      {"f019-d", "7"},
                                                      {"f8f", "12"},
                                                      {"f11d-d", "5"},
                                                      {"f8ed-d", "2"}}},
                                           FieldCase{"2019 writes no COVID-era line",
                                                     [](Return944& r) {
                                                       r.year = 2019;
                                                       r.depositsAndCredits = Currency::fromDollars(40);
                                                       r.covid.line24 = Currency::fromDollars(4);
                                                       r.covid.cobraCount = 2;
                                                     },
                                                     {{"f13e-d", kNot},
                                                      {"f24-d", kNot},
                                                      {"f5a-1-w-c", kNot},
                                                      {"f8f", kNot}}},
                                           FieldCase{"2020: the leave lines and every credit written even "
                                                     "when zero, the expenses and line 24 only when positive, the lines of "
                                                     "2021 not at all",
                                                     [](Return944& r) {
                                                       r.year = 2020;
                                                       // The only positive expense of the case whose title
                                                       // is expected: 9.00 appears in f21-d. f19-d, which
                                                       // gets nothing, must remain unwritten instead of
                                                       // showing a zero.
                                                       r.covid.retentionWages = Currency::fromDollars(9);
                                                       r.covid.retentionQ4 = Currency::fromDollars(5);
                                                       // Negative on purpose. A test for "not zero" would
                                                       // write it, and neither the title of 2020, f24-d,
                                                       // nor a title of 2021 may do so.
                                                       r.covid.line24 = -Currency::fromDollars(4);
                                                     },
                                                     {{"f5a-1-w-d", ""},
                                                      {"f5a-1-w-c", "00"},
                                                      {"f5a-2-a-c", "00"},
                                                      {"f11b-c", "00"},
                                                      {"f11c-c", "00"},
                                                      {"f11d-2-c", "00"},
                                                      {"f8ed-c", "00"},
                                                      {"f13b-c", "00"},
                                                      {"f13c-c", "00"},
                                                      {"f13d-c", "00"},
                                                      {"f13-2f-c", "00"},
                                                      {"f10g-c", "00"},
                                                      {"f19-d", kNot},
                                                      {"f21-d", "9"},
                                                      {"f24-d", kNot},
                                                      {"f020-d", kNot},
                                                      {"f026-d", kNot}}},
                                           FieldCase{"2022: a positive line 24 once, under its title of 2021",
                                                     [](Return944& r) {
                                                       r.year = 2022;
                                                       r.covid.line24 = Currency::fromDollars(4);
                                                     },
                                                     {{"f24-d", kNot},
                                                      {"f020-d", "4"},
                                                      {"f24-c", kNot},
                                                      {"f13f-c", "00"}}},
                                           FieldCase{"from 2025 the COVID-era lines are written again",
                                                     [](Return944& r) {
                                                       // The builder's rule by year is not one closed span:
                                                       // 2024 writes none of these titles and 2025 writes
                                                       // them again. What reaches the printed form depends
                                                       // on the template too; the template of 2024, which
                                                       // serves 2025, reads back an empty f13e-c in
                                                       // EveryYearsTemplateTakesItsFields.
                                                       r.year = 2025;
                                                       r.depositsAndCredits = Currency::fromDollars(40);
                                                     },
                                                     {{"f13e-d", "40"}, {"f13f-c", "00"}, {"f8f", ""}}}),
                         test::NameByFirstField{});

// ---- The forms of 2010, 2007 and 2008, and 2006 --------------------------------------------------

federal::Preparer aPreparer() {
  // The members are given by position, all of them strings, so a changed order in the type would
  // move values without an error from the compiler. Distinct values such as "CA" and "94607" let a
  // misplaced one show up in the cases that use this preparer.
  return {QStringLiteral("Bay Books"), QStringLiteral("Ann Lee"),    QStringLiteral("212-555-1234"),
          QStringLiteral("Y"),         QStringLiteral("11-2233445"), QStringLiteral("P01234567"),
          QStringLiteral("1 Main St"), QStringLiteral("Oakland"),    QStringLiteral("CA"),
          QStringLiteral("94607")};
}

// GoogleTest needs a prefix of its own for a second instantiation of the same suite, hence
// F944EarlyPdf. The titles are no longer common to all cases from here on: 2010 and 2008 share
// many, with different lines behind some of them, and 2006 uses hyphens throughout.
INSTANTIATE_TEST_SUITE_P(F944EarlyPdf, Fields944,
                         ::
                             testing::
                                 Values(FieldCase{"2010: the lines with the exempt wages, counts as typed",
                                                  [](Return944& r) {
                                                    // Some titles change their line with the year.
                                                    // f1_45(0), which takes the dollars of Text7G in
                                                    // 2008, holds the count of Text5 here, and f1_43(0)
                                                    // holds Text4 instead of Text7F. The total of Text6
                                                    // moves from f1_35(0) to f1_76(0). The count typed
                                                    // as " 3 " is written without its blanks.
                                                    r.year = 2010;
                                                    set(r, "Text1", " 3 ");
                                                    set(r, "Text15", "10,000.00");
                                                    set(r, "Text17", "620.00");
                                                    set(r, "Text6", "51,500.00");
                                                    set(r, "Text7A", ".37");
                                                    set(r, "Text7D", ".00");
                                                    set(r, "Text7E", ".00");
                                                    set(r, "Text7G", ".00");
                                                    set(r, "Text9", "120.37");
                                                    set(r, "Text10", "51,380.00");
                                                    set(r, "Text4", "300.00");
                                                    set(r, "Text5", "2");
                                                    set(r, "Text18", "4");
                                                    set(r, "Text19", "1,500.00");
                                                    set(r, "Text20", "93.00");
                                                    set(r, "Text7", "51,893.00");
                                                  },
                                                  {{"f1_17(0)", ""},       {"f1_18(0)", "00"},
                                                   {"f1_64(0)", "3"},      {"f1_65(0)", "10,000"},
                                                   {"f1_66(0)", "00"},     {"f1_67(0)", "620"},
                                                   {"f1_76(0)", "51,500"}, {"f1_77(0)", "00"},
                                                   {"f1_35(0)", kNot},     {"f1_37(0)", ""},
                                                   {"f1_38(0)", "37"},     {"f1_39(0)", ""},
                                                   {"f1_40(0)", "00"},     {"f1_41(0)", ""},
                                                   {"f1_42(0)", "00"},     {"f1_45(0)", "2"},
                                                   {"f1_46(0)", "00"},     {"f1_51(0)", "120"},
                                                   {"f1_52(0)", "37"},     {"f1_53(0)", "51,380"},
                                                   {"f1_43(0)", "300"},    {"f1_44(0)", "00"},
                                                   {"f1_71(0)", "4"},      {"f1_72(0)", "1,500"},
                                                   {"f1_74(0)", "93"},     {"f1_75(0)", "00"},
                                                   {"f1_47(0)", "51,893"}, {"totdollars", kNot},
                                                   {"CobraCount", kNot},   {"creditdollars", kNot},
                                                   {"f1_529(0)", kNot},    {"f1_531(0)", kNot},
                                                   {"f13e-d", kNot}}},
                                        FieldCase{"2010: the exempt wages as the gathering leaves them",
                                                  [](Return944& r) {
                                                    // The gathering leaves plain zeros in both kinds of
                                                    // box, and they are treated differently.
                                                    r.year = 2010;
                                                    // Counts and amounts get the same "0" here but are
                                                    // written by different rules. Text1, Text5 and
                                                    // Text18 are counts and stay "0"; Text15 and Text19
                                                    // are amounts, read first and then split, so they
                                                    // become a blank and "00".
                                                    for (const char* box :
                                                         {"Text1", "Text5", "Text15", "Text18", "Text19"})
                                                      set(r, box, "0");
                                                    set(r, "Text17", ".00");
                                                    set(r, "Text20", ".00");
                                                  },
                                                  {{"f1_64(0)", "0"},
                                                   {"f1_65(0)", ""},
                                                   {"f1_66(0)", "00"},
                                                   {"f1_67(0)", ""},
                                                   {"f1_68(0)", "00"},
                                                   {"f1_45(0)", "0"},
                                                   {"f1_71(0)", "0"},
                                                   {"f1_72(0)", ""},
                                                   {"f1_73(0)", "00"}}},
                                        FieldCase{"2010: a balance due on page 1 and the voucher, once each",
                                                  [](Return944& r) {
                                                    // The balance goes to page 1 and to the voucher. The
                                                    // further title f1_62(0), which the form of 2025
                                                    // also fills, must not be written for 2010.
                                                    r.year = 2010;
                                                    set(r, "Text12", "1,234.56");
                                                  },
                                                  {{"f1_57(0)", "1,234"},
                                                   {"f1_58(0)", "56"},
                                                   {"f3_3(0)", "1,234"},
                                                   {"f3_4(0)", "56"},
                                                   {"f1_62(0)", kNot}}},
                                        FieldCase{"2010: an overpayment not applied is refunded, whatever "
                                                  "Refund says",
                                                  [](Return944& r) {
                                                    // What is done with an overpayment depends on Check3
                                                    // alone: where it is not ticked, the money is
                                                    // refunded.
                                                    r.year = 2010;
                                                    set(r, "Text13", "150.00");
                                                    // Check4 is added to show that it changes nothing;
                                                    // the expected titles are those of an overpayment
                                                    // without any choice ticked.
                                                    r.ticked.insert(QStringLiteral("Check4"));
                                                  },
                                                  {{"f1_59(0)", "150"},
                                                   {"f1_60(0)", "00"},
                                                   {"c1_2a(0)", "Yes"},
                                                   {"c1_2(0)", kNot},
                                                   {"f1_58(0)", kNot}}},
                                        FieldCase{"2010: the paid preparer under the titles of its form",
                                                  [](Return944& r) {
                                                    r.year = 2010;
                                                    // The same preparer as for 2008 and 2006, so the
                                                    // three cases differ only in titles. Here the name
                                                    // goes to f2_072(0) and the ZIP code to f2_79(0);
                                                    // the titles of the other forms, f2_051(0) and
                                                    // f2_65(0), are expected to stay unwritten so that
                                                    // nothing is sent to a field of another year.
                                                    r.preparer = aPreparer();
                                                  },
                                                  {{"f2_072(0)", "Ann Lee"},
                                                   {"f2_75(0)", "Bay Books"},
                                                   {"f2_76(0)", "1 Main St"},
                                                   {"f2_77(0)", "Oakland"},
                                                   {"f2_74(0)", "CA"},
                                                   {"f2_79(0)", "94607"},
                                                   {"c2_6(0)", "Yes"},
                                                   {"c2_08(0)", "Yes"},
                                                   {"f2_73(0)", "11-2233445"},
                                                   {"f2_78(0)", "P01234567"},
                                                   {"f2_35(0)", "212"},
                                                   {"f2_36(0)", "555"},
                                                   {"f2_37(0)", "1234"},
                                                   {"f2_051(0)", kNot},
                                                   {"f2_65(0)", kNot}}},
                                        FieldCase{
                                            "2010: a small liability writes no month; the final return its "
                                            "date",
                                            [](Return944& r) {
                                              r.year = 2010;
                                              // Replacing the set removes Check6, so no month is
                                              // written although January holds 3,000.00. Check1
                                              // brings the date of the final return, which does
                                              // not depend on the deposit schedule.
                                              r.ticked = {QStringLiteral("Check7"), QStringLiteral("Check1")};
                                              set(r, "Text15A", "3,000.00");
                                              set(r, "Text16", "12/31/2010");
                                            },
                                            {{"c2_1(0)", "Yes"},
                                             {"c2_1a(0)", kNot},
                                             {"f2_03(0)", kNot},
                                             {"c2_5(0)", "Yes"},
                                             {"f2_31(0)", "12"},
                                             {"f2_32(0)", "31"},
                                             {"f2_33(0)", "2010"}}},
                                        FieldCase{"2008: line 6 with its five adjustments, line 9 on its own "
                                                  "titles",
                                                  [](Return944& r) {
                                                    // Each of the five adjustments gets an amount of its
                                                    // own, so two boxes swapped on the way to the fields
                                                    // would be noticed. Text5 is set to "2" as well, but
                                                    // f1_45(0) has to show the 4 of Text7G: the count
                                                    // belongs to the form of 2010 only.
                                                    r.year = 2008;
                                                    set(r, "Text7D", "12.00");
                                                    set(r, "Text7E", "1.50");
                                                    set(r, "Text7F", "3.00");
                                                    set(r, "Text7G", "4.00");
                                                    set(r, "Text7H", "20.87");
                                                    set(r, "Text9", "119.50");
                                                    set(r, "Text10", "52,000.00");
                                                    set(r, "Text5", "2");
                                                    // Wages are given so that the missing f1_529(0) and
                                                    // f1_531(0) are due to the year. With zero wages the
                                                    // case could not tell a line left out from a line
                                                    // with nothing in it.
                                                    r.addlMedicareWages = Currency::fromDollars(100);
                                                  },
                                                  {{"f1_39(0)", "12"},
                                                   {"f1_41(0)", "1"},
                                                   {"f1_42(0)", "50"},
                                                   {"f1_43(0)", "3"},
                                                   {"f1_45(0)", "4"},
                                                   {"f1_47(0)", "20"},
                                                   {"f1_48(0)", "87"},
                                                   {"f1_51(0)", "119"},
                                                   {"f1_52(0)", "50"},
                                                   {"f1_53(0)", "52,000"},
                                                   {"f1_54(0)", "00"},
                                                   {"totdollars", kNot},
                                                   {"CobraCount", kNot},
                                                   {"creditdollars", kNot},
                                                   {"f1_529(0)", kNot},
                                                   {"f1_531(0)", kNot}}},
                                        FieldCase{"2008: an overpayment applied to the next return is Yes in "
                                                  "its one field",
                                                  [](Return944& r) {
                                                    r.year = 2008;
                                                    set(r, "Text13", "150.00");
                                                    // The form of 2008 has one choice field with two
                                                    // answers, where 2010 and later have two boxes.
                                                    // Applying the overpayment is "Yes" in c1_2(0), and
                                                    // c1_2a(0) is not written in either case.
                                                    r.ticked.insert(QStringLiteral("Check3"));
                                                  },
                                                  {{"f1_59(0)", "150"},
                                                   {"f1_60(0)", "00"},
                                                   {"c1_2(0)", "Yes"},
                                                   {"c1_2a(0)", kNot},
                                                   {"f1_64(0)", kNot},
                                                   {"f1_58(0)", kNot}}},
                                        FieldCase{"2007: an overpayment refunded is No, whatever Refund says",
                                                  [](Return944& r) {
                                                    r.year = 2007;
                                                    set(r, "Text13", "150.00");
                                                    // The refund on the older form is the answer "No"
                                                    // and not an unwritten field. As in 2010, the tick
                                                    // of Check4 has no part in it; only the missing
                                                    // Check3 decides.
                                                    r.ticked.insert(QStringLiteral("Check4"));
                                                  },
                                                  {{"c1_2(0)", "No"}, {"c1_2a(0)", kNot}}},
                                        FieldCase{"2008: a balance due once on page 1 and on the voucher",
                                                  [](Return944& r) {
                                                    // The same amount as in the case of 2010 and with
                                                    // the same titles. Page 1 gets it once, since
                                                    // f1_62(0) is not a title of this year, and the
                                                    // voucher repeats it.
                                                    r.year = 2008;
                                                    set(r, "Text12", "1,234.56");
                                                  },
                                                  {{"f1_57(0)", "1,234"},
                                                   {"f1_58(0)", "56"},
                                                   {"f3_3(0)", "1,234"},
                                                   {"f3_4(0)", "56"},
                                                   {"f1_62(0)", kNot}}},
                                        FieldCase{"2008: the monthly schedule is No, with its months",
                                                  [](Return944& r) {
                                                    // On this form c2_1(0) asks whether the liability is
                                                    // small, so the monthly depositor of the baseline
                                                    // answers "No" and still has his months written.
                                                    // From 2010 on the same depositor ticks c2_1a(0)
                                                    // instead, and c2_1(0) is unwritten.
                                                    r.year = 2008;
                                                    set(r, "Text15A", "4,500.01");
                                                    set(r, "Text15M", "52,000.00");
                                                  },
                                                  {{"c2_1(0)", "No"},
                                                   {"c2_1a(0)", kNot},
                                                   {"f2_03(0)", "4,500"},
                                                   {"f2_04(0)", "01"},
                                                   {"f2_27(0)", "52,000"}}},
                                        FieldCase{"2008: a small liability is Yes, without months",
                                                  [](Return944& r) {
                                                    r.year = 2008;
                                                    // With Check7 alone the answer turns to "Yes" and
                                                    // the 3,000.00 of January is dropped. The months
                                                    // hang on the tick of the schedule, not on whether a
                                                    // month's box holds an amount.
                                                    r.ticked = {QStringLiteral("Check7")};
                                                    set(r, "Text15A", "3,000.00");
                                                  },
                                                  {{"c2_1(0)", "Yes"}, {"f2_03(0)", kNot}}},
                                        FieldCase{"2008: a self-employed preparer ticks one box",
                                                  [](Return944& r) {
                                                    r.year = 2008;
                                                    // The full preparer again, but only c2_6(0) is
                                                    // ticked: c2_08(0) is written from 2010 on. The name
                                                    // and the ZIP code keep the titles that the later
                                                    // forms use.
                                                    r.preparer = aPreparer();
                                                  },
                                                  {{"f2_051(0)", "Ann Lee"},
                                                   {"f2_65(0)", "94607"},
                                                   {"c2_6(0)", "Yes"},
                                                   {"c2_08(0)", kNot},
                                                   {"f2_35(0)", "212"}}},
                                        FieldCase{"2006: the employer under hyphenated titles",
                                                  [](Return944& r) {
                                                    // The titles of 2006 are a set of their own and not
                                                    // the later ones with other punctuation. The first
                                                    // digit moves from f1_01(0) to f1-1, but the name
                                                    // from f1_11(0) to f1-10, and page 2 has f2-1a and
                                                    // f2-1b for name and ID. The last of the older
                                                    // titles is checked to be unwritten.
                                                    r.year = 2006;
                                                    r.ticked.insert(QStringLiteral("Check2"));
                                                  },
                                                  {{"f1-1", "9"},
                                                   {"f1-9", "2"},
                                                   {"f3-1", "94"},
                                                   {"f3-2", "3176582"},
                                                   {"f1-10", "Harbor & Pine Outfitters, Inc."},
                                                   {"f3-5", "Harbor & Pine Outfitters, Inc."},
                                                   {"f2-1a", "Harbor & Pine Outfitters, Inc."},
                                                   {"f2-1b", "94-3176582"},
                                                   {"f1-12", "100 Pier Way"},
                                                   {"f3-6", "100 Pier Way"},
                                                   {"f3-7", "San Francisco, CA 94103"},
                                                   {"f1-13", "San Francisco"},
                                                   {"f1-14", "CA"},
                                                   {"f1-15", "94103"},
                                                   {"c1-1", "Yes"},
                                                   {"f1_01(0)", kNot},
                                                   {"f2-27", "C"},
                                                   {"f2-28", "A"}}},
                                        FieldCase{"2006: the lines",
                                                  [](Return944& r) {
                                                    // The numbers run one below those of the later
                                                    // forms: wages in f1_17(0) become f1-16, and the
                                                    // total deposits in f1_55(0) become f1-54. The split
                                                    // of "-.37" into "-" and "37" is the same for all
                                                    // years.
                                                    r.year = 2006;
                                                    set(r, "Text2", "1,234,567.89");
                                                    set(r, "Text7H", "-.37");
                                                    set(r, "Text10", "52,000.00");
                                                    set(r, "Text11", "51,000.00");
                                                  },
                                                  {{"f1-16", "1,234,567"},
                                                   {"f1-17", "89"},
                                                   {"f1-46", "-"},
                                                   {"f1-47", "37"},
                                                   {"f1-52", "52,000"},
                                                   {"f1-54", "51,000"},
                                                   {"f1-55", "00"},
                                                   {"f1_17(0)", kNot}}},
                                        FieldCase{"2006: nothing due",
                                                  [](Return944& r) { r.year = 2006; },
                                                  {{"f1-57", "00"},
                                                   {"f1-56", kNot},
                                                   {"c1-2", kNot},
                                                   {"f1_58(0)", kNot}}},
                                        FieldCase{"2006: a balance due on page 1 and the voucher",
                                                  [](Return944& r) {
                                                    // Page 1 and the voucher again carry the same pair.
                                                    // The case before this one shows the contrast: with
                                                    // nothing due the cents are still written as "00",
                                                    // while the dollars are left out.
                                                    r.year = 2006;
                                                    set(r, "Text12", "1,234.56");
                                                  },
                                                  {{"f1-56", "1,234"},
                                                   {"f1-57", "56"},
                                                   {"f3-3", "1,234"},
                                                   {"f3-4", "56"}}},
                                        FieldCase{
                                            "2006: an overpayment applied to the next return, written out",
                                            [](Return944& r) {
                                              r.year = 2006;
                                              set(r, "Text13", "150.00");
                                              // The choice field of 2006 takes the wording of its
                                              // answers as the value. The text has to match to the
                                              // full stop, since the field accepts only its own
                                              // choices.
                                              r.ticked.insert(QStringLiteral("Check3"));
                                            },
                                            {{"f1-58", "150"},
                                             {"f1-59", "00"},
                                             {"c1-2", "Apply to next return."}}},
                                        FieldCase{"2006: an overpayment refunded, written out",
                                                  [](Return944& r) {
                                                    r.year = 2006;
                                                    set(r, "Text13", "150.00");
                                                    // Here too Check3 decides and not Check4: the
                                                    // sentence for a refund is written because the
                                                    // overpayment is not applied to the next return.
                                                    r.ticked.insert(QStringLiteral("Check4"));
                                                  },
                                                  {{"c1-2", "Send a refund."}}},
                                        FieldCase{"2006: the monthly schedule written out, the months in "
                                                  "calendar order",
                                                  [](Return944& r) {
                                                    // The months of 2006 are numbered straight through:
                                                    // month n has its dollars in f2-(2n-1), so April is
                                                    // f2-7, December f2-23 and the total, as the
                                                    // thirteenth, f2-25. The cents repeat the number of
                                                    // the month, 01, 04 and 12, to reveal a swap. Later
                                                    // forms jump, with January in f2_03(0), February in
                                                    // f2_11(0) and March in f2_19(0).
                                                    r.year = 2006;
                                                    set(r, "Text15A", "4,500.01");
                                                    set(r, "Text15D", "4,500.04");
                                                    set(r, "Text15L", "4,500.12");
                                                    set(r, "Text15M", "54,000.78");
                                                  },
                                                  {{"c2-1", "More than $2,500"},
                                                   {"f2-1", "4,500"},
                                                   {"f2-2", "01"},
                                                   {"f2-7", "4,500"},
                                                   {"f2-8", "04"},
                                                   {"f2-23", "4,500"},
                                                   {"f2-24", "12"},
                                                   {"f2-25", "54,000"},
                                                   {"f2-26", "78"},
                                                   {"f2_03(0)", kNot}}},
                                        FieldCase{"2006: a small liability written out, without months",
                                                  [](Return944& r) {
                                                    r.year = 2006;
                                                    // Only the schedule differs from the case before.
                                                    // The answer is again a written phrase, and
                                                    // January's amount is kept off the form.
                                                    r.ticked = {QStringLiteral("Check7")};
                                                    set(r, "Text15A", "3,000.00");
                                                  },
                                                  {{"c2-1", "Less than $2,500"}, {"f2-1", kNot}}},
                                        FieldCase{"2006: the preparer without a phone; the final return with "
                                                  "its date",
                                                  [](Return944& r) {
                                                    r.year = 2006;
                                                    // The preparer has a phone, yet the later phone
                                                    // title is expected to be unwritten, because the
                                                    // form of 2006 gets none. Name, address, ID and the
                                                    // tick of c2-5 have hyphenated titles of their own.
                                                    r.preparer = aPreparer();
                                                    r.ticked.insert(QStringLiteral("Check1"));
                                                    set(r, "Text16", "12/31/2006");
                                                  },
                                                  {{"f2-46", "Ann Lee"},
                                                   {"f2-51", "Bay Books"},
                                                   {"f2-53", "1 Main St"},
                                                   {"f2-54", "Oakland"},
                                                   {"f2-55", "CA"},
                                                   {"f2-56", "94607"},
                                                   {"c2-5", "Yes"},
                                                   {"f2-52", "11-2233445"},
                                                   {"f2-47", "P01234567"},
                                                   {"f2_35(0)", kNot},
                                                   {"c2-2", "Yes"},
                                                   {"f2-29", "12"},
                                                   {"f2-30", "31"},
                                                   {"f2-31", "2006"}}}),
                         test::NameByFirstField{});

// The templates of 2006 to 2010 have a field for every title the builder writes there (so nothing
// of the return is passed over), each choice field takes the value written, and the voucher is the
// last page.
TEST(F944Pdf, TheEarlyTemplatesHaveEveryFieldTheBuilderWrites) {
  QTemporaryDir work;
  // The templates are loaded from the program's folder and the output goes to the temporary one.
  // Both are global settings of the shell, which is why the test resets them at its end.
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  // The adjustments the 2010 dialog never shows: always nothing, and no place on the 2010 form.
  const QStringList hiddenIn2010 = {QStringLiteral("f1_39(0)"), QStringLiteral("f1_40(0)"),
                                    QStringLiteral("f1_41(0)"), QStringLiteral("f1_42(0)"),
                                    QStringLiteral("f1_46(0)")};
  // The year 2009 is left to EveryYearsTemplateTakesItsFields, which in turn skips 2010. With two
  // schedules and two uses of the overpayment this makes 4 x 2 x 2 = 16 forms.
  for (const int year : {2006, 2007, 2008, 2010}) {
    // Both schedules are needed, since each writes a different answer and only Check6 writes the
    // months; one of them alone would leave titles untested.
    for (const char* schedule : {"Check6", "Check7"}) {
      for (const char* use : {"Check3", "Check4"}) {
        Return944 r = aReturn();
        r.year = year;
        // The final return and the tick of Check2 are included so that their titles, and the date
        // typed below, are among the fields looked up in the template.
        r.ticked = {QString::fromLatin1(schedule), QString::fromLatin1(use), QStringLiteral("Check1"),
                    QStringLiteral("Check2")};
        r.preparer = aPreparer();
        // Counts must be given for the form of 2010, whose builder writes them as they are typed.
        // The same boxes do no harm in the other years.
        for (const char* box : {"Text1", "Text5", "Text18"}) set(r, box, "1");
        set(r, "Text13", "12.00");
        set(r, "Text16", "12/31/2008");
        const dispatch::FormFields fields = federal::f944::fields944(federaltest::withFigures(r));
        dispatch::FormBuild build(QStringLiteral("FilledIn944.pdf"));
        ASSERT_TRUE(build.load(federal::f944::template944(year))) << year;
        platform::pdfkit::PdfKit& kit = build.kit();
        QSet<QString> titles;
        // The fields of the kit are numbered from 1 up to and including the count, so the usual
        // loop from 0 would miss the last one.
        for (int i = 1; i <= kit.FormFieldCount(); ++i) titles.insert(kit.GetFormFieldTitle(i));
        // The titles are compared before anything is filled. fill() reports success even where a
        // title is unknown to the template, as the years 2014 to 2016 show further down, so its
        // result alone would not reveal a mistyped title.
        for (const auto& [title, value] : fields.values()) {
          if (year == 2010 && hiddenIn2010.contains(title)) continue;
          EXPECT_TRUE(titles.contains(title)) << year << ": no field " << title.toStdString();
        }
        ASSERT_TRUE(build.fill(fields)) << year << " " << schedule << " " << use;
        // Nothing is due on this return, yet the voucher is still there: filling keeps all pages.
        // The page is taken out later on the road to the finished form, where the sample company's
        // return ends up with two.
        EXPECT_EQ(kit.PageCount(), federal::f944::voucherPage(year)) << year;
        for (const auto& [title, value] : fields.values()) {
          // Only the titles hidden in 2010 can get here without a field, since the loop above has
          // already reported any other. The comparison after it catches a choice field that
          // refuses a value that is not one of its answers.
          if (!titles.contains(title)) continue;
          EXPECT_EQ(kit.GetFormFieldValueByTitle(title), value) << year << " " << title.toStdString();
        }
      }
    }
  }
  // A field or template that could not be handled might be told to the user instead of returned as
  // a failure, so the test also asks that no message was shown.
  EXPECT_TRUE(port.messages().empty());
  shell::resetSettings();
}

TEST(F944Pdf, AYearBeforeTheFirstForm944IsRefusedNotBuiltOnALaterForm) {
  QTemporaryDir work;
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::FakeReaderDesktop reader;
  reader.registeredReader = QStringLiteral("/usr/bin/evince");
  test::ScriptedPort port;
  const QString result = shell::WorkDir + u"FilledIn944.pdf";
  // An older return is put in place first, because the danger is that last year's file is taken
  // for the result of a refused run.
  test::writeFile(result, "last year's return");
  // The last year without a form. template944 gives an empty name for it, and the message has to
  // come in place of a search for a file.
  shell::SelectedYear = 2005;
  // The message has to be announced before the run, as the scripted port answers it while the form
  // is being made; allUsed() afterwards proves that it was really shown.
  port.expectMessage(
      QStringLiteral("Form 944 was first filed for tax year 2006. Please select tax year 2006 or later."));
  EXPECT_FALSE(federal::f944::Create944ViaAcrobat().isMade());
  EXPECT_TRUE(port.allUsed());
  // Refusal has four visible effects: nothing is made, the older file is gone, no reader was
  // started and the continue flag is "N". Checking the file alone would not show that the reader
  // stays closed.
  EXPECT_FALSE(QFile::exists(result));
  EXPECT_TRUE(reader.starts.empty());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  shell::resetSettings();
}

// Every year's template takes the fields the builder writes there, and keeps its voucher where the
// builder looks for it.
TEST(F944Pdf, EveryYearsTemplateTakesItsFields) {
  QTemporaryDir work;
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  // The range runs past 2024, the last year with a template of its own, so 2025 and 2026 also test
  // the fallback on it.
  for (int year = 2009; year <= 2026; ++year) {
    if (year == 2010) continue;
    for (const char* schedule : {"Check6", "Check7"}) {
      Return944 r = aReturn();
      r.year = year;
      // The use of the overpayment is not ticked, so the 12.00 typed below counts as refunded, and
      // c1_2a(0) is expected to read "Yes" in each year.
      r.ticked = {QString::fromLatin1(schedule), QStringLiteral("Check1"), QStringLiteral("Check2")};
      // The baseline's blank phone would write no phone field; a real one is needed for the check
      // that f2_35(0) reads "212".
      r.preparer.phone = QStringLiteral("212-555-1234");
      set(r, "Text13", "12.00");
      dispatch::FormBuild build(QStringLiteral("FilledIn944.pdf"));
      ASSERT_TRUE(build.load(federal::f944::template944(year))) << year;
      ASSERT_TRUE(build.fill(federal::f944::fields944(federaltest::withFigures(r))))
          << year << " " << schedule;
      platform::pdfkit::PdfKit& kit = build.kit();
      const int voucher = federal::f944::voucherPage(year);
      // The builder finds the voucher by its page number, so a template with a page more or less
      // would have the wrong page treated as the voucher. That is page 5 for 2020 to 2023 at the
      // years listed in the first test, and page 3 otherwise.
      EXPECT_EQ(kit.PageCount(), voucher) << year << ": the voucher is the last page";
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f1_01(0)")), u"9") << year;
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f3_1(0)")), u"94") << year;
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("c1_2a(0)")), u"Yes") << year;
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f2_35(0)")), u"212") << year;
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f1_529(0)")), u"0") << year;
      // Line 8: the advance earned income credit up to 2013, the deposits from 2014 (no credit line),
      // the research credit from 2017.
      if (year < 2014) {
        EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f1_52(0)")), u"00") << year;
      } else if (year < 2017) {
        EXPECT_FALSE(kit.HasFormField(QStringLiteral("f1_52(0)"))) << year;
        EXPECT_TRUE(kit.FieldCaption(QStringLiteral("f1_55(0)")).startsWith(u"8 Total deposits")) << year;
      } else {
        EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("creditcents")), u"00") << year;
      }
      const bool covid = year >= 2020 && year <= 2023;
      // For a year outside 2020 to 2023 the field reads as empty. This holds for 2025 and 2026
      // too, although the builder writes the title again from 2025, since their template is that
      // of 2024.
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f13e-c")), covid ? u"00" : u"") << year;
    }
  }
  EXPECT_TRUE(port.messages().empty());
  shell::resetSettings();
}

// ---- The whole road for the sample company ------------------------------------------------------

class Sample944Form : public federaltest::Sample944Gathering, public ::testing::WithParamInterface<int> {
 protected:
  // The fixture's gathering has to be set up before the steps for View Form, which build on it.
  // Each test then calls gather944() and viewForm() in that order, as the form is made from the
  // dialog the gathering fills.
  void SetUp() override {
    Sample944Gathering::SetUp();
    readyToViewForm();
  }
  QString result() const { return shell::WorkDir + u"FilledIn944.pdf"; }
};

TEST_P(Sample944Form, TheYearReadsBackFieldByField) {
  const int year = GetParam();
  frm944New* dialog = gather944(year);
  ASSERT_NE(dialog, nullptr);
  frm944New& d = *dialog;
  // The older file stands at the path of the result, so reading back this year's figures also
  // proves that it was replaced.
  test::writeFile(result(), "last year's return");
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  // The macro is needed because a fatal failure in a helper only leaves the helper; without it the
  // test would go on to read a document that was never loaded.
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto field = dispatchtest::fieldReader(pdf);
  // The employer as the main window shows it after the gathering.
  const QString ein = box("Text11")->text();
  // Nine digits and one hyphen. A shorter text would make the nine fields below disagree in a way
  // that says little about the cause.
  ASSERT_EQ(ein.size(), 10);
  QString digits;
  for (const char* t : {"f1_01(0)", "f1_02(0)", "f1_03(0)", "f1_04(0)", "f1_05(0)", "f1_06(0)", "f1_07(0)",
                        "f1_08(0)", "f1_09(0)"}) {
    // Page 1 has one field for each digit, and joining them in the order of their titles shows
    // both that each is filled and that none has changed places.
    digits += field(t);
  }
  EXPECT_EQ(digits, QString(ein).remove(u'-'));
  EXPECT_EQ(field("f2_02(0)"), ein);
  EXPECT_EQ(field("f1_11(0)"), box("Text3")->text());
  EXPECT_EQ(field("f2_01(0)"), box("Text3")->text());
  ASSERT_EQ(box("Text7")->text(), u"Suite 300");
  EXPECT_EQ(field("f1_13(0)"), u"1450 Mission Street, Suite 300") << "both street lines in the one field";
  // City, state and ZIP code are put together with the same separators that the city line had, so
  // the comparison fails if a comma or a blank was left in one of the parts.
  EXPECT_EQ(field("f1_14(0)") + u", " + field("f1_15(0)") + u' ' + field("f1_16(0)"), box("Text8")->text());

  // The lines: each dialog box in its two fields, as the dialog shows it.
  ASSERT_GT(amountIn(d, "Text2"), Currency::fromDollars(1000000)) << "a year with wages";
  // In this dialog Text15 and Text1 are the wages and the tax for Additional Medicare, whereas the
  // builder of 2010 reads the same names as an amount and a count of exempt wages. The months
  // follow the numbering of the later forms: B, February, is f2_11(0), F is f2_21(0) and L,
  // December, f2_25(0).
  const std::pair<const char*, std::pair<const char*, const char*>> lines[] = {
      {"Text2", {"f1_17(0)", "f1_18(0)"}},         {"Text3", {"f1_19(0)", "f1_20(0)"}},
      {"Text5A", {"f1_21(0)", "f1_22(0)"}},        {"Text5B", {"f1_23(0)", "f1_24(0)"}},
      {"Text5C", {"f1_25(0)", "f1_26(0)"}},        {"Text5D", {"f1_27(0)", "f1_28(0)"}},
      {"Text5E", {"f1_29(0)", "f1_30(0)"}},        {"Text5F", {"f1_31(0)", "f1_32(0)"}},
      {"Text15", {"f1_529(0)", "f1_530(0)"}},      {"Text1", {"f1_531(0)", "f1_532(0)"}},
      {"Text5G", {"f1_33(0)", "f1_34(0)"}},        {"Text6", {"f1_35(0)", "f1_36(0)"}},
      {"Text7A", {"f1_37(0)", "f1_38(0)"}},        {"Text8", {"f1_49(0)", "f1_50(0)"}},
      {"Text9", {"creditdollars", "creditcents"}}, {"Text10", {"totdollars", "totcents"}},
      {"Text11", {"f1_55(0)", "f1_56(0)"}},        {"Text15A", {"f2_03(0)", "f2_04(0)"}},
      {"Text15B", {"f2_11(0)", "f2_12(0)"}},       {"Text15F", {"f2_21(0)", "f2_22(0)"}},
      {"Text15L", {"f2_25(0)", "f2_26(0)"}},       {"Text15M", {"f2_27(0)", "f2_28(0)"}},
  };
  // Within the loop the name box means the string from the table and hides the fixture's function
  // box(), which reads the main window. The dialog is therefore asked through d.
  for (const auto& [box, titles] : lines) {
    EXPECT_EQ(field(titles.first) + u'.' + field(titles.second), d.box(box)->text()) << box;
  }
  EXPECT_EQ(field("c2_1a(0)"), u"Yes") << "monthly liabilities";
  // An unticked box in the finished file reads as "Off", the name PDF gives to that state, while a
  // title that is not in the form would not.
  EXPECT_EQ(field("c2_1(0)"), u"Off");
  // The lines under the numbers of the form of 2024, which serves 2025 too: no state of the
  // deposits, no total of deposits and credits, the balance on line 11.
  for (const char* gone : {"f2_29(0)", "f2_30(0)", "TotDollars", "TotCents"})
    EXPECT_FALSE(pdf.HasFormField(QString::fromLatin1(gone))) << gone;
  // These are captions that the template itself carries. They are compared by their beginning,
  // which ties each title to its line number: a template with renumbered lines would otherwise
  // take the amounts without complaint and print them on the wrong lines.
  const std::pair<const char*, const char*> numbers[] = {
      {"f1_55(0)", "10 Total deposits"}, {"f1_57(0)", "11 Balance due"},
      {"f1_59(0)", "12 Overpayment"},    {"c2_1a(0)", "13 "},
      {"f2_03(0)", "13a January"},       {"f2_26(0)", "13l December"},
      {"f2_27(0)", "13m Total"},         {"c2_5(0)", "14 Business closed"}};
  for (const auto& [title, number] : numbers) {
    EXPECT_TRUE(pdf.FieldCaption(QString::fromLatin1(title)).startsWith(QString::fromLatin1(number)))
        << title << ": " << pdf.FieldCaption(QString::fromLatin1(title)).toStdString();
  }
  // The text of both remaining pages is searched, since the question about the state would stand
  // beside the deposit schedule and not necessarily on the first page.
  const QString page1 = test::pdf::pageText(result(), 1) + test::pdf::pageText(result(), 2);
  EXPECT_FALSE(page1.contains(u"State where deposits"));
  // Every liability of the year was deposited: nothing is due, and there is no voucher.
  EXPECT_EQ(d.box("Text12")->text(), u".00");
  // The template has three pages, and with nothing due the voucher, its last one, is taken out.
  EXPECT_EQ(pdf.PageCount(), 2) << "no voucher";
  for (int page = 1; page <= 2; ++page) {
    // The pages of the template count the voucher as well. After its removal "of 3" would be
    // wrong, so the number of pages printed on each sheet has to be corrected too.
    EXPECT_TRUE(test::pdf::pageText(result(), page).contains(QStringLiteral("Page %1 of 2").arg(page)))
        << "numbered of the pages left";
  }
  // The two lines differ in how they show nothing. A zero balance leaves the dollars blank and
  // writes "00", which joins to ".00"; the overpayment writes neither field, so only the joining
  // point is left.
  EXPECT_EQ(field("f1_57(0)") + u'.' + field("f1_58(0)"), u".00");
  EXPECT_EQ(field("f1_59(0)") + u'.' + field("f1_60(0)"), u".") << "nor an overpayment";

  // The first page shows the amounts, flush right in their boxes.
  QRectF wagesBox;
  // The position is taken from the form itself, so the check of the drawing below follows the
  // field if the template moves it.
  for (const test::pdf::Widget& widget : test::pdf::widgets(result())) {
    if (widget.title == u"f1_17(0)") wagesBox = widget.rect;
  }
  ASSERT_FALSE(wagesBox.isEmpty());
  const test::pdf::Raster page = test::pdf::render(result(), 1);
  // One unit is cut off on each side to keep the border of the field out of the count of dark
  // pixels; the line of the frame alone would otherwise make the left half look printed.
  const QRectF inside = wagesBox.adjusted(1, 1, -1, -1);
  const QRectF leftHalf(inside.left(), inside.top(), inside.width() / 2, inside.height());
  const QRectF rightHalf(inside.center().x(), inside.top(), inside.width() / 2, inside.height());
  // The wages are over a million, as asserted above, yet have to fit in the right half. Dark
  // pixels there show that the field is drawn at all, and none on the left that the text does not
  // start at the left edge or sit in the middle.
  EXPECT_GT(page.darkPixels(rightHalf), 20) << "the wages are drawn";
  EXPECT_EQ(page.darkPixels(leftHalf), 0) << "and set flush right";
  const QString text = test::pdf::pageText(result(), 1);
  EXPECT_TRUE(text.contains(field("f1_17(0)")));
  EXPECT_TRUE(text.contains(u"1 Wages, tips and other compensation"));
  dispatchtest::keepRendering(result(), QStringLiteral("FilledIn944-%1-page1").arg(year));
}

// Both years use the template of 2024, so they share the line numbers and captions expected above.
// A year with another template would need its own.
INSTANTIATE_TEST_SUITE_P(F944Pdf, Sample944Form, ::testing::Values(2025, 2024));

// This test uses the parameterised fixture without a parameter, so GetParam() must not be called
// here and the year is written out. It goes through three refusals one after the other on the same
// gathered dialog.
TEST_F(Sample944Form, AFailedBuildShowsNothingAndLeavesNoOlderReturn) {
  gather944(2025);
  test::writeFile(result(), "last year's return");
  // An empty folder stands in for the program's, so the template cannot be found although
  // everything else about the return is in order.
  QTemporaryDir emptyProgramFolder;
  shell::AppFolder = emptyProgramFolder.path() + u'/';
  viewFormMissing("Blank94424.pdf", result());

  // A dialog without a deposit schedule (closed with its close box and loaded again empty of ticks)
  // is refused, and the older return is not shown in its place.
  shell::AppFolder = test::programDir() + u'/';
  // The older return is laid down again for the next refusal; without it, the check that no file
  // is left would say nothing about this run.
  test::writeFile(result(), "last year's return");
  // peek() is used to reach the dialog that is already loaded. The gathering had ticked the
  // schedule, so it has to be taken away by hand to reach the question.
  base::Form<frm944New>::peek()->check("Check6")->setChecked(false);
  port->expectMessage(QStringLiteral("Please Select Deposit Schedule"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result()));
  EXPECT_TRUE(reader.starts.empty());

  // An employer ID that is not nine digits is refused before anything is built.
  base::Form<frm944New>::peek()->check("Check6")->setChecked(true);
  // One digit short: 94 and 317658 make eight. The hyphen is in its place, so it is the number of
  // digits that is judged and not the look of the text.
  box("Text11")->setText(QStringLiteral("94-317658"));
  port->expectMessage(QStringLiteral("The Federal Employer ID must have nine digits, such as 12-3456789."),
                      base::Answer::Ok, QStringLiteral("Invalid Employer ID"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result()));
  EXPECT_TRUE(reader.starts.empty());
}

// The research credit of line 8, typed in View Details, is taken from the year's first payroll
// payment on: the dialog's January is lower by it and the year's total (13m) is line 9. A January the
// clerk types is printed as typed, the credit taken once, and 13m is always the months' sum: equal to
// line 9, nothing is asked; a January corrected further is told as his month apart from the record
// (no adjustment advised), and 13m follows it.
TEST_F(Sample944Form, AResearchCreditLowersJanuaryInViewDetailsAndATypedJanuaryIsPrintedAsTyped) {
  frm944New* dialog = gather944(2025);
  ASSERT_NE(dialog, nullptr);
  // The months of the record are kept before anything is typed, so the later expectations are
  // reckoned from what the payroll recorded and not from what the dialog has made of it.
  const Currency january = payroll::MonthlyLiability[1], february = payroll::MonthlyLiability[2];
  const Currency credit = Currency::fromDollars(1000);
  const auto shown = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  // January has to be larger than the credit. Otherwise part of the credit would be left for a
  // later month, and the expectation that January alone is lower would not hold.
  ASSERT_GT(january, credit);
  const auto typeInDetails = [&](const char* name, const QString& text) {
    // The handler is registered before the button is clicked, because the click opens the dialog
    // modally and returns only when the dialog is closed; there is no later moment to type in it.
    port->onModal(QStringLiteral("frm944New"), [&](QWidget* form) {
      // Qt gives the focus only within the active window. The dialog works out its figures when a
      // box is left, so without this the typed text would stand there with the totals unchanged.
      QApplication::setActiveWindow(form);
      auto* ok = form->findChild<QPushButton*>(QStringLiteral("Command1"));
      // Leaving the box for the OK button is part of the typing: it is the loss of focus that
      // makes the dialog recalculate, before the click closes it.
      test::typeAndLeave(form->findChild<QLineEdit*>(QString::fromLatin1(name)), text, ok);
      ok->click();
    });
    w->Command10->click();
    ASSERT_TRUE(port->allUsed());
  };
  typeInDetails("Text9", QStringLiteral("1000"));
  const QString line9 = dialog->box("Text10")->text();
  ASSERT_EQ(amountIn(*dialog, "Text10"), amountIn(*dialog, "Text8") - credit);
  EXPECT_EQ(dialog->box("Text15A")->text(), shown(january - credit));
  EXPECT_EQ(dialog->box("Text15M")->text(), line9) << "the year's total is line 9";

  // The clerk types January as the month after the credit.
  typeInDetails("Text15A", shown(january - credit));
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "nothing asked";
  {
    // The block ends the life of the loaded document, so the file is free before the second run
    // writes it again, and the names pdf and amount can be used anew below.
    platform::pdfkit::PdfKit pdf;
    ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
    const auto amount = dispatchtest::amountReader(pdf);
    EXPECT_EQ(amount("creditdollars", "creditcents"), u"1,000.00");
    EXPECT_EQ(amount("totdollars", "totcents"), line9);
    // January was already lower by the credit when it was typed. If the credit were taken from a
    // typed month as well, the form would show January less 2,000.00.
    EXPECT_EQ(amount("f2_03(0)", "f2_04(0)"), shown(january - credit)) << "January as typed";
    // February is compared with the payroll's own record, which shows that neither the credit nor
    // the typed January has moved anything into the next month.
    EXPECT_EQ(amount("f2_11(0)", "f2_12(0)"), shown(february)) << "February";
    EXPECT_EQ(amount("f2_27(0)", "f2_28(0)"), line9) << "13m, the months' sum, is line 9";
  }

  // A January corrected by 317.28 more: 13m follows it, and the difference from line 9 is asked.
  const Currency corrected = january - credit - Currency::fromCents(31728);
  typeInDetails("Text15A", shown(corrected));
  const Currency total = amountIn(*dialog, "Text10") - Currency::fromCents(31728);
  EXPECT_EQ(dialog->box("Text15M")->text(), shown(total));
  port->expectMessage(
      QStringLiteral(
          "The total taxes of this return, %1, are not the liability recorded for the period, %2 (the total "
          "of the monthly summary as its months were typed in View Details). The difference of -317.28 is "
          "more than fractions of cents, so no line of the return takes it up. Of it, -317.28 is the months "
          "typed in View Details, which stand apart by that from the months of the record after the "
          "adjustments and credits that View Details works out. The months of the monthly summary are "
          "corrected in View Details.\n\nYes makes the form with its record of liability at %2, not its "
          "total taxes, %1: the months typed in View Details stay as they were typed. Make the form?")
          .arg(line9, shown(total)),
      base::Answer::Yes, QStringLiteral("Liability Differs"));
  // The reader was already started for the first form. The list is emptied so that the next check
  // sees only the start that belongs to the second.
  reader.starts.clear();
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f2_03(0)", "f2_04(0)"), shown(corrected)) << "January as typed";
  EXPECT_EQ(amount("f2_27(0)", "f2_28(0)"), shown(total)) << "13m follows the corrected January";
}

// Line 6 typed beyond the fractions of cents the gathering worked out is the current year's adjustment,
// part of the year's liability: it goes on the year's last payday, so View Details shows
// December with it, 13m is line 9, and the form prints them so without asking.
TEST_F(Sample944Form, Line6TypedGoesOnTheYearsLastPaydayInDecember) {
  frm944New* dialog = gather944(2025);
  ASSERT_NE(dialog, nullptr);
  const auto shown = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  const Currency fractions = amountIn(*dialog, "Text7A");
  const Currency december = payroll::MonthlyLiability[12];
  // The box is overwritten whole, so the fractions have to be in the typed figure as well. With,
  // for example, .07 gathered, -24.93 is typed, and only the -25.00 beyond it goes to December.
  const Currency typed = fractions - Currency::fromDollars(25);
  port->onModal(QStringLiteral("frm944New"), [&](QWidget* form) {
    QApplication::setActiveWindow(form);
    auto& d = *static_cast<frm944New*>(form);
    test::typeAndLeave(d.box("Text7A"), shown(typed), d.findChild<QPushButton*>(QStringLiteral("Command1")));
    d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());
  const QString line9 = dialog->box("Text10")->text();
  // The record's December less 25.00, while January in the next check is as recorded: the
  // adjustment falls on the month of the last payday and is not spread over the year.
  EXPECT_EQ(dialog->box("Text15L")->text(), shown(december - Currency::fromDollars(25)));
  EXPECT_EQ(dialog->box("Text15A")->text(), shown(payroll::MonthlyLiability[1]));
  EXPECT_EQ(dialog->box("Text15M")->text(), line9) << "the year's total is line 9";
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "nothing asked";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f1_37(0)", "f1_38(0)"), shown(typed)) << "line 6";
  EXPECT_EQ(amount("totdollars", "totcents"), line9) << "line 9";
  EXPECT_EQ(amount("f2_25(0)", "f2_26(0)"), shown(december - Currency::fromDollars(25))) << "December";
  EXPECT_EQ(amount("f2_27(0)", "f2_28(0)"), line9) << "13m is line 9";
}

// A correction the clerk recorded in the payroll (March 21's social security lowered, or raised, by
// 25.00) is in the year's record of liability in March, beside the payroll's own rounding of March 31,
// and the taxes worked out from the wages do not have it: "Liability Differs" names both with their
// days, and the fractions of cents beside them that line 6 no longer carries, and advises adding the
// whole to line 6, which closes the difference. Typed as advised, nothing is asked again: March and
// December of the monthly summary are as the payroll recorded them (the correction once, in March;
// nothing of it on the year's last payday) and 13m is line 9 to the cent.
struct PayrollAdjustment944 {
  // The case's name in the test list, taken from the first member by NameByFirstField.
  const char* text;
  const char* change;
  // The two cases lie the same distance from the record without a correction, 575,520.65: 25.00
  // less is 575,495.65 and 25.00 more is 575,545.65. The sign of the change is thus all that
  // differs.
  const char* record;  // and line 9 with the advised adjustment
};
void PrintTo(const PayrollAdjustment944& c, std::ostream* os) { *os << c.text; }
// Derived from the gathering directly, since only the set-up is needed. A parameter decides
// between the lowering and the raising correction.
class Sample944PayrollAdjustment : public federaltest::Sample944Gathering,
                                   public ::testing::WithParamInterface<PayrollAdjustment944> {
 protected:
  void SetUp() override {
    Sample944Gathering::SetUp();
    readyToViewForm();
  }
};

TEST_P(Sample944PayrollAdjustment, AskedOnceThenTypedAsAdvisedTheCorrectionIsInTheSummaryOnceInItsMonth) {
  const PayrollAdjustment944& c = GetParam();
  const Currency change = Currency::parse(QString::fromLatin1(c.change)).value();
  // The company has to be exchanged before the gathering, which reads the payroll from it; a later
  // change would leave the dialog with the old figures.
  useCompany(federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), change));
  frm944New* dialog = gather944(2025);
  ASSERT_NE(dialog, nullptr);
  const auto money = [](Currency a) { return dispatch::moneyTextWithZero(a); };
  // Taken from the record right after the gathering. March already contains the correction here,
  // so finding the same figure at the end proves that it was not applied a second time.
  const Currency march = payroll::MonthlyLiability[3], december = payroll::MonthlyLiability[12];
  const Currency recorded = payroll::MonthlyLiability[13];
  ASSERT_EQ(money(recorded), QString::fromLatin1(c.record));
  ASSERT_EQ(amountIn(*dialog, "Text7A"), Currency()) << "no fractions for a difference of dollars";
  ASSERT_TRUE(dialog->check("Check6")->isChecked()) << "a monthly depositor";
  const Currency taxes = amountIn(*dialog, "Text10");
  const Currency advised = recorded - taxes;  // with the payroll's own rounding and the fractions
  port->expectMessage(
      federaltest::askedOfPayrollAdjustment(taxes, recorded, change, 2025,
                                            u"add %1 to the current year's adjustment in View Details"_s,
                                            federaltest::kLastPayday2025),
      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(shell::WorkDir + u"FilledIn944.pdf")) << "not made";

  port->onModal(QStringLiteral("frm944New"), [&](QWidget* form) {
    QApplication::setActiveWindow(form);
    auto& d = *static_cast<frm944New*>(form);
    auto* ok = d.findChild<QPushButton*>(QStringLiteral("Command1"));
    // The advice is followed to the letter, with the figure formatted as the message shows it.
    test::typeAndLeave(d.box("Text7A"), money(advised), ok);
    ok->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(dialog->box("Text15C")->text(), money(march)) << "March as recorded";
  EXPECT_EQ(dialog->box("Text15L")->text(), money(december)) << "December as recorded";
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "nothing asked";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, shell::WorkDir + u"FilledIn944.pdf", pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f1_37(0)", "f1_38(0)"), money(advised)) << "line 6, as typed";
  const QString line9 = amount("totdollars", "totcents");
  EXPECT_EQ(line9, QString::fromLatin1(c.record));
  EXPECT_EQ(amount("f2_19(0)", "f2_20(0)"), money(march)) << "March, the correction once";
  EXPECT_EQ(amount("f2_25(0)", "f2_26(0)"), money(december)) << "December";
  EXPECT_EQ(amount("f2_27(0)", "f2_28(0)"), line9) << "13m is line 9 to the cent";
}

INSTANTIATE_TEST_SUITE_P(F944Pdf, Sample944PayrollAdjustment,
                         ::testing::Values(PayrollAdjustment944{"lowering", "-25.00", "575,495.65"},
                                           PayrollAdjustment944{"raising", "25.00", "575,545.65"}),
                         test::NameByFirstField{});

// The 944 road with line 6 typed as a clerk types it in View Details.
class Sample944Road : public federaltest::Sample944Gathering {
 protected:
  void SetUp() override {
    Sample944Gathering::SetUp();
    readyToViewForm();
  }
  QString result() const { return shell::WorkDir + u"FilledIn944.pdf"; }
  void typeLine6(const QString& text) {
    port->onModal(QStringLiteral("frm944New"), [&](QWidget* form) {
      QApplication::setActiveWindow(form);
      auto& d = *static_cast<frm944New*>(form);
      auto* ok = d.findChild<QPushButton*>(QStringLiteral("Command1"));
      test::typeAndLeave(d.box("Text7A"), text, ok);
      ok->click();
    });
    w->Command10->click();
    ASSERT_TRUE(port->allUsed());
  }
  // View Form with nothing asked: the form it shows loaded into `pdf`.
  void viewFormAskingNothing(platform::pdfkit::PdfKit& pdf) {
    // The class name has to be written out. This method hides the inherited one of the same name,
    // and an unqualified call with two arguments would not find it.
    SampleGathering::viewFormAskingNothing(result(), pdf);
  }
};

// The monthly summary keeps a correction of the payroll in its month where the month holds it: the
// -25.00 of social security on March 31 (a day without wages, after March's last payday), and the
// sample's own rounding of March 31 turned to lower the liability by .02, stay in March; nothing goes
// to April. Each month printed is View Details' month, and 13m is line 9.
struct MonthlyCorrection944 {
  const char* text;
  // A function and not a finished company: the parameters are made when the tests are registered,
  // and the company is only built when its own test runs.
  std::function<std::shared_ptr<const platform::qbsdk::Company>()> company;
  const char* typed;  // in line 6; nullptr: nothing
  // The sample's March is 44,201.43 with its usual rounding of +.02. Less 25.00 it is 44,176.43;
  // with the rounding turned to -.02 it is 44,201.39, four cents lower. April is 45,060.29 both
  // times, which shows that nothing was carried over.
  const char* march;
  const char* april;
};
void PrintTo(const MonthlyCorrection944& c, std::ostream* os) { *os << c.text; }
class Sample944MonthlyCorrection : public Sample944Road,
                                   public ::testing::WithParamInterface<MonthlyCorrection944> {};

TEST_P(Sample944MonthlyCorrection, MarchKeepsItsCorrectionAnd13mIsLine9) {
  const MonthlyCorrection944& c = GetParam();
  useCompany(c.company());
  frm944New* dialog = gather944(2025);
  ASSERT_NE(dialog, nullptr);
  if (c.typed) {
    ASSERT_NO_FATAL_FAILURE(typeLine6(QString::fromLatin1(c.typed)));
  }
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f2_19(0)", "f2_20(0)"), QString::fromLatin1(c.march)) << "13c, March";
  // April has the fields right after January's, f2_05(0) and f2_06(0), while March is at f2_19(0).
  // The titles do not run in the order of the calendar.
  EXPECT_EQ(amount("f2_05(0)", "f2_06(0)"), QString::fromLatin1(c.april)) << "13d, April";
  EXPECT_EQ(dialog->box("Text15C")->text(), QString::fromLatin1(c.march)) << "as View Details shows it";
  EXPECT_EQ(dialog->box("Text15D")->text(), QString::fromLatin1(c.april));
  EXPECT_EQ(amount("f2_27(0)", "f2_28(0)"), amount("totdollars", "totcents")) << "13m is line 9";
}

INSTANTIATE_TEST_SUITE_P(
    F944Pdf, Sample944MonthlyCorrection,
    ::testing::Values(MonthlyCorrection944{"a correction on March 31",
                                           [] {
                                             return federaltest::companyWithPayrollAdjustment(
                                                 QDate(2025, 3, 31), Currency::fromDollars(-25));
                                           },
                                           "-25.00", "44,176.43", "45,060.29"},
                      MonthlyCorrection944{"a lowering rounding on March 31",
                                           &federaltest::companyWithALoweringRounding, nullptr, "44,201.39",
                                           "45,060.29"}),
    test::NameByFirstField{});

// Line 6 is the one box of the current year's adjustment. Where it holds the clerk's own adjustment
// of the other sign (third-party sick pay of -100.00 beside the payroll's +25.00 on March 21),
// "Liability Differs" advises adding the payroll's correction to it; added to the letter, nothing is
// asked again and 13m is line 9 to the cent. His own adjustment alone is asked about.
TEST_F(Sample944Road, TheAdviceAddedToTheClerksOwnAdjustmentInLine6EndsTheQuestion) {
  useCompany(federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), Currency::fromDollars(25)));
  frm944New* dialog = gather944(2025);
  ASSERT_NE(dialog, nullptr);
  const auto money = [](Currency a) { return dispatch::moneyTextWithZero(a); };
  const Currency recorded = payroll::MonthlyLiability[13];
  const Currency taxesOnWages = amountIn(*dialog, "Text10");
  ASSERT_NO_FATAL_FAILURE(typeLine6(u"-100.00"_s));
  const Currency taxes = amountIn(*dialog, "Text10");
  ASSERT_EQ(taxes, taxesOnWages - Currency::fromDollars(100));
  // 575,545.65 less 575,520.56 is 25.09. The clerk's -100.00 has no part in it, since his
  // adjustment changes the taxes and the expected liability alike.
  const Currency advised = recorded - taxesOnWages;  // the correction, the rounding and the fractions
  port->expectMessage(
      federaltest::askedOfPayrollAdjustments(
          taxes, recorded - Currency::fromDollars(100), u"25.00 on 03/21/2025 and 0.02 on 03/31/2025"_s,
          Currency::fromCents(2502), u"add %1 to the current year's adjustment in View Details"_s,
          federaltest::kLastPayday2025, u", with the adjustments of -100.00 on the period's last paydays"_s,
          u"the adjustment of -100.00 typed in \"6. Curr Year Adj\" of View Details"_s),
      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";

  // The advice is to add, so the box gets the sum of both: -100.00 + 25.09 = -74.91. Typing 25.09
  // alone would wipe out the clerk's own adjustment, as the box holds only one figure.
  ASSERT_NO_FATAL_FAILURE(typeLine6(money(Currency::fromDollars(-100) + advised)));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f1_37(0)", "f1_38(0)"), money(Currency::fromDollars(-100) + advised))
      << "line 6, as typed";
  const QString line9 = amount("totdollars", "totcents");
  EXPECT_EQ(line9, money(recorded - Currency::fromDollars(100)));
  EXPECT_EQ(amount("f2_27(0)", "f2_28(0)"), line9) << "13m is line 9 to the cent";
}

// Line 6 beside the payroll's +25.00 of March 21 in the runs a clerk takes: each line 6 typed in turn,
// asked about or not. What the box holds of the payroll's correction beside his own adjustment no
// figure tells, so the words leave it open; the advice added in the run that asked ends the question,
// and whatever else he types, Yes makes the form with 13m line 9 to the cent: his -74.91 typed in a run
// never asked (his -100.00 with the correction in it), his -100.00 alone, and in one run -100.00
// asked, the advice followed (nothing asked), then his own changed to -200.00 with the correction in it.
struct Line6Step {
  const char* typed;
  bool asked;  // answered No, but in the last step Yes
};
struct Line6Case {
  const char* text;
  // The steps share one run, so what was asked and answered before can matter: -74.91 is asked
  // about when it is typed first, but not after the advice was given for -100.00.
  std::vector<Line6Step> steps;
  const char* line9;
};
void PrintTo(const Line6Case& c, std::ostream* os) { *os << c.text; }
class Sample944Line6BesideACorrection : public Sample944Road,
                                        public ::testing::WithParamInterface<Line6Case> {};

TEST_P(Sample944Line6BesideACorrection, Line9Is13mToTheCentWhateverIsTyped) {
  const Line6Case& c = GetParam();
  useCompany(federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), Currency::fromDollars(25)));
  frm944New* dialog = gather944(2025);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(amountIn(*dialog, "Text7A"), Currency()) << "no fractions for a difference of dollars";
  const auto money = [](Currency a) { return dispatch::moneyTextWithZero(a); };
  const Currency recorded = payroll::MonthlyLiability[13];
  const Currency taxesOnWages = amountIn(*dialog, "Text10");
  // Fixes the amount that the cases are built on: -74.91 is -100.00 with 25.09 added, and -174.91
  // is -200.00 with the same. If the sample's rounding changed, the cases would lose their
  // meaning, and the test stops here.
  ASSERT_EQ(money(recorded - taxesOnWages), u"25.09") << "the correction, the rounding and the fractions";
  // Declared outside the loop because the checks after it read the form of the last step. Earlier
  // steps either load a form that is replaced or make none.
  platform::pdfkit::PdfKit pdf;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Currency typed = Currency::parse(QString::fromLatin1(c.steps[i].typed)).value();
    ASSERT_NO_FATAL_FAILURE(typeLine6(money(typed)));
    const bool last = i + 1 == c.steps.size();
    if (!c.steps[i].asked) {
      ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf)) << c.steps[i].typed;
      // A step that asks nothing is complete once its form is loaded, so the words of the question
      // are not put together for it.
      continue;
    }
    // The typed figure is added on both sides, so the difference the message tells is the same
    // 25.09 at each step; only the totals and the named adjustment move with what is typed.
    const QString told = federaltest::askedOfPayrollAdjustments(
        taxesOnWages + typed, recorded + typed, u"25.00 on 03/21/2025 and 0.02 on 03/31/2025"_s,
        Currency::fromCents(2502), u"add %1 to the current year's adjustment in View Details"_s,
        federaltest::kLastPayday2025,
        u", with the adjustments of %1 on the period's last paydays"_s.arg(money(typed)),
        u"the adjustment of %1 typed in \"6. Curr Year Adj\" of View Details"_s.arg(money(typed)));
    // No form may come of a step answered No, while the last step must make one for the checks
    // below. This is why the answer depends on the position of the step and not on its data.
    if (last)
      ASSERT_NO_FATAL_FAILURE(viewFormAnsweringYes(result(), told, pdf)) << c.steps[i].typed;
    else
      ASSERT_NO_FATAL_FAILURE(viewFormAnsweringNo(result(), told)) << c.steps[i].typed;
  }
  const auto amount = dispatchtest::amountReader(pdf);
  const QString line9 = amount("totdollars", "totcents");
  EXPECT_EQ(line9, QString::fromLatin1(c.line9));
  EXPECT_EQ(amount("f2_27(0)", "f2_28(0)"), line9) << "13m is line 9 to the cent";
  Currency months;
  for (std::size_t m = 0; m < 12; ++m) {
    const QString shown = dialog->box(federal::f944::kMonthBoxes[m])->text();
    // A text that is no amount becomes -1.00, which the next check reports together with the
    // number of the month. Taking it as zero would hide it in the sum.
    const Currency month = Currency::parse(shown).value_or(Currency::fromDollars(-1));
    EXPECT_GE(month, Currency()) << "month " << m + 1;
    months += month;
  }
  EXPECT_EQ(money(months), line9) << "View Details' months, which the form prints";
}

INSTANTIATE_TEST_SUITE_P(
    F944Pdf, Sample944Line6BesideACorrection,
    ::testing::Values(Line6Case{"his -74.91 in a run never asked", {{"-74.91", true}}, "575,445.65"},
                      Line6Case{"his -100.00 alone", {{"-100.00", true}}, "575,420.56"},
                      Line6Case{"in one run, -100.00 asked, the advice followed, then -174.91",
                                {{"-100.00", true}, {"-74.91", false}, {"-174.91", true}},
                                "575,345.65"}),
    test::NameByFirstField{});

// A wage correction with the employee's share of its tax alone is in the return through its wages:
// asked, no adjustment advised, the payroll to be corrected in QuickBooks.
TEST_F(Sample944Road, AWageCorrectionWithOneShareIsNeverAdvisedAsAnAdjustment) {
  // The base of both corrections. The employee's shares follow from it at the usual rates: 6.2
  // percent is the 62.00 and 1.45 percent the 14.50 given below.
  const Currency thousand = Currency::fromDollars(1000);
  useCompany(federaltest::companyWithPayrollAdjustments(
      {{QDate(2025, 3, 21), "Social Security Employee", Currency::fromCents(6200), thousand},
       {QDate(2025, 3, 21), "Medicare Employee", Currency::fromCents(1450), thousand}}));
  frm944New* dialog = gather944(2025);
  ASSERT_NE(dialog, nullptr);
  port->expectMessage(
      federaltest::askedOfNothingToType(amountIn(*dialog, "Text10"), payroll::MonthlyLiability[13], true,
                                        federaltest::kLastPayday2025),
      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";
}

// A restaurant's year: the tips the paychecks report reach line 4b of the return, apart from the
// wages of line 4a, and the year stays balanced.
TEST_F(Sample944Form, ATippedEmployersTipsReachTheirLine) {
  useCompany(federaltest::tippedCompany());
  // The tips are summed from the paychecks independently of the gathering, over the whole calendar
  // year with both end days given.
  const Currency tips = federaltest::tipsBetween(QDate(2025, 1, 1), QDate(2025, 12, 31));
  ASSERT_GT(tips, Currency::fromDollars(1000));
  frm944New* dialog = gather944(2025);
  ASSERT_NE(dialog, nullptr);
  frm944New& d = *dialog;
  EXPECT_EQ(amountIn(d, "Text5C"), tips);
  // The tax is reckoned anew from the tips at the social security rate. The formatted text is
  // trimmed because the box holds the amount without surrounding blanks.
  EXPECT_EQ(d.box("Text5D")->text(),
            dispatch::moneyText(federal::taxOn(tips, federal::kSocialSecurityRate)).trimmed());
  viewForm();
  // No message was announced, so this also shows that the tips did not bring the taxes out of step
  // with the recorded liability.
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto field = dispatchtest::fieldReader(pdf);
  EXPECT_EQ(field("f1_25(0)") + u'.' + field("f1_26(0)"), d.box("Text5C")->text());
  EXPECT_EQ(field("f1_27(0)") + u'.' + field("f1_28(0)"), d.box("Text5D")->text());
  // Wages and tips have separate pairs of fields on neighbouring lines, and checking both guards
  // against tips that are added to the wages as well or written in their place.
  EXPECT_EQ(field("f1_21(0)") + u'.' + field("f1_22(0)"), d.box("Text5A")->text());
  EXPECT_EQ(field("f1_33(0)") + u'.' + field("f1_34(0)"), d.box("Text5G")->text());
}

}  // namespace
