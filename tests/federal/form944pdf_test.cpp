// The filled Form 944 of 2009 and from 2011: the template and voucher page of each year, the fields
// of the return from the figures, and the whole road for the sample company: Get Payroll Data, View
// Form, then the produced FilledIn944.pdf read back field by field and its first page rendered.

#include "federal/f944/form944pdf.h"
#include "dispatch/field_cases.h"
#include "dispatch/viewform.h"
#include "sample944_fixture.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/settings.h"
#include "support/case_name.h"
#include "support/fake_reader_desktop.h"
#include "support/pdf_support.h"
#include "support/scripted_port.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using federal::f944::frm944New;
using federal::f944::Return944;

TEST(F944Pdf, TemplateAndVoucherPageByYear) {
  const struct {
    int year;
    const char* file;
    int voucher;
  } cases[] = {{2009, "Blank94409.pdf", 3}, {2011, "Blank94411.pdf", 3}, {2019, "Blank94419.pdf", 3},
               {2020, "Blank94420.pdf", 5}, {2023, "Blank94423.pdf", 5}, {2024, "Blank94424.pdf", 3},
               {2025, "Blank94424.pdf", 3}, {2031, "Blank94424.pdf", 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(federal::f944::template944(c.year), QString::fromLatin1(c.file)) << c.year;
    EXPECT_EQ(federal::f944::voucherPage(c.year), c.voucher) << c.year;
  }
}

// A 2025 return of a monthly depositor with nothing due.
Return944 aReturn() {
  Return944 r;
  r.year = 2025;
  r.company = {QStringLiteral("Harbor & Pine Outfitters, Inc."), QStringLiteral("100 Pier Way"),
               QStringLiteral("San Francisco, CA 94103"), QStringLiteral("94-3176582")};
  for (const char* box : {"Text2", "Text3", "Text5A", "Text5B", "Text6", "Text8", "Text9", "Text10", "Text11",
                          "Text12", "Text13", "Text15A", "Text15M"}) {
    r.boxes.insert(QString::fromLatin1(box), QStringLiteral(".00"));
  }
  r.boxes.insert(QStringLiteral("Text14"), QStringLiteral("CA"));
  r.ticked.insert(QStringLiteral("Check6"));
  r.preparer.phone = QStringLiteral(" ");
  return r;
}

using FieldCase = dispatchtest::FieldCase<Return944>;

class Fields944 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Fields944, WrittenAsTheFormWantsThem) {
  dispatchtest::expectCase(GetParam(), aReturn(), federal::f944::fields944);
}

const char* const kNot = nullptr;

void set(Return944& r, const char* box, const char* text) {
  r.boxes.insert(QString::fromLatin1(box), QString::fromLatin1(text));
}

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
                                                 r.company.ein = QStringLiteral("94 3176582");
                                               },
                                               {{"f1_03(0)", "3"},
                                                {"f3_1(0)", "94"},
                                                {"f2_02(0)", "94-3176582"}}},
                                           FieldCase{"a city line without ZIP code",
                                                     [](Return944& r) {
                                                       r.company.cityLine = QStringLiteral("Paris, TX");
                                                     },
                                                     {{"f1_14(0)", "Paris"},
                                                      {"f1_15(0)", "TX"},
                                                      {"f1_16(0)", kNot}}},
                                           FieldCase{"the lines split into dollars and cents",
                                                     [](Return944& r) {
                                                       set(r, "Text2", "1,234,567.89");
                                                       set(r, "Text7A", "-.37");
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
                                                       r.addlMedicareWages = Currency::fromCents(1234567);
                                                     },
                                                     {{"f1_529(0)", "12,345"},
                                                      {"f1_530(0)", "67"},
                                                      {"f1_531(0)", "111"},
                                                      {"f1_532(0)", "11"}}},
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
                                                       r.ticked.insert(QStringLiteral("Check3"));
                                                     },
                                                     {{"f1_59(0)", "12"},
                                                      {"f1_60(0)", "50"},
                                                      {"c1_2(0)", "Yes"},
                                                      {"c1_2a(0)", kNot}}},
                                           FieldCase{"line 8 is the advance earned income credit to 2016",
                                                     [](Return944& r) {
                                                       r.year = 2016;
                                                       set(r, "Text9", "5.00");
                                                     },
                                                     {{"f1_51(0)", "5"},
                                                      {"f1_52(0)", "00"},
                                                      {"creditdollars", kNot}}},
                                           FieldCase{"line 8 is the research credit from 2017",
                                                     [](Return944& r) {
                                                       r.year = 2017;
                                                       set(r, "Text9", "5.00");
                                                     },
                                                     {{"creditdollars", "5"},
                                                      {"creditcents", "00"},
                                                      {"f1_51(0)", kNot}}},
                                           FieldCase{"the final return with its date",
                                                     [](Return944& r) {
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
                                                       r.year = 2020;
                                                       r.depositsAndCredits = Currency::fromDollars(40);
                                                       r.covid.line23 = -Currency::fromDollars(1);
                                                     },
                                                     {{"f13f-d", kNot},
                                                      {"f13e-d", "40"},
                                                      {"f13g-d", ""},
                                                      {"f13g-c", "00"},
                                                      {"f23-d", kNot},
                                                      {"f019-c", kNot},
                                                      {"f8f", ""}}},
                                           FieldCase{"2021: advances written even when zero, both titles of "
                                                     "a positive line",
                                                     [](Return944& r) {
                                                       r.year = 2021;
                                                       r.covid.line23 = Currency::fromDollars(7);
                                                       r.covid.cobraCount = 12;
                                                       r.researchCredit = Currency::fromDollars(3);
                                                       r.covid.nonrefCobra = Currency::fromDollars(2);
                                                     },
                                                     {{"f13f-c", "00"},
                                                      {"f23-d", "7"},
                                                      {"f019-d", "7"},
                                                      {"f8f", "12"},
                                                      {"f11d-d", "5"},
                                                      {"f8ed-d", "2"}}}),
                         test::NameByFirstField{});

