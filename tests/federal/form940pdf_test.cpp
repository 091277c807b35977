// The filled Forms 940 and 940-EZ: the template of each year, the fields each year writes from the
// FUTA figures, and the whole road for the sample company: Get Payroll Data, View Form, then the
// produced FilledIn940.pdf read back field by field and its first page rendered. A small company of
// 2005 and 2006 shows the 940-EZ and the 940 of the year the form was new.

#include "federal/futa/form940pdf.h"
#include "base/format.h"
#include "base/forms.h"
#include "dispatch/field_cases.h"
#include "dispatch/viewform.h"
#include "federal/futa/frmfutadetails.h"
#include "federal/futa/futavalues.h"
#include "platform/runerror.h"
#include "sample_gathering.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "support/fake_reader_desktop.h"
#include "support/pdf_support.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using base::Currency;
using federal::futa::frmFUTADetails;
using federal::futa::Return940;

TEST(F940Pdf, TemplateByYear) {
  const std::pair<int, const char*> cases[] = {{2006, "Blank9402006.pdf"}, {2007, "Blank9402007.pdf"},
                                               {2008, "Blank9402008.pdf"}, {2024, "Blank9402024.pdf"},
                                               {2025, "Blank9402024.pdf"}, {2030, "Blank9402024.pdf"}};
  for (const auto& [year, file] : cases)
    EXPECT_EQ(federal::futa::template940(year), QString::fromLatin1(file));
  EXPECT_EQ(federal::futa::template940EZ(2002), u"Blank940EZ2002.pdf");
  EXPECT_EQ(federal::futa::template940EZ(2005), u"Blank940EZ2001.pdf");
  EXPECT_EQ(federal::futa::template940EZ(2001), u"Blank940EZ2001.pdf");
}

// A return with a balance due, a credit reduction, a designee and a paid preparer.
Return940 sampleReturn(int year) {
  Return940 r;
  r.year = year;
  r.company = {QStringLiteral("Birch Lane Bakery"),
               QStringLiteral("12 Mill Road"),
               QStringLiteral("Dover, DE 19901-2345"),
               QStringLiteral("51-2345678"),
               {}};
  r.street2 = QStringLiteral("Dover, DE 19901-2345");
  const std::pair<const char*, const char*> boxes[] = {
      {"Text76", "DE"},        {"Text72", "123456.78"}, {"Text73", ""},        {"Text77", "40000"},
      {"Text67", "40,000.00"}, {"Text68", "83456.78"},  {"Text63", "500.74"},  {"Text31", "250.37"},
      {"Text32", "751.11"},    {"Text66", "700"},       {"Text65", "51.11"},   {"Text64", ""},
      {"Text69", "51.11"},     {"Text1", "10000"},      {"Text2", "5,000.00"}, {"Text75", "2000"},
      {"Text78", "DE-88"},
  };
  for (const auto& [name, text] : boxes) r.boxes.insert(QString::fromLatin1(name), QString::fromLatin1(text));
  r.creditReduction = Currency::fromRaw(2503700);
  r.liabilityQ1 = Currency::fromCents(20000);
  r.liabilityQ2 = Currency::fromCents(5000);
  r.liabilityQ3 = Currency::fromCents(10000);
  r.liabilityQ4 = Currency::fromCents(15074);
  r.designeeFlag = QStringLiteral("Y");
  r.designeeName = QStringLiteral("Ann Lee");
  r.designeePhone = QStringLiteral("302-555-0101");
  r.designeePin = QStringLiteral("A7Z");
  r.preparer = {.firm = QStringLiteral("Doe & Co"),
                .name = QStringLiteral("Pat Doe"),
                .phone = QStringLiteral("302-555-0199"),
                .selfEmployed = QStringLiteral("Y"),
                .ein = QStringLiteral("52-1111111"),
                .ssn = QStringLiteral("P01234567"),
                .street = QStringLiteral("1 Main St"),
                .city = QStringLiteral("Dover"),
                .state = QStringLiteral("DE"),
                .zip = QStringLiteral("19901")};
  return r;
}

// The fields of a return whose amounts are read from its boxes first, as the run reads them.
dispatch::FormFields fieldsOf940(Return940 r) {
  r.amounts = federal::futa::amounts940(r.boxes);
  return federal::futa::fields940(r);
}
dispatch::FormFields fieldsOf940EZ(Return940 r) {
  r.amounts = federal::futa::amounts940(r.boxes);
  return federal::futa::fields940EZ(r);
}

