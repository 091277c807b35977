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

#include "shell/catalogue.h"

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <optional>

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

  // The code of the chosen report (the report list's item data); 0 when none is chosen.
  ReportCode reportCode() const;

  // Report list: the report choice. Until the report-selection step is complete it records the
  // chosen title and state (SelectedReportText, SelectedReportState) and nothing else.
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
  // use, else "N" after the message, with the focus on the box concerned.
  void EditFields();

  // Hides the detail frames and locks the fields only some reports use.
  void ResetReportDetails();

  void Command1_Click();   // View Form
  void Command2_Click();   // Exit: the end step
  void Command3_Click();   // Get Payroll Data
  void Command5_Click();   // About
  void Command6_Click();   // Options
  void Command7_Click();   // the maker's site
  void Command11_Click();  // Create XML for Electronic Filing
  void Command12_Click();  // Edit Rates
  void Command13_Click();  // Edit Employee Details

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

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setWholeYear(bool withFilingDates);
  // The From or To date of the box: quarter, year and filing dates follow it; a text that is no
  // date gets the message, the focus back and "Get Payroll Data" disabled.
  std::optional<QDate> takePeriodDate(base::MaskedDateBox* box, const QString& invalidMessage);
  void restoreLastReport();
  void endStep();
};

}  // namespace shell
