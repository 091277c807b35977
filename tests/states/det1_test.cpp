// The Massachusetts D.E.T. Form 1: its figures, the details dialog's corrections, and the sample
// company's first quarter of 2025 gathered through the main window, reviewed in the dialog and its
// WR-1 wage file made from the dialog's "Create WR-1 Diskette" and read back.

#include "base/format.h"
#include "base/forms.h"
#include "icesa_reader.h"
#include "payroll/totals.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "states/ma/det1figures.h"
#include "states/ma/frmdet1.h"
#include "support/scripted_port.h"
#include "support/test_env.h"
#include "support/typing.h"
#include "wage_rows.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace ma = states::ma;

// Checks the form's figures in three stages, from plain calculation to a complete run. The
// Det1Figures tests hand a quarter's totals to det1Boxes, alter the resulting texts and let
// recalcDet1 work out the dependent ones. The Det1Dialog tests load such boxes into frmDET1 and
// edit them through focus changes, with a scripted port expecting the messages. The SampleDet1
// test gathers the sample data, compares the dialog with sums made separately from the working
// database, and reads back the wage file. Year and quarter are shell globals, so the dialog
// fixture sets them before it uses the form.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// One employee, paid in the first and third months. Excess wages are not passed in but come out as
// wages less taxable: 120000 and 100000 leave 20,000.
states::common::QuarterUiFigures totals(const char* wages, const char* taxable) {
  states::common::QuarterUiFigures t;
  t.add(statestest::paidRow(true, false, true, wages, taxable));
  return t;
}

// Cents are summed before rounding: twice 7000.25 is 14,000.50 and becomes 14,001, where rounding
// by employee would give 14,000. The excess is the difference of the rounded figures, 50,000 -
// 14,001 = 35,999, so the three boxes agree with one another. The tax of 338.82 rounds to 339, and
// with 11 for training the total is 350.
TEST(Det1Figures, WagesInWholeDollarsAndTheContributionsOnTheRoundedTaxableWages) {
  states::common::QuarterUiFigures t;
  t.add(statestest::paidRow(true, false, true, "30000.24", "7000.25"));
  t.add(statestest::paidRow(true, true, false, "20000.25", "7000.25"));
  // This row adds nothing to the amounts or the monthly counts, yet it makes the month boxes read
  // 3 below, where months are not counted.
  t.add(statestest::paidRow(false, false, false, "0", "0"));
  const ma::Det1Boxes b = ma::det1Boxes(t, true, amt("2.42"), 2025);
  EXPECT_EQ(b.paidInMonth, (std::array<QString, 3>{u"2"_s, u"1"_s, u"1"_s}));
  EXPECT_EQ(b.totalWages, u"50,000.00") << "50,000.49";
  EXPECT_EQ(b.taxableWages, u"14,001.00") << "14,000.50, the half rounded up";
  EXPECT_EQ(b.excessWages, u"35,999.00");
  EXPECT_EQ(b.rate, u"2.42");
  EXPECT_EQ(b.tax, u"339.00") << "2.42 % of 14,001";
  EXPECT_EQ(b.total, u"339.00");
  EXPECT_EQ(b.netDue, u"339.00");
  EXPECT_EQ(b.workforceTraining, u"11") << "0.075 % of 14,001, whole dollars without cents";
  EXPECT_EQ(b.totalDue, u"350.00");
  EXPECT_EQ(b.finalPaymentDue, u"350.00");
  for (const QString& zero : {b.deferredPrevious, b.deferralThisQuarter, b.credit}) EXPECT_EQ(zero, u"0.00");

  EXPECT_EQ(ma::det1Boxes(t, false, amt("2.42"), 2025).paidInMonth,
            (std::array<QString, 3>{u"3"_s, u"3"_s, u"3"_s}))
      << "each month box shows the employees unless months are counted";
}

