// Form1BWR's report choice and its detail frames: which frame each report shows and how it is
// captioned, the DE-6 frame's two layouts, the boxes of the frames with their entry behaviour, and
// the frames' buttons.

#include "base/entrybox.h"
#include "base/format.h"
#include "base/maskeddatebox.h"
#include "base/msgport.h"
#include "base/text.h"
#include "shell/commands.h"
#include "shell/detailfigures.h"
#include "shell/form1bwr.h"
#include "shell/perioddates.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/startup.h"
#include "shell/stateid.h"
#include "shell/workdatabase.h"

#include <QtCore/QSet>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <initializer_list>

namespace shell {
namespace {

const QString kEmptyDate = QString::fromUtf16(base::MaskedDateBox::kEmptyPicture);

const QString kExemptionMessage = QStringLiteral(
    "As QuickBooks does not differentiate employees according to this criteria, you must fill out separate "
    "manual reports to break out regular employees and employees that qualify for this exemption");

// A caption longer than its frame is drawn smaller rather than cut off; the frame's controls keep
// their own font.
void fitTitle(QGroupBox* frame, const QFont& designFont) {
  constexpr int kTitleIndentAndBorder = 16;
  constexpr double kSmallestPoints = 6.0;
  const int room = frame->width() - kTitleIndentAndBorder;
  QFont font = designFont;
  while (QFontMetrics(font).horizontalAdvance(frame->title()) > room && font.pointSizeF() > kSmallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  frame->setFont(font);
}

// The entry rows of the main window's detail boxes.
base::EntryRule mainWindow943Exempt() {
  base::EntryRule r;
  r.remembering = true;
  r.check = base::CheckKind::Amount;
  r.blank = base::BlankRule::Passes;
  r.pattern = QStringLiteral("###,###,###.00");
  r.message = QStringLiteral("Must be numeric value");
  r.invalidLeaves = base::InvalidLeaves::Remembered;
  return r;
}

base::EntryRule mainWindowTxC3(const QString& message) {
  base::EntryRule r;
  r.check = base::CheckKind::Amount;
  r.pattern = QStringLiteral("###,###,###,###.00");
  r.message = message;
  r.invalidLeaves = base::InvalidLeaves::ZeroText;
  return r;
}

base::EntryRule mainWindowDe88() { return mainWindowTxC3(QStringLiteral("Invalid Data")); }

QString todayText() { return base::formatDate(QDate::currentDate(), QStringLiteral("mm/dd/yyyy")); }

}  // namespace

// ---- The report choice ----------------------------------------------------------------------

void Form1BWR::Combo2_Click() {
  const ReportCode code = currentReportCode(*Combo2);
  if (code == ReportCode::None) return;
  ChosenReport = code;
  const Report& report = chosenReport();
  EmployeeDetailsAllowed = QStringLiteral("Y");
  Command10->setText(QStringLiteral("View Details"));
  if (inGroup(code, ReportGroup::AnnualDelinquentDate))
    QuarterDelinquentDate = annualDelinquentDate(SelectedYear);
  if (inGroup(code, ReportGroup::EmployeeDetailsLocked)) EmployeeDetailsAllowed = QStringLiteral("N");
  const bool vendors = inGroup(code, ReportGroup::VendorReport);
  Command3->setText(vendors ? QStringLiteral("Get Vendor Data") : QStringLiteral("Get Payroll Data"));
  Command13->setText(vendors ? QStringLiteral("Edit Vendor Details")
                             : QStringLiteral("Edit Employee Details"));
  SelectedReportState = report.stateText();
  SelectedReportText = Combo2->currentText();

  if (inGroup(code, ReportGroup::De6Quarterly)) {
    Frame8->hide();
    Combo1->setEnabled(true);
    ShowDe6Details();
    Frame6->setEnabled(false);
    // Whatever report chose the dates before, the frame shows the chosen quarter and the
    // gathering takes it.
    takeQuarterOrNone();
    if (enableForGatheredData()) {
      showPayrollFound();
      showDe6MonthCounts();
    } else {
      clearUngatheredDe6Values();
    }
    return;
  }

  if (inGroup(code, ReportGroup::De6Annual)) {
    setWholeYear(true);
    Command3->setEnabled(true);
    Frame8->hide();
    ShowDe6Details();
    Combo1->setEnabled(false);
    Frame6->setTitle(QString::fromUtf16(report.frameCaption));
    Command11->hide();
    Frame6->setEnabled(false);
    control<QLabel>("Label18")->setText(QStringLiteral("Year Ended"));
    switchDe6ToAnnualLayout();
    if (enableForGatheredData()) {
      Frame6->setEnabled(true);
    } else {
      clearUngatheredDe6Values();
    }
    return;
  }

  ResetReportDetails();
  Text1->setEnabled(true);
  Text11->setEnabled(true);
  Combo1->setEnabled(true);
  if (report.has(kQuarterListDates)) {
    takeQuarterOrNone();
  } else if (Combo1->currentIndex() >= 0 && !inGroup(code, ReportGroup::QuarterNotReapplied)) {
    Combo1_Click();
  }
  enableForGatheredData();
  applyReportRow(report);
}

void Form1BWR::takeQuarterOrNone() {
  if (Combo1->currentIndex() >= 0) {
    Combo1_Click();
    return;
  }
  for (base::MaskedDateBox* box : {MaskedEdit1, MaskedEdit2, MaskEdBox3, MaskEdBox4, MaskEdBox5}) {
    box->setText(kEmptyDate);
  }
  Command3->setEnabled(false);
}

void Form1BWR::clearUngatheredDe6Values() {
  // Left by a gathering for another report or period (the 940's FUTA deposits as "Previous
  // Payments"), they would pass for this report's own.
  for (const char* name : {"Text14", "Text15", "Text16", "Text2", "Text4", "Text5"})
    control<QLineEdit>(name)->clear();
}

bool Form1BWR::enableForGatheredData() {
  const bool matches = gatheredDataMatches();
  Command1->setEnabled(matches);
  // Never enabled for the reports whose employee details cannot be edited.
  Command13->setEnabled(matches && EmployeeDetailsAllowed == u"Y");
  return matches;
}

void Form1BWR::enableDetailsAfterGathering() {
  // A gathering that was cancelled or failed left nothing to review: the dialog would open empty.
  if (!gatheredDataMatches()) return;
  const Report& report = chosenReport();
  switch (report.frame) {
    case DetailFrame::Generic:
      Frame14->setEnabled(true);
      Command10->setEnabled(true);
      break;
    case DetailFrame::Nys45:
      runReportHook(report.code, ReportHook::DetailsAfterGathering);
      control<QPushButton>("Command8")->setEnabled(true);
      control<QPushButton>("Command16")->setEnabled(true);
      break;
    default:
      break;
  }
}

void Form1BWR::enableDetailsAfterImport() {
  if (chosenReport().frame == DetailFrame::Form943) Frame13->setEnabled(true);
}

void Form1BWR::showUnemploymentRate(base::Currency rate) {
  const QString text = base::invariantNumberText(rate);
  for (const char* box : {"Text39", "Text27"}) control<QLineEdit>(box)->setText(text);
}

void Form1BWR::show943Counts(int employeesPaidInMarch) {
  control<QLineEdit>("Text70")->setText(QString::number(employeesPaidInMarch));
  for (const char* box : {"Text71", "Text74", "Text33", "Text34"}) control<QLineEdit>(box)->clear();
}

void Form1BWR::showDe6MonthCounts() {
  control<QLineEdit>("Text2")->setText(QString::number(Month1Employees));
  control<QLineEdit>("Text4")->setText(QString::number(Month2Employees));
  control<QLineEdit>("Text5")->setText(QString::number(Month3Employees));
  Frame6->setEnabled(true);
}

void Form1BWR::showPayrollFound() {
  const bool found = PayrollFound == u"Y";
  Check2->setChecked(!found);
  Command11->setEnabled(found);
}

QGroupBox* Form1BWR::detailFrameWidget(DetailFrame frame) const {
  switch (frame) {
    case DetailFrame::None:
      return nullptr;
    case DetailFrame::Generic:
      return Frame14;
    case DetailFrame::De6Quarterly:
    case DetailFrame::De9Quarterly:
    case DetailFrame::De6Annual:
      return Frame6;
    case DetailFrame::MiUa1017:
    case DetailFrame::TxC4:
      return Frame4;
    case DetailFrame::De542:
      return Frame5;
    case DetailFrame::IlUi340:
    case DetailFrame::AzUc018:
    case DetailFrame::FlUct6:
      return Frame7;
    case DetailFrame::Nys45:
      return Frame8;
    case DetailFrame::De88:
      return Frame9;
    case DetailFrame::De34:
      return Frame11;
    case DetailFrame::Form943:
      return Frame13;
    case DetailFrame::TxC3:
      return frameDetails;
  }
  return nullptr;
}

void Form1BWR::applyReportRow(const Report& report) {
  // The DE-6 family lays out its own frame.
  if (inGroup(report.code, ReportGroup::De6Quarterly) || inGroup(report.code, ReportGroup::De6Annual)) return;
  const bool wholeYear = report.period == Period::Year;
  if (wholeYear) setWholeYear(false);
  if (report.has(kDiscardAlA1Details)) {
    if (hasReportHook(report.code, ReportHook::ReportChosen))
      runReportHook(report.code, ReportHook::ReportChosen);
    // The gathered figures went with the dialog: View Form waits for the report's next gathering,
    // even when the same period is typed again.
    GatheredReport.clear();
    enableForGatheredData();
  }

  // Frames filled by the gathering are shown locked until it has run; the generic frame's button
  // waits for it too.
  const bool lockedUntilGathered = report.frame == DetailFrame::Generic ||
                                   report.frame == DetailFrame::TxC3 || report.frame == DetailFrame::De88 ||
                                   report.frame == DetailFrame::Form943;
  if (QGroupBox* frame = detailFrameWidget(report.frame)) {
    if (report.frameCaption) {
      frame->setTitle(QString::fromUtf16(report.frameCaption));
      fitTitle(frame, font());
    }
    frame->show();
    if (lockedUntilGathered) frame->setEnabled(false);
  }
  if (report.frame == DetailFrame::Generic) {
    Command10->setEnabled(false);
    if (report.has(kCreateFileButton)) Command10->setText(QStringLiteral("Create File"));
  }

  switch (report.frame) {
    case DetailFrame::MiUa1017:
      setShown({"Option5", "Option6", "Option7"}, false);
      break;
    case DetailFrame::TxC4:
      setShown({"Option5", "Option6", "Option7"}, true);
      break;
    case DetailFrame::Nys45:
      control<QPushButton>("Command8")->setEnabled(false);
      control<QPushButton>("Command16")->setEnabled(false);
      break;
    case DetailFrame::IlUi340:
      setShown({"Text44", "Label58", "Command15"}, false);  // Illinois takes no upload file from here
      break;
    case DetailFrame::AzUc018:
      setShown({"Text50", "Label59"}, true);
      setShown({"Text44", "Label58", "Command15"}, false);  // nor does Arizona
      break;
    case DetailFrame::FlUct6:
      setShown({"Text44", "Label58", "Command15"}, true);
      setShown({"Text50", "Label59"}, false);
      // Offered by the quarter's figures, not by an earlier report's.
      control<QPushButton>("Command15")->setEnabled(false);
      break;
    case DetailFrame::Form943:
      show943YearRows();
      break;
    default:
      break;
  }

  if (wholeYear) {
    Command3->setEnabled(true);
    Combo1->setEnabled(false);
  }
  if (report.has(kFocusFrom) && !typingInReportList_) MaskedEdit1->setFocus(Qt::OtherFocusReason);
}

void Form1BWR::show943YearRows() {
  setShown({"Label92", "Text48", "Label95", "Text49", "Label100", "Text79", "Label101", "Text80", "Label102",
            "Text81", "Label103", "Text82"},
           SelectedYear == 2010);
  auto* amountLabel = control<QLabel>("Label48");
  amountLabel->setText(QStringLiteral("Cobra Amount"));
  const bool amountRow = SelectedYear < 2014 || SelectedYear > 2016;
  const bool countRow = SelectedYear < 2014;
  setShown({"Label48", "Text33"}, amountRow);
  setShown({"Label66", "Text34"}, countRow);
  if (SelectedYear > 2016) amountLabel->setText(QStringLiteral("Research Credit"));
}

// ---- The frames' own layout steps -------------------------------------------------------------

void Form1BWR::ResetReportDetails() {
  setControlsEnabled({"Text1", "Text2", "Text4", "Text5"}, false);
  setShown({"Text50", "Label59"}, false);
  Text11->setEnabled(false);
  for (base::MaskedDateBox* box : {MaskEdBox3, MaskEdBox4, MaskEdBox5}) box->setEnabled(false);
  setControlsEnabled({"Check1", "Check4", "Check5", "Check6", "Check7", "Check3"}, false);
  setControlsEnabled({"Label10", "Label11", "Label13"}, false);
  for (QGroupBox* frame :
       {Frame6, Frame4, Frame7, Frame8, Frame9, Frame14, Frame11, Frame5, Frame13, frameDetails}) {
    frame->hide();
  }
}

void Form1BWR::ShowDe6Details() {
  setControlsEnabled({"Text1", "Text2", "Text4", "Text5", "Text11"}, true);
  setShown({"Text12", "Check8", "Text13", "Text14"}, false);

  for (base::MaskedDateBox* box : {MaskEdBox3, MaskEdBox4, MaskEdBox5}) box->setEnabled(true);
  setControlsEnabled({"Check1", "Check4", "Check5", "Check6", "Check7"}, true);
  control<QCheckBox>("Check3")->setChecked(false);
  setControlsEnabled({"Check3", "Label10", "Label11"}, true);

  setShown({"Label12", "Label19", "Label20", "Label6", "Combo3", "Label24", "Text15", "Label27", "Text16"},
           false);
  setControlsEnabled({"Label13"}, true);

  Frame6->show();
  for (QGroupBox* frame : {Frame4, Frame7, Frame9, Frame14, Frame11, Frame5, Frame13, frameDetails})
    frame->hide();

  const Report& report = chosenReport();
  Frame6->setTitle(QString::fromUtf16(report.frameCaption));
  // The DE-9 adds the contribution boxes and "Edit Rates".
  const bool de9 = report.frame != DetailFrame::De6Quarterly;
  if (de9) setShown({"Text12", "Text13", "Text14", "Label12", "Label19", "Label20"}, true);
  Command12->setVisible(de9);
  Command11->show();
  control<QLabel>("Label18")->setText(QStringLiteral("Quarter Ended"));
  setShown({"Check1", "Check4", "Check5", "Check6", "Check7", "Label11", "Label13", "Label15", "Label16",
            "Text2", "Text4", "Text5"},
           true);
}

void Form1BWR::switchDe6ToAnnualLayout() {
  setShown({"Check1", "Check4", "Check5", "Check6", "Check7", "Label11", "Label13", "Label15", "Label16",
            "Text2", "Text4", "Text5"},
           false);
  setShown({"Label12", "Label19", "Text12", "Text13", "Label20", "Text14", "Label6", "Combo3", "Label24",
            "Text15", "Label27", "Text16", "Check8"},
           true);
}

void Form1BWR::setShown(std::initializer_list<const char*> names, bool shown) {
  for (const char* name : names) control(name)->setVisible(shown);
}

void Form1BWR::setControlsEnabled(std::initializer_list<const char*> names, bool enabled) {
  for (const char* name : names) control(name)->setEnabled(enabled);
}

// ---- Boxes and buttons of the frames ----------------------------------------------------------

void Form1BWR::setUpDetailFrames() {
  // Initial states.
  Check2->setEnabled(false);  // only the gathering ticks "No Payroll"
  for (const char* name : {"Check7", "Check8"}) control<QCheckBox>(name)->setChecked(true);
  for (const char* name : {"Option13", "Option7", "Option8", "Option4", "Option12", "Option18"}) {
    control<QRadioButton>(name)->setChecked(true);
  }
  setControlsEnabled({"Command10", "Command8", "Command15", "Command4"}, false);
  for (QGroupBox* frame : {Frame4, Frame7, frameDetails}) frame->hide();
  frameDetails->setEnabled(false);
  // Computed boxes: shown, never typed into.
  setControlsEnabled({"Text30", "Text29", "Text57", "Text79", "Text82"}, false);
  // The Texas "Telephone #" takes a phone however it is typed, an extension included; View Form
  // checks it.
  for (const auto& [name, length] : {std::pair{"Text12", 11},
                                     {"Text13", 11},
                                     {"Text17", 4},
                                     {"Text44", 6},
                                     {"Text21", 4},
                                     {"Text20", 3}}) {
    control<QLineEdit>(name)->setMaxLength(length);
  }
  for (const char* name : {"Label11", "Label13", "Label15", "Label16", "Label57", "LabelUct1Month",
                           "LabelUct2Month", "LabelUct3Month"}) {
    control<QLabel>(name)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }

  QSet<QWidget*> withRule;
  auto attach = [&](const char* name, base::EntryRule rule) {
    QWidget* box = control(name);
    base::attachEntryRule(box, std::move(rule));
    withRule.insert(box);
  };

  // Filing dates: an empty box passes; a wrong date keeps the entry and the focus.
  for (const auto& [box, message] : {std::pair{MaskEdBox4, u"Invalid Due Date. Format is MM/DD/YYYY"},
                                     {MaskEdBox5, u"Invalid Delinquent Date. Format is MM/DD/YYYY"},
                                     {MaskEdBox3, u"Invalid Quarter Ended Date. Format is MM/DD/YYYY"}}) {
    base::EntryRule rule;
    rule.check = base::CheckKind::Date;
    rule.message = QString::fromUtf16(message);
    rule.title = QStringLiteral("Invalid Date");
    rule.invalidLeaves = base::InvalidLeaves::Entry;
    base::attachEntryRule(box, std::move(rule));
  }

  // TX C-3: the rate stays as typed; a wrong rate stays in the box.
  base::EntryRule rate = mainWindowTxC3(QStringLiteral("Invalid Rate"));
  rate.pattern.clear();
  rate.invalidLeaves = base::InvalidLeaves::Entry;
  rate.recompute = [this] { recomputeTxC3TaxDue(); };
  attach("Text27", rate);
  base::EntryRule wages = mainWindowTxC3(QStringLiteral("Invalid Wages"));
  wages.recompute = [this] { recomputeTxC3TaxDue(); };
  attach("Text28", wages);
  for (const auto& [name, message] : {std::pair{"Text62", u"Invalid Interest"},
                                      {"Text25", u"Invalid Penalty"},
                                      {"Text26", u"Invalid Balance"}}) {
    base::EntryRule rule = mainWindowTxC3(QString::fromUtf16(message));
    rule.recompute = [this] { recomputeTxC3TotalDue(); };
    attach(name, rule);
  }

  // UCT-6, UI-3/40 and UC-018: Total Due follows a corrected tax due or job training and a typed
  // penalty or interest, as on the Texas frame, so the return and the upload file print its parts'
  // sum.
  for (const char* name : {"Text41", "Text50", "Text40", "Text36"}) {
    base::attachLeaveHandler(control(name), [this] { recomputeUiTotalDue(); });
    withRule.insert(control(name));
  }

  // DE-88: the total follows every leave, a refused entry's "0.00" included.
  for (const char* name : {"Text51", "Text52", "Text53", "Text54", "Text55", "Text56"}) {
    base::EntryRule rule = mainWindowDe88();
    rule.recompute = [this] { recomputeDe88Total(); };
    rule.afterInvalid = rule.recompute;
    attach(name, rule);
  }

  // 943 exempt wages and their x .062 boxes.
  for (const auto& [name, product] : {std::pair{"Text49", "Text79"}, {"Text81", "Text82"}}) {
    base::EntryRule rule = mainWindow943Exempt();
    rule.recompute = [this, source = name, target = product] {
      if (const auto shown = exemptWagesTimes062(control<QLineEdit>(source)->text())) {
        control<QLineEdit>(target)->setText(*shown);
      }
    };
    attach(name, rule);
  }
  base::attachSelectOnFocus(control("Text48"), true);
  withRule.insert(control("Text48"));

  base::attachLeaveHandler(Text1, [this] { Text1_LostFocus(); });
  withRule.insert(Text1);
  withRule.insert(Text10);
  // Every other entry box selects its text on entry.
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    if (withRule.contains(box) || qobject_cast<base::MaskedDateBox*>(box->parentWidget())) continue;
    base::attachSelectOnFocus(box);
  }

