// The Arizona withholding forms' PDF fields from the returns they hold, and the sample company's
// A1-QRT and A1-WP gathered, reviewed and corrected, and read back, through the main window.

#include "base/forms.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "quickbooks/company.h"
#include "state_gathering.h"
#include "states/az/frma1qrt.h"
#include "states/az/withholdingpdf.h"
#include "states/common/paymentdialog.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"
#include "support/typing.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace az = states::az;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

az::A1QrtReturn a1Qrt(az::Schedule schedule) {
  az::A1QrtReturn r;
  r.year = 2025;
  r.quarter = u"1"_s;
  r.ein = u"86-1234567"_s;
  r.addressBlock = u"Saguaro Supply\r\n1 Central Ave\r\nPhoenix, AZ 85004\r\n\r\n"_s;
  r.preparerAddressLine = u"9 Elm St Tempe AZ  85281"_s;
  r.payroll = Currency();
  r.withheld = amt("363.90");
  r.payments = amt("300");
  r.taxDue = amt("63.90");
  r.schedule = schedule;
  r.liability[10] = amt("60.65");        // month 1, day 10
  r.liability[31] = amt("-5");           // month 1, day 31: a correction
  r.liability[62 + 2] = amt("1234.56");  // month 3, day 2
  r.liability[94] = amt("55.65");
  r.liability[96] = amt("1234.56");
  r.payment = Currency();
  return r;
}

TEST(ArizonaReturnFields, TheScheduleChosenDecidesTheLiabilityFields) {
  const dispatch::FormFields q = az::a1QrtFields(a1Qrt(az::Schedule::Quarterly));
  const std::pair<const char*, const char*> common[] = {
      {"1", "86-1234567"},
      {"3", "1"},
      {"4", "2"},
      {"5", "0"},
      {"6", "2"},
      {"7", "5"},
      {"11", "0"},
      {"12", "00"},
      {"21", "363"},
      {"22", "90"},
      {"23", "300"},
      {"24", "00"},
      {"25", "63"},
      {"26", "90"},
      {"33", "9 Elm St Tempe AZ  "},
      {"34", "85281"},
      {"Amount of Payment", "$0.00"},
  };
  for (const auto& [title, value] : common)
    EXPECT_EQ(q.value(QString::fromLatin1(title)), QString::fromLatin1(value)) << title;
  EXPECT_EQ(q.value(u"A1"_s), u"Saguaro Supply\r\n1 Central Ave\r\nPhoenix, AZ 85004\r\n\r\n");
  EXPECT_EQ(q.value(u"13"_s), u"363");
  for (const char* unset : {"15", "A", "45", "97", "8", "9", "10"})
    EXPECT_FALSE(q.has(QString::fromLatin1(unset))) << unset;

  const dispatch::FormFields m = az::a1QrtFields(a1Qrt(az::Schedule::Monthly));
  EXPECT_FALSE(m.has(u"13"_s));
  EXPECT_EQ(m.value(u"15"_s), u"55") << "the month's days added, the correction with them";
  EXPECT_EQ(m.value(u"16"_s), u"65");
  EXPECT_EQ(m.value(u"17"_s), u"0");
  EXPECT_EQ(m.value(u"19"_s), u"1,234");
  for (const char* unset : {"A", "53", "97", "161"}) EXPECT_FALSE(m.has(QString::fromLatin1(unset))) << unset;

  const dispatch::FormFields s = az::a1QrtFields(a1Qrt(az::Schedule::SemiWeekly));
  EXPECT_EQ(s.value(u"A"_s), u"Yes");
  EXPECT_EQ(s.value(u"53"_s), u"60") << "day 10 of month 1";
  EXPECT_EQ(s.value(u"54"_s), u"65");
  EXPECT_EQ(s.value(u"95"_s), u"-5") << "a negative day keeps its sign";
  EXPECT_EQ(s.value(u"165"_s), u"1,234");
  EXPECT_EQ(s.value(u"166"_s), u"56");
  EXPECT_FALSE(s.has(u"35"_s)) << "a day without a liability";
  EXPECT_FALSE(s.has(u"53a"_s));
  EXPECT_EQ(s.value(u"97"_s), u"55");
  EXPECT_EQ(s.value(u"161"_s), u"0") << "every month's total, zero too";
  EXPECT_EQ(s.value(u"162"_s), u"00");
  EXPECT_EQ(s.value(u"225"_s), u"1,234");

  az::A1QrtReturn r = a1Qrt(az::Schedule::OneBankingDay);
  r.amended = r.addressChange = r.finalReturn = true;
  r.preparerAddressLine = u"85281"_s;
  r.payment = amt("1234.5");
  const dispatch::FormFields b = az::a1QrtFields(r);
  EXPECT_EQ(b.value(u"53a"_s), u"X");
  EXPECT_EQ(b.value(u"165a"_s), u"X");
  EXPECT_FALSE(b.has(u"35a"_s));
  for (const char* ticked : {"8", "9", "10"})
    EXPECT_EQ(b.value(QString::fromLatin1(ticked)), u"Yes") << ticked;
  EXPECT_FALSE(b.has(u"33"_s)) << "an address line of five characters is not split";
  EXPECT_FALSE(b.has(u"34"_s));
  EXPECT_EQ(b.value(u"Amount of Payment"_s), u"$1,234.50");
}