// The years stand on both sides of each change of rate: 0.075 % in 2003, 0.06 % in 2004 and 2008,
// 0.075 % again in 2009 and 2025. On 100,000 that is 75 or 60 on top of the 2,420 tax.
TEST(Det1Figures, WorkforceTrainingByTaxYear) {
  struct Case {
    int year;
    const char* training;
    const char* totalDue;
  };
  for (const Case& c :
       {Case{2003, "75", "2,495.00"}, Case{2004, "60", "2,480.00"}, Case{2008, "60", "2,480.00"},
        Case{2009, "75", "2,495.00"}, Case{2025, "75", "2,495.00"}}) {
    SCOPED_TRACE(c.year);
    ma::Det1Boxes b = ma::det1Boxes(totals("100000", "100000"), true, amt("2.42"), c.year);
    EXPECT_EQ(b.tax, u"2,420.00");
    EXPECT_EQ(b.workforceTraining, QString::fromLatin1(c.training));
    EXPECT_EQ(b.totalDue, QString::fromLatin1(c.totalDue));
    // The year is passed again because the training rate depends on it. The boxes are rewritten in
    // place, and the training text gains cents although its value stays the same, so "75" becomes
    // "75.00".
    ma::recalcDet1(b, c.year);
    EXPECT_EQ(b.workforceTraining, QString::fromLatin1(c.training) + u".00"_s) << "worked out again";
    EXPECT_EQ(b.finalPaymentDue, QString::fromLatin1(c.totalDue));
  }
}

TEST(Det1Figures, AQuarterWithoutEmployeesShowsZeroesAndARateBelowOnePercent) {
  const ma::Det1Boxes b = ma::det1Boxes({}, true, amt("0.75"), 2025);
  EXPECT_EQ(b.paidInMonth, (std::array<QString, 3>{u"0"_s, u"0"_s, u"0"_s}));
  // The amounts are formatted without a forced digit before the point, so zero reads ".00" here,
  // unlike the "0.00" of the untouched deferral boxes.
  for (const QString& amount :
       {b.totalWages, b.excessWages, b.taxableWages, b.tax, b.total, b.netDue, b.totalDue, b.finalPaymentDue})
    EXPECT_EQ(amount, u".00");
  EXPECT_EQ(b.workforceTraining, u"0");
  EXPECT_EQ(b.rate, u".75");
}

TEST(Det1Figures, CorrectionsAreFollowedByWhatDependsOnThem) {
  const ma::Det1Boxes gathered = ma::det1Boxes(totals("120000", "100000"), true, amt("2.42"), 2025);

  // Work on a copy, so that the second correction below starts from the gathered figures and not
  // from the first one's result.
  ma::Det1Boxes b = gathered;
  // An earlier deferral comes in after the tax: 2,420 + 100 = 2,520, then 75 for training makes
  // 2,595. Taxable wages and tax do not move.
  b.deferredPrevious = u"100.00"_s;
  ma::recalcDet1(b, 2025);
  EXPECT_EQ(b.taxableWages, u"100,000.00");
  EXPECT_EQ(b.tax, u"2,420.00");
  EXPECT_EQ(b.total, u"2,520.00");
  EXPECT_EQ(b.netDue, u"2,520.00");
  EXPECT_EQ(b.totalDue, u"2,595.00");
  EXPECT_EQ(b.finalPaymentDue, u"2,595.00");

  b = gathered;
  // The excess of 20,000 is kept and the taxable wages give way: 110,400 - 20,000 = 90,400. The
  // deferral comes off before training is added, so 2,188 - 500 + 68 = 1,756.
  b.totalWages = u"110,400.00"_s;
  b.deferralThisQuarter = u"500.00"_s;
  ma::recalcDet1(b, 2025);
  EXPECT_EQ(b.taxableWages, u"90,400.00");
  EXPECT_EQ(b.tax, u"2,188.00") << "2,187.68";
  EXPECT_EQ(b.total, u"2,188.00");
  EXPECT_EQ(b.netDue, u"1,688.00");
  EXPECT_EQ(b.workforceTraining, u"68.00") << "67.80";
  EXPECT_EQ(b.finalPaymentDue, u"1,756.00");
}

// The expected values are 34 % of the total in whole dollars: 340 of 1,000, and 8.50 of 25, which
// becomes 9.
TEST(Det1Figures, TheLargestDeferralIsAThirdOfTheTotalAndSome) {
  EXPECT_EQ(ma::maxDeferral(u"1,000.00"_s), u"340.00");
  EXPECT_EQ(ma::maxDeferral(u"25.00"_s), u"9.00") << "8.50, the half rounded up";
  EXPECT_EQ(ma::maxDeferral(u".00"_s), u"0.00");
}

