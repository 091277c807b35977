#pragma once
// Form1BWR, the program's one working window: the report list, the tax year with its spinner,
// the quarter list, the From and To dates, the filing dates, the company block, the detail frame
// of the chosen report and the command buttons. Its controls are the selection every other step
// reads; each control's objectName is its design name.
//
// Reach it through base::Form<shell::Form1BWR>::get(): the first use builds the window and runs
// its load step (Form_Load), which shows it. Closing it, or "Exit ", ends the program.
//
// Handlers are named <Control>_<Event> and call one another directly (the spinner runs the report
// choice, the report choice runs the quarter list's handler, setting a date box raises its change
// handler), so each one tolerates being entered from another.

#include "base/currency.h"
#include "shell/catalogue.h"
#include "shell/perioddates.h"

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace base {
class MaskedDateBox;
class UpDown;
}  // namespace base

namespace shell {

// The reader path the load step keeps from the desktop's answer for a PDF document: on systems
// whose programs end in ".exe", the answer cut just after the first ".exe" (case counts, so
// "ACRORD32.EXE" is not taken); on systems whose programs carry no extension, a full path as it
// is; nothing for anything else.
std::optional<QString> readerFromRegisteredProgram(const QString& registered);

class Form1BWR : public QWidget {
  Q_OBJECT
 public:
  Form1BWR();

  // The load step: run once by base::Form<Form1BWR>::get().
  void Form_Load();

  // The control of that design name ("Text30", "Frame14"); throws std::logic_error when the
  // window has none of that kind, so a misspelt name fails where it is used.
  template <class T = QWidget>
  T* control(const char* name) const {
    T* found = findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::logic_error(std::string("Form1BWR has no control ") + name);
    return found;
  }

  // The code of the chosen report (ChosenReport, set by the report choice); None when none is chosen.
  ReportCode reportCode() const;

  // Report list: the report choice. Records the choice (ChosenReport, SelectedReportText,
  // SelectedReportState, EmployeeDetailsAllowed), captions the gathering and employee buttons, shows and
  // captions the report's detail frame (disabled until a gathering fills it), lays out the period of the
  // reports that fix their own, and enables "View Form" and "Edit Employee Details" only while
  // the gathered-data test holds. Nothing while no entry is chosen.
  void Combo2_Click();
  // Quarter list: the quarter step (all five dates, QuarterNumber, QuarterDueDate,
  // QuarterDelinquentDate, YearStart, "Get Payroll Data" enabled). Nothing while no quarter is
  // chosen.
  void Combo1_Click();
  // Year box left: the year-box step.
  void Text10_LostFocus();
  // Year spinner changed: the spinner step.
  void VScroll1_Change();
  // From and To left: the From and To steps.
  void MaskedEdit1_LostFocus();
  void MaskedEdit2_LostFocus();
  // From or To text changed: "View Form" and "Edit Employee Details" follow the gathered-data test.
  void MaskedEdit_Change();
  // True while the From and To texts and the chosen report are those of the data now gathered.
  bool gatheredDataMatches() const;

  // Quarter Ended, Due and Delinquent from QuarterNumber and SelectedYear.
  void CalcDates();
  // The date check before a gathering or a report; ContinueFlag "Y" when the dates are fit for
  // use, else "N" after the message, with the focus on the box concerned. Dates that pass are taken
  // as the period: a quarter typed with none chosen in the list becomes the chosen quarter (the
  // list, QuarterNumber, QuarterDueDate, QuarterDelinquentDate and YearStart as the quarter step
  // sets them; the filing-date boxes are left as they are), a whole year gets its delinquent date.
  void EditFields();
  // The date check alone: true when the dates pass, else false after the message, with the focus
  // on the box concerned. Nothing is taken or changed.
  bool periodPasses();

  // After a gathering, whatever its outcome: the chosen report's detail frame readied for review
  // (the generic frame and its button enabled; the NYS-45 detail figures worked out through the
  // report registry and its two buttons enabled).
  void enableDetailsAfterGathering();
  // After a complete payroll import: the frames the import fills enabled ("943 Details").
  void enableDetailsAfterImport();
  // The unemployment rate the payroll file carried, into the UCT-6 family's and the Texas C-3's
  // rate boxes (Text39, Text27).
  void showUnemploymentRate(base::Currency rate);
  // The "943 Details" frame after the import: the employees paid in March (Text70), and the boxes
  // the user fills afresh (Text71, Text74, Text33, Text34) emptied.
  void show943Counts(int employeesPaidInMarch);
  // The "DE-6 Details" frame after the California quarter is counted: the employees paid in each
  // month (Month1Employees..Month3Employees) in "1st Month", "2nd Month", "3rd Month" (Text2, Text4,
  // Text5) as plain digits, and the frame enabled.
  void showDe6MonthCounts();
  // "No Payroll" (Check2) and "Create XML for Electronic Filing" (Command11) as PayrollFound says.
  void showPayrollFound();

  // Hides every detail frame and locks the fields only some reports use (State and Federal
  // Employer ID, the month boxes, the filing dates, the DE-6 check boxes).
  void ResetReportDetails();
  // Lays out the "DE-6 Details" frame for the chosen California DE-6, DE-3 or DE-9 report (the
  // quarterly layout; the report choice switches the annual reports to theirs) and shows it.
  // Unticks "Final Report".
  void ShowDe6Details();

