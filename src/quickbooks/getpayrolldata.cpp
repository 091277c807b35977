#include "quickbooks/getpayrolldata.h"

#include "base/dates.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/maskeddatebox.h"
#include "base/msgport.h"
#include "base/text.h"
#include "base/wait.h"
#include "payroll/runerror.h"
#include "payroll/taxitemfile.h"
#include "payroll/taxitemimport.h"
#include "payroll/totals.h"
#include "quickbooks/employees.h"
#include "quickbooks/payitemlist.h"
#include "quickbooks/payments.h"
#include "quickbooks/session.h"
#include "quickbooks/vendor1099.h"
#include "quickbooks/vendors.h"
#include "shell/commands.h"
#include "shell/form1bwr.h"
#include "shell/form6.h"
#include "shell/perioddates.h"
#include "shell/product.h"
#include "shell/programwindow.h"
#include "shell/reportflags.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace quickbooks {

base::Currency Nys1Payments;
QString DesigneeFlag;

namespace {

using shell::ContinueFlag;
using shell::Form1BWR;
using shell::ReportCode;

const QString kYes = QStringLiteral("Y");
const QString kNo = QStringLiteral("N");

// "Initializing Database": shown, without buttons, while the working database is reset.
class frmInitialize : public QWidget {
 public:
  frmInitialize() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    static const base::Control controls[] = {
        {"Label1",
         base::Kind::Label,
         "Please Wait. Initializing Database.",
         240,
         240,
         4215,
         375,
         nullptr,
         {"MS Sans Serif", 10, true}},
    };
    base::buildForm(this, {"frmInitialize", "Initializing Database", 4695, 855}, controls);
    findChild<QLabel*>(QStringLiteral("Label1"))->setAlignment(Qt::AlignCenter);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  }
};

// Unloads frmInitialize however the reset ends.
struct InitializingShown {
  InitializingShown() {
    frmInitialize& f = base::Form<frmInitialize>::get();
    base::port().showModeless(&f);
    f.repaint();
  }
  ~InitializingShown() { base::Form<frmInitialize>::unload(); }
  InitializingShown(const InitializingShown&) = delete;
  InitializingShown& operator=(const InitializingShown&) = delete;
};

Form1BWR& mainWindow() { return base::Form<Form1BWR>::get(); }

// The session and the database of a gathering that stops; errors of either are of no use here.
void endGathering() {
  EndQuickBooksSession();
  try {
    shell::CloseWorkDatabase();
  } catch (const std::exception&) {
  }
}

// The platform's decimal text of an error number: a blank where a plus sign would go.
QString errorNumberText(int number) {
  return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}

// The period's first and last day for the session and the readers. The date check of the command
// leaves DE-542's period unchecked; without "All 1099 Vendors" it needs one.
bool takeShortDates(Form1BWR& form, ReportCode code) {
  if (code == 45 && currentRequestInputs().all1099Vendors) {
    if (base::parseUsDate(form.MaskedEdit1->text()) && base::parseUsDate(form.MaskedEdit2->text())) {
      computeShortDates();
    }
    return true;
  }
  shell::PeriodFields fields;
  fields.from = form.MaskedEdit1->text();
  fields.to = form.MaskedEdit2->text();
  if (const std::optional<shell::FieldRefusal> refusal = shell::checkPeriodFields(fields)) {
    base::msgBox(refusal->message, base::Buttons::Ok, refusal->title);
    if (auto* box = form.findChild<QWidget*>(refusal->box)) box->setFocus(Qt::OtherFocusReason);
    return false;
  }
  computeShortDates();
  return true;
}

void runFigures(ReportCode code) { shell::runReportHook(code, shell::ReportHook::FiguresAfterGathering); }

// The 941 and 944 figures: the dialogs of an earlier gathering are discarded and filled afresh.
// A failure in there only ends these figures; the gathering goes on.
void runFiguresIgnoringErrors(ReportCode code, const QStringList& dialogs) {
  try {
    for (const QString& dialog : dialogs) base::unloadForm(dialog);
    runFigures(code);
  } catch (const std::exception&) {
  }
}

