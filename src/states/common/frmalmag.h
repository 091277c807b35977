#pragma once
// frmALMag, the wage-file dialog: one state's quarterly wage file for the report chosen in the main
// window when it opens (wagefileroutes.h). It stays bound to that report and the payroll data then
// gathered: once the main window has chosen or gathered another, "Create File" is refused naming
// both (shell::refusedForAnotherGathering), so the file's state, period, IDs and employees are of
// one gathering.
//
// The load step copies the employer's name and address from the main window and the transmitter
// and contact from the settings, the transmitter's State ID the one kept for the report's state
// (empty for a state without one).
// "Copy from Employer Info" (Check1) copies the employer, its federal ID and state ID into the
// transmitter boxes. "Create File" (Command1) checks the boxes and the records the file makes of
// them, asks where to save (opening in the work folder) and runs the report's writer; the dialog
// stays open. A value the file cannot hold is refused naming its box, before the save dialog. "Create
// Transmittal" (Command2), for a state whose file goes with one, is offered after a file was made and
// withdrawn after a failed run. "Exit" (Command3) stores the transmitter and contact settings (the State ID
// for the report's state, where the box is shown) and closes the dialog; there is no close box.

#include "shell/catalogue.h"
#include "shell/windowvalues.h"
#include "states/common/wagefileroutes.h"

#include <QtWidgets/QWidget>

class QLineEdit;

namespace states::common {

class frmALMag : public QWidget {
 public:
  frmALMag();

  void Form_Load();
  void Check1_Click();
  void Command1_Click();  // Create File
  void Command2_Click();  // Create Transmittal
  void Command3_Click();  // Exit

  QLineEdit* box(const char* name) const;
  // The report the dialog was opened for.
  shell::ReportCode report() const { return report_; }

 private:
  WageFileEntries entries() const;
  // The two letters of the report's state.
  QString state() const;

  shell::ReportCode report_ = shell::ReportCode::None;
  // The payroll data the main window showed when the dialog opened; the file is made of it only.
  shell::GatheredData openedFor_;
};

// Shows the dialog for the report chosen in the main window, modal (or modeless, the main window
// staying usable; a dialog already open modeless comes to the front). A report without a wage file
// is refused with a message and the dialog is not shown. A state's details dialog opens the
// dialog through here.
void showWageFileDialog(bool modal);

// Makes the main window's wage-file buttons show the dialog.
void installWageFileDialog();

}  // namespace states::common