  // The State Employer ID box left: remembered for the Federal Employer ID shown.
  void Text1_LostFocus();
  // "Voluntary Plan DI", "Religious Exempt", "Sole Stockholder", "3rd Party Sick Pay": ticking one
  // tells the user to report those employees by hand, and the box is unticked again.
  void ExemptionCheck_Click(QCheckBox* box);
  // The DE-542 vendor options; each acts only when its click leaves it chosen.
  void Option15_Click();  // "All 1099 Vendors": From and To today
  void Option16_Click();  // "Any payment this year": From 01/01 of this year, To today
  void Option17_Click();  // "reached 600 or more this year": as Option16
  void Option18_Click();  // "reached 600 or more this period": the focus to From

  void Command1_Click();   // View Form
  void Command2_Click();   // Exit: the end step
  void Command3_Click();   // Get Payroll Data
  void Command5_Click();   // About
  void Command6_Click();   // Options
  void Command7_Click();   // the maker's site
  void Command11_Click();  // Create XML for Electronic Filing
  void Command12_Click();  // Edit Rates
  void Command13_Click();  // Edit Employee Details
  void Command10_Click();  // the generic frame's "View Details" / "Create File"
  void Command8_Click();   // NYS-45 "View Details"
  void Command15_Click();  // UCT-6 "Create Upload File"
  void Command16_Click();  // NYS-45 "Create Web Upload File"
  void Command4_Click();   // TX C-3 "Create E-File"; closes the working database afterwards
  void Command17_Click();  // 943 "COVID Info", by tax year

  // Controls the window's own steps use; every other control is found by its objectName.
  QLabel* Label1;
  QLabel* Label65;
  QComboBox* Combo2;
  QComboBox* Combo1;
  QComboBox* Combo3;
  QLineEdit* Text10;
  base::UpDown* VScroll1;
  base::MaskedDateBox* MaskedEdit1;
  base::MaskedDateBox* MaskedEdit2;
  base::MaskedDateBox* MaskEdBox3;
  base::MaskedDateBox* MaskEdBox4;
  base::MaskedDateBox* MaskEdBox5;
  QGroupBox* Frame1;
  QGroupBox* Frame3;
  QGroupBox* Frame6;
  QCheckBox* Check2;
  QCheckBox* Check9;
  QPushButton* Command1;
  QPushButton* Command3;
  QPushButton* Command11;
  QPushButton* Command12;
  QPushButton* Command13;
  QLineEdit* Text1;
  QLineEdit* Text11;
  // The detail frames.
  QGroupBox* Frame4;
  QGroupBox* Frame5;
  QGroupBox* Frame7;
  QGroupBox* Frame8;
  QGroupBox* Frame9;
  QGroupBox* Frame11;
  QGroupBox* Frame13;
  QGroupBox* Frame14;
  QGroupBox* frameDetails;
  QPushButton* Command10;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setWholeYear(bool withFilingDates);
  // QuarterNumber, QuarterDueDate, QuarterDelinquentDate and YearStart of quarter 1-4 of the tax
  // year, as the quarter step sets them.
  void takeQuarter(int quarter, const PeriodDates& dates);
  // The period that passed the date check, taken as EditFields says.
  void takeCheckedPeriod();
  // The Quarter Ended, Due and Delinquent boxes.
  void showFilingDates(const PeriodDates& dates);
  // Initial states of the detail frames and the behaviour of their boxes and buttons.
  void setUpDetailFrames();
  // "View Form", and "Edit Employee Details" while allowed, follow the gathered-data test; the
  // test's result.
  bool enableForGatheredData();
  // A report whose dates follow the quarter list: the dates of the quarter chosen there, or, with none
  // chosen, all five date boxes empty and "Get Payroll Data" disabled.
  void takeQuarterOrNone();
  // The DE-6 frame's values that only a gathering for the chosen report and period fills (previous
  // payments, rates, month counts) emptied.
  void clearUngatheredDe6Values();
  void switchDe6ToAnnualLayout();
  void setShown(std::initializer_list<const char*> names, bool shown);
  void setControlsEnabled(std::initializer_list<const char*> names, bool enabled);
  void applyReportRow(const Report& report);
  // The frame widget of a detail frame; nullptr for None.
  QGroupBox* detailFrameWidget(DetailFrame frame) const;
  void show943YearRows();
  void recomputeTxC3TaxDue();
  void recomputeTxC3TotalDue();

 public:
  // The unemployment frame's Total Due from its Tax Due, Job Training (where shown), Penalty and
  // Interest boxes; left as it is while one of them holds no amount.
  void recomputeUiTotalDue();

 private:
  void recomputeDe88Total();
  // The From or To date of the box (`boxName` "From" or "To"): quarter, year and filing dates
  // follow it; a text that is no date gets the message, the focus back and "Get Payroll Data"
  // disabled.
  std::optional<QDate> takePeriodDate(base::MaskedDateBox* box, const QString& boxName);
  void restoreLastReport();
  void endStep();
  void setKeyboardOrder();

  // True while the spinner step runs: the From and To boxes' leave steps do not run then.
  bool spinnerStepRunning_ = false;
  // True while a key pressed in the report list is handled: the choices it makes keep the focus
  // in the list.
  bool typingInReportList_ = false;
};

}  // namespace shell
