// "Get Payroll Data" through the real main window against the simulated sample company: the
// command's checks and questions, the main road from the company-file notice to the closed session,
// the per-report steps, and every way a gathering fails, each ending with the user's message and
// nothing enabled over data that is not there.

#include "quickbooks/getpayrolldata.h"
#include "base/maskeddatebox.h"
#include "payroll/runerror.h"
#include "payroll/taxitemfile.h"
#include "payroll/totals.h"
#include "platform/ini/profile.h"
#include "quickbooks/itemroads_fixture.h"
#include "quickbooks/payments.h"
#include "quickbooks/sample_figures.h"
#include "shell/commands.h"
#include "shell/reportflags.h"
#include "shell/reportregistry.h"
#include "support/case_name.h"
#include "support/read_only_folder.h"
#include "support/workdb_peek.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using namespace qbtest;
using base::Answer;
using base::Currency;
using shell::ReportHook;

const QString kGathered = QStringLiteral(
    "The program has gathered all the data. Click the Edit Details button, or the View button to verify "
    "Total "
    "Amounts.");
const QString kNotRunning = QStringLiteral("Could not start QuickBooks.");

// Dialogs of the layers above, as an earlier run left them loaded.
template <const char* Name>
class LoadedDialog : public QWidget {
 public:
  LoadedDialog() { setObjectName(QString::fromLatin1(Name)); }
};
constexpr char kFrmCovid[] = "frmCovid";
constexpr char kFrmCovid941[] = "frmCovid20212";
constexpr char kFrmCovid944[] = "frmCovid2021944";
constexpr char kFrmFuta[] = "frmFUTADetails";

bool windowLoaded(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name) return true;
  }
  return false;
}

class GetPayrollData : public ItemRoads {
 protected:
  void SetUp() override {
    ItemRoads::SetUp();
    // The gathering opens and resets the database itself.
    shell::CloseWorkDatabase();
    quickbooks::installGetPayrollData();
    // The report modules are not part of this layer: recorders stand in for their routines.
    for (const shell::Report& r : shell::reportCatalogue()) {
      const int code = shell::codeNumber(r.code);
      for (ReportHook kind :
           {ReportHook::FiguresAfterGathering, ReportHook::DetailsAfterGathering, ReportHook::ImportEnd}) {
        shell::registerReportHook(r.code, kind, [this, code, kind] { ran.push_back(hookName(code, kind)); });
      }
    }
  }

  static QString hookName(int code, ReportHook kind) {
    const char* what = kind == ReportHook::FiguresAfterGathering   ? "figures"
                       : kind == ReportHook::DetailsAfterGathering ? "details"
                                                                   : "import end";
    return QStringLiteral("%1 %2").arg(QLatin1StringView(what)).arg(code);
  }

  void clickGetPayrollData() {
    ASSERT_TRUE(w->Command3->isEnabled());
    w->Command3->click();
  }

  // As an earlier gathering of the chosen report and period left things: its data in the database,
  // the stamp naming it, "View Form" enabled.
  void earlierGatheringOfThisPeriod() {
    {
      platform::workdb::Database db = platform::workdb::Workspace().openDatabase(shell::WorkDbPath());
      platform::workdb::Recordset rs = db.openTable(QStringLiteral("HoursWages"));
      rs.addNew();
      rs[QStringLiteral("EmpName")] = QStringLiteral("Earlier Run");
      rs.update();
      db.close();
    }
    shell::GatheredReport = w->Combo2->currentText();
    shell::GatheredFrom = w->MaskedEdit1->text();
    shell::GatheredTo = w->MaskedEdit2->text();
    ASSERT_TRUE(w->gatheredDataMatches());
    w->Command1->setEnabled(true);
  }

  QString setting(const char* key) const {
    return platform::ini::readProfileString(shell::IniFile, QStringLiteral("Options"),
                                            QString::fromLatin1(key), QStringLiteral("<none>"), 128);
  }

  // Read the way another program would: -1 while the gathering still holds the file.
  int rows(const char* table) const { return test::rowsIn(shell::WorkDbPath(), QString::fromLatin1(table)); }

  QStringList messageTexts() const {
    QStringList out;
    for (const base::Message& m : port->messages()) out << m.text;
    return out;
  }