QString pairOf(const dispatch::FormFields& f, const char* dollars, const char* cents) {
  return f.value(QString::fromLatin1(dollars)) + u'.' + f.value(QString::fromLatin1(cents));
}

TEST(F940Pdf, LinesOfA2011ReturnWithCreditReductionAndBalanceDue) {
  const dispatch::FormFields f = fieldsOf940(sampleReturn(2011));
  QString ein;
  for (int i = 1; i <= 9; ++i) ein += f.value(QStringLiteral("f1_00%1(0)").arg(i));
  EXPECT_EQ(ein, u"512345678");
  EXPECT_EQ(f.value(QStringLiteral("f2_038(0)")), u"51-2345678");
  EXPECT_EQ(f.value(QStringLiteral("f1_013(0)")), u"Dover");
  EXPECT_EQ(f.value(QStringLiteral("f1_014(0)")), u"DE");
  EXPECT_EQ(f.value(QStringLiteral("f1_015(0)")), u"19901-2345");
  EXPECT_EQ(f.value(QStringLiteral("f1_016(0)")) + f.value(QStringLiteral("f1_017(0)")), u"DE");
  // Amounts read and formatted before the split.
  EXPECT_EQ(pairOf(f, "f1_018(0)", "f1_019(0)"), u"123,456.78");
  EXPECT_FALSE(f.has(QStringLiteral("f1_020(0)"))) << "line 4 blank";
  EXPECT_EQ(pairOf(f, "f1_033(0)", "f1_032(0)"), u"40,000.00");
  EXPECT_EQ(pairOf(f, "f1_026(0)", "f1_027(0)"), u"500.74");
  EXPECT_EQ(pairOf(f, "CreditDollars", "CreditCents"), u"250.37");
  EXPECT_EQ(pairOf(f, "f1_034(0)", "f1_035(0)"), u"751.11");
  EXPECT_EQ(f.value(QStringLiteral("c1_005a(0)")), u"Yes");
  // The two-rate lines of 2011.
  EXPECT_EQ(pairOf(f, "f1_042(0)", "f1_043(0)"), u"10,000.00");
  EXPECT_EQ(pairOf(f, "f1_044(0)", "f1_045(0)"), u"80.00");
  EXPECT_EQ(pairOf(f, "f1_046(0)", "f1_047(0)"), u"5,000.00");
  EXPECT_EQ(pairOf(f, "f1_048(0)", "f1_049(0)"), u"30.00");
  EXPECT_EQ(pairOf(f, "f1_038(0)", "f1_039(0)"), u"51.11");
  EXPECT_FALSE(f.has(QStringLiteral("f1_040(0)")));
  // Total tax above 500: the quarters, the fourth and the total with the credit reduction.
  EXPECT_EQ(pairOf(f, "f2_001(0)", "f2_002(0)"), u"200.00");
  EXPECT_EQ(pairOf(f, "f2_007(0)", "f2_008(0)"), u"401.11");
  EXPECT_EQ(pairOf(f, "f2_009(0)", "f2_010(0)"), u"751.11");
  // Designee with a three-character PIN, the preparer with a phone.
  EXPECT_EQ(f.value(QStringLiteral("c2_01(0)")), u"Yes");
  EXPECT_EQ(f.value(QStringLiteral("f2_014(0)")), u"Z");
  EXPECT_FALSE(f.has(QStringLiteral("f2_015(0)")));
  EXPECT_EQ(f.value(QStringLiteral("c2_003(0)")), u"Yes");
  EXPECT_FALSE(f.has(QStringLiteral("c2_03(0)")));
  EXPECT_EQ(f.value(QStringLiteral("f2_042(0)")) + f.value(QStringLiteral("f2_043(0)")) +
                f.value(QStringLiteral("f2_044(0)")),
            u"3025550199");
  EXPECT_FALSE(f.has(QStringLiteral("ca")));
  // The voucher.
  EXPECT_EQ(pairOf(f, "f3_003(0)", "f3_004(0)"), u"51.11");
  EXPECT_EQ(f.value(QStringLiteral("f3_001(0)")) + f.value(QStringLiteral("f3_002(0)")), u"512345678");
  EXPECT_EQ(f.value(QStringLiteral("f3_007(0)")), u"Dover, DE 19901-2345");
  EXPECT_EQ(f.value(QStringLiteral("f1_012(0)")), u"12 Mill Road");

  // A second street line joins the first in the form's one street field, on the page and the voucher.
  Return940 suite = sampleReturn(2011);
  suite.company.street2 = QStringLiteral("Suite 300");
  const dispatch::FormFields g = fieldsOf940(suite);
  EXPECT_EQ(g.value(QStringLiteral("f1_012(0)")), u"12 Mill Road, Suite 300");
  EXPECT_EQ(g.value(QStringLiteral("f3_006(0)")), u"12 Mill Road, Suite 300");
}

