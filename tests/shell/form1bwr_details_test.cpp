// The main window's report choice and detail frames through their real widgets: the frame, caption
// and enabled buttons of every report, the DE-6 frame's layouts, the report-specific rows, the
// boxes of the TX C-3, DE-88, 943 and filing-date rows, the state employer ID store and the
// frames' own buttons.

#include "mainwindow_fixture.h"
#include "shell/reportregistry.h"
#include "shell/stateid.h"
#include "shell/workdatabase.h"
#include "support/case_name.h"
#include "support/test_env.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using test::MainWindow;

const char* const kFrames[] = {"Frame6", "Frame4",  "Frame5",  "Frame7",  "Frame8",
                               "Frame9", "Frame11", "Frame13", "Frame14", "frameDetails"};

QStringList strings(std::initializer_list<const char*> texts) {
  QStringList out;
  for (const char* t : texts) out << QString::fromLatin1(t);
  return out;
}

// ---- One row per report ------------------------------------------------------------------------

enum class Lock {
  Never,          // the frame is usable as soon as it is shown
  UntilGathered,  // usable while the window shows the gathered report and period
  UntilFilled,    // locked by every choice; the gathering's own step unlocks it
};

struct ChoiceCase {
  const char* text;  // the report's title
  int code;
  const char* frame;    // the frame shown, nullptr for none
  const char* caption;  // its caption
  Lock lock;
  bool wholeYear;        // From and To become the tax year; otherwise the chosen quarter stays
  bool employeeDetails;  // "Edit Employee Details" may be enabled
  bool focusFrom;        // the From box takes the focus
  const char* button;    // the generic frame's button caption
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.text; }

constexpr Lock N = Lock::Never;
constexpr Lock G = Lock::UntilGathered;
constexpr Lock F = Lock::UntilFilled;

const ChoiceCase kChoices[] = {
    {"Alabama UC Quarterly Wage Mag Media", 31, "Frame14", "AL Quarterly Wage Magnetic File Creation", F,
     false, true, false, "Create File"},
    {"Alabama A-1 Quarterly Income Tax Withheld", 32, "Frame14",
     "AL Quarterly Return of Income Tax Withholding", F, false, false, false, "View Details"},
    {"Alabama A-3 Annual Reconciliation", 33, "Frame14", "AL A-3 Annual Reconciliation", F, true, false,
     false, "View Details"},
    {"Alabama A-6 Monthly Return of Income Tax", 34, "Frame14", "AL Monthly Return of Income Tax Withholding",
     F, false, false, false, "View Details"},
    {"Alaska Quarterly Contribution Report", 35, "Frame14", "Alaska Quarterly Contribution Details", F, false,
     true, false, "View Details"},
    {"Arizona A1-WP Payment of Withholding", 36, "Frame14", "AZ A1-WP Details", F, false, true, true,
     "View Details"},
    {"Arizona A1-QRT Quarterly Withholding Return", 37, "Frame14", "AZ A1-QRT Details", F, false, true, true,
     "View Details"},
    {"Arizona UC018/020 Tax and Wage Report", 22, "Frame7", "UC018/20 Details", N, false, true, false,
     nullptr},
    {"California DE-6", 1, "Frame6", "DE-6 Details", G, false, true, false, nullptr},
    {"California DE-7", 2, "Frame6", "DE-7 Details", G, true, true, false, nullptr},
    {"California DE-9/DE-9C", 52, "Frame6", "DE-9 Details", G, false, true, false, nullptr},
    {"California DE-34", 24, "Frame11", "DE-34 Details", N, false, true, true, nullptr},
    {"California DE-88", 23, "Frame9", "DE-88 Details", F, false, false, false, nullptr},
    {"California DE-3 Quarterly Household", 43, "Frame6", "DE-3 Quarterly Household Details", G, false, true,
     false, nullptr},
    {"California DE-3 Annual Household", 44, "Frame6", "DE-3 Annual Household Details", G, true, true, false,
     nullptr},
    {"California DE-542 Report of Contractors", 45, "Frame5", "DE-542 Options", N, false, true, true,
     nullptr},
    {"Colorado - UITR-1A Wage Report", 3, nullptr, nullptr, N, false, true, false, nullptr},
    {"Florida - UCT-6", 4, "Frame7", "UCT-6 Details", N, false, true, false, nullptr},
    {"Georgia - DOL-4 Continuation", 5, nullptr, nullptr, N, false, true, false, nullptr},
    {"Illinois - IL-501 Payment Coupon", 47, "Frame14", "IL-501 Details", F, false, true, true,
     "View Details"},
    {"Illinois - UI-3/40", 6, "Frame7", "UI 3/40 Details", N, false, true, false, nullptr},
    {"Illinois - IL-941", 27, "Frame14", "IL-941 Details", F, false, false, false, "View Details"},
    {"Illinois - IL-W-3 Annual Return", 48, "Frame14", "IL W-3 Annual Return", F, true, true, false,
     "View Details"},
    {"Illinois -  New Hire Reporting", 49, nullptr, nullptr, N, false, true, true, nullptr},
    {"Iowa - Workforce Continuation", 7, nullptr, nullptr, N, false, true, false, nullptr},
    {"MA D.E.T. Form 1/WR-1 Report", 28, "Frame14", "MA D.E.T. Form 1 Details", F, false, true, false,
     "View Details"},
    {"MA Health Insurance Form 1700-HI", 30, "Frame14", "MA Health Insurance 1700-HI Details", F, false,
     false, false, "View Details"},
    {"Michigan - UA 1017 Wage Detail Report", 8, "Frame4", "MI UI1017 Details", N, false, true, false,
     nullptr},
    {"New Mexico - DOL 903-B Continuation", 9, nullptr, nullptr, N, false, true, false, nullptr},
    {"New Jersey WR-30", 41, "Frame14", "NJ Quarterly WR-30 Filing", F, false, true, false, "Create File"},
    {"New York - NYS-1", 26, "Frame14", "NYS-1 Details", F, false, true, true, "View Details"},
    {"New York - NYS-45", 10, "Frame8", "NYS 45 Details", N, false, true, false, nullptr},
    {"North Carolina - NCUI 101 Quarterly", 42, "Frame14",
     "North Carolina NCUI 101 Quarterly Tax and Wage Report", F, false, true, false, "View Details"},
    {"PA Form UC-2A Wage Listing", 29, "Frame14", "PA Form UC-2A Wage Listing Details", F, false, true, false,
     "View Details"},
    {"Virginia - VEC-21 Continuation", 11, nullptr, nullptr, N, false, true, false, nullptr},
    {"Texas - C-3 Quarterly Report", 12, "frameDetails", "TX C-3 Details", F, false, true, false, nullptr},
    {"Texas - C-4 Continuation", 13, "Frame4", "TX C-4 Details", N, false, true, false, nullptr},
    {"Unemployment Report With Taxable Wages", 14, nullptr, nullptr, N, false, false, false, nullptr},
    {"Unemployment Report W/O Taxable Wages", 15, nullptr, nullptr, N, false, false, false, nullptr},
    {"Unemployment Report With Excess Wages", 16, nullptr, nullptr, N, false, false, false, nullptr},
    {"Quarterly FUTA Report", 46, nullptr, nullptr, N, false, true, false, nullptr},
    {"Payroll Journal Detail - Landscape", 17, nullptr, nullptr, N, false, false, false, nullptr},
    {"Payroll Journal Detail - Portrait", 18, nullptr, nullptr, N, false, false, false, nullptr},
    {"Payroll Journal Summary by Name", 19, nullptr, nullptr, N, false, false, false, nullptr},
    {"Federal 940-EZ", 25, "Frame14", "Federal 940-EZ", F, true, false, true, "View Details"},
    {"Federal 940", 51, "Frame14", "Federal 940", F, true, false, true, "View Details"},
    {"Federal 941", 20, "Frame14", "941 Details", F, false, false, true, "View Details"},
    {"Federal 943/943-A Agriculture Tax Return", 21, "Frame13", "943 Details", F, true, false, false,
     nullptr},
    {"Federal 944 Annual Tax Return", 50, "Frame14", "944 Details", F, true, false, true, "View Details"},
};

