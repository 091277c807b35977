#include "app/program.h"

#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/reports/printedreports.h"
#include "dispatch/viewform.h"
#include "federal/covid/worksheets.h"
#include "federal/registration.h"
#include "payroll/wagetotals.h"
#include "platform/desktop/desktop.h"
#include "quickbooks/getpayrolldata.h"
#include "quickbooks/payitemlist.h"
#include "shell/form1bwr.h"
#include "shell/frmabout.h"
#include "shell/frmqbopt.h"
#include "shell/startup.h"
#include "shell/workdatabase.h"
#include "states/registration.h"

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>

namespace app {

bool startUp() {
  QApplication::setApplicationName(QStringLiteral("Quillmate"));
  // Amounts and dates are US-formatted whatever the desktop's locale says.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  base::installFontSubstitutions();
  base::setApplicationTitle(QStringLiteral("Quillmate for QuickBooks"));

  registerModules();

  // The start-up's last step shows the main window: loading it runs its load step, which shows it.
  shell::setShowMainWindowStep([] { base::Form<shell::Form1BWR>::get(); });

  base::Form<shell::frmStub>::get();
  return !shell::SecondInstance;
}

void registerModules() {
  // The commands of the layers above the shell, behind the main window's buttons.
  payroll::registerWageTotalsStep();
  quickbooks::installGetPayrollData();
  quickbooks::installLoadPayrollItems();
  dispatch::installViewCommands();
  // The shell's own dialogs behind the main window's "Options" and "About".
  shell::installReportOptions();
  shell::installAbout();
  // The report modules' routines, reached through the report registry.
  federal::registerFederalReports();
  states::registerStateReports();
  // The 943 frame's "COVID Info" shows the federal module's worksheets.
  federal::covid::installCovidCommands();
  // The shared steps that take what the modules registered above.
  dispatch::installEditEmployeeDetails();
  dispatch::registerPrintedReports();
}

void shutDown() {
  shell::resetWorkDatabaseState();
  base::unloadAllForms();
  platform::desktop::releaseWorkFolder();
  platform::desktop::releaseMainProgramInstance();
}

}  // namespace app