  for (const char* name : {"Check1", "Check4", "Check5", "Check6"}) {
    auto* box = control<QCheckBox>(name);
    connect(box, &QCheckBox::clicked, this, [this, box] { ExemptionCheck_Click(box); });
  }
  struct Choice {
    const char* name;
    void (Form1BWR::*handler)();
  };
  for (const Choice& c :
       {Choice{"Option15", &Form1BWR::Option15_Click}, Choice{"Option16", &Form1BWR::Option16_Click},
        Choice{"Option17", &Form1BWR::Option17_Click}, Choice{"Option18", &Form1BWR::Option18_Click}}) {
    connect(control<QRadioButton>(c.name), &QRadioButton::clicked, this, [this, h = c.handler](bool chosen) {
      if (chosen) (this->*h)();
    });
  }
  for (const Choice& c :
       {Choice{"Command10", &Form1BWR::Command10_Click}, Choice{"Command8", &Form1BWR::Command8_Click},
        Choice{"Command15", &Form1BWR::Command15_Click}, Choice{"Command16", &Form1BWR::Command16_Click},
        Choice{"Command4", &Form1BWR::Command4_Click}, Choice{"Command17", &Form1BWR::Command17_Click}}) {
    connect(control<QPushButton>(c.name), &QPushButton::clicked, this,
            [this, h = c.handler] { (this->*h)(); });
  }
}

void Form1BWR::recomputeTxC3TaxDue() {
  // A rate that is no number (the payroll file may leave it empty) computes nothing: the boxes
  // keep what they show.
  const std::optional<QString> taxDue =
      txC3TaxDue(control<QLineEdit>("Text28")->text(), control<QLineEdit>("Text27")->text());
  if (!taxDue) return;
  control<QLineEdit>("Text30")->setText(*taxDue);
  recomputeTxC3TotalDue();
}

void Form1BWR::recomputeTxC3TotalDue() {
  auto text = [this](const char* name) { return control<QLineEdit>(name)->text(); };
  if (const auto total = txC3TotalDue(text("Text30"), text("Text62"), text("Text25"), text("Text26"))) {
    control<QLineEdit>("Text29")->setText(*total);
  }
}

void Form1BWR::recomputeUiTotalDue() {
  auto text = [this](const char* name) { return control<QLineEdit>(name)->text(); };
  const QString jobTraining = control("Text50")->isVisibleTo(this) ? text("Text50") : QString();
  if (const auto total = uiTotalDue(text("Text41"), jobTraining, text("Text40"), text("Text36"))) {
    control<QLineEdit>("Text45")->setText(*total);
  }
}

void Form1BWR::recomputeDe88Total() {
  QString amounts[6];
  int i = 0;
  for (const char* name : {"Text51", "Text52", "Text53", "Text54", "Text55", "Text56"}) {
    amounts[i++] = control<QLineEdit>(name)->text();
  }
  if (const auto total = de88TotalPaid(amounts)) control<QLineEdit>("Text57")->setText(*total);
}

void Form1BWR::Text1_LostFocus() {
  // A store that fails has told the user; the box keeps the ID for this run either way.
  (void)storeStateEmployerId(Text11->text(), SelectedReportState, Text1->text());
}

void Form1BWR::ExemptionCheck_Click(QCheckBox* box) {
  if (!box->isChecked()) return;
  base::msgBox(kExemptionMessage, base::Buttons::Ok, QStringLiteral("Message"));
  box->setChecked(false);
}

void Form1BWR::Option15_Click() {
  const QString today = todayText();
  MaskedEdit1->setText(today);
  MaskedEdit2->setText(today);
  Command3->setEnabled(true);
}

void Form1BWR::Option16_Click() {
  // The year box keeps its text; only the tax year follows today.
  const QDate today = QDate::currentDate();
  MaskedEdit1->setText(yearStart(today.year()));
  MaskedEdit2->setText(todayText());
  SelectedYear = static_cast<std::int16_t>(today.year());
  Command3->setEnabled(true);
}

void Form1BWR::Option17_Click() { Option16_Click(); }

void Form1BWR::Option18_Click() {
  MaskedEdit1->setFocus(Qt::OtherFocusReason);
  if (base::trim(MaskedEdit1->text()) == kEmptyDate) Command3->setEnabled(false);
}

void Form1BWR::Command10_Click() {
  if (workFolderUsable()) runCommand(mainWindowCommands().viewDetails, Command10->text());
}

void Form1BWR::Command8_Click() {
  if (workFolderUsable()) runReportHook(ChosenReport, ReportHook::FrameDetails);
}

void Form1BWR::Command15_Click() {
  if (!workFolderUsable()) return;
  runCommand(mainWindowCommands().showWageFileDialogModeless, QStringLiteral("Create Upload File"));
}

void Form1BWR::Command16_Click() {
  if (!workFolderUsable()) return;
  runCommand(mainWindowCommands().showWageFileDialog, QStringLiteral("Create Web Upload File"));
}

void Form1BWR::Command4_Click() {
  if (!workFolderUsable()) return;
  runCommand(mainWindowCommands().showWageFileDialog, QStringLiteral("Create E-File"));
  // The wage file's writer may leave the database open; it is let go whatever happened.
  try {
    HoursWagesRs.close();
  } catch (const std::exception&) {
    // The writer has reported its own outcome; closing only lets go of the file.
  }
  try {
    WorkDb.close();
  } catch (const std::exception&) {
    // The writer has reported its own outcome; closing only lets go of the file.
  }
}

void Form1BWR::Command17_Click() {
  if (!workFolderUsable()) return;
  if (SelectedYear < 2021) {
    runCommand(mainWindowCommands().showCovidCredits, QStringLiteral("COVID Info"));
  } else {
    runCommand(mainWindowCommands().showCovidCredits2021, QStringLiteral("COVID Info"));
  }
}

}  // namespace shell