// Every year's template takes the fields the builder writes there, and keeps its voucher where the
// builder looks for it.
TEST(F944Pdf, EveryYearsTemplateTakesItsFields) {
  QTemporaryDir work;
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  for (int year = 2009; year <= 2026; ++year) {
    if (year == 2010) continue;
    for (const char* schedule : {"Check6", "Check7"}) {
      Return944 r = aReturn();
      r.year = year;
      r.ticked = {QString::fromLatin1(schedule), QStringLiteral("Check1"), QStringLiteral("Check2")};
      r.preparer.phone = QStringLiteral("212-555-1234");
      set(r, "Text13", "12.00");
      dispatch::FormBuild build(QStringLiteral("FilledIn944.pdf"));
      ASSERT_TRUE(build.load(federal::f944::template944(year))) << year;
      ASSERT_TRUE(build.fill(federal::f944::fields944(r))) << year << " " << schedule;
      platform::pdfkit::PdfKit& kit = build.kit();
      const int voucher = federal::f944::voucherPage(year);
      EXPECT_EQ(kit.PageCount(), voucher) << year << ": the voucher is the last page";
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f1_01(0)")), u"9") << year;
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f3_1(0)")), u"94") << year;
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("c1_2a(0)")), u"Yes") << year;
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f2_35(0)")), u"212") << year;
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f1_529(0)")), u"0") << year;
      const QString line8 = year < 2017 ? QStringLiteral("f1_52(0)") : QStringLiteral("creditcents");
      EXPECT_EQ(kit.GetFormFieldValueByTitle(line8), u"00") << year;
      const bool covid = year >= 2020 && year <= 2023;
      EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f13e-c")), covid ? u"00" : u"") << year;
    }
  }
  EXPECT_TRUE(port.messages().empty());
  shell::resetSettings();
}

// ---- The whole road for the sample company ------------------------------------------------------