// The sample company's first quarter of 2025 through the main window: Get Payroll Data, the A1-QRT
// reviewed and its payroll corrected in View Details, View Form; then the A1-WP with an amount typed
// in its payment dialog. One employee has Arizona tax withheld, 60.65 every other Friday, and each
// month's tax is paid the month after.
class SampleArizonaWithholding : public statestest::StateGathering {
 protected:
  void TearDown() override {
    base::unloadAllForms();
    StateGathering::TearDown();
  }
};

TEST_F(SampleArizonaWithholding, TheFirstQuarterOf2025SemiWeekly) {
  choose(37, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(u"94-3176582"_s);
  port->onModal(u"frmA1QRT"_s, [](QWidget* form) {
    auto* f = static_cast<az::frmA1QRT*>(form);
    EXPECT_EQ(f->box("Text2")->text(), u"363.90");
    EXPECT_EQ(f->box("Text3")->text(), u"363.90");
    EXPECT_EQ(f->box("Text6")->text(), u"0.00");
    f->box("Text1")->setText(u"20,000.00"_s);  // as the box leaves a corrected payroll
    f->option("Option3")->setChecked(true);
    f->check("Check2")->setChecked(true);
    f->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(
      dispatchtest::expectShownAndLoad(reader, shell::WorkDir + u"FilledInA1QRT.pdf"_s, pdf));
  const std::pair<const char*, const char*> expected[] = {
      {"3", "1"},
      {"4", "2"},
      {"7", "5"},
      {"11", "20,000"},
      {"12", "00"},
      {"9", "Yes"},
      {"8", "Off"},
      {"A", "Yes"},
      {"15", "121"},
      {"16", "30"},
      {"21", "363"},
      {"22", "90"},
      {"23", "363"},
      {"25", "0"},
      {"26", "00"},
      // January 10 and 24, February 7 and 21, March 7 and 21.
      {"53", "60"},
      {"54", "65"},
      {"81", "60"},
      {"111", "60"},
      {"139", "60"},
      {"175", "60"},
      {"203", "60"},
      {"35", ""},
      {"97", "121"},
      {"98", "30"},
      {"161", "121"},
      {"225", "121"},
      {"Amount of Payment", "$0.00"},
  };
  for (const auto& [title, value] : expected)
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(QString::fromLatin1(title)), QString::fromLatin1(value)) << title;
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"1"_s), box("Text11")->text().trimmed());
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"28"_s), u"(415) 555-0142") << "the company's phone";
  EXPECT_TRUE(pdf.GetFormFieldValueByTitle(u"A1"_s).startsWith(box("Text3")->text().trimmed() + u"\r\n"));
  dispatchtest::keepRendering(shell::WorkDir + u"FilledInA1QRT.pdf"_s, u"SampleAZA1QRT-2025Q1-page1"_s);
}

