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
#include "platform/desktop/browser.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/pdfreader.h"
#include "shell/commands.h"
#include "shell/perioddates.h"
#include "shell/product.h"
#include "shell/selection.h"
#include "shell/settings.h"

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

constexpr base::FontSpec kFormFont = {"MS Sans Serif", 8, true};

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
    {"Combo2", Kind::DropDownList, "", 240, 720, 3975, 315, nullptr, kFormFont},

    {"Frame1", Kind::Frame, "Instructions", 4440, 480, 4695, 3015, nullptr, kFormFont},
    {"LabelStep1", Kind::Label, "1. Select Report and Period", 240, 360, 4335, 255, "Frame1", kFormFont},
    {"LabelStep2", Kind::Label, "2. Click on Get Payroll Data button", 240, 780, 4335, 255, "Frame1", kFormFont},
    {"LabelStep3", Kind::Label, "3. Review Company Info && Details", 240, 1200, 4335, 255, "Frame1", kFormFont},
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

    // "DE-6 Details": the filing dates serve every report although they sit in this frame.
    {"Frame6", Kind::Frame, "DE-6 Details", 120, 2520, 4215, 5535, nullptr, kFormFont},
    {"Label10", Kind::Label, "Due", 120, 240, 1215, 255, "Frame6", kFormFont},
    {"MaskEdBox4", Kind::DateBox, "", 120, 480, 1215, 315, "Frame6", kFormFont},
    {"Label17", Kind::Label, "Delinquent", 1440, 240, 1215, 255, "Frame6", kFormFont},
    {"MaskEdBox5", Kind::DateBox, "", 1440, 480, 1215, 315, "Frame6", kFormFont},
    {"Label18", Kind::Label, "Quarter Ended", 2760, 240, 1335, 255, "Frame6", kFormFont},
    {"MaskEdBox3", Kind::DateBox, "", 2760, 480, 1335, 315, "Frame6", kFormFont},
    {"Check2", Kind::CheckBox, "No Payroll", 120, 960, 1455, 255, "Frame6", kFormFont},
    {"Label6", Kind::Label, "EDD Services Rating ", 120, 4140, 1935, 255, "Frame6", kFormFont},
    {"Combo3", Kind::DropDownList, "", 2040, 4080, 1455, 315, "Frame6", kFormFont},
    {"Command11", Kind::Button, "Create XML for Electronic Filing", 120, 4800, 2535, 495, "Frame6", kFormFont},
    {"Command12", Kind::Button, "Edit Rates", 2760, 4800, 1335, 495, "Frame6", kFormFont},
};

const QString kEmptyDate = QString::fromUtf16(base::MaskedDateBox::kEmptyPicture);
const QString kDatePattern = QStringLiteral("mm/dd/yyyy");

// The tax year stays a year the dates can carry in four digits, whatever the spinner does.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

template <class T>
T* child(const QWidget* form, const char* name) {
  T* w = form->findChild<T*>(QString::fromLatin1(name));
  if (!w) throw std::logic_error(std::string("Form1BWR has no control ") + name);
  return w;
}

}  // namespace

std::optional<QString> readerFromRegisteredProgram(const QString& registered) {
  const QString found = base::trim(registered);
  const qsizetype exe = found.indexOf(QStringLiteral(".exe"));
  if (exe >= 0) return found.left(exe + 4);
  if (found.contains(QStringLiteral(".exe"), Qt::CaseInsensitive)) return std::nullopt;
  if (!found.isEmpty() && QDir::isAbsolutePath(found)) return found;
  return std::nullopt;
}