class ReportChoice : public MainWindow, public ::testing::WithParamInterface<ChoiceCase> {
 protected:
  QStringList visibleFrames() {
    QStringList shown;
    for (const char* name : kFrames) {
      if (find<QGroupBox>(name)->isVisible()) shown << QString::fromLatin1(name);
    }
    return shown;
  }
};

TEST_P(ReportChoice, ShowsItsFrameAndEnablesViewFormOnlyForTheGatheredData) {
  const ChoiceCase& c = GetParam();
  setYear(2025);
  pick(w->Combo1, 0);
  const QString from = QStringLiteral("01/01/2025");
  const QString to = c.wholeYear ? QStringLiteral("12/31/2025") : QStringLiteral("03/31/2025");
  shell::GatheredFrom = from;
  shell::GatheredTo = to;
  shell::GatheredReport = QString::fromLatin1(c.text);
  shell::PayrollFound = QStringLiteral("Y");

  pickReport(c.code);
  EXPECT_EQ(shell::SelectedReportText, QString::fromLatin1(c.text));
  EXPECT_EQ(text("MaskedEdit1"), from);
  EXPECT_EQ(text("MaskedEdit2"), to);
  const QStringList expectedFrames = c.frame ? QStringList{QString::fromLatin1(c.frame)} : QStringList{};
  ASSERT_EQ(visibleFrames(), expectedFrames);
  QGroupBox* frame = c.frame ? find<QGroupBox>(c.frame) : nullptr;
  if (frame) {
    EXPECT_EQ(frame->title(), QString::fromLatin1(c.caption));
    EXPECT_EQ(frame->isEnabled(), c.lock != Lock::UntilFilled);
  }
  if (c.button) {
    EXPECT_EQ(w->Command10->text(), QString::fromLatin1(c.button));
    EXPECT_FALSE(w->Command10->isEnabled());
  }
  // The Alabama drop their figures with their dialog: View Form waits for a new gathering.
  EXPECT_EQ(w->Command1->isEnabled(),
            !shell::reportOf(shell::ReportCode{c.code}).has(shell::kDiscardAlA1Details));
  EXPECT_EQ(w->Command13->isEnabled(), c.employeeDetails);
  EXPECT_EQ(shell::EmployeeDetailsAllowed, QString::fromLatin1(c.employeeDetails ? "Y" : "N"));
  EXPECT_EQ(QApplication::focusWidget() == w->MaskedEdit1->editor(), c.focusFrom);
  EXPECT_EQ(w->Combo1->isEnabled(), !c.wholeYear);
  EXPECT_TRUE(w->Command3->isEnabled());

  // The same choice while the data gathered are another report's.
  shell::GatheredReport = QStringLiteral("Federal 941");
  if (QString::fromLatin1(c.text) == shell::GatheredReport)
    shell::GatheredReport = QStringLiteral("Federal 940");
  pickReport(c.code);
  ASSERT_EQ(visibleFrames(), expectedFrames);
  if (frame) {
    EXPECT_EQ(frame->isEnabled(), c.lock == Lock::Never);
  }
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Command13->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EveryReport, ReportChoice, ::testing::ValuesIn(kChoices), test::NameByFirstField{});