  // The end of a gathering that did not succeed: the message(s) only, nothing viewable, nothing held.
  void expectFailedAndReleased() {
    EXPECT_EQ(shell::ContinueFlag, u"N");
    EXPECT_FALSE(messageTexts().contains(kGathered));
    EXPECT_FALSE(w->Command1->isEnabled()) << "View Form over data that is not there";
    EXPECT_FALSE(w->Command13->isEnabled());
    EXPECT_TRUE(shell::GatheredReport.isEmpty());
    EXPECT_FALSE(w->gatheredDataMatches());
    EXPECT_NE(rows("HoursWages"), -1) << "the working database is still held";
    EXPECT_NE(shell::WorkDbOpen, u"Y");
    EXPECT_FALSE(qb->connected()) << "the QuickBooks session is still open";
    EXPECT_FALSE(base::waitCursorShown());
    EXPECT_TRUE(w->isVisible());
  }

  std::vector<QString> ran;
};

// ---- The main road, end to end -------------------------------------------------------------------

TEST_F(GetPayrollData, Federal941ForTheFirstQuarterOf2025) {
  choose(20, 2025, 1);
  shell::ShowAccessNotice = QStringLiteral("Y");
  shell::SupportFileMode = QStringLiteral("Y");
  const CompanyPayments payments = federalPayments(QDate(2025, 1, 1), QDate(2025, 3, 31), QDate(2025, 4, 30));
  bool figuresSawTheGatheringOpen = false;
  shell::registerReportHook(shell::ReportCode::Federal941, ReportHook::FiguresAfterGathering, [&] {
    figuresSawTheGatheringOpen =
        qb->sessionOpen() && shell::WorkDbOpen == u"Y" && payroll::TotalDeposits == payments.total;
  });
  // The notice, told not to come again.
  port->onModal(QStringLiteral("Form6"), [](QWidget* notice) {
    notice->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    notice->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  port->expectMessage(kGathered, Answer::Ok, QStringLiteral("Quillmate for QuickBooks"));

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::ShowAccessNotice, u"N");
  EXPECT_EQ(setting("message"), QStringLiteral("N"));
  EXPECT_NE(std::find(port->modeless().begin(), port->modeless().end(), QStringLiteral("frmInitialize")),
            port->modeless().end());
  EXPECT_FALSE(windowLoaded(QStringLiteral("frmInitialize")));
  EXPECT_FALSE(windowLoaded(QStringLiteral("Form6")));

  // The company block in place of the instructions.
  EXPECT_TRUE(w->Frame1->isHidden());
  EXPECT_FALSE(w->Frame3->isHidden());
  EXPECT_EQ(
      companyBlock().mid(0, 6),
      QStringList({QStringLiteral("Harbor & Pine Outfitters, Inc."), QStringLiteral("1450 Mission Street"),
                   QStringLiteral("Suite 300"), QStringLiteral("San Francisco, CA 94103"), QString(),
                   QStringLiteral("94-3176582")}));

  // The working tables, read once the gathering has let go of the file.
  const qb::Company& company = *sampleCompany();
  EXPECT_EQ(rows("HoursWages"), static_cast<int>(company.employees.size()));
  EXPECT_EQ(rows("Employees"), static_cast<int>(company.employees.size()));
  EXPECT_EQ(rows("PayItems"), static_cast<int>(company.items.size()));
  EXPECT_TRUE(QFileInfo::exists(payroll::payrollFilePath()));
  EXPECT_TRUE(QFileInfo::exists(shell::WorkDir + u"QBData.xml"));

  // The totals the quarter's paychecks and deposits say.
  const Quarter941Figures expected = company941Quarter(QDate(2025, 1, 1), QDate(2025, 3, 31));
  ASSERT_GT(expected.ssWages, Currency::fromDollars(100000));
  EXPECT_EQ(payroll::SsWages, expected.ssWages);
  EXPECT_EQ(payroll::MedicareWages, expected.medicareWages);
  EXPECT_EQ(payroll::IncomeTaxWithheld, expected.incomeTax);
  EXPECT_EQ(payroll::QuarterLiability[97], expected.liability);
  EXPECT_EQ(payroll::TotalDeposits, payments.total);
  EXPECT_EQ(box("Text14")->text(), quickbooks::previousPaymentsText(payments.total));
  EXPECT_TRUE(figuresSawTheGatheringOpen)
      << "the figures run after the payments, with the session still open";

  // What the rest of the program sees.
  EXPECT_EQ(shell::GatheredReport, QStringLiteral("Federal 941"));
  EXPECT_EQ(shell::GatheredFrom, QStringLiteral("01/01/2025"));
  EXPECT_EQ(shell::GatheredTo, QStringLiteral("03/31/2025"));
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Command13->isEnabled()) << "941 employee details are not edited";
  EXPECT_TRUE(w->Frame14->isEnabled());
  EXPECT_TRUE(w->Command10->isEnabled());
  EXPECT_EQ(shell::IsFederalReport, u"Y");
  EXPECT_EQ(quickbooks::DesigneeFlag, u"N");
  for (const QString* option : {&shell::MergeFlag, &shell::SupportFileMode, &shell::UseSuiWagesForSwh}) {
    EXPECT_EQ(*option, u"N");
  }

  // Everything let go: the database (read above) and the session; the pointer back.
  EXPECT_EQ(qb->receivedRequests().size(), 4u) << "host/preferences, the report's set, payments, adjustments";
  EXPECT_FALSE(qb->connected());
  EXPECT_FALSE(base::waitCursorShown());
}

