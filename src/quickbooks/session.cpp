#include "quickbooks/session.h"

#include "base/dates.h"
#include "base/msgport.h"
#include "base/savefile.h"
#include "base/wait.h"
#include "platform/qbsdk/enums.h"
#include "platform/runerror.h"
#include "quickbooks/company.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"

namespace quickbooks {
namespace {

namespace qb = platform::qbsdk;
using qb::column::Amount;
using qb::column::Date;
using qb::column::IncomeSubjectToTax;
using qb::column::Name;
using qb::column::RefNumber;
using qb::column::RunningBalance;
using qb::column::SalesPrice;
using qb::column::SourceName;
using qb::column::TxnNumber;
using qb::column::TxnType;
using qb::column::WageBase;
using qb::column::WageBaseTips;

const QString kApplication = QStringLiteral("NVK Software");

enum class Road { Report, Journal };

bool all1099VendorsChosen() { return shell::mainWindowOptionChosen(QStringLiteral("Option15")); }

// Whether the preferences answer lets this application read personal data. An answer that carries
// no preferences is QuickBooks refusing the query: its message is the error.
bool personalDataAllowed(const qb::Response& response) {
  const qb::PreferencesRet* prefs = response.preferencesRet();
  if (!prefs) throw qb::Error(response.statusCode(), response.statusMessage());
  return prefs->isPersonalDataAccessAllowed.getValue();
}

void errorStep(const QString& description) {
  // Our own main window to the front: never a window found by its title.
  shell::showMainWindowModeless();
  shell::activateMainWindow();
  base::msgBox(description, base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
  shell::ContinueFlag = QStringLiteral("N");
}

void query(Road road) {
  using namespace shell;
  QBSessionManager.reset();
  try {
    const bool vendors = shell::chosenReport().road == shell::GatheringRoad::Vendors1099;
    if (road == Road::Journal || !(vendors && all1099VendorsChosen())) computeShortDates();
    if (road == Road::Report) WholeYearPeriod = wholeYearPeriod(FromDateShort, ToDateShort);

    // QuickBooks may now ask the user to let this application into the company file.
    hideMainWindow();
    QBSessionManager = std::make_unique<qb::SessionManager>();
    QBSessionManager->authPreferences().setPersonalDataPref(qb::value::PersonalDataNeeded);
    QBSessionManager->openConnection(kApplication, kApplication);
    QBSessionManager->beginSession(QString(), qb::value::OpenDoNotCare);
    showMainWindowModeless();
    repaintMainWindow();
    base::setWaitCursor();

    QbRequestSet = QBSessionManager->createMsgSetRequest(QStringLiteral("US"), 2, 0);
    QbRequestSet->setOnError(qb::value::ContinueOnError);
    QbRequestSet->appendHostQuery();
    QbRequestSet->appendPreferencesQuery();
    QbResponseSet = QBSessionManager->doRequests(*QbRequestSet);
    QbResponseList = ResponseListHandle(QbResponseSet);
    if (!personalDataAllowed(QbResponseList.getAt(1))) {
      base::setDefaultCursor();
      MsgResult = base::msgBox(personalDataMessage());
      ContinueFlag = QStringLiteral("N");
      return;
    }

    // QuickBooks' own windows close before the long request: QuickBooks says when, and one that
    // shows none returns at once.
    activateMainWindow();
    QBSessionManager->waitUntilQuickBooksWindowsClosed();
    activateMainWindow();
    QBSessionManager->waitUntilQuickBooksWindowsClosed();
    base::setWaitCursor();
    QBSessionManager->waitUntilQuickBooksWindowsClosed();
    base::setWaitCursor();

    QbRequestSet->clearRequests();
    QbRequestSet->setOnError(qb::value::ContinueOnError);
    const RequestInputs in = currentRequestInputs();
    if (road == Road::Report) {
      appendReportRequests(*QbRequestSet, in);
    } else {
      appendJournalRequests(*QbRequestSet, in);
    }
    QbResponseSet = QBSessionManager->doRequests(*QbRequestSet);
    if (SupportFileMode == u"Y") writeSupportFile(QStringLiteral("QBData.xml"), *QbResponseSet);
    QbResponseList = ResponseListHandle(QbResponseSet);
    ShowCompanyInfo();
  } catch (const qb::Error& e) {
    errorStep(e.description());
  } catch (const std::exception& e) {
    errorStep(QString::fromUtf8(e.what()));
  }
}

}  // namespace

qb::PayrollDetailReportQuery& appendPayrollReport(qb::MsgSetRequest& set, const std::vector<int>& columns) {
  auto& q = set.appendPayrollReportQuery();
  q.setReportType(qb::value::PayrollItemDetail);
  q.setSummarizeRowsBy(qb::value::SummarizeByPayrollItem);
  for (int c : columns) q.includeColumn(c);
  return q;
}

std::vector<int> reportColumns(const shell::Report& report) {
  std::vector<int> columns = {TxnType, Date, RefNumber, Name};
  if (report.layout == shell::PayrollLayout::TaxItem943) columns.push_back(SourceName);
  columns.insert(columns.end(),
                 {IncomeSubjectToTax, WageBase, WageBaseTips, Amount, RunningBalance, SalesPrice, TxnNumber});
  return columns;
}

void appendReportRequests(qb::MsgSetRequest& set, const RequestInputs& in) {
  const shell::Report& report = shell::reportOf(in.reportCode);
  const bool vendors = report.road == shell::GatheringRoad::Vendors1099;
  set.appendCompanyQuery();
  if (vendors) {
    set.appendVendorQuery().setActiveStatus(qb::value::ActiveAll);
  } else {
    set.appendEmployeeQuery().setActiveStatus(qb::value::ActiveAll);
  }
  if (report.road == shell::GatheringRoad::PayrollDetail) {
    auto& q = appendPayrollReport(set, reportColumns(report));
    const bool fromYearStart =
        report.has(shell::kYearToDate) ||
        (report.has(shell::kYearToDateInLastReturn) && (in.quarterNumber == u"4" || in.lastReturnOfYear));
    q.setFromDate(fromYearStart ? in.yearStart : in.from);
    q.setToDate(in.to);
    if (!(report.has(shell::kExpenseAccountOption) && in.nys45ExpenseAcctForSui))
      q.setAccountType(qb::value::AccountLiability);
    if (report.layout != shell::PayrollLayout::TaxItem943) q.setEntityType(qb::value::EntityEmployee);
  }
  if (vendors && !in.all1099Vendors) {
    auto& q = set.appendVendor1099ReportQuery();
    q.setReportType(qb::value::Detail1099);
    q.setFromDate(in.yearStart);
    q.setToDate(in.to);
    for (int c : {Name, Date, Amount}) q.includeColumn(c);
    q.setAccountType(qb::value::AccountAllowedFor1099);
  }
}

void appendJournalRequests(qb::MsgSetRequest& set, const RequestInputs& in) {
  std::vector<int> columns;
  bool liabilityAccounts = true;
  switch (shell::reportOf(in.reportCode).layout) {
    case shell::PayrollLayout::TransactionQuarter:
      columns = {TxnNumber, TxnType, Date, RefNumber, Name, WageBase, IncomeSubjectToTax, Amount, SalesPrice};
      break;
    case shell::PayrollLayout::TransactionYear:
      columns = {TxnNumber, TxnType, WageBase, IncomeSubjectToTax, Amount, SalesPrice};
      break;
    case shell::PayrollLayout::TransactionJournal:
      columns = {TxnNumber, TxnType, Date, RefNumber, Name, WageBase, IncomeSubjectToTax, Amount, SalesPrice};
      liabilityAccounts = false;
      break;
    default:
      throw qb::Error(qb::kErrBadRequest, QStringLiteral("Report %1 is not gathered on the journal road.")
                                              .arg(shell::codeNumber(in.reportCode)));
  }
  set.appendCompanyQuery();
  set.appendEmployeeQuery().setActiveStatus(qb::value::ActiveAll);
  auto& q = appendPayrollReport(set, columns);
  q.setFromDate(in.from);
  q.setToDate(in.to);
  if (liabilityAccounts) q.setAccountType(qb::value::AccountLiability);
  q.setEntityType(qb::value::EntityEmployee);
}

QString wholeYearPeriod(const QDate& from, const QDate& to) {
  return from.month() == 1 && to.month() == 12 ? QStringLiteral("Y") : QStringLiteral("N");
}

void computeShortDates() {
  const shell::PeriodBoxes boxes = shell::periodBoxes();
  auto date = [](const QString& text, const char* which) {
    const auto d = base::parseUsDate(text);
    if (!d) {
      throw qb::Error(
          qb::kErrBadRequest,
          QStringLiteral("The %1 date \"%2\" is not a date.").arg(QLatin1StringView(which), text));
    }
    return *d;
  };
  shell::ToDateShort = date(boxes.to, "To");
  shell::FromDateShort = date(boxes.from, "From");
}

RequestInputs currentRequestInputs() {
  RequestInputs in;
  in.reportCode = shell::ChosenReport;
  in.from = shell::FromDateShort;
  in.to = shell::ToDateShort;
  // The year the period lies in, whatever quarter or year was chosen before the dates were typed.
  in.yearStart = QDate(in.from.isValid() ? in.from.year() : shell::SelectedYear, 1, 1);
  in.quarterNumber = shell::QuarterNumber;
  in.lastReturnOfYear = shell::LastReturnOfYear == u"Y";
  in.nys45ExpenseAcctForSui = shell::Nys45ExpenseAcctForSui == u"Y";
  in.all1099Vendors = all1099VendorsChosen();
  return in;
}

void QueryQuickBooksForReport() { query(Road::Report); }
void QueryQuickBooksForJournal() { query(Road::Journal); }

void EndQuickBooksSession() {
  if (!shell::QBSessionManager) return;
  try {
    shell::QBSessionManager->endSession();
  } catch (const std::exception&) {
    // A session QuickBooks has already ended: there is nothing left to end.
  }
  try {
    shell::QBSessionManager->closeConnection();
  } catch (const std::exception&) {
    // A connection QuickBooks has already closed: nothing was read or written here.
  }
}

void writeSupportFile(const QString& fileName, const qb::MsgSetResponse& answer) {
  const QString path = QDir(shell::WorkDir).filePath(fileName);
  // The answer's own UTF-8 text, as its declaration says: a support copy must read as the XML it is.
  // The answers carry the employees' names, numbers and wages: readable by their owner only.
  QString error;
  if (!base::writeWholeFile(path, QByteArray(answer.toXmlString() + "\r\n"), base::FileMode::OwnerOnly,
                            &error)) {
    throw qb::Error(qb::kErrBadRequest, QStringLiteral("Could not write %1").arg(error));
  }
}

QString personalDataMessage() {
  return QStringLiteral(
      "Quillmate for QuickBooks requires access to personal data. Please check the option that Allows "
      "access to Social Security Numbers and other personal data. If you chose 'Yes, Always' the first time "
      "you ran Quillmate for QuickBooks, then you will have to change the settings by selecting the Edit "
      "Menu, then Preferences, then Integrated Applications, then company preferences and change the "
      "Quillmate for QuickBooks Applications properties to allow access.");
}

}  // namespace quickbooks
