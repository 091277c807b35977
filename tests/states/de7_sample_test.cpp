// The California annual returns end to end through the main window against the simulated
// QuickBooks: "Get Payroll Data", "View Form", then the produced PDF read back field by field and its
// first page rendered. The DE-3HW is the sample company's 2025. The DE-7 is no longer filed after
// 2010, so Get Payroll Data refuses the sample company's own years; its 2025 payroll is dated back to
// 2010 for the DE-7, which also goes through the "DE-7 Details" dialog once.

#include "base/format.h"
#include "base/maskeddatebox.h"
#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "state_gathering.h"
#include "states/ca/catotals.h"
#include "states/ca/companycolumns.h"
#include "states/common/companyrecord.h"
#include "states/common/fieldformats.h"
#include "support/currency_print.h"
#include "support/pdf_support.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
namespace qb = platform::qbsdk;

// The sample company with its 2025 payroll dated fifteen years earlier (2025 and 2010 have the same
// calendar), and nothing else of its payroll.
std::shared_ptr<const qb::Company> sampleCompanyIn2010() {
  const qb::Company& sample = *qbtest::sampleCompany();
  qb::Company c;
  c.info = sample.info;
  c.accounts = sample.accounts;
  c.items = sample.items;
  c.employees = sample.employees;
  c.vendors = sample.vendors;
  for (qb::Employee& e : c.employees) {
    e.hiredDate = e.hiredDate.addYears(-15);
    e.releasedDate = e.releasedDate.addYears(-15);
  }
  for (const qb::Transaction& t : sample.transactions()) {
    if (t.date.year() != 2025 && t.paidThrough.year() != 2025) continue;
    qb::Transaction moved = t;
    moved.date = t.date.addYears(-15);
    moved.paidThrough = t.paidThrough.addYears(-15);
    c.addTransaction(moved, sample.linesOf(t));
  }
  c.finish();
  return std::make_shared<const qb::Company>(std::move(c));
}

class CaAnnualSample : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }

  // "Get Payroll Data" for an annual California return, with its two reminders.
  void gather(int code, int year) {
    choose(code, year, 0);
    port->expectMessage(QStringLiteral("Please verify Total Previous Payments."), base::Answer::Ok,
                        QStringLiteral("REMINDER"))
        .expectMessage(QStringLiteral("Please verify that your SUI and ETT Rates are correct for the Period"),
                       base::Answer::Ok, QStringLiteral("REMINDER"));
    pressGetPayrollData();
    ASSERT_EQ(shell::ContinueFlag, u"Y");
    ASSERT_GT(payroll::CaUiWages, Currency()) << "California wages gathered";
    // The state employer account number is the user's to type.
    box("Text1")->setText(QStringLiteral("123-4567-8"));
  }
  // "View Form"; the return must be shown and nothing else said.
  QString viewReturn(const QString& result) {
    reader.starts.clear();
    viewForm();
    EXPECT_TRUE(port->allUsed());
    EXPECT_EQ(shell::ContinueFlag, u"Y");
    const QString path = shell::WorkDir + result;
    EXPECT_EQ(reader.starts.size(), 1u);
    if (!reader.starts.empty()) {
      EXPECT_EQ(reader.starts[0].arguments, QStringList{QDir::toNativeSeparators(path)});
    }
    return path;
  }
  static QString field(const QString& pdf, const char* title) {
    platform::pdfkit::PdfKit kit;
    EXPECT_TRUE(kit.LoadFromFile(pdf));
    return kit.GetFormFieldValueByTitle(QString::fromLatin1(title));
  }
  // The rate in a main-window box as the record takes it.
  Currency rateIn(const char* name) {
    return Currency::parse(box(name)->text().remove(u'%')).value_or(Currency());
  }
  QString companyLines() const {
    QStringList lines{box("Text3")->text().trimmed()};
    for (const char* name : {"Text6", "Text7", "Text8", "Text9"}) lines << box(name)->text().trimmed();
    return lines.join(u'\r');
  }
};