void gatherOnTheCaliforniaJournalRoad(ReportCode code) {
  const int index = shell::catalogueIndexOf(code);
  const QString title =
      index < 0 ? QString::number(code)
                : QString::fromUtf16(shell::reportCatalogue()[static_cast<std::size_t>(index)].title);
  shell::runCommand({}, QStringLiteral("Get Payroll Data for \"") + title + u'"');
  ContinueFlag = kNo;
}

}  // namespace

bool takesCaliforniaJournalRoad(ReportCode code) {
  switch (code) {
    case 1:
    case 2:
    case 17:
    case 18:
    case 19:
    case 43:
    case 44:
    case 52:
      return true;
    default:
      return false;
  }
}

std::optional<QString> reportYearRefusal(ReportCode code, int year) {
  if (code == 1 && year > 2010) {
    return QStringLiteral(
        "The DE-6 Form is no longer used by the State of California for the year you have "
        "selected. Its been replaced by the quarterly DE-9. Please Select the DE-9.");
  }
  if (code == 2 && year > 2010) {
    return QStringLiteral(
        "The DE-7 Form is no longer used by the State of California for the year you have "
        "selected. Its been replaced by the quarterly DE-9 Form. Please Select the DE-9.");
  }
  if (code == 52 && year < 2011) {
    return QStringLiteral(
        "The DE-9 Form is only valid for Years > 2010. Please us the DE-6 Form for Years prior to "
        "2011.");
  }
  if (code == 25 && year > 2005) {
    return QStringLiteral("940-EZ is not allowed for the year you have selected. Use Federal 940 form.");
  }
  if (code == 51 && year < 2006) {
    return QStringLiteral("This program only supports 940 form for years after 2005. Use 940-EZ.");
  }
  return std::nullopt;
}

std::optional<QString> reportYearWarning(ReportCode code, int year) {
  const char* form = code == 51 ? "940" : code == 21 ? "943" : code == 50 ? "944" : nullptr;
  if (!form || year <= 2024) return std::nullopt;
  return QStringLiteral("The ") + QLatin1StringView(form) +
         QStringLiteral(
             " Form for the year you have selected is not available yet. Click OK to continue and use a "
             "previous years Form.");
}

void GetPayrollData() {
  using namespace shell;
  Form1BWR& form = mainWindow();
  try {
    const ReportCode code = form.reportCode();
    if (SelectedYear > kLatestTaxYear) {
      base::msgBox(
          QStringLiteral("The Year you have selected is not supported by the Version of Quillmate for "
                         "QuickBooks that you are running. Check ") +
          makerSiteText() + QStringLiteral(" for available Upgrades"));
      ContinueFlag = kNo;
      return;
    }
    form.control<QPushButton>("Command17")->setVisible(SelectedYear >= 2020 && SelectedYear <= 2023);
    base::unloadForm(QStringLiteral("frmCovid"));
    ContinueFlag = kYes;

    MergeFlag = form.Check9->isChecked() ? kYes : kNo;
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

    form.EditFields();
    if (ContinueFlag == kNo) return;

    // The company record of this gathering fills them again.
    form.Text11->clear();
    form.Text1->clear();
    if (takesCaliforniaJournalRoad(code)) {
      gatherOnTheCaliforniaJournalRoad(code);
    } else {
      GetDataQM();
    }

    MergeFlag = kNo;
    SupportFileMode = kNo;
    UseSuiWagesForSwh = kNo;
    if (code == 10) {
      runReportHook(code, ReportHook::DetailsAfterGathering);
      form.control<QPushButton>("Command8")->setEnabled(true);
      form.control<QPushButton>("Command16")->setEnabled(true);
    }
    if (inGroup(code, ReportGroup::GenericDetailsFrame)) {
      form.Frame14->setEnabled(true);
      form.Command10->setEnabled(true);
    }
    base::setDefaultCursor();
    EmployeeClassFilter.clear();
    if (ContinueFlag == kYes) {
      base::msgBox(
          QStringLiteral("The program has gathered all the data. Click the Edit Details button, or the View "
                         "button to verify Total Amounts."));
    }
  } catch (const std::exception&) {
    base::setDefaultCursor();
    base::msgBox(QStringLiteral("Unexpected Error has occured in Command3_Click. Try Again."),
                 base::Buttons::Ok, QStringLiteral("Error"));
    ContinueFlag = kNo;
  }
}

