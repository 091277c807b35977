// The filled Form 941 from 2007: the template of each year and quarter, the fields of the return and
// of its Schedule B from the figures, and the whole road for the sample company: Get Payroll Data,
// View Form, then the produced FilledIn941.pdf read back field by field and its first page rendered.

#include "federal/f941/form941pdf.h"
#include "dispatch/field_cases.h"
#include "dispatch/viewform.h"
#include "federal/common/liabilitycheck.h"
#include "federal/f941/frm941.h"
#include "payroll/totals.h"
#include "platform/pdfkit/blankform.h"
#include "platform/pdfkit/pdftext.h"
#include "platform/runerror.h"
#include "return_figures.h"
#include "sample941_fixture.h"
#include "sample_variants.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/settings.h"
#include "support/case_name.h"
#include "support/fake_reader_desktop.h"
#include "support/pdf_support.h"
#include "support/scripted_port.h"
#include "support/typing.h"

#include <qpdf/QPDF.hh>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <array>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using base::Currency;
using federal::f941::frm941New;
using federal::f941::Return941;

struct TemplateCase {
  const char* text;
  int year;
  int quarter;
  const char* file;
};

class Templates941 : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(Templates941, ByYearAndQuarter) {
  EXPECT_EQ(federal::f941::template941(GetParam().year, GetParam().quarter),
            QString::fromLatin1(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(
    F941Pdf, Templates941,
    ::testing::Values(
        TemplateCase{"1998", 1998, 1, "Blank94104.pdf"}, TemplateCase{"2004 q4", 2004, 4, "Blank94104.pdf"},
        TemplateCase{"2005", 2005, 2, "Blank941.pdf"}, TemplateCase{"2006", 2006, 3, "Blank94106.pdf"},
        TemplateCase{"2007", 2007, 3, "Blank94107.pdf"}, TemplateCase{"2008", 2008, 2, "Blank94108.pdf"},
        TemplateCase{"2010 q1", 2010, 1, "Blank94110.pdf"},
        TemplateCase{"2010 q2", 2010, 2, "Blank94110-2.pdf"}, TemplateCase{"2015", 2015, 4, "Blank94115.pdf"},
        TemplateCase{"2020 q1", 2020, 1, "Blank94120.pdf"},
        TemplateCase{"2020 q2", 2020, 2, "Blank94120-2.pdf"},
        TemplateCase{"2020 q4", 2020, 4, "Blank94120-3.pdf"},
        TemplateCase{"2021 q3", 2021, 3, "Blank94121-2.pdf"},
        TemplateCase{"2022 q1", 2022, 1, "Blank94122-1.pdf"},
        TemplateCase{"2022 q4", 2022, 4, "Blank94122-2.pdf"}, TemplateCase{"2023", 2023, 2, "Blank94123.pdf"},
        TemplateCase{"2024", 2024, 1, "Blank94124.pdf"}, TemplateCase{"2026", 2026, 1, "Blank94125.pdf"}),
    test::NameByFirstField{});

struct ScheduleBCase {
  const char* text;
  int year;
  const char* file;
};

class ScheduleBTemplates : public ::testing::TestWithParam<ScheduleBCase> {};

TEST_P(ScheduleBTemplates, ByYear) {
  EXPECT_EQ(federal::f941::scheduleBTemplate(GetParam().year), QString::fromLatin1(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(F941Pdf, ScheduleBTemplates,
                         ::testing::Values(ScheduleBCase{"2001", 2001, "Blank941b2004.pdf"},
                                           ScheduleBCase{"2004", 2004, "Blank941b2004.pdf"},
                                           ScheduleBCase{"2005", 2005, "Blank941b.pdf"},
                                           ScheduleBCase{"2006", 2006, "Blank941b06.pdf"},
                                           ScheduleBCase{"2008", 2008, "Blank941b06.pdf"},
                                           ScheduleBCase{"2009", 2009, "Blank941BNew.pdf"},
                                           ScheduleBCase{"2025", 2025, "Blank941BNew.pdf"}),
                         test::NameByFirstField{});

// A 2025 first quarter of a monthly depositor with nothing due.
Return941 aReturn() {
  Return941 r;
  r.year = 2025;
  r.quarter = QStringLiteral("1");
  r.company = {QStringLiteral("Harbor & Pine Outfitters, Inc."),
               QStringLiteral("100 Pier Way"),
               QStringLiteral("San Francisco, CA 94103"),
               QStringLiteral("94-3176582"),
               {}};
  for (const char* box : {"Text2", "Text3", "Text5A", "Text5B", "Text6", "Text8", "Text10", "Text11",
                          "Text12", "Text13", "Text15A", "Text15B", "Text15C", "Text15D"}) {
    r.boxes.insert(QString::fromLatin1(box), QStringLiteral(".00"));
  }
  r.boxes.insert(QStringLiteral("Text1"), QStringLiteral("30"));
  r.boxes.insert(QStringLiteral("Text14"), QStringLiteral("CA"));
  r.ticked.insert(QStringLiteral("Check6"));
  r.preparer.phone = QStringLiteral(" ");
  return r;
}

// A box the return works with that holds no amount stops the run, the dialog's caption of the tax
// year naming it.
struct RefusalCase {
  const char* text;
  int year;
  const char* box;
  const char* typed;
  const char* message;
};

class Figures941Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Figures941Refused, NamingTheBox) {
  const RefusalCase& c = GetParam();
  try {
    federal::f941::figures941(c.year, {{QString::fromLatin1(c.box), QString::fromLatin1(c.typed)}});
    ADD_FAILURE() << "not refused";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.number(), 13);
    EXPECT_EQ(e.description(), QString::fromLatin1(c.message));
  }
}

INSTANTIATE_TEST_SUITE_P(
    F941Pdf, Figures941Refused,
    ::testing::Values(
        RefusalCase{"net taxes", 2025, "Text10", "1,2O0.00",
                    R"(The 941 Details box "10. Net Taxes" holds "1,2O0.00", which is no amount.)"},
        RefusalCase{"deposits", 2015, "Text11", "abc",
                    R"(The 941 Details box "11. Total Deposits" holds "abc", which is no amount.)"},
        RefusalCase{"balance due of 2008", 2008, "Text12", "ten",
                    R"(The 941 Details box "12. Balance Due" holds "ten", which is no amount.)"},
        RefusalCase{"overpayment from 2009", 2025, "Text13", "x12",
                    R"(The 941 Details box "15. Overpayment" holds "x12", which is no amount.)"},
        RefusalCase{
            "a monthly summary", 2025, "Text15C", "1500 dollars",
            R"(The 941 Details box "Monthly Summary of Liability, third month" holds "1500 dollars", which is no amount.)"},
        RefusalCase{"a line before 2005", 2004, "Text6B", "n/a",
                    R"(The 941 Details box "6. SS Wages, tax" holds "n/a", which is no amount.)"},
        RefusalCase{"overpayment before 2005", 2004, "Text16", "twelve",
                    R"(The 941 Details box "16. Overpayment" holds "twelve", which is no amount.)"},
        RefusalCase{"employees before 2005", 2004, "Text1", "4.5",
                    R"(The 941 Details box "1. Number of employees" holds "4.5", which is no count.)"}),
    test::NameByFirstField{});

// Blank boxes: no net taxes to compare, no deposits line, nothing due, the summary printed blank.
TEST(F941Pdf, BlankBoxesReadAsNothingOrZero) {
  const federal::f941::Figures941 f = federal::f941::figures941(2025, {});
  EXPECT_FALSE(f.netTaxes);
  EXPECT_FALSE(f.deposits);
  EXPECT_FALSE(f.balanceDue);
  EXPECT_TRUE(f.over.isZero());
  EXPECT_FALSE(f.printed.of("Text15A"));
  const federal::f941::Figures941 before2005 = federal::f941::figures941(2004, {});
  EXPECT_EQ(before2005.employees, 0);
  EXPECT_FALSE(before2005.netTaxes);
  EXPECT_FALSE(before2005.printed.of("Text2"));
}

using FieldCase = dispatchtest::FieldCase<Return941>;

class Fields941 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Fields941, WrittenAsTheFormWantsThem) {
  dispatchtest::expectCase(GetParam(), aReturn(), federaltest::readingFigures(federal::f941::fields941));
}

const char* const kNot = nullptr;

INSTANTIATE_TEST_SUITE_P(
    F941Pdf, Fields941,
    ::testing::Values(
        FieldCase{"identification",
                  [](Return941&) {},
                  {{"f1_01(0)", "9"},
                   {"f1_03(0)", "3"},
                   {"f1_09(0)", "2"},
                   {"f3_01(0)", "94"},
                   {"f3_02(0)", "3176582"},
                   {"f2_14(0)", "94-3176582"},
                   {"f1_13(0)", "San Francisco"},
                   {"f1_14(0)", "CA"},
                   {"f1_15(0)", "94103"},
                   {"f3_07(0)", "San Francisco, CA 94103"},
                   {"c1_1(0)", "Yes"},
                   {"c3_01(0)", "Yes"}}},
        FieldCase{"EIN typed without its hyphen",
                  [](Return941& r) { r.company.ein = QStringLiteral("943176582"); },
                  {{"f1_02(0)", "4"}, {"f1_03(0)", "3"}, {"f1_09(0)", "2"}, {"f3_02(0)", "3176582"}}},
        FieldCase{"one street line",
                  [](Return941& r) { r.company.cityLine = QStringLiteral("Reno, NV 89501-0001"); },
                  {{"f1_13(0)", "Reno"}, {"f1_14(0)", "NV"}, {"f1_15(0)", "89501-0001"}, {"f1_12(0)", "100 Pier Way"}}},
        FieldCase{"second street line joined to the first",
                  [](Return941& r) { r.company.street2 = QStringLiteral("Suite 300"); },
                  {{"f1_12(0)", "100 Pier Way, Suite 300"}, {"f3_06(0)", "100 Pier Way, Suite 300"}}},
        FieldCase{"balance due",
                  [](Return941& r) { r.boxes[QStringLiteral("Text12")] = QStringLiteral("1,234.56"); },
                  {{"f1_62(0)", "1,234"}, {"f1_63(0)", "56"}, {"f3_03(0)", "1,234"}, {"f3_04(0)", "56"},
                   {"f1_64(0)", kNot}, {"c1_6(0)", kNot}}},
        FieldCase{"nothing due or over",
                  [](Return941&) {},
                  {{"f1_62(0)", kNot}, {"f1_63(0)", "00"}, {"f1_64(0)", kNot}, {"f1_65(0)", kNot}}},
        FieldCase{"overpayment refunded",
                  [](Return941& r) { r.boxes[QStringLiteral("Text13")] = QStringLiteral("250.00"); },
                  {{"f1_64(0)", "250"}, {"f1_65(0)", "00"}, {"c1_6(0)", "No"}}},
        FieldCase{"overpayment applied",
                  [](Return941& r) {
                    r.boxes[QStringLiteral("Text13")] = QStringLiteral(".45");
                    r.ticked.insert(QStringLiteral("Check3"));
                  },
                  {{"f1_64(0)", ""}, {"f1_65(0)", "45"}, {"c1_6(0)", "Yes"}}},
        FieldCase{"monthly summary corrected by the user",
                  [](Return941& r) { r.boxes[QStringLiteral("Text15A")] = QStringLiteral("1500"); },
                  {{"c2_01(0)", "No"}, {"f2_03(0)", "1,500"}, {"f2_04(0)", "00"}, {"f2_09(0)", ""},
                   {"f2_10(0)", "00"}}},
        FieldCase{"2020 Q2: the months as the dialog holds them after the credits, nothing taken again",
                  [](Return941& r) {
                    r.year = 2020;
                    r.quarter = QStringLiteral("2");
                    r.covid.nonrefSickFamily = base::Currency::fromDollars(600);
                    r.covid.nonrefRetention = base::Currency::fromDollars(400);
                    for (const auto& [box, text] : {std::pair{"Text15A", "600.00"}, {"Text15B", "800.00"},
                                                    {"Text15C", ".00"}, {"Text15D", "1,400.00"}})
                      r.boxes[QString::fromLatin1(box)] = QString::fromLatin1(text);
                  },
                  {{"f11d-d", "1,000"}, {"f2_03(0)", "600"}, {"f2_04(0)", "00"}, {"f2_05(0)", "800"},
                   {"f2_09(0)", "1,400"}, {"f2_10(0)", "00"}}},
        FieldCase{"semiweekly",
                  [](Return941& r) { r.ticked = {QStringLiteral("Check5")}; },
                  {{"c2_01(0)", "b"}, {"c2_01b(0)", "Yes"}, {"f2_03(0)", kNot}}},
        FieldCase{"small amount",
                  [](Return941& r) { r.ticked = {QStringLiteral("Check7")}; },
                  {{"c2_01(0)", "Yes"}, {"c2_01b(0)", kNot}, {"f2_03(0)", kNot}}},
        FieldCase{"2008 third quarter, monthly",
                  [](Return941& r) {
                    r.year = 2008;
                    r.quarter = QStringLiteral("3");
                  },
                  {{"c1_1(0)", "b"}, {"c3_01(0)", "a"}, {"c2_01(0)", "a"}, {"f1_60(0)", ""}, {"f1_61(0)", "00"}}},
        FieldCase{"2007 second quarter, semiweekly",
                  [](Return941& r) {
                    r.year = 2007;
                    r.quarter = QStringLiteral("2");
                    r.ticked = {QStringLiteral("Check5")};
                  },
                  {{"c1_2(0)", "Yes"}, {"c3_02(0)", "Yes"}, {"c2_03(0)", "Yes"}, {"c2_01(0)", kNot}}},
        FieldCase{"fourth quarter from 2009",
                  [](Return941& r) { r.quarter = QStringLiteral("4"); },
                  {{"c1_1(0)", "c"}, {"c3_01c(0)", "Yes"}, {"c3_01(0)", kNot}}},
        FieldCase{"final return with its date, seasonal",
                  [](Return941& r) {
                    r.ticked.insert(QStringLiteral("Check1"));
                    r.ticked.insert(QStringLiteral("Check2"));
                    r.boxes[QStringLiteral("Text16")] = QStringLiteral("03/07/2025");
                  },
                  {{"c2_04(0)", "Yes"}, {"f2_11(0)", "03"}, {"f2_12(0)", "07"}, {"f2_13(0)", "2025"}, {"c2_05(0)", "Yes"}}},
        FieldCase{"final return without a date",
                  [](Return941& r) { r.ticked.insert(QStringLiteral("Check1")); },
                  {{"c2_04(0)", "Yes"}, {"f2_11(0)", kNot}}},
        FieldCase{"paid preparer",
                  [](Return941& r) {
                    r.preparer = {QStringLiteral("Ledger LLP"), QStringLiteral("Ann Lee"), QStringLiteral("415-555-0100"),
                                  QStringLiteral("Y"), QStringLiteral("12-0000001"), QStringLiteral("P01234567"),
                                  QStringLiteral("12 Main St"), QStringLiteral("Springfield"), QStringLiteral("IL"),
                                  QStringLiteral("62701")};
                  },
                  {{"f2_35(0)", "415"}, {"f2_36(0)", "555"}, {"f2_37(0)", "0100"}, {"c2_08(0)", "Yes"},
                   {"f2_28(0)", "12 Main St"}, {"f2_29(0)", "Springfield"}, {"f2_74(0)", "IL"}, {"f2_38(0)", "P01234567"}}},
        // The phone read by its digits, however typed: area code, exchange and line in their boxes.
        FieldCase{"paid preparer's phone in parentheses",
                  [](Return941& r) { r.preparer.phone = QStringLiteral("(602) 555-0100"); },
                  {{"f2_35(0)", "602"}, {"f2_36(0)", "555"}, {"f2_37(0)", "0100"}}},
        FieldCase{"paid preparer's phone as ten digits",
                  [](Return941& r) { r.preparer.phone = QStringLiteral("6025550100"); },
                  {{"f2_35(0)", "602"}, {"f2_36(0)", "555"}, {"f2_37(0)", "0100"}}},
        FieldCase{"paid preparer's phone with country code and extension",
                  [](Return941& r) { r.preparer.phone = QStringLiteral("+1 602 555 0100 ext. 12"); },
                  {{"f2_35(0)", "602"}, {"f2_36(0)", "555"}, {"f2_37(0)", "0100"}}},
        FieldCase{"paid preparer in 2008, phone left blank",
                  [](Return941& r) {
                    r.year = 2008;
                    r.preparer.street = QStringLiteral("12 Main St");
                    r.preparer.city = QStringLiteral("Springfield");
                    r.preparer.state = QStringLiteral("IL");
                  },
                  {{"f2_28(0)", "12 Main St Springfield IL"}, {"f2_29(0)", kNot}, {"f2_35(0)", kNot}, {"c2_08(0)", kNot}}},
        FieldCase{"2020 first quarter has no COVID-era lines",
                  [](Return941& r) { r.year = 2020; },
                  {{"f5a-1-w-c", kNot}, {"f11d-c", kNot}, {"f13e-c", "00"}, {"f13g-c", "00"}}},
        FieldCase{"2021 COVID-era lines",
                  [](Return941& r) {
                    r.year = 2021;
                    r.quarter = QStringLiteral("2");
                    r.covid.line23 = base::Currency::fromDollars(100);
                    r.covid.leaveWagesAfterMar21 = base::Currency::fromDollars(7);
                    r.covid.advances7200 = base::Currency::fromDollars(5);
                    r.boxes[QStringLiteral("Text11")] = QStringLiteral("1,000.00");
                    r.covid.refRetention = base::Currency::fromDollars(20);
                  },
                  {{"f26-d", "7"}, {"f23-d", kNot}, {"f-23-d", "100"}, {"f19-d", kNot}, {"f5a-1-w-d", ""}, {"f5a-1-w-c", "00"},
                   {"f11f", "0"}, {"f13f-d", "5"}, {"f13e-d", "1,020"}, {"f13g-d", "1,015"}, {"f13d-d", "20"}}},
        FieldCase{"2024 leaves out what ended in 2021",
                  [](Return941& r) { r.year = 2024; },
                  {{"f13f-d", kNot}, {"f11c-d", kNot}, {"f13g-d", kNot}, {"f13d-d", kNot}, {"f11b-c", "00"}}}),
    test::NameByFirstField{});

TEST(F941Pdf, ScheduleBHoldsEveryDayWithALiabilityAndTheTotals) {
  Return941 r = aReturn();
  r.quarter = QStringLiteral("4");
  const auto cents = [](std::int64_t c) { return base::Currency::fromCents(c); };
  r.liability[15] = cents(412345);      // month 1, the 15th
  r.liability[31 + 15] = cents(-1250);  // month 2: a correction
  r.liability[62 + 31] = cents(100);    // month 3, the 31st
  r.liability[94] = cents(412345);
  r.liability[95] = cents(-1250);
  r.liability[97] = cents(411195);
  const dispatch::FormFields f = federal::f941::scheduleBFields(r);
  EXPECT_EQ(f.value(QStringLiteral("f1-39")), u"4,123");
  EXPECT_EQ(f.value(QStringLiteral("f1-40")), u"45");
  EXPECT_EQ(f.value(QStringLiteral("f1-103")), u"-12");
  EXPECT_EQ(f.value(QStringLiteral("f1-104")), u"50");
  EXPECT_EQ(f.value(QStringLiteral("f1-199")), u"1");
  EXPECT_FALSE(f.has(QStringLiteral("f1-11"))) << "a day without liability stays blank";
  EXPECT_FALSE(f.has(QStringLiteral("f1-71")));
  EXPECT_EQ(f.value(QStringLiteral("f1-73")), u"4,123");
  EXPECT_EQ(f.value(QStringLiteral("f1-201")), u"") << "a month without its total written as zero";
  EXPECT_EQ(f.value(QStringLiteral("f1-202")), u"00");
  EXPECT_EQ(f.value(QStringLiteral("f1-203")), u"4,111");
  EXPECT_EQ(f.value(QStringLiteral("f1-204")), u"95");
  EXPECT_EQ(f.value(QStringLiteral("c1-1")), u"Yes3");
  EXPECT_EQ(f.value(QStringLiteral("f1-10a")) + f.value(QStringLiteral("f1-10d")), u"25");
  EXPECT_EQ(f.value(QStringLiteral("f1-3")), u"3");
  EXPECT_EQ(f.value(QStringLiteral("f1-10")), u"Harbor & Pine Outfitters, Inc.");
}

// ---- The whole road for the sample company ------------------------------------------------------

class Sample941Form : public federaltest::Sample941Gathering {
 protected:
  void SetUp() override {
    Sample941Gathering::SetUp();
    readyToViewForm();
  }
  QString result() const { return shell::WorkDir + u"FilledIn941.pdf"; }

  // View Details in the main window: `edit` works in the dialog as a user does, then OK closes it.
  void inDetails(const std::function<void(frm941New&)>& edit) {
    port->onModal(QStringLiteral("frm941New"), [&](QWidget* form) {
      QApplication::setActiveWindow(form);
      auto& dialog = *static_cast<frm941New*>(form);
      edit(dialog);
      dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    w->Command10->click();
    EXPECT_TRUE(port->allUsed());
  }
  // One box typed in View Details and left for OK.
  void typeInDetails(const char* box, const QString& text) {
    inDetails([&](frm941New& d) {
      test::typeAndLeave(d.box(box), text, d.findChild<QPushButton*>(QStringLiteral("Command1")));
    });
  }
  // The research credit typed in View Details.
  void typeResearchCredit(const Currency& credit) {
    typeInDetails("Text21", dispatch::moneyTextWithZero(credit));
  }
  // Line 12 as the form prints it; the fields of the return's pages carry "-1" where Schedule B
  // follows them.
  static Currency line12Of(const platform::pdfkit::PdfKit& pdf, bool withScheduleB) {
    const QString page1 = withScheduleB ? QStringLiteral("-1") : QString();
    const QString text = pdf.GetFormFieldValueByTitle(u"f1_102(0)"_s + page1) + u'.' +
                         pdf.GetFormFieldValueByTitle(u"f1_103(0)"_s + page1);
    return Currency::parse(text).value_or(Currency::fromDollars(-1));
  }
  // View Form with nothing asked: the form it shows loaded into `pdf`.
  void viewFormAskingNothing(platform::pdfkit::PdfKit& pdf) {
    SampleGathering::viewFormAskingNothing(result(), pdf);
  }
};

TEST_F(Sample941Form, FirstQuarterOf2025MonthlyDepositorReadsBackFieldByField) {
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  frm941New& d = *dialog;
  test::writeFile(shell::WorkDir + u"FilledIn9412.pdf", "a page file of an earlier run");
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  EXPECT_FALSE(QFile::exists(shell::WorkDir + u"FilledIn9412.pdf"));
  const auto field = dispatchtest::fieldReader(pdf);
  // The employer as the main window shows it after the gathering.
  const QString ein = box("Text11")->text();
  ASSERT_EQ(ein.size(), 10);
  QString digits;
  for (const char* t : {"f1_01(0)", "f1_02(0)", "f1_03(0)", "f1_04(0)", "f1_05(0)", "f1_06(0)", "f1_07(0)",
                        "f1_08(0)", "f1_09(0)"}) {
    digits += field(t);
  }
  EXPECT_EQ(digits, QString(ein).remove(u'-'));
  EXPECT_EQ(field("f2_14(0)"), ein);
  EXPECT_EQ(field("f1_10(0)"), box("Text3")->text());
  ASSERT_EQ(box("Text7")->text(), u"Suite 300");
  EXPECT_EQ(field("f1_12(0)"), u"1450 Mission Street, Suite 300") << "both street lines in the one field";
  EXPECT_EQ(field("f1_13(0)") + u", " + field("f1_14(0)") + u' ' + field("f1_15(0)"), box("Text8")->text());
  EXPECT_EQ(field("c1_1(0)"), u"Yes");

  // Lines 1 to 15: each dialog box in its two fields, as the dialog shows it.
  EXPECT_EQ(field("f1_16(0)"), d.box("Text1")->text());
  const std::pair<const char*, std::pair<const char*, const char*>> lines[] = {
      {"Text2", {"f1_17(0)", "f1_18(0)"}},      {"Text3", {"f1_19(0)", "f1_20(0)"}},
      {"Text5A", {"f1_21(0)", "f1_22(0)"}},     {"Text5B", {"f1_23(0)", "f1_24(0)"}},
      {"Text5E", {"f1_29(0)", "f1_30(0)"}},     {"Text5F", {"f1_31(0)", "f1_32(0)"}},
      {"Text20", {"f1_29(0)-A", "f1_30(0)-A"}}, {"Text7E", {"f1_31(0)-A", "f1_32(0)-A"}},
      {"Text5G", {"f1_33(0)", "f1_34(0)"}},     {"Text6", {"f1_35(0)", "f1_36(0)"}},
      {"Text7A", {"f1_37(0)", "f1_38(0)"}},     {"Text8", {"f1_54(0)", "f1_55(0)"}},
      {"Text22", {"f1_102(0)", "f1_103(0)"}},   {"Text11", {"f1_43(0)", "f1_44(0)"}},
      {"Text15A", {"f2_03(0)", "f2_04(0)"}},    {"Text15D", {"f2_09(0)", "f2_10(0)"}},
  };
  for (const auto& [box, titles] : lines) {
    EXPECT_EQ(field(titles.first) + u'.' + field(titles.second), d.box(box)->text()) << box;
  }
  ASSERT_GT(amountIn(d, "Text2"), Currency::fromDollars(1000)) << "a quarter with wages";
  // Every liability of the quarter was deposited: nothing is due, and there is no voucher.
  EXPECT_EQ(d.box("Text12")->text(), u".00");
  EXPECT_EQ(pdf.PageCount(), 4) << "no voucher";
  EXPECT_EQ(field("f1_62(0)") + u'.' + field("f1_63(0)"), u".00");
  EXPECT_EQ(field("f1_64(0)") + field("f1_65(0)"), u"") << "nor an overpayment";
  EXPECT_EQ(field("c2_01(0)"), u"No") << "monthly schedule depositor";
  EXPECT_EQ(field("c2_01b(0)"), u"Off");
  EXPECT_EQ(field("f2_01(0)") + field("f2_02(0)"), QString()) << "the 2024 revision has no deposit state";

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
  EXPECT_TRUE(test::pdf::pageText(result(), 1).contains(field("f1_17(0)")));
  dispatchtest::keepRendering(result(), QStringLiteral("FilledIn941-2025Q1-page1"));
}

TEST_F(Sample941Form, SemiweeklyDepositorGetsScheduleBMergedAfterTheReturn) {
  frm941New* dialog = gather941(2, base::Answer::Yes);
  ASSERT_NE(dialog, nullptr);
  viewForm();
  ASSERT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 1u);
  for (const char* pageFile : {"FilledIn9411.pdf", "FilledIn9412.pdf"}) {
    EXPECT_FALSE(QFile::exists(shell::WorkDir + QString::fromLatin1(pageFile))) << "shown, the page files go";
  }
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(result()));
  const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
  EXPECT_EQ(pdf.PageCount(), 4 + 1) << "the return without its voucher, then Schedule B";
  // The return's pages are numbered of the four left; the Schedule B, a form of its own, is its own page.
  for (int page = 1; page <= 5; ++page) {
    const QString text = test::pdf::pageText(result(), page);
    const QString pageOf =
        page <= 4 ? QStringLiteral("Page %1 of 4").arg(page) : QStringLiteral("Page 1 of 1");
    EXPECT_TRUE(text.contains(pageOf)) << page << ": " << text.left(300).toStdString();
    EXPECT_FALSE(text.contains(u"of 5")) << page;
  }
  EXPECT_EQ(field(QStringLiteral("c2_01(0)-1")), u"b");
  EXPECT_EQ(field(QStringLiteral("c2_01b(0)-1")), u"Yes");
  EXPECT_EQ(field(QStringLiteral("c1_1(0)-1")), u"a");
  EXPECT_EQ(field(QStringLiteral("c1-1")), u"Yes1");
  EXPECT_EQ(field(QStringLiteral("f1-10")), box("Text3")->text());
  EXPECT_EQ(field(QStringLiteral("f1-10a")) + field(QStringLiteral("f1-10d")), u"25");
  for (int i = 1; i <= pdf.FormFieldCount(); ++i) {
    const QString title = pdf.GetFormFieldTitle(i);
    EXPECT_TRUE(title.endsWith(u"-1") || title.startsWith(u"f1-") || title == u"c1-1" ||
                title == platform::pdfkit::pageNumberTitle(1))
        << title.toStdString();
  }
  // Every day of the quarter as the gathering recorded it, and the totals.
  int days = 0;
  for (int m = 1; m <= 3; ++m) {
    for (int day = 1; day <= 31; ++day) {
      const Currency amount = payroll::QuarterLiability[(m - 1) * 31 + day];
      const QString dollars = field(QStringLiteral("f1-%1").arg(64 * m + 2 * day - 55));
      const QString cents = field(QStringLiteral("f1-%1").arg(64 * m + 2 * day - 54));
      if (amount.isZero()) {
        EXPECT_EQ(dollars + cents, QString()) << m << "/" << day;
      } else {
        ++days;
        EXPECT_EQ(Currency::parse(dollars + u'.' + cents), amount) << m << "/" << day;
      }
    }
  }
  EXPECT_GE(days, 6) << "biweekly paydays in each month";
  EXPECT_EQ(Currency::parse(field(QStringLiteral("f1-203")) + u'.' + field(QStringLiteral("f1-204"))),
            payroll::QuarterLiability[97]);
}

// A liability adjustment of some dollars is no fraction of cents: the user is told the return's taxes
// and the recorded liability before the form is made, with the payroll's adjustment on its day, and
// may stop there or make it as it stands.
TEST_F(Sample941Form, ALiabilityBeyondTheFractionsIsToldBeforeTheFormIsMade) {
  useCompany(federaltest::companyWithAnAdjustmentOf5());
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  const Currency liability = payroll::QuarterLiability[97];
  const Currency taxes = amountIn(*dialog, "Text10");
  ASSERT_EQ(dialog->box("Text7A")->text(), u".00") << "no fractions line for a difference of dollars";
  ASSERT_GE(liability - taxes, Currency::fromCents(101));
  const QString told =
      QStringLiteral(
          "The total taxes of this return, %1, are not the liability recorded for the period, %2 (as the "
          "payroll recorded it). The difference of %3 is more than fractions of cents, so no line of the "
          "return takes it up. Of it, 5.01 is the payroll's own liability adjustments of 5.00 (5.00 on "
          "03/31/2025) and the fractions of cents of 0.01 beside them, which the record of liability holds "
          "on their days and the return does not have. If they belong on this return, add 5.01 to \"A. "
          "Fractions\" of View Details; the record keeps them on their days.\n\nYes makes the form with its "
          "record of liability equal to its total taxes, %1: -5.01 goes on 03/21/2025, the period's last "
          "payday, as an adjustment does. Make the form?")
          .arg(dispatch::moneyTextWithZero(taxes), dispatch::moneyTextWithZero(liability),
               dispatch::moneyTextWithZero(liability - taxes));
  test::writeFile(result(), "last quarter's return");
  port->expectMessage(told, base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made, and no older return left";
  EXPECT_TRUE(reader.starts.empty());
  EXPECT_EQ(shell::ContinueFlag, u"N");

  port->expectMessage(told, base::Answer::Yes, QStringLiteral("Liability Differs"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(reader.starts.size(), 1u) << "made";
  // Yes makes line 16 line 12: the 5.01 the return does not have off the quarter's last payday, in
  // March, as View Details shows it.
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  const QString line12 = amount("f1_102(0)", "f1_103(0)");
  EXPECT_EQ(line12, dispatch::moneyTextWithZero(taxes));
  EXPECT_EQ(amount("f2_09(0)", "f2_10(0)"), line12) << "line 16's total";
  EXPECT_EQ(amount("f2_07(0)", "f2_08(0)"), dialog->box("Text15C")->text())
      << "March as View Details shows it";
  EXPECT_EQ(dialog->box("Text15C")->text(),
            dispatch::moneyTextWithZero(payroll::QuarterLiability[96] - (liability - taxes)));
}

// A research credit typed in View Details lowers line 12, and the liability of the quarter's first
// payroll payment with it: the dialog's monthly summary shows the first month lower by the credit and
// its total as line 12, and shows them again when it is opened on the credit already there. A clerk
// who lowers the month himself, as the form's instructions ask, types what it shows; the form prints
// his month as typed, the credit taken once, line 16's total line 12, and nothing is asked.
TEST_F(Sample941Form, AResearchCreditLowersTheFirstMonthInViewDetailsAndIsTakenOnce) {
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->box("Text15A")->text(), u"44,207.98") << "the payroll's first month";
  ASSERT_EQ(dialog->box("Text15D")->text(), u"132,483.27");
  typeResearchCredit(Currency::fromDollars(1000));
  EXPECT_EQ(dialog->box("Text22")->text(), u"131,483.27") << "line 12";
  EXPECT_EQ(dialog->box("Text15A")->text(), u"43,207.98");
  EXPECT_EQ(dialog->box("Text15B")->text(), u"44,073.86");
  EXPECT_EQ(dialog->box("Text15C")->text(), u"44,201.43");
  EXPECT_EQ(dialog->box("Text15D")->text(), u"131,483.27");
  inDetails([&](frm941New& d) {
    EXPECT_EQ(d.box("Text15A")->text(), u"43,207.98") << "opened on the credit";
    test::typeAndLeave(d.box("Text15A"), u"43,207.98"_s, d.box("Text15B"));
  });
  EXPECT_EQ(dialog->box("Text15D")->text(), u"131,483.27");
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "nothing asked";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto field = dispatchtest::fieldReader(pdf);
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f1_100(0)", "f1_101(0)"), u"1,000.00") << "line 11, the research credit";
  EXPECT_EQ(amount("f1_102(0)", "f1_103(0)"), u"131,483.27") << "line 12";
  EXPECT_EQ(field("c2_01(0)"), u"No") << "monthly schedule depositor";
  EXPECT_EQ(amount("f2_03(0)", "f2_04(0)"), u"43,207.98") << "as typed, the credit taken once";
  EXPECT_EQ(amount("f2_05(0)", "f2_06(0)"), u"44,073.86");
  EXPECT_EQ(amount("f2_07(0)", "f2_08(0)"), u"44,201.43");
  EXPECT_EQ(amount("f2_09(0)", "f2_10(0)"), u"131,483.27") << "the quarter's total is line 12";
}

// A clerk who moves part of the first month into the second (a misdated payroll) has his months
// printed as he typed them, whatever the credit does after: a credit of 20,000.00 takes nothing from
// a month he typed and never makes a month negative, the total is the months' sum, and as that sum is
// not line 12 "Liability Differs" asks before the form is made: it names the credits his months leave
// out, and advises no adjustment, which would take the credit from line 12 a second time.
TEST_F(Sample941Form, MonthsTheClerkTypedArePrintedAsTypedWhateverTheCredit) {
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  inDetails([&](frm941New& d) {
    QWidget* ok = d.findChild<QPushButton*>(QStringLiteral("Command1"));
    test::typeAndLeave(d.box("Text21"), u"15,000.00"_s, ok);
    EXPECT_EQ(d.box("Text15A")->text(), u"29,207.98");
    test::typeAndLeave(d.box("Text15A"), u"10000"_s, ok);
    test::typeAndLeave(d.box("Text15B"), u"78281.84"_s, ok);
    EXPECT_EQ(d.box("Text15A")->text(), u"10,000.00");
    EXPECT_EQ(d.box("Text15D")->text(), u"132,483.27") << "the total follows each month";
    test::typeAndLeave(d.box("Text21"), u"20,000.00"_s, ok);
  });
  EXPECT_EQ(dialog->box("Text22")->text(), u"112,483.27") << "line 12";
  EXPECT_EQ(dialog->box("Text15A")->text(), u"10,000.00") << "typed, the credit takes nothing from it";
  EXPECT_EQ(dialog->box("Text15B")->text(), u"78,281.84");
  EXPECT_EQ(dialog->box("Text15C")->text(), u"44,201.43") << "the credit found enough in month 1";
  EXPECT_EQ(dialog->box("Text15D")->text(), u"132,483.27");
  port->expectMessage(
      u"The total taxes of this return, 112,483.27, are not the liability recorded for the period, "
      "132,483.27 (the total of the monthly summary as its months were typed in View Details). The "
      "difference of 20,000.00 is more than fractions of cents, so no line of the return takes it up. Of "
      "it, 20,000.00 is the nonrefundable credits, which the months typed in View Details leave out: "
      "View Details already shows the months after them, and keeps a month typed there as it was typed, "
      "so the typed months are to be corrected by them.\n\nYes makes the form with its record of "
      "liability at 132,483.27, not its total taxes, 112,483.27: the months typed in View Details stay "
      "as they were typed. Make the form?"_s,
      base::Answer::Yes, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f1_102(0)", "f1_103(0)"), u"112,483.27") << "line 12";
  const char* const months[][2] = {
      {"f2_03(0)", "f2_04(0)"}, {"f2_05(0)", "f2_06(0)"}, {"f2_07(0)", "f2_08(0)"}};
  const QString typed[] = {u"10,000.00"_s, u"78,281.84"_s, u"44,201.43"_s};
  for (std::size_t m = 0; m < 3; ++m) {
    EXPECT_EQ(amount(months[m][0], months[m][1]), typed[m]) << "month " << m + 1;
    EXPECT_FALSE(amount(months[m][0], months[m][1]).startsWith(u'-')) << "month " << m + 1;
  }
  EXPECT_EQ(amount("f2_09(0)", "f2_10(0)"), u"132,483.27") << "the months' sum";
}

// A clerk who lowers the first month by the credit himself, not seeing that View Details already shows
// it after the credit, is told that his month takes the credit a second time; no adjustment is
// advised. Typed as View Details showed it, line 16 is line 12 and nothing is asked.
TEST_F(Sample941Form, AMonthLoweredByTheCreditASecondTimeIsToldSoAndNoAdjustmentAdvised) {
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  inDetails([&](frm941New& d) {
    QWidget* ok = d.findChild<QPushButton*>(QStringLiteral("Command1"));
    test::typeAndLeave(d.box("Text21"), u"1,000.00"_s, ok);
    EXPECT_EQ(d.box("Text15A")->text(), u"43,207.98") << "already after the credit";
    test::typeAndLeave(d.box("Text15A"), u"42,207.98"_s, ok);
  });
  EXPECT_EQ(dialog->box("Text15D")->text(), u"130,483.27");
  test::writeFile(result(), "last quarter's return");
  port->expectMessage(
      u"The total taxes of this return, 131,483.27, are not the liability recorded for the period, "
      "130,483.27 (the total of the monthly summary as its months were typed in View Details). The "
      "difference of -1,000.00 is more than fractions of cents, so no line of the return takes it up. Of "
      "it, -1,000.00 is the nonrefundable credits taken from the months typed in View Details a second "
      "time: View Details already shows the months after them, so a typed month is not to be corrected "
      "by them again.\n\nYes makes the form with its record of liability at 130,483.27, not its total "
      "taxes, 131,483.27: the months typed in View Details stay as they were typed. Make the form?"_s,
      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";

  typeInDetails("Text15A", u"43,207.98"_s);
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f1_102(0)", "f1_103(0)"), u"131,483.27") << "line 12";
  EXPECT_EQ(amount("f2_03(0)", "f2_04(0)"), u"43,207.98");
  EXPECT_EQ(amount("f2_09(0)", "f2_10(0)"), u"131,483.27") << "line 16's total";
}

// The tax on unreported tips (line 5f) is part of the quarter's liability as an adjustment is: on
// Schedule B it goes on the quarter's last payday, so the record's total is line 12 and nothing is
// asked.
TEST_F(Sample941Form, TheTaxOnUnreportedTipsGoesOnTheQuartersLastPaydayOnScheduleB) {
  ASSERT_NE(gather941(1, base::Answer::Yes), nullptr);
  const int march21 = 62 + 21;
  const Currency onMarch21 = payroll::QuarterLiability[march21], march = payroll::QuarterLiability[96];
  typeInDetails("Text7F", u"100.00"_s);
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  const auto shown = [](Currency c) { return dispatch::moneyText(c).trimmed(); };
  const Currency hundred = Currency::fromDollars(100);
  EXPECT_EQ(amount("f1_56(0)-1", "f1_57(0)-1"), u"100.00") << "line 5f";
  const QString line12 = amount("f1_102(0)-1", "f1_103(0)-1");
  EXPECT_EQ(line12, u"132,583.27");
  EXPECT_EQ(amount("f1-179", "f1-180"), shown(onMarch21 + hundred)) << "March 21, the last payday";
  EXPECT_EQ(amount("f1-201", "f1-202"), shown(march + hundred)) << "the third month";
  EXPECT_EQ(amount("f1-203", "f1-204"), line12) << "Schedule B's total is line 12";
}

// The current quarter's adjustments are part of its liability: sick pay typed in View Details goes on
// the quarter's last payment, so the third month shows it beside a credit in the first, the total
// follows, and the form prints line 16 as line 12 without asking. Typed back to nothing, the month
// is the payroll's again.
TEST_F(Sample941Form, SickPayTypedLowersTheLastMonthInViewDetailsAndLine16IsLine12) {
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  const Currency month3 = payroll::QuarterLiability[96];
  const auto shown = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  inDetails([&](frm941New& d) {
    QWidget* ok = d.findChild<QPushButton*>(QStringLiteral("Command1"));
    test::typeAndLeave(d.box("Text7B"), u"-50"_s, ok);
    EXPECT_EQ(d.box("Text15C")->text(), shown(month3 - Currency::fromDollars(50)));
    EXPECT_EQ(d.box("Text15D")->text(), u"132,433.27");
    test::typeAndLeave(d.box("Text7B"), u"0"_s, ok);
    EXPECT_EQ(d.box("Text15C")->text(), shown(month3)) << "the payroll's month again";
    test::typeAndLeave(d.box("Text7B"), u"-50"_s, ok);
    test::typeAndLeave(d.box("Text21"), u"1000"_s, ok);
  });
  EXPECT_EQ(dialog->box("Text22")->text(), u"131,433.27") << "line 12";
  EXPECT_EQ(dialog->box("Text15D")->text(), u"131,433.27");
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f1_39(0)", "f1_40(0)"), u"-50.00") << "line 8, sick pay";
  EXPECT_EQ(amount("f1_102(0)", "f1_103(0)"), u"131,433.27") << "line 12";
  EXPECT_EQ(amount("f2_03(0)", "f2_04(0)"), u"43,207.98") << "the credit in the first month";
  EXPECT_EQ(amount("f2_05(0)", "f2_06(0)"), u"44,073.86");
  EXPECT_EQ(amount("f2_07(0)", "f2_08(0)"), shown(month3 - Currency::fromDollars(50)))
      << "sick pay in the last";
  EXPECT_EQ(amount("f2_09(0)", "f2_10(0)"), u"131,433.27") << "line 16's total is line 12";
}

// A month box that refuses an entry ("Must be numeric value", the figure put back) leaves the month as
// it was, not the clerk's: the credit and the adjustments typed afterwards are in it as in every other
// month, and line 16 is line 12 with nothing asked.
TEST_F(Sample941Form, AnEntryAMonthRefusesLeavesItToTheCreditsAndAdjustments) {
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  const auto refused = [&](frm941New& d, const char* month, const QString& entry, const QString& shown) {
    port->expectMessage(QStringLiteral("Must be numeric value"));
    test::typeAndLeave(d.box(month), entry, d.box("Text21"));
    EXPECT_EQ(d.box(month)->text(), shown) << month << ": the figure put back";
  };
  inDetails([&](frm941New& d) {
    refused(d, "Text15A", u"x"_s, u"44,207.98"_s);
    test::typeAndLeave(d.box("Text21"), u"1,000.00"_s, d.findChild<QPushButton*>(QStringLiteral("Command1")));
    EXPECT_EQ(d.box("Text15A")->text(), u"43,207.98") << "the credit taken from it";
  });
  EXPECT_EQ(dialog->box("Text15D")->text(), u"131,483.27");
  {
    platform::pdfkit::PdfKit pdf;
    ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
    const auto amount = dispatchtest::amountReader(pdf);
    EXPECT_EQ(amount("f1_102(0)", "f1_103(0)"), u"131,483.27") << "line 12";
    EXPECT_EQ(amount("f2_03(0)", "f2_04(0)"), u"43,207.98");
    EXPECT_EQ(amount("f2_09(0)", "f2_10(0)"), u"131,483.27") << "line 16's total";
  }

  // Letters in the second month and the third emptied, then sick pay, which goes on the last payday.
  const Currency month3 = payroll::QuarterLiability[96];
  const QString third = dispatch::moneyTextWithZero(month3),
                thirdAfter = dispatch::moneyTextWithZero(month3 - Currency::fromDollars(50));
  inDetails([&](frm941New& d) {
    refused(d, "Text15B", u"abc"_s, u"44,073.86"_s);
    refused(d, "Text15C", QString(), third);
    test::typeAndLeave(d.box("Text7B"), u"-50"_s, d.findChild<QPushButton*>(QStringLiteral("Command1")));
    EXPECT_EQ(d.box("Text15C")->text(), thirdAfter);
  });
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  EXPECT_EQ(amount("f1_102(0)", "f1_103(0)"), u"131,433.27") << "line 12";
  EXPECT_EQ(amount("f2_05(0)", "f2_06(0)"), u"44,073.86");
  EXPECT_EQ(amount("f2_07(0)", "f2_08(0)"), thirdAfter);
  EXPECT_EQ(amount("f2_09(0)", "f2_10(0)"), u"131,433.27") << "line 16's total";
}

// For a semiweekly depositor an adjustment the payroll does not hold goes on Schedule B's last day of
// the quarter on which wages were paid (March 21), not on March 31, which holds only the payroll's
// rounding adjustment and no wages: sick pay of -50.00 lowers March 21 by it, sick pay of +25.00 raises
// it. The quarter's total is line 12, nothing is asked, and every other day is as the payroll recorded
// it.
TEST_F(Sample941Form, SickPayTypedGoesOnTheQuartersLastPaydayOnScheduleB) {
  ASSERT_NE(gather941(1, base::Answer::Yes), nullptr);
  const federal::QuarterLiabilities recorded = federal::currentQuarterLiabilities();  // as gathered
  const int march21 = 62 + 21, march31 = 62 + 31;
  ASSERT_EQ(recorded[march31], Currency::fromCents(2)) << "the payroll's rounding adjustment, no wages";
  ASSERT_GT(recorded[march21], Currency::fromDollars(50)) << "the last payday";
  const std::pair<const char*, const char*> entries[] = {{"-50.00", "132,433.27"}, {"25.00", "132,508.27"}};
  for (const auto& [entry, line12Expected] : entries) {
    SCOPED_TRACE(entry);
    const Currency typed = Currency::parse(QString::fromLatin1(entry)).value();
    typeInDetails("Text7B", QString::fromLatin1(entry));
    platform::pdfkit::PdfKit pdf;
    ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
    const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
    const auto amount = [&](int dollars, int cents) {
      return QString(field(QStringLiteral("f1-%1").arg(dollars)) + u'.' +
                     field(QStringLiteral("f1-%1").arg(cents)));
    };
    // As Schedule B writes a day: nothing for a day without a liability, no dollars under a dollar.
    const auto shown = [](Currency c) { return c.isZero() ? u"."_s : dispatch::moneyText(c).trimmed(); };
    for (int slot = 1; slot <= 93; ++slot) {
      const int m = (slot - 1) / 31 + 1, d = (slot - 1) % 31 + 1;
      const Currency expected = recorded[std::size_t(slot)] + (slot == march21 ? typed : Currency());
      EXPECT_EQ(amount(64 * m + 2 * d - 55, 64 * m + 2 * d - 54), shown(expected)) << m << "/" << d;
    }
    EXPECT_EQ(amount(201, 202), shown(recorded[96] + typed)) << "the third month";
    const QString line12 = field(QStringLiteral("f1_102(0)-1")) + u'.' + field(QStringLiteral("f1_103(0)-1"));
    EXPECT_EQ(line12, QString::fromLatin1(line12Expected));
    EXPECT_EQ(amount(203, 204), line12) << "the quarter's total is line 12";
  }
}

// A correction the clerk recorded in the payroll as a liability adjustment (March 21's social security
// lowered, or raised, by 25.00) is in the record of liability on its day, beside the payroll's own
// rounding of .02 on March 31, and the taxes worked out from the wages do not have it: "Liability
// Differs" names both with their days, and the fractions of cents beside them, and advises the
// adjustment that closes the difference. Typed as advised, nothing is asked again: the record (line
// 16, or Schedule B) is as the payroll recorded it, the correction in it once and on its day, and its
// total is line 12 to the cent.
struct PayrollAdjustmentCase {
  const char* text;
  const char* change;
  bool semiweekly;
  const char* record;  // and line 12 with the advised adjustment
};
void PrintTo(const PayrollAdjustmentCase& c, std::ostream* os) { *os << c.text; }
class Sample941PayrollAdjustment : public Sample941Form,
                                   public ::testing::WithParamInterface<PayrollAdjustmentCase> {};

TEST_P(Sample941PayrollAdjustment, AskedOnceThenTypedAsAdvisedTheCorrectionIsInTheRecordOnceOnItsDay) {
  const PayrollAdjustmentCase& c = GetParam();
  const Currency change = Currency::parse(QString::fromLatin1(c.change)).value();
  useCompany(federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), change));
  frm941New* dialog = gather941(1, c.semiweekly ? base::Answer::Yes : base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  const auto money = [](Currency a) { return dispatch::moneyTextWithZero(a); };
  const federal::QuarterLiabilities recorded = federal::currentQuarterLiabilities();  // as gathered
  const int march21 = 62 + 21, march31 = 62 + 31;
  ASSERT_EQ(recorded[march31], Currency::fromCents(2)) << "the payroll's own rounding";
  ASSERT_EQ(money(recorded[97]), QString::fromLatin1(c.record));
  ASSERT_EQ(dialog->box("Text7A")->text(), u".00") << "no fractions line for a difference of dollars";
  const Currency taxes = amountIn(*dialog, "Text10");
  const Currency advised = recorded[97] - taxes;  // with the payroll's own rounding and the fractions
  port->expectMessage(federaltest::askedOfPayrollAdjustment(taxes, recorded[97], change, 2025,
                                                            u"add %1 to \"A. Fractions\" of View Details"_s,
                                                            federaltest::kLastPaydayQ1),
                      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";

  typeInDetails("Text7B", money(advised));
  if (!c.semiweekly) {
    EXPECT_EQ(dialog->box("Text15C")->text(), money(recorded[96])) << "March as recorded";
  }
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
  const auto amount = [&](const QString& dollars, const QString& cents) {
    return QString(field(dollars) + u'.' + field(cents));
  };
  const QString page1 = c.semiweekly ? u"-1"_s : QString();
  EXPECT_EQ(amount(u"f1_39(0)"_s + page1, u"f1_40(0)"_s + page1), money(advised)) << "line 8, as typed";
  const QString line12 = amount(u"f1_102(0)"_s + page1, u"f1_103(0)"_s + page1);
  EXPECT_EQ(line12, QString::fromLatin1(c.record));
  QString total;
  if (c.semiweekly) {
    const auto shown = [](Currency a) { return dispatch::moneyText(a).trimmed(); };
    EXPECT_EQ(amount(u"f1-179"_s, u"f1-180"_s), shown(recorded[march21])) << "March 21 with the correction";
    EXPECT_EQ(amount(u"f1-199"_s, u"f1-200"_s), shown(recorded[march31])) << "March 31, the rounding";
    EXPECT_EQ(amount(u"f1-201"_s, u"f1-202"_s), shown(recorded[96])) << "the third month";
    total = amount(u"f1-203"_s, u"f1-204"_s);
  } else {
    EXPECT_EQ(amount(u"f2_07(0)"_s, u"f2_08(0)"_s), money(recorded[96])) << "the third month";
    total = amount(u"f2_09(0)"_s, u"f2_10(0)"_s);
  }
  EXPECT_EQ(total, line12) << "the correction once, the record line 12 to the cent";
}

INSTANTIATE_TEST_SUITE_P(
    F941Pdf, Sample941PayrollAdjustment,
    ::testing::Values(PayrollAdjustmentCase{"lowering, monthly", "-25.00", false, "132,458.27"},
                      PayrollAdjustmentCase{"lowering, semiweekly", "-25.00", true, "132,458.27"},
                      PayrollAdjustmentCase{"raising, monthly", "25.00", false, "132,508.27"},
                      PayrollAdjustmentCase{"raising, semiweekly", "25.00", true, "132,508.27"}),
    test::NameByFirstField{});

// Schedule B as the form prints it: each day of the quarter (a blank day is zero) and the quarter's
// total. A day or a month printed below zero fails the test that reads it.
struct ScheduleB {
  federal::QuarterLiabilities days{};  // (month - 1) * 31 + day; the months at 94 to 96
  Currency total;
};
ScheduleB scheduleBOf(const platform::pdfkit::PdfKit& pdf) {
  const auto read = [&](int dollars, int cents) {
    const QString text = pdf.GetFormFieldValueByTitle(QStringLiteral("f1-%1").arg(dollars)) + u'.' +
                         pdf.GetFormFieldValueByTitle(QStringLiteral("f1-%1").arg(cents));
    if (text == u".") return Currency();
    const std::optional<Currency> amount = Currency::parse(text);
    if (!amount) ADD_FAILURE() << "no amount: " << text.toStdString();
    return amount.value_or(Currency());
  };
  ScheduleB b;
  for (int m = 1; m <= 3; ++m) {
    for (int d = 1; d <= 31; ++d) {
      const Currency day = read(64 * m + 2 * d - 55, 64 * m + 2 * d - 54);
      EXPECT_GE(day, Currency()) << m << "/" << d << " printed below zero";
      b.days[std::size_t((m - 1) * 31 + d)] = day;
    }
    const Currency month = read(64 * m + 9, 64 * m + 10);
    EXPECT_GE(month, Currency()) << "month " << m << " printed below zero";
    b.days[std::size_t(93 + m)] = month;
  }
  b.total = read(203, 204);
  return b;
}

// A rounding the payroll recorded on the quarter's last day, a day without wages, that lowers the
// liability (the sample's March 31 lowering social security and Medicare by .01 each) is never printed
// below zero: March 31 is blank and its .02 is taken from March 21, the last payday before it. The
// quarter's total is line 12, and nothing is asked.
TEST_F(Sample941Form, ALoweringRoundingOnTheQuartersLastDayIsTakenFromItsLastPaydayOnScheduleB) {
  useCompany(federaltest::companyWithALoweringRounding());
  ASSERT_NE(gather941(1, base::Answer::Yes), nullptr);
  const federal::QuarterLiabilities recorded = federal::currentQuarterLiabilities();  // as gathered
  const int march21 = 62 + 21, march31 = 62 + 31;
  ASSERT_EQ(recorded[march31], Currency::fromCents(-2)) << "the rounding lowers a day without wages";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const ScheduleB b = scheduleBOf(pdf);
  for (int slot = 1; slot <= 93; ++slot) {
    const Currency expected = slot == march31   ? Currency()
                              : slot == march21 ? recorded[march21] - Currency::fromCents(2)
                                                : recorded[std::size_t(slot)];
    EXPECT_EQ(b.days[std::size_t(slot)], expected) << "day " << slot;
  }
  EXPECT_EQ(b.days[96], recorded[96]) << "March";
  EXPECT_EQ(b.total, line12Of(pdf, true)) << "the quarter's total is line 12";
}

// A correction the clerk recorded on a day without wages (March 14, between paydays, or March 31,
// the quarter's last day beside the payroll's own rounding) lowering social security by 25.00, with
// the adjustment typed in View Details (the round -25.00 a clerk types, or what "Liability Differs"
// advises): nothing is asked, no day of Schedule B is below zero, the day of the correction is blank
// and its decrease is taken from March 21 (the liability after March 14; the last before March 31),
// and the quarter's total is line 12.
struct OffPaydayCase {
  const char* text;
  int day;            // of March
  const char* typed;  // nullptr: as advised
};
void PrintTo(const OffPaydayCase& c, std::ostream* os) { *os << c.text; }
class Sample941OffPaydayCorrection : public Sample941Form,
                                     public ::testing::WithParamInterface<OffPaydayCase> {};

TEST_P(Sample941OffPaydayCorrection, NoDayOfScheduleBIsBelowZeroAndItsTotalIsLine12) {
  const OffPaydayCase& c = GetParam();
  useCompany(federaltest::companyWithPayrollAdjustment(QDate(2025, 3, c.day), Currency::fromDollars(-25)));
  frm941New* dialog = gather941(1, base::Answer::Yes);
  ASSERT_NE(dialog, nullptr);
  const federal::QuarterLiabilities recorded = federal::currentQuarterLiabilities();  // as gathered
  const int march21 = 62 + 21, corrected = 62 + c.day;
  ASSERT_LT(recorded[std::size_t(corrected)], Currency()) << "the day recorded below zero";
  const Currency advised = recorded[97] - amountIn(*dialog, "Text10");
  const Currency typed = c.typed ? Currency::parse(QString::fromLatin1(c.typed)).value() : advised;
  typeInDetails("Text7B", dispatch::moneyTextWithZero(typed));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const ScheduleB b = scheduleBOf(pdf);
  // What the typed adjustment holds beyond the payroll's correction and the fractions beside it goes on
  // the last payday too.
  const Currency beyond = typed - advised;
  for (int slot = 1; slot <= 93; ++slot) {
    const Currency expected = slot == corrected ? Currency()
                              : slot == march21
                                  ? recorded[march21] + recorded[std::size_t(corrected)] + beyond
                                  : recorded[std::size_t(slot)];
    EXPECT_EQ(b.days[std::size_t(slot)], expected) << "day " << slot;
  }
  EXPECT_EQ(b.total, line12Of(pdf, true)) << "the quarter's total is line 12";
  EXPECT_EQ(b.total, recorded[97] + beyond);
}

INSTANTIATE_TEST_SUITE_P(F941Pdf, Sample941OffPaydayCorrection,
                         ::testing::Values(OffPaydayCase{"March 14, -25.00 typed", 14, "-25.00"},
                                           OffPaydayCase{"March 14, as advised", 14, nullptr},
                                           OffPaydayCase{"March 31, -25.00 typed", 31, "-25.00"},
                                           OffPaydayCase{"March 31, as advised", 31, nullptr}),
                         test::NameByFirstField{});

// Line 16 as the form prints it, the three months and the total (a blank month is zero), each month
// as View Details shows it and none below zero.
struct Line16 {
  std::array<Currency, 3> months{};
  Currency total;
};
Line16 line16Of(const platform::pdfkit::PdfKit& pdf, frm941New& dialog) {
  const auto amount = dispatchtest::amountReader(pdf);
  const auto read = [&](const char* dollars, const char* cents) {
    const QString text = amount(dollars, cents);
    return text == u"." ? Currency() : Currency::parse(text).value_or(Currency::fromDollars(-1));
  };
  Line16 l;
  const std::tuple<const char*, const char*, const char*> months[] = {{"Text15A", "f2_03(0)", "f2_04(0)"},
                                                                      {"Text15B", "f2_05(0)", "f2_06(0)"},
                                                                      {"Text15C", "f2_07(0)", "f2_08(0)"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& [box, dollars, cents] = months[i];
    l.months[i] = read(dollars, cents);
    EXPECT_EQ(l.months[i], Currency::parse(dialog.box(box)->text()).value_or(Currency::fromDollars(-1)))
        << "month " << i + 1 << " as View Details shows it";
    EXPECT_GE(l.months[i], Currency()) << "month " << i + 1 << " printed below zero";
  }
  l.total = read("f2_09(0)", "f2_10(0)");
  return l;
}

// The record of liability the form prints, as every form is read back: Schedule B's days for a
// semiweekly depositor, line 16's months (as View Details shows them) otherwise, none below zero and
// summing to the total printed; that total.
Currency recordOf(const platform::pdfkit::PdfKit& pdf, bool semiweekly, frm941New& dialog) {
  if (semiweekly) {
    const ScheduleB b = scheduleBOf(pdf);
    Currency days;
    for (int slot = 1; slot <= 93; ++slot) {
      EXPECT_GE(b.days[std::size_t(slot)], Currency()) << "day " << slot << " printed below zero";
      days += b.days[std::size_t(slot)];
    }
    EXPECT_EQ(days, b.total) << "Schedule B's days";
    return b.total;
  }
  const Line16 l = line16Of(pdf, dialog);
  EXPECT_EQ(l.months[0] + l.months[1] + l.months[2], l.total) << "line 16's months";
  return l.total;
}

// The payroll's liability adjustments of federal income tax withheld are on line 3 already: "Liability
// Differs" names only those the return does not have, with their days and the fractions of cents
// beside them, and advises what closes the difference (not the 54.98 of all of them, and never that
// nothing typed closes it). The adjustment a clerk then types (the round amount) closes it: nothing
// is asked, and the record of liability (line 16, or Schedule B) totals line 12. A withholding
// adjustment alone asks nothing.
struct WithholdingCase {
  const char* text;
  std::vector<federaltest::PayrollCorrection> corrections;
  bool semiweekly;
  const char* days;     // the adjustments "Liability Differs" names; nullptr: nothing asked
  const char* payroll;  // their sum
  const char* typed;
};
void PrintTo(const WithholdingCase& c, std::ostream* os) { *os << c.text; }
class Sample941WithholdingAdjustment : public Sample941Form,
                                       public ::testing::WithParamInterface<WithholdingCase> {};

TEST_P(Sample941WithholdingAdjustment, OnlyWhatTheReturnLacksIsNamedAndTheRoundAmountTypedClosesIt) {
  const WithholdingCase& c = GetParam();
  useCompany(federaltest::companyWithPayrollAdjustments(c.corrections));
  frm941New* dialog = gather941(1, c.semiweekly ? base::Answer::Yes : base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  const Currency recorded = payroll::QuarterLiability[97];
  const Currency taxes = amountIn(*dialog, "Text10");
  if (c.days) {
    port->expectMessage(federaltest::askedOfPayrollAdjustments(
                            taxes, recorded, QString::fromLatin1(c.days),
                            Currency::parse(QString::fromLatin1(c.payroll)).value(),
                            u"add %1 to \"A. Fractions\" of View Details"_s, federaltest::kLastPaydayQ1),
                        base::Answer::No, QStringLiteral("Liability Differs"));
    viewForm();
    ASSERT_TRUE(port->allUsed());
    EXPECT_FALSE(QFile::exists(result())) << "not made";
    typeInDetails("Text7B", QString::fromLatin1(c.typed));
  }
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  EXPECT_EQ(recordOf(pdf, c.semiweekly, *dialog), line12Of(pdf, c.semiweekly)) << "the record is line 12";
}

const std::vector<federaltest::PayrollCorrection> kThreeCorrections = {
    {QDate(2025, 1, 24), "Social Security Company", Currency::fromDollars(-25)},
    {QDate(2025, 2, 14), "Medicare Company", Currency::fromDollars(10)},
    {QDate(2025, 3, 21), "Federal Withholding", Currency::fromDollars(-40)}};
const std::vector<federaltest::PayrollCorrection> kWithholdingToSocialSecurity = {
    {QDate(2025, 3, 21), "Federal Withholding", Currency::fromDollars(-25)},
    {QDate(2025, 3, 21), "Social Security Company", Currency::fromDollars(25)}};

INSTANTIATE_TEST_SUITE_P(
    F941Pdf, Sample941WithholdingAdjustment,
    ::testing::Values(
        WithholdingCase{"three corrections, monthly", kThreeCorrections, false,
                        "-25.00 on 01/24/2025, 10.00 on 02/14/2025 and 0.02 on 03/31/2025", "-14.98",
                        "-15.00"},
        WithholdingCase{"three corrections, semiweekly", kThreeCorrections, true,
                        "-25.00 on 01/24/2025, 10.00 on 02/14/2025 and 0.02 on 03/31/2025", "-14.98",
                        "-15.00"},
        WithholdingCase{"withholding moved to social security, semiweekly", kWithholdingToSocialSecurity,
                        true, "25.00 on 03/21/2025 and 0.02 on 03/31/2025", "25.02", "25.00"},
        WithholdingCase{"withholding alone, semiweekly",
                        {{QDate(2025, 3, 21), "Federal Withholding", Currency::fromDollars(-40)}},
                        true,
                        nullptr,
                        "0",
                        ""}),
    test::NameByFirstField{});

// A monthly depositor's line 16 keeps each correction of the payroll in the month it is dated in,
// where the month holds it, whatever day it falls on: January 31, after January's last payday (the
// correction by day would go to February 7); February 14's -30,000.00, on a payday. A month the
// correction takes below zero (March 14's -50,000.00) is zero, the rest taken from February. Schedule B
// keeps the day rule: January 31 is blank and its decrease is taken from February 7. With the amount
// "Liability Differs" names (or the round amount) typed in View Details, nothing is asked and the
// record's total is line 12.
struct MonthCorrectionCase {
  const char* text;
  QDate date;
  const char* change;
  const char* typed;
  bool semiweekly;
  std::array<const char*, 3> months;  // line 16 as printed; nullptr: as recorded
};
void PrintTo(const MonthCorrectionCase& c, std::ostream* os) { *os << c.text; }
class Sample941MonthlyCorrection : public Sample941Form,
                                   public ::testing::WithParamInterface<MonthCorrectionCase> {};

TEST_P(Sample941MonthlyCorrection, AMonthKeepsTheCorrectionItHoldsAndTheRecordIsLine12) {
  const MonthCorrectionCase& c = GetParam();
  const auto parsed = [](const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); };
  useCompany(federaltest::companyWithPayrollAdjustment(c.date, parsed(c.change)));
  frm941New* dialog = gather941(1, c.semiweekly ? base::Answer::Yes : base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  const federal::QuarterLiabilities recorded = federal::currentQuarterLiabilities();  // as gathered
  typeInDetails("Text7B", QString::fromLatin1(c.typed));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const Currency line12 = line12Of(pdf, c.semiweekly);
  if (c.semiweekly) {
    const ScheduleB b = scheduleBOf(pdf);
    const std::size_t corrected = std::size_t((c.date.month() - 1) * 31 + c.date.day());
    EXPECT_EQ(b.days[corrected], Currency()) << "the day of the correction, after its month's last payday";
    Currency days;
    for (int slot = 1; slot <= 93; ++slot) days += b.days[std::size_t(slot)];
    EXPECT_EQ(days, b.total);
    EXPECT_EQ(b.total, line12) << "Schedule B's total is line 12";
    return;
  }
  const Line16 l = line16Of(pdf, *dialog);
  for (std::size_t i = 0; i < 3; ++i) {
    const Currency expected = c.months[i] ? parsed(c.months[i]) : recorded[94 + i];
    EXPECT_EQ(l.months[i], expected) << "month " << i + 1;
  }
  EXPECT_EQ(l.months[0] + l.months[1] + l.months[2], l.total);
  EXPECT_EQ(l.total, line12) << "line 16's total is line 12";
}

INSTANTIATE_TEST_SUITE_P(
    F941Pdf, Sample941MonthlyCorrection,
    ::testing::Values(MonthCorrectionCase{"January 31, monthly",
                                          QDate(2025, 1, 31),
                                          "-25.00",
                                          "-25.00",
                                          false,
                                          {"44,182.98", "44,073.86", "44,201.40"}},
                      MonthCorrectionCase{
                          "January 31, semiweekly", QDate(2025, 1, 31), "-25.00", "-25.00", true, {}},
                      MonthCorrectionCase{"February 14, a payday, monthly",
                                          QDate(2025, 2, 14),
                                          "-30,000.00",
                                          "-30,000.00",
                                          false,
                                          {nullptr, "14,073.86", "44,201.40"}},
                      MonthCorrectionCase{"March 14 beyond its month, monthly",
                                          QDate(2025, 3, 14),
                                          "-50,000.00",
                                          "-49,999.97",
                                          false,
                                          {nullptr, "38,275.29", "0.00"}}),
    test::NameByFirstField{});

// A payroll adjustment that carries a wage base (social security and Medicare of an employee's wages
// corrected by 1,000.00) is in the return through the wages it reports, whatever tax it records: where
// the payroll recorded no tax on it, or only the employee's share, the tax on the reported wages is
// owed, and no adjustment typed on the return takes it off. "Liability Differs" names no amount of the
// payroll's and advises none: the payroll is to be corrected in QuickBooks; Yes makes the form with its
// record of liability line 12 to the cent. The correction that records both shares asks nothing. Where a
// paycheck's wage base was mended so in the payroll beside a correction of the tax alone, only that
// correction is named and advised, and the round amount typed ends the question.
struct WageBaseCase {
  const char* text;
  std::vector<federaltest::PayrollCorrection> corrections;
  bool asked;
  bool semiweekly = false;
};
void PrintTo(const WageBaseCase& c, std::ostream* os) { *os << c.text; }
class Sample941WageBaseAdjustment : public Sample941Form,
                                    public ::testing::WithParamInterface<WageBaseCase> {};

TEST_P(Sample941WageBaseAdjustment, IsNeverAdvisedAsAnAdjustmentToType) {
  const WageBaseCase& c = GetParam();
  useCompany(federaltest::companyWithPayrollAdjustments(c.corrections));
  frm941New* dialog = gather941(1, c.semiweekly ? base::Answer::Yes : base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  const Currency recorded = payroll::QuarterLiability[97];
  const Currency taxes = amountIn(*dialog, "Text10");
  if (!c.asked) {
    platform::pdfkit::PdfKit pdf;
    ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
    EXPECT_EQ(line12Of(pdf, c.semiweekly), taxes);
    return;
  }
  const QString told =
      federaltest::askedOfNothingToType(taxes, recorded, !c.semiweekly, federaltest::kLastPaydayQ1);
  port->expectMessage(told, base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";

  // Yes: the record is line 12 to the cent, what the payroll recorded apart from the taxes on the
  // quarter's last payday.
  port->expectMessage(told, base::Answer::Yes, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  EXPECT_EQ(line12Of(pdf, c.semiweekly), taxes);
  EXPECT_EQ(recordOf(pdf, c.semiweekly, *dialog), taxes) << "the record is line 12";
}

const Currency kThousand = Currency::fromDollars(1000);
INSTANTIATE_TEST_SUITE_P(
    F941Pdf, Sample941WageBaseAdjustment,
    ::testing::Values(
        WageBaseCase{"the wage base alone",
                     {{QDate(2025, 3, 14), "Social Security Employee", Currency(), kThousand},
                      {QDate(2025, 3, 14), "Medicare Employee", Currency(), kThousand}},
                     true},
        WageBaseCase{
            "lowered, the employee's share alone",
            {{QDate(2025, 3, 21), "Social Security Employee", Currency::fromCents(-6200), -kThousand},
             {QDate(2025, 3, 21), "Medicare Employee", Currency::fromCents(-1450), -kThousand}},
            true},
        WageBaseCase{"raised, the employee's share alone",
                     {{QDate(2025, 3, 21), "Social Security Employee", Currency::fromCents(6200), kThousand},
                      {QDate(2025, 3, 21), "Medicare Employee", Currency::fromCents(1450), kThousand}},
                     true},
        WageBaseCase{"raised, the employee's share alone, semiweekly",
                     {{QDate(2025, 3, 21), "Social Security Employee", Currency::fromCents(6200), kThousand},
                      {QDate(2025, 3, 21), "Medicare Employee", Currency::fromCents(1450), kThousand}},
                     true,
                     true},
        WageBaseCase{"raised with both shares",
                     {{QDate(2025, 3, 21), "Social Security Employee", Currency::fromCents(6200), kThousand},
                      {QDate(2025, 3, 21), "Social Security Company", Currency::fromCents(6200), kThousand},
                      {QDate(2025, 3, 21), "Medicare Employee", Currency::fromCents(1450), kThousand},
                      {QDate(2025, 3, 21), "Medicare Company", Currency::fromCents(1450), kThousand}},
                     false}),
    test::NameByFirstField{});

// Line 8's sick pay ("B. Sick Pay" in View Details) beside a correction the payroll recorded (social
// security raised by 25.00 on March 21): "Liability Differs" names line 7's box for the payroll's
// correction, and leaves open whether the clerk's own box holds it already, which no figure tells. The
// advice added to his sick pay in the run that asked ends the question; the same line 8 typed in a run
// that was never asked is asked about, and Yes makes the form. Either way the record of liability is
// line 12 to the cent, for a monthly and a semiweekly depositor.
struct SickPayCase {
  const char* text;
  bool semiweekly;
  bool askedBefore;  // in the same run, with his own sick pay alone
};
void PrintTo(const SickPayCase& c, std::ostream* os) { *os << c.text; }
class Sample941SickPayBesideACorrection : public Sample941Form,
                                          public ::testing::WithParamInterface<SickPayCase> {};

TEST_P(Sample941SickPayBesideACorrection, TheRecordIsLine12ToTheCent) {
  const SickPayCase& c = GetParam();
  useCompany(federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), Currency::fromDollars(25)));
  frm941New* dialog = gather941(1, c.semiweekly ? base::Answer::Yes : base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  const auto money = [](Currency a) { return dispatch::moneyTextWithZero(a); };
  const Currency recorded = payroll::QuarterLiability[97];
  const Currency taxesOnWages = amountIn(*dialog, "Text10");
  const Currency advised = recorded - taxesOnWages;  // the correction, the rounding and the fractions
  ASSERT_EQ(money(advised), u"25.03");
  // What is asked with `sickPay` typed in line 8.
  const auto asked = [&](Currency sickPay) {
    return federaltest::askedOfPayrollAdjustments(
        taxesOnWages + sickPay, recorded + sickPay, u"25.00 on 03/21/2025 and 0.02 on 03/31/2025"_s,
        Currency::fromCents(2502), u"add %1 to \"A. Fractions\" of View Details"_s,
        federaltest::kLastPaydayQ1,
        u", with the adjustments of %1 on the period's last paydays"_s.arg(money(sickPay)),
        u"the adjustment of %1 typed in \"B. Sick Pay\" of View Details"_s.arg(money(sickPay)));
  };
  const Currency sickPay = advised - Currency::fromDollars(100);
  platform::pdfkit::PdfKit pdf;
  if (c.askedBefore) {
    typeInDetails("Text7B", u"-100.00"_s);
    ASSERT_NO_FATAL_FAILURE(viewFormAnsweringNo(result(), asked(-Currency::fromDollars(100))));
    typeInDetails("Text7B", money(sickPay));
    ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  } else {
    typeInDetails("Text7B", money(sickPay));
    ASSERT_NO_FATAL_FAILURE(viewFormAnsweringYes(result(), asked(sickPay), pdf));
  }
  const Currency line12 = line12Of(pdf, c.semiweekly);
  EXPECT_EQ(money(line12), u"132,408.27");
  EXPECT_EQ(recordOf(pdf, c.semiweekly, *dialog), line12) << "the record is line 12 to the cent";
}

INSTANTIATE_TEST_SUITE_P(F941Pdf, Sample941SickPayBesideACorrection,
                         ::testing::Values(SickPayCase{"asked, the advice added, monthly", false, true},
                                           SickPayCase{"asked, the advice added, semiweekly", true, true},
                                           SickPayCase{"typed in a run never asked, monthly", false, false},
                                           SickPayCase{"typed in a run never asked, semiweekly", true,
                                                       false}),
                         test::NameByFirstField{});

// A decrease the payroll recorded beyond every liability of the quarter (social security lowered by
// 200,000.00 on March 21) is told as the part no day can take beside the correction the return does not
// have; Yes makes the form with the record line 12, which the quarter's liabilities can take.
TEST_F(Sample941Form, ADecreaseBeyondTheQuarterIsToldAndYesMakesTheRecordLine12) {
  useCompany(federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), Currency::fromDollars(-200000)));
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(payroll::QuarterLiability[97], Currency::parse(u"-67,516.73"_s).value()) << "recorded";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAnsweringYes(
      result(),
      u"The total taxes of this return, 132,483.24, are not the liability recorded for the period, 0.00 (as "
      "the payroll recorded it). The difference of -132,483.24 is more than fractions of cents, so no line "
      "of the return takes it up. Of it, 67,516.73 is the part of the payroll's own liability adjustments "
      "below zero that the period's liabilities cannot take, as no day of the record of liability goes "
      "below zero: see that they are right. Of it, -199,999.97 is the payroll's own liability adjustments "
      "of -199,999.98 (-200,000.00 on 03/21/2025 and 0.02 on 03/31/2025) and the fractions of cents of 0.01 "
      "beside them, which the record of liability holds on their days and the return does not have. If "
      "they belong on this return, add -199,999.97 to \"A. Fractions\" of View Details; the record keeps "
      "them on their days.\n\nYes makes the form with its record of liability equal to its total taxes, "
      "132,483.24: 132,483.24 goes on 03/21/2025, the period's last payday, as an adjustment does. Make the "
      "form?"_s,
      pdf));
  EXPECT_EQ(recordOf(pdf, false, *dialog), line12Of(pdf, false)) << "the record is line 12";
}

// The sample company's first quarter moved back into 2004, on the 941 of the years before 2005: line 9's
// adjustments ("Sick Pay", "Fractions", "Other" in View Details) and line 4's, and line 17, the monthly
// summary, beside line 13, the net taxes.
class Sample941Of2004 : public Sample941Form {
 protected:
  federal::f941::frm941* gather2004(const std::shared_ptr<const platform::qbsdk::Company>& company) {
    useCompany(qbtest::movedBack(*company, 21));
    choose(20, 2004, 1);
    port->expectMessage(QStringLiteral("Do you need a 941 Schedule B?"), base::Answer::No);
    pressGetPayrollData();
    return base::Form<federal::f941::frm941>::peek();
  }
  void typeInDetails2004(const char* box, const QString& text) {
    port->onModal(QStringLiteral("frm941"), [&](QWidget* form) {
      QApplication::setActiveWindow(form);
      auto& d = *static_cast<federal::f941::frm941*>(form);
      auto* ok = d.findChild<QPushButton*>(QStringLiteral("Command1"));
      test::typeAndLeave(d.box(box), text, ok);
      ok->click();
    });
    w->Command10->click();
    ASSERT_TRUE(port->allUsed());
  }
  // Line 17 as the form prints it: its three months, none below zero, and their sum its total, which
  // is returned.
  static Currency line17Of(const platform::pdfkit::PdfKit& pdf) {
    const auto read = [&](const char* title) {
      return Currency::parse(pdf.GetFormFieldValueByTitle(QString::fromLatin1(title)))
          .value_or(Currency::fromDollars(-1));
    };
    Currency months;
    for (const char* month : {"f1-51", "f1-52", "f1-53"}) {
      EXPECT_GE(read(month), Currency()) << month;
      months += read(month);
    }
    EXPECT_EQ(months, read("f1-54")) << "line 17's months";
    return read("f1-54");
  }
  static Currency line13Of(const platform::pdfkit::PdfKit& pdf) {
    return Currency::parse(dispatchtest::amountReader(pdf)("f1-44", "f1-45"))
        .value_or(Currency::fromDollars(-1));
  }
};

// Sick pay typed in line 9 goes on the quarter's last payday, as a later year's adjustment does: nothing
// is asked, and line 17 is line 13.
TEST_F(Sample941Of2004, SickPayTypedGoesOnTheLastPaydayAndLine17IsLine13) {
  federal::f941::frm941* dialog = gather2004(qbtest::sampleCompany());
  ASSERT_NE(dialog, nullptr);
  ASSERT_NO_FATAL_FAILURE(typeInDetails2004("Text9A", u"-100.00"_s));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  EXPECT_EQ(line17Of(pdf), line13Of(pdf));
  EXPECT_EQ(dialog->box("Text17D")->text(), dispatch::moneyTextWithZero(line13Of(pdf)))
      << "as View Details shows it";
}

// Beside the payroll's +25.00 of March 21, 2004 (the sample's moved back), sick pay typed in a
// run never asked, with the correction in it: "Liability Differs" names line 9's "Fractions" for the
// correction, leaves open whether "Sick Pay" holds it already, and Yes makes line 17 line 13 to the cent.
TEST_F(Sample941Of2004, SickPayBesideACorrectionYesMakesLine17Line13) {
  federal::f941::frm941* dialog =
      gather2004(federaltest::companyWithPayrollAdjustment(QDate(2025, 3, 21), Currency::fromDollars(25)));
  ASSERT_NE(dialog, nullptr);
  const Currency recorded = payroll::QuarterLiability[97];
  const Currency taxesOnWages = SampleGathering::amountIn(dialog->box("Text13"));
  const Currency advised = recorded - taxesOnWages;
  const Currency sickPay = advised - Currency::fromDollars(100);
  const QString typed = dispatch::moneyTextWithZero(sickPay);
  ASSERT_NO_FATAL_FAILURE(typeInDetails2004("Text9A", typed));
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAnsweringYes(
      result(),
      federaltest::askedOfPayrollAdjustments(
          taxesOnWages + sickPay, recorded + sickPay, u"25.00 on 03/21/2004 and 0.02 on 03/31/2004"_s,
          Currency::fromCents(2502), u"add %1 to \"Fractions\" of View Details"_s, u"03/21/2004"_s,
          u", with the adjustments of %1 on the period's last paydays"_s.arg(typed),
          u"the adjustment of %1 typed in \"Sick Pay\" of View Details"_s.arg(typed)),
      pdf));
  EXPECT_EQ(line13Of(pdf), taxesOnWages + sickPay);
  EXPECT_EQ(line17Of(pdf), line13Of(pdf)) << "line 17 is line 13 to the cent";
}

TEST_F(Sample941Form, AWageBaseMendedInThePayrollLeavesOnlyTheTaxCorrectionToType) {
  useCompany(federaltest::companyWithAWageBaseMended());
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  const Currency recorded = payroll::QuarterLiability[97];
  const Currency taxes = amountIn(*dialog, "Text10");
  port->expectMessage(
      federaltest::askedOfPayrollAdjustments(
          taxes, recorded, u"-25.00 on 01/24/2025 and 0.02 on 03/31/2025"_s, Currency::fromCents(-2498),
          u"add %1 to \"A. Fractions\" of View Details"_s, federaltest::kLastPaydayQ1),
      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";
  typeInDetails("Text7B", u"-25.00"_s);
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(viewFormAskingNothing(pdf));
  const Line16 l = line16Of(pdf, *dialog);
  EXPECT_EQ(l.months[0] + l.months[1] + l.months[2], l.total);
  EXPECT_EQ(l.total, line12Of(pdf, false)) << "the record is line 12 to the cent";
}

// A decrease the payroll recorded in a quarter without wages (social security lowered by 25.00 on
// November 15, 2023, before the company's first payroll) finds no liability to be taken from: the
// record and line 12 are both zero, but the decrease is in neither, which "Liability Differs" tells,
// with the payroll to be corrected in QuickBooks.
TEST_F(Sample941Form, APayrollDecreaseTheQuarterCannotTakeIsToldWhereTheTotalsAgree) {
  useCompany(federaltest::companyWithPayrollAdjustment(QDate(2023, 11, 15), Currency::fromDollars(-25)));
  choose(20, 2023, 4);
  port->expectMessage(QStringLiteral("Do you need a 941 Schedule B?"), base::Answer::No);
  pressGetPayrollData();
  frm941New* dialog = base::Form<frm941New>::peek();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(payroll::QuarterLiability[97], Currency::fromDollars(-25)) << "recorded";
  ASSERT_EQ(amountIn(*dialog, "Text10"), Currency()) << "no taxes";
  port->expectMessage(
      u"The total taxes of this return, 0.00, are the liability recorded for the period (as the payroll "
      "recorded it), but the record of liability leaves out -25.00 of the payroll's own liability "
      "adjustments below zero, which the period's liabilities cannot take, as no day of the record of "
      "liability goes below zero: see that they are right. If the payroll is wrong, correct it in "
      "QuickBooks and Get Payroll Data again.\n\nYes makes the form with its record of liability equal "
      "to its total taxes, 0.00. Make the form?"_s,
      base::Answer::No, QStringLiteral("Liability Differs"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result())) << "not made";
}

// For a semiweekly depositor the credit goes on Schedule B from the quarter's first payday on: a
// credit above that payday's liability takes it to nothing, and the rest from the next payday; the
// month's and the quarter's totals follow, the quarter's being line 12.
TEST_F(Sample941Form, ASemiweeklyDepositorsCreditIsTakenFromTheFirstPaydayOnScheduleB) {
  ASSERT_NE(gather941(1, base::Answer::Yes), nullptr);
  const federal::QuarterLiabilities recorded = federal::currentQuarterLiabilities();  // as gathered
  std::vector<int> paydays;
  for (int slot = 1; slot <= 93; ++slot) {
    if (recorded[std::size_t(slot)] > Currency()) paydays.push_back(slot);
  }
  ASSERT_GE(paydays.size(), 6u);
  ASSERT_LE(paydays[1], 31) << "the first two paydays in the first month";
  const Currency credit = recorded[std::size_t(paydays[0])] + Currency::fromDollars(1000);
  typeResearchCredit(credit);
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "nothing asked";
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(result()));
  const auto field = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
  const auto amount = [&](int dollars, int cents) {
    return QString(field(QStringLiteral("f1-%1").arg(dollars)) + u'.' +
                   field(QStringLiteral("f1-%1").arg(cents)));
  };
  // As the 941 and its Schedule B write an amount: no dollars for less than a dollar.
  const auto shown = [](Currency c) { return dispatch::moneyText(c).trimmed(); };
  const auto day = [&](int slot) {
    const int m = (slot - 1) / 31 + 1, d = (slot - 1) % 31 + 1;
    return amount(64 * m + 2 * d - 55, 64 * m + 2 * d - 54);
  };
  EXPECT_EQ(day(paydays[0]), u".") << "the first payday's liability taken to nothing";
  EXPECT_EQ(day(paydays[1]), shown(recorded[std::size_t(paydays[1])] - Currency::fromDollars(1000)));
  for (std::size_t i = 2; i < paydays.size(); ++i) {
    EXPECT_EQ(day(paydays[i]), shown(recorded[std::size_t(paydays[i])])) << paydays[i];
  }
  EXPECT_EQ(amount(73, 74), shown(recorded[94] - credit)) << "the first month";
  EXPECT_EQ(amount(137, 138), shown(recorded[95]));
  const QString line12 = field(QStringLiteral("f1_102(0)-1")) + u'.' + field(QStringLiteral("f1_103(0)-1"));
  EXPECT_EQ(line12, shown(recorded[97] - credit));
  EXPECT_EQ(amount(203, 204), line12) << "the quarter's total is line 12";
}

// In the third and fourth quarters of 2020 line 13b is the deferred social security tax, the
// employee's share (the worksheet's line 24) with the employer's: the payments and the overpayment
// count both.
TEST_F(Sample941Form, TheFourthQuarterOf2020CountsBothDeferredSharesOnLine13b) {
  useCompany(federaltest::sampleCompanyIn2020And2021());
  choose(20, 2020, 4);
  port->expectMessage(QStringLiteral("Do you need a 941 Schedule B?"), base::Answer::No);
  pressGetPayrollData();
  frm941New* dialog = base::Form<frm941New>::peek();
  ASSERT_NE(dialog, nullptr);
  const Currency netTaxes = amountIn(*dialog, "Text10"), deposits = amountIn(*dialog, "Text11");
  ASSERT_LE(netTaxes, deposits) << "the quarter deposited in full";
  inDetails([&](frm941New& d) {
    port->onModal(QStringLiteral("frmCovid"), [](QWidget* sheet) {
      QApplication::setActiveWindow(sheet);
      auto* exit = sheet->findChild<QPushButton*>(QStringLiteral("Command1"));
      test::typeAndLeave(sheet->findChild<QLineEdit*>(QStringLiteral("Text3")), u"1000"_s, exit);  // 13b
      test::typeAndLeave(sheet->findChild<QLineEdit*>(QStringLiteral("Text11")), u"500"_s, exit);  // 24
      exit->click();
    });
    d.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  });
  const Currency deferred = Currency::fromDollars(1500);
  EXPECT_EQ(amountIn(*dialog, "Text7"), deposits + deferred) << "the dialog's payments";
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto amount = dispatchtest::amountReader(pdf);
  const auto shown = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  EXPECT_EQ(amount("f13b-d", "f13b-c"), u"1,500.00") << "both shares";
  EXPECT_EQ(amount("f13e-d", "f13e-c"), shown(deposits + deferred));
  EXPECT_EQ(amount("f13g-d", "f13g-c"), shown(deposits + deferred));
  EXPECT_EQ(amount("f1_64(0)", "f1_65(0)"), shown(deposits + deferred - netTaxes)) << "the overpayment";
}

// A monthly summary box corrected to a text that is no amount stops View Form naming the box, and
// the return of an earlier run goes all the same.
TEST_F(Sample941Form, ADetailBoxThatIsNoAmountIsToldAndNothingIsMade) {
  frm941New* dialog = gather941(1, base::Answer::No);
  ASSERT_NE(dialog, nullptr);
  test::writeFile(result(), "last quarter's return");
  dialog->box("Text15B")->setText(QStringLiteral("1,5OO.00"));
  port->expectMessage(
      QStringLiteral("The 941 Details box \"Monthly Summary of Liability, second month\" holds "
                     "\"1,5OO.00\", which is no amount."),
      base::Answer::Ok, QStringLiteral("Error"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result()));
  EXPECT_TRUE(reader.starts.empty());
  EXPECT_EQ(shell::ContinueFlag, u"N");
}

// The city line feeds the form's city, state and ZIP code boxes: a line whose ZIP code is no ZIP
// code (a letter typed among its digits, a letter O for a zero, none at all) is refused before the
// form is made, as the entry checks are, naming the line of the main window; the line corrected, the
// form is made from it.
TEST_F(Sample941Form, ACityLineWithoutAValidZipCodeIsRefusedNamingItsLine) {
  ASSERT_NE(gather941(1, base::Answer::No), nullptr);
  ASSERT_EQ(box("Text8")->text(), u"San Francisco, CA 94103") << "the city line is the fourth line";
  const auto refusal = [](const QString& line) {
    return QStringLiteral(
               "The ZIP code in line 4 of \"Company Information\" in the main window (\"%1\") is "
               "not 5 or 9 digits (12345, 123456789 or 12345-6789). Please correct it and try again.")
        .arg(line);
  };
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("San Francisco, CA 9A1B3"), refusal(QStringLiteral("San Francisco, CA 9A1B3"))},
      {QStringLiteral("San Francisco, CA 941O3"), refusal(QStringLiteral("San Francisco, CA 941O3"))},
      {QStringLiteral("San Francisco, CA 94103-12"), refusal(QStringLiteral("San Francisco, CA 94103-12"))},
      {QStringLiteral("San Francisco, CA"),
       QStringLiteral("The city line, line 4 of \"Company Information\" in the main window (\"San Francisco, "
                      "CA\"), ends in no ZIP code: the form prints the city, the state and the ZIP code "
                      "from it (\"City, ST 12345\"). Please correct it and try again.")},
  };
  for (const auto& [line, told] : cases) {
    SCOPED_TRACE(line.toStdString());
    test::writeFile(result(), "last quarter's return");
    box("Text8")->setText(line);
    port->expectMessage(told, base::Answer::Ok, QStringLiteral("Invalid Name and Address"));
    viewForm();
    EXPECT_TRUE(port->allUsed());
    EXPECT_EQ(test::readFile(result()), "last quarter's return") << "no form made";
    EXPECT_TRUE(reader.starts.empty());
    EXPECT_EQ(shell::ContinueFlag, u"N");
  }

  box("Text8")->setText(QStringLiteral("San Francisco, CA 94103-1234"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto field = dispatchtest::fieldReader(pdf);
  EXPECT_EQ(field("f1_13(0)"), u"San Francisco");
  EXPECT_EQ(field("f1_14(0)"), u"CA");
  EXPECT_EQ(field("f1_15(0)"), u"94103-1234");
}

TEST_F(Sample941Form, AFailedBuildShowsNothingAndLeavesNoOlderReturn) {
  gather941(1, base::Answer::No);
  test::writeFile(result(), "last quarter's return");
  QTemporaryDir emptyProgramFolder;
  shell::AppFolder = emptyProgramFolder.path() + u'/';
  viewFormMissing("Blank94125.pdf", result());

  // An employer ID that is not nine digits is refused before anything is built, and the return of
  // an earlier run goes all the same.
  shell::AppFolder = test::programDir() + u'/';
  test::writeFile(result(), "last quarter's return");
  box("Text11")->setText(QStringLiteral("94-317658"));
  port->expectMessage(QStringLiteral("The Federal Employer ID must have nine digits, such as 12-3456789."),
                      base::Answer::Ok, QStringLiteral("Invalid Employer ID"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result()));
  EXPECT_TRUE(reader.starts.empty());
}

}  // namespace

namespace {

// Every year's template from 2007 carries the titles its year's fields need, and takes every value
// the builder writes there (a quarter letter its group lacks, a state a box does not have, would
// stop the build), for each quarter and deposit schedule.
TEST(F941Pdf, EveryYearsTemplateTakesItsFieldsInEveryQuarter) {
  QTemporaryDir work;
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  for (int year = 2007; year <= 2026; ++year) {
    for (int quarter = 1; quarter <= 4; ++quarter) {
      for (const char* schedule : {"Check5", "Check6", "Check7"}) {
        Return941 r = aReturn();
        r.year = year;
        r.quarter = QString::number(quarter);
        r.ticked = {QString::fromLatin1(schedule), QStringLiteral("Check1"), QStringLiteral("Check3")};
        r.boxes[QStringLiteral("Text13")] = QStringLiteral("12.00");
        dispatch::FormBuild build(QStringLiteral("FilledIn941.pdf"));
        ASSERT_TRUE(build.load(federal::f941::template941(year, quarter))) << year;
        ASSERT_TRUE(build.fill(federal::f941::fields941(federaltest::withFigures(r))))
            << year << " q" << quarter << " " << schedule;
        platform::pdfkit::PdfKit& kit = build.kit();
        EXPECT_EQ(kit.PageCount(), 5) << year;
        const QString quarterBox =
            year == 2007 ? QStringLiteral("c1_%1(0)").arg(quarter) : QStringLiteral("c1_1(0)");
        EXPECT_NE(kit.GetFormFieldValueByTitle(quarterBox), u"Off") << year << " q" << quarter;
        EXPECT_NE(kit.GetFormFieldValueByTitle(QStringLiteral("c1_6(0)")), u"Off") << year;
        EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f1_18(0)")), u"00") << year;
        EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("f1_01(0)")), u"9") << year;
      }
    }
    dispatch::FormBuild scheduleB(QStringLiteral("FilledIn941.pdf"));
    Return941 r = aReturn();
    r.year = year;
    ASSERT_TRUE(scheduleB.load(federal::f941::scheduleBTemplate(year)));
    ASSERT_TRUE(scheduleB.fill(federal::f941::scheduleBFields(r))) << year;
  }
  EXPECT_TRUE(port.messages().empty());
  shell::resetSettings();
}

}  // namespace
