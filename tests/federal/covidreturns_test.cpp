// The COVID-era lines of the 941, 944 and 943 as a user makes each return through the main window,
// on the sample company (and its farm) moved back into 2020 and 2021: the amounts typed in the credit
// worksheet that the return opens, View Form, and each figure read back from the PDF once, on the
// line of that year's form, under that line's number.

#include "base/forms.h"
#include "dialog_fixture.h"
#include "dispatch/field_cases.h"
#include "farm943_fixture.h"
#include "federal/covid/worksheets.h"
#include "federal/f941/frm941new.h"
#include "federal/f944/frm944new.h"
#include "platform/pdfkit/pdfkit.h"
#include "sample_variants.h"
#include "support/pdf_support.h"
#include "support/qt_print.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>

namespace {

using base::Currency;
using federal::covid::CovidWorksheet;
using namespace Qt::StringLiterals;

QPushButton* button(QWidget* form, const char* name) {
  return form->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Types each amount into its box of the worksheet as a user does, then closes it with its button.
void typeInWorksheet(QWidget* form, std::initializer_list<std::pair<const char*, const char*>> amounts) {
  auto& sheet = static_cast<CovidWorksheet&>(*form);
  ASSERT_NO_FATAL_FAILURE(f941test::showForEditing(&sheet));
  for (const auto& [box, text] : amounts) {
    ASSERT_TRUE(sheet.box(box)->isVisible()) << box << " can be typed";
    f941test::typeAndLeave(sheet.box(box), QString::fromLatin1(text));
  }
  button(&sheet, "Command1")->click();
}

// A filled return read back: "dollars.cents" of a line, "." where it is empty, and its caption.
struct ReadBack {
  platform::pdfkit::PdfKit pdf;
  QString amount(const QString& line) const {
    return pdf.GetFormFieldValueByTitle(line + u"-d") + u'.' + pdf.GetFormFieldValueByTitle(line + u"-c");
  }
  QString caption(const QString& line) const { return pdf.FieldCaption(line + u"-d"); }
};

// How often a figure is printed on a page of the file.
qsizetype timesPrinted(const QString& file, int page, const QString& figure) {
  return test::pdf::pageText(file, page).count(figure);
}

class CovidYears : public federaltest::SampleGathering {
 protected:
  void SetUp() override {
    SampleGathering::SetUp();
    useCompany(federaltest::sampleCompanyIn2020And2021());
    readyToViewForm();
  }
  void TearDown() override {
    base::unloadAllForms();
    SampleGathering::TearDown();
  }
  // View Details, its COVID Info, the worksheet `sheet` as `inSheet` leaves it, then the details' OK;
  // View Form after it, and the return read back.
  void throughTheWorksheet(const QString& details, const QString& sheet,
                           std::function<void(QWidget*)> inSheet, const QString& file, ReadBack& r) {
    port->onModal(details, [](QWidget* d) {
      button(d, "Command2")->click();  // COVID Info
      button(d, "Command1")->click();  // OK
    });
    port->onModal(sheet, std::move(inSheet));
    w->Command10->click();
    ASSERT_TRUE(port->allUsed());
    viewForm();
    ASSERT_TRUE(port->allUsed()) << "no message";
    ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, file, r.pdf));
  }
};