TEST(ReportChoiceTable, CoversTheWholeCatalogue) {
  ASSERT_EQ(std::size(kChoices), shell::reportCatalogue().size());
  for (std::size_t i = 0; i < std::size(kChoices); ++i) {
    EXPECT_EQ(kChoices[i].code, shell::codeNumber(shell::reportCatalogue()[i].code)) << kChoices[i].text;
    EXPECT_EQ(QString::fromLatin1(kChoices[i].text), QString::fromUtf16(shell::reportCatalogue()[i].title));
  }
}

// ---- The DE-6 frame -----------------------------------------------------------------------------

class De6Frame : public MainWindow {
 protected:
  // The names among `names` shown inside the frame.
  QStringList shownOf(const QStringList& names) {
    QStringList shown;
    for (const QString& name : names) {
      if (w->findChild<QWidget*>(name)->isVisibleTo(w->Frame6)) shown << name;
    }
    return shown;
  }
  const QStringList monthRow =
      strings({"Label11", "Label13", "Label15", "Label16", "Text2", "Text4", "Text5"});
  const QStringList exemptions = strings({"Check1", "Check4", "Check5", "Check6", "Check7"});
  const QStringList rateRow = strings({"Label24", "Text15", "Label27", "Text16", "Label6", "Combo3"});
  const QStringList additionalRows = strings({"Label12", "Text12", "Label19", "Text13", "Label20", "Text14"});
};

TEST_F(De6Frame, TakesTheQuarterlyOrAnnualLayoutOfEachCaliforniaReport) {
  setYear(2025);
  pick(w->Combo1, 0);
  pickReport(1);  // DE-6
  EXPECT_EQ(shownOf(monthRow), monthRow);
  EXPECT_EQ(shownOf(exemptions), exemptions);
  EXPECT_EQ(shownOf(rateRow), QStringList{});
  EXPECT_EQ(shownOf(additionalRows), QStringList{});
  EXPECT_EQ(shownOf(strings({"Command11", "Command12", "Check8"})), strings({"Command11"}));
  EXPECT_EQ(find<QLabel>("Label18")->text(), QStringLiteral("Quarter Ended"));

  find<QCheckBox>("Check3")->setChecked(true);
  pickReport(52);  // DE-9/DE-9C: the additional IDs, previous payments and Edit Rates
  EXPECT_FALSE(find<QCheckBox>("Check3")->isChecked());  // every DE-6-family choice clears "Final Report"
  EXPECT_EQ(shownOf(monthRow), monthRow);
  EXPECT_EQ(shownOf(rateRow), QStringList{});
  EXPECT_EQ(shownOf(additionalRows), additionalRows);
  EXPECT_EQ(shownOf(strings({"Command11", "Command12", "Check8"})), strings({"Command11", "Command12"}));

  find<QCheckBox>("Check3")->setChecked(true);
  pickReport(2);  // DE-7: the annual layout
  EXPECT_FALSE(find<QCheckBox>("Check3")->isChecked());
  EXPECT_EQ(shownOf(monthRow), QStringList{});
  EXPECT_EQ(shownOf(exemptions), QStringList{});
  EXPECT_EQ(shownOf(rateRow), rateRow);
  EXPECT_EQ(shownOf(additionalRows), additionalRows);
  EXPECT_EQ(shownOf(strings({"Command11", "Command12", "Check8"})), strings({"Command12", "Check8"}));
  EXPECT_EQ(find<QLabel>("Label18")->text(), QStringLiteral("Year Ended"));
  EXPECT_TRUE(find<QCheckBox>("Check8")->isChecked());

  pickReport(43);  // back to a quarterly layout, without Edit Rates
  EXPECT_EQ(shownOf(monthRow), monthRow);
  EXPECT_EQ(shownOf(rateRow), QStringList{});
  EXPECT_EQ(shownOf(strings({"Command11", "Command12", "Check8"})), strings({"Command11"}));
  EXPECT_EQ(find<QLabel>("Label18")->text(), QStringLiteral("Quarter Ended"));
  EXPECT_TRUE(w->Combo1->isEnabled());
}

