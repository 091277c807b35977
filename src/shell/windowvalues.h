#pragma once
// What the main window shows, as values: the employer's block and the period (as the user may have
// corrected them), and the gathered quarter's employee counts. The steps above the shell read these
// values and write them through here, never the window's boxes by name.
//
// Without a loaded main window every text reads empty and a write does nothing.

#include "base/currency.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <array>
#include <optional>

namespace shell {

// The company block as typed, untrimmed: the name (Text3), the address lines (Text6..Text9), the
// federal employer ID (Text11) and the state employer ID (Text1). QuickBooks gives the lines as the
// first street line, then the second street line and the city line; a company with one street line
// has its city line moved up into the second line and a blank in the third.
struct EmployerBlock {
  QString name;
  QString address1, address2, address3, address4;
  QString federalId;
  QString stateId;

  // The city line trimmed: the third line, or the second when the third is blank.
  QString cityLine() const;
  // The second street line trimmed: the second line when the third holds the city line; else empty.
  QString secondStreet() const;
};
EmployerBlock employerBlock();

// Writes the name and the four address lines (the IDs are left as they are).
void showEmployerAddress(const EmployerBlock& block);
// Writes the "Federal Employer ID" and "State Employer ID" boxes.
void showFederalEmployerId(const QString& id);
void showStateEmployerId(const QString& id);

// The From and To boxes' texts as shown ("mm/dd/yyyy", or the mask's empty picture).
struct PeriodBoxes {
  QString from;
  QString to;
};
PeriodBoxes periodBoxes();
// The "Quarter Ended" box's text as shown ("mm/dd/yyyy", or the mask's empty picture).
QString quarterEndedBox();

// The details frame's month counts and county boxes, as typed (the Texas C-3 frame).
struct DetailsCounts {
  QString month1, month2, month3;
  QString county, outOfCounty;
};
DetailsCounts detailsCounts();

// The NYS 45 frame's choice: "Original" (Option13) chosen. False without a main window.
bool originalReturnChosen();

// Frame7's signer boxes as typed: "Title" (MaskEdBox2) and "Phone" (Text46).
struct SignerBoxes {
  QString title, phone;
};
SignerBoxes signerBoxes();

// The Texas C-3 details as the C-3 page step gives them to the user to review and complete.
struct C3Details {
  QString month1, month2, month3;  // M1..M3 (Text23, Text18, Text24)
  QString grossWages;              // Text22
  QString taxableWages;            // Text28
  QString taxDue;                  // Tax Due and Total Due (Text30, Text29)
};
// Writes those boxes, "0.00" into Interest, Penalty and Balance from Prior Periods (so that the
// frame's Total Due can add them), and enables the frame and its "Create E-File" button. Unit,
// telephone, county, rate and out-of-county are the user's and stay as they are.
void showC3Details(const C3Details& details);

// Shows the gathered quarter's employees paid in each month (Month1Employees..Month3Employees) in
// the DE-6 frame's boxes and enables the frame.
void showMonthCounts();

// The "UCT-6 Details" frame of the Florida UCT-6, Arizona UC-018 and Illinois UI-3/40 reports,
// each box as typed.
struct UiDetails {
  std::array<QString, 3> paidInMonth;  // employees paid in each month of the quarter
  QString sic, rate;
  QString grossWages, excessWages, taxableWages, jobTraining, taxDue, penalty, interest, totalDue;
  QString title, phone;
};
UiDetails uiDetails();
// What a quarter's calculation writes in that frame: the month counts and the amounts, with
// penalty, interest and SIC cleared; the job-training box only when it has a value. The rate,
// title and phone boxes are left as they are.
struct UiFigures {
  std::array<QString, 3> paidInMonth;
  QString grossWages, excessWages, taxableWages, taxDue, totalDue;
  std::optional<QString> jobTraining;
};
void showUiFigures(const UiFigures& figures);
// A wage file is made from the payroll last gathered, so it must be the report and period the main
// window shows, and that period the one the report is made for (the date check of View Form): a
// quarter chosen after the gathering would label one quarter's wages as another's. Shows the message
// that says so and what to do, and returns true; false when they match.
bool refusedForUngatheredPeriod();

// The payroll data a wage-file dialog is opened for, as the gathered-data stamp names it: the
// report's title and the trimmed From and To dates gathered.
struct GatheredData {
  QString report, from, to;
  bool isEmpty() const { return from.isEmpty(); }
  friend bool operator==(const GatheredData&, const GatheredData&) = default;
};
// The gathered data when the main window shows its report and period; empty when it shows another
// or nothing was gathered.
GatheredData shownGatheredData();
// A wage-file dialog files only the data it was opened for (`openedFor`, shownGatheredData when it
// opened). A dialog left open beside the main window would otherwise write its state's file from
// what the main window chose or gathered since: another state's employees under its name and
// period. When the main window shows another report or period, or has gathered other data since,
// says so naming both ("This Florida file was opened for Florida - UCT-6, 2025 first quarter; the
// data on screen is now New York - NYS-45. Gather Florida again.", `fileName` being "Florida"; "the
// data gathered is now ..." when the screen shows the dialog's report over another's data) and
// returns true. With the same report and period shown and nothing gathered now, or a dialog opened
// on no gathered data, refusedForUngatheredPeriod answers. False when the data is the one opened for.
bool refusedForAnotherGathering(const GatheredData& openedFor, const QString& fileName);

// Makes the frame's "Create Upload File" button available (Florida); nothing disables it again.
void enableUploadFileButton();

// What View Form checks and records of the main window, loading the window when it is not: every
// named box as typed (base::boxTextsOf) and the EDD rating list's index (Combo3, -1: none chosen).
QHash<QString, QString> mainWindowEntries();
int eddRatingIndex();
// The window's own checks of its fields (EditFields), loading it when it is not; they say what they
// refuse and leave ContinueFlag "N".
void checkMainWindowFields();
// Writes a text box of the main window by name (a default an entry check gives), and gives a box
// the focus (the one a refusal names); nothing when the box is missing.
void setMainWindowEntry(const QString& box, const QString& text);
void focusMainWindowBox(const QString& box);
// Whether the main window's option of that name (a check box or an option button: a print option,
// the 1099 vendor choice) is ticked; false without a main window or such an option.
bool mainWindowOptionChosen(const QString& name);

// Shows the main window and brings it to the front, the program's own window object (never a
// search by title); nothing when it is missing.
void bringMainWindowToFront();
// Shows the main window modeless through the message port (after a failed step took the front).
void showMainWindowModeless();
// Repaints the main window at once (after another program's window covered it).
void repaintMainWindow();
// Hides the main window (while QuickBooks may ask the user to let the program in), and makes it
// the active window again without showing it (QuickBooks' own windows may have taken the front).
void hideMainWindow();
void activateMainWindow();

// "Accessing company file": the notice shown modal before a gathering touches anything; its Cancel
// leaves ContinueFlag "N".
void showAccessNotice();

// The steps of a gathering on the main window: the instructions give way to the company block;
// "View Form" (Command1) and "Edit Employee Details" (Command13) enabled or disabled as the gathered
// data allows; the 943 "COVID Info" button (Command17) shown for the years that have it; "No
// Payroll" (Check2) cleared.
void showCompanyBlockFrame();
void enableViewFormButton(bool enabled);
void enableEmployeeDetailsButton(bool enabled);
void showCovidInfoButton(bool visible);
void clearNoPayrollOption();

// After a gathering, whatever its outcome: the chosen report's detail frame readied for review.
void enableDetailsAfterGathering();
// After a complete payroll import: the frames the import fills enabled ("943 Details").
void enableDetailsAfterImport();
// The unemployment rate the payroll file carried, into the rate boxes of the frames that show it.
void showUnemploymentRate(base::Currency rate);
// The "943 Details" frame after the import: the employees paid in March, the boxes the user fills
// afresh emptied.
void show943Counts(int employeesPaidInMarch);
// "No Payroll" and "Create XML for Electronic Filing" as the gathered PayrollFound says.
void showPayrollFound();
// Enables the "DE-6 Details" frame (Frame6), which the DE-7 shows its rates in.
void enableDe6Frame();

// The Form 943 frame (Frame13) as typed: its text boxes by objectName, and whether "Semiweekly
// Depositor" (Option11) is chosen. No boxes without the frame.
struct Form943Frame {
  QHash<QString, QString> boxes;
  bool semiweekly = false;
};
Form943Frame form943Frame();

// The DE-6 frame's "Previous Payments" (Text14), "UI Rate" (Text15) and "ETT Rate" (Text16) boxes.
void showPreviousPayments(const QString& text);
void showUiRate(const QString& rate);
void showEttRate(const QString& rate);

// The DE-88 frame (Frame9) as typed: the seven amounts (UI, ETT, SDI, PIT, penalty, interest, total
// paid: Text51..Text57), the payroll date (Text58), the payment quarter (Text59), the payment type
// chosen (Option1..Option3, else quarterly) and the preparer's phone (MaskEdBox6).
enum class De88Payment { NextBankingDay, Semiweekly, Monthly, Quarterly };
struct De88Boxes {
  std::array<QString, 7> amounts;
  QString payrollDate, paymentQuarter;
  De88Payment payment = De88Payment::Quarterly;
  QString preparerPhone;
};
De88Boxes de88Boxes();
// Writes the amounts, the payroll date and the payment quarter, and enables the frame.
void showDe88Figures(const std::array<QString, 7>& amounts, const QString& payrollDate,
                     const QString& paymentQuarter);

}  // namespace shell