TEST_F(CaAnnualSample, HouseholdReturnOf2025ReadsBackFieldByField) {
  ASSERT_NO_FATAL_FAILURE(gather(44, 2025));
  const QString pdf = viewReturn(QStringLiteral("FilledInDE3HW.pdf"));

  const Currency uiRate = rateIn("Text15");
  const Currency ettRate = rateIn("Text16");
  const Currency sdiRate = *states::ca::sdiRateOfYear(2025);
  const Currency ui = states::ca::amountAtRate(payroll::CaUiWages, uiRate);
  const Currency ett = states::ca::amountAtRate(payroll::CaEttWages, ettRate);
  const Currency sdi = states::ca::amountAtRate(payroll::CaDiWages, sdiRate);
  const Currency previous = Currency::parse(box("Text14")->text()).value_or(Currency());
  const Currency subtotal = ui + ett + sdi + payroll::CaPitWithheld;
  EXPECT_EQ(field(pdf, "1"), u"12/31/2025");
  EXPECT_EQ(field(pdf, "4"), u"2025");
  EXPECT_EQ(field(pdf, "6"), u"123-4567-8");
  EXPECT_EQ(field(pdf, "5"), companyLines());
  EXPECT_EQ(field(pdf, "12"), states::common::plainAmount(payroll::PeriodTotalWages));
  EXPECT_EQ(field(pdf, "13"), states::common::plainAmount(payroll::CaUiWages));
  EXPECT_EQ(field(pdf, "16"), states::common::plainAmount(payroll::CaUiWages));
  EXPECT_EQ(field(pdf, "14"), states::common::ratePercent(uiRate));
  EXPECT_EQ(field(pdf, "15"), states::common::wideAmount(ui));
  EXPECT_EQ(field(pdf, "17"), states::common::ratePercent(ettRate));
  EXPECT_EQ(field(pdf, "18"), states::common::wideAmount(ett));
  EXPECT_EQ(field(pdf, "20"), u"1.20%");
  EXPECT_EQ(field(pdf, "19"), states::common::plainAmount(payroll::CaDiWages));
  EXPECT_EQ(field(pdf, "21"), states::common::wideAmount(sdi));
  EXPECT_EQ(field(pdf, "22"), states::common::plainAmount(payroll::CaPitWithheld));
  EXPECT_EQ(field(pdf, "23"), states::common::plainAmount(subtotal));
  EXPECT_EQ(field(pdf, "24"), states::common::plainAmount(previous));
  EXPECT_EQ(field(pdf, "25"), states::common::plainAmount(subtotal - previous));
  EXPECT_EQ(field(pdf, "7"), u"Off") << "the company has payroll";
  EXPECT_GT(payroll::CaPitWithheld, Currency());
  dispatchtest::keepRendering(pdf, QStringLiteral("FilledInDE3HW"));
}

TEST_F(CaAnnualSample, De7Of2010FollowsTheDetailsDialogIntoTheNextReturn) {
  useCompany(sampleCompanyIn2010());
  ASSERT_NO_FATAL_FAILURE(gather(2, 2010));
  // The From box left, as a user leaves it on the way to a button: the filing dates stay the year's.
  w->MaskedEdit1->editor()->setFocus(Qt::TabFocusReason);
  w->MaskedEdit2->editor()->setFocus(Qt::TabFocusReason);
  w->Command1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w->MaskEdBox3->text() + u'|' + w->MaskEdBox4->text(), u"12/31/2010|01/01/2011");
  ASSERT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("Check8"))->isChecked()) << "Use Acrobat Reader";
  QString pdf = viewReturn(QStringLiteral("FilledInDE71999.pdf"));
  const Currency uiRate = rateIn("Text15");
  const Currency ui = states::ca::amountAtRate(payroll::CaUiWages, uiRate);
  const Currency sdi = states::ca::amountAtRate(payroll::CaDiWages, *states::ca::sdiRateOfYear(2010));
  EXPECT_EQ(field(pdf, "1"), u"12/31/2010");
  EXPECT_EQ(field(pdf, "3"), u"01/31/2011");
  EXPECT_EQ(field(pdf, "year"), u"2010");
  EXPECT_EQ(field(pdf, "4"), u"123-4567-8");
  EXPECT_EQ(field(pdf, "5"), companyLines());
  EXPECT_EQ(field(pdf, "6"), box("Text11")->text().trimmed());
  EXPECT_EQ(field(pdf, "9"), states::common::plainAmount(payroll::PeriodTotalWages));
  EXPECT_EQ(field(pdf, "10"), states::common::ratePercent(uiRate));
  EXPECT_EQ(field(pdf, "11"), states::common::plainAmount(payroll::CaUiWages));
  EXPECT_EQ(field(pdf, "12"), states::common::wideAmount(ui));
  EXPECT_EQ(field(pdf, "F1"), u"1.10%");
  EXPECT_EQ(field(pdf, "16"), states::common::wideAmount(sdi));
  EXPECT_EQ(field(pdf, "17"), states::common::plainAmount(payroll::CaPitWithheld));
  EXPECT_EQ(field(pdf, "Check Box A"), u"Off");
  EXPECT_EQ(field(pdf, "Check Box B"), u"Off");
  dispatchtest::keepRendering(pdf, QStringLiteral("FilledInDE71999"));

  // Edit Employee Details: the "DE-7 Details" dialog, the payments made corrected, then View Form.
  port->onModal(QStringLiteral("frmDE7Details"), [](QWidget* f) {
    auto& d = *static_cast<states::ca::frmDE7Details*>(f);
    EXPECT_EQ(d.windowTitle(), u"DE-7 Details");
    d.txtFields(states::ca::kPreviousPayments)->setText(QStringLiteral("1,000.00"));
    d.RecalcDE7();
    d.cmdClose_Click();
  });
  w->Command13_Click();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(box("Text14")->text(), u"1,000.00");
  pdf = viewReturn(QStringLiteral("FilledInDE71999.pdf"));
  EXPECT_EQ(field(pdf, "19"), u"1000.00");
  const Currency subtotal = Currency::parse(field(pdf, "18")).value_or(Currency());
  EXPECT_EQ(field(pdf, "20"), states::common::plainAmount(subtotal - Currency::fromDollars(1000)));
}