TEST_F(De6Frame, DE7LaysOutTheTaxYearWithTheDelinquentDateOffTheWeekend) {
  struct Case {
    int year;
    const char* delinquentShown;
  };
  for (const Case& c : {Case{2025, "02/02/2026"}, Case{2020, "02/01/2021"}, Case{2023, "01/31/2024"}}) {
    setYear(c.year);
    pickReport(2);
    const QString y = QString::number(c.year);
    const QString next = QString::number(c.year + 1);
    EXPECT_EQ(dates(), QStringList({"01/01/" + y, "12/31/" + y, "12/31/" + y, "01/01/" + next,
                                    QString::fromLatin1(c.delinquentShown)}));
    EXPECT_EQ(shell::QuarterDelinquentDate, "01/31/" + next);
    EXPECT_FALSE(w->Combo1->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
  }
}

TEST_F(De6Frame, FollowsTheChosenQuarterAndNoTypedPeriod) {
  typeAndLeave(w->MaskedEdit1, QStringLiteral("04012025"));
  typeAndLeave(w->MaskedEdit2, QStringLiteral("06302025"));
  pickReport(1);  // no quarter chosen: every date box is emptied
  EXPECT_EQ(dates(), strings({"__/__/____", "__/__/____", "__/__/____", "__/__/____", "__/__/____"}));
  EXPECT_FALSE(w->Command3->isEnabled());

  setYear(2025);
  pick(w->Combo1, 1);
  pickReport(52);
  EXPECT_EQ(dates(), strings({"04/01/2025", "06/30/2025", "06/30/2025", "07/01/2025", "07/31/2025"}));
}

// The frame shows only what a gathering for the chosen report and period found: the previous
// payments a 940 gathering read (its FUTA deposits) are not the DE-9's.
TEST_F(De6Frame, ShowsNoValueTheChosenReportHasNotGathered) {
  setYear(2025);
  pick(w->Combo1, 0);
  const QStringList gathered = strings({"Text14", "Text15", "Text16", "Text2", "Text4", "Text5"});
  const auto leftByAGathering = [&] {
    for (const QString& name : gathered) w->findChild<QLineEdit*>(name)->setText(QStringLiteral("1218"));
  };
  const auto shown = [&] {
    QStringList texts;
    for (const QString& name : gathered) texts << w->findChild<QLineEdit*>(name)->text();
    return texts;
  };
  pickReport(51);
  shell::GatheredFrom = QStringLiteral("01/01/2025");
  shell::GatheredTo = QStringLiteral("12/31/2025");
  shell::GatheredReport = QStringLiteral("Federal 940");
  leftByAGathering();
  pickReport(52);
  EXPECT_EQ(shown(), strings({"", "", "", "", "", ""}));

  leftByAGathering();
  pickReport(44);  // the annual layout shows the payments and the rates
  EXPECT_EQ(shown(), strings({"", "", "", "", "", ""}));

  // The DE-9's own gathering keeps them, the month counts as counted.
  pickReport(52);
  shell::GatheredFrom = QStringLiteral("01/01/2025");
  shell::GatheredTo = QStringLiteral("03/31/2025");
  shell::GatheredReport = QStringLiteral("California DE-9/DE-9C");
  shell::Month1Employees = 3;
  shell::Month2Employees = 4;
  shell::Month3Employees = 5;
  leftByAGathering();
  pickReport(52);
  EXPECT_EQ(shown(), strings({"1218", "1218", "1218", "3", "4", "5"}));
}

TEST_F(De6Frame, ForTheGatheredDataShowsTheMonthCountsAndWhetherPayrollWasFound) {
  setYear(2025);
  pick(w->Combo1, 0);
  shell::GatheredFrom = QStringLiteral("01/01/2025");
  shell::GatheredTo = QStringLiteral("03/31/2025");
  shell::GatheredReport = QStringLiteral("California DE-6");
  shell::Month1Employees = 3;
  shell::Month2Employees = 4;
  shell::Month3Employees = 12;
  shell::PayrollFound = QStringLiteral("N");
  pickReport(1);
  EXPECT_TRUE(w->Frame6->isEnabled());
  EXPECT_TRUE(w->Check2->isChecked());
  EXPECT_FALSE(w->Command11->isEnabled());
  EXPECT_EQ(text("Text2"), QStringLiteral("3"));
  EXPECT_EQ(text("Text4"), QStringLiteral("4"));
  EXPECT_EQ(text("Text5"), QStringLiteral("12"));

  shell::PayrollFound = QStringLiteral("Y");
  pickReport(1);
  EXPECT_FALSE(w->Check2->isChecked());
  EXPECT_TRUE(w->Command11->isEnabled());
}

TEST_F(De6Frame, ResetReportDetailsHidesEveryFrameAndLocksTheSharedFields) {
  // Whether the control itself is enabled, whatever its frame is.
  auto enabled = [this](const char* name) {
    QWidget* c = find<QWidget>(name);
    return c->isEnabledTo(c->parentWidget());
  };
  const auto shared = {"Text1",      "Text11",     "Text2",  "MaskEdBox3",
                       "MaskEdBox4", "MaskEdBox5", "Check3", "Check7"};
  pickReport(1);
  for (const char* name : shared) EXPECT_TRUE(enabled(name)) << name;
  pickReport(3);  // a report without a frame still takes the employer IDs
  EXPECT_FALSE(w->Frame6->isVisible());
  EXPECT_TRUE(enabled("Text1"));
  EXPECT_TRUE(enabled("Text11"));

  pickReport(22);
  w->ResetReportDetails();
  for (const char* name : kFrames) EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
  for (const char* name : shared) EXPECT_FALSE(enabled(name)) << name;
  EXPECT_FALSE(find<QWidget>("Text50")->isVisibleTo(find<QWidget>("Frame7")));
}

TEST_F(De6Frame, AnExemptionBoxNeverStaysTicked) {
  pickReport(1);
  w->Frame6->setEnabled(true);
  for (const char* name : {"Check1", "Check4", "Check5", "Check6"}) {
    for (int click = 0; click < 2; ++click) {
      port->expectMessage(
          QStringLiteral("As QuickBooks does not differentiate employees according to this criteria, "
                         "you must fill out separate manual reports to break out regular employees "
                         "and employees that qualify for this exemption"),
          base::Answer::Ok, QStringLiteral("Message"));
      QTest::mouseClick(find<QCheckBox>(name), Qt::LeftButton);
      EXPECT_FALSE(find<QCheckBox>(name)->isChecked()) << name;
    }
  }
  EXPECT_TRUE(port->allUsed());
}

// ---- Rows of single reports ----------------------------------------------------------------------

TEST_F(MainWindow, EachReportSetsTheRowsOfItsFrame) {
  auto shownIn = [this](const char* frame, std::initializer_list<const char*> names) {
    QStringList shown;
    for (const char* name : names) {
      if (find<QWidget>(name)->isVisibleTo(find<QWidget>(frame))) shown << QString::fromLatin1(name);
    }
    return shown;
  };
  pickReport(8);  // Michigan: no print options
  EXPECT_EQ(shownIn("Frame4", {"Option5", "Option6", "Option7", "Text17"}), strings({"Text17"}));
  pickReport(13);  // Texas C-4: all three again
  EXPECT_EQ(shownIn("Frame4", {"Option5", "Option6", "Option7"}), strings({"Option5", "Option6", "Option7"}));

  pickReport(6);  // Illinois UI-3/40: no SIC, no job training
  EXPECT_EQ(shownIn("Frame7", {"Text44", "Label58", "Text50", "Label59"}), QStringList{});
  pickReport(22);  // Arizona: job training, no SIC
  EXPECT_EQ(shownIn("Frame7", {"Text44", "Label58", "Text50", "Label59"}), strings({"Text50", "Label59"}));
  pickReport(4);  // Florida: SIC, no job training
  EXPECT_EQ(shownIn("Frame7", {"Text44", "Label58", "Text50", "Label59"}), strings({"Text44", "Label58"}));

  // A gathering enabled the NYS-45 buttons; choosing the report again locks them.
  find<QPushButton>("Command8")->setEnabled(true);
  find<QPushButton>("Command16")->setEnabled(true);
  pickReport(10);
  EXPECT_FALSE(find<QPushButton>("Command8")->isEnabled());
  EXPECT_FALSE(find<QPushButton>("Command16")->isEnabled());

  // The vendor report renames the gathering and details buttons, until another report is chosen.
  pickReport(45);
  EXPECT_EQ(w->Command3->text(), QStringLiteral("Get Vendor Data"));
  EXPECT_EQ(w->Command13->text(), QStringLiteral("Edit Vendor Details"));
  EXPECT_EQ(shell::SelectedReportState, QStringLiteral("CA"));
  pickReport(14);
  EXPECT_EQ(w->Command3->text(), QStringLiteral("Get Payroll Data"));
  EXPECT_EQ(w->Command13->text(), QStringLiteral("Edit Employee Details"));
  EXPECT_EQ(shell::SelectedReportState, QStringLiteral("All"));

  // The Alabama drop their details dialog; A-3 keeps it.
  int discarded = 0;
  for (auto code : {shell::ReportCode::AlA1, shell::ReportCode::AlA6})
    shell::registerReportHook(code, shell::ReportHook::ReportChosen, [&] { ++discarded; });
  for (int code : {32, 33, 34}) pickReport(code);
  EXPECT_EQ(discarded, 2);

  // After a gathering enabled the generic button under "Create File", the next choice restores both.
  pickReport(41);
  w->Command10->setEnabled(true);
  pickReport(26);
  EXPECT_EQ(w->Command10->text(), QStringLiteral("View Details"));
  EXPECT_FALSE(w->Command10->isEnabled());
}

TEST_F(MainWindow, AnAnnualReportAfterAQuarterKeepsTheQuartersFilingDates) {
  setYear(2025);
  pick(w->Combo1, 2);
  pickReport(48);  // IL-W-3
  EXPECT_EQ(dates(), strings({"01/01/2025", "12/31/2025", "09/30/2025", "10/01/2025", "10/31/2025"}));
  EXPECT_EQ(w->Combo1->currentIndex(), 2);
  EXPECT_FALSE(w->Combo1->isEnabled());
}

TEST_F(MainWindow, The943FrameShowsTheRowsOfItsTaxYear) {
  struct Case {
    int year;
    bool exemptRows;
    const char* amountCaption;  // nullptr: the amount row is hidden
    bool countRow;
  };
  for (const Case& c : {Case{2009, false, "Cobra Amount", true}, Case{2010, true, "Cobra Amount", true},
                        Case{2013, false, "Cobra Amount", true}, Case{2014, false, nullptr, false},
                        Case{2016, false, nullptr, false}, Case{2017, false, "Research Credit", false},
                        Case{2025, false, "Research Credit", false}}) {
    setYear(c.year);
    pickReport(21);
    QWidget* frame = w->Frame13;
    for (const char* name : {"Label92", "Text48", "Label95", "Text49", "Label100", "Text79", "Label101",
                             "Text80", "Label102", "Text81", "Label103", "Text82"}) {
      EXPECT_EQ(find<QWidget>(name)->isVisibleTo(frame), c.exemptRows) << c.year << " " << name;
    }
    EXPECT_EQ(find<QWidget>("Label48")->isVisibleTo(frame), c.amountCaption != nullptr) << c.year;
    EXPECT_EQ(find<QWidget>("Text33")->isVisibleTo(frame), c.amountCaption != nullptr) << c.year;
    if (c.amountCaption) {
      EXPECT_EQ(find<QLabel>("Label48")->text(), QString::fromLatin1(c.amountCaption)) << c.year;
    }
    EXPECT_EQ(find<QWidget>("Label66")->isVisibleTo(frame), c.countRow) << c.year;
    EXPECT_EQ(find<QWidget>("Text34")->isVisibleTo(frame), c.countRow) << c.year;
  }
}

// ---- The DE-542 vendor options -------------------------------------------------------------------

TEST_F(MainWindow, TheVendorOptionsSetThePeriodTheyName) {
  const QDate today = QDate::currentDate();
  const QString todayText = today.toString(QStringLiteral("MM/dd/yyyy"));
  setYear(2020);
  pickReport(45);
  ASSERT_FALSE(w->Command3->isEnabled());  // no quarter, no dates

  // "reached 600 or more this period" with an empty From: nothing to gather yet.
  find<QRadioButton>("Option18")->click();
  EXPECT_EQ(QApplication::focusWidget(), w->MaskedEdit1->editor());
  EXPECT_FALSE(w->Command3->isEnabled());

  find<QRadioButton>("Option15")->click();  // all vendors: today only, no quarter needed
  EXPECT_EQ(text("MaskedEdit1"), todayText);
  EXPECT_EQ(text("MaskedEdit2"), todayText);
  EXPECT_TRUE(w->Command3->isEnabled());

  find<QRadioButton>("Option18")->click();  // a date in From leaves the button as it was
  EXPECT_TRUE(w->Command3->isEnabled());

  for (const char* name : {"Option16", "Option17"}) {
    shell::SelectedYear = 2020;
    w->Command3->setEnabled(false);
    find<QRadioButton>(name)->click();
    EXPECT_EQ(text("MaskedEdit1"), "01/01/" + QString::number(today.year())) << name;
    EXPECT_EQ(text("MaskedEdit2"), todayText) << name;
    EXPECT_EQ(shell::SelectedYear, today.year()) << name;
    EXPECT_EQ(w->Text10->text(), QStringLiteral("2020")) << name;  // the year box keeps its text
    EXPECT_TRUE(w->Command3->isEnabled()) << name;
  }

  typeAndLeave(w->MaskedEdit1, QStringLiteral("02012025"));
  find<QRadioButton>("Option19")->click();  // the user's own period stays
  EXPECT_EQ(text("MaskedEdit1"), QStringLiteral("02/01/2025"));
  EXPECT_EQ(text("MaskedEdit2"), todayText);
}

// ---- Boxes of the frames ---------------------------------------------------------------------------

TEST_F(MainWindow, TheTxC3FrameComputesTaxDueAndTotalDue) {
  pickReport(12);
  w->frameDetails->setEnabled(true);  // as the C-3 page builder leaves it
  auto set = [this](const char* name, const char* value) {
    find<QLineEdit>(name)->setText(QString::fromLatin1(value));
  };
  set("Text22", "12,000.00");
  set("Text28", "10,000.00");
  set("Text30", "0.00");
  set("Text29", "0.00");
  for (const char* name : {"Text62", "Text25", "Text26"}) set(name, "0.00");
  EXPECT_FALSE(find<QLineEdit>("Text30")->isEnabled());
  EXPECT_FALSE(find<QLineEdit>("Text29")->isEnabled());

  // The payroll file left the rate empty: wages are still taken, nothing is computed, nothing ends.
  set("Text27", "");
  typeAndLeave(find<QLineEdit>("Text28"), QStringLiteral("10000"));
  EXPECT_EQ(text("Text28"), QStringLiteral("10,000.00"));
  EXPECT_EQ(text("Text30"), QStringLiteral("0.00"));
  EXPECT_EQ(ends, 0);

  typeAndLeave(find<QLineEdit>("Text27"), QStringLiteral("2.7"));
  EXPECT_EQ(text("Text27"), QStringLiteral("2.7"));  // the rate stays as typed
  EXPECT_EQ(text("Text30"), QStringLiteral("270.00"));
  EXPECT_EQ(text("Text29"), QStringLiteral("270.00"));
  typeAndLeave(find<QLineEdit>("Text62"), QStringLiteral("1.5"));
  typeAndLeave(find<QLineEdit>("Text26"), QStringLiteral("10"));
  typeAndLeave(find<QLineEdit>("Text25"), QStringLiteral("5"));
  EXPECT_EQ(text("Text62"), QStringLiteral("1.50"));
  EXPECT_EQ(text("Text29"), QStringLiteral("286.50"));

  // A wrong penalty becomes "0.00"; the total waits until the box is left with a number.
  port->expectMessage(QStringLiteral("Invalid Penalty"));
  typeAndLeave(find<QLineEdit>("Text25"), QStringLiteral("abc"));
  EXPECT_EQ(text("Text25"), QStringLiteral("0.00"));
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text25"));
  EXPECT_EQ(text("Text29"), QStringLiteral("286.50"));
  leave();
  EXPECT_EQ(text("Text29"), QStringLiteral("281.50"));

  for (const auto& [name, message] : {std::pair{"Text28", "Invalid Wages"},
                                      {"Text62", "Invalid Interest"},
                                      {"Text26", "Invalid Balance"}}) {
    port->expectMessage(QString::fromLatin1(message));
    typeAndLeave(find<QLineEdit>(name), QStringLiteral("12a"));
    EXPECT_EQ(text(name), QStringLiteral("0.00")) << name;
    leave();
  }
  EXPECT_EQ(text("Text30"), QStringLiteral(".00"));
  EXPECT_EQ(text("Text29"), QStringLiteral(".00"));

  // A wrong rate stays in its box, with the focus.
  port->expectMessage(QStringLiteral("Invalid Rate"));
  typeAndLeave(find<QLineEdit>("Text27"), QStringLiteral("abc"));
  EXPECT_EQ(text("Text27"), QStringLiteral("abc"));
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text27"));
  EXPECT_TRUE(port->allUsed());
}

TEST_F(MainWindow, TheDe88FrameTotalsEveryAmountEvenAfterAWrongOne) {
  pickReport(23);
  w->Frame9->setEnabled(true);
  const char* amounts[] = {"100.00", "10.00", "50.00", "200.00", "0.00", "0.00"};
  const char* boxes[] = {"Text51", "Text52", "Text53", "Text54", "Text55", "Text56"};
  for (int i = 0; i < 6; ++i) find<QLineEdit>(boxes[i])->setText(QString::fromLatin1(amounts[i]));
  find<QLineEdit>("Text57")->setText(QStringLiteral("360.00"));
  EXPECT_FALSE(find<QLineEdit>("Text57")->isEnabled());

  port->expectMessage(QStringLiteral("Invalid Data"));
  typeAndLeave(find<QLineEdit>("Text53"), QStringLiteral("abc"));
  EXPECT_EQ(text("Text53"), QStringLiteral("0.00"));
  EXPECT_EQ(text("Text57"), QStringLiteral("310.00"));  // at once, before the focus comes back
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text53"));

  typeAndLeave(find<QLineEdit>("Text56"), QStringLiteral("1234.5"));
  EXPECT_EQ(text("Text56"), QStringLiteral("1,234.50"));
  EXPECT_EQ(text("Text57"), QStringLiteral("1,544.50"));
}

TEST_F(MainWindow, The943ExemptWagesShowTheirTaxAndBringBackAWrongEntry) {
  setYear(2010);
  pickReport(21);
  w->Frame13->setEnabled(true);
  for (const auto& [wages, tax] : {std::pair{"Text49", "Text79"}, {"Text81", "Text82"}}) {
    EXPECT_FALSE(find<QLineEdit>(tax)->isEnabled());
    typeAndLeave(find<QLineEdit>(wages), QStringLiteral("1000"));
    EXPECT_EQ(text(wages), QStringLiteral("1,000.00"));
    EXPECT_EQ(text(tax), QStringLiteral("62.00"));

    port->expectMessage(QStringLiteral("Must be numeric value"));
    typeAndLeave(find<QLineEdit>(wages), QStringLiteral("abc"));
    EXPECT_EQ(text(wages), QStringLiteral("1,000.00"));  // the text it had on entry
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(wages));

    typeAndLeave(find<QLineEdit>(wages), QString());  // an emptied box changes nothing
    EXPECT_EQ(text(wages), QString());
    EXPECT_EQ(text(tax), QStringLiteral("62.00"));
  }
  EXPECT_TRUE(port->allUsed());
}