TEST_F(GetPayrollData, FiguresNoModuleProvidesYetAreSaidToBeMissingAndTheDataStillGathered) {
  shell::resetReportRegistry();
  choose(20, 2025, 1);
  port->expectMessage(
      QStringLiteral("Working out the figures of \"Federal 941\" is not available in this version."));
  port->expectMessage(kGathered);
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_TRUE(port->allUsed());
}

// ---- The company-file notice ----------------------------------------------------------------------

TEST_F(GetPayrollData, CancellingTheNoticeTouchesNothingAndItsCloseBoxGoesOn) {
  choose(46, 2025, 2);
  ASSERT_NO_FATAL_FAILURE(earlierGatheringOfThisPeriod());
  shell::ShowAccessNotice = QStringLiteral("Y");
  port->onModal(QStringLiteral("Form6"), [](QWidget* notice) {
    notice->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    notice->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  });
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_TRUE(port->messages().empty());
  EXPECT_TRUE(qb->receivedRequests().empty()) << "no session";
  EXPECT_EQ(rows("HoursWages"), 1) << "the earlier data neither emptied nor held";
  EXPECT_TRUE(w->gatheredDataMatches());
  EXPECT_TRUE(w->Command1->isEnabled()) << "the earlier data can still be viewed";
  EXPECT_EQ(shell::ShowAccessNotice, u"Y") << "Cancel writes nothing";
  EXPECT_EQ(setting("message"), QStringLiteral("<none>"));

  // Shown again; closed by its close box with the box ticked: the gathering goes on, nothing written.
  port->onModal(QStringLiteral("Form6"), [](QWidget* notice) {
    auto* again = notice->findChild<QCheckBox*>(QStringLiteral("Check1"));
    EXPECT_FALSE(again->isChecked()) << "a fresh notice";
    again->setChecked(true);
    notice->close();
  });
  port->expectMessage(kGathered);
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_EQ(shell::ShowAccessNotice, u"Y");
  EXPECT_EQ(rows("HoursWages"), static_cast<int>(sampleCompany()->employees.size()));
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command13->isEnabled()) << "FUTA quarterly employee details may be edited";
}

// ---- Every way a gathering fails --------------------------------------------------------------------

struct FailureCase {
  const char* text;
  std::function<void(qb::SimulatedQuickBooks&)> arrange;
  std::vector<std::pair<QString, Answer>> messages;  // as the user sees them, in order
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.text; }

class GatheringFails : public GetPayrollData, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GatheringFails, EndsWithItsMessageAndNothingViewableOrHeld) {
  GetParam().arrange(*qb);
  choose(20, 2025, 1);
  ASSERT_NO_FATAL_FAILURE(earlierGatheringOfThisPeriod());
  for (const auto& [text, answer] : GetParam().messages) port->expectMessage(text, answer);

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(port->messages().size(), GetParam().messages.size());
  expectFailedAndReleased();
}

