#pragma once
// The work behind the main window's command buttons that lives in the layers above this one
// (the gathering, report dispatch, the California dialogs) or in dialogs not yet part of the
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
  std::function<void()> showDe9Totals;        // the DE-7 details dialog captioned "DE-9 Totals", modal
  std::function<void()> showDe9cFileDialog;   // the DE 9C electronic-file dialog, modal
};

MainWindowCommands& mainWindowCommands();
void resetMainWindowCommands();

// Runs the command and returns true; when none is installed, says "<what> is not available in
// this version." and returns false.
bool runCommand(const std::function<void()>& command, const QString& what);

}  // namespace shell