TEST(F940Pdf, YearRulesThresholdsAndOverpayment) {
  {  // 2006: no page 2 header, no credit reduction, Part II on the FUTA tax, the old preparer box.
    const auto f = fieldsOf940(sampleReturn(2006));
    EXPECT_FALSE(f.has(QStringLiteral("f2_037(0)")));
    EXPECT_FALSE(f.has(QStringLiteral("f2_038(0)")));
    EXPECT_FALSE(f.has(QStringLiteral("CreditDollars")));
    EXPECT_FALSE(f.has(QStringLiteral("c1_005a(0)")));
    EXPECT_FALSE(f.has(QStringLiteral("f1_042(0)")));
    EXPECT_FALSE(f.has(QStringLiteral("f2_042(0)"))) << "no preparer phone";
    EXPECT_EQ(f.value(QStringLiteral("c2_03(0)")), u"Yes");
    EXPECT_FALSE(f.has(QStringLiteral("c2_003(0)")));
    EXPECT_EQ(pairOf(f, "f1_034(0)", "f1_035(0)"), pairOf(f, "f1_026(0)", "f1_027(0)"));
    EXPECT_EQ(pairOf(f, "f2_009(0)", "f2_010(0)"), u"500.74") << "FUTA tax 500.74 > 500, no credit added";
  }
  EXPECT_TRUE(fieldsOf940(sampleReturn(2007)).has(QStringLiteral("f2_037(0)")));
  EXPECT_EQ(fieldsOf940(sampleReturn(2022)).value(QStringLiteral("ca")), u"Yes");
  EXPECT_FALSE(fieldsOf940(sampleReturn(2023)).has(QStringLiteral("ca")));
  EXPECT_FALSE(fieldsOf940(sampleReturn(2010)).has(QStringLiteral("c1_005a(0)")));

  Return940 r = sampleReturn(2024);
  r.boxes[QStringLiteral("Text32")] = QStringLiteral("500.00");
  r.boxes[QStringLiteral("Text31")] = QStringLiteral("0.00");
  r.boxes[QStringLiteral("Text64")] = QStringLiteral("12.5");
  r.boxes[QStringLiteral("Text65")] = QStringLiteral(".00");
  r.boxes[QStringLiteral("Text69")] = QStringLiteral(".00");
  r.creditReduction = Currency();
  r.preparer.phone = QStringLiteral("(302) 555-0199");
  r.designeeFlag = QStringLiteral("N");
  const auto f = fieldsOf940(r);
  EXPECT_FALSE(f.has(QStringLiteral("f2_001(0)"))) << "exactly 500.00 is not more than 500";
  EXPECT_FALSE(f.has(QStringLiteral("CreditDollars")));
  EXPECT_FALSE(f.has(QStringLiteral("c1_005a(0)")));
  EXPECT_EQ(pairOf(f, "f1_040(0)", "f1_041(0)"), u"12.50");
  EXPECT_FALSE(f.has(QStringLiteral("f1_038(0)")));
  EXPECT_FALSE(f.has(QStringLiteral("f3_003(0)"))) << "nothing to pay: the voucher stays blank";
  EXPECT_EQ(f.value(QStringLiteral("f2_042(0)")), u"302")
      << "the area code by its digits, parentheses and all";
  EXPECT_FALSE(f.has(QStringLiteral("c2_01(0)")));

  r.boxes[QStringLiteral("Text64")] = QString();
  r.boxes[QStringLiteral("Text32")] = QStringLiteral("500.01");
  const auto g = fieldsOf940(r);
  EXPECT_EQ(pairOf(g, "f1_038(0)", "f1_039(0)"), u"0.00") << "a balance of .00 shows 0 and 00";
  EXPECT_TRUE(g.has(QStringLiteral("f2_010(0)")));
}