INSTANTIATE_TEST_SUITE_P(
    Simulator, GatheringFails,
    ::testing::Values(
        FailureCase{
            "QuickBooks not running",
            [](qb::SimulatedQuickBooks& q) { q.setState(qb::SimulatedQuickBooks::State::NotRunning); },
            {{kNotRunning, Answer::Ok}}},
        FailureCase{
            "no company file open",
            [](qb::SimulatedQuickBooks& q) { q.setState(qb::SimulatedQuickBooks::State::NoCompanyOpen); },
            {{QStringLiteral("If the QuickBooks company data file is not open, a call to the "
                             "\"BeginSession\" method must include the name of the data file."),
              Answer::Ok}}},
        FailureCase{"personal data refused",
                    [](qb::SimulatedQuickBooks& q) { q.setPersonalDataAllowed(false); },
                    {{quickbooks::personalDataMessage(), Answer::Ok}}},
        FailureCase{"an SDK error",
                    [](qb::SimulatedQuickBooks& q) {
                      q.failOperation(
                          qb::SimulatedQuickBooks::Operation::DoRequests,
                          qb::Error(qb::kErrBadRequest,
                                    QStringLiteral("QuickBooks could not process the request set.")));
                    },
                    {{QStringLiteral("QuickBooks could not process the request set."), Answer::Ok}}},
        FailureCase{"the payroll report refused",
                    [](qb::SimulatedQuickBooks& q) {
                      q.failRequests(qb::QueryKind::PayrollDetailReport, 0, 3250,
                                     QStringLiteral("This feature is not enabled or not available."));
                    },
                    {{QStringLiteral("Error in CreateQMPayrollFileBWR - -2147220734 This feature is not "
                                     "enabled or not available."),
                      Answer::Ok}}},
        FailureCase{"the tax payments refused",
                    [](qb::SimulatedQuickBooks& q) {
                      q.failRequests(qb::QueryKind::PayrollDetailReport, 1, 3250,
                                     QStringLiteral("This feature is not enabled or not available."));
                    },
                    {{QStringLiteral("Error in GetPaymentDataBWR. Try Again."), Answer::Ok}}},
        FailureCase{"the payroll-item list declined",
                    [](qb::SimulatedQuickBooks&) { shell::UseExcelSource = QStringLiteral("N"); },
                    {{quickbooks::itemListQuestion(false), Answer::Cancel}}}),
    test::NameByFirstField());

TEST_F(GetPayrollData, AnUnexpectedErrorIsShownAndLetsGoOfTheDatabaseAndTheSession) {
  choose(51, 2024, 0);
  ASSERT_NO_FATAL_FAILURE(earlierGatheringOfThisPeriod());
  shell::registerReportHook(shell::ReportCode::Federal940, ReportHook::FiguresAfterGathering,
                            [] { throw payroll::RunError(13, QStringLiteral("Type mismatch")); });
  port->expectMessage(
      QStringLiteral("Unexpected Error has occured in GetDataQM. Error Number   13. Try again."), Answer::Ok,
      QStringLiteral("Error"));
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  expectFailedAndReleased();
  EXPECT_EQ(port->messages().at(0).icon, base::Icon::None);
}

TEST_F(GetPayrollData, AnErrorInThe941FiguresOnlyEndsThoseFigures) {
  choose(20, 2025, 2);
  shell::registerReportHook(shell::ReportCode::Federal941, ReportHook::FiguresAfterGathering,
                            [] { throw payroll::RunError(9, QStringLiteral("Subscript out of range")); });
  port->expectMessage(kGathered);
  // Not silently: the gathering's warning names what could not be worked out.
  port->expectMessage(
      QStringLiteral("Some of the data could not be gathered:\nThe figures of Federal 941 could not "
                     "be worked out: Subscript out of range"),
      base::Answer::Ok, QStringLiteral("Warning"));
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_FALSE(qb->connected());
}

// ---- The steps by report code ----------------------------------------------------------------------

struct RoadCase {
  const char* text;
  int code;
  int year;
  int quarter;  // 0: the report's own whole-year period
  std::vector<const char*> hooks;
  bool payments;  // GetPayments asked QuickBooks for the period's payments
  bool imported;  // payroll.txt written and imported
  std::vector<const char*> enabled;
};
void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.text; }