// The dialog as a gathering at 2.42 % of 100,000 taxable wages in 2025 leaves it; edits go through
// the boxes as typing and Tab would.
class Det1Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::SelectedYear = 2025;
    shell::QuarterNumber = u"1"_s;
    f = &base::Form<ma::frmDET1>::get();
    f->setBoxes(ma::det1Boxes(totals("120000", "100000"), true, amt("2.42"), 2025));
    f->show();
    // Focus changes reach the boxes only in an active window, so typing and leaving would have no
    // effect without this. If the wait fails, the fatal assertion keeps the test body from
    // running.
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  // The form is shared through base::Form, so it is unloaded here to keep one test's edits out of
  // the next. The pointer f must not be used after this.
  void TearDown() override { base::unloadAllForms(); }
  // The figures are worked out when a box is left, so the focus has to move on. Text13 suits as
  // the destination because it holds free text, such as a title, and no figure.
  void typeAndLeave(const char* name, const QString& text) {
    test::typeAndLeave(f->box(name), text, f->box("Text13"));
  }
  QString text(const char* name) const { return f->box(name)->text(); }
  QCheckBox* calculateMax() const { return f->findChild<QCheckBox*>(u"Check1"_s); }

  // The port stands in for the user's answers; a message has to be announced to it before the step
  // that raises it.
  test::ScriptedPort port;
  ma::frmDET1* f = nullptr;
};

TEST_F(Det1Dialog, WagesTypedAreRoundedToDollarsAndTheFiguresFollow) {
  // The half dollar rounds up first and the rest builds on 110,001: less 20,000 excess is 90,001,
  // the tax 2,178.02 shows as 2,178, training 67.50 as 68, together 2,246.
  typeAndLeave("Text1", u"110000.50"_s);
  EXPECT_EQ(text("Text1"), u"110,001.00");
  EXPECT_EQ(text("Text3"), u"90,001.00");
  EXPECT_EQ(text("Text4"), u"2,178.00");
  EXPECT_EQ(text("Text6"), u"2,178.00");
  EXPECT_EQ(text("Text8"), u"2,178.00");
  EXPECT_EQ(text("Text9"), u"68.00");
  EXPECT_EQ(text("Text10"), u"2,246.00");
  EXPECT_EQ(text("Text12"), u"2,246.00");

  typeAndLeave("Text5", u"0"_s);
  EXPECT_EQ(text("Text5"), u".00");
}

TEST_F(Det1Dialog, AnAmountThatIsNoNumberReadsZeroAndTheFiguresFollowTheZero) {
  port.expectMessage(u"Invalid Data"_s);
  // With the excess at zero the full 120,000 is taxable: 2,904 tax and 90 training make 2,994. The
  // focus returns to the faulty box although it was on its way to Text13.
  typeAndLeave("Text2", u"abc"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text2"), u"0.00");
  EXPECT_EQ(QApplication::focusWidget(), f->box("Text2"));
  EXPECT_EQ(text("Text3"), u"120,000.00") << "no excess wages left";
  EXPECT_EQ(text("Text4"), u"2,904.00");
  EXPECT_EQ(text("Text12"), u"2,994.00");
}

TEST_F(Det1Dialog, ARateOrACountThatIsNoNumberIsRefusedAndStaysAsTyped) {
  typeAndLeave("Text24", u"3.1"_s);
  EXPECT_EQ(text("Text24"), u"3.1") << "an accepted rate stays as typed";
  EXPECT_EQ(text("Text4"), u"3,100.00");

  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text24", u"abc"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text24"), u"abc");
  EXPECT_EQ(text("Text4"), u"3,100.00") << "nothing worked out from a refused rate";

  // Put a valid rate back before going on, so that the refused text cannot raise another message
  // for which the port has no expectation.
  f->box("Text24")->setText(u"3.1"_s);
  // A count has to be a number but not a whole one: 12.5 passes without a message.
  typeAndLeave("Text22", u"12.5"_s);
  EXPECT_EQ(text("Text22"), u"12.5");
  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text21", u"x"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text21"), u"x");
  EXPECT_EQ(QApplication::focusWidget(), f->box("Text21"));
}