// A box that holds no amount stops the run, the dialog's caption naming it; a blank box is zero but
// for the exempt payments, whose line is then left off.
TEST(F940Pdf, ABoxThatIsNoAmountIsRefusedNamingIt) {
  const std::pair<const char*, const char*> cases[] = {{"Text66", "7. Total FUTA Deposited"},
                                                       {"Text73", "2. Exempt Payments"},
                                                       {"Text31", "Credit Red"},
                                                       {"Text64", "9. Overpayment"},
                                                       {"Text2", "Futa Wages after 6/30"},
                                                       {"Text75", "A. Amt Paid to State"}};
  for (const auto& [box, caption] : cases) {
    Return940 r = sampleReturn(2011);
    r.boxes[QString::fromLatin1(box)] = QStringLiteral("7OO");
    try {
      federal::futa::amounts940(r.boxes);
      ADD_FAILURE() << box << " not refused";
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.number(), 13);
      EXPECT_EQ(e.description(),
                QStringLiteral("The FUTA Details box \"%1\" holds \"7OO\", which is no amount.")
                    .arg(QString::fromLatin1(caption)));
    }
  }
  const federal::futa::Amounts940 blank =
      federal::futa::amounts940({{QStringLiteral("Text73"), QStringLiteral(" ")}});
  EXPECT_FALSE(blank.exemptPayments);
  EXPECT_TRUE(blank.totalTax.isZero());
}

TEST(F940Pdf, Lines940EZ) {
  Return940 r = sampleReturn(2005);
  r.street2 = QStringLiteral("Suite 4");
  const dispatch::FormFields f = fieldsOf940EZ(r);
  EXPECT_EQ(f.value(QStringLiteral("f1-2")), u"2005");
  EXPECT_EQ(f.value(QStringLiteral("f1-4")), u"Suite 4") << "the third line whole, no split";
  EXPECT_EQ(f.value(QStringLiteral("f1-5")) + u'-' + f.value(QStringLiteral("f1-6")), u"51-2345678");
  EXPECT_EQ(pairOf(f, "f1-7", "f1-8"), u"2,000.00");
  EXPECT_EQ(f.value(QStringLiteral("f1-9")), u"DE");
  EXPECT_EQ(f.value(QStringLiteral("f1-10")), u"DE-88");
  EXPECT_EQ(pairOf(f, "f1-18a", "f1-19"), u"500.74");
  EXPECT_EQ(f.value(QStringLiteral("f1-26")), u"200.00") << "a liability whole in one field";
  EXPECT_EQ(f.value(QStringLiteral("f1-30")), u"500.74") << "no credit reduction on the 940-EZ";
  EXPECT_EQ(f.value(QStringLiteral("f1-31")), u"302");
  EXPECT_EQ(f.value(QStringLiteral("f1-32")), u"555-0101");
  EXPECT_EQ(f.value(QStringLiteral("f1-35")), u"Z");
  EXPECT_FALSE(f.has(QStringLiteral("f1-36")));
  EXPECT_EQ(pairOf(f, "f1-41", "f1-42"), u"51.11");
  EXPECT_EQ(f.value(QStringLiteral("f1-45")), u"Suite 4");
  EXPECT_FALSE(f.has(QStringLiteral("CreditDollars")));
}

// The preparer's phone on the 940 and the designee's on the 940-EZ are read by their digits, however
// typed: area code, exchange and line in their boxes.
TEST(F940Pdf, PhonesAreReadByTheirDigits) {
  for (const QString& typed : {QStringLiteral("(602) 555-0100"), QStringLiteral("6025550100")}) {
    Return940 r = sampleReturn(2024);
    r.preparer.phone = typed;
    r.designeePhone = typed;
    const dispatch::FormFields f = fieldsOf940(r);
    EXPECT_EQ(f.value(QStringLiteral("f2_042(0)")) + u'|' + f.value(QStringLiteral("f2_043(0)")) + u'|' +
                  f.value(QStringLiteral("f2_044(0)")),
              u"602|555|0100")
        << typed.toStdString();
    r.year = 2005;
    const dispatch::FormFields ez = fieldsOf940EZ(r);
    EXPECT_EQ(ez.value(QStringLiteral("f1-31")) + u'|' + ez.value(QStringLiteral("f1-32")), u"602|555-0100")
        << typed.toStdString();
  }
}

