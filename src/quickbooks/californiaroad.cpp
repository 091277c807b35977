#include "quickbooks/californiaroad.h"

#include "base/dates.h"
#include "base/format.h"
#include "base/msgport.h"
#include "base/text.h"
#include "base/wait.h"
#include "payroll/caquarterwages.h"
#include "payroll/catally.h"
#include "payroll/cawagelist.h"
#include "payroll/journalimport.h"
#include "payroll/runerror.h"
#include "payroll/totals.h"
#include "payroll/transactionfile.h"
#include "quickbooks/employees.h"
#include "quickbooks/gathering.h"
#include "quickbooks/payitemlist.h"
#include "quickbooks/payitems.h"
#include "quickbooks/payments.h"
#include "quickbooks/session.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

namespace quickbooks {
namespace {

using namespace Qt::StringLiterals;
using shell::ContinueFlag;
using shell::PayrollLayout;

bool stopped() { return ContinueFlag == u"N"; }

// A creator's steps; a run-time error stops the gathering with the creator's message.
template <class Steps>
void runCreator(const char* name, Steps steps) {
  try {
    steps();
  } catch (const std::exception&) {
    base::setDefaultCursor();
    shell::stopOnFailure(QString::fromLatin1(name));
  }
}

// The first steps of every creator: the short dates, the payroll items, the employees.
bool readItemsAndEmployees() {
  computeShortDates();
  GetPayItemList();
  if (stopped()) return false;
  GetEmployeeDataBWR();
  return !stopped();
}

// Only the employees of California with California wages stay.
void keepCaliforniaEmployees() {
  shell::WorkDb.execute(u"DeleteZeroWagesCA"_s);
  shell::WorkDb.execute(u"DeleteNonCalifornia"_s);
}

}  // namespace

void GetDataBWR() {
  using namespace shell;
  try {
    if (stopped()) return;
    const PeriodBoxes period = periodBoxes();
    const std::optional<QDate> from = base::parseUsDate(period.from);
    if (!from) {
      ContinueFlag = u"N"_s;
      return;
    }
    QuarterNumber = QString::number(payroll::quarterOf(*from));

    // Before anything is touched, so that Cancel leaves the gathered data usable as it was.
    if (ShowAccessNotice == u"Y") showAccessNotice();
    if (stopped()) return;

    const QString reportText = SelectedReportText;
    const QString fromText = base::trim(period.from);
    const QString toText = base::trim(period.to);
    clearGatheredStamp();
    if (!resetWorkDatabaseShowingProgress()) {
      endGathering();
      bringMainWindowToFront();
      return;
    }
    // The journals carry no California payroll: "No Payroll" is the California reports' alone.
    if (chosenReport().layout != PayrollLayout::TransactionJournal) clearNoPayrollOption();
    showCompanyBlockFrame();

    ContinueFlag = u"Y"_s;
    QueryQuickBooksForJournal();
    if (!stopped()) {
      switch (chosenReport().layout) {
        case PayrollLayout::TransactionQuarter:
          CreateDe6();
          break;
        case PayrollLayout::TransactionYear:
          CreatDe7();
          break;
        default:
          CreateJournal();
          break;
      }
    }
    CloseWorkDatabase();
    if (ContinueFlag == u"Y") recordGatheredStamp(reportText, fromText, toText);
    // The session hid the window while it connected.
    showMainWindowModeless();
    base::setDefaultCursor();
    EndQuickBooksSession();
  } catch (const std::exception&) {
    const payroll::ErrorReport error = payroll::errorOf(std::current_exception());
    base::setDefaultCursor();
    showMainWindowModeless();
    bringMainWindowToFront();
    base::msgBox(error.description, base::Buttons::Ok, u"Error GetDataBWR"_s, base::Icon::Exclamation);
    ContinueFlag = u"N"_s;
    // Neither the company file nor the working database stays held after a failed gathering.
    endGathering();
  }
}

void CreateDe6() {
  runCreator("CreateDe6", [] {
    if (!readItemsAndEmployees()) return;
    GetReportDataBWR();
    // The wage list is counted even when the report could not be read, so the frame shows what the
    // table now holds.
    keepCaliforniaEmployees();
    payroll::CalcNoEmployees(shell::chosenReport().wageListSlots);
    shell::showMonthCounts();
  });
}

void CreatDe7() {
  runCreator("CreatDe7", [] {
    if (!readItemsAndEmployees()) return;
    if (shell::MergeFlag == u"N") {
      for (base::Currency* v : {&payroll::CaEttWages, &payroll::PeriodTotalWages, &payroll::CaUiWages,
                                &payroll::CaDiWages, &payroll::CaDiWages2, &payroll::CaPitWithheld}) {
        *v = base::Currency();
      }
    }
    payroll::De7ItemsChecked = u"Y"_s;
    GetReportDataBWR();
    if (stopped()) return;
    keepCaliforniaEmployees();
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    rs.setIndex(QString());
    while (!rs.eof()) {
      const platform::workdb::Field gross = rs[u"GrossWages"_s];
      if (!gross.isNull()) payroll::PeriodTotalWages += gross.toCurrency();
      rs.moveNext();
    }
    payroll::CaEttWages = payroll::CaUiWages;
    if (CaEttItem.isEmpty()) {
      base::msgBox(u"No ETT Liability Payment Found. Check setup of your ETT Item in QuickBooks"_s,
                   base::Buttons::Ok, u"REMINDER"_s);
    }
    base::msgBox(u"Please verify that your SUI and ETT Rates are correct for the Period"_s, base::Buttons::Ok,
                 u"REMINDER"_s);
    shell::enableDe6Frame();
  });
}

void CreateJournal() {
  runCreator("CreateJournal", [] {
    if (!readItemsAndEmployees()) return;
    GetReportDataBWR();
  });
}

void GetReportDataBWR() {
  const shell::Report& report = shell::chosenReport();
  const payroll::PayrollItemNames items = payrollItemNames();
  switch (report.layout) {
    case PayrollLayout::TransactionQuarter:
      payroll::CreatePayrollTxtFile();
      if (ContinueFlag == u"Y") {
        QbUiVersion = u"2002"_s;
        payroll::GetPayrollDataBwr(items);
      }
      break;
    case PayrollLayout::TransactionYear:
      if (const std::optional<base::Currency> rate = payroll::TallyforDE7(items)) {
        shell::showUiRate(base::invariantNumberText(*rate));
      }
      break;
    case PayrollLayout::TransactionJournal:
      payroll::CreatePayrollTxtFile();
      if (ContinueFlag == u"Y") payroll::ReadTransactionReport(items);
      break;
    default:
      break;
  }
  if (!stopped()) {
    if (report.payments != shell::PaymentItems::None) GetPayments();
    if (report.layout == PayrollLayout::TransactionYear) {
      base::msgBox(u"Please verify Total Previous Payments."_s, base::Buttons::Ok, u"REMINDER"_s);
    }
    // The journals carry no California payroll of their own to show.
    if (report.layout != PayrollLayout::TransactionJournal) shell::showPayrollFound();
  }
  base::setDefaultCursor();
}

}  // namespace quickbooks