void GetDataQM() {
  using namespace shell;
  Form1BWR& form = mainWindow();
  try {
    const ReportCode code = form.reportCode();
    if (!takeShortDates(form, code)) {
      ContinueFlag = kNo;
      return;
    }
    DesigneeFlag = kNo;

    // Before anything is touched, so that Cancel leaves the gathered data usable as it was.
    if (ShowAccessNotice == kYes) {
      base::port().showModal(&base::Form<Form6>::get());
      base::Form<Form6>::unload();
    }
    if (ContinueFlag == kNo) return;

    // The reset empties the tables the stamp vouches for: nothing may be viewed until this
    // gathering has succeeded.
    const QString report = form.Combo2->currentText();
    const QString from = base::trim(form.MaskedEdit1->text());
    const QString to = base::trim(form.MaskedEdit2->text());
    GatheredReport.clear();
    GatheredFrom.clear();
    GatheredTo.clear();
    form.Command1->setEnabled(false);
    form.Command13->setEnabled(false);
    {
      const InitializingShown initializing;
      ResetWorkDatabase();
    }

    SetReportGroupFlags(code);
    form.Frame1->hide();
    form.Frame3->show();
    QueryQuickBooksForReport();
    if (ContinueFlag == kNo) {
      endGathering();
      return;
    }

    if (code == 45) {
      GetvendorList();
    } else {
      GetEmployeeDataBWR();
    }
    GetPayItemList();
    if (ContinueFlag == kNo) {
      endGathering();
      return;
    }
    if (code != 24 && code != 45 && code != 49) ProcessReportData();
    if (code == 45 && !currentRequestInputs().all1099Vendors) Get1099Detail();

    CloseWorkDatabase();
    // QuickBooks may have covered or hidden the window.
    base::port().showModeless(&form);
    if (ContinueFlag == kYes) {
      GatheredReport = report;
      GatheredFrom = from;
      GatheredTo = to;
      form.Command1->setEnabled(true);
      if (EmployeeDetailsAllowed == kYes) form.Command13->setEnabled(true);
    }
    base::setDefaultCursor();
    EndQuickBooksSession();
  } catch (const std::exception&) {
    const payroll::ErrorReport error = payroll::errorOf(std::current_exception());
    base::msgBox(QStringLiteral("Unexpected Error has occured in GetDataQM. Error Number  ") +
                     errorNumberText(error.number) + QStringLiteral(". Try again."),
                 base::Buttons::Ok, QStringLiteral("Error"));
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

  const ReportCode code = mainWindow().reportCode();
  switch (code) {
    case 10:
      GetPayments();
      Nys1Payments = payroll::TotalDeposits;
      if (ContinueFlag != kNo) runFigures(code);
      break;
    case 21:
      mainWindow().Frame13->setEnabled(true);
      break;
    case 25:
    case 51:
      base::setWaitCursor();
      runFigures(code);
      base::setDefaultCursor();
      break;
    case 34:
    case 41:
      runFigures(code);
      break;
    case 20:
    case 50:
      base::setWaitCursor();
      GetPayments();
      runFiguresIgnoringErrors(
          code, code == 20 ? QStringList{QStringLiteral("frm941New"), QStringLiteral("frm941")}
                           : QStringList{QStringLiteral("frm944New"), QStringLiteral("frm944")});
      base::setDefaultCursor();
      break;
    case 27:
    case 32:
    case 33:
    case 37:
      base::setWaitCursor();
      GetPayments();
      runFigures(code);
      base::setDefaultCursor();
      break;
    default:
      break;
  }
}

void installGetPayrollData() { shell::mainWindowCommands().getPayrollData = &GetPayrollData; }

void resetGetPayrollDataState() {
  Nys1Payments = base::Currency();
  DesigneeFlag.clear();
}

}  // namespace quickbooks
