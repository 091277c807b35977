#pragma once
// frmDE6Mag, "DE-9C Electronic File Creator": the California DE 9C wage report as an electronic file.
// The main window's "Create XML for Electronic Filing" shows it modal once View Form has stored the
// quarter's data:
//
//   base::port().showModal(&base::Form<states::ca::frmDE6Mag>::get());
//   base::Form<states::ca::frmDE6Mag>::unload();
//
// Its load step takes the employer's name and address from the main window (the city line split
// into city, state and ZIP code) and the transmitter and contact from the settings. "Create
// File" (Command1) checks the employer boxes, asks where to save and writes the chosen format from
// the payroll data gathered when the dialog opened only (shell::refusedForAnotherGathering): "XML
// Format" (the zipped DE 9C XML with the zipped DE 9 return beside it) or "CSV Format"; the dialog
// stays open. "View EDD Instructions" (Command4) opens "de8300.pdf". "Exit" (Command3) stores the
// transmitter and contact settings and closes the dialog; there is no close box. Exit refuses a
// contact phone that is no telephone number (base::phoneEntryRule), the dialog staying open.

#include "shell/windowvalues.h"
#include "states/ca/de9cfiles.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <optional>

class QLineEdit;

namespace states::ca {

// The employer boxes' first failing check, as the message "Create File" shows; nothing when they pass.
std::optional<QString> employerRefusal(const De9cEmployer& boxes);

class frmDE6Mag : public QWidget {
 public:
  frmDE6Mag();

  void Form_Load();
  void Command1_Click();  // Create File
  void Command3_Click();  // Exit
  void Command4_Click();  // View EDD Instructions

  QLineEdit* box(const char* name) const;

 private:
  De9cEmployer employerBoxes() const;

  // The payroll data the main window showed when the dialog opened; the file is made of it only.
  shell::GatheredData openedFor_;
};

// Makes the main window's "Create XML for Electronic Filing" show the dialog.
void installDe9cFileDialog();

}  // namespace states::ca
