#pragma once
// frmQBOpt, "Report Options": the options that shape the reports (printer alignment, the paid
// preparer's block, the DE-88 and NYS-45 choices, the employee order of the printed reports, the
// PDF reader), the options that hold for the next gathering only (state filter, "To Nearest
// Dollar", employee class and journal filters, support file, "Use SUI Wages for SWH", "Last Return
// of Year"), and the DE-34 company block. Each box's objectName is its design name.
//
// Loading (the constructor) fills the boxes from the settings variables; the boxes of the options
// for the next gathering start empty or unticked every time, so OK sets those back unless the user
// chooses them again. The DE-34 "Company Info" boxes (branch, contact, phone) are kept for the run
// by OK and filled again at every load, so the DE-34 form finds what was typed.
//
// Shown modal by the main window's "Options" (installReportOptions); every way out of it (OK, the
// close box, "Load Payroll Items") unloads it, and the close box keeps nothing that was typed.
// Other steps read its boxes while it is hidden: base::Form<frmQBOpt>::get() loads it hidden, with
// its load step, when it is not loaded, and that hidden instance is the one "Options" shows next.
//
//   OK (Command1): a preparer or DE-34 phone that is no telephone number is refused first, naming
//     its box (base::phoneEntryRule; a phone is kept as typed, read by its digits where it is
//     printed), and nothing is stored. Then the margins (TOP, LEFT), the variables of every box,
//     then the keys payrollmessage ... sdirate in the order of okSettingKeys(); PreparerAddressLine
//     composed; the dialog closes and the main window comes to the front. A failed write is not
//     reported.
//   "Locate" (Command2): an open-file dialog for the PDF reader; a program that is neither
//     acrord32.exe nor acrobat.exe nor one of this platform's PDF readers gets the message
//     "Program uses Adobe Reader or Adobe Acrobat. Locate acrord32.exe or acrobat.exe" and changes
//     nothing. A chosen reader is shown in Text16 and stored only by OK.
//   "Load Payroll Items" (Command3): after the question (Cancel: ContinueFlag "N", the dialog stays
//     open), the working database is reset; when it cannot be opened the user is told why and the
//     dialog stays open and usable. Otherwise the dialog is hidden, the listing is made through the
//     accounting package's window (MainWindowCommands::loadPayrollItems), the database is closed,
//     the dialog closes and the main window comes to the front. The typed options are not saved.
//   "Open Work Dir" (Command4): the work folder in the desktop's file manager, unless another user
//     can change the way to it (who is in the user's group read again each time); without a file
//     manager, the user is told so, with the folder's path.

#include <QtWidgets/QWidget>
#include <span>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace shell {

class frmQBOpt : public QWidget {
 public:
  frmQBOpt();

  void Command1_Click();  // OK
  void Command2_Click();  // Locate
  void Command3_Click();  // Load Payroll Items
  void Command4_Click();  // Open Work Dir

  // Boxes other steps read while the dialog is hidden.
  QLineEdit* Text11;      // printer alignment "Down"
  QLineEdit* Text12;      // printer alignment "Right"
  QLineEdit* Text16;      // the PDF reader's path
  QLineEdit* Text60;      // DE-34 branch
  QLineEdit* Text61;      // DE-34 contact
  QLineEdit* MaskEdBox7;  // DE-34 phone

 private:
  template <class T>
  T* box(const char* name) const;
  void closeAndShowMainWindow();
};

// The keys OK writes after TOP and LEFT, in the order it writes them.
std::span<const char16_t* const> okSettingKeys();

// True for a program the user may choose as the PDF reader: a name containing "acrord32.exe" or
// "acrobat.exe" (case does not matter), a PDF reader program of this platform (evince, okular, ...,
// by its file name), or the desktop's registered PDF reader.
bool isPdfReaderProgram(const QString& path);

// Installs "Options" behind the main window's button and the hook through which showing a PDF
// puts a reader the user has located into Text16 (loading the dialog, hidden, when needed).
void installReportOptions();

}  // namespace shell