TEST_F(MainWindow, AWrongFilingDateKeepsTheEntryAndTheFocus) {
  pickReport(1);
  w->Frame6->setEnabled(true);
  struct Case {
    base::MaskedDateBox* box;
    const char* message;
  };
  for (const Case& c : {Case{w->MaskEdBox4, "Invalid Due Date. Format is MM/DD/YYYY"},
                        Case{w->MaskEdBox5, "Invalid Delinquent Date. Format is MM/DD/YYYY"},
                        Case{w->MaskEdBox3, "Invalid Quarter Ended Date. Format is MM/DD/YYYY"}}) {
    port->expectMessage(QString::fromLatin1(c.message), base::Answer::Ok, QStringLiteral("Invalid Date"));
    typeAndLeave(c.box, QStringLiteral("13452024"));
    EXPECT_EQ(c.box->text(), QStringLiteral("13/45/2024"));
    EXPECT_EQ(QApplication::focusWidget(), c.box->editor());

    QTest::keyClick(c.box->editor(), Qt::Key_Escape);  // emptied: left without a word
    leave();
    EXPECT_EQ(c.box->text(), QStringLiteral("__/__/____"));

    typeAndLeave(c.box, QStringLiteral("01152025"));
    EXPECT_EQ(c.box->text(), QStringLiteral("01/15/2025"));
  }
}