// "Use Acrobat Reader" unticked: View Form prints the report file over the company record and shows
// that, each item of the return on a line of its own.
TEST_F(CaAnnualSample, De7PrintedWithoutTheReaderListsTheReturnLineByLine) {
  useCompany(sampleCompanyIn2010());
  ASSERT_NO_FATAL_FAILURE(gather(2, 2010));
  w->findChild<QCheckBox*>(QStringLiteral("Check8"))->setChecked(false);
  box("Text14")->setText(QStringLiteral("100.00"));
  const QString pdf = viewReturn(QStringLiteral("PayDE7.pdf"));
  const QString text = test::pdf::pageText(pdf, 1);
  ASSERT_FALSE(text.isEmpty());

  const auto money = [](Currency v) { return base::formatPattern(v, QStringLiteral("###,###,###,##0.00")); };
  const Currency uiRate = rateIn("Text15");
  const Currency ettRate = rateIn("Text16");
  const Currency ui = states::ca::amountAtRate(payroll::CaUiWages, uiRate);
  const Currency ett = states::ca::amountAtRate(payroll::CaEttWages, ettRate);
  const Currency sdi = states::ca::amountAtRate(payroll::CaDiWages, *states::ca::sdiRateOfYear(2010));
  const Currency subtotal = ui + ett + sdi + payroll::CaPitWithheld;
  ASSERT_GT(ui, Currency());
  const std::pair<const char*, QString> lines[] = {
      {"Year ended", QStringLiteral("12/31/10")},
      {"Tax year", QStringLiteral("2010")},
      {"Employer account number", QStringLiteral("123-4567-8")},
      {"Federal employer ID", box("Text11")->text().trimmed()},
      {"C Total subject wages paid this year", money(payroll::PeriodTotalWages)},
      {"D UI rate", base::formatPattern(uiRate, QStringLiteral("##0.00")) + u'%'},
      {"D UI taxable wages", money(payroll::CaUiWages)},
      {"D UI contributions", money(ui)},
      {"E ETT contributions", money(ett)},
      {"F SDI rate", QStringLiteral("1.10%")},
      {"F SDI employee contributions withheld", money(sdi)},
      {"G California PIT withheld", money(payroll::CaPitWithheld)},
      {"H Subtotal (D + E + F + G)", money(subtotal)},
      {"I Less contributions and withholdings paid for the year", QStringLiteral("100.00")},
      {"J Total taxes due or overpaid (H - I)", money(subtotal - Currency::fromDollars(100))},
  };
  QStringList printed;
  for (const QString& line : text.split(u'\n')) printed << line.simplified();
  for (const auto& [caption, value] : lines) {
    const QString expected = QString::fromLatin1(caption) + u' ' + value;
    EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
  }
  EXPECT_TRUE(text.contains(box("Text3")->text().trimmed())) << "the company in the page header";
  dispatchtest::keepRendering(pdf, QStringLiteral("PayDE7"));
}

}  // namespace
