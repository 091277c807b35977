/*
 * Runs the main window, where the user picks a report and a period, has the payroll data gathered
 * and opens the form. The constructor builds the controls from a table and connects them, and
 * Form_Load fills them and chooses the last report again. The year box, the spinner, the quarter
 * list and the two period date boxes all write the same state (SelectedYear, QuarterNumber, the
 * filing dates), so a change in one is carried into the others by its handler. EditFields checks
 * that period and takes it over before a command uses it. ContinueFlag, "Y" or "N", tells the step
 * that follows whether the one before went through.
 */
#include "shell/form1bwr.h"

#include "base/dates.h"
#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/lifecycle.h"
#include "base/maskeddatebox.h"
#include "base/msgport.h"
#include "base/text.h"
#include "base/updown.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/pdfreader.h"
#include "shell/commands.h"
#include "shell/frmabout.h"
#include "shell/perioddates.h"
#include "shell/product.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/unexpectederror.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QSignalBlocker>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <stdexcept>

namespace shell {
namespace {

using base::Kind;

// The true asks for the bold weight, which the labels, boxes and buttons of the table share; a
// list whose entries need more room takes kListFont instead.
constexpr base::FontSpec kFormFont = {"MS Sans Serif", 8, true};
// The report list in the regular weight, so that its longest titles fit the box.
constexpr base::FontSpec kListFont = {"MS Sans Serif", 8, false};

// Places in twips; a control inside a frame is placed relative to the frame. The detail frames
// all lie at 120, 2520 below the "Report" frame, and at most one of them is visible.
const base::Control kLayout[] = {
    {"Label1", Kind::Label, "", 120, 0, 9135, 495, nullptr, {"Arial", 18, true, true, true}},
    {"Label65", Kind::Label, "", 6480, 120, 2655, 255, nullptr, kFormFont},

    {"Frame2", Kind::Frame, "Report", 120, 480, 4215, 1935, nullptr, kFormFont},
    {"LabelYear", Kind::Label, "Year", 120, 765, 480, 255, "Frame2", kFormFont},
    {"Text10", Kind::TextBox, "", 600, 720, 735, 315, "Frame2", kFormFont},
    {"VScroll1", Kind::UpDown, "", 1335, 720, 255, 315, "Frame2"},
    {"LabelPeriod", Kind::Label, "Period", 1800, 765, 600, 255, "Frame2", kFormFont},
    {"Combo1", Kind::DropDownList, "", 2400, 720, 1695, 315, "Frame2", kFormFont},
    {"LabelFrom", Kind::Label, "From", 120, 1365, 480, 255, "Frame2", kFormFont},
    {"MaskedEdit1", Kind::DateBox, "", 600, 1320, 1335, 315, "Frame2", kFormFont},
    {"LabelTo", Kind::Label, "To", 2040, 1365, 360, 255, "Frame2", kFormFont},
    {"MaskedEdit2", Kind::DateBox, "", 2400, 1320, 1335, 315, "Frame2", kFormFont},
    // The report list sits on the form, over the top of the "Report" frame.
    {"Combo2", Kind::DropDownList, "", 240, 720, 3975, 315, nullptr, kListFont},

    {"Frame1", Kind::Frame, "Instructions", 4440, 480, 4695, 3015, nullptr, kFormFont},
    {"LabelStep1", Kind::Label, "1. Select Report and Period", 240, 360, 4335, 255, "Frame1", kFormFont},
    {"LabelStep2", Kind::Label, "2. Click on Get Payroll Data button", 240, 780, 4335, 255, "Frame1",
     kFormFont},
    {"LabelStep3", Kind::Label, "3. Review Company Info && Details", 240, 1200, 4335, 255, "Frame1",
     kFormFont},
    {"LabelStep4", Kind::Label, "4. Click on View Report button ", 240, 1620, 4335, 255, "Frame1", kFormFont},
    {"LabelStep5", Kind::Label, "5. Review Report Data on screen", 240, 2040, 4335, 255, "Frame1", kFormFont},
    {"LabelStep6", Kind::Label, "6. Print Report", 240, 2460, 4335, 255, "Frame1", kFormFont},

    // Takes the place of the instructions once data are gathered.
    {"Frame3", Kind::Frame, "Company Information", 4800, 480, 4695, 3015, nullptr, kFormFont},
    {"Text3", Kind::TextBox, "", 240, 360, 4215, 315, "Frame3", kFormFont},
    {"Text6", Kind::TextBox, "", 240, 720, 4215, 315, "Frame3", kFormFont},
    {"Text7", Kind::TextBox, "", 240, 1080, 4215, 315, "Frame3", kFormFont},
    {"Text8", Kind::TextBox, "", 240, 1440, 4215, 315, "Frame3", kFormFont},
    {"Text9", Kind::TextBox, "", 240, 1800, 4215, 315, "Frame3", kFormFont},
    {"LabelFedId", Kind::Label, "Federal Employer ID", 240, 2220, 2055, 255, "Frame3", kFormFont},
    {"Text11", Kind::TextBox, "", 2400, 2160, 2055, 315, "Frame3", kFormFont},
    {"LabelStateId", Kind::Label, "State Employer ID", 240, 2580, 2055, 255, "Frame3", kFormFont},
    {"Text1", Kind::TextBox, "", 2400, 2520, 2055, 315, "Frame3", kFormFont},

    {"Command3", Kind::Button, "Get Payroll Data", 4560, 3600, 1575, 465, nullptr, kFormFont},
    {"Check9", Kind::CheckBox, "Merge Company", 6240, 3600, 1215, 615, nullptr, kFormFont},
    {"Command5", Kind::Button, "About", 7560, 3600, 1575, 420, nullptr, kFormFont},
    {"Command13", Kind::Button, "Edit Employee Details", 4560, 4200, 1575, 540, nullptr, kFormFont},
    {"Command6", Kind::Button, "Options", 7560, 4200, 1575, 420, nullptr, kFormFont},
    {"Command1", Kind::Button, "View Form", 4560, 4920, 1575, 420, nullptr, kFormFont},
    {"Command2", Kind::Button, "Exit ", 7560, 4920, 1575, 420, nullptr, kFormFont},
    {"Label28", Kind::Label, "NVK Software", 4560, 5520, 4695, 255, nullptr, kFormFont},
    {"Label29", Kind::Label, "", 5880, 5880, 2175, 255, nullptr, kFormFont},
    {"Command7", Kind::Button, "Click Here to Visit our Site", 5520, 6240, 2535, 375, nullptr, kFormFont},

    // The detail frames all lie at 120, 2520 ("MI UI1017 Details" at 240) and overlap: at most one
    // is visible. Rows of label and box inside a frame: the label left, the box right.

    // "DE-6 Details": the filing dates serve every report although they sit in this frame. The
    // month row and the rate row share one place; exactly one of them is visible.
    {"Frame6", Kind::Frame, "DE-6 Details", 120, 2520, 4215, 5535, nullptr, kFormFont},
    {"Label10", Kind::Label, "Due", 120, 240, 1215, 255, "Frame6", kFormFont},
    {"MaskEdBox4", Kind::DateBox, "", 120, 480, 1215, 315, "Frame6", kFormFont},
    {"Label17", Kind::Label, "Delinquent", 1440, 240, 1215, 255, "Frame6", kFormFont},
    {"MaskEdBox5", Kind::DateBox, "", 1440, 480, 1215, 315, "Frame6", kFormFont},
    {"Label18", Kind::Label, "Quarter Ended", 2760, 240, 1335, 255, "Frame6", kFormFont},
    {"MaskEdBox3", Kind::DateBox, "", 2760, 480, 1335, 315, "Frame6", kFormFont},
    {"Check2", Kind::CheckBox, "No Payroll", 120, 960, 1935, 255, "Frame6", kFormFont},
    {"Check3", Kind::CheckBox, "Final Report", 120, 1260, 1935, 255, "Frame6", kFormFont},
    {"Check7", Kind::CheckBox, "Use Acrobat Reader", 120, 1560, 1935, 255, "Frame6", kFormFont},
    {"Check1", Kind::CheckBox, "Voluntary Plan DI", 2160, 960, 1935, 255, "Frame6", kFormFont},
    {"Check4", Kind::CheckBox, "Religious Exempt", 2160, 1260, 1935, 255, "Frame6", kFormFont},
    {"Check5", Kind::CheckBox, "Sole Stockholder", 2160, 1560, 1935, 255, "Frame6", kFormFont},
    {"Check6", Kind::CheckBox, "3rd Party Sick Pay", 2160, 1860, 1935, 255, "Frame6", kFormFont},
    // The DE-7's reader choice, in the exemption column of the annual layout.
    {"Check8", Kind::CheckBox, "Use Acrobat Reader", 2160, 960, 1935, 255, "Frame6", kFormFont},
    {"Label12", Kind::Label, "Additional Fed ID 1", 120, 2325, 1935, 255, "Frame6", kFormFont},
    {"Text12", Kind::TextBox, "", 2160, 2280, 1935, 315, "Frame6", kFormFont},
    {"Label19", Kind::Label, "Additional Fed ID 2", 120, 2685, 1935, 255, "Frame6", kFormFont},
    {"Text13", Kind::TextBox, "", 2160, 2640, 1935, 315, "Frame6", kFormFont},
    {"Label20", Kind::Label, "Previous Payments", 120, 3045, 1935, 255, "Frame6", kFormFont},
    {"Text14", Kind::TextBox, "", 2160, 3000, 1935, 315, "Frame6", kFormFont},
    {"Label11", Kind::Label, "Employees", 120, 3420, 3975, 255, "Frame6", kFormFont},
    {"Label13", Kind::Label, "1st Month", 120, 3660, 1215, 255, "Frame6", kFormFont},
    {"Text2", Kind::TextBox, "", 120, 3900, 1215, 315, "Frame6", kFormFont},
    {"Label15", Kind::Label, "2nd Month", 1440, 3660, 1215, 255, "Frame6", kFormFont},
    {"Text4", Kind::TextBox, "", 1440, 3900, 1215, 315, "Frame6", kFormFont},
    {"Label16", Kind::Label, "3rd Month", 2760, 3660, 1335, 255, "Frame6", kFormFont},
    {"Text5", Kind::TextBox, "", 2760, 3900, 1335, 315, "Frame6", kFormFont},
    {"Label24", Kind::Label, "SUI Rate", 120, 3660, 975, 255, "Frame6", kFormFont},
    {"Text15", Kind::TextBox, "", 120, 3900, 975, 315, "Frame6", kFormFont},
    {"Label27", Kind::Label, "ETT Rate", 1200, 3660, 975, 255, "Frame6", kFormFont},
    {"Text16", Kind::TextBox, "", 1200, 3900, 975, 315, "Frame6", kFormFont},
    {"Label6", Kind::Label, "EDD Services Rating ", 2280, 3660, 1815, 255, "Frame6", kFormFont},
    {"Combo3", Kind::DropDownList, "", 2280, 3900, 1815, 315, "Frame6", kFormFont},
    {"Command11", Kind::Button, "Create XML for Electronic Filing", 120, 4680, 2535, 495, "Frame6",
     kFormFont},
    {"Command12", Kind::Button, "Edit Rates", 2760, 4680, 1335, 495, "Frame6", kFormFont},

    // The generic frame, captioned per report.
    {"Frame14", Kind::Frame, "NYS-1 Details", 120, 2520, 4215, 975, nullptr, kFormFont},
    {"Command10", Kind::Button, "View Details", 1320, 360, 1575, 420, "Frame14", kFormFont},

    {"Frame8", Kind::Frame, "NYS 45 Details", 120, 2520, 4215, 1575, nullptr, kFormFont},
    {"Option13", Kind::Option, "Original", 240, 420, 1455, 255, "Frame8", kFormFont},
    {"Option14", Kind::Option, "Amended", 240, 840, 1455, 255, "Frame8", kFormFont},
    {"Command8", Kind::Button, "View Details", 1920, 300, 2055, 420, "Frame8", kFormFont},
    {"Command16", Kind::Button, "Create Web Upload File", 1920, 840, 2055, 420, "Frame8", kFormFont},

    {"Frame4", Kind::Frame, "MI UI1017 Details", 240, 2520, 4215, 2655, nullptr, kFormFont},
    {"Label2", Kind::Label, "Unit", 240, 420, 600, 255, "Frame4", kFormFont},
    {"Text17", Kind::TextBox, "", 840, 360, 735, 315, "Frame4", kFormFont},
    {"Option7", Kind::Option, "Print on Blank White Paper", 240, 960, 3735, 255, "Frame4", kFormFont},
    {"Option5", Kind::Option, "Print on Green Form Filled In by State", 240, 1380, 3735, 255, "Frame4",
     kFormFont},
    {"Option6", Kind::Option, "Print on Blank Green Form", 240, 1800, 3735, 255, "Frame4", kFormFont},

    {"Frame7", Kind::Frame, "UCT-6 Details", 120, 2520, 4215, 5055, nullptr, kFormFont},
    {"Label57", Kind::Label, "Number of Employees", 120, 240, 3975, 255, "Frame7", kFormFont},
    {"LabelUct1Month", Kind::Label, "1 Month", 120, 480, 1215, 255, "Frame7", kFormFont},
    {"Text43", Kind::TextBox, "", 120, 720, 1215, 300, "Frame7", kFormFont},
    {"LabelUct2Month", Kind::Label, "2 Month", 1440, 480, 1215, 255, "Frame7", kFormFont},
    {"Text47", Kind::TextBox, "", 1440, 720, 1215, 300, "Frame7", kFormFont},
    {"LabelUct3Month", Kind::Label, "3 Month", 2760, 480, 1335, 255, "Frame7", kFormFont},
    {"Text42", Kind::TextBox, "", 2760, 720, 1335, 300, "Frame7", kFormFont},
    {"Label58", Kind::Label, "SIC", 120, 1140, 480, 255, "Frame7", kFormFont},
    {"Text44", Kind::TextBox, "", 600, 1110, 1095, 300, "Frame7", kFormFont},
    {"Label53", Kind::Label, "Rate", 1920, 1140, 600, 255, "Frame7", kFormFont},
    {"Text39", Kind::TextBox, "", 2520, 1110, 1575, 300, "Frame7", kFormFont},
    {"LabelUctGross", Kind::Label, "Gross Wages", 120, 1470, 1935, 255, "Frame7", kFormFont},
    {"Text38", Kind::TextBox, "", 2160, 1440, 1935, 300, "Frame7", kFormFont},
    {"LabelUctExcess", Kind::Label, "Excess Wages", 120, 1800, 1935, 255, "Frame7", kFormFont},
    {"Text37", Kind::TextBox, "", 2160, 1770, 1935, 300, "Frame7", kFormFont},
    {"LabelUctTaxable", Kind::Label, "Taxable Wages", 120, 2130, 1935, 255, "Frame7", kFormFont},
    {"Text35", Kind::TextBox, "", 2160, 2100, 1935, 300, "Frame7", kFormFont},
    {"Label59", Kind::Label, "Job Train", 120, 2460, 1935, 255, "Frame7", kFormFont},
    {"Text50", Kind::TextBox, "", 2160, 2430, 1935, 300, "Frame7", kFormFont},
    {"LabelUctTaxDue", Kind::Label, "Tax Due", 120, 2790, 1935, 255, "Frame7", kFormFont},
    {"Text41", Kind::TextBox, "", 2160, 2760, 1935, 300, "Frame7", kFormFont},
    {"LabelUctPenalty", Kind::Label, "Penalty", 120, 3120, 1935, 255, "Frame7", kFormFont},
    {"Text40", Kind::TextBox, "", 2160, 3090, 1935, 300, "Frame7", kFormFont},
    {"LabelUctInterest", Kind::Label, "Interest", 120, 3450, 1935, 255, "Frame7", kFormFont},
    {"Text36", Kind::TextBox, "", 2160, 3420, 1935, 300, "Frame7", kFormFont},
    {"LabelUctTotal", Kind::Label, "Total Due", 120, 3780, 1935, 255, "Frame7", kFormFont},
    {"Text45", Kind::TextBox, "", 2160, 3750, 1935, 300, "Frame7", kFormFont},
    {"LabelUctTitle", Kind::Label, "Title", 120, 4110, 480, 255, "Frame7", kFormFont},
    {"MaskEdBox2", Kind::TextBox, "", 600, 4080, 1335, 300, "Frame7", kFormFont},
    {"LabelUctPhone", Kind::Label, "Phone", 2040, 4110, 600, 255, "Frame7", kFormFont},
    {"Text46", Kind::TextBox, "", 2640, 4080, 1455, 300, "Frame7", kFormFont},
    {"Command15", Kind::Button, "Create Upload File", 2160, 4500, 1935, 375, "Frame7", kFormFont},

    {"frameDetails", Kind::Frame, "TX C-3 Details", 120, 2520, 4215, 5295, nullptr, kFormFont},
    {"LabelTxUnit", Kind::Label, "Unit", 120, 270, 600, 255, "frameDetails", kFormFont},
    {"Text21", Kind::TextBox, "", 720, 240, 735, 285, "frameDetails", kFormFont},
    {"LabelTxCounty", Kind::Label, "County", 1680, 270, 720, 255, "frameDetails", kFormFont},
    {"Text20", Kind::TextBox, "", 2400, 240, 615, 285, "frameDetails", kFormFont},
    {"LabelTxPhone", Kind::Label, "Telephone #", 120, 570, 1335, 255, "frameDetails", kFormFont},
    {"MaskEdBox1", Kind::TextBox, "", 1440, 540, 1935, 285, "frameDetails", kFormFont},
    {"LabelTxRate", Kind::Label, "Rate", 120, 870, 2415, 255, "frameDetails", kFormFont},
    {"Text27", Kind::TextBox, "", 2640, 840, 1455, 285, "frameDetails", kFormFont},
    {"LabelTxGross", Kind::Label, "Gross Wages", 120, 1170, 2415, 255, "frameDetails", kFormFont},
    {"Text22", Kind::TextBox, "", 2640, 1140, 1455, 285, "frameDetails", kFormFont},
    {"LabelTxTaxable", Kind::Label, "Taxable Wages", 120, 1470, 2415, 255, "frameDetails", kFormFont},
    {"Text28", Kind::TextBox, "", 2640, 1440, 1455, 285, "frameDetails", kFormFont},
    {"LabelTxTaxDue", Kind::Label, "Tax Due", 120, 1770, 2415, 255, "frameDetails", kFormFont},
    {"Text30", Kind::TextBox, "", 2640, 1740, 1455, 285, "frameDetails", kFormFont},
    {"LabelTxInterest", Kind::Label, "Interest", 120, 2070, 2415, 255, "frameDetails", kFormFont},
    {"Text62", Kind::TextBox, "", 2640, 2040, 1455, 285, "frameDetails", kFormFont},
    {"LabelTxPenalty", Kind::Label, "Penalty", 120, 2370, 2415, 255, "frameDetails", kFormFont},
    {"Text25", Kind::TextBox, "", 2640, 2340, 1455, 285, "frameDetails", kFormFont},
    {"LabelTxBalance", Kind::Label, "Balance from Prior Periods", 120, 2670, 2415, 255, "frameDetails",
     kFormFont},
    {"Text26", Kind::TextBox, "", 2640, 2640, 1455, 285, "frameDetails", kFormFont},
    {"LabelTxTotal", Kind::Label, "Total Due", 120, 2970, 2415, 255, "frameDetails", kFormFont},
    {"Text29", Kind::TextBox, "", 2640, 2940, 1455, 285, "frameDetails", kFormFont},
    {"LabelTxEmployees", Kind::Label, "Number of Employees", 120, 3300, 3975, 255, "frameDetails", kFormFont},
    {"LabelTxM1", Kind::Label, "M1", 120, 3600, 330, 255, "frameDetails", kFormFont},
    {"Text23", Kind::TextBox, "", 450, 3570, 615, 285, "frameDetails", kFormFont},
    {"LabelTxM2", Kind::Label, "M2", 1200, 3600, 330, 255, "frameDetails", kFormFont},
    {"Text18", Kind::TextBox, "", 1530, 3570, 615, 285, "frameDetails", kFormFont},
    {"LabelTxM3", Kind::Label, "M3", 2280, 3600, 330, 255, "frameDetails", kFormFont},
    {"Text24", Kind::TextBox, "", 2610, 3570, 615, 285, "frameDetails", kFormFont},
    {"LabelTxOutOfCounty", Kind::Label, "Out of County", 120, 3930, 2415, 255, "frameDetails", kFormFont},
    {"Text19", Kind::TextBox, "", 2640, 3900, 1455, 285, "frameDetails", kFormFont},
    {"Option8", Kind::Option, "Print on Blank White Paper", 120, 4260, 3975, 255, "frameDetails", kFormFont},
    {"Option9", Kind::Option, "Print on Green Form Filled in by State", 120, 4530, 3975, 255, "frameDetails",
     kFormFont},
    {"Option10", Kind::Option, "Print on Blank Green Form", 120, 4800, 2415, 255, "frameDetails", kFormFont},
    {"Command4", Kind::Button, "Create E-File", 2640, 4770, 1455, 375, "frameDetails", kFormFont},

    {"Frame9", Kind::Frame, "DE-88 Details", 120, 2520, 4215, 3615, nullptr, kFormFont},
    {"Frame10", Kind::Frame, "Payment Type", 120, 240, 3975, 855, "Frame9", kFormFont},
    {"Option1", Kind::Option, "Next Day", 120, 240, 1815, 255, "Frame10", kFormFont},
    {"Option2", Kind::Option, "Semi-Weekly", 2040, 240, 1815, 255, "Frame10", kFormFont},
    {"Option3", Kind::Option, "Monthly", 120, 540, 1815, 255, "Frame10", kFormFont},
    {"Option4", Kind::Option, "Quarterly", 2040, 540, 1815, 255, "Frame10", kFormFont},
    {"LabelDe88UI", Kind::Label, "UI", 120, 1230, 1035, 255, "Frame9", kFormFont},
    {"Text51", Kind::TextBox, "", 1200, 1200, 1335, 285, "Frame9", kFormFont},
    {"LabelDe88ETT", Kind::Label, "ETT", 120, 1545, 1035, 255, "Frame9", kFormFont},
    {"Text52", Kind::TextBox, "", 1200, 1515, 1335, 285, "Frame9", kFormFont},
    {"LabelDe88SDI", Kind::Label, "SDI", 120, 1860, 1035, 255, "Frame9", kFormFont},
    {"Text53", Kind::TextBox, "", 1200, 1830, 1335, 285, "Frame9", kFormFont},
    {"LabelDe88PIT", Kind::Label, "PIT", 120, 2175, 1035, 255, "Frame9", kFormFont},
    {"Text54", Kind::TextBox, "", 1200, 2145, 1335, 285, "Frame9", kFormFont},
    {"LabelDe88Penalty", Kind::Label, "Penalty", 120, 2490, 1035, 255, "Frame9", kFormFont},
    {"Text55", Kind::TextBox, "", 1200, 2460, 1335, 285, "Frame9", kFormFont},
    {"LabelDe88Interest", Kind::Label, "Interest", 120, 2805, 1035, 255, "Frame9", kFormFont},
    {"Text56", Kind::TextBox, "", 1200, 2775, 1335, 285, "Frame9", kFormFont},
    {"LabelDe88Total", Kind::Label, "Total Paid", 120, 3120, 1035, 255, "Frame9", kFormFont},
    {"Text57", Kind::TextBox, "", 1200, 3090, 1335, 285, "Frame9", kFormFont},
    {"LabelDe88PayrollDate", Kind::Label, "Payroll Date", 2640, 1200, 1455, 255, "Frame9", kFormFont},
    {"Text58", Kind::TextBox, "", 2640, 1440, 1455, 285, "Frame9", kFormFont},
    {"LabelDe88PaymentQtr", Kind::Label, "Payment QTR", 2640, 1815, 1455, 255, "Frame9", kFormFont},
    {"Text59", Kind::TextBox, "", 2640, 2055, 1455, 285, "Frame9", kFormFont},
    {"LabelDe88Phone", Kind::Label, "Preparers Phone Number", 2640, 2430, 1455, 480, "Frame9", kFormFont},
    {"MaskEdBox6", Kind::TextBox, "", 2640, 2910, 1455, 285, "Frame9", kFormFont},

    {"Frame13", Kind::Frame, "943 Details", 120, 2520, 4215, 5055, nullptr, kFormFont},
    {"Label943Employees", Kind::Label, "Number of Employees", 120, 270, 2520, 255, "Frame13", kFormFont},
    {"Text70", Kind::TextBox, "", 2760, 240, 1335, 300, "Frame13", kFormFont},
    {"Label943Line8", Kind::Label, " Line 8 Adjustments", 120, 600, 2520, 255, "Frame13", kFormFont},
    {"Text71", Kind::TextBox, "", 2760, 570, 1335, 300, "Frame13", kFormFont},
    {"Label943Overpayment", Kind::Label, "Overpayment from Prior Year", 120, 930, 2520, 255, "Frame13",
     kFormFont},
    {"Text74", Kind::TextBox, "", 2760, 900, 1335, 300, "Frame13", kFormFont},
    {"Label48", Kind::Label, "Cobra Amount", 120, 1260, 2520, 255, "Frame13", kFormFont},
    {"Text33", Kind::TextBox, "", 2760, 1230, 1335, 300, "Frame13", kFormFont},
    {"Label66", Kind::Label, "Cobra Count", 120, 1590, 2520, 255, "Frame13", kFormFont},
    {"Text34", Kind::TextBox, "", 2760, 1560, 1335, 300, "Frame13", kFormFont},
    {"Label92", Kind::Label, "#  Exempt after 3/31", 120, 1920, 2520, 255, "Frame13", kFormFont},
    {"Text48", Kind::TextBox, "", 2760, 1890, 1335, 300, "Frame13", kFormFont},
    {"Label95", Kind::Label, "Exempt Wages aft 3/31", 120, 2250, 2520, 255, "Frame13", kFormFont},
    {"Text49", Kind::TextBox, "", 2760, 2220, 1335, 300, "Frame13", kFormFont},
    {"Label100", Kind::Label, "x .062", 120, 2580, 2520, 255, "Frame13", kFormFont},
    {"Text79", Kind::TextBox, "", 2760, 2550, 1335, 300, "Frame13", kFormFont},
    {"Label101", Kind::Label, "Exempt 3/19 - 3/31", 120, 2910, 2520, 255, "Frame13", kFormFont},
    {"Text80", Kind::TextBox, "", 2760, 2880, 1335, 300, "Frame13", kFormFont},
    {"Label102", Kind::Label, "Ex Wages 3/19 - 3/31", 120, 3240, 2520, 255, "Frame13", kFormFont},
    {"Text81", Kind::TextBox, "", 2760, 3210, 1335, 300, "Frame13", kFormFont},
    {"Label103", Kind::Label, "x .062", 120, 3570, 2520, 255, "Frame13", kFormFont},
    {"Text82", Kind::TextBox, "", 2760, 3540, 1335, 300, "Frame13", kFormFont},
    {"Option11", Kind::Option, "Semiweekly Depositor", 120, 3990, 2520, 255, "Frame13", kFormFont},
    {"Option12", Kind::Option, "Monthly Depositor", 120, 4290, 2520, 255, "Frame13", kFormFont},
    {"Command17", Kind::Button, "COVID Info", 2760, 3960, 1335, 420, "Frame13", kFormFont},

    {"Frame11", Kind::Frame, "DE-34 Details", 120, 2520, 4215, 1815, nullptr, kFormFont},
    {"Label80", Kind::Label,
     "Quillmate Selects Employees based on the Employees Hire Date. Enter the date range to search for "
     "above.",
     120, 360, 3975, 1215, "Frame11", kFormFont},

    {"Frame5", Kind::Frame, "DE-542 Options", 120, 2520, 4215, 4455, nullptr, kFormFont},
    {"Label45", Kind::Label,
     "This program only selects 1099 Eligible Vendors. Please make sure all 1099 Eligible Vendors have First "
     "and "
     "Last Names, valid Addresses and Social Security Numbers or EIN's.",
     120, 360, 3975, 1455, "Frame5", kFormFont},
    {"Option18", Kind::Option, "reached 600 or more this period", 120, 1500, 3975, 255, "Frame5", kFormFont},
    {"Option17", Kind::Option, "reached 600 or more this year", 120, 1860, 3975, 255, "Frame5", kFormFont},
    {"Option16", Kind::Option, "Any payment this year", 120, 2220, 3975, 255, "Frame5", kFormFont},
    {"Option19", Kind::Option, "Any payment this period", 120, 2580, 3975, 255, "Frame5", kFormFont},
    {"Option15", Kind::Option, "All 1099 Vendors", 120, 2940, 3975, 255, "Frame5", kFormFont},
};

// The text a date box shows while nothing is typed in it. The leave steps compare against it, so
// that an untouched box is passed over in silence and not refused as a wrong date.
const QString kEmptyDate = QString::fromUtf16(base::MaskedDateBox::kEmptyPicture);
const QString kDatePattern = QStringLiteral("mm/dd/yyyy");

// The tax year stays a year the dates can carry in four digits, whatever the spinner does.
constexpr int kFirstYear = 1;
// Both bounds also fit the 16-bit SelectedYear, so the casts in VScroll1_Change lose nothing. At a
// bound the spinner keeps turning but the year stands still.
constexpr int kLastYear = 9999;

}  // namespace

// Turns the command line registered for PDF files into the path of a program, or into nothing when
// no path can be told from it. Windows commands carry arguments after the program, so the text is
// cut behind ".exe"; a name without that ending is taken only as a whole and only when it is an
// absolute path.
std::optional<QString> readerFromRegisteredProgram(const QString& registered) {
  const QString found = base::trim(registered);
  const qsizetype exe = found.indexOf(QStringLiteral(".exe"));
  // The cut keeps the four characters of ".exe" itself: in "C:\Reader\reader.exe /n" the ending is
  // found at 16, so the first 20 characters stay and " /n" falls away.
  if (exe >= 0) return found.left(exe + 4);
  // The search above minds upper and lower case, so an ending such as ".EXE" arrives here and
  // gives nothing. This has to come before the next test, which would take such a text whole,
  // arguments included, if it began like an absolute path.
  if (found.contains(QStringLiteral(".exe"), Qt::CaseInsensitive)) return std::nullopt;
  // Empty text is ruled out first, and a bare program name such as "evince" is not absolute, so it
  // gives nothing and the reader setting stays as it was.
  if (!found.isEmpty() && QDir::isAbsolutePath(found)) return found;
  return std::nullopt;
}

// Builds the window and connects it, but loads no data: the year, the lists and the last report
// come with Form_Load. The members are looked up by the names in kLayout, so renaming an entry
// there means renaming it here, in the lists of names below and wherever else it is looked up as
// text.
Form1BWR::Form1BWR() {
  // This must come first, since each lookup below needs the controls to exist. The table's places
  // count from the frame named in the entry: Text10 at 600, 720 inside Frame2, itself at 120, 480,
  // stands at 720, 1200 on the form.
  base::buildForm(this, {"Form1BWR", "Quillmate for QuickBooks", 9960, 8340, kFormFont}, kLayout);
  Label1 = control<QLabel>("Label1");
  Label65 = control<QLabel>("Label65");
  Combo2 = control<QComboBox>("Combo2");
  Combo1 = control<QComboBox>("Combo1");
  Combo3 = control<QComboBox>("Combo3");
  Text10 = control<QLineEdit>("Text10");
  VScroll1 = control<base::UpDown>("VScroll1");
  MaskedEdit1 = control<base::MaskedDateBox>("MaskedEdit1");
  MaskedEdit2 = control<base::MaskedDateBox>("MaskedEdit2");
  MaskEdBox3 = control<base::MaskedDateBox>("MaskEdBox3");
  MaskEdBox4 = control<base::MaskedDateBox>("MaskEdBox4");
  MaskEdBox5 = control<base::MaskedDateBox>("MaskEdBox5");
  Frame1 = control<QGroupBox>("Frame1");
  Frame3 = control<QGroupBox>("Frame3");
  Frame6 = control<QGroupBox>("Frame6");
  Check2 = control<QCheckBox>("Check2");
  Check9 = control<QCheckBox>("Check9");
  Command1 = control<QPushButton>("Command1");
  Command3 = control<QPushButton>("Command3");
  Command11 = control<QPushButton>("Command11");
  Command12 = control<QPushButton>("Command12");
  Command13 = control<QPushButton>("Command13");
  Text1 = control<QLineEdit>("Text1");
  Text11 = control<QLineEdit>("Text11");
  Frame4 = control<QGroupBox>("Frame4");
  Frame5 = control<QGroupBox>("Frame5");
  Frame7 = control<QGroupBox>("Frame7");
  Frame8 = control<QGroupBox>("Frame8");
  Frame9 = control<QGroupBox>("Frame9");
  Frame11 = control<QGroupBox>("Frame11");
  Frame13 = control<QGroupBox>("Frame13");
  Frame14 = control<QGroupBox>("Frame14");
  frameDetails = control<QGroupBox>("frameDetails");
  Command10 = control<QPushButton>("Command10");

  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  control<QLabel>("Label28")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (const char* name : {"Label10", "Label17", "Label18"}) {
    control<QLabel>(name)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  control<QLabel>("Label29")->setText(makerSiteText());
  // Four characters hold the longest year the program keeps, 9999, so what is typed here cannot
  // overflow the 16-bit SelectedYear.
  Text10->setMaxLength(4);
  // The upper end is the largest value a 16-bit number holds, because LastSpinnerValue keeps the
  // position in that size. The value is a position only and never a year; Form_Load sets it well
  // inside the range so that both arrows have room to move.
  VScroll1->setRange(0, 32767);
  // A vertical scroll bar: its upper arrow makes the value smaller.
  VScroll1->setIncrement(-1);
  // Get Payroll Data waits for a usable period: Combo1_Click enables it, as do the leave steps of
  // the date boxes once both hold dates. View Form starts disabled too, as nothing has been
  // gathered yet.
  Command3->setEnabled(false);
  Command1->setEnabled(false);
  Combo3->setCurrentIndex(-1);

  // A combo box sends activated only when the user chooses, not when the program sets the index.
  // Code that sets a report itself therefore has to call the click handler afterwards, as
  // restoreLastReport does.
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(VScroll1, &base::UpDown::changed, this, [this] { VScroll1_Change(); });
  connect(MaskedEdit1, &base::MaskedDateBox::changed, this, [this] { MaskedEdit_Change(); });
  connect(MaskedEdit2, &base::MaskedDateBox::changed, this, [this] { MaskedEdit_Change(); });
  // The year and the two dates are judged when their box is left, not at each key, since a
  // half-typed value would be refused at once.
  base::attachLeaveHandler(Text10, [this] { Text10_LostFocus(); });
  base::attachLeaveHandler(MaskedEdit1, [this] { MaskedEdit1_LostFocus(); });
  base::attachLeaveHandler(MaskedEdit2, [this] { MaskedEdit2_LostFocus(); });
  // These four widgets send their keys through eventFilter first. For the date boxes it is the
  // inner editor that is watched, because the keys arrive there and not at the box around it.
  Text10->installEventFilter(this);
  Combo2->installEventFilter(this);
  MaskedEdit1->editor()->installEventFilter(this);
  MaskedEdit2->editor()->installEventFilter(this);

  // Pairs a button's name with its handler, so that the plain buttons are connected in one loop; a
  // new button of this kind needs an entry here besides its place in the layout.
  struct Click {
    const char* name;
    void (Form1BWR::*handler)();
  };
  for (const Click& c :
       {Click{"Command1", &Form1BWR::Command1_Click}, Click{"Command2", &Form1BWR::Command2_Click},
        Click{"Command3", &Form1BWR::Command3_Click}, Click{"Command5", &Form1BWR::Command5_Click},
        Click{"Command6", &Form1BWR::Command6_Click}, Click{"Command7", &Form1BWR::Command7_Click},
        Click{"Command11", &Form1BWR::Command11_Click}, Click{"Command12", &Form1BWR::Command12_Click},
        Click{"Command13", &Form1BWR::Command13_Click}}) {
    // The handler is copied into the lambda by value. The list the loop runs over is a temporary
    // that is gone by the time a button is clicked, so a reference to c would then lead nowhere.
    connect(control<QPushButton>(c.name), &QPushButton::clicked, this,
            [this, h = c.handler] { (this->*h)(); });
  }
  setUpDetailFrames();
  setKeyboardOrder();
}

// Collects the widgets in the order wanted and then chains neighbours. It needs the finished form,
// because it looks the controls up by name and walks the children of the frames.
void Form1BWR::setKeyboardOrder() {
  // The Tab key follows the work: report, year, quarter or dates, Get Payroll Data; then the
  // company block and the detail frame to review, the buttons that use the data, and the rest.
  QList<QWidget*> order = {Combo2, Text10, Combo1, MaskedEdit1, MaskedEdit2, Command3, Check9};
  for (const char* name : {"Text3", "Text6", "Text7", "Text8", "Text9", "Text11", "Text1"})
    order << control(name);
  // The frames are listed in full although at most one of the detail frames shows at a time: Qt
  // passes over hidden widgets when Tab is pressed, so one fixed chain serves whichever report is
  // chosen.
  for (QGroupBox* frame :
       {Frame6, Frame14, Frame8, Frame4, Frame7, frameDetails, Frame9, Frame13, Frame11, Frame5}) {
    // The frames' own controls, nested frames included; not the parts inside a control.
    for (QWidget* c : frame->findChildren<QWidget*>()) {
      // Two tests: the widget takes focus by Tab, and it sits directly in a group box. The second
      // leaves out the editor inside a date box, whose parent is that box, yet keeps the options
      // of Frame10, a frame nested in Frame9.
      if ((c->focusPolicy() & Qt::TabFocus) && qobject_cast<QGroupBox*>(c->parentWidget())) order << c;
    }
  }
  for (const char* name : {"Command13", "Command1", "Command5", "Command6", "Command2", "Command7"})
    order << control(name);
  // Each call links one pair, so A, B, C needs two: A to B, then B to C. Testing i + 1 against the
  // size keeps the last widget from reaching past the end, and an empty list makes no call.
  for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

// Prepares the window for use: takes a PDF reader if none is set, makes sure this is the one main
// window running, empties the fields, fills the lists, shows the form and chooses the last report
// again. The spinner is disarmed first and set last, so that giving it its starting position does
// not count as a press of an arrow.
void Form1BWR::Form_Load() {
  SpinnerArmed = QStringLiteral("N");
  // The PDF reader the desktop opens PDF files with becomes the reader setting while none is set.
  const std::optional<QString> reader =
      readerFromRegisteredProgram(platform::desktop::readerDesktop().registeredPdfReader());
  // A key of the settings table; a failed write has told the user, and this run uses the reader.
  if (reader && AcrobatPath.isEmpty()) (void)StoreSetting(QStringLiteral("acroread"), *reader);
  Label1->setText(QStringLiteral("Quillmate ") + ProductYear);
  Label65->setText(versionText(ProductYear));
  try {
    // When the claim fails, the program ends here, before a list is loaded or the form is shown.
    // The return matters as well: without it the rest of the load would go on after endProgram had
    // been asked for.
    if (!platform::desktop::claimMainProgramInstance()) {
      base::endProgram();
      return;
    }
    // From here to the showing of the form each field gets a known start. The order counts at the
    // end: the report list has to be filled before restoreLastReport can check an index against
    // its size.
    KeepMainRates = QStringLiteral("N");
    Frame3->hide();
    for (base::MaskedDateBox* box : {MaskedEdit1, MaskedEdit2, MaskEdBox3, MaskEdBox4, MaskEdBox5}) {
      box->setText(kEmptyDate);
    }
    for (const char* name :
         {"Text1", "Text3", "Text6", "Text7", "Text8", "Text9", "Text2", "Text4", "Text5"}) {
      control<QLineEdit>(name)->clear();
    }
    // With the gathered period and report empty, gatheredDataMatches answers no until data have
    // been gathered in this run.
    GatheredTo.clear();
    GatheredFrom.clear();
    GatheredReport.clear();
    // The current year is the first tax year offered, and the box is written from SelectedYear so
    // that the two agree from the start. A last report chosen below already works with this year.
    SelectedYear = static_cast<std::int16_t>(QDate::currentDate().year());
    Text10->setText(yearBoxText(SelectedYear));
    LoadQuarterNames(*Combo1);
    LoadReportList(*Combo2, *Combo3);
    ResetReportDetails();

    // Moves the form so that its middle meets the middle of the usable screen: with the screen's
    // at 960, 540 and the form's own at 330, 280, the corner goes to 630, 260. Without a screen
    // the place is left to the desktop.
    if (const QScreen* screen = this->screen()) {
      move(screen->availableGeometry().center() - rect().center());
    }
    base::port().showModeless(this);
    restoreLastReport();
  } catch (const std::exception&) {
    // Anything thrown while loading, the choice of the last report included, ends the program
    // after telling the user. The return keeps the spinner below from being set on a form that was
    // loaded only in part.
    showUnexpectedError(u"FormLoad", currentFailureReason());
    base::endProgram();
    return;
  }
  // The first change only arms the spinner; it still lays out an annual report's period and runs
  // the report choice again for the restored report.
  VScroll1->setValue(5000);
  // The position the first real press is compared with. The upper arrow then gives 4999, which is
  // smaller, so the year goes up by one; the lower arrow gives 5001 and the year goes down.
  LastSpinnerValue = 5000;
}

// Chooses the report that endStep stored at the last exit. What is kept is the position in the
// list and not the report's name, so it means the same report only as long as the list keeps its
// order.
void Form1BWR::restoreLastReport() {
  // A stored index that names no entry (a hand-edited file, another release's list) chooses
  // nothing rather than failing the load at every start.
  bool ok = false;
  // Text that is not a number leaves ok false, and an index of -1, stored when the program was
  // left with no report chosen, is caught by the test for negative values. Either way the list
  // stays without a choice.
  const int index = base::trim(LastReportIndex).toInt(&ok);
  if (!ok || index < 0 || index >= Combo2->count()) return;
  // Setting the index does not send activated, so the handler is called by hand; without that call
  // the list would show a report whose details had not been laid out.
  Combo2->setCurrentIndex(index);
  Combo2_Click();
}

// ChosenReport, and not the list's current index, is what the other methods ask about, so the
// report they see is the one last taken over by the program.
ReportCode Form1BWR::reportCode() const { return ChosenReport; }

// Lays out the quarter chosen in the list: the period, the filing dates shown and the values kept
// for filing. It is also called by the year box and the spinner to move the same quarter into
// another year. List positions start at 0 and quarters at 1, hence the added one; if no dates come
// back, everything stays as it was.
void Form1BWR::Combo1_Click() {
  const std::optional<PeriodDates> dates = quarterDates(Combo1->currentIndex() + 1, SelectedYear);
  if (!dates) return;
  MaskedEdit1->setText(dates->from);
  MaskedEdit2->setText(dates->to);
  showFilingDates(*dates);
  takeQuarter(Combo1->currentIndex() + 1, *dates);
  // No check of the two boxes is needed here, since both dates have just been written by the
  // program as one period.
  Command3->setEnabled(true);
}

// Keeps what belongs to a quarter apart from the boxes on screen. Combo1_Click and
// takeCheckedPeriod both come through here, so a quarter typed as dates ends with the same values
// as one chosen in the list. QuarterNumber becomes a single digit, which CalcDates relies on.
void Form1BWR::takeQuarter(int quarter, const PeriodDates& dates) {
  QuarterNumber = QString::number(quarter);
  QuarterDueDate = dates.due;
  QuarterDelinquentDate = dates.delinquent;
  YearStart = yearStart(SelectedYear);
}

// Writes the first and last day of the tax year into From and To, and the filing dates only for
// reports that have yearly ones. It leaves QuarterDelinquentDate alone, so Text10_LostFocus and
// VScroll1_Change set that right after the call.
void Form1BWR::setWholeYear(bool withFilingDates) {
  const PeriodDates dates = wholeYearDates(SelectedYear);
  MaskedEdit1->setText(dates.from);
  MaskedEdit2->setText(dates.to);
  if (withFilingDates) showFilingDates(dates);
}

// Fills the three filing date boxes from one period; the end of the period doubles as the "Quarter
// Ended" date. The delinquent date shown is a field of its own, delinquentShown, while takeQuarter
// keeps delinquent, so the two should not be swapped.
void Form1BWR::showFilingDates(const PeriodDates& dates) {
  MaskEdBox3->setText(dates.to);
  MaskEdBox4->setText(dates.due);
  MaskEdBox5->setText(dates.delinquentShown);
}

// Takes a typed year once the box is left. A year that cannot be read is refused and the focus
// goes back to the box, while SelectedYear keeps its old value. After a good year the period has
// to follow, or From and To would still name the year before.
void Form1BWR::Text10_LostFocus() {
  const std::optional<int> year = yearFromBox(Text10->text());
  if (!year) {
    base::msgBox(QStringLiteral("Invalid Year. Format is YYYY"), base::Buttons::Ok,
                 QStringLiteral("Invalid Year"));
    Text10->setFocus(Qt::OtherFocusReason);
    return;
  }
  SelectedYear = static_cast<std::int16_t>(*year);
  const Report& report = chosenReport();
  if (report.period == Period::Year) {
    // A typed year lays out the year as the spinner does; the quarter a quarterly report left
    // chosen in the list is not this report's period.
    setWholeYear(report.has(kYearFilingDates));
    QuarterDelinquentDate = annualDelinquentDate(SelectedYear);
  } else if (Combo1->currentIndex() >= 0) {
    // Runs the chosen quarter again for the new year: with the second quarter chosen and 2024
    // typed over 2023, period and filing dates move to the second quarter of 2024. With no quarter
    // chosen only SelectedYear changes.
    Combo1_Click();
  }
}

// Turns a move of the spinner into a step of one year, then lays out the period again and runs the
// report choice for the new year. Only the direction of the move counts, not its size.
void Form1BWR::VScroll1_Change() {
  const int value = VScroll1->value();
  // The very first change is the one Form_Load causes by giving the spinner its position. It arms
  // the spinner without touching the year, but still goes through the layout below.
  if (SpinnerArmed == u"N") {
    SpinnerArmed = QStringLiteral("Y");
  } else if (value > LastSpinnerValue && SelectedYear > kFirstYear) {
    // A larger value means an earlier year, because the upper arrow lowers the value: from 5000 to
    // 5001 takes 2024 to 2023, and from 5000 to 4999 takes it to 2025.
    SelectedYear = static_cast<std::int16_t>(SelectedYear - 1);
  } else if (value < LastSpinnerValue && SelectedYear < kLastYear) {
    SelectedYear = static_cast<std::int16_t>(SelectedYear + 1);
  }
  // The position is noted even where the year stood still at its bound, so that the next press the
  // other way is compared with the right value and moves the year at once.
  LastSpinnerValue = static_cast<std::int16_t>(value);
  Text10->setText(yearBoxText(SelectedYear));

  const ReportCode code = reportCode();
  // A report for the whole year goes by the year alone, even if a quarter is still chosen in the
  // list. Asking the quarter first would put that quarter's dates into From and To.
  if (inGroup(code, ReportGroup::WholeYear)) {
    setWholeYear(inGroup(code, ReportGroup::WholeYearFilingDates));
    QuarterDelinquentDate = annualDelinquentDate(SelectedYear);
  } else if (Combo1->currentIndex() >= 0) {
    Combo1_Click();
  }
  // Paints the new year straight away, before the report choice below does its work; otherwise the
  // box would show the old year until control is back in the event loop.
  Text10->repaint();
  // The report choice may put the focus into the From box on its way to the report list; that is
  // no leaving of a date box by the user, and its leave step would take the year back from a date
  // of the year the arrows just left.
  const QScopedValueRollback running(spinnerStepRunning_, true);
  // Both this call and the move of the focus after it happen while spinnerStepRunning_ is set. The
  // flag falls back by itself at the end of the method, also when something throws, so the date
  // boxes cannot stay deaf to being left.
  Combo2_Click();
  Combo2->setFocus(Qt::OtherFocusReason);
}

// The part the two date boxes share when they are left: reads the date and makes quarter, tax year
// and filing dates follow it. A date that cannot be read is refused by name, the focus returns to
// its box, Get Payroll Data is disabled and nothing is given back, which tells the caller to stop.
std::optional<QDate> Form1BWR::takePeriodDate(base::MaskedDateBox* box, const QString& boxName) {
  const std::optional<QDate> date = base::parseUsDate(box->text());
  if (!date) {
    base::msgBox(periodDateRefusal(box->text(), boxName).value_or(QString()), base::Buttons::Ok,
                 QStringLiteral("Invalid Date"));
    box->setFocus(Qt::OtherFocusReason);
    Command3->setEnabled(false);
    return std::nullopt;
  }
  // Leaving a box with 05/15/2023 sets the quarter to "2" and the year to 2023. Both have to be
  // set before CalcDates, which reads them to find the filing dates.
  QuarterNumber = QString::number(quarterOf(*date));
  SelectedYear = static_cast<std::int16_t>(date->year());
  Text10->setText(yearBoxText(SelectedYear));
  CalcDates();
  return date;
}

// An untouched box is left without a word, and a step of the spinner does not count as leaving.
// After a good From date, Get Payroll Data depends on whether To holds a date; the order of the
// two is compared when To is left.
void Form1BWR::MaskedEdit1_LostFocus() {
  if (spinnerStepRunning_) return;
  if (base::trim(MaskedEdit1->text()) == kEmptyDate) return;
  if (!takePeriodDate(MaskedEdit1, QStringLiteral("From"))) return;
  Command3->setEnabled(base::isDate(MaskedEdit2->text()));
}

// Works like the step for From, but also compares the two dates. Since takePeriodDate runs first,
// the tax year and the quarter are by then those of the To date, even when the comparison refuses
// it.
void Form1BWR::MaskedEdit2_LostFocus() {
  if (spinnerStepRunning_) return;
  if (MaskedEdit2->text() == kEmptyDate) return;
  const std::optional<QDate> to = takePeriodDate(MaskedEdit2, QStringLiteral("To"));
  if (!to) return;
  const std::optional<QDate> from = base::parseUsDate(MaskedEdit1->text());
  // Without a readable From there is no period to gather, so the button is disabled; no message
  // comes, as the user may simply have filled in To first.
  if (!from) {
    Command3->setEnabled(false);
    return;
  }
  Command3->setEnabled(true);
  // Equal dates pass, so a period may be a single day. With From 04/01/2024 and To 03/31/2024 the
  // button, enabled a line above, is disabled again and the focus returns to To.
  if (*from > *to) {
    base::msgBox(QStringLiteral("To Date Can Not Be Earlier Than The From Date"), base::Buttons::Ok,
                 QStringLiteral("Invalid Date"));
    MaskedEdit2->setFocus(Qt::OtherFocusReason);
    Command3->setEnabled(false);
  }
}

// Tells whether the data at hand belong to what the window shows now: same From, same To and same
// report. The tests for empty text keep the state before the first gathering from counting as a
// match.
bool Form1BWR::gatheredDataMatches() const {
  return base::trim(MaskedEdit1->text()) == GatheredFrom && base::trim(MaskedEdit2->text()) == GatheredTo &&
         !GatheredFrom.isEmpty() && !GatheredTo.isEmpty() && GatheredReport == SelectedReportText;
}

// Runs at changes of either date box, so the state of the window follows the period while it is
// being typed and not just when a box is left.
void Form1BWR::MaskedEdit_Change() {
  if (enableForGatheredData()) showPayrollFound();
}

// Shows the filing dates that go with SelectedYear and QuarterNumber, so both must be up to date
// before the call. It fills the boxes on screen only; the values kept for filing are set by
// takeQuarter and takeCheckedPeriod.
void Form1BWR::CalcDates() {
  // An annual return's filing dates are its year's, whichever date box was left last (leaving From
  // would otherwise give the first quarter's).
  if (chosenReport().has(kYearFilingDates)) {
    showFilingDates(wholeYearDates(SelectedYear));
    return;
  }
  // QuarterNumber is empty until a quarter is known, and the filing date boxes then stay as they
  // are. Text of any other length than one digit cannot be a quarter either.
  if (QuarterNumber.size() != 1) return;
  if (const std::optional<PeriodDates> dates = quarterDates(QuarterNumber.toInt(), SelectedYear))
    showFilingDates(*dates);
}

// Checks the period and takes it over. The flag is set to "N" before anything can return, and to
// "Y" only after both steps, so a refused period cannot leave the "Y" of an earlier run standing.
void Form1BWR::EditFields() {
  ContinueFlag = QStringLiteral("N");
  if (!periodPasses()) return;
  takeCheckedPeriod();
  ContinueFlag = QStringLiteral("Y");
}

// Copies the fields into a plain record and lets checkPeriodFields judge them, so the rules there
// do not touch the controls. Nothing is stored here; a refusal brings its message, its title and
// the name of the box to go back to.
bool Form1BWR::periodPasses() {
  PeriodFields fields;
  fields.code = reportCode();
  fields.from = MaskedEdit1->text();
  fields.to = MaskedEdit2->text();
  fields.quarterIndex = Combo1->currentIndex();
  fields.year = SelectedYear;
  fields.quarterEnded = MaskEdBox3->text();
  fields.due = MaskEdBox4->text();
  fields.delinquent = MaskEdBox5->text();
  if (const std::optional<FieldRefusal> refusal = checkPeriodFields(fields)) {
    base::msgBox(refusal->message, base::Buttons::Ok, refusal->title);
    // The box is found by its name in the layout. If no control has that name, the message has
    // still been shown and only the focus stays where it was.
    if (auto* box = findChild<QWidget*>(refusal->box)) box->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

// Brings the kept values into line with the dates in From and To after periodPasses, because the
// user may have typed dates without choosing a quarter or a year. What follows depends on how the
// chosen report counts its period.
void Form1BWR::takeCheckedPeriod() {
  const std::optional<QDate> from = base::parseUsDate(MaskedEdit1->text());
  const std::optional<QDate> to = base::parseUsDate(MaskedEdit2->text());
  if (!from || !to) return;
  switch (chosenReport().period) {
    case Period::Any:
      return;
    case Period::Month:
    case Period::WithinQuarter:
      // The quarter of the dates, also of dates the program set rather than the user typed.
      QuarterNumber = QString::number(quarterOf(*from));
      return;
    case Period::Quarter: {
      // A quarter typed with none chosen is filed as the same quarter chosen in the list would be.
      const std::optional<YearQuarter> typed = quarterOfPeriod(*from, *to);
      // Only the quarter comes from the dates; the year is SelectedYear, which takePeriodDate set
      // when a date box was left. Dates that do not make up a quarter give nothing, and the values
      // kept so far remain.
      const std::optional<PeriodDates> dates =
          typed ? quarterDates(typed->quarter, SelectedYear) : std::nullopt;
      if (!dates) return;
      // Makes the list show the typed quarter, the third one at position 2. Signals are blocked
      // for this one change, so that it is not answered as if a choice had been made.
      if (Combo1->currentIndex() != typed->quarter - 1) {
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentIndex(typed->quarter - 1);
      }
      // Only the kept values are set here. The filing date boxes are not written again, so what
      // stands in them when the period is checked stays as it is.
      takeQuarter(typed->quarter, *dates);
      return;
    }
    case Period::Year:
      // The year's delinquent date, also for a year typed into From and To, which moves the tax year
      // without it.
      QuarterDelinquentDate = annualDelinquentDate(SelectedYear);
      YearStart = yearStart(SelectedYear);
      return;
  }
}

// The work folder is looked at first, and the command does not run if that fails. Either failure
// puts "N" into ContinueFlag, which Command11_Click reads; after success the flag stays as the
// command left it.
void Form1BWR::Command1_Click() {
  if (!workFolderUsable() || !runCommand(mainWindowCommands().viewForm, QStringLiteral("View Form")))
    ContinueFlag = QStringLiteral("N");
}

// The button's own text names the command, so a changed caption is carried along. Gathering needs
// the work folder, so nothing runs without it.
void Form1BWR::Command3_Click() {
  if (workFolderUsable()) runCommand(mainWindowCommands().getPayrollData, Command3->text());
}
// About and Options start without asking for the work folder, so both can still be opened while it
// cannot be used.
void Form1BWR::Command5_Click() { runCommand(mainWindowCommands().showAbout, QStringLiteral("About")); }
void Form1BWR::Command6_Click() { runCommand(mainWindowCommands().showOptions, QStringLiteral("Options")); }
void Form1BWR::Command13_Click() {
  if (workFolderUsable()) runCommand(mainWindowCommands().editEmployeeDetails, Command13->text());
}

// Runs View Form with EditMode and XmlMode at "Y" and then, unless that failed, the chosen
// report's file dialog step. XmlMode goes back to "N" before that step, while EditMode stays "Y"
// until it is over; both must end at "N", or a later plain View Form would still run in these
// modes.
void Form1BWR::Command11_Click() {
  EditMode = QStringLiteral("Y");
  XmlMode = QStringLiteral("Y");
  Command1_Click();
  XmlMode = QStringLiteral("N");
  if (ContinueFlag != u"N") {
    runReportHook(ChosenReport, ReportHook::FileDialog);
  }
  EditMode = QStringLiteral("N");
}

// Like Command11_Click, but without XmlMode. EditMode covers both View Form and the rates step,
// and the step is started whatever ContinueFlag says.
void Form1BWR::Command12_Click() {
  EditMode = QStringLiteral("Y");
  Command1_Click();
  // The totals command itself opens the dialog only when View Form wrote the company record.
  runReportHook(ChosenReport, ReportHook::RatesDialog);
  EditMode = QStringLiteral("N");
}

void Form1BWR::Command7_Click() { visitMakerSite(); }

void Form1BWR::Command2_Click() { endStep(); }

// Closing the window by its frame ends the program just as the Exit button does; both go through
// endStep, so the last report is kept either way.
void Form1BWR::closeEvent(QCloseEvent* event) {
  event->accept();
  endStep();
}

// Stores the position of the chosen report, which restoreLastReport reads at the next start. With
// none chosen that is -1, which is passed over there. The store comes before endProgram, while the
// program can still write.
void Form1BWR::endStep() {
  // A key of the settings table; a failed write has told the user, and the program ends either way.
  (void)StoreSetting(QStringLiteral("LastReport"), QString::number(Combo2->currentIndex()));
  base::endProgram();
}

// Handles keys before the year box, the report list and the two date editors see them. Returning
// true means the key is used up; everything not handled goes on to the base class.
bool Form1BWR::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Tab and Backtab are let through, so the user can still leave the list by keyboard. The flag in
  // the test marks the second pass of the same key, which comes from the sendEvent below.
  if (watched == Combo2 && !typingInReportList_ && key->key() != Qt::Key_Tab &&
      key->key() != Qt::Key_Backtab) {
    // Each letter typed into the list chooses the report it spells so far, and each arrow key the
    // next one; none of those choices may take the focus away from the list while the user is
    // still looking for the report.
    const QScopedValueRollback typing(typingInReportList_, true);
    // Sends the key to the list again, and it comes back through this filter; the flag now set
    // lets it pass, where otherwise it would be sent again without end. The list handles it before
    // sendEvent returns, so a choice it causes runs while the flag is set. The key has then been
    // delivered, hence the true.
    QCoreApplication::sendEvent(Combo2, event);
    return true;
  }
  if (watched == Text10 && key->key() == Qt::Key_Escape) {
    // The year becomes the current one only when the box is left.
    Text10->setText(yearBoxText(QDate::currentDate().year()));
    return true;
  }
  const bool dateBox = watched == MaskedEdit1->editor() || watched == MaskedEdit2->editor();
  // Ctrl+T puts today's date into the box, for example 03/09/2025 for the ninth of March. Quarter
  // and tax year follow only when the box is left, as with a typed date.
  if (dateBox && key->key() == Qt::Key_T && key->modifiers().testFlag(Qt::ControlModifier)) {
    auto* box = watched == MaskedEdit1->editor() ? MaskedEdit1 : MaskedEdit2;
    box->setText(base::formatDate(QDate::currentDate(), kDatePattern));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace shell