// ---- The state employer ID store ---------------------------------------------------------------

class StateIds : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    ASSERT_TRUE(QFile::copy(QDir(test::programDir()).filePath(QStringLiteral("BWK.mdb")),
                            work.filePath(QStringLiteral("BWK.mdb"))));
    shell::WorkDir = work.path() + QLatin1Char('/');
  }
  void TearDown() override {
    shell::resetWorkDatabaseState();
    MainWindow::TearDown();
  }
  // EIN/State=StateID of every row, in index order.
  QStringList stored() {
    QStringList rows;
    platform::workdb::Database db = shell::DaoWorkspace.openDatabase(shell::WorkDbPath());
    platform::workdb::Recordset rs = db.openTable(QStringLiteral("StateIDTable"));
    rs.setIndex(QStringLiteral("EIN"));
    for (; !rs.eof(); rs.moveNext())
      rows << rs[QStringLiteral("EIN")].toString() + u'/' + rs[QStringLiteral("State")].toString() + u'=' +
                  rs[QStringLiteral("StateID")].toString();
    db.close();
    return rows;
  }
};

TEST_F(StateIds, AreRememberedPerFederalEmployerIdAndState) {
  const QString ein = QStringLiteral("12-3456789");
  EXPECT_TRUE(shell::storeStateEmployerId(ein, QStringLiteral("AL"), QStringLiteral("100-2000-3")));
  EXPECT_EQ(stored(), strings({"12-3456789/AL=100-2000-3"}));
  EXPECT_TRUE(shell::storeStateEmployerId(ein, QStringLiteral("AL"), QStringLiteral(" 100-2000-4 ")));
  EXPECT_TRUE(shell::storeStateEmployerId(ein, QStringLiteral("GA"), QStringLiteral("GA-7")));
  EXPECT_TRUE(shell::storeStateEmployerId(QStringLiteral("98-7654321"), QStringLiteral("AL"), QString()));
  EXPECT_EQ(stored(), strings({"12-3456789/AL= 100-2000-4 ", "12-3456789/GA=GA-7", "98-7654321/AL="}));
  // No federal ID, no company to remember it for.
  EXPECT_FALSE(shell::storeStateEmployerId(QString(), QStringLiteral("AL"), QStringLiteral("1")));
  EXPECT_FALSE(shell::storeStateEmployerId(QStringLiteral("   "), QStringLiteral("AL"), QStringLiteral("1")));
  EXPECT_EQ(stored().size(), 3);
  EXPECT_FALSE(shell::WorkDb.isOpen());

  platform::workdb::Database db = shell::DaoWorkspace.openDatabase(shell::WorkDbPath());
  platform::workdb::Recordset rs = db.openTable(QStringLiteral("StateIDTable"));
  ASSERT_TRUE(shell::seekStateIdRow(rs, ein, QStringLiteral("ga")));
  EXPECT_EQ(rs[QStringLiteral("StateID")].toString(), u"GA-7");
  EXPECT_FALSE(shell::seekStateIdRow(rs, ein, QStringLiteral("NM"))) << "never another state's";
  EXPECT_FALSE(shell::seekStateIdRow(rs, QStringLiteral("55-5555555"), QStringLiteral("AL")));
  db.close();
}