// Every year's template carries and takes every field the builders write.
TEST(F940Pdf, EveryYearsTemplateTakesItsFields) {
  QTemporaryDir work;
  shell::AppFolder = test::programDir() + u'/';
  shell::WorkDir = work.path() + u'/';
  test::ScriptedPort port;
  for (int year = 2006; year <= 2025; ++year) {
    const dispatch::FormFields fields = fieldsOf940(sampleReturn(year));
    dispatch::FormBuild build(QStringLiteral("FilledIn940.pdf"));
    ASSERT_TRUE(build.load(federal::futa::template940(year)) && build.fill(fields) && build.save()) << year;
    platform::pdfkit::PdfKit kit;
    ASSERT_TRUE(kit.LoadFromFile(build.resultPath()));
    for (const auto& [title, value] : fields.values()) {
      EXPECT_TRUE(kit.GetFormFieldValueByTitle(title) == value || value == u"Yes")
          << year << " " << title.toStdString();
    }
  }
  for (int year : {2001, 2002}) {
    dispatch::FormBuild build(QStringLiteral("FilledIn940EZ.pdf"));
    EXPECT_TRUE(build.load(federal::futa::template940EZ(year)) &&
                build.fill(fieldsOf940EZ(sampleReturn(year))) && build.save())
        << year;
  }
  EXPECT_TRUE(port.allUsed());
}

// The generated templates show the year of the form they stand for, and a year's 940 shows no line
// of another year's form (the 2011 credit-reduction lines, the 2022 revision mark).
TEST(FederalTemplates, ShowTheYearOfTheirFormAndOnlyItsLines) {
  const std::pair<const char*, const char*> headings[] = {
      {"Blank9402024.pdf", "Form 940 for 2024"},      {"Blank9402011.pdf", "Form 940 for 2011"},
      {"Blank940EZ2002.pdf", "Form 940-EZ for 2002"}, {"Blank94125.pdf", "Form 941 for 2025"},
      {"Blank94104.pdf", "Form 941 for 2004"},        {"Blank94121-2.pdf", "Form 941 for 2021"},
      {"Blank94424.pdf", "Form 944 for 2024"},        {"Blank94406.pdf", "Form 944 for 2006"},
      {"Blank9432024.pdf", "Form 943 for 2024"},      {"Blank9432002.pdf", "Form 943 for 2002"},
  };
  const QString folder = test::programDir() + u'/';
  for (const auto& [file, heading] : headings) {
    EXPECT_TRUE(
        test::pdf::pageText(folder + QString::fromLatin1(file), 1).contains(QString::fromLatin1(heading)))
        << file;
  }
  const QString of2024 = test::pdf::pageText(folder + u"Blank9402024.pdf", 1) +
                         test::pdf::pageText(folder + u"Blank9402024.pdf", 2);
  EXPECT_FALSE(of2024.contains(u"2011")) << of2024.toStdString();
  EXPECT_FALSE(of2024.contains(u"July 1"));
  EXPECT_FALSE(of2024.contains(u"2022"));
  EXPECT_FALSE(of2024.contains(u"evision mark"));
  EXPECT_TRUE(
      test::pdf::pageText(folder + u"Blank9402011.pdf", 1).contains(u"FUTA wages paid before July 1"));
  EXPECT_TRUE(test::pdf::pageText(folder + u"Blank9402022.pdf", 2).contains(u"Revision mark"));
}

class Sample940Form : public federaltest::SampleGathering {
 protected:
  void SetUp() override {
    SampleGathering::SetUp();
    readyToViewForm();
  }
  frmFUTADetails* gather940(int year) {
    choose(51, year, 0);
    port->expectMessage(
        QStringLiteral("The 940 Form for the year you have selected is not available yet. Click "
                       "OK to continue and use a previous years Form."));
    pressGetPayrollData();
    return base::Form<frmFUTADetails>::peek();
  }
  QString result(const char* name = "FilledIn940.pdf") const {
    return shell::WorkDir + QString::fromLatin1(name);
  }

