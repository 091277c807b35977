#pragma once
// The "944 Details" dialogs of every tax year through their real widgets: the dialog_fixture.h
// fixture with Federal 944 chosen and what their tests read of a dialog by its design names.

#include "dialog_fixture.h"

#include "federal/f944/details.h"
#include "shell/commands.h"
#include "shell/reportregistry.h"

namespace f944test {

using namespace f941test;

template <class Dialog>
class Details944Fixture : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    shell::ChosenReport = shell::ReportCode::Federal944;
  }
  void TearDown() override {
    shell::resetMainWindowCommands();
    shell::resetReportRegistry();
    DialogFixture::TearDown();
  }

  Dialog& dialog() { return base::Form<Dialog>::get(); }
  QLineEdit* box(const char* name) { return dialog().box(name); }
  QString text(const char* name) { return box(name)->text(); }
  Currency amount(const char* name) {
    return Currency::parse(text(name)).value_or(Currency::fromDollars(-999));
  }
  bool ticked(const char* name) { return dialog().check(name)->isChecked(); }
  void click(const char* name) { dialog().check(name)->click(); }
  void ok() { dialog().template findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }
  bool shown(const char* name) {
    return !dialog().template findChild<QWidget*>(QString::fromLatin1(name))->isHidden();
  }
  // The monthly heading and all twelve month boxes shown, or all hidden; anything else fails.
  bool monthlyShown() {
    const bool heading = shown("Label22");
    for (const char* name : federal::f944::kMonthBoxes) EXPECT_EQ(shown(name), heading) << name;
    return heading;
  }
  void year(int y) { shell::SelectedYear = static_cast<std::int16_t>(y); }

  // A year's totals as the import and the payments leave them: 200,000.00 of wages, of which
  // 180,000.00 subject to social security (1,500.00 of them tips), 10,000.00 over the Additional
  // Medicare threshold.
  static void yearTotals() {
    payroll::FedTotalWages = amt("200000");
    payroll::IncomeTaxWithheld = amt("24000");
    payroll::SsWages = amt("178500");
    payroll::SsTips = amt("1500");
    payroll::MedicareWages = amt("200000");
    payroll::AddlMedicareWages = amt("10000");
    for (int m = 1; m <= 12; ++m) payroll::MonthlyLiability[m] = amt("4500") + Currency::fromCents(m);
  }
};

}  // namespace f944test