TEST_F(StateIds, AreStoredWheneverTheBoxIsLeft) {
  w->Frame3->show();  // as a gathering shows the company block
  pickReport(20);
  w->Text11->setText(QStringLiteral("12-3456789"));
  typeAndLeave(w->Text1, QStringLiteral("NJ-1"));
  EXPECT_EQ(stored(), strings({"12-3456789/All=NJ-1"}));
  w->Text11->setText(QStringLiteral("55-5555555"));
  w->Text1->setFocus(Qt::TabFocusReason);  // left without a change, for another company
  leave();
  EXPECT_EQ(stored(), strings({"12-3456789/All=NJ-1", "55-5555555/All=NJ-1"}));
}

TEST_F(StateIds, AFailedStoreIsReportedAndTheProgramGoesOn) {
  ASSERT_TRUE(QFile::remove(shell::WorkDbPath()));
  port->expectMessage(QStringLiteral("The State Employer ID could not be saved in the working database."));
  EXPECT_FALSE(
      shell::storeStateEmployerId(QStringLiteral("12-3456789"), QStringLiteral("NJ"), QStringLiteral("1")));
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(shell::WorkDb.isOpen());
}

// ---- The frames' buttons -----------------------------------------------------------------------

TEST_F(MainWindow, FrameButtonsRunTheirDialogsOrSayTheyAreMissing) {
  using Install = std::function<void(std::function<void()>)>;
  using C = shell::MainWindowCommands;
  // A shared dialog is a command of the main window; one report's own is a hook of that report.
  const auto command = [](std::function<void()> C::*slot) -> Install {
    return [slot](std::function<void()> run) { shell::mainWindowCommands().*slot = std::move(run); };
  };
  const auto hookOf = [](int code, shell::ReportHook kind) -> Install {
    return [code, kind](std::function<void()> run) {
      shell::registerReportHook(shell::reportCodeOf(code), kind, std::move(run));
    };
  };
  struct Case {
    const char* button;
    int code;
    int year;
    Install install;
    const char* missing;  // what the button says while nothing is installed
  };
  for (const Case& c : {Case{"Command10", 20, 2025, command(&C::viewDetails),
                             "View Details is not available in this version."},
                        Case{"Command10", 31, 2025, command(&C::viewDetails),
                             "Create File is not available in this version."},
                        Case{"Command8", 10, 2025, hookOf(10, shell::ReportHook::FrameDetails),
                             "The details of \"New York - NYS-45\" is not available in this version."},
                        Case{"Command15", 4, 2025, command(&C::showWageFileDialogModeless),
                             "Create Upload File is not available in this version."},
                        Case{"Command16", 10, 2025, command(&C::showWageFileDialog),
                             "Create Web Upload File is not available in this version."},
                        Case{"Command4", 12, 2025, command(&C::showWageFileDialog),
                             "Create E-File is not available in this version."},
                        Case{"Command17", 21, 2020, command(&C::showCovidCredits),
                             "COVID Info is not available in this version."},
                        Case{"Command17", 21, 2021, command(&C::showCovidCredits2021),
                             "COVID Info is not available in this version."}}) {
    setYear(c.year);
    pickReport(c.code);
    auto* button = find<QPushButton>(c.button);
    for (QWidget* p = button; p != w; p = p->parentWidget()) p->setEnabled(true);  // as a gathering leaves it

    shell::resetMainWindowCommands();
    shell::resetReportRegistry();
    port->expectMessage(QString::fromLatin1(c.missing));
    button->click();
    EXPECT_TRUE(port->allUsed()) << c.button;

    int ran = 0;
    c.install([&] { ++ran; });
    button->click();
    EXPECT_EQ(ran, 1) << c.button << " " << c.code;
  }
}

