#include "quickbooks/payitemlist.h"

#include "base/msgport.h"
#include "base/wait.h"
#include "platform/winauto/winauto.h"
#include "quickbooks/company.h"
#include "quickbooks/payitemlisting.h"
#include "quickbooks/payitems.h"
#include "quickbooks/payitemsheet.h"
#include "quickbooks/payitemwindow.h"
#include "shell/commands.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

#include <QtCore/QFileInfo>

namespace quickbooks {

namespace {

void sayPackageNotRunning() {
  base::msgBox(
      QStringLiteral("QuickBooks is not running, so the list of payroll items could not be made. Open "
                     "your company file in QuickBooks and try again."));
  shell::ContinueFlag = QStringLiteral("N");
}

// The listing through the package's window, once the user has agreed; Cancel stops the run.
void askThenRunTheWindowRoad(bool current) {
  const base::Answer answer =
      base::msgBox(itemListQuestion(current), base::Buttons::OkCancel,
                   QStringLiteral("Getting Payroll Items"), base::Icon::Exclamation, true);
  if (answer != base::Answer::Ok) {
    shell::ContinueFlag = QStringLiteral("N");
    return;
  }
  QbUiVersion = QStringLiteral("2002");
  // An "N" left by a failed spreadsheet reading must not stop a run whose listing now succeeds.
  shell::ContinueFlag = QStringLiteral("Y");
  const WindowRoadResult result = ExportPayItemListing();
  shell::bringMainWindowToFront();
  platform::winauto::clock().sleep(1000);
  shell::repaintMainWindow();
  if (result == WindowRoadResult::PackageNotRunning) sayPackageNotRunning();
}

}  // namespace

QString itemListQuestion(bool current) {
  return QStringLiteral("This program needs a ") + (current ? QStringLiteral("current ") : QString()) +
         QStringLiteral(
             "list of your payroll items. The program will now create the list. Please do not use the "
             "Mouse or the Keyboard during this Process. Program will return when finished. Click OK to "
             "continue.");
}

void GetPayItemList() {
  const std::optional<QString> cached = cachedListingFileName(CompanyEIN);
  if (!cached || !QFileInfo(shell::WorkDir + *cached).isFile()) {
    GetPayItemsViaExcel();
    if (ExcelOK == u"N") askThenRunTheWindowRoad(false);
    return;
  }

  GetPayItemBWR(*cached);
  // Only a report that reads a payroll detail report has its items checked against it.
  if (shell::chosenReport().layout == shell::PayrollLayout::None) return;
  CheckingPayrollItems();
  if (shell::ContinueFlag != u"N") return;
  // Set before the spreadsheet road, so that the road's own stop (no California withholding
  // item) stands.
  shell::ContinueFlag = QStringLiteral("Y");
  GetPayItemsViaExcel();
  if (ExcelOK == u"N") askThenRunTheWindowRoad(true);
}

void LoadPayrollItems() {
  QbUiVersion = QStringLiteral("2002");
  if (ExportPayItemListing() == WindowRoadResult::PackageNotRunning) sayPackageNotRunning();
}

void installLoadPayrollItems() { shell::mainWindowCommands().loadPayrollItems = &LoadPayrollItems; }

void CheckingPayrollItems() {
  try {
    const platform::qbsdk::ReportRet* report = shell::QbResponseList.getAt(2).reportRet();
    if (!report) throw std::runtime_error("The answer holds no payroll report.");
    shell::ContinueFlag = QStringLiteral("Y");
    if (!report->hasReportData() || !report->hasRowList()) return;
    platform::workdb::Recordset& items = shell::PayItemsRs;
    items.setIndex(QStringLiteral("ItemName"));
    for (int i = 0; i < report->rowCount(); ++i) {
      const platform::qbsdk::ReportRow row = report->rowAt(i);
      if (row.kind() != platform::qbsdk::kTextRow) continue;
      items.seek(row.textValue().getValue());
      if (items.noMatch()) shell::ContinueFlag = QStringLiteral("N");
    }
  } catch (const std::exception&) {
    base::setDefaultCursor();
    base::msgBox(QStringLiteral("Unexpected Error has occured in Checking Payroll Items."), base::Buttons::Ok,
                 QStringLiteral("Error"));
    shell::ContinueFlag = QStringLiteral("N");
  }
}

}  // namespace quickbooks
