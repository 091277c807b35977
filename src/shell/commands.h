#pragma once
// The work behind the main window's command buttons that lives in the layers above this one
// (the gathering, report dispatch, the shared dialogs) or in dialogs not yet part of the
// program. The module that owns each command installs it at start-up; a command nobody has
// installed does nothing and tells the user so, it never pretends to have run.

#include <QtCore/QString>
#include <functional>

namespace shell {

struct MainWindowCommands {
  std::function<void()> getPayrollData;       // "Get Payroll Data": checks, then the gathering
  std::function<void()> viewForm;             // ViewForm: checks, company data, the report
  std::function<void()> viewDetails;          // ViewDetails: the chosen report's detail dialog
  std::function<void()> editEmployeeDetails;  // EditEmployeeDetails: the employee grid
  std::function<void()> showOptions;          // the "Report Options" dialog, modal
  std::function<void()> showAbout;            // the About box, modal
  // Report Options' "Load Payroll Items": the listing through the accounting package's window,
  // with the working database open; says itself what went wrong.
  std::function<void()> loadPayrollItems;

  // Buttons of the report detail frames.
  std::function<void()> showWageFileDialog;  // frmALMag, modal (Create Web Upload File, Create E-File)
  std::function<void()> showWageFileDialogModeless;  // frmALMag, modeless (Create Upload File)
  std::function<void()> showCovidCredits;            // frmCovid, modal (COVID Info, tax years before 2021)
  std::function<void()> showCovidCredits2021;        // frmCovid2021944, modeless (COVID Info, 2021 on)
  // What a single report's frame adds (its own View Details, Edit Rates, the electronic-file dialog,
  // the dialog dropped when the report is chosen) is a hook of that report (shell/reportregistry.h).
};

MainWindowCommands& mainWindowCommands();
void resetMainWindowCommands();

// Runs the command and returns true; when none is installed, says "<what> is not available in
// this version." and returns false.
bool runCommand(const std::function<void()>& command, const QString& what);

}  // namespace shell