// Sick leave after March 31, 2021 typed on the worksheet's lines 23 and 24: the 941 prints it there
// and leaves the family leave lines 26 to 28 empty.
TEST_F(CovidYears, The941OfTheSecondQuarterOf2021KeepsSickLeaveOffTheFamilyLeaveLines) {
  choose(20, 2021, 2);
  port->expectMessage(u"Do you need a 941 Schedule B?"_s, base::Answer::No);
  pressGetPayrollData();
  ASSERT_TRUE(port->allUsed());
  const QString file = shell::WorkDir + u"FilledIn941.pdf"_s;
  ReadBack r;
  ASSERT_NO_FATAL_FAILURE(throughTheWorksheet(
      u"frm941New"_s, u"frmCovid20212"_s,
      [](QWidget* sheet) {
        auto* s = static_cast<CovidWorksheet*>(sheet);
        EXPECT_EQ(s->label("Label12")->text(), u"23 Sick Wages after 3-31-2021");
        EXPECT_EQ(s->label("Label16")->text(), u"26 Leave Wages after 3-31-2021");
        typeInWorksheet(sheet, {{"Text10", "1960"}, {"Text11", "120"}});
      },
      file, r));
  EXPECT_EQ(r.amount(u"f-23"_s), u"1,960.00");
  EXPECT_EQ(r.amount(u"f-24"_s), u"120.00");
  EXPECT_TRUE(r.caption(u"f-23"_s).startsWith(u"23 Qualified sick leave wages"))
      << r.caption(u"f-23"_s).toStdString();
  EXPECT_TRUE(r.caption(u"f-24"_s).startsWith(u"24 ")) << r.caption(u"f-24"_s).toStdString();
  for (const QString& line : {u"f26"_s, u"f27"_s, u"f28"_s}) {
    EXPECT_EQ(r.amount(line), u".") << line.toStdString();
    EXPECT_TRUE(r.caption(line).startsWith(line.mid(1) + u' ')) << r.caption(line).toStdString();
  }
  EXPECT_TRUE(r.caption(u"f26"_s).contains(u"family leave"));
  EXPECT_FALSE(r.pdf.HasFormField(u"f23-d"_s)) << "no line of 2020's meaning on this form";
  EXPECT_EQ(timesPrinted(file, 3, u"1,960"_s), 1) << "once, on line 23";
}

// The 2021 Form 944: health plan expenses of sick leave (line 15), wages for the retention credit
// (line 17) and sick leave after March 31 (line 19), each printed once under the 944's own number.
TEST_F(CovidYears, The944Of2021PrintsEachCovidFigureOnceUnderItsOwnNumber) {
  choose(50, 2021, 0);
  pressGetPayrollData();
  ASSERT_TRUE(port->allUsed());
  const QString file = shell::WorkDir + u"FilledIn944.pdf"_s;
  ReadBack r;
  ASSERT_NO_FATAL_FAILURE(throughTheWorksheet(
      u"frm944New"_s, u"frmCovid2021944"_s,
      [](QWidget* sheet) {
        typeInWorksheet(sheet, {{"Text6", "120"}, {"Text8", "20000"}, {"Text10", "1960"}});
      },
      file, r));
  const struct {
    const char* line;
    const char* amount;
    const char* number;
  } lines[] = {
      {"f19", "120.00", "15 "},  {"f21", "20,000.00", "17 "}, {"f019", "1,960.00", "19 "},
      {"f020", ".", "20 "},      {"f022", ".", "22 "},        {"f11d", nullptr, "8g "},
      {"f13e", nullptr, "10h "}, {"f13g", nullptr, "10j "},
  };
  for (const auto& l : lines) {
    const QString line = QString::fromLatin1(l.line);
    if (l.amount) {
      EXPECT_EQ(r.amount(line), QString::fromLatin1(l.amount)) << l.line;
    }
    EXPECT_TRUE(r.caption(line).startsWith(QString::fromLatin1(l.number)))
        << l.line << ": " << r.caption(line).toStdString();
  }
  for (const char* gone : {"f23-d", "f24-d", "f25-d", "f13b-d", "f2_29(0)", "TotDollars"})
    EXPECT_FALSE(r.pdf.HasFormField(QString::fromLatin1(gone))) << gone << ": no such line on the 2021 form";
  EXPECT_TRUE(r.pdf.FieldCaption(u"f1_57(0)"_s).startsWith(u"11 Balance due"));
  EXPECT_EQ(timesPrinted(file, 2, u"1,960"_s), 1);
  EXPECT_EQ(timesPrinted(file, 2, u"20,000"_s), 1);
}

