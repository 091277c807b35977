// The Alabama withholding returns' PDF fields from the returns their dialogs hold, and the sample
// company's gathered, reviewed and corrected, and read back, through the main window.

#include "base/forms.h"
#include "base/maskeddatebox.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "state_gathering.h"
#include "states/al/frmala1.h"
#include "states/al/frmala3.h"
#include "states/al/withholdingpdf.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"
#include "support/typing.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace al = states::al;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

al::QuarterReturn quarterReturn() {
  al::QuarterReturn r;
  r.year = 2025;
  r.quarter = u"1"_s;
  r.from = u"01/01/2025"_s;
  r.to = u"03/31/2025"_s;
  r.company = {.name = u"Magnolia Grove Hardware"_s,
               .street = u"100 Main Street"_s,
               .cityLine = u"Mobile, AL 36602"_s,
               .ein = u"63-1234567"_s,
               .street2 = u"Suite 300"_s};
  r.stateId = u"R009437216"_s;
  r.employees = u"1,250"_s;
  r.lines.withheld = amt("1234.50");
  r.lines.payments = amt("1334.50");
  r.totalDue = amt("-100");
  r.remitted = Currency();
  return r;
}

TEST(AlabamaReturnFields, TheQuarterlyReturnSplitsEachLineIntoDollarsAndCents) {
  const dispatch::FormFields f = al::quarterFields(quarterReturn());
  const std::pair<const char*, const char*> expected[] = {
      {"TotEmployees", "1,250"},
      {"3D", "1,234"},
      {"3C", "50"},
      {"4D", "1,334"},
      {"4C", "50"},
      {"5D", "0"},
      {"5C", "00"},
      {"8D", "-100"},
      {"8C", "00"},
      {"9D", "0"},
      {"9C", "00"},
      {"N1", "Magnolia Grove Hardware"},
      {"N2", "100 Main Street, Suite 300"},
      {"N3", "Mobile, AL 36602"},
      {"acctid", "R009437216"},
      {"period", "01/01/2025-03/31/2025"},
      {"duedate", "04-30-2025"},
  };
  for (const auto& [title, value] : expected)
    EXPECT_EQ(f.value(QString::fromLatin1(title)), QString::fromLatin1(value)) << title;
  EXPECT_FALSE(f.has(u"Final"_s)) << "a box left clear is left as the template has it";
  EXPECT_FALSE(f.has(u"EFT"_s));

  al::QuarterReturn monthly = quarterReturn();
  monthly.monthly = true;
  monthly.finalReturn = monthly.paidByEft = true;
  const dispatch::FormFields m = al::quarterFields(monthly);
  EXPECT_FALSE(m.has(u"4D"_s));
  EXPECT_FALSE(m.has(u"4C"_s));
  EXPECT_FALSE(m.has(u"duedate"_s));
  EXPECT_EQ(m.value(u"Final"_s), u"Yes");
  EXPECT_EQ(m.value(u"EFT"_s), u"Yes");
  EXPECT_EQ(m.value(u"3D"_s), u"1,234");
}

TEST(AlabamaReturnFields, DueTheLastDayOfTheMonthAfterTheQuarter) {
  EXPECT_EQ(al::a1DueDate(2025, u"1"_s), u"04-30-2025");
  EXPECT_EQ(al::a1DueDate(2025, u"2"_s), u"07-31-2025");
  EXPECT_EQ(al::a1DueDate(2025, u"3"_s), u"10-31-2025");
  EXPECT_EQ(al::a1DueDate(2025, u"4"_s), u"01-31-2026");
}

TEST(AlabamaReturnFields, TheReconciliationWritesEachAmountWhole) {
  al::YearReturn r;
  r.year = 2025;
  r.employees = u"3"_s;
  r.withheld[0] = amt("1234.5");
  r.payments[11] = amt("99.99");
  r.balance.withheld = amt("1234.5");
  r.balance.payments = amt("99.99");
  r.balance.due = amt("1134.51");
  const dispatch::FormFields f = al::yearFields(r);
  EXPECT_EQ(f.value(u"Year"_s), u"2025");
  EXPECT_EQ(f.value(u"DueDate"_s), u"01-31-2026");
  EXPECT_EQ(f.value(u"NoOfEmployees"_s), u"3");
  EXPECT_EQ(f.value(u"JanW"_s), u"1,234.50");
  EXPECT_EQ(f.value(u"JanP"_s), u"0.00") << "a month without activity";
  EXPECT_EQ(f.value(u"DecP"_s), u"99.99");
  EXPECT_EQ(f.value(u"TotW"_s), u"1,234.50");
  EXPECT_EQ(f.value(u"TotP"_s), u"99.99");
  EXPECT_EQ(f.value(u"TotA"_s), u"1,134.51");
  EXPECT_EQ(f.value(u"Total"_s), u"0.00");
  QStringList months;
  for (const auto& [title, value] : f.values()) {
    if (title.size() == 4 && (title.endsWith(u'W') || title.endsWith(u'P')) && title != u"TotW" &&
        title != u"TotP")
      months << title;
  }
  EXPECT_EQ(months.join(u' '),
            u"JanW JanP FebW FebP MarW MarP AprW AprP MayW MayP JunW JunP JulW JulP AugW "
            u"AugP SepW SepP OctW OctP NovW NovP DecW DecP");
}