class RoadSteps : public GetPayrollData, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(RoadSteps, FollowTheReportCode) {
  const RoadCase& c = GetParam();
  choose(c.code, c.year, c.quarter);
  if (c.code == 45) w->findChild<QRadioButton*>(QStringLiteral("Option15"))->click();
  QFile::remove(payroll::payrollFilePath());
  port->expectMessage(kGathered);
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  EXPECT_EQ(shell::ContinueFlag, u"Y");
  std::vector<QString> hooks;
  for (const char* h : c.hooks) hooks.push_back(QString::fromLatin1(h));
  EXPECT_EQ(ran, hooks);
  EXPECT_EQ(qb->receivedRequests().size(), c.payments ? 4u : 2u);
  EXPECT_EQ(QFileInfo::exists(payroll::payrollFilePath()), c.imported);
  for (const char* name : c.enabled)
    EXPECT_TRUE(w->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_EQ(w->Command13->isEnabled(), shell::EmployeeDetailsAllowed == u"Y");
  if (c.code == 10) {
    EXPECT_EQ(quickbooks::Nys1Payments, payroll::TotalDeposits);
    EXPECT_FALSE(quickbooks::Nys1Payments.isZero());
  }
  if (c.code == 45) {
    const auto& vendors = sampleCompany()->vendors;
    EXPECT_EQ(rows("Employees"), std::count_if(vendors.begin(), vendors.end(),
                                               [](const qb::Vendor& v) { return v.eligibleFor1099; }));
  }
  EXPECT_FALSE(qb->connected());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RoadSteps,
    ::testing::Values(
        RoadCase{"NYS-45", 10, 2025, 1, {"figures 10", "details 10"}, true, true, {"Command8", "Command16"}},
        RoadCase{"943", 21, 2024, 0, {"import end 21"}, true, true, {"Frame13"}},
        RoadCase{"940", 51, 2024, 0, {"import end 51", "figures 51"}, false, true, {"Frame14", "Command10"}},
        RoadCase{"IL-941", 27, 2025, 1, {"figures 27"}, true, true, {"Frame14", "Command10"}},
        RoadCase{"NJ WR-30", 41, 2025, 1, {"figures 41"}, false, true, {"Frame14", "Command10"}},
        RoadCase{"944", 50, 2024, 0, {"figures 50"}, true, true, {"Frame14", "Command10"}},
        RoadCase{"FUTA quarterly", 46, 2025, 3, {}, false, true, {}},
        RoadCase{"DE-34 new hires", 24, 2025, 1, {}, false, false, {}},
        RoadCase{"DE-542 all 1099 vendors", 45, 2025, 1, {}, false, false, {}}),
    test::NameByFirstField());

// ---- The command's checks and questions ---------------------------------------------------------------

struct CommandCase {
  const char* text;
  int code;
  int year;
  int quarter;
  std::vector<std::pair<QString, Answer>> messages;
  QString continueFlag;
  bool classFilterKept;
};
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.text; }

class CommandChecks : public GetPayrollData, public ::testing::WithParamInterface<CommandCase> {};

