#pragma once
// frmNJWR30, "NJ Quarterly WR-30 Filing": what the New Jersey WR-30 filing needs beyond the
// quarter's wages. View Details shows it modal for the WR-30; each showing loads it afresh.
//
// The load step copies the employer's name, address and federal ID from the main window, shows the
// quarter's count and wages of the last figures (disabled boxes), and the submitter and contact
// from the settings; the suffix and authorization number start empty. "Create WR-30 File"
// (Command1) checks the employer boxes (and the employer record the file makes of them), asks where
// to save WR<auth>.TXT and runs the writer
// (wr30file.h), from the payroll data gathered when the dialog opened only
// (shell::refusedForAnotherGathering). "Create Authorization Request Form" (Command2) fills and
// shows the form (wr30auth.h) at any time, refusing first a contact phone or fax that is no
// telephone number (base::phoneEntryRule). "View State Instructions" (Command4) shows the state's
// upload instructions. "Exit" (Command3) stores the submitter and contact boxes in the settings and
// closes the dialog; there is no close box.

#include "shell/windowvalues.h"
#include "states/nj/wr30file.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <optional>

class QLineEdit;

namespace states::nj {

class frmNJWR30 : public QWidget {
 public:
  frmNJWR30();

  void Form_Load();
  void Command1_Click();  // Create WR-30 File
  void Command2_Click();  // Create Authorization Request Form
  void Command3_Click();  // Exit
  void Command4_Click();  // View State Instructions

  QLineEdit* box(const char* name) const;
  Wr30Employer employer() const;

 private:
  // The payroll data the main window showed when the dialog opened; the file is made of it only.
  shell::GatheredData openedFor_;
};

// The first failing check of the employer boxes, in the dialog's order, with the box the focus goes
// to (none for the address checks, the ZIP code's among them). The EIN, suffix and authorization
// number must be their digits: 99-9999999, three and four digits.
struct Wr30Refusal {
  QString message;
  const char* focus = nullptr;
};
std::optional<Wr30Refusal> wr30EntryRefusal(const Wr30Employer& employer);

// View Details of the WR-30: the dialog loaded afresh and shown modal, unloaded when it closes.
void showWr30Dialog();

}  // namespace states::nj