  // The small company of a year before the sample company's books: the main window's block, the FUTA
  // Details dialog's boxes and the quarterly liabilities, as a gathering leaves them.
  frmFUTADetails& smallCompany(int year) {
    shell::SelectedYear = static_cast<std::int16_t>(year);
    box("Text3")->setText(QStringLiteral("Birch Lane Bakery"));
    box("Text6")->setText(QStringLiteral("12 Mill Road"));
    box("Text7")->setText(QStringLiteral("Dover, DE 19901"));
    box("Text8")->setText(QStringLiteral(" "));
    box("Text11")->setText(QStringLiteral("51-2345678"));
    frmFUTADetails& d = base::Form<frmFUTADetails>::get();
    const std::pair<const char*, const char*> boxes[] = {
        {"Text75", "1,890.00"}, {"Text76", "DE"},        {"Text78", "88-1234"},   {"Text72", "61,250.00"},
        {"Text73", "0.00"},     {"Text77", "33,250.00"}, {"Text67", "33,250.00"}, {"Text68", "28,000.00"},
        {"Text63", "224.00"},   {"Text66", "168.00"},    {"Text65", "56.00"},     {"Text64", ""},
        {"Text69", "56.00"},
    };
    for (const auto& [name, text] : boxes) d.box(name)->setText(QString::fromLatin1(text));
    payroll::FutaLiabilityQ1 = Currency::fromDollars(168);
    payroll::FutaLiabilityQ4 = Currency::fromDollars(56);
    return d;
  }
};

TEST_F(Sample940Form, Year2025ReadsBackFieldByFieldWithScheduleACreditReduction) {
  frmFUTADetails* dialog = gather940(2025);
  ASSERT_NE(dialog, nullptr);
  frmFUTADetails& d = *dialog;
  test::writeFile(result(), "last year's return");
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto field = dispatchtest::fieldReader(pdf);
  const QString ein = box("Text11")->text();
  QString digits;
  for (int i = 1; i <= 9; ++i) digits += pdf.GetFormFieldValueByTitle(QStringLiteral("f1_00%1(0)").arg(i));
  EXPECT_EQ(digits, QString(ein).remove(u'-'));
  EXPECT_EQ(field("f2_038(0)"), ein);
  EXPECT_EQ(field("f1_010(0)"), box("Text3")->text());
  EXPECT_EQ(field("f2_037(0)"), box("Text3")->text());
  ASSERT_EQ(box("Text7")->text(), u"Suite 300");
  EXPECT_EQ(field("f1_012(0)"), u"1450 Mission Street, Suite 300") << "both street lines in the one field";
  EXPECT_EQ(field("f1_013(0)") + u", " + field("f1_014(0)") + u' ' + field("f1_015(0)"),
            box("Text8")->text());

  const auto formatted = [&](const char* b) {
    return base::formatPattern(amountIn(d.box(b)), QStringLiteral("###,###,###,##0.00"));
  };
  const std::pair<const char*, std::pair<const char*, const char*>> lines[] = {
      {"Text72", {"f1_018(0)", "f1_019(0)"}},       {"Text73", {"f1_020(0)", "f1_021(0)"}},
      {"Text77", {"f1_033(0)", "f1_032(0)"}},       {"Text67", {"f1_022(0)", "f1_023(0)"}},
      {"Text68", {"f1_024(0)", "f1_025(0)"}},       {"Text63", {"f1_026(0)", "f1_027(0)"}},
      {"Text31", {"CreditDollars", "CreditCents"}}, {"Text32", {"f1_034(0)", "f1_035(0)"}},
      {"Text66", {"f1_036(0)", "f1_037(0)"}},
  };
  for (const auto& [b, titles] : lines) {
    EXPECT_EQ(field(titles.first) + u'.' + field(titles.second), formatted(b)) << b;
  }
  // The credit reduction of the states' own wages reaches line 11 and the fourth quarter.
  const Currency credit = amountIn(d.box("Text31"));
  ASSERT_GT(credit, Currency());
  const QString mask = QStringLiteral("###,###,###,##0.00");
  EXPECT_EQ(formatted("Text31"), base::formatPattern(federal::futa::CreditReduction, mask));
  EXPECT_EQ(field("c1_005a(0)"), u"Yes");
  ASSERT_GT(amountIn(d.box("Text32")), Currency::fromDollars(500));
  EXPECT_EQ(field("f2_009(0)") + u'.' + field("f2_010(0)"), formatted("Text32"))
      << "the year's liabilities with the credit reduction make the total tax";
  EXPECT_EQ(field("f2_007(0)") + u'.' + field("f2_008(0)"),
            base::formatPattern(payroll::FutaLiabilityQ4 + federal::futa::CreditReduction, mask));
  if (amountIn(d.box("Text69")) > Currency()) {
    EXPECT_EQ(field("f1_038(0)") + u'.' + field("f1_039(0)"), formatted("Text65"));
    EXPECT_EQ(field("f3_003(0)") + u'.' + field("f3_004(0)"), formatted("Text69"));
    EXPECT_EQ(field("f3_001(0)") + field("f3_002(0)"), digits);
  } else {
    EXPECT_EQ(field("f1_040(0)") + u'.' + field("f1_041(0)"), formatted("Text64"));
    EXPECT_EQ(field("f3_003(0)"), u"");
  }
  EXPECT_EQ(field("ca"), u"") << "the revision mark is the 2022 form's alone";
  EXPECT_EQ(field("c2_01(0)"), u"Off") << "no designee";
  EXPECT_TRUE(test::pdf::pageText(result(), 1).contains(field("f1_018(0)")));
  dispatchtest::keepRendering(result(), QStringLiteral("FilledIn940-2025-page1"));
}