TEST_F(Det1Dialog, CalculateMaxDefersAThirdOfTheTotalAndSome) {
  // Negative amounts are accepted here: 2,420 - 1,420 gives the round total.
  typeAndLeave("Text5", u"-1420"_s);  // a total of 1,000.00
  ASSERT_EQ(text("Text6"), u"1,000.00");
  calculateMax()->click();
  EXPECT_EQ(text("Text7"), u"340.00");
  EXPECT_EQ(text("Text8"), u"660.00");
  // Clearing the check box takes the deferral back to zero and restores the net amount; an earlier
  // Text7 entry would not be expected to return.
  calculateMax()->click();
  EXPECT_EQ(text("Text7"), u"0.00");
  EXPECT_EQ(text("Text8"), u"1,000.00");
}

TEST_F(Det1Dialog, TheThirdAndFourthQuartersDeferNothingAndTheCloseBoxKeepsTheFigures) {
  EXPECT_TRUE(calculateMax()->isVisible());
  EXPECT_TRUE(f->box("Text7")->isEnabled());
  shell::QuarterNumber = u"3"_s;
  // Changing the global does not alter a form already shown; the rule has to be applied again.
  f->applyQuarterRule();
  EXPECT_FALSE(calculateMax()->isVisible());
  EXPECT_FALSE(f->box("Text7")->isEnabled());

  f->box("Text13")->setText(u"Treasurer"_s);
  f->findChild<QRadioButton*>(u"Option2"_s)->setChecked(true);
  f->close();
  ASSERT_TRUE(base::Form<ma::frmDET1>::loaded()) << "closed as OK would, not discarded";
  EXPECT_EQ(text("Text12"), u"2,495.00");
  EXPECT_EQ(text("Text13"), u"Treasurer");
  EXPECT_EQ(f->organizationType(), 2);
}

// The sample company's first quarter of 2025 through the main window.
class SampleDet1 : public statestest::StateGathering {
 protected:
  struct Employee {
    QString last, ss;
    Currency wages, taxable;
    std::array<bool, 3> months;
  };
  // HoursWages as another program reads it once the gathering has let go of the working database.
  std::vector<Employee> employees() const {
    // Opens the shared shell::WorkDb and closes it again after reading, so call this when nothing
    // else is using it.
    shell::OpenWorkDb();
    // The sort by last name matters: the records of the wage file are later compared with this
    // list position by position.
    platform::workdb::Recordset rs = shell::WorkDb.openQuery(
        u"SELECT EmpLastName, EmpSS, EmpTotalWages, EmpTaxable, Month1, Month2, Month3 FROM HoursWages "
        u"ORDER BY EmpLastName"_s);
    std::vector<Employee> out;
    for (; !rs.eof(); rs.moveNext()) {
      out.push_back({rs[0].toString(),
                     rs[1].toString(),
                     rs[2].toCurrency(),
                     rs[3].toCurrency(),
                     {rs[4].toBool(), rs[5].toBool(), rs[6].toBool()}});
    }
    shell::WorkDb.close();
    return out;
  }
  // Whole dollars, a half away from zero, shown as the dialog shows amounts.
  static QString dollars(double amount) {
    // The pattern forces no digit before the point, so zero comes out as ".00", matching the
    // dialog.
    return base::formatPattern(Currency::fromDollars(std::llround(amount)), u"###,###,###,###.00"_s);
  }

  QTemporaryDir chosen;
};