// The farm of the sample company moved back too, its 943 made through the main window's frame.
class CovidYearsFarm : public federaltest::Farm943Gathering {
 protected:
  void SetUp() override {
    Farm943Gathering::SetUp();
    static const std::shared_ptr<const qbtest::qb::Company> farm = federaltest::makeFarm(
        federaltest::FarmDeposits::TwoDaysLaterButTheYearsLast, *federaltest::sampleCompanyIn2020And2021());
    useCompany(farm);
    readyToViewForm();
    federal::covid::installCovidCommands();  // the main window's COVID Info, as the program starts
  }
  void TearDown() override {
    base::unloadAllForms();
    Farm943Gathering::TearDown();
  }
  QString result() const { return shell::WorkDir + u"FilledIn943.pdf"; }
  // The balance due less the overpayment of the return as filled.
  Currency owed(const ReadBack& r) const {
    const auto of = [&](const QString& line) { return Currency::parse(r.amount(line)).value_or(Currency()); };
    return Currency::parse(r.pdf.GetFormFieldValueByTitle(u"f1-29"_s) + u'.' +
                           r.pdf.GetFormFieldValueByTitle(u"f1-30"_s))
               .value_or(Currency()) -
           of(u"f16"_s);
  }
};

// In 2020 the worksheet's line 24 is what the 943 adds to its payments, the employees' deferred share
// of social security tax, and is captioned so with the 943's line 14c, whatever quarter the main
// window shows; line 25 has no line on the 943.
TEST_F(CovidYearsFarm, The943Of2020CaptionsTheDeferredEmployeeShareItAddsToThePayments) {
  gather943(2020);
  viewForm();
  ASSERT_TRUE(port->allUsed());
  ReadBack before;
  ASSERT_TRUE(before.pdf.LoadFromFile(result()));
  const Currency owedBefore = owed(before);

  port->onModal(u"frmCovid"_s, [](QWidget* sheet) {
    auto* s = static_cast<CovidWorksheet*>(sheet);
    EXPECT_EQ(s->label("Label13")->text(), u"14c Deferred amount employee SS tax");
    EXPECT_EQ(s->label("Label6")->text(), u"14d Refundable Credit Sick and Family Leave Wages");
    typeInWorksheet(sheet, {{"Text11", "5000"}});
    EXPECT_FALSE(s->box("Text12")->isVisible()) << "no line 25 on the 943";
  });
  button(w, "Command17")->click();  // COVID Info
  ASSERT_TRUE(port->allUsed());

  viewForm();
  ASSERT_TRUE(port->allUsed());
  ReadBack r;
  ASSERT_TRUE(r.pdf.LoadFromFile(result()));
  EXPECT_EQ(r.amount(u"f24"_s), u"5,000.00");
  EXPECT_TRUE(r.caption(u"f24"_s).startsWith(u"Deferred amount of the employee share"));
  EXPECT_EQ(owed(r), owedBefore - Currency::fromDollars(5000)) << "paid by the deferral, once";
  EXPECT_EQ(r.amount(u"f25"_s), u".");
}

// From 2021 the annual worksheet shows every row of its form whatever quarter the main window shows:
// the health plan expenses of sick leave after March 31 are typed, and the sick leave wages are
// printed on their own line alone, not on the Form 5884-C line as well.
TEST_F(CovidYearsFarm, The943Of2021TakesTheLinesOfLeaveAfterMarchOnceEach) {
  gather943(2021);
  button(w, "Command17")->click();  // COVID Info, beside the frame
  ASSERT_TRUE(port->allUsed());
  auto* sheet = base::Form<federal::covid::frmCovid2021944>::peek();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->label("Label12")->text(), u"22 Sick Wages after 3-31-2021");
  EXPECT_EQ(sheet->label("Label13")->text(), u"23 Expenses allocable to line 22 above");
  ASSERT_NO_FATAL_FAILURE(typeInWorksheet(sheet, {{"Text10", "1960"}, {"Text11", "120"}}));

  viewForm();
  ASSERT_TRUE(port->allUsed());
  ReadBack r;
  ASSERT_TRUE(r.pdf.LoadFromFile(result()));
  EXPECT_EQ(r.amount(u"f019"_s), u"1,960.00");
  EXPECT_EQ(r.amount(u"f020"_s), u"120.00");
  for (const QString& line : {u"f23"_s, u"f24"_s, u"f25"_s, u"f022"_s})
    EXPECT_EQ(r.amount(line), u".") << line.toStdString() << " holds nothing typed for it";
  EXPECT_EQ(timesPrinted(result(), 2, u"1,960"_s), 1);
}

}  // namespace