TEST_F(Sample940Form, SmallCompanyOf2005Gets940EZAndOf2006The940) {
  smallCompany(2005);
  shell::runReportHook(shell::ReportCode::Federal940EZ, shell::ReportHook::FormOutput);
  ASSERT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 1u);
  platform::pdfkit::PdfKit ez;
  ASSERT_TRUE(ez.LoadFromFile(result("FilledIn940EZ.pdf")));
  const auto field = [&](const char* title) {
    return ez.GetFormFieldValueByTitle(QString::fromLatin1(title));
  };
  EXPECT_EQ(field("f1-1"), u"Birch Lane Bakery");
  EXPECT_EQ(field("f1-2"), u"2005");
  EXPECT_EQ(field("f1-4"), u"Dover, DE 19901");
  EXPECT_EQ(field("f1-5") + field("f1-6"), u"512345678");
  EXPECT_EQ(field("f1-7") + u'.' + field("f1-8"), u"1,890.00");
  EXPECT_EQ(field("f1-15") + u'.' + field("f1-16"), u"0.00");
  EXPECT_EQ(field("f1-18a") + u'.' + field("f1-19"), u"224.00");
  EXPECT_EQ(field("f1-22") + u'.' + field("f1-23"), u"56.00");
  EXPECT_EQ(field("f1-26"), u"") << "FUTA tax of 224.00: no quarterly record";
  EXPECT_EQ(field("f1-41") + u'.' + field("f1-42"), u"56.00");
  dispatchtest::keepRendering(result("FilledIn940EZ.pdf"), QStringLiteral("FilledIn940EZ-2005-page1"));

  smallCompany(2006);
  shell::runReportHook(shell::ReportCode::Federal940, shell::ReportHook::FormOutput);
  ASSERT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 2u);
  platform::pdfkit::PdfKit f940;
  ASSERT_TRUE(f940.LoadFromFile(result()));
  EXPECT_EQ(f940.GetFormFieldValueByTitle(QStringLiteral("f1_026(0)")), u"224");
  EXPECT_EQ(f940.GetFormFieldValueByTitle(QStringLiteral("f1_034(0)")), u"224");
  EXPECT_EQ(f940.GetFormFieldValueByTitle(QStringLiteral("f1_013(0)")), u"Dover");
  EXPECT_EQ(f940.GetFormFieldValueByTitle(QStringLiteral("f2_037(0)")), u"") << "no page 2 header in 2006";
  EXPECT_EQ(f940.GetFormFieldValueByTitle(QStringLiteral("CreditDollars")), u"");
}

TEST_F(Sample940Form, ABoxThatIsNoAmountIsReportedAndNothingShown) {
  frmFUTADetails& d = smallCompany(2005);
  test::writeFile(result("FilledIn940EZ.pdf"), "an older return");
  d.box("Text66")->setText(QStringLiteral("16B.00"));
  port->expectMessage(QStringLiteral("Unexpected Error has occured in Create940EZViaAcrobat. Try Again.\n\n"
                                     "The FUTA Details box \"7. Total FUTA Deposited\" holds \"16B.00\", "
                                     "which is no amount."),
                      base::Answer::Ok, QStringLiteral("Error"));
  shell::runReportHook(shell::ReportCode::Federal940EZ, shell::ReportHook::FormOutput);
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result("FilledIn940EZ.pdf")));
  EXPECT_TRUE(reader.starts.empty());
  EXPECT_EQ(shell::ContinueFlag, u"N");
}

}  // namespace
