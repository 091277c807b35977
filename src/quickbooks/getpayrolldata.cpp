#include "quickbooks/getpayrolldata.h"

#include "base/dates.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "base/text.h"
#include "base/wait.h"
#include "payroll/runerror.h"
#include "payroll/taxitemfile.h"
#include "payroll/taxitemimport.h"
#include "payroll/totals.h"
#include "quickbooks/californiaroad.h"
#include "quickbooks/employees.h"
#include "quickbooks/gathering.h"
#include "quickbooks/payitemlist.h"
#include "quickbooks/payments.h"
#include "quickbooks/session.h"
#include "quickbooks/vendor1099.h"
#include "quickbooks/vendors.h"
#include "shell/commands.h"
#include "shell/gatheringwarnings.h"
#include "shell/perioddates.h"
#include "shell/product.h"
#include "shell/reportflags.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

namespace quickbooks {

base::Currency Nys1Payments;
QString DesigneeFlag;

namespace {

using shell::ContinueFlag;
using shell::ReportCode;

const QString kYes = QStringLiteral("Y");
const QString kNo = QStringLiteral("N");

// The platform's decimal text of an error number: a blank where a plus sign would go.
QString errorNumberText(int number) {
  return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}

// The period's first and last day for the session and the readers. The date check of the command
// leaves DE-542's period unchecked; without "All 1099 Vendors" it needs one.
bool takeShortDates(const shell::Report& report) {
  const shell::PeriodBoxes period = shell::periodBoxes();
  if (report.road == shell::GatheringRoad::Vendors1099 && currentRequestInputs().all1099Vendors) {
    if (base::parseUsDate(period.from) && base::parseUsDate(period.to)) computeShortDates();
    return true;
  }
  shell::PeriodFields fields;
  fields.from = period.from;
  fields.to = period.to;
  if (const std::optional<shell::FieldRefusal> refusal = shell::checkPeriodFields(fields)) {
    base::msgBox(refusal->message, base::Buttons::Ok, refusal->title);
    shell::focusMainWindowBox(refusal->box);
    return false;
  }
  computeShortDates();
  return true;
}

// The report's figures once its payroll and payments are read. For the returns whose figures may
// fail alone (the 941 and 944, whose modules discard and refill their dialogs), a failure only ends
// the figures and the gathering goes on.
void runFigures(const shell::Report& report) {
  const auto figures = [&] { shell::runReportHook(report.code, shell::ReportHook::FiguresAfterGathering); };
  if (!report.has(shell::kFiguresKeepGoing)) {
    figures();
    return;
  }
  try {
    figures();
  } catch (const std::exception&) {
    shell::noteGatheringWarning(QStringLiteral("The figures of ") + report.titleText() +
                                QStringLiteral(" could not be worked out: ") +
                                payroll::errorOf(std::current_exception()).description);
  }
}

}  // namespace

void GetPayrollData() {
  using namespace shell;
  try {
    const Report& report = chosenReport();
    const ReportCode code = report.code;
    if (SelectedYear > kLatestTaxYear) {
      base::msgBox(
          QStringLiteral("The Year you have selected is not supported by the Version of Quillmate for "
                         "QuickBooks that you are running. Check ") +
          makerSiteText() + QStringLiteral(" for available Upgrades"));
      ContinueFlag = kNo;
      return;
    }
    showCovidInfoButton(SelectedYear >= 2020 && SelectedYear <= 2023);
    // The COVID-era worksheets go with the values the gathering resets: none shows texts typed
    // for values that no longer hold them.
    for (const char* worksheet : {"frmCovid", "frmCovid20212", "frmCovid2021944"}) {
      base::unloadForm(QString::fromLatin1(worksheet));
    }
    ContinueFlag = kYes;
    resetGatheringWarnings();

    MergeFlag = mainWindowOptionChosen(QStringLiteral("Check9")) ? kYes : kNo;
    if (MergeFlag == kYes &&
        base::msgBox(
            QStringLiteral("The Merge option is set to Yes. Use this option to combine data from multiple "
                           "company files. Click OK to continue"),
            base::Buttons::OkCancel, QString(), base::Icon::Information, true) == base::Answer::Cancel) {
      return;
    }
    base::unloadForm(QStringLiteral("frmFUTADetails"));

    if (const std::optional<QString> refusal = reportYearRefusal(code, SelectedYear)) {
      base::msgBox(*refusal);
      EmployeeClassFilter.clear();
      return;
    }
    if (const std::optional<QString> warning = reportYearWarning(code, SelectedYear)) {
      if (base::msgBox(*warning, base::Buttons::OkCancel, QString(), base::Icon::Information, true) ==
          base::Answer::Cancel) {
        EmployeeClassFilter.clear();
        return;
      }
    }

    checkMainWindowFields();
    if (ContinueFlag == kNo) return;

    // The company record of this gathering fills them again.
    showFederalEmployerId(QString());
    showStateEmployerId(QString());
    if (report.road == GatheringRoad::CaliforniaJournal) {
      GetDataBWR();
    } else {
      GetDataQM();
    }

    MergeFlag = kNo;
    SupportFileMode = kNo;
    UseSuiWagesForSwh = kNo;
    enableDetailsAfterGathering();
    base::setDefaultCursor();
    EmployeeClassFilter.clear();
    if (ContinueFlag == kYes) {
      base::msgBox(
          QStringLiteral("The program has gathered all the data. Click the Edit Details button, or the View "
                         "button to verify Total Amounts."));
    }
    // What the gathering had to leave out, whether it went on or stopped.
    // Changes to what was kept (names respelt for the payroll file) are told apart from losses.
    const QString leftOut = gatheringWarningsText(NoteSort::LeftOut);
    const QString changed = gatheringWarningsText(NoteSort::Changed);
    QStringList parts;
    if (!leftOut.isEmpty()) parts << QStringLiteral("Some of the data could not be gathered:\n") + leftOut;
    if (!changed.isEmpty()) parts << changed;
    if (!parts.isEmpty()) {
      base::msgBox(parts.join(QStringLiteral("\n\n")), base::Buttons::Ok, QStringLiteral("Warning"),
                   base::Icon::Exclamation);
    }
  } catch (const std::exception&) {
    base::setDefaultCursor();
    shell::stopOnFailure(u"Command3_Click");
  }
}

void GetDataQM() {
  using namespace shell;
  try {
    const Report& report = chosenReport();
    if (!takeShortDates(report)) {
      ContinueFlag = kNo;
      return;
    }
    DesigneeFlag = kNo;

    // Before anything is touched, so that Cancel leaves the gathered data usable as it was.
    if (ShowAccessNotice == kYes) showAccessNotice();
    if (ContinueFlag == kNo) return;

    // The reset empties the tables the stamp vouches for: nothing may be viewed until this
    // gathering has succeeded.
    const QString reportText = SelectedReportText;
    const PeriodBoxes period = periodBoxes();
    const QString from = base::trim(period.from);
    const QString to = base::trim(period.to);
    clearGatheredStamp();
    if (!resetWorkDatabaseShowingProgress()) {
      endGathering();
      bringMainWindowToFront();
      return;
    }

    SetReportGroupFlags(report.code);
    showCompanyBlockFrame();
    QueryQuickBooksForReport();
    if (ContinueFlag == kNo) {
      endGathering();
      return;
    }

    const bool vendors = report.road == GatheringRoad::Vendors1099;
    if (vendors) {
      GetvendorList();
    } else {
      GetEmployeeDataBWR();
    }
    if (ContinueFlag != kNo) GetPayItemList();
    if (ContinueFlag == kNo) {
      endGathering();
      return;
    }
    if (report.road == GatheringRoad::PayrollDetail) ProcessReportData();
    if (vendors && !currentRequestInputs().all1099Vendors) Get1099Detail();

    CloseWorkDatabase();
    // QuickBooks may have covered or hidden the window.
    showMainWindowModeless();
    if (ContinueFlag == kYes) recordGatheredStamp(reportText, from, to);
    base::setDefaultCursor();
    EndQuickBooksSession();
  } catch (const std::exception&) {
    if (!shell::tellKnownFailure(std::current_exception())) {
      const payroll::ErrorReport error = payroll::errorOf(std::current_exception());
      base::msgBox(QStringLiteral("Unexpected Error has occured in GetDataQM. Error Number  ") +
                       errorNumberText(error.number) + QStringLiteral(". Try again."),
                   base::Buttons::Ok, QStringLiteral("Error"));
    }
    base::setDefaultCursor();
    ContinueFlag = kNo;
    // Neither the company file nor the working database stays held after a failed gathering.
    endGathering();
    bringMainWindowToFront();
  }
}

void ProcessReportData() {
  using namespace shell;
  payroll::CreateQMPayrollFileBWR();
  if (ContinueFlag != kNo) payroll::GetPayrollDataTaxItemBWR();
  if (ContinueFlag == kNo) return;

  const Report& report = chosenReport();
  if (payroll::StateUiRateRead) showUnemploymentRate(payroll::StateUiRate);
  enableDetailsAfterImport();
  if (!report.has(kPayments) && !report.has(kFigures)) return;
  base::setWaitCursor();
  if (report.has(kPayments)) {
    GetPayments();
    Nys1Payments = payroll::TotalDeposits;
  }
  // Figures over payments that could not be read would be wrong; the 941 and 944 take them as far
  // as they were read.
  if (report.has(kFigures) && (ContinueFlag != kNo || report.has(kFiguresKeepGoing))) runFigures(report);
  base::setDefaultCursor();
}

void installGetPayrollData() {
  shell::mainWindowCommands().getPayrollData = &GetPayrollData;
  // The "943 Details" frame shows the employees the import counted; its module takes over this
  // step once it has its own.
  shell::registerReportHook(shell::ReportCode::Federal943, shell::ReportHook::ImportEnd,
                            [] { shell::show943Counts(payroll::EmployeeCount941); });
}

void resetGetPayrollDataState() {
  Nys1Payments = base::Currency();
  DesigneeFlag.clear();
}

}  // namespace quickbooks