TEST_F(SampleDet1, TheFirstQuarterOf2025IsReviewedAndItsWr1FileMadeFromTheDialog) {
  choose(28, 2025, 1);
  pressGetPayrollData();
  box("Text11")->setText(u"12-3456789"_s);
  const std::vector<Employee> list = employees();
  ASSERT_FALSE(list.empty()) << "the sample company's Massachusetts employees";
  Currency wages, taxable;
  std::array<int, 3> paid{};
  for (const Employee& e : list) {
    EXPECT_NE(e.wages, Currency()) << "employees without wages are left out";
    wages += e.wages;
    taxable += e.taxable;
    for (std::size_t m = 0; m < 3; ++m) paid[m] += e.months[m] ? 1 : 0;
  }
  EXPECT_EQ(payroll::EmployeeCount, int(list.size()));
  EXPECT_EQ(payroll::ReportGrossWages, wages);
  EXPECT_GT(payroll::StateUiRate, Currency()) << "the sample company's Massachusetts rate";
  // Round the taxable wages first, since the dialog works out both tax and training from the
  // whole-dollar figure.
  const double roundedTaxable = double(std::llround(taxable.toDouble()));
  const QString tax = dollars(payroll::StateUiRate.toDouble() / 100 * roundedTaxable);

  const QString file = chosen.filePath(u"QTRWAGE.TXT"_s);
  // The handlers are registered before the clicks that open their dialogs, because the checks run
  // while those dialogs are up, inside the call to click().
  port->onModal(u"frmDET1"_s, [&](QWidget* form) {
    auto* d = static_cast<ma::frmDET1*>(form);
    const auto text = [d](const char* name) { return d->box(name)->text(); };
    EXPECT_EQ(text("Text1"), dollars(wages.toDouble()));
    EXPECT_EQ(text("Text3"), dollars(roundedTaxable));
    EXPECT_EQ(text("Text24"), base::invariantNumberText(payroll::StateUiRate));
    EXPECT_EQ(text("Text4"), tax);
    EXPECT_EQ(text("Text9"),
              base::formatPattern(Currency::fromDollars(std::llround(roundedTaxable * 0.00075)),
                                  u"###,###,###,##0"_s));
    // Mode "4" counts the employees paid in each month; in other modes the boxes show the size of
    // the whole list.
    const bool eachMonth = shell::MonthCountMode == u"4";
    EXPECT_EQ(text("Text21"), QString::number(eachMonth ? paid[0] : int(list.size())));
    EXPECT_EQ(text("Text23"), QString::number(eachMonth ? paid[2] : int(list.size())));
    EXPECT_TRUE(d->findChild<QCheckBox*>(u"Check1"_s)->isVisibleTo(d)) << "the first quarter may defer";

    // "Create WR-1 Diskette": the wage-file dialog over this one, for the Massachusetts file.
    port->onModal(u"frmALMag"_s, [&](QWidget* magForm) {
      auto* mag = static_cast<states::common::frmALMag*>(magForm);
      EXPECT_EQ(mag->windowTitle(), u"Massachusetts WR-1 Diskette Creation");
      mag->findChild<QCheckBox*>(u"Check1"_s)->setChecked(true);
      mag->box("Text13")->setText(u"98-7654321"_s);
      mag->box("Text9")->setText(u"Dana Lee"_s);
      mag->box("Text14")->setText(u"617-555-0172"_s);
      // Both expectations must be in place before Command1 writes the file: first the path to save
      // under, then the success message naming that path.
      port->expectSaveFile(file);
      port->expectMessage(u"File Successfully Created.\n\n"_s + file);
      mag->findChild<QPushButton*>(u"Command1"_s)->click();
      mag->findChild<QPushButton*>(u"Command3"_s)->click();
    });
    d->findChild<QPushButton*>(u"Command2"_s)->click();
    EXPECT_EQ(text("Text4"), tax) << "the details are as they were";
    d->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  // Checks inside a handler that did not run would go unnoticed, so unused expectations count as a
  // failure. Stopping here also avoids reading a file that may not have been written.
  ASSERT_TRUE(port->allUsed());

  const statestest::IcesaFile f = statestest::readMassachusettsWr1(test::readFile(file));
  EXPECT_EQ(f.faults, QStringList());
  // Fatal, because the loop below indexes the file's employees by the list's positions.
  ASSERT_EQ(f.employees.size(), qsizetype(list.size()));
  Currency filed;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The file carries the number without hyphens, so they are removed before comparing.
    EXPECT_EQ(f.employees[qsizetype(i)].ssn, QString(list[i].ss).remove(u'-'));
    filed += f.employees[qsizetype(i)].totalWages;
  }
  // The file keeps the cents: its sum equals the unrounded wages, not the whole-dollar total shown
  // in the dialog.
  EXPECT_EQ(filed, wages);
  // The year stands in positions 2 to 5 of the A record and the quarter's last month in 188 to 189
  // of the E record: "2025" and "03".
  EXPECT_EQ(f.first('A').at(2, 5) + f.first('E').at(188, 189), u"202503");
}

}  // namespace