// What is sent with the return is the tax still due, never the tax withheld again: the quarter's
// deposits as gathered (they cover it), more paid than withheld (the tax due is the overpayment,
// with its minus sign, and nothing is sent), a payment corrected to part of the tax in View
// Details, and none at all (a quarterly depositor who pays with the return).
TEST_F(SampleArizonaWithholding, TheAmountOfPaymentIsTheTaxStillDue) {
  const struct {
    const char* typedPayments;  // nullptr: as gathered
    const char* taxDue;
    const char* amountOfPayment;
  } cases[] = {
      {nullptr, "0.00", "$0.00"},
      {"500.00", "-136.10", "$0.00"},
      {"300.00", "63.90", "$63.90"},
      {"0.00", "363.90", "$363.90"},
  };
  choose(37, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(u"94-3176582"_s);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typedPayments ? c.typedPayments : "as gathered");
    port->onModal(u"frmA1QRT"_s, [&c](QWidget* form) {
      auto* f = static_cast<az::frmA1QRT*>(form);
      EXPECT_EQ(f->box("Text2")->text(), u"363.90");
      if (c.typedPayments) {
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        test::typeAndLeave(f->box("Text3"), QString::fromLatin1(c.typedPayments), f->box("Text4"));
      }
      EXPECT_EQ(f->box("Text6")->text(), QString::fromLatin1(c.taxDue));
      f->findChild<QPushButton*>(u"Command1"_s)->click();
    });
    w->Command10->click();
    ASSERT_TRUE(port->allUsed());

    reader.starts.clear();
    viewForm();
    ASSERT_TRUE(port->allUsed()) << "no message";
    platform::pdfkit::PdfKit pdf;
    ASSERT_NO_FATAL_FAILURE(
        dispatchtest::expectShownAndLoad(reader, shell::WorkDir + u"FilledInA1QRT.pdf"_s, pdf));
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"25"_s) + u'.' + pdf.GetFormFieldValueByTitle(u"26"_s),
              QString::fromLatin1(c.taxDue))
        << "line 4, the tax due";
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"Amount of Payment"_s), QString::fromLatin1(c.amountOfPayment));
  }
}

TEST_F(SampleArizonaWithholding, ThePaymentOfTheFirstQuarterWithATypedAmount) {
  choose(36, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(u"94-3176582"_s);
  const QString phone = quickbooks::CompanyPhone;
  ASSERT_FALSE(phone.isEmpty()) << "the sample company has a phone";
  port->onModal(u"frmA1WP"_s, [](QWidget* form) {
    auto* f = static_cast<states::common::frmA1WP*>(form);
    EXPECT_EQ(f->box("Text1")->text(), u"363.90");
    f->box("Text1")->setText(u"2500"_s);
    f->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());
  EXPECT_FALSE(base::Form<states::common::frmA1WP>::loaded());
  EXPECT_EQ(quickbooks::CompanyPhone, phone);

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(
      dispatchtest::expectShownAndLoad(reader, shell::WorkDir + u"FilledInA1WP.pdf"_s, pdf));
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"Amount of Payment"_s), u"$2,500.00");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"State Withholding Number"_s), u"94-3176582");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"EIN"_s), box("Text11")->text().trimmed());
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"Qtr"_s), u"1");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"Year"_s), u"2025");
  EXPECT_TRUE(
      pdf.GetFormFieldValueByTitle(u"Taxpayer Information"_s).startsWith(box("Text3")->text().trimmed()));
}

}  // namespace