// The sample company's Alabama withholding through the main window: Get Payroll Data, the figures
// reviewed (and corrected) in View Details, then View Form and the filled return read back. The
// company withholds Alabama tax for one employee and pays each month's tax in the month after.
class SampleAlabamaWithholding : public statestest::StateGathering {
 protected:
  void TearDown() override {
    base::unloadAllForms();
    StateGathering::TearDown();
  }
  // Types into a box of a dialog shown for the purpose, then moves the focus to `next`.
  static void typeAndLeave(QWidget* form, QLineEdit* box, const QString& text, QLineEdit* next) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    next->setFocus(Qt::TabFocusReason);
  }
  void readBack(const QString& name, platform::pdfkit::PdfKit& pdf) {
    ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, shell::WorkDir + name, pdf));
    reader.starts.clear();
  }
  // The employer fields every return carries.
  void expectEmployer(const platform::pdfkit::PdfKit& pdf) {
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"N1"_s), box("Text3")->text().trimmed());
    // The company has two street lines: both stand on the second line, the city line on the third.
    ASSERT_FALSE(box("Text8")->text().trimmed().isEmpty());
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"N2"_s),
              box("Text6")->text().trimmed() + u", "_s + box("Text7")->text().trimmed());
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"N3"_s), box("Text8")->text().trimmed());
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"acctid"_s), u"R009437216");
  }
};