class Sample944Form : public federaltest::Sample944Gathering, public ::testing::WithParamInterface<int> {
 protected:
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
  test::writeFile(result(), "last year's return");
  viewForm();
  ASSERT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 1u);
  EXPECT_EQ(reader.starts[0].arguments, QStringList{QDir::toNativeSeparators(result())});

  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(result()));
  const auto field = [&](const char* title) {
    return pdf.GetFormFieldValueByTitle(QString::fromLatin1(title));
  };
  // The employer as the main window shows it after the gathering.
  const QString ein = box("Text11")->text();
  ASSERT_EQ(ein.size(), 10);
  QString digits;
  for (const char* t : {"f1_01(0)", "f1_02(0)", "f1_03(0)", "f1_04(0)", "f1_05(0)", "f1_06(0)", "f1_07(0)",
                        "f1_08(0)", "f1_09(0)"}) {
    digits += field(t);
  }
  EXPECT_EQ(digits, QString(ein).remove(u'-'));
  EXPECT_EQ(field("f2_02(0)"), ein);
  EXPECT_EQ(field("f1_11(0)"), box("Text3")->text());
  EXPECT_EQ(field("f2_01(0)"), box("Text3")->text());
  EXPECT_EQ(field("f1_13(0)"), box("Text6")->text());
  EXPECT_EQ(field("f1_14(0)") + u", " + field("f1_15(0)") + u' ' + field("f1_16(0)"),
            box("Text8")->text().trimmed().isEmpty() ? box("Text7")->text() : box("Text8")->text());

  // The lines: each dialog box in its two fields, as the dialog shows it.
  ASSERT_GT(amountIn(d, "Text2"), Currency::fromDollars(1000000)) << "a year with wages";
  const std::pair<const char*, std::pair<const char*, const char*>> lines[] = {
      {"Text2", {"f1_17(0)", "f1_18(0)"}},         {"Text3", {"f1_19(0)", "f1_20(0)"}},
      {"Text5A", {"f1_21(0)", "f1_22(0)"}},        {"Text5B", {"f1_23(0)", "f1_24(0)"}},
      {"Text5C", {"f1_25(0)", "f1_26(0)"}},        {"Text5D", {"f1_27(0)", "f1_28(0)"}},
      {"Text5E", {"f1_29(0)", "f1_30(0)"}},        {"Text5F", {"f1_31(0)", "f1_32(0)"}},
      {"Text15", {"f1_529(0)", "f1_530(0)"}},      {"Text1", {"f1_531(0)", "f1_532(0)"}},
      {"Text5G", {"f1_33(0)", "f1_34(0)"}},        {"Text6", {"f1_35(0)", "f1_36(0)"}},
      {"Text7A", {"f1_37(0)", "f1_38(0)"}},        {"Text8", {"f1_49(0)", "f1_50(0)"}},
      {"Text9", {"creditdollars", "creditcents"}}, {"Text10", {"totdollars", "totcents"}},
      {"Text11", {"f1_55(0)", "f1_56(0)"}},        {"Text7", {"TotDollars", "TotCents"}},
      {"Text15A", {"f2_03(0)", "f2_04(0)"}},       {"Text15B", {"f2_11(0)", "f2_12(0)"}},
      {"Text15F", {"f2_21(0)", "f2_22(0)"}},       {"Text15L", {"f2_25(0)", "f2_26(0)"}},
      {"Text15M", {"f2_27(0)", "f2_28(0)"}},
  };
  for (const auto& [box, titles] : lines) {
    EXPECT_EQ(field(titles.first) + u'.' + field(titles.second), d.box(box)->text()) << box;
  }
  EXPECT_EQ(field("c2_1a(0)"), u"Yes") << "monthly liabilities";
  EXPECT_EQ(field("c2_1(0)"), u"Off");
  EXPECT_EQ(field("f2_29(0)") + field("f2_30(0)"), d.box("Text14")->text());
  const bool due = d.box("Text12")->text() != u".00";
  EXPECT_EQ(pdf.PageCount(), due ? 3 : 2) << "the voucher only when a balance is due";
  EXPECT_EQ(field("f1_57(0)") + u'.' + field("f1_58(0)"),
            due ? d.box("Text12")->text() : QStringLiteral(".00"));
  const bool overpaid = d.box("Text13")->text() != u".00";
  EXPECT_EQ(field("f1_59(0)") + u'.' + field("f1_60(0)"),
            overpaid ? d.box("Text13")->text() : QStringLiteral("."));

  // The first page shows the amounts, flush right in their boxes.
  QRectF wagesBox;
  for (const test::pdf::Widget& widget : test::pdf::widgets(result())) {
    if (widget.title == u"f1_17(0)") wagesBox = widget.rect;
  }
  ASSERT_FALSE(wagesBox.isEmpty());
  const test::pdf::Raster page = test::pdf::render(result(), 1);
  const QRectF inside = wagesBox.adjusted(1, 1, -1, -1);
  const QRectF leftHalf(inside.left(), inside.top(), inside.width() / 2, inside.height());
  const QRectF rightHalf(inside.center().x(), inside.top(), inside.width() / 2, inside.height());
  EXPECT_GT(page.darkPixels(rightHalf), 20) << "the wages are drawn";
  EXPECT_EQ(page.darkPixels(leftHalf), 0) << "and set flush right";
  const QString text = test::pdf::pageText(result(), 1);
  EXPECT_TRUE(text.contains(field("f1_17(0)")));
  EXPECT_TRUE(text.contains(u"1 Wages, tips and other compensation"));
  dispatchtest::keepRendering(result(), QStringLiteral("FilledIn944-%1-page1").arg(year));
}

INSTANTIATE_TEST_SUITE_P(F944Pdf, Sample944Form, ::testing::Values(2025, 2024));

TEST_F(Sample944Form, AFailedBuildShowsNothingAndLeavesNoOlderReturn) {
  gather944(2025);
  test::writeFile(result(), "last year's return");
  QTemporaryDir emptyProgramFolder;
  shell::AppFolder = emptyProgramFolder.path() + u'/';
  viewFormMissing("Blank94424.pdf", result());

  // A dialog without a deposit schedule (closed with its close box and loaded again empty of ticks)
  // is refused, and the older return is not shown in its place.
  shell::AppFolder = test::programDir() + u'/';
  test::writeFile(result(), "last year's return");
  base::Form<frm944New>::peek()->check("Check6")->setChecked(false);
  port->expectMessage(QStringLiteral("Please Select Deposit Schedule"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result()));
  EXPECT_TRUE(reader.starts.empty());

  // An employer ID that is not nine digits is refused before anything is built.
  base::Form<frm944New>::peek()->check("Check6")->setChecked(true);
  box("Text11")->setText(QStringLiteral("94-317658"));
  port->expectMessage(QStringLiteral("The Federal Employer ID must have nine digits, such as 12-3456789."),
                      base::Answer::Ok, QStringLiteral("Invalid Employer ID"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result()));
  EXPECT_TRUE(reader.starts.empty());
}

}  // namespace