// QuickBooks is not running, so a gathering that starts ends at once with its message.
TEST_P(CommandChecks, RefuseWarnOrGather) {
  const CommandCase& c = GetParam();
  qb->setState(qb::SimulatedQuickBooks::State::NotRunning);
  choose(c.code, c.year, c.quarter);
  base::Form<LoadedDialog<kFrmCovid>>::get();
  shell::EmployeeClassFilter = QStringLiteral("Hourly");
  for (const auto& [text, answer] : c.messages) port->expectMessage(text, answer);

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(port->messages().size(), c.messages.size());
  EXPECT_EQ(shell::ContinueFlag, c.continueFlag);
  EXPECT_EQ(shell::EmployeeClassFilter.isEmpty(), !c.classFilterKept);
  EXPECT_EQ(windowLoaded(QStringLiteral("frmCovid")), c.year > quickbooks::kLatestTaxYear)
      << "only a refused tax year leaves the dialogs alone";
  for (const base::Message& m : port->messages()) {
    if (m.buttons == base::Buttons::OkCancel) {
      EXPECT_EQ(m.icon, base::Icon::Information);
      EXPECT_TRUE(m.systemModal);
    }
    if (m.text != kNotRunning) {
      EXPECT_EQ(m.title, QStringLiteral("Quillmate for QuickBooks"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Years, CommandChecks,
    ::testing::Values(
        CommandCase{"941 of 2025 gathers", 20, 2025, 1, {{kNotRunning, Answer::Ok}}, "N", false},
        CommandCase{
            "a year after the version's",
            20,
            2026,
            1,
            {{QStringLiteral("The Year you have selected is not supported by the Version of Quillmate for "
                             "QuickBooks that you are running. Check www.nvksoftware.com for available "
                             "Upgrades"),
              Answer::Ok}},
            "N",
            true},
        CommandCase{
            "944 of 2025 warned, OK gathers",
            50,
            2025,
            0,
            {{QStringLiteral("The 944 Form for the year you have selected is not available yet. Click OK to "
                             "continue and use a previous years Form."),
              Answer::Ok},
             {kNotRunning, Answer::Ok}},
            "N",
            false},
        CommandCase{
            "943 of 2025 warned, Cancel",
            21,
            2025,
            0,
            {{QStringLiteral("The 943 Form for the year you have selected is not available yet. Click OK to "
                             "continue and use a previous years Form."),
              Answer::Cancel}},
            "Y",
            false},
        CommandCase{
            "940 of 2025 warned, Cancel",
            51,
            2025,
            0,
            {{QStringLiteral("The 940 Form for the year you have selected is not available yet. Click OK to "
                             "continue and use a previous years Form."),
              Answer::Cancel}},
            "Y",
            false},
        CommandCase{"DE-6 after 2010",
                    1,
                    2011,
                    1,
                    {{QStringLiteral(
                          "The DE-6 Form is no longer used by the State of California for the year you "
                          "have selected. Its been replaced by the quarterly DE-9. Please Select the DE-9."),
                      Answer::Ok}},
                    "Y",
                    false},
        CommandCase{
            "DE-7 after 2010",
            2,
            2011,
            0,
            {{QStringLiteral("The DE-7 Form is no longer used by the State of California for the year you "
                             "have selected. Its been replaced by the quarterly DE-9 Form. Please Select the "
                             "DE-9."),
              Answer::Ok}},
            "Y",
            false},
        CommandCase{"DE-9 before 2011",
                    52,
                    2010,
                    1,
                    {{QStringLiteral(
                          "The DE-9 Form is only valid for Years > 2010. Please us the DE-6 Form for Years "
                          "prior to 2011."),
                      Answer::Ok}},
                    "Y",
                    false},
        CommandCase{
            "940-EZ after 2005",
            25,
            2006,
            0,
            {{QStringLiteral("940-EZ is not allowed for the year you have selected. Use Federal 940 form."),
              Answer::Ok}},
            "Y",
            false},
        CommandCase{"940 before 2006",
                    51,
                    2005,
                    0,
                    {{QStringLiteral("This program only supports 940 form for years after 2005. Use 940-EZ."),
                      Answer::Ok}},
                    "Y",
                    false},
        CommandCase{
            "DE-6 of 2010 takes the California road", 1, 2010, 1, {{kNotRunning, Answer::Ok}}, "N", false}),
    test::NameByFirstField());

TEST_F(GetPayrollData, ADateErrorStopsBeforeTheGatheringAndKeepsTheClassFilter) {
  choose(20, 2025, 1);
  w->MaskedEdit1->setText(QStringLiteral("__/__/____"));
  shell::EmployeeClassFilter = QStringLiteral("Hourly");
  port->expectMessage(QStringLiteral("Invalid From Date. Format is MM/DD/YYYY"), Answer::Ok,
                      QStringLiteral("Invalid Date"));
  quickbooks::GetPayrollData();
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_EQ(shell::EmployeeClassFilter, QStringLiteral("Hourly"));
  EXPECT_TRUE(qb->receivedRequests().empty());
}

TEST_F(GetPayrollData, MergeAsksFirstAndCancelKeepsEveryOption) {
  qb->setState(qb::SimulatedQuickBooks::State::NotRunning);
  choose(20, 2025, 1);
  w->Check9->setChecked(true);
  shell::SupportFileMode = QStringLiteral("Y");
  const QString question = QStringLiteral(
      "The Merge option is set to Yes. Use this option to combine data from multiple company files. Click OK "
      "to "
      "continue");
  port->expectMessage(question, Answer::Cancel);
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  EXPECT_EQ(shell::MergeFlag, u"Y");
  EXPECT_EQ(shell::SupportFileMode, u"Y");
  EXPECT_TRUE(qb->receivedRequests().empty());

  port->expectMessage(question, Answer::Ok).expectMessage(kNotRunning);
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  EXPECT_EQ(shell::MergeFlag, u"N");
  EXPECT_EQ(shell::SupportFileMode, u"N");
  EXPECT_TRUE(w->Check9->isChecked()) << "the next run merges again";
}

TEST_F(GetPayrollData, CovidInfoOnlyForTheCovidYearsAndTheCreditDialogsStartAfresh) {
  qb->setState(qb::SimulatedQuickBooks::State::NotRunning);
  for (const auto& [year, shown] : {std::pair{2019, false}, {2020, true}, {2023, true}, {2024, false}}) {
    // The session hid and showed the window again; the user is back in it.
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    choose(20, year, 1);
    ASSERT_EQ(shell::SelectedYear, year);
    base::Form<LoadedDialog<kFrmCovid>>::get();
    base::Form<LoadedDialog<kFrmCovid941>>::get();
    base::Form<LoadedDialog<kFrmCovid944>>::get();
    base::Form<LoadedDialog<kFrmFuta>>::get();
    port->expectMessage(kNotRunning);
    ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
    EXPECT_EQ(!w->findChild<QPushButton*>(QStringLiteral("Command17"))->isHidden(), shown) << year;
    for (const char* name : {"frmCovid", "frmCovid20212", "frmCovid2021944", "frmFUTADetails"}) {
      EXPECT_FALSE(windowLoaded(QString::fromLatin1(name))) << year << " " << name;
    }
  }
}

}  // namespace

namespace {

// ---- Bad input through the whole gathering ----------------------------------------------------------
// Each ends with a message that says what is wrong, and nothing gathered is offered as made.

class BadInput;
struct BadInputCase {
  const char* text;
  std::function<void(BadInput&)> arrange;  // runs after the report is chosen
  std::function<QString(BadInput&)> message;
};
void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.text; }

class BadInput : public GetPayrollData, public ::testing::WithParamInterface<BadInputCase> {
 public:
  using GetPayrollData::useCompany;
  std::shared_ptr<qb::SimulatedQuickBooks> quickBooks() const { return qb; }
  QString workFolder() const { return shell::WorkDir; }
  std::optional<test::ReadOnlyFolder> readOnly;
};

TEST_P(BadInput, EndsWithAClearMessageAndNothingMade) {
  choose(20, 2025, 1);
  ASSERT_NO_FATAL_FAILURE(earlierGatheringOfThisPeriod());
  GetParam().arrange(*this);
  if (readOnly && !readOnly->ok()) GTEST_SKIP() << "no way to make a folder read-only here";
  port->expectMessage(GetParam().message(*this));

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(port->messages().size(), 1u);
  readOnly.reset();
  expectFailedAndReleased();
}

std::shared_ptr<qb::Company> companyWith(const std::function<void(qb::Company&)>& change) {
  auto c = std::make_shared<qb::Company>(*sampleCompany());
  change(*c);
  c->finish();
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Gathering, BadInput,
    ::testing::Values(
        BadInputCase{"a QuickBooks answer cut in the middle",
                     [](BadInput& f) { f.quickBooks()->cutAnswers(qb::QueryKind::PayrollDetailReport); },
                     [](BadInput&) {
                       // Where the answer stops depends on the company; the words say what happened.
                       return QStringLiteral(
                           "The response from QuickBooks could not be read: '=' expected at byte "
                           "332021.");
                     }},
        BadInputCase{"an empty company",
                     [](BadInput& f) {
                       auto empty = std::make_shared<qb::Company>();
                       empty->finish();
                       f.useCompany(empty);
                     },
                     [](BadInput&) { return quickbooks::noEmployeesMessage(); }},
        BadInputCase{"a read-only work folder", [](BadInput& f) { f.readOnly.emplace(f.workFolder()); },
                     [](BadInput&) {
                       // Said while the folder is read-only, so that it names the folder.
                       return shell::workDatabaseProblem(
                           QStringLiteral("The saved query 'DeleteC4' failed: unable to open database file"));
                     }}),
    test::NameByFirstField());

// An employer ID that would lead a file name out of the work folder is never used in one: the
// gathering goes on without the company's cached item list, and nothing is written outside.
TEST_F(GetPayrollData, AnEmployerIdWithParentFolderStepsWritesNothingOutsideTheWorkFolder) {
  useCompany(companyWith([](qb::Company& c) { c.info.ein = QStringLiteral("../../escaped"); }));
  test::writeFile(shell::WorkDir + u"PI..txt", "not a listing");
  choose(20, 2025, 1);
  port->expectMessage(kGathered);
  const QStringList before = filesUnderRoot();

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  for (const QString& file : filesUnderRoot()) {
    // The work folder, and the spreadsheet add-in's own settings.
    EXPECT_TRUE(before.contains(file) || file.startsWith(u"Work") || file.startsWith(u"settings/"))
        << file.toStdString();
    EXPECT_FALSE(file.contains(u"escaped")) << file.toStdString();
  }
}

}  // namespace