TEST_F(MainWindow, CreateEFileLetsTheWorkingDatabaseGo) {
  ASSERT_TRUE(QFile::copy(QDir(test::programDir()).filePath(QStringLiteral("BWK.mdb")),
                          work.filePath(QStringLiteral("BWK.mdb"))));
  shell::WorkDir = work.path() + QLatin1Char('/');
  shell::mainWindowCommands().showWageFileDialog = [] {
    // The Texas writer reads the employees and leaves them open.
    shell::OpenWorkDb();
    shell::HoursWagesRs = shell::WorkDb.openTable(QStringLiteral("HoursWages"));
  };
  pickReport(12);
  w->Command4_Click();
  EXPECT_FALSE(shell::HoursWagesRs.isOpen());
  EXPECT_FALSE(shell::WorkDb.isOpen());
  // Nothing is held: another opening gets the file.
  EXPECT_NO_THROW(
      shell::DaoWorkspace.openDatabase(shell::WorkDbPath(), platform::workdb::Access::Shared).close());
  shell::resetWorkDatabaseState();
}

// ---- How it looks --------------------------------------------------------------------------------

// Every frame's caption fits its frame, and a picture of the window with each kind of frame is left
// in the build folder for a person to look at.
TEST_F(MainWindow, EveryFrameIsTidyAndLeavesAScreenshot) {
  struct Case {
    int code;
    int year;
    const char* file;
  };
  for (const Case& c :
       {Case{1, 2025, "DE-6"}, Case{2, 2025, "DE-7"}, Case{52, 2025, "DE-9"}, Case{42, 2025, "generic"},
        Case{10, 2025, "NYS-45"}, Case{13, 2025, "TX-C-4"}, Case{22, 2025, "UC018"}, Case{12, 2025, "TX-C-3"},
        Case{23, 2025, "DE-88"}, Case{21, 2010, "943-2010"}, Case{21, 2025, "943"}, Case{24, 2025, "DE-34"},
        Case{45, 2025, "DE-542"}}) {
    setYear(c.year);
    pickReport(c.code);
    for (const char* name : kFrames) {
      auto* frame = find<QGroupBox>(name);
      if (!frame->isVisible()) continue;
      frame->setEnabled(true);
      const int room = frame->width() - 16;  // the title's indent and the frame's border
      EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()), room)
          << c.code << ": " << frame->title().toStdString();
    }
    const QImage shot = w->grab().toImage();
    const QString path =
        test::keptFilePath(QStringLiteral("Form1BWR-%1.png").arg(QString::fromLatin1(c.file)));
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
  }
}

}  // namespace