Form1BWR::Form1BWR() {
  base::buildForm(this, {"Form1BWR", "Quillmate for QuickBooks", 9960, 8340, kFormFont}, kLayout);
  Label1 = child<QLabel>(this, "Label1");
  Label65 = child<QLabel>(this, "Label65");
  Combo2 = child<QComboBox>(this, "Combo2");
  Combo1 = child<QComboBox>(this, "Combo1");
  Combo3 = child<QComboBox>(this, "Combo3");
  Text10 = child<QLineEdit>(this, "Text10");
  VScroll1 = child<base::UpDown>(this, "VScroll1");
  MaskedEdit1 = child<base::MaskedDateBox>(this, "MaskedEdit1");
  MaskedEdit2 = child<base::MaskedDateBox>(this, "MaskedEdit2");
  MaskEdBox3 = child<base::MaskedDateBox>(this, "MaskEdBox3");
  MaskEdBox4 = child<base::MaskedDateBox>(this, "MaskEdBox4");
  MaskEdBox5 = child<base::MaskedDateBox>(this, "MaskEdBox5");
  Frame1 = child<QGroupBox>(this, "Frame1");
  Frame3 = child<QGroupBox>(this, "Frame3");
  Frame6 = child<QGroupBox>(this, "Frame6");
  Check2 = child<QCheckBox>(this, "Check2");
  Check9 = child<QCheckBox>(this, "Check9");
  Command1 = child<QPushButton>(this, "Command1");
  Command3 = child<QPushButton>(this, "Command3");
  Command11 = child<QPushButton>(this, "Command11");
  Command12 = child<QPushButton>(this, "Command12");
  Command13 = child<QPushButton>(this, "Command13");

  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  child<QLabel>(this, "Label28")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (const char* name : {"Label10", "Label17", "Label18"}) {
    child<QLabel>(this, name)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  child<QLabel>(this, "Label29")->setText(makerSiteText());
  Text10->setMaxLength(4);
  VScroll1->setRange(0, 32767);
  // A vertical scroll bar: its upper arrow makes the value smaller.
  VScroll1->setIncrement(-1);
  Command3->setEnabled(false);
  Command1->setEnabled(false);
  Check2->setEnabled(false);
  Combo3->setCurrentIndex(-1);

  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(VScroll1, &base::UpDown::changed, this, [this] { VScroll1_Change(); });
  connect(MaskedEdit1, &base::MaskedDateBox::changed, this, [this] { MaskedEdit_Change(); });
  connect(MaskedEdit2, &base::MaskedDateBox::changed, this, [this] { MaskedEdit_Change(); });
  base::attachLeaveHandler(Text10, [this] { Text10_LostFocus(); });
  base::attachLeaveHandler(MaskedEdit1, [this] { MaskedEdit1_LostFocus(); });
  base::attachLeaveHandler(MaskedEdit2, [this] { MaskedEdit2_LostFocus(); });
  Text10->installEventFilter(this);
  MaskedEdit1->editor()->installEventFilter(this);
  MaskedEdit2->editor()->installEventFilter(this);

  struct Click {
    const char* name;
    void (Form1BWR::*handler)();
  };
  for (const Click& c : {Click{"Command1", &Form1BWR::Command1_Click}, Click{"Command2", &Form1BWR::Command2_Click},
                         Click{"Command3", &Form1BWR::Command3_Click}, Click{"Command5", &Form1BWR::Command5_Click},
                         Click{"Command6", &Form1BWR::Command6_Click}, Click{"Command7", &Form1BWR::Command7_Click},
                         Click{"Command11", &Form1BWR::Command11_Click},
                         Click{"Command12", &Form1BWR::Command12_Click},
                         Click{"Command13", &Form1BWR::Command13_Click}}) {
    connect(child<QPushButton>(this, c.name), &QPushButton::clicked, this, [this, h = c.handler] { (this->*h)(); });
  }
}

void Form1BWR::Form_Load() {
  SpinnerArmed = QStringLiteral("N");
  // The PDF reader the desktop opens PDF files with becomes the reader setting while none is set.
  const std::optional<QString> reader =
      readerFromRegisteredProgram(platform::desktop::readerDesktop().registeredPdfReader());
  if (reader && AcrobatPath.isEmpty()) StoreSetting(QStringLiteral("acroread"), *reader);
  Label1->setText(QStringLiteral("Quillmate ") + ProductYear);
  Label65->setText(versionText(ProductYear));
  try {
    if (!platform::desktop::claimMainProgramInstance()) {
      base::endProgram();
      return;
    }
    KeepDatesOnFirstClick = QStringLiteral("Y");
    KeepMainRates = QStringLiteral("N");
    Frame3->hide();
    for (base::MaskedDateBox* box : {MaskedEdit1, MaskedEdit2, MaskEdBox3, MaskEdBox4, MaskEdBox5}) {
      box->setText(kEmptyDate);
    }
    for (const char* name : {"Text1", "Text3", "Text6", "Text7", "Text8", "Text9"}) {
      child<QLineEdit>(this, name)->clear();
    }
    GatheredTo.clear();
    GatheredFrom.clear();
    GatheredReport.clear();
    SelectedYear = static_cast<std::int16_t>(QDate::currentDate().year());
    Text10->setText(yearBoxText(SelectedYear));
    LoadQuarterNames(*Combo1);
    LoadReportList(*Combo2, *Combo3);
    ResetReportDetails();

    if (const QScreen* screen = this->screen()) {
      move(screen->availableGeometry().center() - rect().center());
    }
    base::port().showModeless(this);
    restoreLastReport();
  } catch (const std::exception&) {
    base::msgBox(QStringLiteral("Unexpected Error has occured in FormLoad. Try Again."), base::Buttons::Ok,
                 QStringLiteral("Error"));
    base::endProgram();
    return;
  }
  // The first change only arms the spinner; it still lays out an annual report's period and runs
  // the report choice again for the restored report.
  VScroll1->setValue(5000);
  LastSpinnerValue = 5000;
}

void Form1BWR::restoreLastReport() {
  // A stored index that names no entry (a hand-edited file, another release's list) chooses
  // nothing rather than failing the load at every start.
  bool ok = false;
  const int index = base::trim(LastReportIndex).toInt(&ok);
  if (!ok || index < 0 || index >= Combo2->count()) return;
  Combo2->setCurrentIndex(index);
  Combo2_Click();
}

ReportCode Form1BWR::reportCode() const { return currentReportCode(*Combo2); }

void Form1BWR::Combo2_Click() {
  const ReportCode code = reportCode();
  if (code == 0) return;
  SelectedReportState = ReportStateTable[static_cast<std::size_t>(code)];
  SelectedReportText = Combo2->currentText();
}

void Form1BWR::Combo1_Click() {
  const std::optional<PeriodDates> dates = quarterDates(Combo1->currentIndex() + 1, SelectedYear);
  if (!dates) return;
  MaskedEdit1->setText(dates->from);
  MaskedEdit2->setText(dates->to);
  MaskEdBox3->setText(dates->to);
  MaskEdBox4->setText(dates->due);
  MaskEdBox5->setText(dates->delinquentShown);
  QuarterNumber = QString::number(Combo1->currentIndex() + 1);
  QuarterDueDate = dates->due;
  QuarterDelinquentDate = dates->delinquent;
  Command3->setEnabled(true);
  YearStart = yearStart(SelectedYear);
}

void Form1BWR::setWholeYear(bool withFilingDates) {
  const PeriodDates dates = wholeYearDates(SelectedYear);
  MaskedEdit1->setText(dates.from);
  MaskedEdit2->setText(dates.to);
  if (withFilingDates) {
    MaskEdBox3->setText(dates.to);
    MaskEdBox4->setText(dates.due);
    MaskEdBox5->setText(dates.delinquentShown);
  }
}

void Form1BWR::Text10_LostFocus() {
  const std::optional<int> year = yearFromBox(Text10->text());
  if (!year) {
    base::msgBox(QStringLiteral("Invalid Year. Format is YYYY"), base::Buttons::Ok, QStringLiteral("Invalid Year"));
    Text10->setFocus(Qt::OtherFocusReason);
    return;
  }
  SelectedYear = static_cast<std::int16_t>(*year);
  const ReportCode code = reportCode();
  if (code == 2) {
    setWholeYear(true);
  } else if (code == 33) {
    // A typed year lays out the Alabama A-3's year as the spinner does.
    setWholeYear(false);
    QuarterDelinquentDate = annualDelinquentDate(SelectedYear);
  } else if (Combo1->currentIndex() >= 0) {
    Combo1_Click();
  }
}

void Form1BWR::VScroll1_Change() {
  const int value = VScroll1->value();
  if (SpinnerArmed == u"N") {
    SpinnerArmed = QStringLiteral("Y");
  } else if (value > LastSpinnerValue && SelectedYear > kFirstYear) {
    SelectedYear = static_cast<std::int16_t>(SelectedYear - 1);
  } else if (value < LastSpinnerValue && SelectedYear < kLastYear) {
    SelectedYear = static_cast<std::int16_t>(SelectedYear + 1);
  }
  LastSpinnerValue = static_cast<std::int16_t>(value);
  Text10->setText(yearBoxText(SelectedYear));

  const ReportCode code = reportCode();
  if (inGroup(code, ReportGroup::WholeYear)) {
    setWholeYear(inGroup(code, ReportGroup::WholeYearFilingDates));
    QuarterDelinquentDate = annualDelinquentDate(SelectedYear);
  } else if (Combo1->currentIndex() >= 0) {
    Combo1_Click();
  }
  Text10->repaint();
  Combo2_Click();
  Combo2->setFocus(Qt::OtherFocusReason);
}

std::optional<QDate> Form1BWR::takePeriodDate(base::MaskedDateBox* box, const QString& invalidMessage) {
  const std::optional<QDate> date = base::parseUsDate(box->text());
  if (!date) {
    base::msgBox(invalidMessage, base::Buttons::Ok, QStringLiteral("Invalid Date"));
    box->setFocus(Qt::OtherFocusReason);
    Command3->setEnabled(false);
    return std::nullopt;
  }
  QuarterNumber = QString::number(quarterOf(*date));
  SelectedYear = static_cast<std::int16_t>(date->year());
  Text10->setText(yearBoxText(SelectedYear));
  CalcDates();
  return date;
}

void Form1BWR::MaskedEdit1_LostFocus() {
  if (base::trim(MaskedEdit1->text()) == kEmptyDate) return;
  if (!takePeriodDate(MaskedEdit1, QStringLiteral("Invalid From Date. Format is MM/DD/YYYY"))) return;
  Command3->setEnabled(base::isDate(MaskedEdit2->text()));
}

void Form1BWR::MaskedEdit2_LostFocus() {
  if (MaskedEdit2->text() == kEmptyDate) return;
  const std::optional<QDate> to = takePeriodDate(MaskedEdit2, QStringLiteral("Invalid To Date. Format is MM/DD/YYYY"));
  if (!to) return;
  const std::optional<QDate> from = base::parseUsDate(MaskedEdit1->text());
  if (!from) {
    Command3->setEnabled(false);
    return;
  }
  Command3->setEnabled(true);
  if (*from > *to) {
    base::msgBox(QStringLiteral("To Date Can Not Be Earlier Than The From Date"), base::Buttons::Ok,
                 QStringLiteral("Invalid Date"));
    MaskedEdit2->setFocus(Qt::OtherFocusReason);
    Command3->setEnabled(false);
  }
}

bool Form1BWR::gatheredDataMatches() const {
  return base::trim(MaskedEdit1->text()) == GatheredFrom && base::trim(MaskedEdit2->text()) == GatheredTo &&
         !GatheredFrom.isEmpty() && !GatheredTo.isEmpty() && GatheredReport == SelectedReportText;
}

void Form1BWR::MaskedEdit_Change() {
  if (!gatheredDataMatches()) {
    Command1->setEnabled(false);
    Command13->setEnabled(false);
    return;
  }
  Command1->setEnabled(true);
  if (EmployeeDetailsAllowed == u"Y") Command13->setEnabled(true);
  if (PayrollFound == u"Y") {
    Check2->setChecked(false);
    Command11->setEnabled(true);
  } else {
    Command11->setEnabled(false);
    Check2->setChecked(true);
  }
}

void Form1BWR::CalcDates() {
  if (QuarterNumber.size() != 1) return;
  const std::optional<PeriodDates> dates = quarterDates(QuarterNumber.toInt(), SelectedYear);
  if (!dates) return;
  MaskEdBox3->setText(dates->to);
  MaskEdBox4->setText(dates->due);
  MaskEdBox5->setText(dates->delinquentShown);
}

void Form1BWR::EditFields() {
  ContinueFlag = QStringLiteral("N");
  PeriodFields fields;
  fields.code = reportCode();
  fields.from = MaskedEdit1->text();
  fields.to = MaskedEdit2->text();
  fields.quarterIndex = Combo1->currentIndex();
  fields.quarterEnded = MaskEdBox3->text();
  fields.due = MaskEdBox4->text();
  fields.delinquent = MaskEdBox5->text();
  if (const std::optional<FieldRefusal> refusal = checkPeriodFields(fields)) {
    base::msgBox(refusal->message, base::Buttons::Ok, refusal->title);
    if (auto* box = findChild<QWidget*>(refusal->box)) box->setFocus(Qt::OtherFocusReason);
    return;
  }
  ContinueFlag = QStringLiteral("Y");
}

void Form1BWR::ResetReportDetails() {
  child<QLineEdit>(this, "Text1")->setEnabled(false);
  child<QLineEdit>(this, "Text11")->setEnabled(false);
  for (base::MaskedDateBox* box : {MaskEdBox3, MaskEdBox4, MaskEdBox5}) box->setEnabled(false);
  child<QLabel>(this, "Label10")->setEnabled(false);
  Frame6->hide();
}

void Form1BWR::Command1_Click() {
  if (!runCommand(mainWindowCommands().viewForm, QStringLiteral("View Form"))) ContinueFlag = QStringLiteral("N");
}

void Form1BWR::Command3_Click() { runCommand(mainWindowCommands().getPayrollData, Command3->text()); }
void Form1BWR::Command5_Click() { runCommand(mainWindowCommands().showAbout, QStringLiteral("About")); }
void Form1BWR::Command6_Click() { runCommand(mainWindowCommands().showOptions, QStringLiteral("Options")); }
void Form1BWR::Command13_Click() { runCommand(mainWindowCommands().editEmployeeDetails, Command13->text()); }

void Form1BWR::Command11_Click() {
  EditMode = QStringLiteral("Y");
  XmlMode = QStringLiteral("Y");
  Command1_Click();
  XmlMode = QStringLiteral("N");
  if (ContinueFlag != u"N") {
    runCommand(mainWindowCommands().showDe9cFileDialog, QStringLiteral("The DE 9C electronic file"));
  }
  EditMode = QStringLiteral("N");
}

void Form1BWR::Command12_Click() {
  EditMode = QStringLiteral("Y");
  Command1_Click();
  // The totals dialog opens whatever View Form's checks said.
  runCommand(mainWindowCommands().showDe9Totals, QStringLiteral("DE-9 Totals"));
  EditMode = QStringLiteral("N");
}

void Form1BWR::Command7_Click() {
  if (!platform::desktop::defaultBrowserAvailable()) {
    base::msgBox(QStringLiteral("Could not find a Default Browser"), base::Buttons::Ok,
                 QStringLiteral("Browser Not Found"), base::Icon::Exclamation);
    return;
  }
  if (!platform::desktop::openInBrowser(makerSiteUrl())) {
    base::msgBox(QStringLiteral("Could not connect"), base::Buttons::Ok, QStringLiteral("Site not found"),
                 base::Icon::Exclamation);
  }
}

void Form1BWR::Command2_Click() { endStep(); }

void Form1BWR::closeEvent(QCloseEvent* event) {
  event->accept();
  endStep();
}

void Form1BWR::endStep() {
  StoreSetting(QStringLiteral("LastReport"), QString::number(Combo2->currentIndex()));
  base::endProgram();
}

bool Form1BWR::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (watched == Text10 && key->key() == Qt::Key_Escape) {
    // The year becomes the current one only when the box is left.
    Text10->setText(yearBoxText(QDate::currentDate().year()));
    return true;
  }
  const bool dateBox = watched == MaskedEdit1->editor() || watched == MaskedEdit2->editor();
  if (dateBox && key->key() == Qt::Key_T && key->modifiers().testFlag(Qt::ControlModifier)) {
    auto* box = watched == MaskedEdit1->editor() ? MaskedEdit1 : MaskedEdit2;
    box->setText(base::formatDate(QDate::currentDate(), kDatePattern));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace shell