TEST_F(SampleAlabamaWithholding, TheFirstQuarterOf2025IsPaidInFull) {
  choose(32, 2025, 1);
  pressGetPayrollData();
  // The State Employer ID is the company's Alabama withholding account, not its unemployment account.
  EXPECT_EQ(box("Text1")->text(), u"R009437216");
  port->onModal(u"frmALA1"_s, [](QWidget* form) {
    auto* f = static_cast<al::frmALA1*>(form);
    EXPECT_EQ(f->windowTitle(), u"AL-A1 Details");
    EXPECT_EQ(f->box("Text1")->text(), u"1");
    EXPECT_EQ(f->box("Text2")->text(), u"363.83") << "January to March";
    EXPECT_EQ(f->box("Text3")->text(), u"363.83") << "paid through the end of each month";
    EXPECT_EQ(f->box("Text7")->text(), u".00");
    f->check("Check2")->setChecked(true);
    f->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(readBack(u"FilledInA1.pdf"_s, pdf));
  const std::pair<const char*, const char*> expected[] = {
      {"TotEmployees", "1"},
      {"3D", "363"},
      {"3C", "83"},
      {"4D", "363"},
      {"4C", "83"},
      {"8D", "0"},
      {"8C", "00"},
      {"9D", "0"},
      {"9C", "00"},
      {"EFT", "Yes"},
      {"Final", "Off"},
      {"period", "01/01/2025-03/31/2025"},
      {"duedate", "04-30-2025"},
  };
  for (const auto& [title, value] : expected)
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(QString::fromLatin1(title)), QString::fromLatin1(value)) << title;
  expectEmployer(pdf);
  dispatchtest::keepRendering(shell::WorkDir + u"FilledInA1.pdf"_s, u"SampleALA1-2025Q1-page1"_s);
}

// A State Employer ID typed for Alabama is remembered for Alabama only: the next state's report
// never shows it.
TEST_F(SampleAlabamaWithholding, AnIdTypedForAlabamaIsNotShownForGeorgia) {
  choose(32, 2025, 1);
  pressGetPayrollData();
  test::typeAndLeave(box("Text1"), u"R009437299"_s, box("Text11"));
  choose(5, 2025, 1);
  pressGetPayrollData();
  EXPECT_EQ(box("Text1")->text().trimmed(), QString()) << "the company has no Georgia account";
  choose(32, 2025, 1);
  pressGetPayrollData();
  EXPECT_TRUE(box("Text1")->text() == u"R009437299" || box("Text1")->text() == u"R009437216")
      << "Alabama's own: " << box("Text1")->text().toStdString();
}

TEST_F(SampleAlabamaWithholding, AMonthlyReturnOwesTheMonthsTaxAndAFreshChoiceWantsANewGathering) {
  // The quarter the list chose is no month: the return is not gathered for it.
  choose(34, 2025, 1);
  port->expectMessage(
      u"The Alabama A-6 is made for one month, not a quarter: type the first and last day of the month "
      u"into From and To (as 01/01/2025 and 01/31/2025)."_s,
      base::Answer::Ok, u"Invalid Date"_s);
  w->Command3->click();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(base::Form<al::frmALA1>::peek(), nullptr) << "nothing gathered";

  w->MaskedEdit2->setText(u"01/31/2025"_s);
  pressGetPayrollData();
  box("Text1")->setText(u"R009437216"_s);
  auto* f = base::Form<al::frmALA1>::peek();
  ASSERT_NE(f, nullptr) << "filled by the gathering";
  EXPECT_EQ(f->windowTitle(), u"AL-A6 Details");
  EXPECT_EQ(f->box("Text2")->text(), u"124.22");
  ASSERT_NO_FATAL_FAILURE(typeAndLeave(f, f->box("Text5"), u"10"_s, f->box("Text8")));
  EXPECT_EQ(f->box("Text9")->text(), u"134.22");
  f->hide();

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(readBack(u"FilledInA6.pdf"_s, pdf));
  const std::pair<const char*, const char*> expected[] = {
      {"TotEmployees", "1"}, {"3D", "124"}, {"3C", "22"},  {"6D", "10"}, {"6C", "00"},
      {"8D", "134"},         {"8C", "22"},  {"9D", "134"}, {"9C", "22"}, {"period", "01/01/2025-01/31/2025"},
  };
  for (const auto& [title, value] : expected)
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(QString::fromLatin1(title)), QString::fromLatin1(value)) << title;
  expectEmployer(pdf);

  // Choosing the report again discards the corrected dialog: View Form waits for a new gathering,
  // and a return built all the same says why there is none.
  choose(34, 2025, 1);
  w->MaskedEdit2->setText(u"01/31/2025"_s);
  EXPECT_FALSE(base::Form<al::frmALA1>::loaded());
  EXPECT_FALSE(w->Command1->isEnabled());
  port->expectMessage(u"There are no figures for this return yet. Click Get Payroll Data, then View Form."_s);
  EXPECT_FALSE(al::CreateALA6ViaAcrobat().isMade());
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(shell::WorkDir + u"FilledInA6.pdf"_s)) << "no earlier return is left";
  EXPECT_TRUE(reader.starts.empty());
}

TEST_F(SampleAlabamaWithholding, TheYear2025WithACorrectedDecemberPayment) {
  choose(33, 2025, 0);
  pressGetPayrollData();
  box("Text1")->setText(u"R009437216"_s);
  port->onModal(u"frmALA3"_s, [&](QWidget* form) {
    auto* f = static_cast<al::frmALA3*>(form);
    EXPECT_EQ(f->box("Text1")->text(), u"1");
    EXPECT_EQ(f->monthBox(0)->text(), u"124.22");
    EXPECT_EQ(f->monthBox(11)->text(), u"123.11");
    EXPECT_EQ(f->monthBox(23)->text(), u"123.11") << "December's tax paid in January, through December";
    EXPECT_EQ(f->monthBox(25)->text(), u"1,586.14");
    EXPECT_EQ(f->monthBox(24)->text(), u"1,586.14");
    ASSERT_NO_FATAL_FAILURE(typeAndLeave(f, f->monthBox(23), u"223.11"_s, f->box("Text1")));
    EXPECT_EQ(f->monthBox(27)->text(), u"100.00");
    f->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(payroll::MonthlyPayments[12], amt("223.11")) << "the correction is the year's figure";

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(readBack(u"FilledInA3.pdf"_s, pdf));
  const std::pair<const char*, const char*> expected[] = {
      {"Year", "2025"},     {"DueDate", "01-31-2026"}, {"NoOfEmployees", "1"}, {"JanW", "124.22"},
      {"JanP", "124.22"},   {"MayW", "181.91"},        {"DecW", "123.11"},     {"DecP", "223.11"},
      {"TotW", "1,586.14"}, {"TotP", "1,686.14"},      {"TotA", "0.00"},       {"Total", "100.00"},
  };
  for (const auto& [title, value] : expected)
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(QString::fromLatin1(title)), QString::fromLatin1(value)) << title;
  expectEmployer(pdf);
}

}  // namespace
